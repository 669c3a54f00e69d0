// m / 10^k with one rounding to extended precision. Up to 10^27 the power is
// exact in extended and one division does it; beyond, the quotient is formed
// from whole numbers, so that a long fraction neither faults nor loses bits.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "NumberReading.h"

namespace fcalcd {

using platform::Extended;

namespace {

// A whole number in 32-bit limbs, least significant first. The room covers
// 5^k for every k that DivideByLargePowerOfTen works out (about 12 300 bits)
// and the doubled remainder beside it.
class BigWhole {
  public:
    static constexpr std::size_t kMaxLimbs = 400;

    explicit BigWhole(std::uint64_t value) {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    std::size_t BitLength() const {
        return size_ == 0 ? 0 : (size_ - 1) * 32 + std::bit_width(limbs_[size_ - 1]);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void ShiftLeft(std::size_t bits) {
        const std::size_t whole = bits / 32;
        const unsigned part = static_cast<unsigned>(bits % 32);
        if (size_ == 0)
            return;
        limbs_[size_ + whole] = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t wide = std::uint64_t{limbs_[i]} << part;
            limbs_[i + whole + 1] |= static_cast<std::uint32_t>(wide >> 32);
            limbs_[i + whole] = static_cast<std::uint32_t>(wide);
        }
        for (std::size_t i = 0; i < whole; ++i)
            limbs_[i] = 0;
        size_ += whole + 1;
        Trim();
    }

    bool NotLessThan(const BigWhole& other) const {
        if (size_ != other.size_)
            return size_ > other.size_;
        for (std::size_t i = size_; i-- > 0;) {
            if (limbs_[i] != other.limbs_[i])
                return limbs_[i] > other.limbs_[i];
        }
        return true;
    }

    // this -= other, for this >= other.
    void Subtract(const BigWhole& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t taken = (i < other.size_ ? other.limbs_[i] : 0) + borrow;
            borrow = limbs_[i] < taken;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        }
        Trim();
    }

    bool IsZero() const { return size_ == 0; }

  private:
    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::array<std::uint32_t, kMaxLimbs> limbs_{};
    std::size_t size_ = 0;
};

BigWhole PowerOfFive(std::size_t k) {
    constexpr std::uint32_t kFiveTo13 = 1220703125;
    BigWhole power(1);
    for (; k >= 13; k -= 13)
        power.Multiply(kFiveTo13);
    for (; k > 0; --k)
        power.Multiply(5);
    return power;
}

// m = s 2^e, so m / 10^k = (s / 5^k) 2^(e - k): the quotient of two whole
// numbers, formed to 66 or 67 bits by long division and rounded to 64 bits,
// half-way cases to even, with the remainder deciding what lies below.
Extended DivideByLargePowerOfTen(Extended m, std::size_t k) {
    int exponent = 0;
    const Extended fraction = std::frexp(m, &exponent);  // m = fraction 2^exponent
    const std::uint64_t s = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int e = exponent - 64;

    // A quotient below 2^-1100 lies far under the smallest double and stores
    // as 0; this also bounds k, and with it the size of 5^k.
    if (64.0 + e - static_cast<double>(k) * std::log2(10.0) < -1100)
        return 0;

    const BigWhole divisor = PowerOfFive(k);
    const std::size_t shift = divisor.BitLength() - std::bit_width(s) - 1;
    BigWhole remainder(s);
    remainder.ShiftLeft(shift);  // s 2^shift / 5^k lies in (1/4, 1)

    constexpr int kQuotientSteps = 67;
    __extension__ unsigned __int128 quotient = 0;  // a GCC and clang type beyond ISO C++
    for (int step = 0; step < kQuotientSteps; ++step) {
        remainder.ShiftLeft(1);
        quotient <<= 1;
        if (remainder.NotLessThan(divisor)) {
            remainder.Subtract(divisor);
            quotient |= 1;
        }
    }

    // quotient has 66 or 67 bits: keep the top 64, rounding on what is dropped
    // and on the remainder below it.
    const int dropped = std::bit_width(static_cast<std::uint64_t>(quotient >> 64));
    std::uint64_t kept = static_cast<std::uint64_t>(quotient >> dropped);
    const std::uint64_t rest = static_cast<std::uint64_t>(quotient) & ((1u << dropped) - 1);
    const std::uint64_t half = 1u << (dropped - 1);
    const bool roundUp = rest > half || (rest == half && (!remainder.IsZero() || (kept & 1) != 0));
    int scale = e - static_cast<int>(k) - static_cast<int>(shift) - kQuotientSteps + dropped;
    if (roundUp && ++kept == 0) {  // rounded up to 2^64
        kept = std::uint64_t{1} << 63;
        ++scale;
    }
    return std::ldexp(static_cast<Extended>(kept), scale);
}

}  // namespace

Extended DivideByPowerOfTen(Extended m, std::size_t k) {
    if (k < detail::kExactPowersOfTen.size())
        return m / detail::kExactPowersOfTen[k];
    if (m == 0)
        return 0;
    return DivideByLargePowerOfTen(m, k);
}

}  // namespace fcalcd
