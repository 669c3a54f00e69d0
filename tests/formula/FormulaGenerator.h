#pragma once

// Seeded random formulas for the regression check: well-formed ones drawn
// from the grammar, with the numbers and arguments that sit on the guards,
// and mutated copies that the check mostly rejects. Everything derives from
// the seed through integer steps only, so a seed gives the same texts and
// abscissas with any compiler and library.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FunctionNames.h"

namespace fcalcd::testing {

// SplitMix64: small, fast, and fully specified.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

  private:
    std::uint64_t state_;
};

inline double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Abscissas on and around the edges that the engine's guards and faults
// know, and the extremes of the double range.
inline const double kEdgeAbscissas[] = {
    0.0,
    -0.0,
    FromBits(1),
    -FromBits(1),
    FromBits(0x000FFFFFFFFFFFFFull),
    2.2250738585072014e-308,
    1.7976931348623157e308,
    -1.7976931348623157e308,
    9223372036854775808.0,
    -9223372036854775808.0,
    9223372036854774784.0,
    -9223372036854774784.0,
    1e-6,
    1.0000000000000002e-6,
    -1e-6,
    1e-11,
    1.1e-11,
    0.999999,
    0.9999991,
    -0.999999,
    0.999999999,
    1.0,
    -1.0,
    1.0000000000000002,
    0.9999999999999999,
    2.0,
    -2.0,
    0.5,
    -0.5,
    3.0,
    -3.0,
    25.0,
    -25.0,
    24.999999999999996,
    1.570796,
    1.5707963267948966,
    1.531,
    1.53,
    50.0,
    170.0,
    170.99999999999997,
    171.0,
    710.4758,
    711.0,
    -711.0,
    11356.52,
    12000.0,
    1.3407807929942596e154,
    1.3407807929942597e154,
    -1e10,
    -3e9,
    1000.0,
    0.001,
    1e300,
    -1e300,
    1e-300,
    3.141592653589793,
    1e6,
    0.2,
    __builtin_inf(),
    -__builtin_inf(),
    __builtin_nan(""),
};

// An abscissa: an edge, or one of any sign and magnitude with random bits.
inline double RandomAbscissa(Random& random) {
    if (random.OneIn(2))
        return random.Pick(kEdgeAbscissas);
    // Exponents from about 1e-30 to 1e30, mostly near 1.
    const std::uint64_t exponent = 1023 - 100 + random.Below(200);
    const std::uint64_t bits = (random.Next() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
    return FromBits(bits);
}

class FormulaGenerator {
  public:
    explicit FormulaGenerator(Random& random) : random_(random) {}

    // A formula that the check accepts, nested up to maxDepth.
    std::string WellFormed(int maxDepth) {
        std::string text;
        Expression(text, maxDepth, true);
        return text;
    }

    // A copy of formula with one to three edits: a character deleted,
    // inserted, replaced, two swapped, a piece doubled or the tail cut.
    std::string Mutated(std::string formula) {
        static constexpr std::string_view kAlphabet = "X()^*+-/.0123456789$ ,ASINCOHLGTRQPEUDFBZ";
        const std::size_t edits = 1 + random_.Below(3);
        for (std::size_t e = 0; e < edits; ++e) {
            const std::size_t at = formula.empty() ? 0 : random_.Below(formula.size());
            const char c = kAlphabet[random_.Below(kAlphabet.size())];
            switch (random_.Below(6)) {
            case 0:
                if (!formula.empty())
                    formula.erase(at, 1);
                break;
            case 1:
                formula.insert(at, 1, c);
                break;
            case 2:
                if (!formula.empty())
                    formula[at] = c;
                break;
            case 3:
                if (at + 1 < formula.size())
                    std::swap(formula[at], formula[at + 1]);
                break;
            case 4:
                formula.insert(at, formula.substr(at, random_.Below(8)));
                break;
            default:
                formula.resize(at);
                break;
            }
        }
        return formula;
    }

  private:
    // <expression> = <term> {("+" | "-") <term>}; a leading "-" only at the
    // start of the formula or of a parenthesis.
    void Expression(std::string& text, int depth, bool mayBeginWithMinus) {
        if (mayBeginWithMinus && random_.OneIn(6))
            text += '-';
        Term(text, depth);
        while (random_.OneIn(3)) {
            text += random_.OneIn(2) ? '+' : '-';
            Term(text, depth);
        }
    }

    void Term(std::string& text, int depth) {
        Power(text, depth);
        while (random_.OneIn(3)) {
            text += random_.OneIn(2) ? '*' : '/';
            Power(text, depth);
        }
    }

    void Power(std::string& text, int depth) {
        Primary(text, depth);
        while (random_.OneIn(5)) {
            text += "^(";
            Exponent(text, depth);
            text += ')';
        }
    }

    // The exponent's shape decides a negative base's power: whole numbers,
    // fractions, signs, and the shapes that have no real value.
    void Exponent(std::string& text, int depth) {
        static const char* const kShapes[] = {
            "2",   "3",  "-3",  "1/3", "-1/3",  "2/3",   "4/2",  "1/2",         "0.5",
            "2.0", "X",  "2*1", "(2)", "1/(3)", "2/(3)", "2/X",  "12345678901", "2147483649",
            "0",   "-1", "50",  "-50", "1/2/3", "1/X",   "-(2)", "10",          "-10"};
        if (depth > 0 && random_.OneIn(3)) {
            Expression(text, depth - 1, true);
        } else {
            text += random_.Pick(kShapes);
        }
    }

    void Primary(std::string& text, int depth) {
        const std::size_t kind = depth > 0 ? random_.Below(8) : random_.Below(3);
        if (kind == 0) {
            text += 'X';
        } else if (kind <= 2) {
            Number(text);
        } else if (kind <= 4) {
            text += '(';
            Expression(text, depth - 1, true);
            text += ')';
        } else {
            text += FunctionNames[random_.Below(FunctionNames.size())];
            text += '(';
            Expression(text, depth - 1, true);
            text += ')';
        }
    }

    void Number(std::string& text) {
        static const char* const kNumbers[] = {"0",
                                               "1",
                                               "2",
                                               "3",
                                               "10",
                                               "0.5",
                                               "0.2",
                                               "1000",
                                               "007",
                                               "1.2.3",
                                               "3.14.15",
                                               "0.000001",
                                               "0.0000011",
                                               "0.00000000001",
                                               "0.000000000011",
                                               "0.999999",
                                               "0.9999991",
                                               "0.999999999",
                                               "1.0001",
                                               "1.570796",
                                               "1.5708",
                                               "1.531",
                                               "1.53",
                                               "24.9",
                                               "25",
                                               "30",
                                               "50",
                                               "170",
                                               "171",
                                               "710",
                                               "711",
                                               "12000",
                                               "10000000000",
                                               "9223372036854775807",
                                               "9223372036854775808",
                                               "10000000000000000000",
                                               "123456789012345678901234567890",
                                               "0.1234567890123456789012345",
                                               "1.0000000000000000000000000000001"};
        if (random_.OneIn(3)) {
            text += random_.Pick(kNumbers);
            return;
        }
        // Beyond the double range when stored, and beyond the extended range
        // while its digits are gathered.
        if (random_.OneIn(400)) {
            text += '1' + std::string(random_.OneIn(4) ? 5000 : 310, '0');
            return;
        }
        const std::size_t digits = 1 + random_.Below(random_.OneIn(8) ? 30 : 4);
        for (std::size_t i = 0; i < digits; ++i)
            text += static_cast<char>('0' + random_.Below(10));
        if (random_.OneIn(2)) {
            text += '.';
            const std::size_t fraction = 1 + random_.Below(random_.OneIn(8) ? 40 : 4);
            for (std::size_t i = 0; i < fraction; ++i)
                text += static_cast<char>('0' + random_.Below(10));
        }
    }

    Random& random_;
};

}  // namespace fcalcd::testing
