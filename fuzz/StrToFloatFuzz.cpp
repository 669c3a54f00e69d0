// Feeds arbitrary bytes to StrToFloat, once with "," and once with "." as the
// decimal separator, and holds its answer against strtold in the C locale
// (the process's own, as nothing here sets another) reading the same text
// with the separator rewritten to ".":
// - an accepted text is written only with digits, signs, "E", "e", the
//   separator and blanks, strtold reads it whole (trailing blanks aside), and
//   the two values agree once rounded to double;
// - a text strtold reads whole, written only with digits, signs, "E", "e",
//   the separator and blanks, is accepted unless its value overflows;
// - a refusal carries the conversion's own message with the whole text quoted.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SameDouble.h"
#include "platform/StrToNum.h"

namespace {

struct CReading {
    bool whole;  // strtold took every character but trailing blanks
    bool overflow;
    long double value;
};

CReading ReadWithStrtold(std::string text, char separator) {
    for (char& c : text)
        if (c == separator)
            c = '.';
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long double value = std::strtold(begin, &end);
    const bool overflow = errno == ERANGE && std::isinf(value);
    const std::size_t rest = static_cast<std::size_t>(end - begin);
    const bool whole = end != begin && text.find_first_not_of(' ', rest) == std::string::npos;
    return {whole, overflow, value};
}

// Digits, signs, exponent letters, the separator and blanks only: the decimal
// form both readers share, leaving out what only strtold takes (hexadecimal,
// "inf", "nan", other white space).
bool InDecimalAlphabet(const std::string& text, char separator) {
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' ||
              c == separator || c == ' '))
            return false;
    return true;
}

void Check(const std::string& text, char separator) {
    const CReading reference = ReadWithStrtold(text, separator);
    try {
        const long double value = platform::StrToFloat(text, separator);
        if (!InDecimalAlphabet(text, separator) || !reference.whole || reference.overflow ||
            !SameDouble(value, reference.value))
            __builtin_trap();
    } catch (const platform::ConversionError& error) {
        if (error.Message() != "'" + text + "' is not a valid floating point value")
            __builtin_trap();
        if (reference.whole && !reference.overflow && InDecimalAlphabet(text, separator))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text, ',');
    Check(text, '.');
    return 0;
}
