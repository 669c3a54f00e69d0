#pragma once

// The key points of a drawn curve, measured on the formula engine to the
// precision of a double: its greatest and least values, the band around its
// maximum, its crossings of a level and its slopes at both ends of the drawn
// range. Only the samples the curve drew count; every value given is what
// the engine gives at the point's X.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/CurveFormula.h"

struct KeyPointSettings {
    double relative = -3;  // R: the band's edges are the crossings of the maximum + R
    double level = 0;      // A: the level whose crossings are listed
};

// In the order the points are listed.
enum class KeyPointKind {
    Massimo,
    Minimo,
    BandaInf,
    BandaSup,
    Larghezza,
    Centro,
    Q,
    Livello,
    PendenzaInizio,
    PendenzaFine,
};

// The kind's name in a list: "massimo", "minimo", "banda-inf", "banda-sup",
// "larghezza", "centro", "Q", "livello", "pendenza-inizio", "pendenza-fine".
std::string_view KeyPointName(KeyPointKind kind);

struct KeyPoint {
    KeyPointKind kind;
    // Where the point lies; for a slope the drawn end it is taken at; none
    // for larghezza, centro and Q.
    std::optional<double> x;
    // F(x); for a slope, units per decade; for larghezza, centro and Q, the
    // quantity.
    double value;
};

struct KeyPoints {
    // By kind, in KeyPointKind's order; a kind that does not exist on the
    // curve is left out. Crossings of the level in order of X.
    std::vector<KeyPoint> points;
    // The formula's evaluations the finding took, the samples' own included.
    std::int64_t evaluations = 0;
};

// Crossings of the level beyond these many, in order of X, are not looked for.
inline constexpr int kMostLevelCrossings = 100;

// The key points of the curve that drew samples at `abscissas`, in drawing
// order. A sample without a value ends a stretch of the curve: no crossing
// spans it, and the band's edges lie in the maximum's own stretch. An extreme
// between two samples that have values is refined on the engine; larghezza,
// centro and Q exist when the maximum is such an extreme and both band edges
// exist.
KeyPoints FindKeyPoints(const CurveFormula& formula, std::span<const double> abscissas,
                        const KeyPointSettings& settings = {});
