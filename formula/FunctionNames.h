#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "FormulaChars.h"

namespace fcalcd {

// The function names of the formula language. Ordering rule: where one name
// begins another, the longer comes first (LOGDUE before LOG, SQRT before SQR),
// so the first name in this order found at a place is the longest one there.
inline constexpr std::array<std::string_view, 21> FunctionNames = {
    "ARCTANH", "ARCSINH", "ARCCOSH", "ARCTAN", "ARCSIN", "ARCCOS", "TANH",
    "SINH",    "COSH",    "TAN",     "SIN",    "COS",    "SQRT",   "SQR",
    "EXP",     "LOGDUE",  "LOG",     "LN",     "ABS",    "FACT",   "TRONCA"};

// One entry per name, in the order of FunctionNames.
enum class FunctionId : std::uint8_t {
    ArcTanh, ArcSinh, ArcCosh, ArcTan, ArcSin, ArcCos, TanH,
    SinH,    CosH,    Tan,     Sin,    Cos,    Sqrt,   Sqr,
    Exp,     LogDue,  Log,     Ln,     Abs,    Fact,   Tronca,
    None
};

namespace detail {

// The names that begin with each letter, in the order of FunctionNames, so
// that a lookup tries only the few names that can stand at a place.
struct NamesByFirstLetter {
    std::array<std::array<FunctionId, FunctionNames.size()>, 26> ids{};
    std::array<std::uint8_t, 26> count{};
};

inline constexpr NamesByFirstLetter kNamesByFirstLetter = [] {
    NamesByFirstLetter table;
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        const std::size_t letter = static_cast<std::size_t>(FunctionNames[i][0] - 'A');
        table.ids[letter][table.count[letter]++] = static_cast<FunctionId>(i);
    }
    return table;
}();

}  // namespace detail

// The longest function name with which text begins, or None. A character
// that is no letter must follow somewhere (the closing "$" of a framed
// formula, the end of a C string): the comparison stops at it at the latest,
// as no name holds one.
constexpr FunctionId FindFunctionName(const char* text) {
    if (!IsLetter(text[0])) return FunctionId::None;
    const std::size_t letter = static_cast<std::size_t>(text[0] - 'A');
    for (std::size_t i = 0; i < detail::kNamesByFirstLetter.count[letter]; ++i) {
        const FunctionId id = detail::kNamesByFirstLetter.ids[letter][i];
        const std::string_view name = FunctionNames[static_cast<std::size_t>(id)];
        std::size_t same = 1;  // the first letter chose the list
        while (same < name.size() && text[same] == name[same]) ++same;
        if (same == name.size()) return id;
    }
    return FunctionId::None;
}

constexpr std::string_view NameOf(FunctionId id) {
    return FunctionNames[static_cast<std::size_t>(id)];
}

}  // namespace fcalcd
