#include "export/DoubleText.h"

#include <charconv>
#include <cmath>

std::string DoubleText(double value) {
    // Room for a sign, 17 digits, a point and an exponent of three digits.
    char text[32];
    const auto end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 17);
    return std::string(text, end.ptr);
}

std::optional<double> DoubleOfText(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
