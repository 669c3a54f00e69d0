// The project file: what is written reads back the same, and each kind of
// file that is not a project, or not whole, is refused with its message.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "export/ProjectFile.h"

// A project in a failure reads as its file's text.
void PrintTo(const Project& project, std::ostream* os) {
    *os << ProjectText(project).toStdString();
}

namespace {

// Gives each test a temporary folder of its own, so the fixed file names used below cannot collide
// between tests. PathOf only builds a path, Put creates or replaces the file there, and Contents
// reads it back to show whether a write touched it.
class ProjectFileTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test's body from running, so no path is built on a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Writes the bytes as given: without QIODevice::Text no line end is translated, which the CR
    // LF and NUL cases rely on. A file of the same name is emptied first. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value. The file closes on return,
    // before the reader opens it.
    QString Put(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }

    // Gives "(missing)" for a file that does not open, so that a deleted file is told apart from
    // an emptied one.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Deletes the folder and what is in it when the fixture is destroyed at the end of the test.
    QTemporaryDir folder_;
};

// Two curves of the comparison of orders, pinned at the corner.
Project Comparison() {
    Project project;
    project.formulas = {QStringLiteral("20*LOG(1/SQRT(1+(X)^(2)))"),
                        QStringLiteral("20*LOG(1/SQRT(1+(X)^(4)))")};
    project.decades = QStringLiteral("4");
    // The settings are text, kept as typed, so the decimal comma goes into the file as it is. The
    // pin below is a number, and the file has it with a point.
    project.startDecade = QStringLiteral("0,01");
    project.yFullScale = QStringLiteral("100");
    project.ticks = 20;
    project.pinnedX = 1;
    return project;
}

// Pins the keys, their order and the line ends byte for byte. A round trip alone would still pass
// if writer and reader changed together, and files saved earlier would then no longer open.
TEST_F(ProjectFileTest, TheTextIsTheDocumentedOne) {
    EXPECT_EQ(ProjectText(Comparison()),
              "Varnek progetto 1\n"
              "curva: 20*LOG(1/SQRT(1+(X)^(2)))\n"
              "curva: 20*LOG(1/SQRT(1+(X)^(4)))\n"
              "decadi: 4\n"
              "decade iniziale: 0,01\n"
              "fondo scala Y: 100\n"
              "tacche: 20\n"
              "segno bloccato: 1\n"
              "fine\n");
}

// Equality is asked of the whole project, so a value trimmed, changed in case or rounded on the
// way fails here.
TEST_F(ProjectFileTest, WhatIsWrittenReadsBackTheSame) {
    Project one;
    // The ticks are not set in this project, so their default must be 10 or 20, the two values a
    // project may have, or the write below is refused.
    one.formulas = {QStringLiteral("20*LOG(1/SQRT(1+(X/1000)^(2)))")};
    one.decades = QStringLiteral("5");
    one.startDecade = QStringLiteral("10");
    one.yFullScale = QStringLiteral("50");

    // Every character the check lets into a formula: both cases of every
    // function name and of X, digits, operators, points, and a "$", which the
    // check takes where the frame's would stand; settings as the boxes take
    // them, hexadecimal, with blanks, a sign, a point or a comma, an
    // exponent; pins that need all 17 digits or lie at the ends of the range.
    Project three;
    three.formulas = {
        QStringLiteral("sin(x)+COS(X)*tan(x)/SINH(x)-cosh(x)*(TANH(x))^(arcsin(x))+ARCCOS(x)"
                       "*arctan(x)/ARCSINH(x)-arccosh(x)*ARCTANH(x)+sqr(x)*SQRT(x)/exp(x)"
                       "-ABS(x)*ln(x)+LOG(x)/logdue(x)-TRONCA(x)*fact(x)+0.5-1234567890.25"),
        QStringLiteral("-(X)^(2)"),
        QStringLiteral("X$X"),
    };
    // The two leading blanks belong to the value and follow the one blank that the key's own
    // separator puts in the line, so the reader may not trim what it finds. The start decade below
    // asks the same at both ends.
    three.decades = QStringLiteral("  $A");
    three.startDecade = QStringLiteral(" -1,5E-3 ");
    three.yFullScale = QStringLiteral("2.5e2");
    three.ticks = 20;

    Project seven = Comparison();
    // Comparison brings two curves, and five more fill the project up to the largest number
    // allowed, 7.
    while (seven.formulas.size() < kMaxProjectCurves)
        seven.formulas.append(QStringLiteral("x"));

    // The pin is kept apart from the project so that one project serves several cases; it replaces
    // whatever pin the project had, as with the 1 that Comparison gives to "seven".
    struct Case {
        const char* name;
        Project project;
        std::optional<double> pin;
    };
    const Case cases[] = {
        {"one curve, no pin", one, std::nullopt},
        {"one curve, a pin of 17 digits", one, 0.1},
        {"three curves, no pin", three, std::nullopt},
        {"three curves, the largest pin", three, std::numeric_limits<double>::max()},
        {"three curves, the smallest pin", three, std::numeric_limits<double>::denorm_min()},
        {"three curves, a pin left of zero", three, -0.0015},
        {"seven curves, a pin", seven, 1e-300},
    };
    // A name with letters of Latin-1 beyond ASCII.
    const QString path = PathOf(QStringLiteral("Progètto à ñ ü.varnek"));
    // Each pass writes to the same path, so after the first one the write must also replace a file
    // that is already there.
    for (const Case& c : cases) {
        Project project = c.project;
        project.pinnedX = c.pin;
        // An empty string is the writer's sign of success; otherwise it returns the message for
        // the user.
        ASSERT_EQ(WriteProjectFile(path, project), QString()) << c.name;
        const ProjectReading reading = ReadProjectFile(path);
        // Must be an ASSERT: the next check dereferences the optional, which holds nothing after a
        // refusal.
        ASSERT_TRUE(reading.project) << c.name << ": " << reading.problem.toStdString();
        EXPECT_EQ(*reading.project, project) << c.name;
        EXPECT_EQ(reading.problem, QString()) << c.name;
    }
}

// A file edited elsewhere may start with a byte order mark and end its lines
// with CR LF.
TEST_F(ProjectFileTest, AByteOrderMarkAndCrLfAreRead) {
    QByteArray text = "\xEF\xBB\xBF" + ProjectText(Comparison());
    // Put writes these bytes untranslated, so each line really ends in CR LF on disk. Were the CR
    // left on a line, "fondo scala Y: 100" would read back with it and the comparison below would
    // fail.
    text.replace("\n", "\r\n");
    const ProjectReading reading = ReadProjectFile(Put(QStringLiteral("windows.varnek"), text));
    ASSERT_TRUE(reading.project) << reading.problem.toStdString();
    EXPECT_EQ(*reading.project, Comparison());
}

TEST_F(ProjectFileTest, EachDamageIsRefusedWithItsLine) {
    const QByteArray head = "Varnek progetto 1\n";
    const QByteArray curve = "curva: 20*LOG(1/SQRT(1+(X)^(2)))\n";
    const QByteArray settings = "decadi: 4\ndecade iniziale: 0,01\nfondo scala Y: 50\ntacche: 10\n";
    const QByteArray whole = head + curve + settings + "fine\n";
    const QString at = QStringLiteral("Impossibile aprire il progetto «rotto.varnek»: alla riga ");
    // A message that follows `at` begins with its line number, which completes "alla riga ".
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;  // after `at`, or whole when it begins with "Impossibile"
    };
    // Byte arrays with a NUL inside give their length, since a plain literal would stop at the
    // first NUL: "curva: X", the NUL and the line end make 10. Several cases have no "fine", which
    // shows that a fault in a line is reported before the missing end. A missing key is reported
    // at the line of "fine", the first place where it is certain. Formula positions count from 1:
    // in "2*è" the refused letter is at 3, counted in characters and not in bytes.
    const Case cases[] = {
        {"empty", "", "Impossibile aprire il progetto «rotto.varnek»: il file è vuoto."},
        {"another text", "Caro diario,\n",
         "1 non c'è «Varnek progetto 1»: non è un progetto di Varnek."},
        {"another version", "Varnek progetto 2\n" + curve + settings + "fine\n",
         "1 c'è un progetto della versione 2, mentre questo programma legge la versione 1."},
        {"a PNG image", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "1 c'è testo che non è UTF-8: non è un file di testo."},
        {"UTF-16", QByteArray("V\0a\0r\0", 6), "1 c'è un byte nullo: non è un file di testo."},
        {"a NUL in a formula", head + QByteArray("curva: X\0\n", 10) + settings + "fine\n",
         "2 c'è un byte nullo: non è un file di testo."},
        {"Latin-1 bytes", head + "curva: X\n" + "decadi: 4\xE9\n",
         "3 c'è testo che non è UTF-8: non è un file di testo."},
        {"cut in a line", whole.left(whole.indexOf("decade iniziale") + 9),
         "4 il file finisce a metà riga: è troncato."},
        {"cut at a line's end", head + curve + settings,
         "6 il file finisce senza la riga «fine»: è troncato."},
        {"text after the end", whole + "curva: X\n", "8 c'è altro testo dopo la riga «fine»."},
        {"no key", head + curve + "decadi 4\n", "3 non c'è «chiave: valore»."},
        {"an unknown key", head + "colore: rosso\n", "2 la chiave «colore» è sconosciuta."},
        {"a long unknown key", head + QByteArray(40, 'k') + ": 1\n",
         "2 la chiave «kkkkkkkkkkkkkkkkkkkkkkk…» è sconosciuta."},
        {"a key in capitals", head + "Decadi: 4\n", "2 la chiave «Decadi» è sconosciuta."},
        {"a repeated key", head + curve + settings + "decadi: 5\nfine\n",
         "7 la chiave «decadi» si ripete (è già alla riga 3)."},
        {"no curve", head + settings + "fine\n", "6 il progetto finisce senza la chiave «curva»."},
        {"no ticks", head + curve + "decadi: 4\ndecade iniziale: 1\nfondo scala Y: 5\nfine\n",
         "6 il progetto finisce senza la chiave «tacche»."},
        {"eight curves", head + curve.repeated(8) + settings + "fine\n",
         "9 c'è la curva numero 8, ma un progetto ne ha al più 7."},
        {"a refused formula", head + "curva: 2X\n" + settings + "fine\n",
         "2 la F(x) è errata alla posizione 2: manca un operatore tra 2 e X."},
        {"a letter beyond ASCII", head + curve + "curva: 2*è\n" + settings + "fine\n",
         "3 la F(x) è errata alla posizione 3: carattere non ammesso."},
        {"an empty formula", head + "curva: \n",
         "2 la F(x) è errata alla posizione 1: la formula è vuota."},
        {"decades in words", head + curve + "decadi: tre\n",
         "3 «decadi» non è un numero intero: «tre»."},
        {"decades with a fraction", head + curve + "decadi: 2,5\n",
         "3 «decadi» non è un numero intero: «2,5»."},
        {"a start with a unit", head + curve + "decade iniziale: 10 Hz\n",
         "3 «decade iniziale» non è un numero: «10 Hz»."},
        {"an empty full scale", head + curve + "fondo scala Y: \n",
         "3 «fondo scala Y» non è un numero: «»."},
        {"15 ticks", head + curve + "tacche: 15\n", "3 «tacche» vale 10 o 20, non «15»."},
        {"a pin with a comma", head + curve + "segno bloccato: 1,5\n",
         "3 «segno bloccato» non è un numero scritto col punto: «1,5»."},
        {"a pin in words", head + curve + "segno bloccato: uno\n",
         "3 «segno bloccato» non è un numero scritto col punto: «uno»."},
        {"an infinite pin", head + curve + "segno bloccato: inf\n",
         "3 «segno bloccato» non è un numero scritto col punto: «inf»."},
    };
    for (const Case& c : cases) {
        // The same file is rewritten for every case. Messages carry its name without the folder,
        // so the expected text does not depend on where the temporary folder is.
        const QString path = Put(QStringLiteral("rotto.varnek"), c.bytes);
        const ProjectReading reading = ReadProjectFile(path);
        // Only the empty file has its message whole, as it has no line to name.
        const QString expected =
            c.message.startsWith(QStringLiteral("Impossibile")) ? c.message : at + c.message;
        EXPECT_FALSE(reading.project) << c.name;
        // Compared as std::string so that a failure prints both messages as readable text.
        EXPECT_EQ(reading.problem.toStdString(), expected.toStdString()) << c.name;
    }
    // The whole file, for contrast, is a project.
    EXPECT_TRUE(ReadProjectFile(Put(QStringLiteral("intero.varnek"), whole)).project);
}

TEST_F(ProjectFileTest, WhatIsNotAFileOfSomeSizeIsRefused) {
    const auto problem = [](const QString& path) { return ReadProjectFile(path).problem; };
    EXPECT_EQ(
        problem(PathOf(QStringLiteral("assente.varnek"))),
        QStringLiteral("Impossibile aprire il progetto «assente.varnek»: il file non esiste."));
    // A folder with a project's extension: the path exists, so it must get another message than
    // the missing file.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("cartella.varnek")));
    EXPECT_EQ(problem(PathOf(QStringLiteral("cartella.varnek"))),
              QStringLiteral("Impossibile aprire il progetto «cartella.varnek»: non è un file."));

    // A project followed by blanks up to one byte over the limit.
    QByteArray large = ProjectText(Comparison());
    // The padding is worked out from the text's own length, so the total is exactly
    // kMaxProjectFileBytes + 1 even if the format changes.
    large += QByteArray(kMaxProjectFileBytes + 1 - large.size(), ' ');
    EXPECT_EQ(problem(Put(QStringLiteral("grande.varnek"), large)),
              QStringLiteral("Impossibile aprire il progetto «grande.varnek»: è più grande di 1 "
                             "MB, troppo per un progetto."));
    // At the limit it is read, and refused for its last line.
    large.chop(1);
    EXPECT_EQ(problem(Put(QStringLiteral("limite.varnek"), large)),
              QStringLiteral("Impossibile aprire il progetto «limite.varnek»: alla riga 10 il "
                             "file finisce a metà riga: è troncato."));
}

// The writer applies the reader's rules before it touches the file: a refused project returns a
// message and leaves the earlier file as it was.
TEST_F(ProjectFileTest, WhatTheReaderWouldRefuseIsNotWritten) {
    const QString path = Put(QStringLiteral("vecchio.varnek"), "il file di prima\n");
    Project refused = Comparison();
    // The bad formula is the second one, so checking only the first would let it through.
    refused.formulas[1] = QStringLiteral("2X");
    Project none = Comparison();
    none.formulas.clear();
    Project eight = Comparison();
    while (eight.formulas.size() < kMaxProjectCurves + 1)
        eight.formulas.append(QStringLiteral("X"));
    Project newline = Comparison();
    // Written as it is, this formula would become two lines, the second a "decadi" setting of its
    // own. The line break is the second character, hence position 2 in the message.
    newline.formulas[0] = QStringLiteral("X\ndecadi: 3");
    Project ticks = Comparison();
    ticks.ticks = 15;
    Project pin = Comparison();
    pin.pinnedX = std::numeric_limits<double>::quiet_NaN();
    Project decades = Comparison();
    // A line break in a setting would split its line in the same way; the message quotes it
    // unchanged.
    decades.decades = QStringLiteral("4\n");

    // No line number follows here, unlike in reading, because the fault is in the project and not
    // in a file.
    const QString save = QStringLiteral("Impossibile salvare «vecchio.varnek»: ");
    const std::pair<Project, QString> cases[] = {
        {refused, "la F(x) è errata alla posizione 2: manca un operatore tra 2 e X."},
        {none, "un progetto ha da 1 a 7 curve, non 0."},
        {eight, "un progetto ha da 1 a 7 curve, non 8."},
        {newline, "la F(x) è errata alla posizione 2: carattere non ammesso."},
        {ticks, "«tacche» vale 10 o 20, non «15»."},
        {pin, "«segno bloccato» non è un numero scritto col punto: «nan»."},
        {decades, "«decadi» non è un numero intero: «4\n»."},
    };
    for (const auto& [project, message] : cases) {
        EXPECT_EQ(WriteProjectFile(path, project).toStdString(), (save + message).toStdString());
        // Checked after each refusal, as emptying the file before finding the fault would lose the
        // user's earlier project.
        EXPECT_EQ(Contents(path), "il file di prima\n");
    }
    // The project is good but its folder does not exist. The message names the file alone, without
    // "manca".
    EXPECT_EQ(WriteProjectFile(PathOf(QStringLiteral("manca/p.varnek")), Comparison()),
              QStringLiteral("Impossibile salvare «p.varnek»: la cartella non esiste."));
}

}  // namespace
