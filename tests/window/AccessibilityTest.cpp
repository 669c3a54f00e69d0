// The window for a screen reader and the keyboard alone: every control's
// accessible name, the chart's description, the refused formula's reason,
// F6 and the chart's keys.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <sstream>

#include "CommandWindowFixture.h"
#include "export/CommandLine.h"
#include "export/ExportCommand.h"
#include "window/ChartReadout.h"

namespace {

// A widget without an accessible interface gives an empty string, so a comparison with an expected
// text fails instead of crashing.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// Drives the window through its own widgets and reads back what assistive technology would be
// told. The helpers keep no state of their own: it is all in the fixture's window.
class AccessibilityTest : public CommandWindowFixture {
  protected:
    // Searches the whole tree of children by object name and gives null when there is none, so the
    // caller has to check before using it.
    QWidget* Control(const char* name) {
        return window_.findChild<QWidget*>(QString::fromUtf8(name));
    }
    QString ChartDescription() {
        return AccessibleText(window_.PntPianoCart, QAccessible::Description);
    }
    // The order matters: the formula is submitted first, then the settings are filled in and
    // entered with btnCoordinate, and only then does BtnDisegna draw. Numbers are typed with a
    // decimal comma. Full scale 10 is used unless a test asks for another.
    void DrawCurve(const QString& formula, const QString& fullScale = QStringLiteral("10")) {
        Submit(formula);
        FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), fullScale);
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
    }
    // The key goes to the widget that has the focus, as from a real keyboard, so a test also shows
    // that the focus is where it should be. With nothing focused the window gets it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window_, key, modifiers);
    }
    ChartReadout& Readout() { return *window_.Readout; }
};

// Each control by its object name, with the name a screen reader says.
// Controls added to the window take a row here.
TEST_F(AccessibilityTest, EveryControlHasItsItalianName) {
    // The role is checked beside the name, since a reader says both.
    struct Named {
        const char* control;
        const char* name;
        QAccessible::Role role;
    };
    const Named table[] = {
        {"txtFunzione", "Formula F(x)", QAccessible::EditableText},
        {"txtValidita", "Validità di F(x)", QAccessible::EditableText},
        {"txtDecadi", "Numero di decadi", QAccessible::EditableText},
        {"txtInitDec", "Decade iniziale", QAccessible::EditableText},
        {"txtYlineare", "Fondo scala Y", QAccessible::EditableText},
        {"grpAsseY", "Tacche sull'asse Y", QAccessible::Grouping},
        {"RbtnAsseY1", "10 tacche", QAccessible::RadioButton},
        {"RbtnAsseY2", "20 tacche", QAccessible::RadioButton},
        {"btnAssiLog", "Disegna assi logaritmici", QAccessible::Button},
        {"btnInserisciF", "Inserisci F(x)", QAccessible::Button},
        {"btnCoordinate", "Inserisci X, Y", QAccessible::Button},
        {"BtnDisegna", "Disegna", QAccessible::Button},
        {"BtnCancella", "Cancella", QAccessible::Button},
        {"BtnEsci", "Esci", QAccessible::Button},
        {"PntPianoCart", "Grafico", QAccessible::Client},
        {"PntSegno", "Segno della lettura", QAccessible::Client},
        {"lblLettura", "Lettura del grafico", QAccessible::StaticText},
        {"PntProgresso", "Avanzamento del disegno", QAccessible::Client},
        {"btnFerma", "Ferma il disegno", QAccessible::Button},
        {"btnSovrapponi", "Sovrapponi", QAccessible::Button},
        {"btnPuntiNotevoli", "Punti notevoli delle curve", QAccessible::Button},
        {"btnEsempi", "Esempi", QAccessible::ButtonMenu},
        {"btnRidisegna", "Ridisegna tutte", QAccessible::Button},
        {"btnApriProgetto", "Apri progetto", QAccessible::Button},
        {"btnSalvaProgetto", "Salva progetto", QAccessible::Button},
        {"lstLegenda", "Legenda", QAccessible::Tree},
        {"FrmPuntiNotevoli", "Punti notevoli", QAccessible::Dialog},
        {"txtRelativo", "Livello relativo R", QAccessible::EditableText},
        {"txtLivello", "Livello assoluto A", QAccessible::EditableText},
        {"btnCalcola", "Calcola i punti notevoli", QAccessible::Button},
        {"tblPunti", "Tabella dei punti notevoli", QAccessible::Table},
    };
    // Remembers the controls found through the table, so that the second loop can look for those
    // it lacks.
    QSet<QWidget*> listed;
    for (const Named& row : table) {
        QWidget* control = Control(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        listed << control;
        EXPECT_EQ(AccessibleText(control, QAccessible::Name), QString::fromUtf8(row.name))
            << row.control;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << row.control;
        EXPECT_EQ(accessible->role(), row.role) << row.control;
    }
    // A control the table misses has a name all the same; a label's is its
    // text, without the mark of its access key.
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        // Widgets without an object name, and those whose name begins with qt_, the prefix Qt
        // gives its internal children, are not held to the table.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            listed.contains(widget))
            continue;
        // Labels may stay out of the table because their text is their name: one reading "&Nome"
        // must be announced as "Nome". Any other named widget left out fails the test.
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label)
            EXPECT_EQ(AccessibleText(widget, QAccessible::Name), QString(label->text()).remove('&'))
                << widget->objectName().toStdString();
        else
            ADD_FAILURE() << widget->objectName().toStdString()
                          << " is not in the table of accessible names";
    }
}

// The reasons, known from the check's rules, through the verdict's tooltip
// and the command line's message, with the position counted from 1.
TEST_F(AccessibilityTest, RefusedFormulasTellWhyInTheTooltipAndOnTheCommandLine) {
    // The position is checked only on the command line, the reason in both places.
    struct Refused {
        const char* formula;
        int position;
        const char* reason;
    };
    // In (X)^2 the refused character is the 2, the fifth. Where something is missing at the end,
    // the position is one past the last character: 3 for X+, and 1 for the empty formula.
    const Refused cases[] = {
        {"(X)^2", 5, "dopo «^» ci vuole «(»: scrivi (X)^(2)"},
        {"SINX", 4, "dopo SIN ci vuole «(»"},
        {"QQ(X)", 1, "nome sconosciuto: QQ"},
        {"2X", 2, "manca un operatore tra 2 e X"},
        {"(X", 3, "parentesi aperte e chiuse non si bilanciano"},
        {"X+", 3, "manca un termine dopo «+»"},
        {"1,5*X", 2, "i decimali si scrivono col punto, non con la virgola"},
        {"", 1, "la formula è vuota"},
    };
    // The folder and whatever is in it are removed when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = folder.filePath(QStringLiteral("errata.png")).toStdString();
    for (const Refused& c : cases) {
        const QString reason = QString::fromUtf8(c.reason);
        Submit(QString::fromUtf8(c.formula));
        // The trailing space is part of the verdict's text.
        EXPECT_EQ(window_.txtValidita->text(), QStringLiteral("F(x) errata ")) << c.formula;
        EXPECT_EQ(window_.txtValidita->toolTip(), reason) << c.formula;
        EXPECT_EQ(AccessibleText(window_.txtValidita, QAccessible::Description), reason)
            << c.formula;

        // A fresh stream for each formula, so the comparison sees the message of this run alone.
        std::ostringstream errors;
        const int status = RunExport(
            ParseCommandLine({"--export", file, "--formula", c.formula, "--yscale", "1"}), errors);
        // A refused formula must end the export with status 2, not merely print a message.
        EXPECT_EQ(status, 2) << c.formula;
        EXPECT_EQ(errors.str(),
                  "F(x) errata (posizione " + std::to_string(c.position) + "): " + c.reason + "\n");
    }
    // All the runs name the same file, so one look after the loop shows that no refused formula
    // left an image behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));

    // The window still holds the last refusal here, so an empty tooltip proves that the old reason
    // was taken away.
    Submit(QStringLiteral("SIN(X)"));
    EXPECT_EQ(window_.txtValidita->text(), QStringLiteral("F(x) esatta"));
    EXPECT_EQ(window_.txtValidita->toolTip(), QString()) << "an accepted formula clears it";
}

TEST_F(AccessibilityTest, ChartDescriptionTellsWhatTheChartShows) {
    EXPECT_EQ(ChartDescription(), QStringLiteral("Grafico vuoto: nulla è ancora disegnato."));

    // Only the axes are drawn and the test has filled in no settings, so the description gives the
    // values the window already had, full scale 0 among them.
    Click(window_.btnAssiLog);
    EXPECT_EQ(ChartDescription(),
              QStringLiteral("Griglia semilogaritmica: decadi 2, decade iniziale 0,1, fondo "
                             "scala Y 0, tacche 10. Nessuna curva."));

    // Two curves on one grid: the second formula is submitted and overlaid without entering the
    // settings again, so the grid part of the text is told once and the curves follow in drawing
    // order, each with its number and colour.
    DrawCurve(QStringLiteral("sin(X)"), QStringLiteral("1,5"));
    Submit(QStringLiteral("X/10"));
    Click(window_.btnSovrapponi);
    // A fault during either drawing would add its own sentence to the description, so it is ruled
    // out first.
    ASSERT_TRUE(TakeReports().empty());
    EXPECT_EQ(ChartDescription(),
              QStringLiteral("Griglia semilogaritmica: decadi 2, decade iniziale 0,1, fondo "
                             "scala Y 1,5, tacche 10. Curva 1, nero: F(x) = sin(X). Curva 2, "
                             "vermiglione: F(x) = X/10."));

    // A drawing tried with a refused formula tells why it was refused.
    DrawCurve(QStringLiteral("X^2"));
    // The new drawing replaces both earlier curves, and numbering starts again from 1.
    EXPECT_EQ(ChartDescription(),
              QStringLiteral("Griglia semilogaritmica: decadi 2, decade iniziale 0,1, fondo "
                             "scala Y 10, tacche 10. Curva 1, nero: F(x) = X^2, formula errata: "
                             "dopo «^» ci vuole «(»: scrivi (X)^(2)."));
}

TEST_F(AccessibilityTest, ChartDescriptionTellsTheFaultThatEndedTheDrawing) {
    // The argument starts at 100 for X = 0,1 and passes 170 soon after X = 0,17. From 171! on the
    // factorial is beyond the range of a double, so the curve is broken off after part of it is
    // drawn.
    DrawCurve(QStringLiteral("FACT(X*1000)"), QStringLiteral("1"));
    // Taking the reports also empties the list, so the next check sees only the grid's fault.
    EXPECT_EQ(TakeReports(), std::vector<QString>{QStringLiteral("Floating point overflow.")});
    EXPECT_EQ(ChartDescription(),
              QStringLiteral("Griglia semilogaritmica: decadi 2, decade iniziale 0,1, fondo "
                             "scala Y 1, tacche 10. Curva 1, nero: F(x) = FACT(X*1000), "
                             "interrotta da un errore. Disegno interrotto dall'errore: Floating "
                             "point overflow."));

    // A fault of the grid, before any curve.
    FillSettings(QStringLiteral("0"), QStringLiteral("0,1"), QStringLiteral("1"));
    // With 0 decades the grid itself divides by zero. BtnDisegna is not clicked, so the text has
    // no curve to blame and gives the fault alone.
    Click(window_.btnCoordinate);
    EXPECT_EQ(TakeReports(),
              std::vector<QString>{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(ChartDescription(),
              QStringLiteral("Griglia semilogaritmica: decadi 0, decade iniziale 0,1, fondo "
                             "scala Y 1, tacche 10. Nessuna curva. Disegno interrotto "
                             "dall'errore: Floating point division by zero."));

    // A drawing that ends well forgets the fault.
    FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("1"));
    Click(window_.btnCoordinate);
    // Looks for the bare word, which would show up both in a curve's "interrotta da un errore" and
    // in the closing sentence about the fault.
    EXPECT_FALSE(ChartDescription().contains(QStringLiteral("errore")));
}

// F6 from any box: the chart takes the focus and the marker is pinned at
// its middle column, then the keys move it as after a click.
TEST_F(AccessibilityTest, F6PinsTheMarkerAndTheKeysMoveIt) {
    DrawCurve(QStringLiteral("10*X"));
    // Puts the focus in a text box first, so that F6 has to move it.
    window_.txtFunzione->setFocus();
    Key(Qt::Key_F6);
    EXPECT_TRUE(window_.PntPianoCart->hasFocus());
    // Click focus leaves the chart out of the Tab sequence, which makes F6 the way in from the
    // keyboard.
    EXPECT_EQ(window_.PntPianoCart->focusPolicy(), Qt::ClickFocus) << "out of the tab order";
    ASSERT_TRUE(Readout().Pinned());
    ASSERT_TRUE(Readout().MarkedPoint());
    // Columns run from 0 to 599, and the middle one is 600 / 2.
    EXPECT_EQ(Readout().MarkedPoint()->x(), 300);  // of 600 columns
    // 130 pixels per unit of ln X from 0,1: X = 0,1 e^(300/130), on the X axis.
    const QString middle = window_.lblLettura->text();
    // e^(300/130) is 10,0512, hence X = 1,00512 and 10*X = 10,0512. Y is 0 because the marker
    // stands on the axis.
    EXPECT_EQ(middle, QStringLiteral("X = 1,00512   Y = 0\nF(x) = 10,0512"));
    // The label breaks its text over two lines; the description joins them with a semicolon so
    // that it reads as one sentence.
    EXPECT_EQ(AccessibleText(window_.lblLettura, QAccessible::Description),
              QString(middle).replace('\n', QStringLiteral("; ")));
    EXPECT_TRUE(ChartDescription().endsWith(
        QStringLiteral("Segno fissato: %1.").arg(QString(middle).replace('\n', "; "))));

    struct Step {
        Qt::Key key;
        int column;
    };
    // Each step starts from the column the one before left: 300 to 301, back to 300, then to the
    // two ends. Home comes last because the checks below rely on column 0.
    for (const Step step : {Step{Qt::Key_Right, 301}, Step{Qt::Key_Left, 300},
                            Step{Qt::Key_End, 599}, Step{Qt::Key_Home, 0}}) {
        Key(step.key);
        ASSERT_TRUE(Readout().MarkedPoint());
        EXPECT_EQ(Readout().MarkedPoint()->x(), step.column);
    }
    // Column 0 is the start of the grid, 0,1 x e^0 = 0,1.
    EXPECT_TRUE(window_.lblLettura->text().startsWith(QStringLiteral("X = 0,1   Y = ")));
    // The space after 0,1 keeps a longer number such as 0,100772 from matching.
    EXPECT_TRUE(ChartDescription().contains(QStringLiteral("Segno fissato: X = 0,1 ")));

    // Letting go of the marker must also drop its sentence from the chart's description.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Readout().Pinned());
    EXPECT_FALSE(ChartDescription().contains(QStringLiteral("Segno fissato")));

    // F6 again, from another box: where it was last pinned.
    window_.txtDecadi->setFocus();
    Key(Qt::Key_F6);
    ASSERT_TRUE(Readout().Pinned());
    // Column 0, where Home had left it, and not the middle column of the first F6.
    EXPECT_EQ(Readout().MarkedPoint()->x(), 0);
}

// The Menu key and Shift+F10 open the chart's context menu, where every
// command has a shortcut or an access key.
TEST_F(AccessibilityTest, MenuKeysOpenTheChartsMenuOfCommandsWithKeys) {
    DrawCurve(QStringLiteral("X"));
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
        // Key sends to the focused widget, so the window must be active again before F6 can bring
        // the focus to the chart.
        window_.activateWindow();  // the last menu took it
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        Key(Qt::Key_F6);
        ASSERT_TRUE(window_.PntPianoCart->hasFocus());
        // Stays empty if no menu opens, and the comparison below then fails.
        QStringList entries;
        // Set before the key is sent, because the entries are compared as soon as Key returns: the
        // menu has to be read and closed while that call is still running.
        QTimer::singleShot(0, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Only the menu's own entries are looked at; a submenu counts as one entry and is not
            // opened.
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                entries << action->text();
                // Either will do: an entry without an ampersand, such as "Copia grafico", needs a
                // shortcut.
                EXPECT_TRUE(!action->shortcut().isEmpty() || action->text().contains('&'))
                    << action->text().toStdString();
            }
            // Closes the menu so that the second combination starts without one open.
            menu->close();
        });
        Key(keys.key(), keys.keyboardModifiers());
        // The list is compared in order, so a command that is added, moved or renamed has to be
        // changed here as well.
        EXPECT_EQ(entries,
                  (QStringList{"Copia grafico", "Salva grafico…", "Sovrapponi", "Ridisegna tutte",
                               "Apri progetto…", "Salva progetto…", "Progetti &recenti", "&Esempi",
                               "Esporta dati &CSV…", "Punti notevoli"}))
            << QKeySequence(keys).toString().toStdString();
    }
}

}  // namespace
