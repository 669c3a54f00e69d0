/*
 * Makes Enter click a button through an event filter that swallows the key, so that the press goes
 * no further.
 */
#include "window/ButtonKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, hence the mask; Ctrl+Enter still passes
        // through.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())  // a key held down presses once
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button) {
    // The button is the filter's parent and deletes it.
    button->installEventFilter(new EnterPressesButton(button));
}
