/*
 * Defines the shared, changeable decimal separator, a point at start-up.
 */
#include "platform/FormatSettings.h"

namespace platform {

char DecimalSeparator = '.';

}  // namespace platform
