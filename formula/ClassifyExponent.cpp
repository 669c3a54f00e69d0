// Whether a power of a negative base has a real value, and its sign, read from
// the text of the exponent. The exponent p/q is taken as (|base|^p)^(1/q)
// with the sign of base^p: an even p gives a positive power, an odd p over an
// odd q a negative one, an odd p over an even q none.

#include <cstdint>

#include "Arithmetic.h"
#include "FormulaChars.h"

namespace fcalcd {

namespace {

bool HoldsLetter(std::string_view text) {
    for (const char c : text) {
        if (IsLetter(c))
            return true;
    }
    return false;
}

// The leading digits as a signed 32-bit whole number, stopping before a
// further digit once the value passes 214748364. Only the parity is used.
bool ReadsEven(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c) || value > 214748364)
            break;
        value = 10 * value + (c - '0');
    }
    return value % 2 == 0;
}

}  // namespace

// A scan that reaches the end of the text finds no real value.
ExponentClass ClassifyExponent(std::string_view text, std::size_t caret) {
    std::size_t i = caret + 1;

    // The opening run of "(" and "-": one "(" only.
    int opened = 0;
    for (; i < text.size() && (text[i] == '(' || text[i] == '-'); ++i) {
        if (text[i] == '(' && ++opened > 1)
            return kNoRealValue;
    }

    // The body, up to the first ")": digits and letters, with at most one "/".
    const std::size_t bodyStart = i;
    std::size_t slash = std::string_view::npos;
    for (; i < text.size() && text[i] != ')'; ++i) {
        switch (text[i]) {
        case '*':
        case '+':
        case '-':
        case '.':
        case '^':
            return kNoRealValue;
        case '/':
            if (slash != std::string_view::npos)
                return kNoRealValue;
            slash = i;
            break;
        default:
            break;
        }
    }
    if (i == text.size())
        return kNoRealValue;
    const std::string_view body = text.substr(bodyStart, i - bodyStart);

    if (slash == std::string_view::npos) {  // a whole exponent
        if (HoldsLetter(body))
            return kNoRealValue;
        return ReadsEven(body) ? kPositivePower : kNegativePower;
    }
    const std::string_view numerator = text.substr(bodyStart, slash - bodyStart);
    const std::string_view denominator = text.substr(slash + 1, i - slash - 1);
    if (HoldsLetter(numerator))
        return kNoRealValue;
    if (ReadsEven(numerator))
        return kPositivePower;
    if (HoldsLetter(denominator))
        return kNoRealValue;
    return ReadsEven(denominator) ? kNoRealValue : kNegativePower;
}

}  // namespace fcalcd
