#pragma once

// Doubles as the files this program writes hold them: 17 significant digits,
// as printf's "%.17g" gives them in the C locale, with "." whatever the
// user's locale says, so that each reads back to the same double.

#include <optional>
#include <string>
#include <string_view>

// The text of a finite double.
std::string DoubleText(double value);

// The finite double such a text stands for, correctly rounded; nothing for a
// text that is not one number alone (no blanks, no "+", no comma, no
// infinity).
std::optional<double> DoubleOfText(std::string_view text);
