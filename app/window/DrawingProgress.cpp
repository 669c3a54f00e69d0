#include "window/DrawingProgress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "window/WindowTexts.h"

namespace {

// How often the events waiting are handled while a curve is drawn.
constexpr qint64 kAnswerEveryMs = 15;
const QSize kPanelSize(300, 56);

// The input that a drawing refuses unless it is aimed at one of its
// controls: what the user does with the mouse, the keys and the wheel.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Over the middle of the chart, painted apart from its image: how far the
// curve has come, in words and as a bar, and the button that stops it.
class DrawingProgress::Panel : public QWidget {
  public:
    explicit Panel(QWidget* chart) : QWidget(chart) {
        setObjectName(QStringLiteral("PntProgresso"));
        setAutoFillBackground(false);
        hide();
    }

    void Place() {
        const QWidget* chart = parentWidget();
        setGeometry(QRect(QPoint((chart->width() - kPanelSize.width()) / 2,
                                 (chart->height() - kPanelSize.height()) / 2),
                          kPanelSize));
    }

    void SetPercent(int percent) {
        if (percent == percent_)
            return;
        percent_ = percent;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(colours.color(QPalette::Button));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(10, 6, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(kCurveProgress).arg(percent_));
        const QRect bar(10, 30, 200, 14);
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(QColor(Qt::white));
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
        painter.fillRect(QRect(bar.left() + 1, bar.top() + 1, (bar.width() - 2) * percent_ / 100,
                               bar.height() - 2),
                         colours.color(QPalette::Highlight));
    }

  private:
    int percent_ = 0;
};

DrawingProgress::DrawingProgress(QWidget* chart, QPushButton* exitButton)
    : QObject(chart), panel_(new Panel(chart)), exitButton_(exitButton) {
    PntProgresso = panel_;
    btnFerma = new QPushButton(QString::fromUtf8(kStopDrawing), panel_);
    btnFerma->setObjectName(QStringLiteral("btnFerma"));
    btnFerma->setGeometry(220, 14, 70, 28);
    btnFerma->setFocusPolicy(Qt::NoFocus);  // the design's tab order stays as it is
    connect(btnFerma, &QPushButton::clicked, this, &DrawingProgress::Stop);
}

void DrawingProgress::Begin() {
    running_ = true;
    stopped_ = false;
    answered_ = false;
    answeredAt_ = 0;
    drawn_ = 0;
    panel_->SetPercent(0);
    clock_.start();
    qApp->installEventFilter(this);
}

void DrawingProgress::End() {
    // Input that came while the last runs were drawn is refused too.
    if (answered_)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    panel_->hide();
    running_ = false;
}

void DrawingProgress::Stop() {
    if (running_)
        stopped_ = true;
}

bool DrawingProgress::GoOn(std::int64_t drawn, std::int64_t total) {
    drawn_ = drawn;
    if (!running_ || stopped_)
        return !stopped_;
    const qint64 now = clock_.elapsed();
    if (now - answeredAt_ < kAnswerEveryMs)
        return true;
    if (now >= showAfter_) {
        panel_->SetPercent(total > 0 ? static_cast<int>(drawn * 100 / total) : 0);
        if (panel_->isHidden()) {
            panel_->Place();
            panel_->raise();
            panel_->show();
        }
    }
    answered_ = true;
    QCoreApplication::processEvents();
    answeredAt_ = clock_.elapsed();
    return !stopped_;
}

// Widgets only: an event reaches a window first and is passed on from there
// to the widget it is for.
bool DrawingProgress::eventFilter(QObject* watched, QEvent* event) {
    if (!running_ || !watched->isWidgetType() || !IsInput(event->type()))
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Stop();
        return true;
    }
    const bool ownControl = watched == btnFerma || watched == exitButton_;
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
    return !(ownControl && mouse);
}
