#include "platform/StrToNum.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::size_t SkipBlanks(const std::string& text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

// The length of the prefix that announces a hexadecimal number at pos, or 0.
std::size_t HexPrefixLength(const std::string& text, std::size_t pos) {
    const auto isX = [&](std::size_t at) {
        return at < text.size() && (text[at] == 'x' || text[at] == 'X');
    };
    if (pos < text.size() && text[pos] == '$')
        return 1;
    if (isX(pos))
        return 1;
    if (pos < text.size() && text[pos] == '0' && isX(pos + 1))
        return 2;
    return 0;
}

[[noreturn]] void RaiseNotInteger(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void RaiseNotFloat(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid floating point value");
}

// The C locale, whatever the process's own locale says about numbers.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
    std::size_t pos = SkipBlanks(text, 0);
    bool negative = false;
    int base = 10;
    if (const std::size_t prefix = HexPrefixLength(text, pos); prefix > 0) {
        base = 16;
        pos += prefix;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size())
        RaiseNotInteger(text);

    // The magnitude, accumulated only while it can still fit: 2^31 for a
    // negative number, 2^31 - 1 otherwise.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit =
            base == 16 ? HexDigitValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0)
            RaiseNotInteger(text);
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            RaiseNotInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

Extended StrToFloat(const std::string& text, char decimalSeparator) {
    // [blanks] [sign] digits [sep digits] | [sign] sep digits, then
    // [(E|e) [sign] digits] [blanks], rewritten with '.' for the C reader.
    std::string number;
    std::size_t pos = SkipBlanks(text, 0);
    const auto takeSign = [&] {
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            number += text[pos++];
    };
    const auto takeDigits = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            number += text[pos++];
        return pos - start;
    };

    takeSign();
    std::size_t mantissaDigits = takeDigits();
    if (pos < text.size() && text[pos] == decimalSeparator) {
        number += '.';
        ++pos;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        RaiseNotFloat(text);
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        number += 'E';
        ++pos;
        takeSign();
        if (takeDigits() == 0)
            RaiseNotFloat(text);
    }
    if (SkipBlanks(text, pos) != text.size())
        RaiseNotFloat(text);

    // strtold_l rounds correctly to nearest; it flags both ends of the range
    // with ERANGE, and only the upper end (an infinite result) is refused.
    errno = 0;
    const Extended value = strtold_l(number.c_str(), nullptr, CLocale());
    if (errno == ERANGE && std::isinf(value))
        RaiseNotFloat(text);
    return value;
}

}  // namespace platform
