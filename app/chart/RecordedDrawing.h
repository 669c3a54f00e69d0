#pragma once

// A recorded drawing made again on any canvas: the grid of its settings and,
// for a curve, its formula's samples up to the one whose fault had ended it
// or where its user stopped it.

#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

// Draws `drawing` over the whole of a surface of `size` pixels, as its
// command drew it, the curve paced as PlotCurve's and sampleReached
// following its samples as there. A fault of the new size ends it where it
// stands, raised as the command's steps raise it; so does one of its grid
// that had ended the command.
void DrawRecordedPaced(platform::TCanvas& canvas, QSize size, const DrawingRecord& drawing,
                       WorkingValues& values, std::int64_t& sampleReached,
                       const CurvePacing& pacing);

// The same, showing nothing and raising nothing: the message of a fault
// that ends it is returned.
std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values,
                                        const CurvePacing& pacing = {});
