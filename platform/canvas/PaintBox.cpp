#include "PaintBox.h"

#include <QPainter>

namespace platform {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(image_) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers the whole widget
}

QSize TPaintBox::DeviceSize() const { return (QSizeF(size()) * devicePixelRatio()).toSize(); }

int TPaintBox::Width() const { return DeviceSize().width(); }

int TPaintBox::Height() const { return DeviceSize().height(); }

// Whoever takes the canvas or the image is about to draw: the screen shows
// the result once the command has run.
TCanvas& TPaintBox::Canvas() {
    FitImage();
    update();
    return canvas_;
}

QImage& TPaintBox::Image() {
    FitImage();
    update();
    return image_;
}

void TPaintBox::Repaint() {
    FitImage();
    image_.fill(palette().color(QPalette::Button));
    update();
}

void TPaintBox::FitImage() {
    const QSize deviceSize = DeviceSize();
    if (image_.size() == deviceSize)
        return;
    // The image keeps a ratio of 1 so that the canvas works in device pixels;
    // paintEvent maps it onto the widget's logical rectangle, one image pixel
    // to one screen pixel.
    image_ = QImage(deviceSize, QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Button));
    canvas_.Font = CanvasFont(font(), devicePixelRatio());
}

void TPaintBox::paintEvent(QPaintEvent*) {
    FitImage();
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), image_);
}

}  // namespace platform
