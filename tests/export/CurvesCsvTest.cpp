// The curves' samples as CSV: the header, the rows in drawing order, empty
// cells, and every number read back to the same double.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "export/CurvesCsv.h"
#include "export/DoubleText.h"

namespace {

using Row = std::vector<std::string>;

// The CSV's rows, each split into its cells; every row must end with CR LF.
std::vector<Row> Cells(const std::string& csv) {
    std::vector<Row> rows;
    std::size_t start = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a row without CR LF at " << start;
        if (end == std::string::npos)
            break;
        Row row(1);
        for (std::size_t i = start; i < end; ++i) {
            if (csv[i] == ',')
                row.emplace_back();
            else
                row.back() += csv[i];
        }
        rows.push_back(row);
        start = end + 2;
    }
    return rows;
}

// The double a cell holds, read by the standard library.
double Read(const std::string& cell) {
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << cell;
    return value;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(CurvesCsvTest, HeaderRowsAndEmptyCells) {
    // Two decades from 0.1 meet at 1: that abscissa has a row for each.
    const std::vector<double> abscissas = {0.1, 1, 1, 10};
    const std::vector<CurveColumn> curves = {
        {0.5, std::nullopt, -2, 1e-300}, {std::nullopt, 3},  // stopped after its second sample
    };
    EXPECT_EQ(CurvesCsv(abscissas, curves),
              "x,curva1,curva2\r\n"
              "0.10000000000000001,0.5,\r\n"
              "1,,3\r\n"
              "1,-2,\r\n"
              "10,1e-300,\r\n");
    EXPECT_EQ(CurvesCsv({}, {}), "x\r\n");
}

// Doubles whose shortest decimal text is not 17 digits, or whose 17 digits
// are the only ones that come back, at the ends of the range and at zero's
// two signs.
TEST(CurvesCsvTest, EveryValueReadsBackBitForBit) {
    const double values[] = {
        0.1,
        1.0 / 3,
        2.0 / 3,
        0.1 + 0.2,
        1e23,
        -0.0,
        0.0,
        std::nextafter(1.0, 2.0),
        std::nextafter(1.0, 0.0),
        9007199254740993.0,  // 2^53 + 1, rounded to an even neighbour
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        -20 * std::log10(std::sqrt(2.0)),  // a first-order low-pass at its corner, in dB
        5e-324,
        123456789012345678.0,
    };
    std::vector<double> abscissas;
    CurveColumn column;
    for (const double value : values) {
        abscissas.push_back(std::abs(value) + 1);
        column.push_back(value);
    }
    const std::vector<Row> rows = Cells(CurvesCsv(abscissas, {column, column}));
    ASSERT_EQ(rows.size(), std::size(values) + 1);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const Row& row = rows[i + 1];
        ASSERT_EQ(row.size(), 3u) << i;
        EXPECT_EQ(Bits(Read(row[0])), Bits(abscissas[i])) << row[0];
        EXPECT_EQ(Bits(Read(row[1])), Bits(values[i])) << row[1];
        EXPECT_EQ(row[2], row[1]);
        const std::optional<double> ours = DoubleOfText(row[1]);
        ASSERT_TRUE(ours) << row[1];
        EXPECT_EQ(Bits(*ours), Bits(values[i])) << row[1];
    }
}

TEST(DoubleTextTest, OnlyOneFiniteNumberAloneIsRead) {
    EXPECT_EQ(DoubleText(1000), "1000");
    EXPECT_EQ(DoubleText(-0.0), "-0");
    EXPECT_EQ(DoubleText(1e300), "1.0000000000000001e+300");
    EXPECT_EQ(DoubleOfText("1.5e3"), 1500.0);
    for (const char* refused : {"", " 1", "1 ", "+1", "1,5", "1.5x", "inf", "nan", "1e999", "x"})
        EXPECT_FALSE(DoubleOfText(refused)) << refused;
}

}  // namespace
