#pragma once

// A recorded drawing made again on any canvas: the grid of its settings and,
// for a curve, its formula's samples up to the one whose fault had ended it
// or where its user stopped it.

#include <QSize>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

// Draws `drawing` over the whole of a surface of `size` pixels, as its
// command drew it. Shows nothing and raises nothing: a fault, the one that
// ended the command or one of the new size, ends it where it stands, and
// its message is returned.
std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values);
