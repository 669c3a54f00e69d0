// The work kept in files leaving the program: a project drawn from the
// command line beside the window's chart of it, and the curves' values as
// CSV, from the window and from the command line, read back against the
// engine.

#include <QDir>
#include <QFile>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "SavingFixture.h"
#include "export/ExportCommand.h"
#include "export/ExportLegend.h"
#include "platform/FloatFault.h"
#include "window/ProjectActions.h"
#include "window/ValuesExport.h"

namespace {

const QByteArray kThreeCurves =
    "Varnek progetto 1\n"
    "curva: 20*LOG(1/SQRT(1+(X)^(2)))\n"
    "curva: 20*LOG(1/SQRT(1+(X)^(4)))\n"
    "curva: LN(X-1)\n"
    "decadi: 3\n"
    "decade iniziale: 0,1\n"
    "fondo scala Y: 60\n"
    "tacche: 20\n"
    "segno bloccato: 2\n"
    "fine\n";

// A CSV file's cells, row by row; an empty cell stays empty.
using Table = std::vector<std::vector<std::string>>;
Table Cells(const QByteArray& csv) {
    Table table;
    for (const QByteArray& row : csv.split('\n')) {
        if (row.isEmpty())
            continue;
        EXPECT_TRUE(row.endsWith('\r'));
        std::vector<std::string>& cells = table.emplace_back();
        for (const QByteArray& cell : row.chopped(1).split(','))
            cells.push_back(cell.toStdString());
    }
    return table;
}

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

class KeptWorkExportTest : public SavingFixture {
  protected:
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    void Write(const char* name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The values of the window's chart, through "Esporta dati CSV…".
    QByteArray WindowValues() {
        const QString path = Path("finestra.csv");
        window_.Values->SetFileChooser([&](QWidget*, const FileQuestion&) { return path; });
        window_.Values->Export()->trigger();
        return Contents(path);
    }

    // Each value read back is the engine's, bit for bit, at the abscissa read
    // back, for the samples each curve drew; its cells past them are empty.
    void ExpectEngineValues(const Table& table, const DrawingRecord& chart) {
        ASSERT_FALSE(table.empty());
        std::vector<std::string> header = {"x"};
        for (std::size_t i = 1; i <= chart.curves.size(); ++i)
            header.push_back("curva" + std::to_string(i));
        EXPECT_EQ(table.front(), header);
        for (std::size_t i = 0; i < chart.curves.size(); ++i) {
            const RecordedCurve& curve = chart.curves[i];
            const std::int64_t limit = curve.SampleLimit();
            for (std::size_t row = 1; row < table.size(); ++row) {
                const std::string& cell = table[row].at(i + 1);
                const auto sample = static_cast<std::int64_t>(row - 1);
                std::uint8_t error = curve.formulaError;
                const double x = Number(table[row][0]);
                double value = 0;
                bool guarded = false;
                try {
                    value = fcalcd::EvaluateFramed(curve.framedFormula, error, x);
                    guarded = error != 0;
                } catch (const platform::FloatingPointError&) {
                    guarded = true;
                }
                if ((limit >= 0 && sample >= limit) || guarded) {
                    EXPECT_EQ(cell, "") << "curve " << i << " row " << row;
                } else {
                    ASSERT_FALSE(cell.empty()) << "curve " << i << " row " << row;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(Number(cell)),
                              std::bit_cast<std::uint64_t>(value))
                        << "curve " << i << " row " << row << ": " << cell;
                }
            }
        }
    }
};

// The abscissas of decades from `start`: 901 a decade, from its base to ten
// times it in steps of a hundredth of that, the last of one decade and the
// first of the next both there.
void ExpectAbscissas(const Table& table, int decades, double start) {
    ASSERT_EQ(table.size(), 1 + static_cast<std::size_t>(decades) * 901);
    for (int b = 0; b < decades; ++b) {
        const double base = start * std::pow(10.0, b);
        const std::size_t first = 1 + static_cast<std::size_t>(b) * 901;
        EXPECT_DOUBLE_EQ(Number(table[first][0]), base);
        EXPECT_DOUBLE_EQ(Number(table[first + 450][0]), base * 5.5);
        EXPECT_DOUBLE_EQ(Number(table[first + 900][0]), base * 10);
    }
}

TEST_F(KeptWorkExportTest, TheCommandLineDrawsAProjectAsTheWindowOpensIt) {
    Write("tre.varnek", kThreeCurves);
    const ShellOutcome outcome = Export("--export tre.png tre.varnek");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    window_.Projects->OpenFile(Path("tre.varnek"));
    ASSERT_TRUE(TakeReports().empty());
    ASSERT_EQ(LastDrawing().curves.size(), 3u);
    const QImage exported = QImage(Path("tre.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(exported ==
                WithLegend(Image(), LastDrawing()).convertToFormat(QImage::Format_RGB32));

    // Options given override the file's: here its curves and its decades.
    ASSERT_EQ(Export("--export due.png --formula 'X' --decades 2 tre.varnek").status, 0);
    ASSERT_EQ(Export("--export due-bis.png --formula 'X' --decades 2 --start 0.1 --yscale 60 "
                     "--ticks 20")
                  .status,
              0);
    EXPECT_EQ(Contents(Path("due.png")), Contents(Path("due-bis.png")));
}

TEST_F(KeptWorkExportTest, ABadProjectExitsWithItsMessageAndWritesNothing) {
    Write("rotto.varnek", QByteArray(kThreeCurves).replace("curva: LN(X-1)", "curva: 2X"));
    for (const char* file : {"grafico.png", "dati.csv"}) {
        const ShellOutcome outcome =
            Export("--export " + std::string(file) + " --formula X rotto.varnek");
        EXPECT_EQ(outcome.status, kExportFailedStatus) << file;
        EXPECT_EQ(outcome.output,
                  "Impossibile aprire il progetto «rotto.varnek»: alla riga 4 la F(x) è errata "
                  "alla posizione 2: manca un operatore tra 2 e X.\n");
    }
    EXPECT_EQ(Export("--export x.png manca.varnek").status, kExportFailedStatus);
    EXPECT_EQ(Export("--export x.png a.varnek b.varnek").status, kUsageExitStatus);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"rotto.varnek"});
}

// The window's values: every sample of three curves, one guarded where
// X <= 1, which leaves its cells empty there.
TEST_F(KeptWorkExportTest, TheWindowsValuesAreTheEnginesBitForBit) {
    Write("tre.varnek", kThreeCurves);
    window_.Projects->OpenFile(Path("tre.varnek"));
    ASSERT_TRUE(TakeReports().empty());
    const Table table = Cells(WindowValues());
    ExpectAbscissas(table, 3, 0.1);
    ExpectEngineValues(table, LastDrawing());
    EXPECT_EQ(table[1][3], "");     // X = 0,1
    EXPECT_NE(table[2000][3], "");  // X > 1
    EXPECT_EQ(table[901][3], "");   // the end of the first decade, X = 1
    EXPECT_EQ(table[902][3], "");   // and the start of the next

    // The command line writes the same file.
    ASSERT_EQ(Export("--export tre.csv tre.varnek").status, 0);
    EXPECT_EQ(Contents(Path("tre.csv")), Contents(Path("finestra.csv")));
}

// A curve a fault ended has empty cells from the sample that faulted; the
// rows go as far as the curve that drew most.
TEST_F(KeptWorkExportTest, AFaultedCurvesCellsAreEmptyPastItsFault) {
    FillSettings(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("10"));
    Click(window_.btnCoordinate);
    Submit(QStringLiteral("FACT(X)"));
    Click(window_.BtnDisegna);
    Submit(QStringLiteral("COS(X)"));
    Click(window_.btnSovrapponi);
    ASSERT_EQ(TakeReports().size(), 1u);  // FACT overflows before X = 1000
    const DrawingRecord& chart = LastDrawing();
    ASSERT_TRUE(chart.curves[0].faulted);
    ASSERT_GT(chart.curves[0].faultSample, 901);
    const Table table = Cells(WindowValues());
    ExpectAbscissas(table, 3, 1);
    ExpectEngineValues(table, chart);
    EXPECT_EQ(table[static_cast<std::size_t>(chart.curves[0].faultSample) + 1][1], "");
    EXPECT_NE(table[static_cast<std::size_t>(chart.curves[0].faultSample)][1], "");

    // From the command line, the fault is the drawing's and nothing is written.
    const ShellOutcome outcome =
        Export("--export f.csv --formula 'FACT(X)' --decades 3 --start 1 --yscale 10");
    EXPECT_EQ(outcome.status, kExportFailedStatus);
    EXPECT_EQ(outcome.output, "Floating point overflow.\n");
    EXPECT_FALSE(QFile::exists(Path("f.csv")));
}

TEST_F(KeptWorkExportTest, ValuesFromTheCommandLine) {
    const ShellOutcome outcome = Export("--export dati.csv --formula '2*X' --yscale 5");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const Table table = Cells(Contents(Path("dati.csv")));
    ExpectAbscissas(table, 2, 0.1);
    for (std::size_t row = 1; row < table.size(); ++row)
        EXPECT_EQ(Number(table[row][1]), 2 * Number(table[row][0])) << row;
    EXPECT_EQ(Export("--export dati.csv --scale 2").status, kUsageExitStatus);
    const ShellOutcome grid = Export("--export griglia.csv");
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(Contents(Path("griglia.csv")), QByteArray("x\r\n"));
}

}  // namespace
