#pragma once

// The numbers behind a drawn chart, for a spreadsheet: the samples its
// curves drew, as CurvesCsv writes them.

#include <cstdint>
#include <string>

#include "chart/DrawingRecord.h"

// A row for each sample the chart's curves drew, in drawing order, as far as
// the one that drew most: its abscissa, then each curve's value there, as
// the engine gives it with the curve's own error byte. A curve has an empty
// cell where the engine gives it no value (the copy of its byte comes back
// set, or the evaluation faults) and past the sample where a fault or its
// user ended it. The samples are those of a chart `plotWidth` pixels wide.
std::string ChartCsv(const DrawingRecord& drawing, std::int32_t plotWidth);
