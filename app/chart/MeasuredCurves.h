#pragma once

// The curves of a drawing whose key points are measured, each over the
// samples it drew. The window's panel and the command line take the list of
// curves from here alone, so that every curve a chart holds is measured
// alike.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chart/DrawingRecord.h"
#include "chart/KeyPoints.h"

struct CurveToMeasure {
    int number;  // on the chart, from 1
    CurveFormula formula;
    std::vector<double> abscissas;  // of the samples it drew, in drawing order
};

// The curves `drawing` drew on a chart `plotWidth` pixels wide, in the
// chart's order (curva 1 is the first drawn), each over the samples it drew:
// [0, SampleLimit()) of its table. A curve that never began (its grid
// faulted) has no samples; a drawing without curves lists none.
std::vector<CurveToMeasure> CurvesToMeasure(const DrawingRecord& drawing, std::int32_t plotWidth);

struct MeasuredCurve {
    int number;
    KeyPoints points;
};

// The key points of each curve CurvesToMeasure lists.
std::vector<MeasuredCurve> MeasureCurves(const DrawingRecord& drawing, std::int32_t plotWidth,
                                         const KeyPointSettings& settings);

// How a table writes its numbers.
using NumberWriter = std::function<std::string(double)>;

// A point of a curve as a row of a table: the curve's number, the point's
// name, its abscissa (empty for larghezza, centro and Q) and its value.
std::array<std::string, 4> PointRow(int curve, const KeyPoint& point, const NumberWriter& number);

// The table of the measured curves as text: a line of the columns' names,
// then a line for each point of each curve in their order, the cells
// separated by tabs.
std::string PointTable(const std::vector<MeasuredCurve>& curves, const NumberWriter& number);
