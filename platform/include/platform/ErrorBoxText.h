#pragma once

// The text of an error as the application's error box shows it, and as the
// command line prints it.

#include <string>

namespace platform {

// The message as the box shows it: a "." is appended when the code of its
// last character is higher than that of ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace platform
