// Drawing from the command line, with no display: what each command line
// writes, says and exits with, and the PNG beside the window's own chart.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SavingFixture.h"
#include "export/ExportCommand.h"

namespace {

// Runs exports through the fixture's Export and judges each by its exit status, its output and the
// files left in folder_. One test draws the same chart in the fixture's window and compares
// pixels. Another is a table of command lines with the status and message each must give. The last
// two check that the thread count changes nothing and that a failed export keeps the file already
// there. Export and Path have to mean the same folder, since the command lines name their files
// without one.
class ExportCommandTest : public SavingFixture {
  protected:
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
};

TEST_F(ExportCommandTest, PngIsTheWindowsChart) {
    // Five decades from 10 span 10 to 1E6, with the formula's corner at X = 1000 inside them.
    const ShellOutcome outcome = Export(
        "--export bode.png --formula '20*LOG(1/SQRT(1+(X/1000)^(2)))' --decades 5 --start 10 "
        "--yscale 50");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output, "");

    Submit(QStringLiteral("20*LOG(1/SQRT(1+(X/1000)^(2)))"));
    // The same values as --decades, --start and --yscale above, here told apart by position alone.
    // A change to one chart has to be made to the other too.
    FillSettings(QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("50"));
    Click(window_.btnCoordinate);
    Click(window_.BtnDisegna);
    // QImage's == also compares the pixel format, and a PNG read back need not have the window's,
    // so both sides are converted first.
    EXPECT_EQ(QImage(Path("bode.png")).convertToFormat(QImage::Format_RGB32),
              Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportCommandTest, WhatEachCommandLineGives) {
    struct Case {
        const char* arguments;
        int status;
        // An empty text matches whatever is printed, so such a row checks only the status and the
        // file.
        const char* errors;   // the start of what it says
        const char* written;  // the file it writes, if it succeeds
    };
    // Status 2 is a refused formula, 64 a misused command line and 1 a chart that failed. Formula
    // positions count from 1: in "2X" the X stands at 2. For --threads, 1 and 64 are the accepted
    // ends, with 0 and 65 refused just outside them.
    const Case cases[] = {
        {"--export grid.png", 0, "", "grid.png"},
        {"--export=grid4.png --scale 4 --ticks 20", 0, "", "grid4.png"},
        {"--export curve.svg --formula 'SIN(X)' --yscale 1.5", 0, "", "curve.svg"},
        {"--export curve.pdf --formula X --yscale '1,5' --start 0.5", 0, "", "curve.pdf"},
        {"--export chart.png --formula '2X' --yscale 1", 2,
         "F(x) errata (posizione 2): manca un operatore tra 2 e X\n", ""},
        {"--export chart.png --formula 'X+FOO(X)' --yscale 1", 2,
         "F(x) errata (posizione 3): nome sconosciuto: FOO\n", ""},
        {"--export chart.png --formula 'X^2' --yscale 1", 2,
         "F(x) errata (posizione 3): dopo «^» ci vuole «(»: scrivi (X)^(2)\n", ""},
        {"--export chart.png --decades tre", 1, "'tre' is not a valid integer value.\n", ""},
        {"--export chart.png --start 1E5000", 1, "'1E5000' is not a valid floating point value.\n",
         ""},
        {"--export chart.png --decades 0", 1, "Floating point division by zero.\n", ""},
        {"--export chart.png --formula 'FACT(X*1000)' --yscale 1", 1, "Floating point overflow.\n",
         ""},
        // The rows of 300000 at full scale 1E-300 overflow at 2 and 4 times
        // the size alone, and so does the file drawn at that size.
        {"--export fine.png --formula 300000 --yscale 1E-300", 0, "", "fine.png"},
        {"--export chart.png --formula 300000 --yscale 1E-300 --scale 2", 1,
         "Floating point overflow.\n", ""},
        {"--export chart.png --formula 300000 --yscale 1E-300 --scale 4", 1,
         "Floating point overflow.\n", ""},
        {"--export chart.png --formula X", 64, "varnek: --formula vuole anche --yscale", ""},
        {"--export chart.txt", 64, "varnek: il file \"chart.txt\"", ""},
        {"--export chart.svg --scale 2", 64, "varnek: --scale vale solo", ""},
        {"--export chart.png --ticks 15", 64, "varnek: valore non ammesso per --ticks", ""},
        {"--export chart.png --scale 3", 64, "varnek: valore non ammesso per --scale", ""},
        {"--export threads.png --threads 1", 0, "", "threads.png"},
        {"--export threads64.png --threads=64", 0, "", "threads64.png"},
        {"--export chart.png --threads 0", 64, "varnek: valore non ammesso per --threads", ""},
        {"--export chart.png --threads 65", 64, "varnek: valore non ammesso per --threads", ""},
        {"--export chart.png --threads due", 64, "varnek: valore non ammesso per --threads", ""},
        {"--export chart.png --threads 02", 64, "varnek: valore non ammesso per --threads", ""},
        {"--export", 64, "varnek: manca il valore dell'opzione --export", ""},
        {"--export chart.png --colour red", 64, "varnek: argomento sconosciuto", ""},
        {"--decades 3", 64, "varnek: l'opzione --decades vale solo con --export", ""},
    };
    for (const Case& c : cases) {
        const ShellOutcome outcome = Export(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        // Searching backwards from position 0 can match only there, so this asks whether the
        // output starts with the text.
        EXPECT_EQ(outcome.output.rfind(c.errors, 0), 0u) << c.arguments << "\n" << outcome.output;
        // The rows that fail name chart.* files, which no successful row writes, so the folder's
        // listing after the loop shows up a file that any of them left.
        if (*c.written) {
            EXPECT_GT(QFile(Path(c.written)).size(), 0) << c.arguments;
        }
    }
    // Only the successful exports wrote anything.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              (QStringList{"curve.pdf", "curve.svg", "fine.png", "grid.png", "grid4.png",
                           "threads.png", "threads64.png"}));
    EXPECT_EQ(QImage(Path("grid4.png")).size(), QSize(2400, 1600));
}

// Any number of threads writes the same file, and ends a curve at the same
// fault with the same message.
TEST_F(ExportCommandTest, AnyNumberOfThreadsGivesTheSameChart) {
    // The last two charts run from 1 to 1000 and leave the double range on the way: 170! is about
    // 7.3E306 and 171! is too large, and SINH overflows a little above 710.
    const char* const charts[] = {
        "--formula 'SIN(X)*X-LN(X)' --decades 40 --start 1E-20 --yscale 100",
        "--formula 'SIN(X)*X-LN(X)' --formula 'FACT(X)' --decades 3 --start 1 --yscale 1E306",
        "--formula 'SINH(X)' --decades 3 --start 1 --yscale 1E308",
    };
    for (const char* chart : charts) {
        std::vector<ShellOutcome> outcomes;
        std::vector<QByteArray> files;
        // The first entry gives no --threads, and its outcome is the one the others are compared
        // with.
        for (const char* threads : {"", " --threads 1", " --threads 2", " --threads 7"}) {
            // Without this, a run that writes nothing would be credited with the previous run's
            // file.
            QFile::remove(Path("threads.png"));
            outcomes.push_back(Export(std::string("--export threads.png ") + chart + threads));
            QFile written(Path("threads.png"));
            // A missing file counts as empty bytes, so runs that all write nothing still agree.
            files.push_back(written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray());
        }
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            EXPECT_EQ(outcomes[i].status, outcomes[0].status) << chart << ", " << i;
            EXPECT_EQ(outcomes[i].output, outcomes[0].output) << chart << ", " << i;
            EXPECT_EQ(files[i], files[0]) << chart << ", " << i;
        }
    }
}

TEST_F(ExportCommandTest, AFailureLeavesAnExistingFile) {
    QFile old(Path("chart.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    // Closing flushes the text to disk before the first export runs.
    old.close();
    for (const char* arguments :
         {"--export chart.png --formula '2X' --yscale 1", "--export chart.png --decades 0",
          "--export chart.png --formula 'FACT(X*1000)' --yscale 1",
          "--export chart.png --formula 300000 --yscale 1E-300 --scale 4"}) {
        // Any failure will do here; the table above pins the exact statuses.
        EXPECT_NE(Export(arguments).status, 0) << arguments;
        // Opened anew on each pass, so the bytes are those on disk after this export.
        QFile kept(Path("chart.png"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("vecchio")) << arguments;
    }
}

}  // namespace
