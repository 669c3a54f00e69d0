#include "window/ChartReadout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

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
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(chart->rect());
    }

    void Mark(std::optional<QPoint> column, std::optional<std::int32_t> curveRow) {
        column_ = column ? std::optional<int>(column->x()) : std::nullopt;
        curveRow_ = curveRow;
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
        QPen pen(kMarkerColour, 0, Qt::DotLine);
        painter.setPen(pen);
        const qreal x = *column_ + 0.5;
        painter.drawLine(QPointF(x, 0), QPointF(x, height() * ratio));
        if (curveRow_) {
            painter.setRenderHint(QPainter::Antialiasing);
            pen.setStyle(Qt::SolidLine);
            pen.setWidthF(std::max<qreal>(1, ratio));
            painter.setPen(pen);
            const qreal r = kRingRadius * ratio;
            painter.drawEllipse(QPointF(x, *curveRow_ + 0.5), r, r);
        }
    }

  private:
    std::optional<int> column_;
    std::optional<std::int32_t> curveRow_;
};

ChartReadout::ChartReadout(platform::TPaintBox* chart, QLabel* label, const DrawingRecord& drawing)
    : QObject(chart), chart_(chart), label_(label), drawing_(drawing), marker_(new Marker(chart)) {
    chart_->setMouseTracking(true);
    chart_->setFocusPolicy(Qt::ClickFocus);  // the design's tab order stays as it is
    chart_->installEventFilter(this);
}

void ChartReadout::DrawingChanged() {
    pinned_ = false;
    const QPoint cursor = chart_->mapFromGlobal(QCursor::pos());
    if (chart_->underMouse() && chart_->rect().contains(cursor))
        PointAt(cursor);
    else
        MoveTo(std::nullopt);
}

void ChartReadout::SetDrawing(bool running) {
    off_ = running;
    if (running) {
        pinned_ = false;
        MoveTo(std::nullopt);
    }
}

void ChartReadout::PinAt(double x) {
    if (off_)
        return;
    const std::optional<QPoint> point =
        PointOfAbscissa(drawing_, chart_->Width(), chart_->Height(), x);
    if (!point)
        return;
    pinned_ = true;
    MoveTo(point, x);
}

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

// A position in the widget's logical pixels, read as the device pixel under it.
void ChartReadout::PointAt(const QPointF& position) {
    const qreal ratio = chart_->devicePixelRatioF();
    const QPoint device(static_cast<int>(std::floor(position.x() * ratio)),
                        static_cast<int>(std::floor(position.y() * ratio)));
    if (device.x() < 0 || device.y() < 0 || device.x() >= chart_->Width() ||
        device.y() >= chart_->Height()) {
        pinned_ = false;
        MoveTo(std::nullopt);
        return;
    }
    MoveTo(device);
}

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

void ChartReadout::MoveTo(std::optional<QPoint> point, std::optional<double> abscissa) {
    point_ = point;
    abscissa_ = abscissa;
    Show();
}

void ChartReadout::Show() {
    ChartReading reading;
    if (point_)
        reading = ReadChart(drawing_, chart_->Width(), chart_->Height(), point_->x(), point_->y(),
                            platform::DecimalSeparator, abscissa_);
    label_->setText(reading.text);
    const bool shown = !reading.text.isEmpty();
    marker_->Mark(shown ? point_ : std::nullopt, reading.curveRow);
}
