#include "widgets/PaintBox.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace platform {

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), canvas_(image_, &drawn_), imageRatio_(devicePixelRatio()) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers the whole widget
}

qreal TPaintBox::DeviceRatio() const { return testRatio_ > 0 ? testRatio_ : devicePixelRatio(); }

void TPaintBox::SetDeviceRatioForTest(qreal ratio) {
    testRatio_ = ratio;
    FitImage();
    update();
}

QSize TPaintBox::DeviceSize() const { return (QSizeF(size()) * DeviceRatio()).toSize(); }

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
    drawn_.All();
    return image_;
}

TPaintBox::TrackedImage TPaintBox::Tracked() {
    FitImage();
    update();
    return {image_, drawn_};
}

void TPaintBox::Repaint() {
    FitImage();
    image_.fill(palette().color(QPalette::Button));
    drawn_.All();
    update();
}

// Qt sends no event when the density changes: it is compared wherever the
// image is used, and on a resize or a change of screen.
void TPaintBox::FitImage() {
    const qreal ratio = DeviceRatio();
    const QSize deviceSize = DeviceSize();
    if (image_.size() == deviceSize && ratio == imageRatio_)
        return;
    const bool densityChanged = ratio != imageRatio_;
    imageRatio_ = ratio;
    // The image keeps a ratio of 1 so that the canvas works in device pixels;
    // paintEvent maps it onto the widget's logical rectangle, one image pixel
    // to one screen pixel.
    image_ = QImage(deviceSize, QImage::Format_RGB32);
    drawn_.All();
    image_.fill(palette().color(QPalette::Button));
    canvas_.Font = CanvasFont(font(), ratio);
    if (densityChanged && OnDensityChange)
        OnDensityChange();
}

void TPaintBox::FollowScreen() {
    FitImage();
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    FitImage();
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), image_);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
}

void TPaintBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* handle = window()->windowHandle())
        connect(handle, &QWindow::screenChanged, this, &TPaintBox::FollowScreen,
                Qt::UniqueConnection);
}

}  // namespace platform
