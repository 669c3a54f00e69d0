#pragma once

// The real main window, shown offscreen, driven through its buttons: the
// settings as at start-up, a comma as decimal separator, and the error
// boxes' texts collected instead of shown.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "StartUpSettings.h"
#include "TextRecorder.h"
#include "UVarnek.h"
#include "canvas/Canvas.h"
#include "chart/RecordedDrawing.h"
#include "fcalcd.h"
#include "platform/FormatSettings.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/DrawingSession.h"

class CommandWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        RestoreStartUpSettings();
        platform::DecimalSeparator = ',';
        platform::SetErrorReporter([this](const QString& text, const QString& caption) {
            EXPECT_EQ(caption, platform::ApplicationTitle()) << Context();
            reports_.push_back(text);
        });
        FrmPianoCart = &window_;
        window_.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void TearDown() override {
        platform::SetErrorReporter({});
        FrmPianoCart = nullptr;
    }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks and returns how long the command took, in milliseconds.
    static double TimedClick(QPushButton* button) {
        QElapsedTimer timer;
        timer.start();
        Click(button);
        return timer.nsecsElapsed() / 1e6;
    }

    void Submit(const QString& formula) {
        window_.txtFunzione->setText(formula);
        Click(window_.btnInserisciF);
    }

    // Puts the text into the box as a user's paste does, control characters
    // and NULs included (typed keys leave those out).
    static void Paste(QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
    }

    void FillSettings(const QString& decades, const QString& start, const QString& fullScale) {
        window_.txtDecadi->setText(decades);
        window_.txtInitDec->setText(start);
        window_.txtYlineare->setText(fullScale);
    }

    const QImage& Image() { return window_.PntPianoCart->Image(); }

    // Puts the chart at another pixel density and lets the window draw it
    // there, as the event loop does once the paint box has told it.
    void SetDensity(qreal ratio) {
        window_.PntPianoCart->SetDeviceRatioForTest(ratio);
        QCoreApplication::processEvents();
    }

    // The record drawn afresh on an erased image of the chart's size, its
    // canvas's pen first as a drawing leaves it.
    QImage RecordDrawnAfresh(platform::TColor pen = platform::clBlack) {
        QImage image(Image().size(), Image().format());
        image.fill(window_.palette().color(QPalette::Button));
        platform::TCanvas canvas(image);
        canvas.Font = window_.PntPianoCart->Canvas().Font;
        canvas.Pen.Color = pen;
        WorkingValues values;
        DrawRecorded(canvas, image.size(), LastDrawing(), values);
        return image;
    }
    // The record of the window's last drawing.
    const DrawingRecord& LastDrawing() const { return window_.Session->Record(); }
    // Whether its user stopped a curve of it.
    bool LastDrawingStopped() const {
        return std::any_of(LastDrawing().curves.begin(), LastDrawing().curves.end(),
                           [](const RecordedCurve& curve) { return curve.stopped; });
    }
    platform::TColor At(int x, int y) { return platform::FromQRgb(Image().pixel(x, y)); }
    std::vector<platform::TextOutCall>& TextLog() { return texts_.calls; }

    // The error boxes since the last call.
    std::vector<QString> TakeReports() { return std::exchange(reports_, {}); }

    // Where a failure happened, for the tests that need more than the line.
    virtual std::string Context() const { return {}; }

    TFrmPianoCart window_;

  private:
    TextRecorder texts_{window_.PntPianoCart->Canvas()};
    std::vector<QString> reports_;
};

// Messages in failures read as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }
