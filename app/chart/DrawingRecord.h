#pragma once

// What the last drawing command drew. Redraws, the readout and the exports
// use this record, never what the boxes or the settings hold later: the
// radio buttons and "Inserisci F(x)" change the settings without drawing.

#include <cstdint>
#include <string>

#include "chart/PlotSettings.h"

enum class DrawingKind {
    None,          // nothing drawn yet
    Grid,          // "Disegna Assi Log" or "Inserisci  X, Y"
    GridAndCurve,  // "Disegna"
    Cleared,       // "Cancella"
};

struct DrawingRecord {
    DrawingKind kind = DrawingKind::None;
    PlotSettings settings;
    // For a curve: the framed formula it plotted and the error byte its
    // samples were given.
    std::string framedFormula;
    std::uint8_t formulaError = 0;
    // A drawing that a fault ended: for a curve, the index (from 0, in the
    // order the samples are taken) of the sample whose fault ended it.
    bool faulted = false;
    std::int64_t faultSample = -1;
    // A curve its user stopped: samples [0, stopSample) are drawn.
    bool stopped = false;
    std::int64_t stopSample = -1;

    // The samples a curve drawn again from this record takes: up to the
    // fault or the stop, all of them (-1) otherwise.
    std::int64_t CurveSampleLimit() const {
        return faulted ? faultSample : stopped ? stopSample : -1;
    }
};
