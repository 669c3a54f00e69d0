#pragma once

// The legend a chart of two or more curves carries when it leaves the
// program: a white box in a corner of the chart, each curve's colour beside
// its formula as typed, in the chart's order. The corner is the one where
// the box hides the fewest of the curves' pixels. A chart of one curve
// carries none, and on screen the legend panel stands in its place.

#include <QImage>
#include <QRectF>

#include "chart/DrawingRecord.h"

class QPainter;

// The corners, in the order they are preferred where they hide as many.
enum class LegendCorner { TopRight, BottomRight, TopLeft, BottomLeft };

bool CarriesLegend(const DrawingRecord& drawing);

// The corner of `chart`, the image of `drawing` as it was drawn at any
// resolution, where the legend hides the fewest curve pixels: those that
// differ from the drawing's grid alone.
LegendCorner QuietestCorner(const QImage& chart, const DrawingRecord& drawing);

// The legend's box in `corner` of the design's chart, in its pixels.
QRectF LegendBox(const DrawingRecord& drawing, LegendCorner corner);

// Paints the legend in `corner`, with the painter's units the design's
// chart pixels.
void PaintLegend(QPainter& painter, const DrawingRecord& drawing, LegendCorner corner);

// The chart's image as it leaves the program: `chart` itself, or a copy
// with the legend in its quietest corner.
QImage WithLegend(const QImage& chart, const DrawingRecord& drawing);
