#pragma once

namespace platform {

// The decimal separator of the user's regional settings, used by the settings
// boxes and the axis labels (formulas always take the point). The program sets
// it from the system locale at start-up; tests set it directly.
extern char DecimalSeparator;

}  // namespace platform
