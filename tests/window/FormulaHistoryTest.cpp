// The yellow box's history: what "Inserisci F(x)" accepted, walked with Up
// and Down as a shell's history, and kept in the user's configuration folder
// from one window to the next.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <memory>

#include "CommandWindowFixture.h"
#include "UserConfigFolder.h"
#include "window/FormulaHistory.h"
#include "window/UserLists.h"

namespace {

class FormulaHistoryTest : public CommandWindowFixture {
  protected:
    QString HistoryFile() const {
        return config_.Config() + QStringLiteral("/varnek/") + kFormulaHistoryFile;
    }

    // The key pressed in the formula's box, and the box's text after it.
    static QString Press(QLineEdit* box, Qt::Key key) {
        QTest::keyClick(box, key);
        return box->text();
    }
    QString Up() { return Press(window_.txtFunzione, Qt::Key_Up); }
    QString Down() { return Press(window_.txtFunzione, Qt::Key_Down); }

    // Types into the box as a user does, after emptying it.
    void Type(const QString& text) {
        window_.txtFunzione->setFocus();
        window_.txtFunzione->clear();
        QTest::keyClicks(window_.txtFunzione, text);
    }

    static void Put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const QStringList& Entries() const { return window_.History->Entries(); }

    UserConfigFolder config_;
};

TEST_F(FormulaHistoryTest, AcceptedFormulasAreRememberedWithoutRepeatsInARow) {
    for (const char* formula : {"x", "2X", "x", "X", "sin(x)", "", "x"})
        Submit(QString::fromUtf8(formula));
    EXPECT_EQ(Entries(), QStringList({"x", "X", "sin(x)", "x"}));
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(FormulaHistoryTest, TheLastFiftyAreKept) {
    for (int i = 1; i <= 60; ++i)
        Submit(QStringLiteral("%1*X").arg(i));
    ASSERT_EQ(Entries().size(), 50);
    EXPECT_EQ(Entries().first(), QStringLiteral("11*X"));
    EXPECT_EQ(Entries().last(), QStringLiteral("60*X"));
}

TEST_F(FormulaHistoryTest, UpAndDownWalkThroughThemKeepingTheTypedText) {
    for (const char* formula : {"1*X", "2*X", "3*X"})
        Submit(QString::fromUtf8(formula));
    Type(QStringLiteral("SIN("));
    EXPECT_EQ(Up(), "3*X");
    EXPECT_EQ(Up(), "2*X");
    EXPECT_EQ(Up(), "1*X");
    EXPECT_EQ(Up(), "1*X");  // the oldest stays
    EXPECT_EQ(Down(), "2*X");
    EXPECT_EQ(Down(), "3*X");
    EXPECT_EQ(Down(), "SIN(");  // the text being typed, as it was left
    EXPECT_EQ(Down(), "SIN(");
    EXPECT_EQ(window_.txtFunzione->cursorPosition(), 4);

    // A recalled formula the user changes is the text being typed now.
    EXPECT_EQ(Up(), "3*X");
    QTest::keyClicks(window_.txtFunzione, "+1");
    EXPECT_EQ(Up(), "3*X");
    EXPECT_EQ(Down(), "3*X+1");

    // Up with Shift selects, as in any box; the walk ignores it.
    QTest::keyClick(window_.txtFunzione, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window_.txtFunzione->text(), "3*X+1");
    EXPECT_EQ(QApplication::focusWidget(), window_.txtFunzione);
}

// After "Inserisci F(x)" the box shows the newest entry: the first Up goes
// on to the one before it.
TEST_F(FormulaHistoryTest, UpAfterInserisciShowsTheFormulaBefore) {
    Submit(QStringLiteral("1*X"));
    Submit(QStringLiteral("2*X"));
    EXPECT_EQ(Up(), "1*X");
    EXPECT_EQ(Down(), "2*X");
    // A refused formula is not remembered, and stays to be put right.
    Type(QStringLiteral("3X"));
    Click(window_.btnInserisciF);
    EXPECT_EQ(Up(), "2*X");
    EXPECT_EQ(Down(), "3X");
}

TEST_F(FormulaHistoryTest, TheHistoryGoesOnInANewWindow) {
    const QString file = UserConfigFile(QString::fromUtf8(kFormulaHistoryFile));
    EXPECT_EQ(file, HistoryFile());
    window_.History->KeepIn(file);
    Submit(QStringLiteral("20*LOG(X)"));
    Submit(QStringLiteral("è"));  // refused: not written
    Submit(QStringLiteral("ARCSINH(x)"));
    EXPECT_EQ(Contents(file), "20*LOG(X)\nARCSINH(x)\n");

    TFrmPianoCart next;
    next.History->KeepIn(file);
    EXPECT_EQ(next.txtFunzione->text(), QString());  // it starts empty, as designed
    EXPECT_EQ(Press(next.txtFunzione, Qt::Key_Up), "ARCSINH(x)");
    EXPECT_EQ(Press(next.txtFunzione, Qt::Key_Up), "20*LOG(X)");
    EXPECT_EQ(Press(next.txtFunzione, Qt::Key_Down), "ARCSINH(x)");
    EXPECT_EQ(Press(next.txtFunzione, Qt::Key_Down), "");
}

// Without XDG_CONFIG_HOME the folder is ~/.config.
TEST_F(FormulaHistoryTest, TheFolderFollowsHomeWithoutXdgConfigHome) {
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserConfigFile(QStringLiteral("formule.txt")),
              config_.Home() + QStringLiteral("/.config/varnek/formule.txt"));
}

TEST_F(FormulaHistoryTest, ADamagedFileIsForgotten) {
    // Each formula twice in a row, with CR LF and a blank line.
    QByteArray many;
    QStringList lastFifty;
    for (int i = 1; i <= 70; ++i) {
        const QByteArray formula = QByteArray::number(i) + "*X";
        many += formula + "\r\n" + formula + "\n\n";
        if (i > 20)
            lastFifty.append(QString::fromLatin1(formula));
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList entries;
    };
    const Case cases[] = {
        {"lines with CR LF, blank lines and repeats", many, lastFifty},
        {"a NUL", QByteArray("X\n\0\n", 4), {}},
        {"not UTF-8", "X\n\xE8\n", {}},
        {"over 1 MB", QByteArray(1024 * 1024, 'X') + "\n", {}},
    };
    for (const Case& c : cases) {
        Put(HistoryFile(), c.bytes);
        window_.History->KeepIn(HistoryFile());
        EXPECT_EQ(Entries(), c.entries) << c.name;
    }
    // A folder in place of the file: nothing read, nothing written, no box.
    QFile::remove(HistoryFile());
    ASSERT_TRUE(QDir().mkpath(HistoryFile()));
    window_.History->KeepIn(HistoryFile());
    EXPECT_TRUE(Entries().isEmpty());
    Submit(QStringLiteral("X"));
    EXPECT_EQ(Entries(), QStringList({"X"}));
    EXPECT_TRUE(QFileInfo(HistoryFile()).isDir());
    EXPECT_TRUE(TakeReports().empty());
}

}  // namespace
