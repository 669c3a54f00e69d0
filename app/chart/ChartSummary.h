#pragma once

// What a chart shows, in a few Italian sentences for a screen reader: its
// grid's settings, each curve with its colour and formula (a refused
// formula with the reason it was refused), a curve its user stopped and the
// fault that ended the drawing.

#include <QString>
#include <string>

#include "chart/DrawingRecord.h"

// The summary of `drawing`; `fault` is the message of the fault that ended
// it, empty when it is not known.
QString ChartSummary(const DrawingRecord& drawing, const std::string& fault, char decimalSeparator);
