#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FunctionNames.h"

namespace fcalcd {

// The reading state of one evaluation: the framed formula, read in place, the
// position of the current character (0 is the leading "$") and that character.
struct EvalCursor {
    std::string_view text;
    std::size_t position = 0;
    char current = 0;
};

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
    void NextChar();

    // <expression> = <term> {("+" | "-") <term>}
    double ParseExpression();
    // <term> = <power> {("*" | "/") <power>}
    double ParseTerm();
    // <power> = <signed factor> {"^" <signed factor>}
    double ParsePower();
    // <signed factor> = ["-"] <primary>
    double ParseSignedFactor();
    // <primary> = <number> | "X" | "(" <expression> ")" | <name> <primary>
    double ParsePrimary();
    double ParseNumberOrX();
    double ParseParenthesized();

    // For a negative base: 0 when base^exponent has no real value, 1 when it
    // is |base|^y, 2 when it is -(|base|^y), read from the exponent's text.
    int ClassifyExponent() const;
    double PowerOfMagnitude(double magnitude, double exponent, bool negative);

    double CallFunction();
    // Kept out of line, so that their frames are not on the stack while the
    // argument's reading recurses.
    [[gnu::noinline]] FunctionId FunctionNameAtCursor() const;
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
