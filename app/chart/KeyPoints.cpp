#include "chart/KeyPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/FloatFault.h"
#include "platform/XMath.h"

using platform::Extended;

namespace {

// In KeyPointKind's order.
constexpr std::array<std::string_view, 10> kNames = {
    "massimo", "minimo", "banda-inf", "banda-sup",       "larghezza",
    "centro",  "Q",      "livello",   "pendenza-inizio", "pendenza-fine",
};

// 10^0.1: a tenth of a decade, as a factor of X.
constexpr Extended kTenthOfADecade = 1.25892541179416721042395410639580060609L;
// (√5 − 1) / 2: where golden section puts its inner points.
constexpr double kGoldenSection = 0.6180339887498948482;

// A point of the curve: a drawn sample, or an extreme found between two.
struct Node {
    double x;
    std::optional<double> f;
};

// +1 above the level, -1 below, 0 on it.
int SideOf(double f, double level) { return (f > level) - (f < level); }

// Whether x lies strictly between a and b, in either order.
bool StrictlyBetween(double x, double a, double b) {
    return std::min(a, b) < x && x < std::max(a, b);
}

class KeyPointFinder {
  public:
    KeyPointFinder(const CurveFormula& formula, std::span<const double> abscissas,
                   const KeyPointSettings& settings)
        : formula_(formula), settings_(settings) {
        Sample(abscissas);
    }

    KeyPoints Find() {
        const std::optional<std::size_t> greatest = ExtremeOf(+1);
        if (greatest) {
            std::size_t top = *greatest;
            std::size_t bottom = *ExtremeOf(-1);
            const std::optional<Node> peak = Inside(top) ? Refined(top, +1) : std::nullopt;
            const std::optional<Node> trough = Inside(bottom) ? Refined(bottom, -1) : std::nullopt;
            // Among the nodes, a refined extreme is a point of the curve that
            // the crossings take into account: a peak narrower than the
            // samples' spacing still has its band.
            if (const std::optional<std::size_t> at =
                    peak ? InsertNear(top, *peak) : std::nullopt) {
                bottom += *at <= bottom ? 1 : 0;
                top = *at;
            }
            if (const std::optional<std::size_t> at =
                    trough ? InsertNear(bottom, *trough) : std::nullopt) {
                top += *at <= top ? 1 : 0;
                bottom = *at;
            }
            FindExtremesAndBand(top, bottom, peak.has_value());
            FindLevelCrossings();
        }
        FindSlopes();
        std::stable_sort(found_.points.begin(), found_.points.end(),
                         [](const KeyPoint& a, const KeyPoint& b) { return a.kind < b.kind; });
        return std::move(found_);
    }

  private:
    std::optional<double> F(double x) {
        ++found_.evaluations;
        return formula_.At(x);
    }

    void Add(KeyPointKind kind, std::optional<double> x, double value) {
        found_.points.push_back({kind, x, value});
    }

    // A sample that repeats the abscissa before it (where one decade ends
    // and the next begins) repeats its value too, and is taken once.
    void Sample(std::span<const double> abscissas) {
        nodes_.reserve(abscissas.size() + 2);
        for (const double x : abscissas) {
            if (nodes_.empty() || nodes_.back().x != x)
                nodes_.push_back({x, F(x)});
        }
    }

    // The first node of the greatest value of sign x F, if any has a value.
    std::optional<std::size_t> ExtremeOf(int sign) const {
        std::optional<std::size_t> extreme;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].f && (!extreme || sign * *nodes_[i].f > sign * *nodes_[*extreme].f))
                extreme = i;
        }
        return extreme;
    }

    // Whether node k's neighbours on both sides have values: then the
    // extreme at k lies between them.
    bool Inside(std::size_t k) const {
        return k > 0 && k + 1 < nodes_.size() && nodes_[k - 1].f && nodes_[k + 1].f;
    }

    // The extreme of sign x F between node k's neighbours, which have
    // values: the point found by golden section down to neighbouring
    // doubles, or node k when none beats it. Every point evaluated is a
    // candidate, so noise at a flat top costs nothing. None where the point
    // found lies at a pole: there a neighbouring double has no value or
    // differs from it by more than the samples around it differ, where a
    // smooth extreme is flat.
    std::optional<Node> Refined(std::size_t k, int sign) {
        const Node& sample = nodes_[k];
        double a = std::min(nodes_[k - 1].x, nodes_[k + 1].x);
        double b = std::max(nodes_[k - 1].x, nodes_[k + 1].x);
        Node best = sample;
        const auto score = [&](double x) {
            const std::optional<double> f = F(x);
            if (!f)
                return -std::numeric_limits<double>::infinity();
            if (sign * *f > sign * *best.f)
                best = {x, f};
            return sign * *f;
        };
        double c = b - kGoldenSection * (b - a);
        double d = a + kGoldenSection * (b - a);
        if (!(a < c && c < d && d < b))
            return sample;
        double scoreC = score(c);
        double scoreD = score(d);
        for (;;) {
            if (scoreC >= scoreD) {
                b = d;
                d = c;
                scoreD = scoreC;
                c = b - kGoldenSection * (b - a);
                if (!(a < c && c < d))
                    break;
                scoreC = score(c);
            } else {
                a = c;
                c = d;
                scoreC = scoreD;
                d = a + kGoldenSection * (b - a);
                if (!(c < d && d < b))
                    break;
                scoreD = score(d);
            }
        }
        if (best.x == sample.x)
            return sample;
        const Extended spread = std::max(std::fabs(Extended{*nodes_[k - 1].f} - *sample.f),
                                         std::fabs(Extended{*nodes_[k + 1].f} - *sample.f));
        for (const double direction : {-1.0, 1.0}) {
            const std::optional<double> f =
                F(std::nextafter(best.x, direction * std::numeric_limits<double>::infinity()));
            if (!f || std::fabs(Extended{*f} - *best.f) > spread)
                return std::nullopt;
        }
        return best;
    }

    // Puts node between the two neighbouring nodes near node k whose
    // abscissas enclose it, and gives its index; none for node k itself.
    std::optional<std::size_t> InsertNear(std::size_t k, const Node& node) {
        const std::size_t last = std::min(k + 2, nodes_.size() - 1);
        for (std::size_t j = k < 2 ? 0 : k - 2; j < last; ++j) {
            if (StrictlyBetween(node.x, nodes_[j].x, nodes_[j + 1].x)) {
                nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(j + 1), node);
                return j + 1;
            }
        }
        return std::nullopt;
    }

    // Calls found with each crossing of level met from node `from` on, by
    // steps of `step` (+1 or -1), before node `to`, until found answers
    // false. A node without a value ends a stretch: no crossing spans it.
    void ScanCrossings(double level, std::ptrdiff_t from, std::ptrdiff_t to, int step,
                       const std::function<bool(const Node&)>& found) {
        const Node* offLevel = nullptr;  // the last node off the level in this stretch
        const Node* onLevel = nullptr;   // the first node on the level since offLevel
        for (std::ptrdiff_t i = from; i != to; i += step) {
            const Node& node = nodes_[static_cast<std::size_t>(i)];
            if (!node.f) {
                offLevel = onLevel = nullptr;
                continue;
            }
            const int side = SideOf(*node.f, level);
            if (side == 0) {
                if (onLevel == nullptr)
                    onLevel = &node;
                continue;
            }
            if (offLevel != nullptr && side != SideOf(*offLevel->f, level)) {
                const std::optional<Node> crossing =
                    onLevel != nullptr ? *onLevel : Bisect(*offLevel, node, level);
                if (crossing && !found(*crossing))
                    return;
            }
            offLevel = &node;
            onLevel = nullptr;
        }
    }

    // The crossing of level between two nodes on opposite sides of it: the
    // double, of the two neighbouring doubles between which F - level
    // changes sign, where |F - level| is smaller (the lesser X on a tie).
    // None where a point between has no value or |F - level| ends greater
    // than at both nodes: the sign changed across a pole, not through the
    // level.
    std::optional<Node> Bisect(const Node& from, const Node& to, double level) {
        const auto off = [level](const Node& node) { return std::fabs(Extended{*node.f} - level); };
        const Extended bound = std::max(off(from), off(to));
        Node a = from;
        Node b = to;
        for (;;) {
            const double x = std::midpoint(a.x, b.x);
            if (x == a.x || x == b.x)
                break;
            const Node m{x, F(x)};
            if (!m.f)
                return std::nullopt;
            const int side = SideOf(*m.f, level);
            if (side == 0)
                return m;
            (side == SideOf(*a.f, level) ? a : b) = m;
        }
        const Node& nearer = off(a) < off(b) || (off(a) == off(b) && a.x < b.x) ? a : b;
        if (off(nearer) > bound)
            return std::nullopt;
        return nearer;
    }

    // Massimo and minimo, and the band's edges: the crossings of the
    // maximum + R nearest to it on each side, in its own stretch.
    void FindExtremesAndBand(std::size_t top, std::size_t bottom, bool peakInside) {
        const Node peak = nodes_[top];
        Add(KeyPointKind::Massimo, peak.x, *peak.f);
        Add(KeyPointKind::Minimo, nodes_[bottom].x, *nodes_[bottom].f);

        std::ptrdiff_t first = static_cast<std::ptrdiff_t>(top);
        while (first > 0 && nodes_[static_cast<std::size_t>(first - 1)].f)
            --first;
        std::ptrdiff_t end = static_cast<std::ptrdiff_t>(top) + 1;
        while (static_cast<std::size_t>(end) < nodes_.size() &&
               nodes_[static_cast<std::size_t>(end)].f)
            ++end;
        const double level = *peak.f + settings_.relative;
        std::optional<double> below;  // the edge at lesser X
        std::optional<double> above;
        const auto edge = [&](const Node& crossing) {
            (crossing.x < peak.x ? below : above) = crossing.x;
            Add(crossing.x < peak.x ? KeyPointKind::BandaInf : KeyPointKind::BandaSup, crossing.x,
                *crossing.f);
            return false;
        };
        ScanCrossings(level, static_cast<std::ptrdiff_t>(top), first - 1, -1, edge);
        ScanCrossings(level, static_cast<std::ptrdiff_t>(top), end, +1, edge);
        if (!peakInside || !below || !above)
            return;
        // On a chart of negative abscissas the centre keeps their sign and Q
        // stays positive.
        const double width = *above - *below;
        Add(KeyPointKind::Larghezza, std::nullopt, width);
        Add(KeyPointKind::Centro, std::nullopt,
            std::copysign(static_cast<double>(std::sqrt(Extended{*below} * *above)), peak.x));
        Add(KeyPointKind::Q, std::nullopt, std::fabs(peak.x) / width);
    }

    // The first crossings of A in order of X.
    void FindLevelCrossings() {
        std::vector<KeyPoint> crossings;
        const auto add = [&](const Node& crossing) {
            crossings.push_back({KeyPointKind::Livello, crossing.x, *crossing.f});
            return crossings.size() < std::size_t{kMostLevelCrossings};
        };
        const auto count = static_cast<std::ptrdiff_t>(nodes_.size());
        if (nodes_.front().x <= nodes_.back().x)
            ScanCrossings(settings_.level, 0, count, +1, add);
        else
            ScanCrossings(settings_.level, count - 1, -1, -1, add);
        // Where one decade's last abscissa and the next's first differ, they
        // may stand one double out of order.
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const KeyPoint& a, const KeyPoint& b) { return *a.x < *b.x; });
        found_.points.insert(found_.points.end(), crossings.begin(), crossings.end());
    }

    // Over the first and the last tenth of a decade of the drawn range.
    void FindSlopes() {
        if (nodes_.empty())
            return;
        AddSlope(KeyPointKind::PendenzaInizio, nodes_.front(), kTenthOfADecade, +1);
        AddSlope(KeyPointKind::PendenzaFine, nodes_.back(), 1 / kTenthOfADecade, -1);
    }

    // The slope per decade between end and end x factor, whose direction
    // from end is `direction` along the curve's range.
    void AddSlope(KeyPointKind kind, const Node& end, Extended factor, int direction) {
        if (!end.f)
            return;
        try {
            const std::optional<double> other = F(platform::StoreDouble(end.x * factor));
            if (other)
                Add(kind, end.x,
                    platform::StoreDouble((Extended{*other} - *end.f) * 10 * direction));
        } catch (const platform::FloatingPointError&) {
            // Beyond the range of a double: no slope.
        }
    }

    const CurveFormula& formula_;
    const KeyPointSettings& settings_;
    std::vector<Node> nodes_;
    KeyPoints found_;
};

}  // namespace

std::string_view KeyPointName(KeyPointKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

KeyPoints FindKeyPoints(const CurveFormula& formula, std::span<const double> abscissas,
                        const KeyPointSettings& settings) {
    return KeyPointFinder(formula, abscissas, settings).Find();
}
