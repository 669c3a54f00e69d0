// The general reading of a number: any count of digits, and a run that a
// second "." or an "X" stops.

#include "NumberReading.h"

#include <cstdint>

namespace fcalcd {

using platform::Extended;

namespace {

// While m stays below this, 10 m + digit fits 64 bits; an extended holds every
// such whole number exactly, so gathering in an integer gives the very same m.
constexpr std::uint64_t kExactGatherLimit = (UINT64_MAX - 9) / 10;

}  // namespace

NumberRun detail::ReadAnyNumber(const char* run) {
    std::size_t i = 0;
    std::uint64_t exact = 0;
    Extended wide = 0;  // m, once it no longer fits the integer
    bool isWide = false;
    bool inFraction = false;
    bool stopped = false;  // a second "." or an "X" ended the reading
    std::size_t fractionDigits = 0;

    for (;; ++i) {
        const char c = run[i];
        if (IsDigit(c)) {
            if (stopped)
                continue;
            const unsigned digit = static_cast<unsigned>(c - '0');
            if (isWide) {
                wide = 10 * wide + digit;
            } else if (exact <= kExactGatherLimit) {
                exact = 10 * exact + digit;
            } else {
                isWide = true;
                wide = 10 * static_cast<Extended>(exact) + digit;
            }
            if (inFraction)
                ++fractionDigits;
        } else if (c == '.') {
            if (inFraction)
                stopped = true;
            inFraction = true;
        } else if (c == 'X') {
            stopped = true;
        } else {
            break;
        }
    }

    const Extended m = isWide ? wide : static_cast<Extended>(exact);
    if (std::isinf(m)) [[unlikely]]
        platform::RaiseFloatFault(platform::FloatFault::Overflow);
    const bool divide = !stopped && fractionDigits != 0;
    return {platform::StoreDouble(divide ? DivideByPowerOfTen(m, fractionDigits) : m), i};
}

}  // namespace fcalcd
