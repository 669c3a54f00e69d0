#pragma once

#include <stdexcept>

namespace platform {

// The three trapped floating-point faults. Underflow, denormal operands and
// inexact results pass silently; these three end the running command.
enum class FloatFault { Overflow, InvalidOperation, DivisionByZero };

// The one exception type for a trapped fault; what() is the text the error
// box shows.
class FloatingPointError : public std::runtime_error {
  public:
    explicit FloatingPointError(FloatFault fault);
    FloatFault fault() const noexcept { return fault_; }

  private:
    FloatFault fault_;
};

[[noreturn]] void RaiseFloatFault(FloatFault fault);

}  // namespace platform
