// The canvas over a QPainter against the canvas over an image: drawn through
// a QPainter on an image, without antialiasing, its rectangles, pixels, text
// and axis-parallel lines set the pixels the image canvas sets.

#include <gtest/gtest.h>

#include <QPainter>
#include <climits>
#include <functional>

#include "TextRecorder.h"
#include "canvas/Canvas.h"

namespace {

using platform::clBlack;
using platform::clSkyBlue;
using platform::clWhite;
using platform::TCanvas;

constexpr QSize kSize(60, 40);
constexpr platform::TColor kRed = 0x0000FF;

QImage WhiteImage() {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage OnImage(const std::function<void(TCanvas&)>& draw) {
    QImage image = WhiteImage();
    TCanvas canvas(image);
    draw(canvas);
    return image;
}

QImage ThroughPainter(const std::function<void(TCanvas&)>& draw) {
    QImage image = WhiteImage();
    QPainter painter(&image);
    TCanvas canvas(painter, kSize);
    draw(canvas);
    painter.end();
    return image;
}

// The first pixel where the two images differ, for the failure message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "none";
}

struct Case {
    const char* what;
    std::function<void(TCanvas&)> draw;
};

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

TEST(PainterCanvasTest, RectanglesPixelsAndAxisParallelLinesSetTheImageCanvasPixels) {
    const Case cases[] = {
        {"the field and its frame", [](TCanvas& c) { c.Rectangle(0, 0, 60, 40); }},
        {"a box inside, corners given in reverse",
         [](TCanvas& c) {
             c.Brush.Color = clSkyBlue;
             c.Pen.Color = kRed;
             c.Rectangle(50, 30, 10, 5);
         }},
        {"boxes one and two pixels wide",
         [](TCanvas& c) {
             c.Pen.Color = kRed;
             c.Brush.Color = clSkyBlue;
             c.Rectangle(3, 3, 4, 20);
             c.Rectangle(8, 3, 10, 20);
             c.Rectangle(12, 3, 30, 5);
         }},
        {"a box without outline",
         [](TCanvas& c) {
             c.Brush.Color = clSkyBlue;
             c.Pen.Style = platform::psClear;
             c.Rectangle(5, 5, 20, 20);
         }},
        {"a box beyond every edge",
         [](TCanvas& c) {
             c.Brush.Color = clSkyBlue;
             c.Pen.Color = kRed;
             c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
         }},
        {"a box over the bottom right corner",
         [](TCanvas& c) {
             c.Pen.Color = kRed;
             c.Rectangle(50, 30, 70, 50);
         }},
        {"pixels, some off the surface",
         [](TCanvas& c) {
             c.SetPixel(0, 0, clBlack);
             c.SetPixel(59, 39, kRed);
             c.SetPixel(30, 20, clSkyBlue);
             c.SetPixel(60, 20, clBlack);
             c.SetPixel(-1, 20, clBlack);
         }},
        {"a line of no length and one with the pen clear",
         [](TCanvas& c) {
             Line(c, 10, 10, 10, 10);
             c.Pen.Style = platform::psClear;
             Line(c, 0, 15, 60, 15);
         }},
    };
    for (const Case& c : cases) {
        const QImage expected = OnImage(c.draw);
        const QImage painted = ThroughPainter(c.draw);
        EXPECT_TRUE(painted == expected)
            << c.what << ": first difference at " << FirstDifference(painted, expected);
    }
}

// A line through the painter runs from the centre of its first pixel to the
// centre of its last with square ends: parallel to an axis it covers the
// pixels the image canvas sets and its end pixel too, where the next segment
// of a polyline begins. (Slanting lines may break ties between two pixels
// otherwise; the chart's tests check their ends.)
TEST(PainterCanvasTest, AxisParallelLinesCoverTheImageCanvasPixelsAndTheirEndPixel) {
    struct LineCase {
        int x1, y1, x2, y2;
    };
    const LineCase cases[] = {
        {5, 0, 5, 40},    {0, 8, 60, 8},          {50, 30, 20, 30},
        {40, 35, 40, 10}, {0, 0, 60, 0},          {59, 0, 59, 40},
        {0, 40, 60, 40},  {-10, 20, INT_MAX, 20}, {30, INT_MIN, 30, INT_MAX},
    };
    for (const LineCase& l : cases) {
        const auto line = [&](TCanvas& c) {
            c.Pen.Color = clSkyBlue;
            Line(c, l.x1, l.y1, l.x2, l.y2);
        };
        const QImage expected = OnImage([&](TCanvas& c) {
            line(c);
            c.SetPixel(l.x2, l.y2, clSkyBlue);
        });
        const QImage painted = ThroughPainter(line);
        EXPECT_TRUE(painted == expected)
            << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2 << ": first difference at "
            << FirstDifference(painted, expected);
    }
}

TEST(PainterCanvasTest, TextStandsWhereTheImageCanvasPutsIt) {
    const auto draw = [](TCanvas& c) {
        c.Rectangle(0, 0, 60, 40);
        c.Font.setPixelSize(11);
        c.TextOut(2, 0, "10");
        c.TextOut(30, 20, "0,1");
        c.TextOut(2, 40, "-10");  // wholly below the surface
    };
    const QImage expected = OnImage(draw);
    const QImage painted = ThroughPainter(draw);
    EXPECT_TRUE(painted == expected)
        << "first difference at " << FirstDifference(painted, expected);

    QImage image = WhiteImage();
    QPainter painter(&image);
    TCanvas canvas(painter, kSize);
    TextRecorder texts(canvas);
    canvas.TextOut(2, 0, "10");
    EXPECT_EQ(texts.calls, (std::vector<platform::TextOutCall>{{2, 0, "10"}}));
    EXPECT_EQ(canvas.Size(), kSize);
    EXPECT_EQ(canvas.Pixel(2, 0), clWhite);  // nothing is read back
}

}  // namespace
