// The reference evaluation: the reading computes each operation as it meets it.

#include "Evaluator.h"

#include "Arithmetic.h"
#include "BuiltinFunctions.h"
#include "FormulaReader.h"

namespace fcalcd {

namespace {

class Computing {
  public:
    using Value = double;

    Computing(std::uint8_t& error, double x) : error_(error), x_(x) {}

    double Variable() const { return x_; }
    double Number(double value) const { return value; }
    double Negate(double operand) const { return -operand; }
    double Add(double a, double b) const { return arithmetic::Sum(a, b); }
    double Subtract(double a, double b) const { return arithmetic::Difference(a, b); }
    double Multiply(double a, double b) const { return arithmetic::Product(a, b); }
    double Divide(double a, double b) const { return arithmetic::Quotient(a, b, error_); }

    // The exponent's text is looked at only for a base that needs it; a power
    // without a real value is refused before its exponent is read.
    template <typename Classify>
    ExponentClass BeforeExponent(double base, Classify classify) const {
        if (!arithmetic::NeedsExponentClass(base))
            return kPositivePower;
        const ExponentClass negativeClass = classify();
        if (negativeClass == kNoRealValue)
            error_ = 1;
        return negativeClass;
    }
    double Power(double base, double exponent, ExponentClass negativeClass) const {
        return arithmetic::Power(base, exponent, negativeClass, error_);
    }

    double Call(FunctionId function, double argument) const {
        return ApplyFunction(function, argument, error_);
    }
    double NoName() const {
        error_ = 1;
        return 0;
    }

  private:
    std::uint8_t& error_;
    const double x_;
};

}  // namespace

double EvaluateByReading(std::string_view framed, std::uint8_t& error, double x) {
    // Only a check frames a formula; before the first one there is nothing to
    // read.
    if (!IsFramed(framed)) {
        error = 1;
        return 0;
    }
    Computing computing(error, x);
    double value = 0;
    try {
        value = FormulaReader<Computing>(framed, computing).Read();
    } catch (const NestingTooDeep&) {
        error = 1;
    }
    return error != 0 ? 0 : value;
}

}  // namespace fcalcd
