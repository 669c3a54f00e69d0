/*
 * A tool window that lists the notable points of the drawn curves and lets the user pin one on the
 * chart. When the session reports the end of a drawing, the results are marked stale; they are
 * measured at once if the panel is visible, else the next time Appear runs. Measure fills
 * measured_ from the session's record and the two levels, and Fill turns it into table rows. A
 * chosen row goes to the readout through PinRow, while CopyTable writes measured_ itself, not the
 * rounded cells.
 */
#include "window/KeyPointsPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "chart/ChartTexts.h"
#include "chart/CurvePalette.h"
#include "platform/FloatToStr.h"
#include "platform/FormatSettings.h"
#include "platform/StrToNum.h"
#include "platform/XMath.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/ChartReadout.h"
#include "window/CurveSwatch.h"
#include "window/DrawingSession.h"
#include "window/WindowTexts.h"

namespace {

constexpr QSize kPanelSize(330, 400);
constexpr int kGapBesideChart = 16;  // between the chart's right edge and the panel

// As the readout shows X and F(x): 6 significant digits in the locale.
std::string Shown(double value) {
    return platform::FormatSignificant(value, 6, 6, platform::DecimalSeparator);
}

// Copied to the clipboard: every digit a double needs to be read back.
std::string Copied(double value) {
    return platform::FormatSignificant(value, 17, 17, platform::DecimalSeparator);
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// Reads with the same decimal separator that Shown writes, so a value the panel put in the box can
// be read back.
double ReadLevel(const QLineEdit* box) {
    return platform::StoreDouble(platform::StrToFloat(Text(box), platform::DecimalSeparator));
}

QLineEdit* LevelBox(QWidget* parent, const char* name, double value, const char* hint) {
    auto* box = new QLineEdit(QString::fromStdString(Shown(value)), parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QString::fromUtf8(hint));
    return box;
}

// Takes the box's tool tip, so the box must be made first. As the label's buddy, the box gets the
// focus when a mnemonic in the label's text is pressed.
QLabel* LevelLabel(QWidget* parent, const char* name, const char* text, QLineEdit* box) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(box);
    label->setToolTip(box->toolTip());
    return label;
}

// Ctrl+C runs `copy`: on the table, where an item view would copy its
// current cell alone, and on the panel, where the chart's own Ctrl+C would
// be taken too, since the panel's window is a tool window of the chart's.
class CopyKey : public QObject {
  public:
    // The parent is also the object watched, so the filter lives exactly as long as it is needed.
    CopyKey(QObject* parent, std::function<void()> copy)
        : QObject(parent), copy_(std::move(copy)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes
        // the key arrive as an ordinary KeyPress, and the copy runs on that second event alone, so
        // that one press does not copy twice.
        const bool key =
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        if (event->type() == QEvent::KeyPress)
            copy_();
        event->accept();
        return true;
    }

  private:
    std::function<void()> copy_;
};

}  // namespace

// The session and the readout are kept by reference and must outlive the panel. The action that
// opens it belongs to the window instead, so that its shortcut works while the panel is hidden.
KeyPointsPanel::KeyPointsPanel(QWidget* window, platform::TPaintBox* chart,
                               const DrawingSession& session, ChartReadout& readout)
    : QDialog(window, Qt::Tool),
      chart_(chart),
      session_(session),
      readout_(readout),
      open_(new QAction(QString::fromUtf8(kKeyPoints), window)) {
    setObjectName(QStringLiteral("FrmPuntiNotevoli"));
    setWindowTitle(QString::fromUtf8(kKeyPoints));
    setFont(window->font());
    resize(kPanelSize);

    txtRelativo = LevelBox(this, "txtRelativo", levels_.relative, kRelativeLevelHint);
    lblRelativo = LevelLabel(this, "lblRelativo", kRelativeLevel, txtRelativo);
    txtLivello = LevelBox(this, "txtLivello", levels_.level, kAbsoluteLevelHint);
    lblLivello = LevelLabel(this, "lblLivello", kAbsoluteLevel, txtLivello);
    btnCalcola = new QPushButton(QString::fromUtf8(kMeasureAgain), this);
    btnCalcola->setObjectName(QStringLiteral("btnCalcola"));
    // Buttons in a QDialog are auto-default, so Enter in an edit box would click this one on top
    // of returnPressed and read the levels twice.
    btnCalcola->setAutoDefault(false);

    // Fill places the cells of PointRow by index, so their number and order have to agree with
    // kKeyPointColumns.
    tblPunti = new QTableWidget(0, static_cast<int>(std::size(kKeyPointColumns)), this);
    tblPunti->setObjectName(QStringLiteral("tblPunti"));
    QStringList columns;
    for (const char* column : kKeyPointColumns)
        columns << QString::fromUtf8(column);
    tblPunti->setHorizontalHeaderLabels(columns);
    tblPunti->verticalHeader()->hide();
    // Lifts the style's minimum, which could keep the rows higher than the size set next: a font
    // 13 pixels high asks for rows of 19.
    tblPunti->verticalHeader()->setMinimumSectionSize(0);
    tblPunti->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblPunti->horizontalHeader()->setStretchLastSection(true);
    tblPunti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPunti->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPunti->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPunti->setIconSize(kSwatchSize);

    lblStato = new QLabel(this);
    lblStato->setObjectName(QStringLiteral("lblStato"));
    lblStato->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblRelativo, 0, 0);
    layout->addWidget(txtRelativo, 0, 1);
    layout->addWidget(btnCalcola, 0, 2, 2, 1);
    layout->addWidget(lblLivello, 1, 0);
    layout->addWidget(txtLivello, 1, 1);
    layout->addWidget(tblPunti, 2, 0, 1, 3);
    layout->addWidget(lblStato, 3, 0, 1, 3);

    // Ctrl+C copies the table, in an edit box its selected text; so does
    // the table's context menu.
    for (QObject* copying : std::initializer_list<QObject*>{this, tblPunti})
        copying->installEventFilter(new CopyKey(copying, [this] { CopyTable(); }));
    // The action has no shortcut of its own, because CopyKey already handles Ctrl+C.
    auto* copy = new QAction(QString::fromUtf8(kCopyTable), this);
    tblPunti->addAction(copy);
    tblPunti->setContextMenuPolicy(Qt::ActionsContextMenu);

    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    open_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(open_);

    connect(open_, &QAction::triggered, this, &KeyPointsPanel::Appear);
    connect(copy, &QAction::triggered, this, &KeyPointsPanel::CopyTable);
    connect(btnCalcola, &QPushButton::clicked, this, &KeyPointsPanel::ReadLevels);
    for (QLineEdit* box : {txtRelativo, txtLivello})
        connect(box, &QLineEdit::returnPressed, this, &KeyPointsPanel::ReadLevels);
    // A click and the Enter key come by different signals. Both also carry a column, which Qt
    // drops because PinRow takes the row alone.
    connect(tblPunti, &QTableWidget::cellClicked, this, &KeyPointsPanel::PinRow);
    connect(tblPunti, &QTableWidget::cellActivated, this, &KeyPointsPanel::PinRow);
    connect(&session_, &DrawingSession::runningChanged, this, &KeyPointsPanel::FollowDrawing);
}

// The first time beside the chart, over the texts on its right, within the
// screen.
void KeyPointsPanel::Appear() {
    // Later openings leave the panel where the user moved it.
    if (!placed_) {
        placed_ = true;
        QPoint at = chart_->mapToGlobal(QPoint(chart_->width() + kGapBesideChart, 0));
        if (const QScreen* screen = chart_->screen()) {
            const QRect room = screen->availableGeometry();
            // QRect::right() is the last pixel inside: on a screen from 0 to 1919 a panel 330 wide
            // starts at 1589 at most, so a wished 1700 becomes 1589. The maximum is taken last, so
            // if the panel is larger than the screen its left and top edges stay in view.
            at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
            at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - height())));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
    // Needed for drawings that ended while the panel was hidden, which FollowDrawing left
    // unmeasured.
    if (stale_)
        Measure();
}

// While a drawing runs the panel waits; its end is measured at once where
// the panel is shown, or when it is shown next. The parts of a hidden panel
// follow when it shows, so that no drawing turns them off and on unseen.
void KeyPointsPanel::FollowDrawing(bool running) {
    // With the action off, the panel cannot be opened by it in the middle of a drawing and measure
    // a record still being filled.
    open_->setEnabled(!running);
    if (isVisible())
        EnableParts(!running);
    if (running) {
        lblStato->setText(QString::fromUtf8(kMeasuringWaits));
        return;
    }
    // Set before the test for visibility, so that a hidden panel remembers it has to measure.
    // Measure clears it.
    stale_ = true;
    if (isVisible())
        Measure();
}

void KeyPointsPanel::EnableParts(bool enabled) {
    for (QWidget* part :
         std::initializer_list<QWidget*>{txtRelativo, txtLivello, btnCalcola, tblPunti})
        part->setEnabled(enabled);
}

// Catches up with the session's state, since FollowDrawing leaves the parts of a hidden panel as
// they were.
void KeyPointsPanel::showEvent(QShowEvent* event) {
    EnableParts(!session_.Running());
    QDialog::showEvent(event);
}

void KeyPointsPanel::ReadLevels() {
    platform::RunCommand([this] {
        // Both boxes are read before levels_ changes, so if the second read throws, the first
        // value is not applied on its own.
        const double relative = ReadLevel(txtRelativo);
        const double level = ReadLevel(txtLivello);
        levels_ = {relative, level};
        Measure();
    });
}

void KeyPointsPanel::Measure() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, an exception included.
    const auto measured = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    measured_ = MeasureCurves(session_.Record(), chart_->Width(), levels_);
    // Cleared after the measuring has succeeded: if MeasureCurves throws, the results stay stale
    // and the next Appear tries again.
    stale_ = false;
    Fill();
}

// A row for each point of each curve, in the chart's order, the curve's
// number beside a swatch of its colour, as in the legend.
void KeyPointsPanel::Fill() {
    // Dropping the rows also deletes their items, which the table owns.
    tblPunti->setRowCount(0);
    const std::vector<RecordedCurve>& drawn = session_.Record().curves;
    for (const MeasuredCurve& curve : measured_) {
        // Curve numbers count from 1 and the record from 0, so curve 1 is drawn[0]. The index is
        // good because measured_ was just made from this same record.
        const QIcon swatch = CurveSwatch(
            kCurvePalette[drawn[static_cast<std::size_t>(curve.number) - 1].colour].color);
        for (const KeyPoint& point : curve.points.points) {
            const int row = tblPunti->rowCount();
            tblPunti->insertRow(row);
            const auto cells = PointRow(curve.number, point, Shown);
            for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
                // The first two columns keep the default alignment; the values from the third on
                // are set to the right.
                if (column >= 2)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tblPunti->setItem(row, column, item);
            }
            tblPunti->item(row, 0)->setIcon(swatch);
            // Keeps the exact x, as the cell shows six digits only. A point without an x gets no
            // data, which is how PinRow knows that it cannot be pinned.
            if (point.x)
                tblPunti->item(row, 0)->setData(Qt::UserRole, *point.x);
        }
    }
    tblPunti->resizeColumnsToContents();
    // The order matters: with no curves the table is empty too, so that case has to be told apart
    // first.
    const char* status = measured_.empty()           ? kNoCurveToMeasure
                         : tblPunti->rowCount() == 0 ? kNoPointsFound
                                                     : kPointsHint;
    lblStato->setText(QString::fromUtf8(status));
}

// The curve comes from the text of the first column, which must therefore stay a bare number: "2"
// becomes index 1 for the readout.
void KeyPointsPanel::PinRow(int row) {
    const QTableWidgetItem* first = tblPunti->item(row, 0);
    const QVariant x = first ? first->data(Qt::UserRole) : QVariant();
    if (x.isValid())
        readout_.PinAt(x.toDouble(), first->text().toULongLong() - 1);
}

// Formats the measured values anew with 17 digits, so a copy loses nothing to the rounding on
// screen.
void KeyPointsPanel::CopyTable() const {
    QGuiApplication::clipboard()->setText(QString::fromStdString(PointTable(measured_, Copied)));
}
