#pragma once

// The chart leaving the program: as the retained image, or made again from
// the record of its drawing at a higher resolution or as vector lines and
// text, written to any device.

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "chart/DrawingRecord.h"
#include "export/ChartFormats.h"

class QIODevice;

// The design's chart: 600 x 400 pixels, or points on a vector page.
inline constexpr QSize kChartSize(600, 400);

// The recorded drawing made again on a canvas of kChartSize x scale pixels,
// its font scaled the same way, and the message of a fault that ended it.
struct RenderedChart {
    QImage image;
    std::optional<std::string> fault;
};
RenderedChart RenderChart(const DrawingRecord& drawing, int scale);

// Writes the chart in `format`: Png is `retained` as it is; the others make
// the recorded drawing again. A chart of two or more curves carries their
// legend in every format, over `retained` too. False when the device refused
// the bytes.
bool WriteChart(QIODevice& device, ChartFormat format, const QImage& retained,
                const DrawingRecord& drawing);
