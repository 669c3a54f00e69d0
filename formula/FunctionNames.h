#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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
    ArcTanh,
    ArcSinh,
    ArcCosh,
    ArcTan,
    ArcSin,
    ArcCos,
    TanH,
    SinH,
    CosH,
    Tan,
    Sin,
    Cos,
    Sqrt,
    Sqr,
    Exp,
    LogDue,
    Log,
    Ln,
    Abs,
    Fact,
    Tronca,
    None
};

namespace detail {

// A name's letters packed into one whole number as they lie in memory (the
// first in the lowest byte), with the mask that keeps as many bytes as it has
// letters: the text at a place is then compared with a name in one step.
struct PackedName {
    std::uint64_t letters = 0;
    std::uint64_t mask = 0;
    FunctionId id = FunctionId::None;
};

static_assert(std::endian::native == std::endian::little, "names are packed first byte lowest");

// The names that begin with one letter, in the order of FunctionNames, so
// that a lookup tries only the few that can stand at a place ("A" begins the
// most, seven).
struct NamesWithFirstLetter {
    std::array<PackedName, 7> names{};
    std::size_t count = 0;
};

inline constexpr std::array<NamesWithFirstLetter, 26> kNamesByFirstLetter = [] {
    std::array<NamesWithFirstLetter, 26> table{};
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        const std::string_view name = FunctionNames[i];
        PackedName packed{0, (std::uint64_t{1} << (8 * name.size())) - 1,
                          static_cast<FunctionId>(i)};
        for (std::size_t k = 0; k < name.size(); ++k) {
            packed.letters |= std::uint64_t{static_cast<unsigned char>(name[k])} << (8 * k);
        }
        NamesWithFirstLetter& list = table[static_cast<std::size_t>(name[0] - 'A')];
        list.names.at(list.count++) = packed;
    }
    return table;
}();

}  // namespace detail

// The longest function name with which text begins, or None.
inline FunctionId FindFunctionName(std::string_view text) {
    if (text.empty() || !IsLetter(text[0]))
        return FunctionId::None;
    // The first eight characters, or all when fewer, with zeros after them,
    // which no name's letter equals.
    std::uint64_t chars = 0;
    if (text.size() >= sizeof chars) {
        std::memcpy(&chars, text.data(), sizeof chars);
    } else {
        std::memcpy(&chars, text.data(), text.size());
    }
    const detail::NamesWithFirstLetter& list =
        detail::kNamesByFirstLetter[static_cast<std::size_t>(text[0] - 'A')];
    for (std::size_t i = 0; i < list.count; ++i) {
        if ((chars & list.names[i].mask) == list.names[i].letters)
            return list.names[i].id;
    }
    return FunctionId::None;
}

constexpr std::string_view NameOf(FunctionId id) {
    return FunctionNames[static_cast<std::size_t>(id)];
}

}  // namespace fcalcd
