// The chart leaving the window: copied to the clipboard, saved as PNG (at 1,
// 2 and 4 times the design's size), SVG and PDF, and a failed save that
// leaves the file as it was.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "SavingFixture.h"
#include "chart/DesignFont.h"
#include "export/ChartExport.h"
#include "export/ChartFile.h"
#include "export/ChartFormats.h"
#include "window/ChartActions.h"

namespace {

class ChartExportTest : public SavingFixture {
  protected:
    // The resonance over 4 decades, full scale 20, drawn by "Disegna".
    void DrawResonance() {
        Submit(QStringLiteral("20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))"));
        FillSettings(QStringLiteral("4"), QStringLiteral("0,01"), QStringLiteral("20"));
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
        ASSERT_TRUE(TakeReports().empty());
    }

    void Keep(const QString& path) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vecchio");
    }
};

TEST_F(ChartExportTest, CopyAndSaveWaitForAFirstDrawing) {
    EXPECT_FALSE(window_.Actions->Copy()->isEnabled());
    EXPECT_FALSE(window_.Actions->Save()->isEnabled());
    Click(window_.btnAssiLog);
    EXPECT_TRUE(window_.Actions->Copy()->isEnabled());
    EXPECT_TRUE(window_.Actions->Save()->isEnabled());
    EXPECT_EQ(window_.Actions->Copy()->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(window_.Actions->Save()->shortcut(), QKeySequence(QKeySequence::Save));
}

TEST_F(ChartExportTest, CopyAndPngAreTheRetainedImage) {
    DrawResonance();
    const QImage retained = Image().convertToFormat(QImage::Format_RGB32);

    window_.Actions->Copy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              retained);

    const QString path = Save(QStringLiteral("grafico.png"), ChartFormat::Png);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), retained);
}

// In an edit box Ctrl+C copies its text, as it always has.
TEST_F(ChartExportTest, CtrlCInAnEditBoxCopiesText) {
    DrawResonance();
    QGuiApplication::clipboard()->clear();
    window_.txtDecadi->setFocus();
    window_.txtDecadi->selectAll();
    QTest::keyClick(window_.txtDecadi, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4"));

    window_.BtnDisegna->setFocus();
    QTest::keyClick(window_.BtnDisegna, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              Image().convertToFormat(QImage::Format_RGB32));
}

// Twice the size is the drawing made again at twice the resolution: what
// the window draws at a pixel density of 2, not the small image scaled up.
TEST_F(ChartExportTest, LargerPngsAreDrawnAgain) {
    DrawResonance();
    const QImage twice = QImage(Save(QStringLiteral("doppio.png"), ChartFormat::Png2x));
    const QImage fourTimes = QImage(Save(QStringLiteral("quadruplo.png"), ChartFormat::Png4x));
    EXPECT_EQ(fourTimes.size(), QSize(2400, 1600));

    SetDensity(2);
    ASSERT_EQ(Image().size(), QSize(1200, 800));
    EXPECT_EQ(twice.convertToFormat(QImage::Format_RGB32),
              Image().convertToFormat(QImage::Format_RGB32));
    SetDensity(1);
}

// The vector chart: the grid's lines, the curve's segments and the labels,
// on a page of 600 x 400 points.
TEST_F(ChartExportTest, SvgHoldsTheLinesAndLabels) {
    DrawResonance();
    const QByteArray svg = Contents(Save(QStringLiteral("grafico.svg"), ChartFormat::Svg));

    int verticalLines = 0;  // the grid's whole-height lines
    int segments = 0;
    QStringList labels;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("text")) {
            labels << reader.readElementText().trimmed();
        } else if (reader.name() == QLatin1String("polyline")) {
            ++segments;
            const QStringList points = reader.attributes()
                                           .value(QLatin1String("points"))
                                           .toString()
                                           .split(' ', Qt::SkipEmptyParts);
            if (points.size() == 2 && points[0].endsWith(QLatin1String(",0.5")) &&
                points[1].endsWith(QLatin1String(",400")) &&
                points[0].section(',', 0, 0) == points[1].section(',', 0, 0))
                ++verticalLines;
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // 4 decade labels and the 9 Y labels on the page (-20 stands below it).
    EXPECT_EQ(labels.size(), 13) << labels.join(' ').toStdString();
    for (const char* label : {"0,01", "0,1", "1", "10", "20", "-16"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
    EXPECT_EQ(verticalLines, 4 * 9);
    EXPECT_GT(segments, 300) << "the curve is drawn as segments";
    EXPECT_TRUE(svg.contains("font-family=\"" + DesignFont().family().toUtf8() + "\""));

    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 600, 400));
}

TEST_F(ChartExportTest, PdfIsOnePageOfTheChartsSize) {
    DrawResonance();
    const QByteArray pdf = Contents(Save(QStringLiteral("grafico.pdf"), ChartFormat::Pdf));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 600.000000 400.000000]"));
}

TEST_F(ChartExportTest, AFailedSaveSaysWhyAndLeavesTheFile) {
    DrawResonance();
    Save(QStringLiteral("manca/grafico.png"), ChartFormat::Png);
    EXPECT_EQ(TakeReports(), std::vector<QString>{QStringLiteral(
                                 "Impossibile salvare «grafico.png»: la cartella non esiste.")});

    const QString kept = folder_.filePath(QStringLiteral("vecchio.png"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    old.close();
    const QString failure = WriteChartFile(kept, [](QIODevice& device) {
        device.write("a half-written chart");
        return false;
    });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Impossibile salvare «vecchio.png»:")))
        << failure.toStdString();
    EXPECT_EQ(Contents(kept), QByteArray("vecchio"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"vecchio.png"})
        << "no temporary file is left behind";
}

// A chart made again for its file may fault where the window's did not: the
// row of 300000 at full scale 1E-300 is 400 / 1E-300 / 2 x 300000 = 6E307
// rows above the axis on 400 rows, but its quotient 1,2E308 doubles beyond
// the double range on 800 and 1600. The error box says so and the file
// stays as it was; the sizes that do not fault are written.
TEST_F(ChartExportTest, AFaultOfTheChartMadeForTheFileIsReportedAndTheFileKept) {
    Submit(QStringLiteral("300000"));
    FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("1E-300"));
    Click(window_.btnCoordinate);
    Click(window_.BtnDisegna);
    ASSERT_TRUE(TakeReports().empty());

    const QString kept = folder_.filePath(QStringLiteral("grafico.png"));
    Keep(kept);
    for (const ChartFormat format : {ChartFormat::Png2x, ChartFormat::Png4x}) {
        Save(QStringLiteral("grafico.png"), format);
        EXPECT_EQ(TakeReports(), std::vector<QString>{QStringLiteral("Floating point overflow.")});
        EXPECT_EQ(Contents(kept), QByteArray("vecchio"));
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"grafico.png"});

    Save(QStringLiteral("grafico.png"), ChartFormat::Png);
    Save(QStringLiteral("grafico.svg"), ChartFormat::Svg);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(QImage(kept).convertToFormat(QImage::Format_RGB32),
              Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(Contents(folder_.filePath(QStringLiteral("grafico.svg"))).contains("<svg"));
}

// Through the real dialog: a typed name's own extension decides the format,
// whatever type is selected, and the PNG types keep their size; a name with
// none of ours gets the selected type's extension.
TEST_F(ChartExportTest, TheSaveDialogWritesWhatTheNameSays) {
    DrawResonance();
    window_.Actions->SetFileChooser({});
    struct Case {
        const char* typed;
        ChartFormat selected;
        const char* written;
        const char* start;  // of the file's bytes
        QSize pngSize;
    };
    const char* png = "\x89PNG";
    const Case cases[] = {
        {"a.svg", ChartFormat::Png, "a.svg", "<?xml", {}},
        {"b.pdf", ChartFormat::Svg, "b.pdf", "%PDF-", {}},
        {"c.png", ChartFormat::Pdf, "c.png", png, {600, 400}},
        {"d.png", ChartFormat::Png4x, "d.png", png, {2400, 1600}},
        {"e.SVG", ChartFormat::Png2x, "e.SVG", "<?xml", {}},
        {"grafico.v2", ChartFormat::Png, "grafico.v2.png", png, {600, 400}},
        {"f.v2", ChartFormat::Png2x, "f.v2.png", png, {1200, 800}},
        {"g", ChartFormat::Pdf, "g.pdf", "%PDF-", {}},
    };
    for (const Case& c : cases) {
        const QString filter = DialogFilter(EntryOf(c.selected));
        const QString typed = folder_.filePath(QString::fromUtf8(c.typed));
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(filter);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(typed);
            static_cast<QDialog*>(dialog)->accept();  // as Enter does
            answered = true;
        });
        window_.Actions->Save()->trigger();
        ASSERT_TRUE(answered) << c.typed;
        EXPECT_TRUE(TakeReports().empty()) << c.typed;
        const QString written = folder_.filePath(QString::fromUtf8(c.written));
        EXPECT_TRUE(Contents(written).startsWith(c.start)) << c.typed;
        if (c.pngSize.isValid()) {
            EXPECT_EQ(QImage(written).size(), c.pngSize) << c.typed;
        }
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), std::size(cases));
}

}  // namespace
