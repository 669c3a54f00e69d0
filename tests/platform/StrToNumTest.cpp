#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/StrToNum.h"

namespace {

using platform::ConversionError;
using platform::Extended;
using platform::StrToFloat;
using platform::StrToInt;

// The message of the ConversionError that f raises, or a failure.
template <typename F>
std::string ConversionMessage(F&& f) {
    try {
        f();
    } catch (const ConversionError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no conversion error";
    return {};
}

TEST(StrToInt, ReadsDecimalAndHexadecimal) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"-0", 0},
        {"   7", 7},  // blanks before are allowed
        {"007", 7},
        {"0000000000000000000000000012", 12},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$ff", 255},
        {"$7FFFFFFF", INT32_MAX},
        {"x1A", 26},
        {"X1a", 26},
        {"0x10", 16},
        {"0X10", 16},
        {"  $10", 16},
        {"$0000000000000000000001", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(StrToInt, RefusesEverythingElseWithTheText) {
    const char* const rejected[] = {
        "", " ", "+", "-", "7 ", "\t7", "7\n", "- 5", "1.5", "1,5", "1e3", "12a", "abc",
        // beyond 32 signed bits, hexadecimal included
        "2147483648", "-2147483649", "99999999999999999999", "$80000000", "$FFFFFFFF",
        // a prefix with no digits, a sign before a prefix, a second prefix
        "$", "x", "0x", "-$1", "+x1", "0x-1", "$$1", "0x0x1", "$G",
        "\xEF\xBC\x93",  // a full-width digit three
    };
    for (const char* text : rejected) {
        EXPECT_EQ(ConversionMessage([&] { StrToInt(text); }),
                  "'" + std::string(text) + "' is not a valid integer value")
            << "'" << text << "'";
    }
}

TEST(StrToFloat, ReadsWithTheGivenSeparator) {
    struct Case {
        const char* comma;  // the same text with '.' in place of ',' must read alike
        Extended value;
    };
    const Case cases[] = {
        {"0,2", 0.2L},
        {"-0,2", -0.2L},
        {"+3", 3.0L},
        {"  1,5  ", 1.5L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {"1E3", 1000.0L},
        {"1e-3", 1e-3L},
        {"2,5E+2", 250.0L},
        {"-2,5e-0", -2.5L},
        {"000,00100", 0.001L},
        // beyond the double range, within the extended one
        {"1E400", 1e400L},
        {"-1,5E4000", -1.5e4000L},
        // below the normal range: silent, down to zero
        {"1E-400", 1e-400L},
        {"1E-5000", 0.0L},
    };
    for (const Case& c : cases) {
        std::string point = c.comma;
        for (char& ch : point)
            if (ch == ',')
                ch = '.';
        EXPECT_EQ(StrToFloat(c.comma, ','), c.value) << "'" << c.comma << "'";
        EXPECT_EQ(StrToFloat(point, '.'), c.value) << "'" << point << "'";
    }
}

TEST(StrToFloat, RoundsCorrectlyToExtended) {
    // 1 + 2^-64 lies half-way between 1 and the next extended value: it goes
    // to the even neighbour 1, and anything above it to the next value.
    const std::string half = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(StrToFloat(half, '.'), 1.0L);
    EXPECT_EQ(StrToFloat(half + "1", '.'), 1.0L + 0x1p-63L);
    EXPECT_EQ(StrToFloat("0,1", ','), 0.1L);
    EXPECT_NE(static_cast<double>(StrToFloat("0,1", ',')), StrToFloat("0,1", ','))
        << "the result is extended, rounded to double only where it is stored";
}

TEST(StrToFloat, RefusesEverythingElseWithTheText) {
    struct Case {
        const char* text;
        char separator;
    };
    const Case rejected[] = {
        {"", ','},
        {" ", ','},
        {"abc", ','},
        {",", ','},
        {"+", ','},
        {"-,", ','},
        {"1,2,3", ','},
        {"1E", ','},
        {"1E+", ','},
        {"E5", ','},
        {"1 E5", ','},
        {"1E 5", ','},
        {"1,5x", ','},
        {"- 1", ','},
        {"\t1", ','},
        {"1\n", ','},
        {"1'000", ','},
        {"inf", ','},
        {"NAN", ','},
        {"0x1p3", ','},
        {"$10", ','},
        // the other separator
        {"0.2", ','},
        {"0,2", '.'},
        // beyond even the extended range
        {"1E5000", ','},
        {"-1E5000", ','},
        {"\xC3\xA8", ','},  // è
    };
    for (const Case& c : rejected) {
        EXPECT_EQ(ConversionMessage([&] { StrToFloat(c.text, c.separator); }),
                  "'" + std::string(c.text) + "' is not a valid floating point value")
            << "'" << c.text << "' with '" << c.separator << "'";
    }
}

TEST(StrToFloat, StoringBeyondTheDoubleRangeIsAnOverflow) {
    EXPECT_THROW(platform::StoreDouble(StrToFloat("1E400", '.')), platform::FloatingPointError);
    EXPECT_EQ(platform::StoreDouble(StrToFloat("1E-400", '.')), 0.0);
}

}  // namespace
