#pragma once

// The curves of a drawing whose key points are measured, each over the
// samples it drew. The window's panel and the command line take the list of
// curves from here alone, so that every curve a chart holds is measured
// alike.

#include <cstdint>
#include <vector>

#include "chart/DrawingRecord.h"
#include "chart/KeyPoints.h"

struct CurveToMeasure {
    int number;  // on the chart, from 1
    CurveFormula formula;
    std::vector<double> abscissas;  // of the samples it drew, in drawing order
};

// The curves `drawing` drew on a chart `plotWidth` pixels wide, in the
// chart's order: the curve of a "Disegna", over samples [0,
// CurveSampleLimit()) of its table. A curve that never began (its grid
// faulted) has no samples; a drawing without a curve lists none.
std::vector<CurveToMeasure> CurvesToMeasure(const DrawingRecord& drawing, std::int32_t plotWidth);

struct MeasuredCurve {
    int number;
    KeyPoints points;
};

// The key points of each curve CurvesToMeasure lists.
std::vector<MeasuredCurve> MeasureCurves(const DrawingRecord& drawing, std::int32_t plotWidth,
                                         const KeyPointSettings& settings);
