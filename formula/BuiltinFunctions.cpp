// The pieces of the built-in functions that are formed once or kept out of
// line.

#include "BuiltinFunctions.h"

namespace fcalcd::builtin {

const Extended kLnTwo = std::log(2.0L);
const Extended kLnTen = std::log(10.0L);

double Factorial(std::int64_t n) {
    double product = 1;
    for (std::int64_t i = 1; i <= n; ++i)
        product = platform::StoreDouble(product * Extended(i));
    return product;
}

}  // namespace fcalcd::builtin
