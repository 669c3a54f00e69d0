#pragma once

// The number conversions of the settings boxes. Pure functions: the decimal
// separator is passed in, and the process's C locale plays no part.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/XMath.h"

namespace platform {

// A text that is not a number of the asked kind. Message() is the message the
// error box shows; what() gives the same text only up to a NUL, which the
// quoted text may hold.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

// A whole number that fits in 32 signed bits: decimal with an optional sign,
// or hexadecimal after "$", "x", "X", "0x" or "0X" (no sign). Blanks may
// precede it but not follow it. Otherwise raises ConversionError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// An optionally signed decimal number with decimalSeparator before the
// fraction and an optional exponent after "E" or "e", blanks allowed before
// and after. The result is correctly rounded to extended precision; values
// below its range read as zero. A value beyond the extended range, or any
// other text, raises ConversionError
// "'<text>' is not a valid floating point value".
Extended StrToFloat(const std::string& text, char decimalSeparator);

}  // namespace platform
