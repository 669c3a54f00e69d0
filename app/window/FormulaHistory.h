#pragma once

// The formulas "Inserisci F(x)" accepted, for the yellow box to recall: Up
// and Down walk back and forth through them as a shell's history does, and
// the text being typed is kept as the newest entry, to come back to; an
// entry the same as the box's text is passed over. Once
// told where, the history is kept across runs (UserLists.h).

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;

class FormulaHistory : public QObject {
    Q_OBJECT

  public:
    // The most formulas remembered.
    static constexpr qsizetype kLength = 50;

    // Walks the history in `box` with its Up and Down keys.
    explicit FormulaHistory(QLineEdit* box);

    // Reads the history kept at `path`, in place of the one in hand, and
    // keeps it there from now on.
    void KeepIn(const QString& path);

    // A formula the check accepted, as typed: the newest entry, unless it
    // repeats the one before. The walk starts again from the box.
    void Remember(const QString& formula);

    // Oldest first.
    const QStringList& Entries() const { return entries_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Append(const QString& formula);
    void Restart();
    void Older();
    void Newer();
    void Show(const QString& text);

    QLineEdit* box_;
    QStringList entries_;
    qsizetype shown_ = 0;  // the entry in the box; entries_.size() for the typed text
    QString typed_;
    bool showing_ = false;  // while the walk puts an entry into the box
    QString path_;
};
