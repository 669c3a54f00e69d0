#pragma once

// A settings box's number as a script or a file gives it, with a point or a
// comma before the fraction, so that neither need know the user's locale.

#include <string>

#include "platform/StrToNum.h"

// Reads the text as the box reads it with that separator; raises
// platform::ConversionError for any other text.
inline platform::Extended ReadSettingsNumber(const std::string& text) {
    const char separator = text.find(',') != std::string::npos ? ',' : '.';
    return platform::StrToFloat(text, separator);
}
