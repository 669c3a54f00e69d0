// The window on a screen of twice the pixel density (run with
// QT_SCALE_FACTOR=2): the layout keeps its logical geometry and the chart is
// drawn at device resolution, one image pixel to one screen pixel.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "PlotDrawing.h"
#include "UVarnek.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"

class HighDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmPianoCart> window_;

  private slots:
    void init() {
        platform::SetErrorReporter([](const QString& text, const QString&) {
            QFAIL(qPrintable("unexpected error box: " + text));
        });
        window_ = std::make_unique<TFrmPianoCart>();
        FrmPianoCart = window_.get();
        QCOMPARE(window_->devicePixelRatio(), 2.0);
    }

    void cleanup() {
        FrmPianoCart = nullptr;
        window_.reset();
        platform::SetErrorReporter({});
    }

    void layoutKeepsItsLogicalGeometry() {
        QCOMPARE(window_->PntPianoCart->geometry(), QRect(144, 96, 600, 400));
        QCOMPARE(window_->txtFunzione->geometry(), QRect(144, 72, 600, 24));
        QCOMPARE(window_->BtnEsci->geometry(), QRect(8, 472, 97, 25));
    }

    void plotSizeIsTheScaledSize() {
        QCOMPARE(PlotWidth, 1200);
        QCOMPARE(PlotHeight, 800);
        QCOMPARE(window_->PntPianoCart->Image().size(), QSize(1200, 800));
    }

    // Two decades over 1200 pixels: 261 pixels per unit of ln, the second
    // decade's line at round(ln 10 x 261) = 601, the axis on row 400.
    void gridIsDrawnAtDeviceResolution() {
        QTest::mouseClick(window_->btnAssiLog, Qt::LeftButton);
        QCOMPARE(PixelsPerLnUnit, 261);
        const QImage& chart = window_->PntPianoCart->Image();
        const QRgb black = qRgb(0, 0, 0);
        QCOMPARE(chart.pixel(1199, 300), black);  // the frame's right edge
        QCOMPARE(chart.pixel(300, 799), black);   // and its bottom edge
        QCOMPARE(chart.pixel(601, 100), black);   // the second decade's line
        QCOMPARE(chart.pixel(602, 100), qRgb(255, 255, 255));
        QCOMPARE(chart.pixel(700, 400), black);  // the axis
        QCOMPARE(window_->PntPianoCart->Canvas().Font.pixelSize(), 22);

        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QImage shown = window_->PntPianoCart->grab().toImage().convertToFormat(chart.format());
        QCOMPARE(shown.size(), QSize(1200, 800));
        shown.setDevicePixelRatio(chart.devicePixelRatio());
        QCOMPARE(shown, chart);
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
