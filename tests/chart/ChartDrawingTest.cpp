// The grid and the curve drawn by the routines that take their canvas, size
// and settings: on an image of their own they draw what the window draws,
// pixel for pixel, without touching any global of the window; through a
// painter they draw the same chart as vector lines and text.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlotDrawing.h"
#include "TextRecorder.h"
#include "UVarnek.h"
#include "canvas/DrawnRows.h"
#include "chart/ChartDrawing.h"
#include "chart/KeptGrid.h"
#include "fcalcd.h"
#include "platform/FloatFault.h"
#include "platform/FormatSettings.h"
#include "widgets/PaintBox.h"

namespace {

using platform::clBlack;
using platform::clWhite;
using platform::TCanvas;
using platform::TextOutCall;

constexpr QSize kPlotSize(600, 400);
constexpr const char* kResonance = "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))";

// What one drawing left: its pixels, labels, working values and fault.
struct Drawing {
    QImage image;
    std::vector<TextOutCall> texts;
    WorkingValues values;
    std::int64_t sampleReached = -1;
    std::string fault;  // empty when none
};

class ChartDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TFrmPianoCart>();
        FrmPianoCart = window_.get();
        window_->FormCreate();
        ASSERT_EQ(QSize(PlotWidth, PlotHeight), kPlotSize);
        platform::DecimalSeparator = ',';
    }

    void TearDown() override { FrmPianoCart = nullptr; }

    static void Submit(const std::string& formula) {
        FormulaError = 0;
        fcalcd::CheckFormula(formula, FormulaError);
    }

    static void UseSettings(const PlotSettings& settings) {
        DecadeCount = settings.decades;
        StartDecade = settings.startDecade;
        YTickCount = settings.yTickCount;
        YFullScale = settings.yFullScale;
    }

    template <typename Draw>
    static std::string FaultOf(Draw draw) {
        try {
            draw();
        } catch (const platform::FloatingPointError& e) {
            return e.what();
        }
        return {};
    }

    // The window's "Disegna" (or its grid alone), through its own routines.
    Drawing WindowDrawing(bool curve) {
        TextRecorder texts(window_->PntPianoCart->Canvas());
        Drawing drawing;
        drawing.fault = FaultOf([&] {
            window_->PntPianoCart->Repaint();
            DrawLogGrid(DecadeCount, StartDecade);
            if (curve)
                PlotCurve(DecadeCount, StartDecade);
        });
        drawing.image = window_->PntPianoCart->Image().copy();
        drawing.texts = texts.calls;
        drawing.values = {LogSpan, PixelsPerLnUnit, DecadeBase, YLabelStep, YLabelSpacing};
        return drawing;
    }

    QFont WindowCanvasFont() const {
        return platform::CanvasFont(window_->PntPianoCart->font(), 1);
    }

    // The same drawing on an image of its own, as an export makes it.
    // The working values start as `values`.
    Drawing OwnDrawing(bool curve, const PlotSettings& settings, const std::string& framed,
                       std::uint8_t formulaError, const WorkingValues& values = {}) {
        Drawing drawing;
        drawing.values = values;
        drawing.image = QImage(kPlotSize, QImage::Format_RGB32);
        drawing.image.fill(Qt::red);
        TCanvas canvas(drawing.image);
        canvas.Font = WindowCanvasFont();
        TextRecorder texts(canvas);
        drawing.fault = FaultOf([&] {
            DrawLogGrid(canvas, kPlotSize, settings, drawing.values);
            if (curve)
                PlotCurve(canvas, kPlotSize, settings, framed, formulaError, -1, drawing.values,
                          drawing.sampleReached);
        });
        drawing.texts = texts.calls;
        return drawing;
    }

    // The curve alone on a white image of its own.
    Drawing OwnCurve(const PlotSettings& settings, const std::string& framed,
                     std::int64_t sampleLimit, QSize size = kPlotSize,
                     const CurvePacing& pacing = {}) {
        Drawing drawing;
        drawing.image = QImage(size, QImage::Format_RGB32);
        drawing.image.fill(Qt::white);
        TCanvas canvas(drawing.image);
        drawing.fault = FaultOf([&] {
            PlotCurve(canvas, size, settings, framed, 0, sampleLimit, drawing.values,
                      drawing.sampleReached, pacing);
        });
        return drawing;
    }

    static std::string FramedText(const std::string& formula) {
        const std::string current = fcalcd::FramedFormula;
        std::uint8_t error = 0;
        fcalcd::CheckFormula(formula, error);
        std::string framed = fcalcd::FramedFormula;
        fcalcd::FramedFormula = current;
        return framed;
    }

    std::unique_ptr<TFrmPianoCart> window_;
};

void ExpectSameValues(const WorkingValues& a, const WorkingValues& b, const std::string& what) {
    EXPECT_EQ(a.logSpan, b.logSpan) << what;
    EXPECT_EQ(a.pixelsPerLnUnit, b.pixelsPerLnUnit) << what;
    EXPECT_EQ(a.decadeBase, b.decadeBase) << what;
    EXPECT_EQ(a.yLabelStep, b.yLabelStep) << what;
    EXPECT_EQ(a.yLabelSpacing, b.yLabelSpacing) << what;
}

TEST_F(ChartDrawingTest, OnAnImageOfItsOwnTheRoutinesDrawWhatTheWindowDraws) {
    struct Case {
        const char* what;
        bool curve;
        const char* formula;
        PlotSettings settings;
    };
    const Case cases[] = {
        {"the start-up grid", false, "X", {2, 0.1, 10, 0}},
        {"the grid and the curve of X", true, "X", {2, 0.1, 10, 10}},
        {"a resonance over 9 decades, 20 ticks", true, kResonance, {9, 0.001, 20, 50}},
        {"a rejected formula", true, "2X", {3, 0.2, 10, 1}},
        {"a curve ended by an overflow", true, "SINH(X)", {3, 1, 10, 1e308}},
        {"a curve ended at its first row", true, "X", {2, 0.1, 10, 0}},
        {"a grid ended at 10^309", false, "X", {400, 0.1, 10, 1}},
    };
    for (const Case& c : cases) {
        Submit(c.formula);
        UseSettings(c.settings);
        const WorkingValues before{LogSpan, PixelsPerLnUnit, DecadeBase, YLabelStep, YLabelSpacing};
        const Drawing window = WindowDrawing(c.curve);
        const Drawing own =
            OwnDrawing(c.curve, c.settings, fcalcd::FramedFormula, FormulaError, before);
        EXPECT_TRUE(own.image == window.image) << c.what;
        EXPECT_EQ(own.texts, window.texts) << c.what;
        EXPECT_EQ(own.fault, window.fault) << c.what;
        ExpectSameValues(own.values, window.values, c.what);
    }
}

TEST_F(ChartDrawingTest, AnExportDrawingChangesNoGlobal) {
    const PlotSettings drawn{2, 0.1, 10, 10};
    const PlotSettings window{4, 0.2, 20, 3};
    Submit("5");
    UseSettings(drawn);
    const Drawing reference = WindowDrawing(true);

    Submit("X");
    UseSettings(window);
    LogSpan = DecadeBase = YLabelStep = -7;
    PixelsPerLnUnit = YLabelSpacing = -7;
    const auto globals = [] {
        return std::tuple(DecadeCount, StartDecade, YTickCount, YFullScale, PlotWidth, PlotHeight,
                          FormulaError, fcalcd::FramedFormula, LogSpan, PixelsPerLnUnit, DecadeBase,
                          YLabelStep, YLabelSpacing);
    };
    const auto before = globals();

    const Drawing own = OwnDrawing(true, drawn, FramedText("5"), 0);
    EXPECT_TRUE(own.image == reference.image);
    EXPECT_EQ(globals(), before);

    // A fault in the middle of an evaluation leaves them as well.
    const Drawing faulted = OwnDrawing(true, {3, 1, 10, 1e308}, FramedText("SINH(X)"), 0);
    EXPECT_EQ(faulted.fault, "Floating point overflow");
    EXPECT_EQ(globals(), before);
    EXPECT_TRUE(window_->PntPianoCart->Image() == reference.image);
}

TEST_F(ChartDrawingTest, TheCurveDrawsUpToItsLimitAndTellsTheSampleItReached) {
    struct Case {
        const char* what;
        const char* formula;
        PlotSettings settings;
        std::int64_t limit;
        std::int64_t reached;
        const char* fault;
    };
    const char* const none = "";
    const char* const overflow = "Floating point overflow";
    const char* const byZero = "Floating point division by zero";
    const char* const invalid = "Invalid floating point operation";
    const Case cases[] = {
        {"the whole curve", "X", {2, 0.1, 10, 10}, -1, 1802, none},
        {"the first decade", "X", {2, 0.1, 10, 10}, 901, 901, none},
        {"a limit beyond the end", "X", {2, 0.1, 10, 10}, 5000, 1802, none},
        {"no sample", "X", {2, 0.1, 10, 10}, 0, 0, none},
        {"no decade", "X", {-2, 0.1, 10, 10}, -1, 0, none},
        {"the scale of 0 decades", "X", {0, 0.1, 10, 10}, -1, 0, byZero},
        {"the first row", "X", {2, 0.1, 10, 0}, -1, 0, byZero},
        {"the first column", "X", {2, 0, 10, 10}, -1, 0, invalid},
        // At one sample: the column's fault, then the evaluation's, then the row's.
        {"a column before an evaluation", "FACT(200)", {2, 0, 10, 10}, -1, 0, invalid},
        {"an evaluation before a row", "FACT(200)", {2, 0.1, 10, 0}, -1, 0, overflow},
        {"an abscissa in decade 1", "0", {3, 1e307, 10, 10}, -1, 901 + 80, overflow},
        {"the evaluation of SINH(711)", "SINH(X)", {3, 1, 10, 1e308}, -1, 1802 + 611, overflow},
        {"a limit at that sample", "SINH(X)", {3, 1, 10, 1e308}, 1802 + 611, 1802 + 611, none},
        {"the evaluation of 171!", "FACT(X)", {3, 1, 10, 1e306}, -1, 1802 + 71, overflow},
        {"the decade of 10^309", "0", {2147483647, 0.1, 10, 10}, -1, 309 * 901, overflow},
    };
    for (const Case& c : cases) {
        const Drawing drawing = OwnCurve(c.settings, FramedText(c.formula), c.limit);
        EXPECT_EQ(drawing.sampleReached, c.reached) << c.what;
        EXPECT_EQ(drawing.fault, c.fault) << c.what;
    }

    // A curve ended by a fault at sample k is drawn again, without the
    // fault, by a limit of k.
    const PlotSettings sinh{3, 1, 10, 1e308};
    const Drawing faulted = OwnCurve(sinh, FramedText("SINH(X)"), -1);
    const Drawing limited = OwnCurve(sinh, FramedText("SINH(X)"), faulted.sampleReached);
    EXPECT_TRUE(limited.image == faulted.image);

    // The first decade of X ends at (299, 180), its end pixel left out.
    const Drawing decade = OwnCurve({2, 0.1, 10, 10}, FramedText("X"), 901);
    EXPECT_EQ(platform::FromQRgb(decade.image.pixel(298, 180)), clBlack);
    for (int y = 0; y < kPlotSize.height(); ++y)
        for (int x = 299; x < kPlotSize.width(); ++x)
            ASSERT_EQ(platform::FromQRgb(decade.image.pixel(x, y)), clWhite) << x << "," << y;
}

// Whoever evaluates the samples, the drawing's thread, workers from the
// start or workers that take over once the first run has decided that they
// pay, the curve, the sample it reaches and its fault are the same.
TEST_F(ChartDrawingTest, AnyWorkersDrawTheSameCurveToTheSameFault) {
    struct Case {
        const char* formula;
        PlotSettings settings;
    };
    const Case cases[] = {
        {"SIN(X)*X-LN(X)", {9, 0.001, 10, 100}},  // whole, 16 runs of samples
        {"SINH(X)", {3, 1, 10, 1e308}},           // an overflow in the fifth run
        {"FACT(X)", {3, 1, 10, 1e306}},           // in the fourth
        {"1/(X-0.0105)", {2, 0.01, 10, 10}},      // a refusal in the first
        {"0", {2147483647, 0.1, 10, 10}},         // sampling's fault after 309 decades
    };
    CurvePacing alwaysPaying;
    alwaysPaying.workers = CurvePacing::kWorkersWhenTheyPay;
    alwaysPaying.workersPayFrom = {};
    CurvePacing neverPaying = alwaysPaying;
    neverPaying.workersPayFrom = std::chrono::hours(1);
    const CurvePacing pacings[] = {{}, {1}, {2}, {5}, alwaysPaying, neverPaying};
    for (const Case& c : cases) {
        const Drawing alone = OwnCurve(c.settings, FramedText(c.formula), -1);
        for (const CurvePacing& pacing : pacings) {
            const Drawing shared =
                OwnCurve(c.settings, FramedText(c.formula), -1, kPlotSize, pacing);
            const std::string what = std::string(c.formula) + ", workers " +
                                     std::to_string(pacing.workers) + " paying from " +
                                     std::to_string(pacing.workersPayFrom.count()) + " us";
            EXPECT_TRUE(shared.image == alone.image) << what;
            EXPECT_EQ(shared.sampleReached, alone.sampleReached) << what;
            EXPECT_EQ(shared.fault, alone.fault) << what;
        }
    }
}

// The samples' columns follow the width: the same settings on twice the
// width end the curve at the new right edge, and on the old width again at
// the old one.
TEST_F(ChartDrawingTest, ColumnsFollowTheWidth) {
    const std::string five = FramedText("5");
    const PlotSettings settings{2, 0.1, 10, 10};
    const auto black = [](const Drawing& d, int x, int y) {
        return platform::FromQRgb(d.image.pixel(x, y)) == clBlack;
    };
    for (int round = 0; round < 2; ++round) {
        const Drawing small = OwnCurve(settings, five, -1);
        EXPECT_TRUE(black(small, 598, 100));
        EXPECT_FALSE(black(small, 599, 100));
        const Drawing large = OwnCurve(settings, five, -1, kPlotSize * 2);
        EXPECT_TRUE(black(large, 1199, 200));
        EXPECT_FALSE(black(large, 598, 100));
    }
}

// A kept grid drawn again after each change of what a grid depends on,
// over what a curve left, against the same grid drawn anew on an image of
// its own: the same pixels, working values, pen and position, and the same
// fault; a grid that faulted is not kept.
TEST_F(ChartDrawingTest, AKeptGridIsCopiedOnlyWhereItWouldComeOutTheSame) {
    struct Scene {
        PlotSettings settings;
        char separator;
        QFont font;
        platform::TPen pen;
        platform::TColor brush;
        QSize size;
    };
    struct Step {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Step steps[] = {
        {"the first grid", [](Scene&) {}},
        {"the same grid again", [](Scene&) {}},
        {"more decades", [](Scene& s) { s.settings.decades = 4; }},
        {"another start", [](Scene& s) { s.settings.startDecade = 0.2; }},
        {"20 ticks", [](Scene& s) { s.settings.yTickCount = 20; }},
        {"another full scale", [](Scene& s) { s.settings.yFullScale = 7.5; }},
        {"a point for separator", [](Scene& s) { s.separator = '.'; }},
        {"a font for twice the density",
         [this](Scene& s) { s.font = platform::CanvasFont(window_->PntPianoCart->font(), 2); }},
        {"a red pen", [](Scene& s) { s.pen.Color = 0x0000FF; }},
        {"a clear pen", [](Scene& s) { s.pen.Style = platform::psClear; }},
        {"a grey brush", [](Scene& s) { s.brush = 0xC0C0C0; }},
        {"a larger surface", [](Scene& s) { s.size = QSize(700, 450); }},
        {"a grid ended at 10^309", [](Scene& s) { s.settings.decades = 400; }},
        {"the grid before it again", [](Scene& s) { s.settings.decades = 4; }},
    };
    Scene scene{{3, 0.5, 10, 2.5}, ',', WindowCanvasFont(), {}, clWhite, kPlotSize};
    const auto prepare = [&scene](QImage& image, TCanvas& canvas) {
        if (image.size() != scene.size)
            image = QImage(scene.size, QImage::Format_RGB32);
        image.fill(Qt::red);
        canvas.Font = scene.font;
        canvas.Pen = scene.pen;
        canvas.Brush.Color = scene.brush;
        canvas.MoveTo(3, 5);
        platform::DecimalSeparator = scene.separator;
    };
    KeptGrid kept;
    QImage image;
    TCanvas canvas(image);
    for (const Step& step : steps) {
        step.change(scene);
        prepare(image, canvas);
        WorkingValues values{-1, -1, -1, -1, -1};
        const std::string fault =
            FaultOf([&] { kept.Draw(canvas, image, nullptr, scene.size, scene.settings, values); });

        QImage anew;
        TCanvas reference(anew);
        prepare(anew, reference);
        WorkingValues expected{-1, -1, -1, -1, -1};
        const std::string expectedFault =
            FaultOf([&] { DrawLogGrid(reference, scene.size, scene.settings, expected); });

        EXPECT_TRUE(image == anew) << step.what;
        EXPECT_EQ(fault, expectedFault) << step.what;
        ExpectSameValues(values, expected, step.what);
        EXPECT_EQ(canvas.Pen, reference.Pen) << step.what;
        EXPECT_EQ(canvas.PenPos(), reference.PenPos()) << step.what;
    }
}

// A kept grid told what was drawn since the image held it copies back only
// that: after curves, lines, pixels and boxes drawn through a tracked
// canvas, after a label (which may reach beyond its box), after the image
// was written by a hand that does not tell, and after the kept grid changed
// for another image, the grid is the one drawn anew.
TEST_F(ChartDrawingTest, AKeptGridCopiesBackWhatWasDrawnSinceTheImageHeldIt) {
    const PlotSettings settings{3, 0.5, 10, 2.5};
    const PlotSettings other{4, 0.5, 10, 2.5};
    const std::string resonance = FramedText(kResonance);
    const auto fresh = [&](const PlotSettings& grid) {
        QImage anew(kPlotSize, QImage::Format_RGB32);
        TCanvas canvas(anew);
        canvas.Font = WindowCanvasFont();
        WorkingValues values;
        DrawLogGrid(canvas, kPlotSize, grid, values);
        return anew;
    };
    const QImage expected = fresh(settings);

    KeptGrid kept;
    QImage image(kPlotSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    platform::DrawnRows drawn;
    TCanvas canvas(image, &drawn);
    canvas.Font = WindowCanvasFont();
    QImage secondImage(kPlotSize, QImage::Format_RGB32);
    platform::DrawnRows secondDrawn;
    TCanvas second(secondImage, &secondDrawn);
    second.Font = WindowCanvasFont();
    const auto grid = [&](TCanvas& on, QImage& onImage, platform::DrawnRows& onDrawn,
                          const PlotSettings& gridSettings) {
        WorkingValues values;
        on.Pen = {};
        kept.Draw(on, onImage, &onDrawn, kPlotSize, gridSettings, values);
    };
    grid(canvas, image, drawn, settings);
    ASSERT_TRUE(image == expected);

    const std::function<void()> drawings[] = {
        [&] {
            WorkingValues values;
            std::int64_t reached = 0;
            PlotCurve(canvas, kPlotSize, settings, resonance, 0, -1, values, reached);
        },
        [&] {
            canvas.Pen.Color = 0x0000FF;
            canvas.MoveTo(-50, 390);
            canvas.LineTo(700, 3);
            canvas.SetPixel(599, 399, 0x00FF00);
            canvas.Rectangle(100, 100, 130, 160);
        },
        [&] { canvas.TextOut(595, 150, "0,000123"); },
        [&] {
            image.setPixel(300, 7, qRgb(0, 0, 255));
            drawn.All();
        },
    };
    for (std::size_t i = 0; i < std::size(drawings); ++i) {
        drawings[i]();
        ASSERT_FALSE(image == expected) << i;
        grid(canvas, image, drawn, settings);
        EXPECT_TRUE(image == expected) << i;
    }

    // The kept grid changed for another image, and this one asks for it:
    // it never held that grid.
    grid(second, secondImage, secondDrawn, other);
    ASSERT_TRUE(secondImage == fresh(other));
    drawings[0]();
    grid(canvas, image, drawn, other);
    EXPECT_TRUE(image == fresh(other));
}

// What the SVG of a drawing holds, read back.
struct VectorChart {
    std::vector<QLineF> lines;
    std::vector<QString> lineColours;
    std::vector<TextOutCall> texts;  // at their baseline
};

VectorChart ReadSvg(const QByteArray& svg) {
    VectorChart chart;
    QXmlStreamReader reader(svg);
    QString stroke;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"g" && attributes.hasAttribute(QStringLiteral("stroke"))) {
            stroke = attributes.value(QStringLiteral("stroke")).toString();
        } else if (reader.name() == u"polyline") {
            const QStringList points = attributes.value(QStringLiteral("points"))
                                           .toString()
                                           .split(' ', Qt::SkipEmptyParts);
            EXPECT_EQ(points.size(), 2);
            const QStringList from = points.front().split(',');
            const QStringList to = points.back().split(',');
            chart.lines.emplace_back(from[0].toDouble(), from[1].toDouble(), to[0].toDouble(),
                                     to[1].toDouble());
            chart.lineColours.push_back(stroke);
        } else if (reader.name() == u"text") {
            const int x = attributes.value(QStringLiteral("x")).toInt();
            const int y = attributes.value(QStringLiteral("y")).toInt();
            chart.texts.push_back({x, y, reader.readElementText().toStdString()});
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return chart;
}

// The grid and the curve of a constant through the painter canvas into SVG:
// each line of the pixel drawing as a line between pixel centres, each
// label on the surface where the pixel drawing puts it.
TEST_F(ChartDrawingTest, ThroughAPainterTheChartBecomesLinesBetweenPixelCentresAndLabels) {
    const PlotSettings settings{2, 0.1, 10, 10};
    const std::string five = FramedText("5");
    const Drawing pixels = OwnDrawing(true, settings, five, 0);
    const Drawing grid = OwnDrawing(false, settings, five, 0);

    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kPlotSize);
    svg.setViewBox(QRect(QPoint(0, 0), kPlotSize));
    {
        QPainter painter(&svg);
        TCanvas canvas(painter, kPlotSize);
        canvas.Font = WindowCanvasFont();
        TextRecorder texts(canvas);
        WorkingValues values;
        std::int64_t reached = 0;
        DrawLogGrid(canvas, kPlotSize, settings, values);
        PlotCurve(canvas, kPlotSize, settings, five, 0, -1, values, reached);
        EXPECT_EQ(texts.calls, pixels.texts);
    }
    const VectorChart chart = ReadSvg(buffer.data());

    // The vertical lines stand on the columns the pixel grid's lines take
    // in row 100 (the frame's right edge aside), the horizontal ones on the
    // rows they take in column 150 (the frame's edges aside).
    std::set<double> columns;
    std::set<double> rows;
    std::size_t curveStart = 0;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const QLineF& line = chart.lines[i];
        if (line.p1() == QPointF(0.5, 200.5) && line.x2() == 0.5) {
            curveStart = i;  // the curve rises from the left end of the axis
            break;
        }
        if (line.dx() == 0) {
            EXPECT_EQ(line.y1(), 0.5);
            EXPECT_EQ(line.y2(), 400);  // cut at the bottom edge
            columns.insert(line.x1() - 0.5);
        } else {
            EXPECT_EQ(line.dy(), 0);
            EXPECT_EQ(line.x1(), 0.5);
            EXPECT_EQ(line.x2(), 600);
            rows.insert(line.y1() - 0.5);
        }
    }
    std::set<double> pixelColumns;
    for (int x = 0; x < 599; ++x)
        if (platform::FromQRgb(grid.image.pixel(x, 100)) != clWhite)
            pixelColumns.insert(x);
    std::set<double> pixelRows;
    for (int y = 1; y < 399; ++y)
        if (platform::FromQRgb(grid.image.pixel(150, y)) != clWhite)
            pixelRows.insert(y);
    EXPECT_EQ(columns.size(), 18u);
    EXPECT_EQ(columns, pixelColumns);
    EXPECT_EQ(rows, pixelRows);                     // the line on row 400 lies off the surface
    EXPECT_EQ(chart.lineColours.at(0), "#000000");  // the first decade's line
    EXPECT_EQ(chart.lineColours.at(1), "#a6caf0");  // a minor line

    // The curve: one chain from the axis up to row 100 and along it to the
    // last sample's column, each segment from where the last one ended.
    ASSERT_GT(curveStart, 0u);
    QPointF at(0.5, 200.5);
    for (std::size_t i = curveStart; i < chart.lines.size(); ++i) {
        const QLineF& line = chart.lines[i];
        EXPECT_EQ(line.p1(), at) << "segment " << i;
        EXPECT_EQ(line.y2(), 100.5) << "segment " << i;
        EXPECT_GT(line.length(), 0) << "segment " << i;
        at = line.p2();
    }
    EXPECT_EQ(at, QPointF(599.5, 100.5));
    EXPECT_EQ(chart.lineColours.back(), "#000000");

    // The labels on the surface, each with its top at the pixel drawing's
    // place and so its baseline one ascent lower.
    const int ascent = QFontMetrics(WindowCanvasFont()).ascent();
    std::vector<TextOutCall> expected;
    for (const TextOutCall& call : pixels.texts)
        if (call.y < kPlotSize.height())
            expected.push_back({call.x, call.y + ascent, call.text});
    EXPECT_EQ(expected.size(), 11u);
    EXPECT_EQ(chart.texts, expected);
}

// The vector path of a curve takes the samples the pixel curve takes and
// meets its faults at the same sample, keeping what it traced before. Each
// of its points lies on the surface and, away from its edges, on a pixel the
// pixel curve set: the place of a sample before its column and row are
// rounded.
TEST_F(ChartDrawingTest, TheExactPathTakesTheSamplesAndFaultsOfThePixelCurve) {
    struct Case {
        const char* name;
        const char* formula;
        PlotSettings settings;
        std::int64_t sampleLimit;
    };
    const Case cases[] = {
        {"leaving the top edge at X = 1", "10*X", {2, 0.1, 10, 10}, -1},
        {"up to a limit", "SIN(X)", {2, 0.1, 10, 1}, 500},
        {"overflow at sample 71", "FACT(X*1000)", {2, 0.1, 10, 10}, -1},
        {"zero full scale", "X", {2, 0.1, 10, 0}, -1},
        {"zero decades", "X", {0, 0.1, 10, 10}, -1},
    };
    for (const Case& c : cases) {
        const std::string framed = FramedText(c.formula);
        const Drawing pixels = OwnCurve(c.settings, framed, c.sampleLimit);
        QPainterPath path;
        WorkingValues values;
        std::int64_t reached = -1;
        const std::string fault = FaultOf([&] {
            TraceCurve(path, kPlotSize, c.settings, framed, 0, c.sampleLimit, values, reached);
        });
        EXPECT_EQ(fault, pixels.fault) << c.name;
        EXPECT_EQ(reached, pixels.sampleReached) << c.name;
        int onPixels = 0;
        for (int i = 0; i + 1 < path.elementCount(); ++i) {
            const QPointF point = path.elementAt(i);
            ASSERT_TRUE(QRectF(0, 0, 600, 400).contains(point)) << c.name << ", " << i;
            if (point.y() < 1 || point.y() > 399)
                continue;
            const QPoint pixel(static_cast<int>(point.x()), static_cast<int>(point.y()));
            EXPECT_EQ(platform::FromQRgb(pixels.image.pixel(pixel)), clBlack)
                << c.name << ", point " << i << " at " << point.x() << ", " << point.y();
            ++onPixels;
        }
        if (fault.empty()) {
            EXPECT_GT(onPixels, 400) << c.name;
        }
    }
}

}  // namespace
