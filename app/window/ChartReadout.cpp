/*
 * Turns mouse and key events on the chart into one marked device pixel and shows what the chart
 * reads there. The event filter passes positions to PointAt and keys to HandleKey; both end in
 * MoveTo, which stores the point with the chart size it was read at. Show then refits that point
 * if the size has changed, and updates label, marker and curveValuesRead together. Points and
 * sizes are kept in device pixels, while Qt's mouse positions are logical and go through DeviceAt
 * first.
 */
#include "window/ChartReadout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "chart/ChartReading.h"
#include "platform/FormatSettings.h"
#include "widgets/PaintBox.h"

namespace {

constexpr int kRingRadius = 4;  // in device pixels at a density of 1
const QColor kMarkerColour(200, 0, 0);

}  // namespace

// Paints the marker over the chart: a child of the paint box that covers it,
// lets the mouse through and paints nothing but the marker, so the chart's
// image stays as drawn.
class ChartReadout::Marker : public QWidget {
  public:
    explicit Marker(QWidget* chart) : QWidget(chart) {
        setObjectName(QStringLiteral("PntSegno"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(chart->rect());
    }

    // Without a column paintEvent returns early, so neither line nor rings are painted.
    void Mark(std::optional<QPoint> column, std::vector<std::int32_t> curveRows = {}) {
        column_ = column ? std::optional<int>(column->x()) : std::nullopt;
        curveRows_ = std::move(curveRows);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!column_)
            return;
        QPainter painter(this);
        // Work in device pixels, so the line stands on the pixel column read.
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        // Width 0 makes a cosmetic pen, one device pixel wide whatever the scale.
        QPen pen(kMarkerColour, 0, Qt::DotLine);
        painter.setPen(pen);
        // The half aims at the pixel's centre: at a ratio of 1.5, column 10 is drawn at 10.5,
        // which the scale brings to logical 7.
        const qreal x = *column_ + 0.5;
        painter.drawLine(QPointF(x, 0), QPointF(x, height() * ratio));
        painter.setRenderHint(QPainter::Antialiasing);
        pen.setStyle(Qt::SolidLine);
        pen.setWidthF(std::max<qreal>(1, ratio));
        painter.setPen(pen);
        const qreal r = kRingRadius * ratio;
        for (const std::int32_t row : curveRows_)
            painter.drawEllipse(QPointF(x, row + 0.5), r, r);
    }

  private:
    std::optional<int> column_;
    std::vector<std::int32_t> curveRows_;  // where each curve passes on the chart
};

ChartReadout::ChartReadout(platform::TPaintBox* chart, QLabel* label, const DrawingRecord& drawing)
    : QObject(chart), chart_(chart), label_(label), drawing_(drawing), marker_(new Marker(chart)) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would read
    // nothing.
    chart_->setMouseTracking(true);
    chart_->setFocusPolicy(Qt::ClickFocus);  // the design's tab order stays as it is
    chart_->installEventFilter(this);
}

void ChartReadout::DrawingChanged() {
    // Cleared before MoveTo, which would otherwise take the point under the pointer as a new pin.
    pinned_ = false;
    MoveTo(UnderPointer());
}

// Only the display is emptied while off: point_, pinned_ and the abscissa are kept, so the last
// Show brings the marker back.
void ChartReadout::SetDrawing(bool running) {
    off_ = running;
    Show();
}

void ChartReadout::PinAt(double x, std::size_t curve) {
    const QSize size(chart_->Width(), chart_->Height());
    const std::optional<std::int32_t> column = ColumnNearest(drawing_, size.width(), x);
    if (off_ || !column || size.isEmpty())
        return;
    // The middle row stands unless the chosen curve has a row of its own at x.
    std::int32_t row = size.height() / 2;
    const ChartReading reading =
        ReadChartAt(drawing_, size.width(), size.height(), x, row, platform::DecimalSeparator);
    if (curve < reading.curves.size() && reading.curves[curve].row)
        row = *reading.curves[curve].row;
    // Set here and not through MoveTo, which would replace x by the abscissa of the column.
    pinned_ = true;
    point_ = QPoint(*column, row);
    pointOn_ = size;
    pinnedAbscissa_ = x;
    Show();
}

void ChartReadout::PinFromKeyboard() {
    if (off_ || chart_->Width() <= 0 || chart_->Height() <= 0)
        return;
    const QPoint at = lastPinned_.value_or(QPoint(chart_->Width() / 2, chart_->Height() / 2));
    pinned_ = true;
    // The last pin may come from a larger chart: column 900 on a chart now 800 wide becomes 799.
    MoveTo(QPoint(std::min(at.x(), chart_->Width() - 1), std::min(at.y(), chart_->Height() - 1)));
}

// Returns true only for keys the pinned marker uses, so the chart still receives its mouse events.
bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chart_ || off_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!pinned_)
            PointAt(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::Leave:
        if (!pinned_)
            MoveTo(std::nullopt);
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Toggled before PointAt, since MoveTo stores an abscissa only when pinned_ is already
        // set. A releasing click thus goes back to reading the column under the pointer.
        pinned_ = !pinned_;
        PointAt(mouse->position());
        break;
    }
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::Resize:
        marker_->setGeometry(chart_->rect());
        break;
    default:
        break;
    }
    return false;
}

// A position in the widget's logical pixels, read as the device pixel under
// it; a point off the chart lets go of the marker.
void ChartReadout::PointAt(const QPointF& position) {
    const std::optional<QPoint> device = DeviceAt(position);
    if (!device)
        pinned_ = false;
    MoveTo(device);
}

std::optional<QPoint> ChartReadout::DeviceAt(const QPointF& position) const {
    const qreal ratio = chart_->DeviceRatio();
    // Floor, not a plain cast: -0.4 would truncate to 0 and pass as the first column, where floor
    // gives -1, refused below.
    const QPoint device(static_cast<int>(std::floor(position.x() * ratio)),
                        static_cast<int>(std::floor(position.y() * ratio)));
    if (device.x() < 0 || device.y() < 0 || device.x() >= chart_->Width() ||
        device.y() >= chart_->Height())
        return std::nullopt;
    return device;
}

std::optional<QPoint> ChartReadout::UnderPointer() const {
    const QPoint cursor = chart_->mapFromGlobal(QCursor::pos());
    // The rectangle alone would also accept a cursor over another window that covers the chart.
    if (chart_->underMouse() && chart_->rect().contains(cursor))
        return DeviceAt(cursor);
    return std::nullopt;
}

// Keys are taken only while a marker is pinned. At an edge they are still taken, but the column
// stays within 0 and width - 1.
bool ChartReadout::HandleKey(int key) {
    if (!pinned_ || !point_)
        return false;
    QPoint point = *point_;
    switch (key) {
    case Qt::Key_Left:
        point.rx() = std::max(0, point.x() - 1);
        break;
    case Qt::Key_Right:
        point.rx() = std::min(chart_->Width() - 1, point.x() + 1);
        break;
    case Qt::Key_Home:
        point.rx() = 0;
        break;
    case Qt::Key_End:
        point.rx() = chart_->Width() - 1;
        break;
    case Qt::Key_Escape:
        pinned_ = false;
        MoveTo(std::nullopt);
        return true;
    default:
        return false;
    }
    MoveTo(point);
    return true;
}

// A new point read at a device column; pinned, it holds that column's
// abscissa.
void ChartReadout::MoveTo(std::optional<QPoint> point) {
    point_ = point;
    pointOn_ = QSize(chart_->Width(), chart_->Height());
    // Dropped on each move, so that an unpinned point is read by its column in Show.
    pinnedAbscissa_ = std::nullopt;
    if (pinned_ && point_) {
        pinnedAbscissa_ = AbscissaAt(drawing_, pointOn_.width(), point_->x());
        lastPinned_ = point_;
    }
    Show();
}

// The chart was drawn again at another pixel density since the point was
// read: a pinned marker stands at the column nearest its abscissa, on the
// row at the same height, a point under the pointer is read there anew.
void ChartReadout::FitToChart() {
    const QSize size(chart_->Width(), chart_->Height());
    // Empty sizes are left alone, which also keeps scaled from dividing by zero.
    if (!point_ || pointOn_ == size || pointOn_.isEmpty() || size.isEmpty())
        return;
    // Storing the new size makes the refit happen once per change.
    const QSize from = std::exchange(pointOn_, size);
    if (!pinned_) {
        point_ = UnderPointer();
        return;
    }
    const auto scaled = [](int at, int was, int is) {
        // Row 100 of 400 becomes 150 of 600. Rounding down keeps a point inside the old chart
        // inside the new one: 399 of 400 gives 598. The product is taken in 64 bits so it cannot
        // overflow an int.
        return static_cast<int>(std::int64_t{at} * is / was);
    };
    std::optional<std::int32_t> column;
    if (pinnedAbscissa_)
        column = ColumnNearest(drawing_, size.width(), *pinnedAbscissa_);
    point_ = QPoint(column ? *column : scaled(point_->x(), from.width(), size.width()),
                    scaled(point_->y(), from.height(), size.height()));
}

void ChartReadout::Show() {
    if (off_) {
        label_->clear();
        marker_->Mark(std::nullopt);
        emit curveValuesRead({});
        return;
    }
    // Comes before the test of point_, because the refit can clear it when the pointer has left
    // the chart.
    FitToChart();
    if (!point_) {
        label_->setText(StopNotice(drawing_));
        marker_->Mark(std::nullopt);
        emit curveValuesRead({});
        return;
    }
    const char separator = platform::DecimalSeparator;
    // A held abscissa is read exactly; otherwise the column is.
    const ChartReading reading = pinnedAbscissa_
                                     ? ReadChartAt(drawing_, chart_->Width(), chart_->Height(),
                                                   pinnedAbscissa_, point_->y(), separator)
                                     : ReadChart(drawing_, chart_->Width(), chart_->Height(),
                                                 point_->x(), point_->y(), separator);
    label_->setText(reading.text);
    const bool shown = !reading.text.isEmpty();
    std::vector<std::int32_t> rows;
    QStringList values;
    for (const CurveReading& curve : reading.curves) {
        // A curve without a row gets no ring, but its value is still added, so the values stay
        // matched to the curves by position.
        if (curve.row)
            rows.push_back(*curve.row);
        values << curve.value;
    }
    marker_->Mark(shown ? point_ : std::nullopt, std::move(rows));
    emit curveValuesRead(values);
}
