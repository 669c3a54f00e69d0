#pragma once

// The paint box: a widget that keeps its drawing. Commands draw into an image
// of its own through its canvas; a paint event only copies that image to the
// screen, so the chart survives being covered, minimised or resized.

#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas/Canvas.h"
#include "canvas/DrawnRows.h"

namespace platform {

class TPaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The drawing surface's size in device pixels (the widget's size scaled
    // by the screen's pixel density).
    int Width() const;
    int Height() const;

    // The canvas and its image, sized to the widget; taking either schedules
    // a paint. The canvas draws with a white brush, a black solid pen and the
    // widget's font scaled to device pixels.
    TCanvas& Canvas();
    QImage& Image();
    // The image with what the canvas has drawn on it since a mark, for a
    // hand that writes the image itself and keeps the record true; taking
    // Image() counts as drawing all of it.
    struct TrackedImage {
        QImage& image;
        DrawnRows& drawn;
    };
    TrackedImage Tracked();

    // Erases the drawing to the window's face colour at once.
    void Repaint();

    // Called when the pixel density has changed, once the image has been
    // made anew at the new size (erased): the owner draws again.
    std::function<void()> OnDensityChange;

    // The pixel density the box works at: the screen's, or the one a test
    // put in its place (the offscreen platform cannot change it while the
    // program runs); 0 follows the screen again.
    qreal DeviceRatio() const;
    void SetDeviceRatioForTest(qreal ratio);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QSize DeviceSize() const;
    // Fits the image when the window moved to a screen of another density.
    void FollowScreen();
    // Gives the image the widget's size in device pixels, erased, when it
    // has another; a drawing of the right size is kept.
    void FitImage();

    QImage image_;
    DrawnRows drawn_;
    TCanvas canvas_;
    qreal testRatio_ = 0;
    qreal imageRatio_;  // the density the image was made for
};

}  // namespace platform
