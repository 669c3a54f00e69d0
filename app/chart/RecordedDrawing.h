#pragma once

// A recorded chart made again on any canvas: the grid of its settings and
// each of its curves in its colour, up to the sample whose fault had ended
// it or where its user stopped it.

#include <QSize>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

// Paces the drawing of one of a chart's curves: runs `draw` with a pacing of
// its own. Without one, each curve is drawn at once.
using CurvePacer = std::function<void(std::size_t curve, const CurveStep& draw)>;

// One curve of a chart, over what the canvas holds: the chart's settings,
// the curve's colour and its samples up to its recorded end. The canvas's
// pen is given back as it was, so that a later command finds the pen of a
// chart with one curve.
void DrawRecordedCurve(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
                       const RecordedCurve& curve, WorkingValues& values,
                       std::int64_t& sampleReached, const CurvePacing& pacing = {});

// The grid over the whole of a surface of `size` pixels, then every curve,
// the later over the earlier. A fault in the grid ends the drawing; a fault
// in a curve ends that curve alone, and the first of them is raised once
// every curve is drawn.
void DrawChart(platform::TCanvas& canvas, QSize size, const DrawingRecord& drawing,
               WorkingValues& values, const CurvePacer& pacer = {});

// Draws `drawing` as its commands drew it. Shows nothing and raises nothing:
// the message of the first fault, one that ended a command or one of the
// new size, is returned.
std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values);
