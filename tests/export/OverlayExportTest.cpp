// A chart of several curves leaving the program: every format holds them
// all with their legend, the vector formats as one path per curve through
// the samples' exact places, and the command line draws one from repeated
// formulas.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <set>

#include "SavingFixture.h"
#include "export/ChartExport.h"
#include "export/ExportLegend.h"
#include "window/ChartActions.h"

namespace {

// Three rising curves over 2 decades from 0,1, full scale 10: X reaches
// the top edge at the right one, the others stay below it.
const char* const kFormulas[] = {"X", "0.5*X", "SQRT(X)"};
const QStringList kStrokes = {"#000000", "#d55e00", "#009e73"};

// One path of an SVG file: its stroke and its points.
struct SvgPath {
    QString stroke;
    std::vector<QPointF> points;
};

std::vector<SvgPath> PathsOf(const QByteArray& svg, QStringList* texts) {
    std::vector<SvgPath> paths;
    QString stroke;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"g" && attributes.hasAttribute(QStringLiteral("stroke"))) {
            stroke = attributes.value(QStringLiteral("stroke")).toString();
        } else if (reader.name() == u"path") {
            SvgPath& path = paths.emplace_back();
            path.stroke = stroke;
            // "M x,y L x,y L x,y ...", the commands apart from the numbers.
            const QString d = attributes.value(QStringLiteral("d")).toString();
            for (QString point : d.split(' ', Qt::SkipEmptyParts)) {
                point.remove(0, 1);
                const QStringList xy = point.split(',');
                path.points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
        } else if (reader.name() == u"text") {
            *texts << reader.readElementText().trimmed();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return paths;
}

class OverlayExportTest : public SavingFixture {
  protected:
    void DrawThree() {
        FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("10"));
        Click(window_.btnCoordinate);
        for (const char* formula : kFormulas) {
            Submit(QString::fromLatin1(formula));
            Click(formula == kFormulas[0] ? window_.BtnDisegna : window_.btnSovrapponi);
        }
        ASSERT_TRUE(TakeReports().empty());
    }

    // Whether two images of the chart agree everywhere outside `box`, a
    // box of the design's chart scaled to their size.
    static bool SameOutside(const QImage& a, const QImage& b, const QRectF& box) {
        if (a.size() != b.size())
            return false;
        const qreal scale = a.width() / 600.0;
        const QRect hidden = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect();
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (!hidden.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                    return false;
        return true;
    }

    // The colours inside the box.
    static std::set<QRgb> ColoursIn(const QImage& image, const QRectF& box) {
        std::set<QRgb> colours;
        const QRect pixels = box.toAlignedRect() & image.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                colours.insert(image.pixel(x, y));
        return colours;
    }
};

// The curve X runs through the top right corner, where the legend would
// hide some of it; the bottom right hides none.
TEST_F(OverlayExportTest, TheLegendTakesTheCornerThatHidesFewestCurvePixels) {
    DrawThree();
    EXPECT_EQ(QuietestCorner(Image(), LastDrawing()), LegendCorner::BottomRight);
    const QRectF box = LegendBox(LastDrawing(), LegendCorner::BottomRight);
    EXPECT_EQ(box.right(), 600 - 4);
    EXPECT_EQ(box.bottom(), 400 - 4);
    // X is at 8 where its row is 200 - 20 x 8 = 40: inside the top right box.
    EXPECT_GT(LegendBox(LastDrawing(), LegendCorner::TopRight).bottom(), 40);
}

TEST_F(OverlayExportTest, ThePngAndTheClipboardAreTheWindowsChartWithTheLegend) {
    DrawThree();
    const QImage retained = Image().convertToFormat(QImage::Format_RGB32);
    const QRectF box = LegendBox(LastDrawing(), LegendCorner::BottomRight);
    const QImage png = QImage(Save(QStringLiteral("tre.png"), ChartFormat::Png))
                           .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(SameOutside(png, retained, box));
    EXPECT_FALSE(png == retained);
    const std::set<QRgb> inside = ColoursIn(png, box);
    for (const QRgb colour :
         {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0xD5, 0x5E, 0x00), qRgb(0x00, 0x9E, 0x73)})
        EXPECT_TRUE(inside.contains(colour)) << std::hex << colour;

    window_.Actions->Copy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), png);
}

// Twice and four times the size: the chart the window draws at that
// density, with the legend in the same corner.
TEST_F(OverlayExportTest, LargerPngsAreTheChartDrawnAgainWithTheLegend) {
    DrawThree();
    const QRectF box = LegendBox(LastDrawing(), LegendCorner::BottomRight);
    const QImage twice = QImage(Save(QStringLiteral("doppio.png"), ChartFormat::Png2x))
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fourTimes = QImage(Save(QStringLiteral("quadruplo.png"), ChartFormat::Png4x));
    EXPECT_EQ(fourTimes.size(), QSize(2400, 1600));
    EXPECT_TRUE(ColoursIn(fourTimes, QRectF(box.topLeft() * 4, box.size() * 4))
                    .contains(qRgb(0xD5, 0x5E, 0x00)));

    SetDensity(2);
    EXPECT_TRUE(SameOutside(twice, Image().convertToFormat(QImage::Format_RGB32), box));
    EXPECT_FALSE(twice == Image().convertToFormat(QImage::Format_RGB32));
    SetDensity(1);
}

// Each curve one path in its colour, through the samples' exact places:
// for X, sample k of decade b at x = 0,1 x 10^b x (1 + k / 100), the
// column ln(x / 0,1) x 130 and the row 200 - 40 x / 2, each with the half
// unit of a pixel's centre. The last sample of a decade and the first of
// the next lie at the same place, which the path takes once.
TEST_F(OverlayExportTest, SvgDrawsEachCurveAsOnePathThroughTheExactPlaces) {
    DrawThree();
    QStringList texts;
    const std::vector<SvgPath> paths =
        PathsOf(Contents(Save(QStringLiteral("tre.svg"), ChartFormat::Svg)), &texts);
    ASSERT_EQ(paths.size(), 3u);
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(paths[i].stroke, kStrokes[static_cast<int>(i)]) << i;
    for (const char* formula : kFormulas)
        EXPECT_TRUE(texts.contains(QString::fromLatin1(formula))) << formula;

    std::vector<QPointF> expected = {{0.5, 200.5}};  // from the axis at the left edge
    for (int b = 0; b < 2; ++b)
        for (int k = b == 0 ? 0 : 1; k < 901; ++k) {
            const double value = 0.1 * std::pow(10.0, b) * (1 + k / 100.0);
            expected.emplace_back(std::log(value / 0.1) * 130 + 0.5, 200 - 20 * value + 0.5);
        }
    const std::vector<QPointF>& x = paths[0].points;
    ASSERT_EQ(x.size(), expected.size());
    int fractional = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_NEAR(x[i].x(), expected[i].x(), 1e-3) << i;
        ASSERT_NEAR(x[i].y(), expected[i].y(), 1e-3) << i;
        fractional += std::abs(x[i].x() - std::round(x[i].x() - 0.5) - 0.5) > 1e-3 ? 1 : 0;
    }
    EXPECT_GT(fractional, 1700) << "the columns are not rounded to pixels";
}

// The page's drawing, its streams inflated: each curve strokes its path in
// its colour, and the legend shows each colour too.
TEST_F(OverlayExportTest, PdfStrokesEachCurveInItsColour) {
    DrawThree();
    const QByteArray pdf = Contents(Save(QStringLiteral("tre.pdf"), ChartFormat::Pdf));
    ASSERT_TRUE(TakeReports().empty());
    QByteArray drawing;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        const qsizetype begin = at + 7;
        const QByteArray deflated = pdf.mid(begin, pdf.indexOf("endstream", begin) - begin);
        // qUncompress takes a zlib stream after its expected size, which
        // it grows as needed.
        drawing += qUncompress(QByteArray("\0\0\0\1", 4) + deflated);
    }
    std::map<std::string, int> strokes;  // "r g b" of each stroke colour, and how often
    const QList<QByteArray> lines = drawing.split('\n');
    for (const QByteArray& line : lines)
        if (line.endsWith(" SCN")) {
            const QList<QByteArray> rgb = line.split(' ');
            std::string key;
            for (int i = 0; i < 3; ++i)
                key += std::to_string(std::lround(rgb[i].toDouble() * 255)) + (i < 2 ? " " : "");
            ++strokes[key];
        }
    for (const char* colour : {"0 0 0", "213 94 0", "0 158 115"})
        EXPECT_TRUE(strokes.contains(colour)) << colour;
}

// The command line takes --formula up to seven times: the curves of
// "Disegna" and "Sovrapponi", with their legend.
TEST_F(OverlayExportTest, TheCommandLineDrawsRepeatedFormulas) {
    DrawThree();
    const QImage saved = QImage(Save(QStringLiteral("finestra.png"), ChartFormat::Png));
    const ShellOutcome three =
        Export("--export tre.png --formula X --formula '0.5*X' --formula 'SQRT(X)' --yscale 10");
    ASSERT_EQ(three.status, 0) << three.output;
    EXPECT_EQ(
        QImage(folder_.filePath(QStringLiteral("tre.png"))).convertToFormat(QImage::Format_RGB32),
        saved.convertToFormat(QImage::Format_RGB32));

    std::string eight = "--export otto.png --yscale 10";
    for (int i = 1; i <= 8; ++i)
        eight += " --formula " + std::to_string(i);
    const ShellOutcome refused = Export(eight);
    EXPECT_EQ(refused.status, 64);
    EXPECT_EQ(refused.output.rfind("varnek: --formula è data 8 volte, ma un grafico ha al più 7 "
                                   "curve. ",
                                   0),
              0u)
        << refused.output;

    const ShellOutcome wrong = Export("--export errata.png --formula X --formula '2X' --yscale 10");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.output, "F(x) errata (formula 2, posizione 2): manca un operatore tra 2 e X\n");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              (QStringList{"finestra.png", "tre.png"}));
}

}  // namespace
