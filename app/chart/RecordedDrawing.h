#pragma once

// A recorded chart made again on any canvas: the grid of its settings and
// each of its curves in its colour, up to the sample whose fault had ended
// it or where its user stopped it.

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

// Paces the drawing of one of a chart's curves: runs `draw` with a pacing of
// its own.
using CurvePacer = std::function<void(std::size_t curve, const CurveStep& draw)>;

// One curve of a chart, over what the canvas holds: the chart's settings,
// the curve's colour and its samples up to its recorded end. The canvas's
// pen is given back as it was, so that a later command finds the pen of a
// chart with one curve.
void DrawRecordedCurve(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
                       const RecordedCurve& curve, WorkingValues& values,
                       std::int64_t& sampleReached, const CurvePacing& pacing = {});

// Runs drawCurve(i) for each curve of the chart, in its order. A fault ends
// its curve alone: the first is raised once every curve is drawn.
void ForEachCurve(const DrawingRecord& drawing, const std::function<void(std::size_t)>& drawCurve);

// `drawing` as its commands drew it, over the whole of a surface of `size`
// pixels: the grid, then every curve, the later over the earlier, each paced
// by `pacer`. A fault of the grid ends it, raised as the command's steps
// raise it; so does, once every curve is drawn, the first of a curve (one
// that had ended it, or one of the new size).
void DrawChart(platform::TCanvas& canvas, QSize size, const DrawingRecord& drawing,
               WorkingValues& values, const CurvePacer& pacer);

// The same with each curve paced by `pacing`, showing nothing and raising
// nothing: the message of the first fault is returned.
std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values,
                                        const CurvePacing& pacing = {});
