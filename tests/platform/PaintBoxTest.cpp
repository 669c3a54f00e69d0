/*
 * Checks a paint box whose image is kept in device pixels while its widget geometry is in logical
 * ones. All tests share one window and one box and run in the order they are declared, so drawing
 * and size carry over from one to the next. The tests draw on the canvas, then look at the paint
 * count, the image, its record of drawn rows or a grab of the widget.
 */
#include <QtTest>

#include "widgets/PaintBox.h"

namespace {

class CountingPaintBox : public platform::TPaintBox {
  public:
    using TPaintBox::TPaintBox;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TPaintBox::paintEvent(event);
    }
};

}  // namespace

// Runs once at ratio 1 and once more with QT_SCALE_FACTOR=2.
class PaintBoxTest : public QObject {
    Q_OBJECT

  public:
    // A font size in pixels makes the expected canvas font exact: 11 at ratio 1, 22 at ratio 2.
    PaintBoxTest() {
        QFont font = window_.font();
        font.setPixelSize(11);
        window_.setFont(font);
        window_.resize(700, 500);
        // The window is the parent and deletes the box, so box_ is never deleted here.
        box_ = new CountingPaintBox(&window_);
        box_->setGeometry(40, 30, 600, 400);
    }

  private:
    int Ratio() const { return qRound(box_->devicePixelRatio()); }

    // What the screen shows of the box, in device pixels.
    QImage OnScreen() const {
        // Grabbing renders the widget through its paint event. The conversion matters because
        // images of different formats do not compare equal.
        QImage shown = box_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        return shown;
    }

    QWidget window_;
    CountingPaintBox* box_;

  private slots:
    void sizeIsInDevicePixels() {
        // An unset variable reads as 0, which counts as ratio 1.
        QCOMPARE(Ratio(), qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1);
        QCOMPARE(box_->Width(), 600 * Ratio());
        QCOMPARE(box_->Height(), 400 * Ratio());
        QCOMPARE(box_->Image().size(), QSize(600, 400) * Ratio());
        QCOMPARE(box_->Canvas().Font.pixelSize(), 11 * Ratio());
        QCOMPARE(box_->Canvas().Font.family(), window_.font().family());
    }

    void drawingOnTheCanvasIsPaintedAfterwards() {
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        // Paints still pending from showing the window are handled first, so the count below comes
        // from the drawing.
        QCoreApplication::processEvents();
        box_->paints = 0;
        box_->Canvas().Rectangle(0, 0, 10, 10);
        QTRY_VERIFY(box_->paints > 0);
    }

    void repaintErasesToTheFaceColour() {
        // Leaves an outline and a white area, so the erase has something to remove.
        box_->Canvas().Rectangle(0, 0, 50, 50);
        box_->Repaint();
        const QImage& image = box_->Image();
        const QRgb face = window_.palette().color(QPalette::Button).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), face);
    }

    // What the canvas draws is told; the image taken, erased or made anew
    // counts as drawn all over.
    void theImageKeepsTrackOfWhatIsDrawnOnIt() {
        constexpr std::uint64_t kCopy = 7;
        const auto mark = [this] {
            const platform::TPaintBox::TrackedImage tracked = box_->Tracked();
            tracked.drawn.Mark(tracked.image.height(), kCopy);
            return &tracked.drawn;
        };
        // This pointer serves through every step below, even after the resize; each further mark()
        // clears the way for the next step to be seen by itself.
        const platform::DrawnRows* drawn = mark();
        box_->Canvas().SetPixel(4, 3, platform::clBlack);
        QVERIFY(!drawn->AllSince(kCopy));
        QCOMPARE(drawn->Row(3).lo, 4);
        // The range is half open: one pixel at x = 4 gives lo 4 and hi 5.
        QCOMPARE(drawn->Row(3).hi, 5);
        QVERIFY(drawn->Row(2).Empty());

        box_->Image();
        QVERIFY(drawn->AllSince(kCopy));
        mark();
        box_->Repaint();
        QVERIFY(drawn->AllSince(kCopy));
        mark();
        box_->resize(box_->size() + QSize(1, 0));
        // Asking for the canvas comes before the check, so the image may be renewed at the resize
        // or only at its next use.
        box_->Canvas();
        QVERIFY(drawn->AllSince(kCopy));
        box_->resize(box_->size() - QSize(1, 0));
    }

    // The screen shows the image pixel for pixel, and still does after the
    // window was hidden and shown again.
    void screenShowsTheDrawingOneToOneAndKeepsIt() {
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        platform::TCanvas& canvas = box_->Canvas();
        canvas.Rectangle(0, 0, box_->Width(), box_->Height());
        // One black pixel in a white area exposes scaling: drawn at double size it would land on
        // 10 and 11, leaving (5, 5) white.
        canvas.SetPixel(5, 5, platform::clBlack);
        QCOMPARE(OnScreen(), box_->Image());

        window_.hide();
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        // Only the window grows; the box has no layout and keeps its size, so its drawing must
        // survive.
        window_.resize(800, 600);
        QCOMPARE(OnScreen().pixel(5, 5), qRgb(0, 0, 0));
        QCOMPARE(OnScreen().pixel(6, 6), qRgb(255, 255, 255));
        QCOMPARE(OnScreen(), box_->Image());
    }
};

QTEST_MAIN(PaintBoxTest)
#include "PaintBoxTest.moc"
