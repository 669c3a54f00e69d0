/*
 * Brings the chart's pointer actions to the keyboard with a window shortcut for F6 and an event
 * filter on the chart for the menu keys. The filter opens the menu by sending the chart a context
 * menu event, which takes the same path as a right click.
 */
#include "window/ChartKeyboard.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "widgets/PaintBox.h"
#include "window/ChartReadout.h"

ChartKeyboard::ChartKeyboard(QWidget* window, platform::TPaintBox* chart, ChartReadout& readout)
    : QObject(chart), chart_(chart), readout_(readout) {
    auto* toChart = new QShortcut(Qt::Key_F6, window);
    connect(toChart, &QShortcut::activated, this, [this] {
        chart_->setFocus(Qt::ShortcutFocusReason);
        readout_.PinFromKeyboard();
    });
    chart_->installEventFilter(this);
}

bool ChartKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chart_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool menu = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                          (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
        if (menu && !key->isAutoRepeat())
            OpenMenu();
        // Repeats of a held menu key are swallowed too, without opening a second menu.
        return menu;
    }
    // The window system's own menu for the Menu key: the key has opened it.
    if (event->type() == QEvent::ContextMenu && event->spontaneous())
        return static_cast<const QContextMenuEvent*>(event)->reason() ==
               QContextMenuEvent::Keyboard;
    return false;
}

// The menu opens as a right click there would open it.
void ChartKeyboard::OpenMenu() {
    // The marked point is in device pixels, the event in widget coordinates: at ratio 2, (300,
    // 200) becomes (150, 100).
    const qreal ratio = chart_->DeviceRatio();
    const QPoint at = readout_.Pinned() && readout_.MarkedPoint() ? *readout_.MarkedPoint() / ratio
                                                                  : chart_->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, chart_->mapToGlobal(at));
    QCoreApplication::sendEvent(chart_, &request);
}
