// The levels of the evaluator and its entry point.

#include "Evaluator.h"

#include <cmath>

#include "FormulaChars.h"
#include "NumberReading.h"
#include "XMath.h"
#include "fcalcd.h"

namespace fcalcd {

using platform::Extended;
using platform::StoreDouble;

namespace {

// Thrown when the text nests deeper than kMaxNesting; Evaluate turns it into
// the error byte, so that the evaluation ends at once without computing
// anything more.
struct NestingTooDeep {};

// A divisor of this magnitude or less is refused as near zero.
constexpr Extended kSmallestDivisor = 1e-6L;
// A power whose logarithm reaches this magnitude is refused.
constexpr Extended kLargestLogOfPower = 50;

}  // namespace

Evaluator::Evaluator(std::string_view framedFormula, std::uint8_t& error, double x)
    : cursor_{framedFormula}, error_(error), x_(x) {}

double Evaluator::Evaluate() {
    // The reading starts after the leading "$", if anything follows it.
    cursor_.position = cursor_.text.data() + (cursor_.text.size() > 1 ? 1 : 0);
    try {
        return ParseExpression();
    } catch (const NestingTooDeep&) {
        return Refuse();
    }
}

// Moves on by one. Only the last character of the text, the closing "$", has
// nothing after it, and no caller stands on a "$": each passes over an
// operator, a parenthesis, "X" or the last letter of a function name.
void Evaluator::NextChar() { ++cursor_.position; }

double Evaluator::ParseExpression() {
    double value = ParseTerm();
    while (cursor_.Current() == '+' || cursor_.Current() == '-') {
        const char operation = cursor_.Current();
        NextChar();
        const Extended operand = ParseTerm();
        value = StoreDouble(operation == '+' ? value + operand : value - operand);
    }
    return value;
}

double Evaluator::ParseTerm() {
    double value = ParsePower();
    while (cursor_.Current() == '*' || cursor_.Current() == '/') {
        const char operation = cursor_.Current();
        NextChar();
        const Extended operand = ParsePower();
        if (operation == '*') {
            value = StoreDouble(value * operand);
        } else if (std::fabs(operand) <= kSmallestDivisor) {
            value = Refuse();  // and a following "*" or "/" works on the 0
        } else {
            value = StoreDouble(value / operand);
        }
    }
    return value;
}

// The operand of a power is a signed factor, so the sign belongs to the base:
// -X^(2) is (-X)^2. Powers group from the left: X^(2)^(3) is (X^2)^3.
double Evaluator::ParsePower() {
    double base = ParseSignedFactor();
    while (cursor_.Current() == '^') {
        // A base that is neither zero nor positive is negative (or not a
        // number): the exponent's text decides whether the power has a real
        // value, and its sign.
        const ExponentClass kind = base == 0 || base > 0 ? kPositivePower : ClassifyExponent();
        if (kind == kNoRealValue) {
            // The "^" stays, so the next round reads the exponent with a zero
            // base and drops it.
            base = Refuse();
            continue;
        }
        NextChar();
        const double exponent = ParseSignedFactor();
        if (base == 0) {
            if (!(exponent > 0)) error_ = 1;
            base = 0;
        } else {
            base = PowerOfMagnitude(base > 0 ? base : -base, exponent, kind == kNegativePower);
        }
    }
    return base;
}

// magnitude^exponent for a positive magnitude, or its negative, formed as
// exp(ln(magnitude) exponent) in extended precision; refused outside
// (exp(-50), exp(50)).
double Evaluator::PowerOfMagnitude(double magnitude, double exponent, bool negative) {
    const Extended logOfPower = platform::Ln(magnitude) * exponent;
    if (std::fabs(logOfPower) >= kLargestLogOfPower) return Refuse();
    const Extended power = platform::Exp(logOfPower);
    return StoreDouble(negative ? -power : power);
}

// Only one "-" is taken, and its operand is a primary.
double Evaluator::ParseSignedFactor() {
    const bool negated = cursor_.Current() == '-';
    if (negated) NextChar();
    const double value = ParsePrimary();
    return negated ? -value : value;
}

double Evaluator::ParsePrimary() {
    if (IsNumberChar(cursor_.Current())) return ParseNumberOrX();
    return ParseNested();
}

double Evaluator::ParseNested() {
    if (nesting_ == kMaxNesting) throw NestingTooDeep{};
    ++nesting_;
    const double value = cursor_.Current() == '(' ? ParseParenthesized() : CallFunction();
    --nesting_;
    return value;
}

// Enters on the first letter of a function name and leaves on the character
// after its argument. With no name at the cursor nothing moves and the primary
// is refused.
double Evaluator::CallFunction() {
    const char* const textEnd = cursor_.text.data() + cursor_.text.size();
    const FunctionId function =
        FindFunctionName({cursor_.position, static_cast<std::size_t>(textEnd - cursor_.position)});
    if (function == FunctionId::None) return Refuse();
    cursor_.position += NameOf(function).size() - 1;  // onto the name's last letter
    NextChar();
    // The argument is read in full before any guard is looked at.
    return ApplyFunction(function, ParsePrimary());
}

double Evaluator::ParseNumberOrX() {
    if (cursor_.Current() == 'X') {
        NextChar();
        return x_;
    }
    // The run ends before the closing "$" at the latest.
    const NumberRun number = ReadNumber(cursor_.position);
    cursor_.position += number.length;
    return number.value;
}

// A missing ")" passes without error.
double Evaluator::ParseParenthesized() {
    NextChar();
    const double value = HoldsLoneNumberOrX() ? ParseNumberOrX() : ParseExpression();
    if (cursor_.Current() == ')') NextChar();
    return value;
}

// Whether the parenthesis holds nothing but a number or X, as exponents
// mostly do. The levels would only pass its value through, so it is read
// without them.
bool Evaluator::HoldsLoneNumberOrX() const {
    const char* end = cursor_.position;
    while (IsNumberChar(*end)) ++end;
    return end != cursor_.position && *end == ')';
}

double EvaluateFramed(const std::string& framed, std::uint8_t& error, double x) {
    // Only a check frames a formula; before the first one there is nothing to
    // read.
    if (framed.empty() || framed.back() != '$') {
        error = 1;
        return 0;
    }
    const double value = Evaluator(framed, error, x).Evaluate();
    return error != 0 ? 0 : value;
}

double EvaluateFormula(std::uint8_t& error, double x) { return EvaluateFramed(FramedFormula, error, x); }

}  // namespace fcalcd
