#pragma once

// The reading of a framed formula by recursive descent, with what is done at
// each step left to a policy: the evaluator computes as it reads, the
// preparation writes down what to compute. Both therefore meet the same
// operations in the same order, the same refusals and the same faults.
//
// A policy provides:
//   using Value = ...;                      what a level gives its caller
//   Value Variable();                       X
//   Value Number(double value);             a number read from the text
//   Value Negate(Value operand);
//   Value Add(Value, Value); Value Subtract(Value, Value);
//   Value Multiply(Value, Value); Value Divide(Value, Value);
//   ExponentClass BeforeExponent(Value base, Classify classify);
//       at a "^", before the exponent is read; classify() gives the
//       exponent's class from the text
//   Value Power(Value base, Value exponent, ExponentClass negativeClass);
//   Value Call(FunctionId function, Value argument);
//   Value NoName();                         no function name at the cursor
//
// A number too large to store raises its fault while it is read; text that
// nests deeper than kMaxNesting throws NestingTooDeep at the place where the
// bound is met.

#include <cstdint>
#include <string_view>

#include "Arithmetic.h"
#include "FormulaChars.h"
#include "FunctionNames.h"
#include "NumberReading.h"
#include "fcalcd.h"

namespace fcalcd {

struct NestingTooDeep {};

// The reading state: the framed formula, read in place, and the place of the
// current character in it.
struct EvalCursor {
    std::string_view text;
    const char* position = nullptr;

    char Current() const { return *position; }
};

template <typename Policy>
class FormulaReader {
  public:
    using Value = typename Policy::Value;

    // The text must end with the closing "$", on which every loop stops.
    FormulaReader(std::string_view framedFormula, Policy& policy)
        : cursor_{framedFormula}, policy_(policy) {}

    // Reads the expression after the leading "$", if anything follows it;
    // what follows the expression is not looked at.
    Value Read() {
        cursor_.position = cursor_.text.data() + (cursor_.text.size() > 1 ? 1 : 0);
        return ParseExpression();
    }

  private:
    // Laid out for speed: the levels below ParseExpression are folded into
    // it, so that reading an operator or a primary costs no call. The
    // recursion runs through two calls only: ParseExpression for a
    // parenthesis, CallFunction for a function's argument.

    // Moves on by one. Only the last character of the text, the closing "$",
    // has nothing after it, and no caller stands on a "$": each passes over
    // an operator, a parenthesis, "X" or the last letter of a function name.
    void NextChar() { ++cursor_.position; }

    // <expression> = <term> {("+" | "-") <term>}
    [[gnu::noinline]] Value ParseExpression() {
        Value value = ParseTerm();
        while (cursor_.Current() == '+' || cursor_.Current() == '-') {
            const char operation = cursor_.Current();
            NextChar();
            const Value operand = ParseTerm();
            value =
                operation == '+' ? policy_.Add(value, operand) : policy_.Subtract(value, operand);
        }
        return value;
    }

    // <term> = <power> {("*" | "/") <power>}
    [[gnu::always_inline]] Value ParseTerm() {
        Value value = ParsePower();
        while (cursor_.Current() == '*' || cursor_.Current() == '/') {
            const char operation = cursor_.Current();
            NextChar();
            const Value operand = ParsePower();
            // A refused divisor makes the value 0, and a following "*" or "/"
            // works on the 0.
            value = operation == '*' ? policy_.Multiply(value, operand)
                                     : policy_.Divide(value, operand);
        }
        return value;
    }

    // <power> = <signed factor> {"^" <signed factor>}
    // The operand of a power is a signed factor, so the sign belongs to the
    // base: -X^(2) is (-X)^2. Powers group from the left: X^(2)^(3) is
    // (X^2)^3.
    [[gnu::always_inline]] Value ParsePower() {
        Value base = ParseSignedFactor();
        while (cursor_.Current() == '^') {
            const auto classify = [this] {
                return ClassifyExponent(
                    cursor_.text, static_cast<std::size_t>(cursor_.position - cursor_.text.data()));
            };
            const ExponentClass negativeClass = policy_.BeforeExponent(base, classify);
            NextChar();
            const Value exponent = ParseSignedFactor();
            base = policy_.Power(base, exponent, negativeClass);
        }
        return base;
    }

    // <signed factor> = ["-"] <primary>
    // Only one "-" is taken, and its operand is a primary.
    [[gnu::always_inline]] Value ParseSignedFactor() {
        const bool negated = cursor_.Current() == '-';
        if (negated)
            NextChar();
        const Value value = ParsePrimary();
        return negated ? policy_.Negate(value) : value;
    }

    // <primary> = <number> | "X" | "(" <expression> ")" | <name> <primary>
    [[gnu::always_inline]] Value ParsePrimary() {
        if (IsNumberChar(cursor_.Current()))
            return ParseNumberOrX();
        return ParseNested();
    }

    [[gnu::always_inline]] Value ParseNumberOrX() {
        if (cursor_.Current() == 'X') {
            NextChar();
            return policy_.Variable();
        }
        // The run ends before the closing "$" at the latest.
        const NumberRun number = ReadNumber(cursor_.position);
        cursor_.position += number.length;
        return policy_.Number(number.value);
    }

    // A primary that nests: counted against kMaxNesting.
    [[gnu::always_inline]] Value ParseNested() {
        if (nesting_ == kMaxNesting)
            throw NestingTooDeep{};
        ++nesting_;
        const Value value = cursor_.Current() == '(' ? ParseParenthesized() : CallFunction();
        --nesting_;
        return value;
    }

    // A missing ")" passes without error.
    [[gnu::always_inline]] Value ParseParenthesized() {
        NextChar();
        const Value value = HoldsLoneNumberOrX() ? ParseNumberOrX() : ParseExpression();
        if (cursor_.Current() == ')')
            NextChar();
        return value;
    }

    // Whether the parenthesis holds nothing but a number or X, as exponents
    // mostly do. The levels would only pass its value through, so it is read
    // without them.
    [[gnu::always_inline]] bool HoldsLoneNumberOrX() const {
        const char* end = cursor_.position;
        while (IsNumberChar(*end))
            ++end;
        return end != cursor_.position && *end == ')';
    }

    // Enters on the first letter of a function name and leaves on the
    // character after its argument. With no name at the cursor nothing moves.
    [[gnu::noinline]] Value CallFunction() {
        const char* const textEnd = cursor_.text.data() + cursor_.text.size();
        const FunctionId function = FindFunctionName(
            {cursor_.position, static_cast<std::size_t>(textEnd - cursor_.position)});
        if (function == FunctionId::None)
            return policy_.NoName();
        cursor_.position += NameOf(function).size() - 1;  // onto the name's last letter
        NextChar();
        // The argument is read in full before any guard is looked at.
        return policy_.Call(function, ParsePrimary());
    }

    EvalCursor cursor_;
    Policy& policy_;
    int nesting_ = 0;
};

}  // namespace fcalcd
