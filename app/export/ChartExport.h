#pragma once

// The chart leaving the program: as the retained image, or made again from
// the record of its drawing at a higher resolution or as vector lines and
// text, made whole before anything is written.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"
#include "export/ChartFormats.h"

// The design's chart: 600 x 400 pixels, or points on a vector page.
inline constexpr QSize kChartSize(600, 400);

// The recorded drawing made again on a canvas of kChartSize x scale pixels,
// its font scaled the same way, and the message of a fault that ended it.
struct RenderedChart {
    QImage image;
    std::optional<std::string> fault;
};
RenderedChart RenderChart(const DrawingRecord& drawing, int scale, const CurvePacing& pacing = {});

// A chart's file in one format: its bytes, or the message of the fault that
// ended the drawing made for it, which is then not to be written.
struct ChartBytes {
    QByteArray bytes;
    std::optional<std::string> fault;
};

// The file of the chart in `format`: Png is `retained` as it is, when one is
// given; the other formats, and Png with none, make the recorded drawing
// again, its curves paced by `pacing`. A chart of two or more curves carries
// their legend in every format, in the corner chosen on `retained` or, with
// none, on the drawing made again at the design's size. A drawing its pacing
// stopped gives a partial chart, which its caller is not to write either.
ChartBytes MakeChart(ChartFormat format, const DrawingRecord& drawing,
                     const QImage* retained = nullptr, const CurvePacing& pacing = {});
