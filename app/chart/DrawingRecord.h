#pragma once

// What the chart holds after the last drawing command. Redraws, the readout,
// the legend and the exports use this record, never what the boxes or the
// settings hold later: the radio buttons and "Inserisci F(x)" change the
// settings without drawing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/PlotSettings.h"

enum class DrawingKind {
    None,          // nothing drawn yet
    Grid,          // "Disegna Assi Log" or "Inserisci  X, Y"
    GridAndCurve,  // a chart of curves: "Disegna" and the commands that add to it
    Cleared,       // "Cancella"
};

// One curve of a chart, as it was drawn.
struct RecordedCurve {
    std::string framedFormula;      // the text the engine evaluates
    std::string typedFormula;       // UTF-8, as its user typed it, for the legend
    std::uint8_t formulaError = 0;  // the error byte its samples were given
    // A curve that a fault ended: the index (from 0, in the order the samples
    // are taken) of the sample whose fault ended it; -1 for a fault of the
    // grid, before its first sample.
    bool faulted = false;
    std::int64_t faultSample = -1;
    // A curve its user stopped: samples [0, stopSample) are drawn.
    bool stopped = false;
    std::int64_t stopSample = -1;
    std::size_t colour = 0;  // its place in kCurvePalette

    // The samples drawn, and taken when it is drawn again: up to the fault
    // or the stop, all of them (-1) otherwise.
    std::int64_t SampleLimit() const {
        return faulted ? std::max<std::int64_t>(faultSample, 0) : stopped ? stopSample : -1;
    }

    // How its last drawing ended: each ending takes the place of the other.
    void MarkFault(std::int64_t sample) {
        faulted = true;
        faultSample = sample;
        stopped = false;
        stopSample = -1;
    }
    void MarkStop(std::int64_t sample) {
        stopped = true;
        stopSample = sample;
        faulted = false;
        faultSample = -1;
    }

    bool operator==(const RecordedCurve&) const = default;
};

struct DrawingRecord {
    DrawingKind kind = DrawingKind::None;
    PlotSettings settings;
    // The chart's curves, in the order they were drawn, the later over the
    // earlier: one after "Disegna", none for the other kinds.
    std::vector<RecordedCurve> curves;
    // The last command was ended by a fault: in the grid, and then every
    // curve is marked as faulted before its first sample, or in the curve
    // marked so.
    bool faulted = false;

    bool operator==(const DrawingRecord&) const = default;
};
