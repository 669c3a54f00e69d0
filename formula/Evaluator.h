#pragma once

#include <cstdint>
#include <string_view>

#include "FunctionNames.h"

namespace fcalcd {

// The reading state of one evaluation: the framed formula, read in place, and
// the place of the current character in it.
struct EvalCursor {
    std::string_view text;
    const char* position = nullptr;

    char Current() const { return *position; }
};

// What the power of a negative base is, by the shape of its exponent.
enum ExponentClass : int { kNoRealValue = 0, kPositivePower = 1, kNegativePower = 2 };

// The deepest nesting of parentheses and function calls that the evaluator
// follows; deeper text is an error. It keeps the recursion well inside the
// main thread's stack.
inline constexpr int kMaxNesting = 10000;

// Evaluates one framed formula at one X by recursive descent, computing while
// it reads. Each level reads its operands through the level below it; every
// value passed between the levels is a double. The text must end with the
// closing "$", on which every loop stops.
class Evaluator {
public:
    Evaluator(std::string_view framedFormula, std::uint8_t& error, double x);

    // The formula's value; what follows the expression read is not looked at.
    double Evaluate();

private:
    // Laid out for speed: the levels below ParseExpression are folded into
    // it, so that reading an operator or a primary costs no call. The
    // recursion runs through two calls only: ParseExpression for a
    // parenthesis, CallFunction for a function's argument.
    inline void NextChar();

    // <expression> = <term> {("+" | "-") <term>}
    double ParseExpression();
    // <term> = <power> {("*" | "/") <power>}
    [[gnu::always_inline]] inline double ParseTerm();
    // <power> = <signed factor> {"^" <signed factor>}
    [[gnu::always_inline]] inline double ParsePower();
    // <signed factor> = ["-"] <primary>
    [[gnu::always_inline]] inline double ParseSignedFactor();
    // <primary> = <number> | "X" | "(" <expression> ")" | <name> <primary>
    [[gnu::always_inline]] inline double ParsePrimary();
    [[gnu::always_inline]] inline double ParseNumberOrX();
    // A primary that nests: counted against kMaxNesting.
    [[gnu::always_inline]] inline double ParseNested();
    [[gnu::always_inline]] inline double ParseParenthesized();
    [[gnu::always_inline]] inline bool HoldsLoneNumberOrX() const;

    // For a negative base, read from the exponent's text: whether
    // base^exponent has no real value, is |base|^y or is -(|base|^y).
    ExponentClass ClassifyExponent() const;
    [[gnu::always_inline]] inline double PowerOfMagnitude(double magnitude, double exponent, bool negative);

    [[gnu::noinline]] double CallFunction();
    // Kept out of line, so that its frame is not on the stack while the
    // argument's reading recurses.
    [[gnu::noinline]] double ApplyFunction(FunctionId function, double x);

    // A foreseen failure: the error byte is set and the value is 0.
    double Refuse() {
        error_ = 1;
        return 0;
    }

    EvalCursor cursor_;
    std::uint8_t& error_;
    const double x_;
    int nesting_ = 0;
};

}  // namespace fcalcd
