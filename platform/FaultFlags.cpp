/*
 * Clears the sticky overflow, invalid-operation and division-by-zero flags, leaving underflow and
 * inexact as they were.
 */
#include "platform/FaultFlags.h"

#include <cfenv>

namespace platform {

void ClearFaultFlags() { std::feclearexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO); }

}  // namespace platform
