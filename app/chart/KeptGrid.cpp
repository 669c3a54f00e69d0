/*
 * Restores a log grid from a saved image while its inputs are unchanged, and draws it anew
 * otherwise. Draw compares the present inputs with the saved ones: on a match CopyBack restores
 * the pixels and outcome_ the rest, else the fresh result is saved under a new copy number. That
 * number, given to Mark and later to AllSince, ties the record of drawn rows to the grid held
 * here.
 */
#include "chart/KeptGrid.h"

#include <cstring>

#include "platform/FormatSettings.h"

bool KeptGrid::Inputs::Matches(const Inputs& other) const {
    return settings.SameBits(other.settings) && size == other.size && format == other.format &&
           separator == other.separator && font == other.font && pen == other.pen &&
           brush == other.brush;
}

void KeptGrid::Draw(platform::TCanvas& canvas, QImage& image, platform::DrawnRows* drawn,
                    QSize size, const PlotSettings& settings, WorkingValues& values) {
    const Inputs inputs{settings,    image.size(), image.format(),    platform::DecimalSeparator,
                        canvas.Font, canvas.Pen,   canvas.Brush.Color};
    // A grid of no decades leaves the decade's base as it found it.
    const bool keepable = size == image.size() && canvas.Size() == size &&
                          !canvas.TextOutObserver && settings.decades > 0;
    if (!keepable) {
        DrawLogGrid(canvas, size, settings, values);
        return;
    }
    // CopyBack uses one offset and one byte count for both images, so their row strides must agree
    // too.
    if (inputs_ && inputs_->Matches(inputs) && image.bytesPerLine() == image_.bytesPerLine()) {
        CopyBack(image, drawn);
        values = outcome_.values;
        canvas.Pen = outcome_.pen;
        canvas.MoveTo(outcome_.penPos.x(), outcome_.penPos.y());
    } else {
        // Cleared first and set again last, so a fault thrown by DrawLogGrid leaves nothing to
        // match and the next call draws anew.
        inputs_.reset();
        DrawLogGrid(canvas, size, settings, values);
        image_ = image.copy();
        // Each grid kept in the program has a number of its own.
        static std::uint64_t lastCopy = 0;
        copy_ = ++lastCopy;
        outcome_ = {values, canvas.Pen, canvas.PenPos()};
        inputs_ = inputs;
    }
    if (drawn)
        drawn->Mark(image.height(), copy_);
}

void KeptGrid::CopyBack(QImage& image, const platform::DrawnRows* drawn) const {
    // The spans are whole pixels of whole bytes.
    if (!drawn || drawn->AllSince(copy_) || image.depth() % 8 != 0) {
        std::memcpy(image.bits(), image_.constBits(),
                    static_cast<std::size_t>(image.sizeInBytes()));
        return;
    }
    uchar* const bits = image.bits();
    const uchar* const kept = image_.constBits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const qsizetype bytesPerPixel = image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const platform::DrawnRows::Span& span = drawn->Row(y);
        if (span.Empty())
            continue;
        const qsizetype offset = y * bytesPerLine + span.lo * bytesPerPixel;
        // hi is exclusive: at 4 bytes per pixel, lo 10 and hi 14 copy 16 bytes from byte 40 of the
        // row.
        std::memcpy(bits + offset, kept + offset,
                    static_cast<std::size_t>((span.hi - span.lo) * bytesPerPixel));
    }
}
