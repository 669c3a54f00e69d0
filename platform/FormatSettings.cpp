#include "FormatSettings.h"

namespace platform {

char DecimalSeparator = '.';

}  // namespace platform
