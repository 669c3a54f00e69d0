// Projects in the window: saved and opened again to the same record and
// pixels, refused whole when damaged, offered again among the recent ones,
// and the worked examples opened from their menu.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include "CommandWindowFixture.h"
#include "UserConfigFolder.h"
#include "window/ChartReadout.h"
#include "window/ProjectActions.h"
#include "window/UserLists.h"
#include "window/WindowTexts.h"

namespace {

// Drives the project commands through the window's own buttons and menus, with the file dialog
// replaced by a lambda that returns answer_ and notes in asked_ whether the question was for
// saving. The round-trip tests draw a chart, take a State() snapshot, save, draw something
// different, open the file and compare a second snapshot with the first. SaveAs and OpenAs set
// answer_ before they click, because the question is answered during the click. Project files live
// in folder_, and the recent list in the temporary configuration folder of config_.
class ProjectWindowTest : public CommandWindowFixture {
  protected:
    // The chooser set here answers at once, where a real dialog would wait for a user and hold up
    // the test. It captures this, so it returns answer_ as it stands at the moment of the
    // question.
    void SetUp() override {
        CommandWindowFixture::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Projects().SetFileChooser([this](QWidget*, const FileQuestion& question) {
            asked_.push_back(question.saving);
            return answer_;
        });
    }

    ProjectActions& Projects() { return *window_.Projects; }
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Saves through "Salva progetto…", the dialog answered with `name`.
    void SaveAs(const QString& name) {
        answer_ = Path(name);
        window_.btnSalvaProgetto->click();
    }
    // Opens through "Apri progetto…", the dialog answered with `name`.
    void OpenAs(const QString& name) {
        answer_ = Path(name);
        window_.btnApriProgetto->click();
    }

    // WriteOnly truncates, so one name can be written again with shorter bytes, as the damaged
    // cases do. The bytes are flushed when the QFile goes out of scope, before the caller opens
    // the project. A failed ASSERT leaves this helper only, not the test that called it.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives no bytes, so a save that wrote nothing shows up as a
    // failed text comparison in the caller.
    QByteArray Read(const QString& name) {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the window shows, beside the retained image.
    struct Shown {
        // The defaulted comparison needs all four members equal. Two charts without a pin match,
        // and two pinned ones match only on exactly the same double, so a saved pin must come back
        // from its text without rounding.
        DrawingRecord record;
        QImage image;
        QStringList boxes;
        std::optional<double> pinned;
        bool operator==(const Shown&) const = default;
    };
    // The boxes are read as text, so a formula typed but never checked counts as part of the state
    // too.
    Shown State() {
        return {LastDrawing(),
                Image(),
                {window_.txtDecadi->text(), window_.txtInitDec->text(), window_.txtYlineare->text(),
                 window_.txtFunzione->text()},
                window_.Readout->PinnedAbscissa()};
    }

    // A chart unlike any the tests save: one decade and another curve.
    void DrawSomethingElse() {
        // Ten ticks are chosen here because the three-curve test saves with twenty: opening its
        // project then has to bring the other radio button back.
        FillSettings(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("7"));
        Click(window_.btnCoordinate);
        window_.RbtnAsseY1->setChecked(true);
        Draw(QStringLiteral("SIN(X)"));
    }

    UserConfigFolder config_;
    QTemporaryDir folder_;
    QString answer_;
    std::vector<bool> asked_;  // whether each dialog saved
};

// Pins the readout at a column by a click, as a user does.
void PinAt(TFrmPianoCart& window, int column) {
    // Only the column matters to the callers; row 120 is simply a place inside the chart.
    QTest::mouseClick(window.PntPianoCart, Qt::LeftButton, {}, QPoint(column, 120));
}

TEST_F(ProjectWindowTest, OneCurveSavedAndOpenedAgainIsTheSameChart) {
    FillSettings(QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("50"));
    Click(window_.btnCoordinate);
    Draw(QStringLiteral("20*LOG(1/SQRT(1+(X/1000)^(2)))"));
    const Shown saved = State();
    SaveAs(QStringLiteral("bode.varnek"));
    // One question in all, and it was for saving.
    EXPECT_EQ(asked_, std::vector<bool>{true});
    ASSERT_TRUE(TakeReports().empty());
    // The text is known without the program: the format's own example shape.
    EXPECT_EQ(Read(QStringLiteral("bode.varnek")).toStdString(),
              "Varnek progetto 1\n"
              "curva: 20*LOG(1/SQRT(1+(X/1000)^(2)))\n"
              "decadi: 5\n"
              "decade iniziale: 10\n"
              "fondo scala Y: 50\n"
              "tacche: 10\n"
              "fine\n");

    // Without a different chart in between, an open that did nothing would pass the comparison
    // below; the ASSERT makes sure that the two states do differ.
    DrawSomethingElse();
    ASSERT_FALSE(State() == saved);
    OpenAs(QStringLiteral("bode.varnek"));
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(State() == saved);
    EXPECT_FALSE(window_.Readout->Pinned());
}

TEST_F(ProjectWindowTest, ThreeCurvesAndAPinSavedAndOpenedAgainAreTheSameChart) {
    FillSettings(QStringLiteral("4"), QStringLiteral("0,01"), QStringLiteral("100"));
    Click(window_.btnCoordinate);
    // The second radio button stands for 20 ticks, which the saved text must show as "tacche: 20".
    window_.RbtnAsseY2->setChecked(true);
    Draw(QStringLiteral("20*LOG(1/SQRT(1+(X)^(2)))"));
    Overlay(QStringLiteral("20*LOG(1/SQRT(1+(X)^(4)))"));
    Overlay(QStringLiteral("20*LOG(1/SQRT(1+(X)^(6)))"));
    PinAt(window_, 300);
    ASSERT_TRUE(window_.Readout->Pinned());
    const Shown saved = State();
    ASSERT_EQ(saved.record.curves.size(), 3u);
    SaveAs(QStringLiteral("tre.varnek"));
    ASSERT_TRUE(TakeReports().empty());
    const QByteArray text = Read(QStringLiteral("tre.varnek"));
    // A pinned readout adds the line "segno bloccato" right after the ticks; the one-curve
    // project, saved unpinned, has no such line. The number itself is left to the comparison of
    // states below.
    EXPECT_TRUE(text.contains("\ntacche: 20\nsegno bloccato: ")) << text.toStdString();

    window_.Readout->PinAt(1);  // pinned elsewhere, and then another chart
    DrawSomethingElse();
    OpenAs(QStringLiteral("tre.varnek"));
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(State() == saved);
    EXPECT_TRUE(window_.Readout->Pinned());
    // The abscissa read from the text must fall on the very column that was clicked.
    EXPECT_EQ(window_.Readout->MarkedPoint()->x(), 300);
    EXPECT_TRUE(window_.RbtnAsseY2->isChecked());
}

// Each damaged file is refused whole, with one message naming it and the
// line, and the window keeps what it showed.
TEST_F(ProjectWindowTest, ADamagedFileChangesNothingAndSaysWhy) {
    // The offsets used below follow from the line lengths: the lines end at bytes 18, 27, 37, 56,
    // 73, 84 and 89. A change to this text moves the line numbers in the expected messages.
    const QByteArray good =
        "Varnek progetto 1\ncurva: X\ndecadi: 3\ndecade iniziale: 1\n"
        "fondo scala Y: 5\ntacche: 10\nfine\n";
    QByteArray huge = good;
    huge.replace("curva: X", "curva: X" + QByteArray(1024 * 1024, ' '));
    QByteArray binary = good;
    binary[30] = '\0';
    struct Case {
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {good.left(good.size() - 5),
         "Impossibile aprire il progetto «p.varnek»: alla riga 6 il file finisce senza la riga "
         "«fine»: è troncato."},
        {good.left(40),
         "Impossibile aprire il progetto «p.varnek»: alla riga 4 il file finisce a metà riga: è "
         "troncato."},
        {QByteArray(good).replace("progetto 1", "progetto 2"),
         "Impossibile aprire il progetto «p.varnek»: alla riga 1 c'è un progetto della versione 2, "
         "mentre questo programma legge la versione 1."},
        {binary,
         "Impossibile aprire il progetto «p.varnek»: alla riga 3 c'è un byte nullo: non è un file "
         "di testo."},
        {huge,
         "Impossibile aprire il progetto «p.varnek»: è più grande di 1 MB, troppo per un "
         "progetto."},
        {QByteArray(good).replace("curva: X", "curva: 2X"),
         "Impossibile aprire il progetto «p.varnek»: alla riga 2 la F(x) è errata alla posizione "
         "2: manca un operatore tra 2 e X."},
        {QByteArray(good).replace("decadi: 3", "decadi: tre"),
         "Impossibile aprire il progetto «p.varnek»: alla riga 3 «decadi» non è un numero intero: "
         "«tre»."},
        {QByteArray(good).replace("fondo scala Y: 5", "fondo scala Y: 5 dB"),
         "Impossibile aprire il progetto «p.varnek»: alla riga 5 «fondo scala Y» non è un numero: "
         "«5 dB»."},
    };
    FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("3"));
    Click(window_.btnCoordinate);
    Draw(QStringLiteral("COS(X)"));
    // Text typed but not submitted, so that a refused project is also shown to leave the formula
    // box alone.
    window_.txtFunzione->setText(QStringLiteral("scritta a metà"));
    const Shown before = State();
    // The snapshot is taken once, before the loop, so whatever a refused file changed would still
    // be seen in the cases after it.
    for (const Case& c : cases) {
        Write(QStringLiteral("p.varnek"), c.bytes);
        OpenAs(QStringLiteral("p.varnek"));
        EXPECT_EQ(TakeReports(), std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_TRUE(State() == before) << c.message;
    }
    // Only a project that opened may enter the recent list.
    EXPECT_TRUE(Projects().Recent().Paths().isEmpty());
}

TEST_F(ProjectWindowTest, RecentProjectsAreOfferedMostRecentFirst) {
    Projects().KeepRecentIn(UserConfigFile(QString::fromUtf8(kRecentProjectsFile)));
    QMenu& menu = *Projects().RecentMenu();
    // Emitting aboutToShow lets the menu refresh its entries as if the user were opening it,
    // without popping it up. Call this before indexing menu.actions(), as the entries follow the
    // list only from then on.
    const auto listed = [&] {
        emit menu.aboutToShow();
        QStringList texts;
        for (const QAction* item : menu.actions())
            texts << item->text();
        return texts;
    };
    EXPECT_EQ(listed(), QStringList{QString::fromUtf8(kNoRecentProjects)});

    FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("3"));
    Click(window_.btnCoordinate);
    Draw(QStringLiteral("X"));
    SaveAs(QStringLiteral("a.varnek"));
    Draw(QStringLiteral("X/2"));
    SaveAs(QStringLiteral("b.varnek"));
    OpenAs(QStringLiteral("a.varnek"));
    // Saved a, then b, then opened a: a moves back to the front and is not listed twice. The "&"
    // makes the digit the entry's mnemonic.
    EXPECT_EQ(listed(), QStringList({"&1 a.varnek", "&2 b.varnek"}));
    EXPECT_EQ(menu.actions()[1]->toolTip(), Path(QStringLiteral("b.varnek")));

    // The list is kept for the next run.
    RecentProjects next;
    // A second list reading the same file stands for the next run.
    next.KeepIn(UserConfigFile(QString::fromUtf8(kRecentProjectsFile)));
    EXPECT_EQ(next.Paths(), QStringList({Path("a.varnek"), Path("b.varnek")}));

    // Chosen from the menu, b opens; once gone, it is said so and dropped.
    menu.actions()[1]->trigger();
    // "X/2" is the formula of b, so the entry is shown to have opened its own project. Opening it
    // also moves b to the front, which is why the removed file is at index 0 below.
    EXPECT_EQ(LastDrawing().curves.front().typedFormula, "X/2");
    EXPECT_EQ(listed(), QStringList({"&1 b.varnek", "&2 a.varnek"}));
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("b.varnek"))));
    const Shown before = State();
    menu.actions()[0]->trigger();
    EXPECT_EQ(TakeReports(),
              std::vector<QString>{
                  QString::fromUtf8(kRecentProjectGone).arg(Path(QStringLiteral("b.varnek")))});
    EXPECT_TRUE(State() == before);
    EXPECT_EQ(listed(), QStringList({"&1 a.varnek"}));
}

// Every example opens from the button's menu and draws whole without a
// message, whatever the user's decimal separator.
TEST_F(ProjectWindowTest, EachExampleOpensAndDrawsWithoutABox) {
    QMenu* examples = window_.btnEsempi->menu();
    ASSERT_EQ(examples, Projects().ExamplesMenu());
    ASSERT_EQ(examples->actions().size(), static_cast<qsizetype>(std::size(kExampleProjects)));
    // Both separators are tried because the settings boxes read numbers by it, while an example
    // must open the same under either.
    for (const char separator : {',', '.'}) {
        platform::DecimalSeparator = separator;
        for (QAction* example : examples->actions()) {
            const std::string name = example->text().toStdString() + " with " + separator;
            example->trigger();
            EXPECT_TRUE(TakeReports().empty()) << name;
            const DrawingRecord& chart = LastDrawing();
            EXPECT_EQ(chart.kind, DrawingKind::GridAndCurve) << name;
            EXPECT_FALSE(chart.faulted) << name;
            for (const RecordedCurve& curve : chart.curves)
                EXPECT_FALSE(curve.faulted || curve.stopped) << name;
            EXPECT_TRUE(RecordDrawnAfresh() == Image()) << name;
        }
    }
    // The comparison has two curves and its marker pinned at X = 1.
    EXPECT_EQ(LastDrawing().curves.size(), 2u);
    EXPECT_EQ(window_.Readout->PinnedAbscissa(), std::optional<double>(1));
}

// The project commands on their keys and in the chart's context menu; the
// buttons in the free space, after the legend's neighbours.
TEST_F(ProjectWindowTest, TheCommandsSitOnTheirKeysAndButtons) {
    const QStringList keys = ActionKeys();
    EXPECT_TRUE(keys.contains(QStringLiteral("Apri progetto… Ctrl+O")))
        << keys.join(", ").toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Salva progetto… Ctrl+Shift+S")))
        << keys.join(", ").toStdString();
    EXPECT_FALSE(window_.btnSalvaProgetto->isEnabled());  // nothing to save yet
    // Two columns at 864 and 968 and two rows at 504 and 536, with buttons of 97 by 25: 7 pixels
    // stay free between neighbours in both directions.
    const std::pair<QPushButton*, QRect> places[] = {
        {window_.btnEsempi, QRect(968, 504, 97, 25)},
        {window_.btnApriProgetto, QRect(864, 536, 97, 25)},
        {window_.btnSalvaProgetto, QRect(968, 536, 97, 25)},
    };
    for (const auto& [button, place] : places)
        EXPECT_EQ(button->geometry(), place) << button->objectName().toStdString();
    EXPECT_EQ(window_.btnEsempi->accessibleName(), QStringLiteral("Esempi"));
}

}  // namespace
