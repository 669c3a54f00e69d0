#pragma once

// The plot settings and the checked formula as they are when the program
// starts, so that every window test begins from there.

#include "UVarnek.h"
#include "fcalcd.h"

inline void RestoreStartUpSettings() {
    DecadeCount = 2;
    StartDecade = 0.1;
    YTickCount = 10;
    YFullScale = 0;
    FormulaText.clear();
    FormulaError = 0;
    fcalcd::FramedFormula.clear();
}
