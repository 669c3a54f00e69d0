/*
 * Turns a kind of floating-point fault into a thrown FloatingPointError that keeps the kind and
 * takes its what() text from a fixed table.
 */
#include "platform/FloatFault.h"

namespace platform {

namespace {

const char* FaultMessage(FloatFault fault) {
    switch (fault) {
    case FloatFault::Overflow:
        return "Floating point overflow";
    case FloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case FloatFault::DivisionByZero:
        return "Floating point division by zero";
    }
    // An enum class can hold a value outside its enumerators through a cast; such a value still
    // gets a message.
    return "Invalid floating point operation";
}

}  // namespace

FloatingPointError::FloatingPointError(FloatFault fault)
    : std::runtime_error(FaultMessage(fault)), fault_(fault) {}

void RaiseFloatFault(FloatFault fault) { throw FloatingPointError(fault); }

}  // namespace platform
