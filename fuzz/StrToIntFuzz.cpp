// Feeds arbitrary bytes to StrToInt and compares its answer with a plain
// reading of the same text: blanks, then a signed decimal or an unsigned
// hexadecimal number after "$", "x", "X", "0x" or "0X", read into 64 bits
// and accepted only inside the 32-bit range. A refusal must carry the
// conversion's own message with the whole text quoted.

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/StrToNum.h"

namespace {

bool AllDigits(const std::string& text, int base) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!(base == 16 ? std::isxdigit(u) : std::isdigit(u)))
            return false;
    }
    return !text.empty();
}

// The value the text stands for, when it is a number that fits in 32 bits.
std::optional<std::int32_t> PlainReading(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string number = text.substr(start);
    int base = 10;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        if (number.starts_with(prefix)) {
            number.erase(0, std::string(prefix).size());
            base = 16;
            break;
        }
    }
    std::string digits = number;
    if (base == 10 && (number[0] == '+' || number[0] == '-'))
        digits.erase(0, 1);
    if (!AllDigits(digits, base))
        return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, base);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = PlainReading(text);
    try {
        const std::int32_t value = platform::StrToInt(text);
        if (!expected || value != *expected)
            __builtin_trap();
    } catch (const platform::ConversionError& error) {
        if (expected || error.Message() != "'" + text + "' is not a valid integer value")
            __builtin_trap();
    }
    return 0;
}
