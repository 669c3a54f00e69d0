#pragma once

// A curve's colour as the window's lists show it beside the curve: a short
// thick stroke, as the curve is drawn.

#include <QIcon>
#include <QSize>

#include "canvas/Canvas.h"

inline constexpr QSize kSwatchSize(16, 9);

QIcon CurveSwatch(platform::TColor color);
