#pragma once

// The processor's sticky flags of the three trapped faults: overflow, invalid
// operation and division by zero. The x87 unit, which computes the extended
// values and stores them as doubles, and the SSE unit, which compares
// doubles, each keep their own; an operation that faults sets its unit's
// flag, which stays set until it is cleared. The flags belong to the thread
// that raised them.

namespace platform {

// Whether either unit holds one of the three flags, once every operation
// before has stored what it computes. Reading them waits for the x87 unit's
// operations before to finish: it costs as much as several of them.
inline bool FaultFlagsRaised() {
    // The three flags take the same bits in the x87 status word and in MXCSR:
    // invalid operation 0x01, division by zero 0x04, overflow 0x08.
    constexpr unsigned kFaultBits = 0x01 | 0x04 | 0x08;
    unsigned short x87Status;
    unsigned sseStatus;
    asm volatile("fnstsw %0" : "=am"(x87Status) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(sseStatus) : : "memory");
    return ((x87Status | sseStatus) & kFaultBits) != 0;
}

// Clears the three flags in both units, and no others.
void ClearFaultFlags();

}  // namespace platform
