// The formula check: a scan over pairs of neighbouring characters, which also
// tells where and why it refused a formula.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "FunctionNames.h"
#include "RefusalReasons.h"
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

// Why a pair is refused, for each "0" of TransitionTable; "-" for the pairs
// that may stand. The letters are those of Refusal.
constexpr char RefusedPairs[9][10] = {
    //       X ( ) ^ - L 9 . $
    "oo---oop-",  // X: a missing operator, or a point with no digit before it
    "--tt---pt",  // (
    "oo---oop-",  // )
    "e-eeeeeee",  // ^: only "(" may follow
    "--ttm--pt",  // * + - /
    "n-nnnnnnn",  // letter: a function name, only "(" may follow
    "oo---o---",  // digit
    "dddddd-dd",  // .: only a digit may follow
    "--tt---pt",  // $
};

constexpr bool RefusedPairsMatchTransitions() {
    for (std::size_t row = 0; row < 9; ++row) {
        for (std::size_t column = 0; column < 9; ++column) {
            const char why = RefusedPairs[row][column];
            if ((TransitionTable[row][column] == '0') != (why != '-'))
                return false;
            if (SentenceOf(static_cast<Refusal>(why)).empty() && why != '-')
                return false;
        }
    }
    return true;
}
static_assert(RefusedPairsMatchTransitions(), "every refused pair, and only those, has a sentence");

// The state of one check. Positions count from 1, as the scan is described.
class FormulaScan {
  public:
    FormulaScan(const std::string& framed, std::uint8_t& error) : text_(framed), error_(error) {}

    void Run();

    // The position in the framed text, counted from 0, of the second
    // character of the pair that the scan refused; 0 when it refused none.
    std::size_t RefusedAt() const { return refusedAt_; }

    // Why the scan refused, as a sentence for the user.
    std::string Reason() const;

  private:
    char At(std::size_t position) const { return text_[position - 1]; }
    void LookUpFunctionName();
    void MatchFunctionName(std::string_view candidate, std::size_t advance);
    // Refuses the pair in hand; of several reasons, the first found is told.
    void Refuse(Refusal why) {
        if (CheckState != '0')
            refusal_ = why;
        CheckState = '0';
    }
    std::string WordBefore() const;
    std::string WordAfter() const;

    std::string_view text_;
    std::uint8_t& error_;
    std::size_t ScanPos = 1;
    std::ptrdiff_t ParenDepth = 0;
    char CheckState = '1';
    std::size_t refusedAt_ = 0;
    Refusal refusal_ = Refusal::None;
    std::string_view name_;  // the function name found last
};

void FormulaScan::Run() {
    while (ScanPos < text_.size() && CheckState != '0' && error_ == 0) {
        const char current = At(ScanPos);
        const std::uint8_t currentClass = kCurrentClass[static_cast<unsigned char>(current)];
        if (current == '(')
            ++ParenDepth;
        if (currentClass == kNone)
            Refuse(Refusal::Character);

        // The next character is classed even when the current one failed.
        const char next = At(ScanPos + 1);
        const std::uint8_t nextClass = kNextClass[static_cast<unsigned char>(next)];
        if (next == ')' && --ParenDepth < 0)
            Refuse(Refusal::StrayClose);
        if (nextClass == kNone)
            Refuse(Refusal::Character);

        if (CheckState != '0') {
            CheckState = TransitionTable[currentClass - 1][nextClass - 1];
            refusal_ = static_cast<Refusal>(RefusedPairs[currentClass - 1][nextClass - 1]);
        }
        if (CheckState == 'V')
            LookUpFunctionName();
        // A refused pair, or a name that is not in the list.
        if (CheckState == '0' || error_ != 0)
            refusedAt_ = ScanPos;
        ++ScanPos;
    }
    if (CheckState == '0' || ParenDepth != 0)
        error_ = 1;
    if (refusal_ == Refusal::None && ParenDepth != 0)
        refusal_ = Refusal::Unbalanced;
}

// Tries the text at the next character against the names, longest length
// first, so that the longest name standing there is taken; on a match the scan
// moves on to the name's last letter. No name has 5 letters.
void FormulaScan::LookUpFunctionName() {
    for (const std::size_t length : {7, 6, 4, 3, 2}) {
        const std::string_view candidate = text_.substr(ScanPos, length);
        MatchFunctionName(candidate, length - 1);
        if (error_ == 0) {
            name_ = candidate;
            return;
        }
    }
    refusal_ = Refusal::UnknownName;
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

constexpr bool InNumber(char c) { return IsDigit(c) || c == '.'; }

// A number or name longer than this shows only its part next to the refused
// place, and "…" for the rest.
constexpr std::size_t kShownLength = 12;

std::string Shortened(std::string_view word, bool keepStart) {
    if (word.size() <= kShownLength)
        return std::string(word);
    if (keepStart)
        return std::string(word.substr(0, kShownLength - 1)) + "…";
    return "…" + std::string(word.substr(word.size() - kShownLength + 1));
}

// The side of the refused pair before the place: the number, X, function name
// or sign that ends there; "" at the formula's start, and when only
// parentheses are left open.
std::string FormulaScan::WordBefore() const {
    if (refusedAt_ < 2)
        return "";
    const std::size_t end = refusedAt_;
    const char last = text_[end - 1];
    // A letter other than X stands first in a pair only as the last letter of
    // a function name that the scan found.
    if (IsLetter(last) && last != 'X')
        return std::string(name_);
    if (!InNumber(last))
        return std::string(1, last);
    std::size_t begin = end - 1;
    while (begin > 0 && InNumber(text_[begin - 1]))
        --begin;
    return Shortened(text_.substr(begin, end - begin), false);
}

// The side after the place: the number, X, function name, other run of letters
// or single character that begins there; "" at the formula's end.
std::string FormulaScan::WordAfter() const {
    const std::size_t begin = refusedAt_;
    if (begin == 0 || begin + 1 == text_.size())
        return "";
    const char first = text_[begin];
    // The closing "$" ends every run.
    std::size_t end = begin + 1;
    if (IsLetter(first) && first != 'X') {
        const FunctionId name = FindFunctionName(text_.substr(begin));
        if (name != FunctionId::None)
            return std::string(NameOf(name));
        while (IsLetter(text_[end]))
            ++end;
    } else if (InNumber(first)) {
        while (InNumber(text_[end]))
            ++end;
    }
    return Shortened(text_.substr(begin, end - begin), true);
}

// A sign stands in «», a number, X or a name as it is.
std::string Shown(const std::string& word) {
    const bool sign = word.size() == 1 && !IsDigit(word[0]) && !IsLetter(word[0]);
    return sign ? "«" + word + "»" : word;
}

// The kind of sentence for a refusal, with its sides: a missing term reads
// otherwise at the formula's start or end, and some characters have a
// sentence of their own.
Refusal Worded(Refusal kind, const std::string& before, const std::string& after) {
    if (kind == Refusal::MissingTerm) {
        if (before.empty())
            return after.empty() ? Refusal::EmptyFormula : Refusal::MissingTermFirst;
        return after.empty() ? Refusal::MissingTermLast : Refusal::MissingTerm;
    }
    if (kind == Refusal::Character) {
        const char c = after.empty() ? '\0' : after[0];
        if (c == ' ')
            return Refusal::Space;
        if (c == ',')
            return Refusal::Comma;
        return (c > ' ' && c < '\x7F') ? Refusal::Character : Refusal::UnnamedCharacter;
    }
    return kind;
}

void ReplaceOnce(std::string& text, std::string_view placeholder, const std::string& word) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), word);
}

std::string FormulaScan::Reason() const {
    const std::string before = WordBefore();
    const std::string after = WordAfter();
    std::string sentence(SentenceOf(Worded(refusal_, before, after)));
    ReplaceOnce(sentence, "%1", Shown(before));
    ReplaceOnce(sentence, "%2", Shown(after));
    return sentence;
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

// The check run on a formula as typed, apart from FramedFormula, to tell where
// and why it refuses it.
class SeparateCheck {
  public:
    explicit SeparateCheck(const std::string& formula)
        : formula_(formula), framed_(Framed(formula)), scan_(framed_, error_) {
        scan_.Run();
    }

    bool Refused() const { return error_ != 0; }

    // Only parentheses left open: the end. Otherwise the refused character,
    // less the leading "$" and any "0" put in front; the closing "$" is the
    // end too.
    std::size_t Position() const {
        if (scan_.RefusedAt() == 0)
            return formula_.size();
        const std::size_t framing = framed_.size() - formula_.size() - 1;
        return std::min(std::max(scan_.RefusedAt(), framing) - framing, formula_.size());
    }

    std::string Reason() const { return scan_.Reason(); }

  private:
    const std::string& formula_;
    const std::string framed_;
    std::uint8_t error_ = 0;
    FormulaScan scan_;
};

}  // namespace

void CheckFormula(const std::string& formula, std::uint8_t& error) {
    error = 0;
    FramedFormula = Framed(formula);
    FormulaScan(FramedFormula, error).Run();
}

std::size_t FormulaErrorPosition(const std::string& formula) {
    const SeparateCheck check(formula);
    return check.Refused() ? check.Position() : std::string::npos;
}

std::string FormulaErrorReason(const std::string& formula) {
    const SeparateCheck check(formula);
    return check.Refused() ? check.Reason() : std::string();
}

}  // namespace fcalcd
