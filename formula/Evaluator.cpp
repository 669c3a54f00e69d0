// The levels of the evaluator and its entry point.

#include "Evaluator.h"

#include <cmath>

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

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'X'; }

// A divisor of this magnitude or less is refused as near zero.
constexpr Extended kSmallestDivisor = 1e-6L;
// A power whose logarithm reaches this magnitude is refused.
constexpr Extended kLargestLogOfPower = 50;

}  // namespace

Evaluator::Evaluator(std::string_view framedFormula, std::uint8_t& error, double x)
    : cursor_{framedFormula}, error_(error), x_(x) {}

double Evaluator::Evaluate() {
    cursor_.position = 0;
    NextChar();
    try {
        return ParseExpression();
    } catch (const NestingTooDeep&) {
        return Refuse();
    }
}

// At the last position nothing moves and the current character stays the last
// one, the closing "$".
void Evaluator::NextChar() {
    if (cursor_.position + 1 < cursor_.text.size()) ++cursor_.position;
    cursor_.current = cursor_.text[cursor_.position];
}

double Evaluator::ParseExpression() {
    double value = ParseTerm();
    while (cursor_.current == '+' || cursor_.current == '-') {
        const char operation = cursor_.current;
        NextChar();
        const Extended operand = ParseTerm();
        value = StoreDouble(operation == '+' ? value + operand : value - operand);
    }
    return value;
}

double Evaluator::ParseTerm() {
    double value = ParsePower();
    while (cursor_.current == '*' || cursor_.current == '/') {
        const char operation = cursor_.current;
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
    while (cursor_.current == '^') {
        if (base == 0) {
            NextChar();
            const double exponent = ParseSignedFactor();
            if (!(exponent > 0)) error_ = 1;
            base = 0;
        } else if (base > 0) {
            NextChar();
            base = PowerOfMagnitude(base, ParseSignedFactor(), false);
        } else {
            const int kind = ClassifyExponent();
            if (kind == 0) {
                // No real value. The "^" stays, so the next round reads the
                // exponent with a zero base and drops it.
                base = Refuse();
            } else {
                NextChar();
                base = PowerOfMagnitude(-base, ParseSignedFactor(), kind == 2);
            }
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
    if (cursor_.current != '-') return ParsePrimary();
    NextChar();
    return -ParsePrimary();
}

double Evaluator::ParsePrimary() {
    if (IsNumberChar(cursor_.current)) return ParseNumberOrX();
    if (nesting_ == kMaxNesting) throw NestingTooDeep{};
    ++nesting_;
    const double value = cursor_.current == '(' ? ParseParenthesized() : CallFunction();
    --nesting_;
    return value;
}

double Evaluator::ParseNumberOrX() {
    if (cursor_.current == 'X') {
        NextChar();
        return x_;
    }
    // The run ends before the closing "$" at the latest.
    const NumberRun number = ReadNumber(cursor_.text.substr(cursor_.position));
    cursor_.position += number.length;
    cursor_.current = cursor_.text[cursor_.position];
    return number.value;
}

// A missing ")" passes without error.
double Evaluator::ParseParenthesized() {
    NextChar();
    const double value = ParseExpression();
    if (cursor_.current == ')') NextChar();
    return value;
}

double EvaluateFormula(std::uint8_t& error, double x) {
    // Only a check frames a formula; before the first one there is nothing to
    // read.
    if (FramedFormula.empty() || FramedFormula.back() != '$') {
        error = 1;
        return 0;
    }
    const double value = Evaluator(FramedFormula, error, x).Evaluate();
    return error != 0 ? 0 : value;
}

}  // namespace fcalcd
