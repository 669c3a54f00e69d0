#pragma once

// The paint box: a widget that keeps its drawing. Commands draw into an image
// of its own through its canvas; a paint event only copies that image to the
// screen, so the chart survives being covered, minimised or resized.

#include <QImage>
#include <QWidget>

#include "Canvas.h"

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

    // Erases the drawing to the window's face colour at once.
    void Repaint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize DeviceSize() const;
    // Gives the image the widget's size in device pixels, erased, when it
    // has another; a drawing of the right size is kept.
    void FitImage();

    QImage image_;
    TCanvas canvas_;
};

}  // namespace platform
