#include "window/FormulaHistory.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "window/UserLists.h"

FormulaHistory::FormulaHistory(QLineEdit* box) : QObject(box), box_(box) {
    box_->installEventFilter(this);
    // A text the walk did not put there, typed or set, is the text being
    // typed, wherever the walk was.
    connect(box_, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            Restart();
    });
}

void FormulaHistory::KeepIn(const QString& path) {
    entries_.clear();
    for (const QString& formula : ReadUserList(path))
        Append(formula);
    path_ = path;
    Restart();
}

void FormulaHistory::Remember(const QString& formula) {
    Append(formula);
    if (!path_.isEmpty())
        WriteUserList(path_, entries_);
    Restart();
}

void FormulaHistory::Append(const QString& formula) {
    if (!entries_.isEmpty() && entries_.last() == formula)
        return;
    entries_.append(formula);
    if (entries_.size() > kLength)
        entries_.remove(0, entries_.size() - kLength);
}

void FormulaHistory::Restart() { shown_ = entries_.size(); }

// An entry the same as the box's text is passed over, so that each key
// changes the text: after "Inserisci F(x)" the box holds the newest entry.
void FormulaHistory::Older() {
    qsizetype older = shown_;
    do {
        if (older == 0)
            return;
        --older;
    } while (entries_[older] == box_->text());
    if (shown_ == entries_.size())
        typed_ = box_->text();
    shown_ = older;
    Show(entries_[shown_]);
}

void FormulaHistory::Newer() {
    qsizetype newer = shown_;
    do {
        if (newer == entries_.size())
            return;
        ++newer;
    } while (newer < entries_.size() && entries_[newer] == box_->text());
    shown_ = newer;
    Show(shown_ == entries_.size() ? typed_ : entries_[shown_]);
}

void FormulaHistory::Show(const QString& text) {
    showing_ = true;
    box_->setText(text);
    showing_ = false;
}

bool FormulaHistory::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Up)
        Older();
    else if (key->key() == Qt::Key_Down)
        Newer();
    else
        return false;
    return true;
}
