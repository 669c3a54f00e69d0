#include "chart/KeptGrid.h"

#include <cstring>

#include "platform/FormatSettings.h"

bool KeptGrid::Inputs::Matches(const Inputs& other) const {
    return settings.SameBits(other.settings) && size == other.size && format == other.format &&
           separator == other.separator && font == other.font && pen == other.pen &&
           brush == other.brush;
}

void KeptGrid::Draw(platform::TCanvas& canvas, QImage& image, QSize size,
                    const PlotSettings& settings, WorkingValues& values) {
    const Inputs inputs{settings,    image.size(), image.format(),    platform::DecimalSeparator,
                        canvas.Font, canvas.Pen,   canvas.Brush.Color};
    // A grid of no decades leaves the decade's base as it found it.
    const bool keepable = size == image.size() && canvas.Size() == size &&
                          !canvas.TextOutObserver && settings.decades > 0;
    if (!keepable) {
        DrawLogGrid(canvas, size, settings, values);
        return;
    }
    if (inputs_ && inputs_->Matches(inputs) && image.bytesPerLine() == image_.bytesPerLine()) {
        std::memcpy(image.bits(), image_.constBits(),
                    static_cast<std::size_t>(image.sizeInBytes()));
        values = outcome_.values;
        canvas.Pen = outcome_.pen;
        canvas.MoveTo(outcome_.penPos.x(), outcome_.penPos.y());
        return;
    }
    inputs_.reset();
    DrawLogGrid(canvas, size, settings, values);
    image_ = image.copy();
    outcome_ = {values, canvas.Pen, canvas.PenPos()};
    inputs_ = inputs;
}
