#pragma once

#include <cstdint>
#include <string_view>

namespace fcalcd {

// The value of a framed formula at x, computed while the text is read, as
// EvaluateFormula defines it: 0 whenever error is non-zero afterwards, and a
// text that is not framed (empty, or without the closing "$") sets error.
// The prepared form gives the same bits, bytes and faults; this reading is
// kept as the reference that tests and the fuzz target compare it with.
// Its recursion needs the stack that the prepared form's preparation needs.
double EvaluateByReading(std::string_view framed, std::uint8_t& error, double x);

// Whether a text is framed as the check frames it, so that it can be read.
inline bool IsFramed(std::string_view text) { return !text.empty() && text.back() == '$'; }

}  // namespace fcalcd
