#pragma once

// The samples of drawn curves as CSV text (RFC 4180) for a spreadsheet: a
// header "x,curva1,curva2,…", then a row per sample in drawing order with its
// abscissa and each curve's value; "," between cells, and numbers as
// DoubleText writes them, so that each reads back to the same double.

#include <optional>
#include <string>
#include <vector>

// A curve's values, one per sample; nothing where the curve has no value. A
// column may end before the samples do (a drawing stopped or ended by a
// fault): its cells after the end are empty.
using CurveColumn = std::vector<std::optional<double>>;

// The table of the samples at `abscissas`, in their order (an abscissa that
// ends one decade and begins the next stands in two rows), with a column for
// each curve. Rows end with CR LF.
std::string CurvesCsv(const std::vector<double>& abscissas, const std::vector<CurveColumn>& curves);
