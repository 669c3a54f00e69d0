// The formula check: a scan over pairs of neighbouring characters.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "FunctionNames.h"
#include "fcalcd.h"

namespace fcalcd {

std::string FramedFormula;

namespace {

// Character classes, numbered as the rows and columns of TransitionTable; 0
// for a character that has none. "^" stands alone as the current (left)
// character of a pair but joins "*", "+" and "/" as the next one, while "-"
// joins them as the current character and stands alone as the next one.
enum CharClass : std::uint8_t {
    kNone,
    kX,
    kOpen,
    kClose,
    kCaret,     // "^"; as the next character also "*", "+", "/"
    kOperator,  // "*", "+", "-", "/"; as the next character only "-"
    kLetter,
    kDigit,
    kPoint,
    kDollar
};

constexpr std::array<std::uint8_t, 256> ClassTable(bool asNext) {
    std::array<std::uint8_t, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = kLetter;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = kDigit;
    table['X'] = kX;
    table['('] = kOpen;
    table[')'] = kClose;
    table['^'] = kCaret;
    table['*'] = table['+'] = table['/'] = asNext ? kCaret : kOperator;
    table['-'] = kOperator;
    table['.'] = kPoint;
    table['$'] = kDollar;
    return table;
}

constexpr std::array<std::uint8_t, 256> kCurrentClass = ClassTable(false);
constexpr std::array<std::uint8_t, 256> kNextClass = ClassTable(true);

// Rows: class of the current character; columns: class of the next one, both
// counted from 1. "1" the pair may stand, "0" it may not, "V" a function name
// begins at the next character.
constexpr char TransitionTable[9][10] = {
    //       X ( ) ^ - L 9 . $    (columns: "^" stands for "*" "+" "/" "^")
    "001110001",  // X
    "11001V100",  // (
    "001110001",  // )
    "010000000",  // ^
    "11000V100",  // * + - /
    "010000000",  // letter
    "001110111",  // digit
    "000000100",  // .
    "11001V100",  // $
};

// The state of one check. Positions count from 1, as the scan is described.
class FormulaScan {
  public:
    FormulaScan(const std::string& framed, std::uint8_t& error) : text_(framed), error_(error) {}

    void Run();

    // The position in the framed text, counted from 0, of the second
    // character of the pair that the scan refused; 0 when it refused none.
    std::size_t RefusedAt() const { return refusedAt_; }

  private:
    char At(std::size_t position) const { return text_[position - 1]; }
    void LookUpFunctionName();
    void MatchFunctionName(std::string_view candidate, std::size_t advance);

    std::string_view text_;
    std::uint8_t& error_;
    std::size_t ScanPos = 1;
    std::ptrdiff_t ParenDepth = 0;
    char CheckState = '1';
    std::size_t refusedAt_ = 0;
};

void FormulaScan::Run() {
    while (ScanPos < text_.size() && CheckState != '0' && error_ == 0) {
        const char current = At(ScanPos);
        const std::uint8_t currentClass = kCurrentClass[static_cast<unsigned char>(current)];
        if (current == '(')
            ++ParenDepth;
        if (currentClass == kNone)
            CheckState = '0';

        // The next character is classed even when the current one failed.
        const char next = At(ScanPos + 1);
        const std::uint8_t nextClass = kNextClass[static_cast<unsigned char>(next)];
        if (next == ')' && --ParenDepth < 0)
            CheckState = '0';
        if (nextClass == kNone)
            CheckState = '0';

        if (CheckState != '0')
            CheckState = TransitionTable[currentClass - 1][nextClass - 1];
        if (CheckState == 'V')
            LookUpFunctionName();
        // A refused pair, or a name that is not in the list.
        if (CheckState == '0' || error_ != 0)
            refusedAt_ = ScanPos;
        ++ScanPos;
    }
    if (CheckState == '0' || ParenDepth != 0)
        error_ = 1;
}

// Tries the text at the next character against the names, longest length
// first, so that the longest name standing there is taken; on a match the scan
// moves on to the name's last letter. No name has 5 letters.
void FormulaScan::LookUpFunctionName() {
    for (const std::size_t length : {7, 6, 4, 3, 2}) {
        MatchFunctionName(text_.substr(ScanPos, length), length - 1);
        if (error_ == 0)
            return;
    }
}

void FormulaScan::MatchFunctionName(std::string_view candidate, std::size_t advance) {
    error_ = 1;
    for (const std::string_view name : FunctionNames) {
        if (candidate == name) {
            error_ = 0;
            ScanPos += advance;
            return;
        }
    }
}

// "$", a "0" when the formula begins with "-(", the formula upper-cased, "$".
std::string Framed(const std::string& formula) {
    std::string framed;
    framed.reserve(formula.size() + 3);
    framed += '$';
    if (formula.size() >= 2 && formula[0] == '-' && formula[1] == '(')
        framed += '0';
    for (const char c : formula) {
        framed += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    framed += '$';
    return framed;
}

}  // namespace

void CheckFormula(const std::string& formula, std::uint8_t& error) {
    error = 0;
    FramedFormula = Framed(formula);
    FormulaScan(FramedFormula, error).Run();
}

std::size_t FormulaErrorPosition(const std::string& formula) {
    const std::string framed = Framed(formula);
    std::uint8_t error = 0;
    FormulaScan scan(framed, error);
    scan.Run();
    if (error == 0)
        return std::string::npos;
    // Only parentheses left open: the end. Otherwise the refused character,
    // less the leading "$" and any "0" put in front; the closing "$" is the
    // end too.
    if (scan.RefusedAt() == 0)
        return formula.size();
    const std::size_t framing = framed.size() - formula.size() - 1;
    return std::min(std::max(scan.RefusedAt(), framing) - framing, formula.size());
}

}  // namespace fcalcd
