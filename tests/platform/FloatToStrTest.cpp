#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/FloatToStr.h"

namespace {

using platform::FloatToStr;

struct Case {
    double value;
    const char* comma;  // with ',' as separator; '.' must give the same text with '.'
};

const Case kCases[] = {
    // zero and sign
    {0.0, "0"},
    {-0.0, "0"},
    {-0.6, "-0,6"},
    {-2e-5, "-2E-5"},
    // fixed notation, separator only when fraction digits remain
    {0.1, "0,1"},
    {1.0, "1"},
    {1000.0, "1000"},
    {0.0001, "0,0001"},
    {123456.789, "123456,789"},
    {0.8, "0,8"},
    {2.4000000000000004, "2,4"},  // 3 / 5 * 4 in doubles: the 16th digit is dropped
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {999999999999999.0, "999999999999999"},
    // an exact half at the 16th digit goes to the even neighbour
    {100000000000000.5, "100000000000000"},
    {100000000000001.5, "100000000000002"},
    // scientific notation: no "+", no leading zeros in the exponent
    {0.00001, "1E-5"},
    {8e-5, "8E-5"},
    {1e15, "1E15"},
    {1.5e20, "1,5E20"},
    {1.25e-7, "1,25E-7"},
    {123456789012345678.0, "1,23456789012346E17"},
    {DBL_MAX, "1,79769313486232E308"},
    {4.9406564584124654e-324, "4,94065645841247E-324"},
    // the notation follows the value rounded to 15 digits
    {999999999999999.9, "1E15"},
    {std::nextafter(0.0001, 0.0), "0,0001"},
    {9.99999999999994e-5, "9,99999999999994E-5"},
};

TEST(FloatToStrTest, FormatsWithEitherSeparator) {
    for (const Case& c : kCases) {
        EXPECT_EQ(FloatToStr(c.value, ','), c.comma) << "value " << c.value;
        std::string point = c.comma;
        for (char& ch : point)
            if (ch == ',')
                ch = '.';
        EXPECT_EQ(FloatToStr(c.value, '.'), point) << "value " << c.value;
    }
}

TEST(FloatToStrTest, NonFiniteValuesGiveAWord) {
    EXPECT_EQ(FloatToStr(DBL_MAX * 2, ','), "INF");
    EXPECT_EQ(FloatToStr(-DBL_MAX * 2, ','), "-INF");
    EXPECT_EQ(FloatToStr(0.0 / 0.0, ','), "NAN");
}

// The readout's shorter forms: fewer digits, and a lower bound for the
// exponent form; the notation still follows the rounded value.
TEST(FloatToStrTest, FormatsWithFewerDigits) {
    struct Short {
        double value;
        int digits;
        int fixedBelowExponent;
        const char* text;
    };
    const Short cases[] = {
        {1234.5678, 6, 6, "1234,57"},
        {12345678.0, 6, 6, "1,23457E7"},
        {999999.4, 6, 6, "999999"},
        {999999.5, 6, 6, "1E6"},
        {0.000123456789, 6, 6, "0,000123457"},
        {0.0000123456789, 6, 6, "1,23457E-5"},
        {-3.01256, 4, 4, "-3,013"},
        {9999.4, 4, 4, "9999"},
        {12346.0, 4, 4, "1,235E4"},
        {12345.0, 4, 4, "1,234E4"},  // an exact half goes to the even neighbour
        {-0.0, 4, 4, "0"},
    };
    for (const Short& c : cases)
        EXPECT_EQ(platform::FormatSignificant(c.value, c.digits, c.fixedBelowExponent, ','), c.text)
            << "value " << c.value << ", " << c.digits << " digits";
}

}  // namespace
