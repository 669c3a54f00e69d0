#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "TextRecorder.h"
#include "canvas/Canvas.h"

namespace {

using platform::clBlack;
using platform::clSkyBlue;
using platform::clWhite;
using platform::TCanvas;
using platform::TColor;

using Points = std::set<std::pair<int, int>>;

constexpr TColor kRed = 0x0000FF;

// A canvas over its own white image.
struct Surface {
    explicit Surface(int width = 600, int height = 400)
        : image(width, height, QImage::Format_RGB32), canvas(image) {
        image.fill(Qt::white);
    }

    // Every pixel that is not white.
    Points Drawn() const {
        Points points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (canvas.Pixel(x, y) != clWhite)
                    points.insert({x, y});
        return points;
    }

    Points Line(int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return Drawn();
    }

    QImage image;
    TCanvas canvas;
};

TEST(CanvasTest, ColoursMapToTheirRgbValues) {
    EXPECT_EQ(platform::ToQRgb(clSkyBlue), qRgb(166, 202, 240));
    EXPECT_EQ(platform::ToQRgb(kRed), qRgb(255, 0, 0));
    EXPECT_EQ(platform::FromQRgb(qRgb(166, 202, 240)), clSkyBlue);
}

TEST(CanvasTest, RectangleFillsWithBrushAndOutlinesWithPenRightAndBottomExclusive) {
    Surface s(10, 8);
    s.image.fill(Qt::red);
    s.canvas.Brush.Color = clSkyBlue;
    s.canvas.Rectangle(1, 2, 6, 7);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 1 && x < 6 && y >= 2 && y < 7;
            const bool edge = x == 1 || x == 5 || y == 2 || y == 6;
            const TColor expected = !inside ? kRed : edge ? clBlack : clSkyBlue;
            EXPECT_EQ(s.canvas.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(CanvasTest, RectangleWithClearPenHasNoOutlineAndClipsFarCorners) {
    Surface s(10, 8);
    s.image.fill(Qt::red);
    s.canvas.Brush.Color = clSkyBlue;
    s.canvas.Pen.Style = platform::psClear;
    s.canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(s.Drawn().size(), 80u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(s.canvas.Pixel(x, y), clSkyBlue) << x << "," << y;
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Points expected;
};

// Minor offsets round to nearest, a half going away from the start; the end
// point is never drawn.
const LineCase kLines[] = {
    {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {"horizontal leftward", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
    {"vertical", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
    {"vertical upward", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
    {"zero length", 5, 5, 5, 5, {}},
    {"one step", 5, 5, 6, 6, {{5, 5}}},
    {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    {"shallow, a half rounds away from the start", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
    {"shallow reversed", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    {"steep", 1, 0, 2, 3, {{1, 0}, {1, 1}, {2, 2}}},
    {"steep up and left", 2, 3, 1, 0, {{2, 3}, {2, 2}, {1, 1}}},
    {"off the left edge", -2, 1, 2, 1, {{0, 1}, {1, 1}}},
    {"wholly off the surface", -5, -1, 5, -1, {}},
};

TEST(CanvasTest, LineToDrawsOnePixelPerMajorStepWithoutTheEndPoint) {
    for (const LineCase& c : kLines) {
        Surface s(8, 6);
        EXPECT_EQ(s.Line(c.x1, c.y1, c.x2, c.y2), c.expected) << c.name;
    }
}

TEST(CanvasTest, LineToMovesThePenAndKeepsItsColour) {
    Surface s(8, 6);
    s.canvas.Pen.Color = clSkyBlue;
    s.canvas.MoveTo(0, 0);
    s.canvas.LineTo(3, 0);
    s.canvas.LineTo(3, 2);  // starts where the first line ended
    EXPECT_EQ(s.Drawn(), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(s.canvas.Pixel(3, 1), clSkyBlue);

    s.canvas.Pen.Style = platform::psClear;
    s.canvas.LineTo(7, 2);  // draws nothing, but moves
    s.canvas.Pen.Style = platform::psSolid;
    s.canvas.LineTo(7, 4);
    EXPECT_EQ(s.canvas.Pixel(5, 2), clWhite);
    EXPECT_EQ(s.canvas.Pixel(7, 2), clSkyBlue);
    EXPECT_EQ(s.canvas.Pixel(7, 3), clSkyBlue);
}

// A polyline is the LineTo of each of its points in turn: the same pixels,
// far-off corners included, and the pen left on its last point.
TEST(CanvasTest, PolylineToDrawsWhatALineToEachPointDraws) {
    Surface s(8, 6);
    s.canvas.Pen.Color = clSkyBlue;
    s.canvas.MoveTo(0, 0);
    const std::vector<QPoint> corner{{3, 0}, {3, 2}};
    s.canvas.PolylineTo(corner);
    EXPECT_EQ(s.Drawn(), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(s.canvas.Pixel(3, 1), clSkyBlue);
    EXPECT_EQ(s.canvas.PenPos(), QPoint(3, 2));

    s.canvas.PolylineTo({});
    EXPECT_EQ(s.canvas.PenPos(), QPoint(3, 2));
    s.canvas.Pen.Style = platform::psClear;
    const std::vector<QPoint> hidden{{7, 2}, {7, 5}};
    s.canvas.PolylineTo(hidden);
    EXPECT_EQ(s.Drawn().size(), 5u);
    EXPECT_EQ(s.canvas.PenPos(), QPoint(7, 5));

    std::vector<QPoint> zigzag{{50, 300},          {120, -2000000000}, {121, 5},   {INT_MAX, 7},
                               {INT_MIN, INT_MIN}, {599, 399},         {599, 399}, {0, 200}};
    // Then steps of one pixel every way, out from two corners and back.
    for (const QPoint corner : {QPoint(0, 0), QPoint(599, 399)}) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                zigzag.push_back(corner);
                zigzag.push_back(corner + QPoint(dx, dy));
            }
        }
    }
    Surface polyline;
    Surface lines;
    polyline.canvas.MoveTo(-40, 100);
    lines.canvas.MoveTo(-40, 100);
    polyline.canvas.PolylineTo(zigzag);
    for (const QPoint& point : zigzag)
        lines.canvas.LineTo(point.x(), point.y());
    EXPECT_GT(lines.Drawn().size(), 1000u);
    EXPECT_TRUE(polyline.image == lines.image);
    EXPECT_EQ(polyline.canvas.PenPos(), QPoint(600, 400));
}

// A line of one step leaves out its end point: it sets its start pixel
// alone, and nothing when that lies off the surface. Every direction, from
// inside, from the corners and from just outside them.
TEST(CanvasTest, AOneStepLineSetsItsStartPixelAlone) {
    for (const QPoint start : {QPoint(300, 200), QPoint(0, 0), QPoint(599, 399), QPoint(-1, -1),
                               QPoint(600, 400), QPoint(-1, 200), QPoint(300, 400)}) {
        const bool onSurface = QRect(0, 0, 600, 400).contains(start);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                Points expected;
                if (onSurface && (dx != 0 || dy != 0))
                    expected.insert({start.x(), start.y()});
                EXPECT_EQ(Surface().Line(start.x(), start.y(), start.x() + dx, start.y() + dy),
                          expected)
                    << start.x() << "," << start.y() << " by " << dx << "," << dy;
            }
        }
    }
}

// Far ends: only the part on the surface is walked, with the pixels the
// whole line has there.
TEST(CanvasTest, LinesWithFarEndsDrawExactlyTheirVisiblePixels) {
    Points column0;
    for (int y = 0; y <= 200; ++y)
        column0.insert({0, y});
    EXPECT_EQ(Surface().Line(0, 200, 5, -2000000000), column0);

    // n = 4e9 steps, the surface begins at step 2e9, where the offset is
    // exactly one half: row 1 all along.
    Points row1;
    for (int x = 0; x < 600; ++x)
        row1.insert({x, 1});
    EXPECT_EQ(Surface().Line(-2000000000, 0, 2000000000, 1), row1);

    Points diagonal;
    for (int i = 0; i < 400; ++i)
        diagonal.insert({i, i});
    EXPECT_EQ(Surface().Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX), diagonal);
    EXPECT_EQ(Surface().Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN), diagonal);
}

// A clipped line must match the same line drawn whole on a surface large
// enough to hold it. Every case crosses the small surface, with both ends far
// outside it.
TEST(CanvasTest, ClippedLinesMatchTheWholeLine) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {-970, -680, 1037, 723}, {1030, -1180, -965, 1221},  {-1200, 20, 1250, 19},
        {31, -1250, 28, 1299},   {-1100, 1150, 1163, -1090}, {-900, 1000, 1000, -1000},
    };
    constexpr int kShift = 1300;  // moves every end onto the large surface
    for (const Case& c : cases) {
        Surface small(60, 40);
        Surface large(2600, 2600);
        small.Line(c.x1, c.y1, c.x2, c.y2);
        large.Line(c.x1 + kShift, c.y1 + kShift, c.x2 + kShift, c.y2 + kShift);
        Points expected;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (large.canvas.Pixel(x + kShift, y + kShift) != clWhite)
                    expected.insert({x, y});
        EXPECT_GE(expected.size(), 20u);
        EXPECT_EQ(small.Drawn(), expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(CanvasTest, PixelsOutsideTheSurfaceAreIgnored) {
    Surface s(4, 4);
    s.canvas.SetPixel(2, 1, clSkyBlue);
    s.canvas.SetPixel(-1, 0, clBlack);
    s.canvas.SetPixel(4, 0, clBlack);
    s.canvas.SetPixel(0, INT_MAX, clBlack);
    EXPECT_EQ(s.Drawn(), (Points{{2, 1}}));
    EXPECT_EQ(s.canvas.Pixel(2, 1), clSkyBlue);
    EXPECT_EQ(s.canvas.Pixel(INT_MIN, 0), clWhite);
}

TEST(CanvasTest, TextOutFillsItsBoxWithTheBrushAndWritesInBlack) {
    Surface s(100, 40);
    s.image.fill(Qt::red);
    s.canvas.Brush.Color = clWhite;
    TextRecorder texts(s.canvas);
    s.canvas.TextOut(10, 5, "-0,8");
    s.canvas.TextOut(10, 400, "not seen");

    EXPECT_EQ(texts.calls,
              (std::vector<platform::TextOutCall>{{10, 5, "-0,8"}, {10, 400, "not seen"}}));
    EXPECT_EQ(s.canvas.Pixel(10, 5), clWhite);  // the box's top-left corner
    EXPECT_EQ(s.canvas.Pixel(9, 5), kRed);      // left of the box
    EXPECT_EQ(s.canvas.Pixel(10, 4), kRed);     // above it
    int dark = 0;
    for (int y = 5; y < 40; ++y)
        for (int x = 10; x < 100; ++x)
            if (qGray(s.image.pixel(x, y)) < 100)
                ++dark;
    EXPECT_GT(dark, 5);
}

}  // namespace
