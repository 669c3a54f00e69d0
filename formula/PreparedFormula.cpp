// The prepared form: the reading writes down each operation where the
// evaluator would compute it, and the evaluation runs the list on a stack of
// values. An operand that is a lone number or X is folded into the operation
// that uses it.

#include "PreparedFormula.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Arithmetic.h"
#include "BuiltinFunctions.h"
#include "Evaluator.h"
#include "FormulaReader.h"
#include "platform/FaultFlags.h"
#include "platform/FloatFault.h"

namespace fcalcd {

using platform::StoreCheck;

// clang-format off
enum class PreparedFormula::Op : std::uint8_t {
    PushX, PushNegatedX, PushNumber,
    PushPowerOfX,  // X^number
    PushMonomial,  // factor*X^number
    PushMultipleOfX,  // number*X
    Negate,
    // Binary operations on the two values on top of the stack, the same with
    // the right operand X or a number, and with the left operand a number.
    Add, AddX, AddNumber, AddToNumber,
    Subtract, SubtractX, SubtractNumber, SubtractFromNumber,
    Multiply, MultiplyX, MultiplyNumber, MultiplyNumberBy,
    Divide, DivideX, DivideNumber, DivideNumberBy,
    Power, PowerX, PowerNumber,
    // A term of a polynomial, X^number, factor*X^number or number*X, as the
    // right operand of a sum or a difference: the term is computed in the
    // same step.
    AddPowerOfX, AddMonomial, AddMultipleOfX,
    SubtractPowerOfX, SubtractMonomial, SubtractMultipleOfX,
    // Before the exponent of a power whose exponent has no real value for a
    // negative base: such a base is refused at once.
    RefuseNegativeBase,
    Call,      // the named function of the value on top
    PushFunctionOfX,
    NoName,    // no function name where one was looked for: refused, 0
    Fault,     // a number too large to store: the reading faults there
    Abandon,   // nesting beyond the bound, or no framed text: refused, 0
    End,
};
// clang-format on

struct PreparedFormula::Instruction {
    Op op;
    // The function of a call, the exponent's class of a power, the fault of Fault.
    std::uint8_t detail = 0;
    double number = 0;
    double factor = 0;  // of a monomial
};

// Writes the operations down as the reading meets them. A value is the
// place where the operations that compute it begin. Its work is kept out of
// line, so that the reading's frame, on the stack once per level of
// nesting, stays small.
class PreparedFormula::Emitting {
  public:
    using Value = std::size_t;

    explicit Emitting(std::vector<Instruction>& code) : code_(code) {}

    [[gnu::noinline]] Value Variable() { return Emit({Op::PushX}); }
    [[gnu::noinline]] Value Number(double value) { return Emit({Op::PushNumber, 0, value}); }

    // Negation is exact: it is folded into a lone number or X.
    [[gnu::noinline]] Value Negate(Value operand) {
        if (IsLone(operand, Op::PushNumber)) {
            code_.back().number = -code_.back().number;
        } else if (IsLone(operand, Op::PushX)) {
            code_.back().op = Op::PushNegatedX;
        } else {
            Emit({Op::Negate});
        }
        return operand;
    }

    Value Add(Value a, Value b) { return Binary(Op::Add, a, b); }
    Value Subtract(Value a, Value b) { return Binary(Op::Subtract, a, b); }
    Value Multiply(Value a, Value b) { return Binary(Op::Multiply, a, b); }
    Value Divide(Value a, Value b) { return Binary(Op::Divide, a, b); }

    template <typename Classify>
    [[gnu::noinline]] ExponentClass BeforeExponent(Value, Classify classify) {
        const ExponentClass negativeClass = classify();
        if (negativeClass == kNoRealValue)
            Emit({Op::RefuseNegativeBase});
        return negativeClass;
    }
    [[gnu::noinline]] Value Power(Value base, Value exponent, ExponentClass negativeClass) {
        Binary(Op::Power, base, exponent);
        code_.back().detail = negativeClass;
        // X^number, as polynomials have it, in one step.
        if (code_.back().op == Op::PowerNumber && base == code_.size() - 2 &&
            code_[base].op == Op::PushX) {
            code_[base] = {Op::PushPowerOfX, negativeClass, code_.back().number};
            code_.pop_back();
        }
        return base;
    }

    [[gnu::noinline]] Value Call(FunctionId function, Value argument) {
        if (IsLone(argument, Op::PushX)) {
            code_.back() = {Op::PushFunctionOfX, static_cast<std::uint8_t>(function)};
        } else {
            Emit({Op::Call, static_cast<std::uint8_t>(function)});
        }
        return argument;
    }
    [[gnu::noinline]] Value NoName() { return Emit({Op::NoName}); }

    // The most values on the stack at once.
    std::size_t Deepest() const { return deepest_; }

  private:
    [[gnu::noinline]] Value Emit(Instruction instruction) {
        code_.push_back(instruction);
        switch (instruction.op) {
        case Op::PushX:
        case Op::PushNegatedX:
        case Op::PushNumber:
        case Op::NoName:
            if (++depth_ > deepest_)
                deepest_ = depth_;
            break;
        case Op::Add:
        case Op::Subtract:
        case Op::Multiply:
        case Op::Divide:
        case Op::Power:
            --depth_;
            break;
        default:
            break;
        }
        return code_.size() - 1;
    }

    bool IsLone(Value operand, Op push) const {
        return operand == code_.size() - 1 && code_.back().op == push;
    }

    // The step of a sum or a difference (plain) whose right operand is the
    // lone term that push computes; plain itself where there is none.
    static Op TermStep(Op plain, Op push) {
        const bool sum = plain == Op::Add;
        if (!sum && plain != Op::Subtract)
            return plain;
        switch (push) {
        case Op::PushPowerOfX:
            return sum ? Op::AddPowerOfX : Op::SubtractPowerOfX;
        case Op::PushMonomial:
            return sum ? Op::AddMonomial : Op::SubtractMonomial;
        case Op::PushMultipleOfX:
            return sum ? Op::AddMultipleOfX : Op::SubtractMultipleOfX;
        default:
            return plain;
        }
    }

    // The operation of the two operands; the variant that takes X or a
    // number directly replaces a lone right operand, or a lone number on the
    // left, which has no effect that could move (the ops of each kind come
    // in the order plain, X, number, number on the left; a power has no
    // variant for a number on the left). A sum or a difference takes a lone
    // term of a polynomial on the right in the same way: the term's step
    // becomes the sum's, and computes the term just before the sum, as it
    // did.
    [[gnu::noinline]] Value Binary(Op plain, Value left, Value right) {
        const auto variant = [plain](int offset) {
            return static_cast<Op>(static_cast<int>(plain) + offset);
        };
        if (plain == Op::Multiply && IsLone(right, Op::PushX) && right == left + 1 &&
            code_[left].op == Op::PushNumber) {
            // number*X, a term of a polynomial, in one step.
            code_[left].op = Op::PushMultipleOfX;
            code_.pop_back();
        } else if (IsLone(right, Op::PushX)) {
            code_.back().op = variant(1);
        } else if (IsLone(right, Op::PushNumber)) {
            code_.back().op = variant(2);
        } else if (plain != Op::Power && right == left + 1 && code_[left].op == Op::PushNumber) {
            const double number = code_[left].number;
            code_.erase(code_.begin() + static_cast<std::ptrdiff_t>(left));
            if (plain == Op::Multiply && code_.back().op == Op::PushPowerOfX &&
                right == code_.size()) {
                // number*X^exponent, the term of a polynomial, in one step.
                code_.back().op = Op::PushMonomial;
                code_.back().factor = number;
            } else {
                Emit({variant(3), 0, number});
            }
        } else if (const Op step = TermStep(plain, code_.back().op);
                   step != plain && right == code_.size() - 1) {
            code_.back().op = step;
        } else {
            Emit({plain});
            return left;
        }
        --depth_;
        return left;
    }

    std::vector<Instruction>& code_;
    std::size_t depth_ = 0;
    std::size_t deepest_ = 0;
};

PreparedFormula::PreparedFormula(std::string text) : text_(std::move(text)) {}
PreparedFormula::~PreparedFormula() = default;

std::shared_ptr<const PreparedFormula> PreparedFormula::Prepare(const std::string& framed) {
    std::shared_ptr<PreparedFormula> prepared(new PreparedFormula(framed));
    std::vector<Instruction>& code = prepared->code_;
    Emitting emitting(code);
    if (!IsFramed(framed)) {
        code.push_back({Op::Abandon});
    } else {
        try {
            FormulaReader<Emitting>(prepared->text_, emitting).Read();
        } catch (const NestingTooDeep&) {
            code.push_back({Op::Abandon});
        } catch (const platform::FloatingPointError& fault) {
            code.push_back({Op::Fault, static_cast<std::uint8_t>(fault.fault())});
        }
    }
    code.push_back({Op::End});
    code.shrink_to_fit();
    prepared->stackSlots_ = emitting.Deepest() + 1;
    return prepared;
}

double PreparedFormula::Evaluate(std::uint8_t& error, double x) const {
    double value;
    Run<StoreCheck::AtOnce>(error, {&x, 1}, &value);
    return value;
}

// Most evaluations fault nowhere: they run without a check of each stored
// value, and the sticky flags tell at the end whether a check would have
// found a fault. Where one would, the abscissas are evaluated again from the
// first with every check made at once, which finds the first fault and
// leaves the error byte as it does. The flags are read once for all, since
// reading them waits for every extended operation before to finish. A value
// that is not finite passes through sums and products without raising a
// flag, so abscissas among which one is not finite are only ever evaluated
// with the checks; every other value that is not finite comes from an
// operation that raised one.
void PreparedFormula::EvaluateEach(std::uint8_t error, std::span<const double> xs,
                                   std::vector<double>& values) const {
    const std::size_t before = values.size();
    // Flags that something else left must not stand for a fault here.
    if (platform::FaultFlagsRaised()) [[unlikely]]
        platform::ClearFaultFlags();
    try {
        const bool allFinite =
            std::all_of(xs.begin(), xs.end(), [](double x) { return std::isfinite(x); });
        if (allFinite && !xs.empty()) {
            values.resize(before + xs.size());
            std::uint8_t copy = error;
            Run<StoreCheck::ByFlags>(copy, xs, values.data() + before);
            if (!platform::FaultFlagsRaised()) [[likely]]
                return;
        }
    } catch (const platform::FloatingPointError&) {
        // A check made at once here too (a logarithm's, a conversion's, a
        // number too large to store) found a fault; one left to the flags
        // before it may have come first.
    }
    values.resize(before);
    // The flags of the faults found, or of operations that set them without
    // a fault that a check sees, are cleared on the way out.
    struct ClearFlagsOnLeaving {
        ~ClearFlagsOnLeaving() { platform::ClearFaultFlags(); }
    } clearFlags;
    for (const double x : xs) {
        std::uint8_t copy = error;
        values.push_back(Evaluate(copy, x));
    }
}

template <StoreCheck kCheck>
void PreparedFormula::Run(std::uint8_t& error, std::span<const double> xs, double* values) const {
    using namespace arithmetic;
    // The value on top is held apart; below it the stack, whose first slot
    // takes the undefined top that the first push stores.
    constexpr std::size_t kSlotsAtHand = 64;
    double slotsAtHand[kSlotsAtHand];
    std::unique_ptr<double[]> manySlots;
    double* const bottom = stackSlots_ > kSlotsAtHand
                               ? (manySlots = std::make_unique<double[]>(stackSlots_)).get()
                               : slotsAtHand;
    const std::uint8_t errorBefore = error;
    std::size_t index = 0;
    double x = xs[0];
    double* below = bottom;
    double top = 0;
    const auto push = [&](double value) {
        *below++ = top;
        top = value;
    };
    const auto pop = [&] { return *--below; };

    const auto powerOf = [&](double base, double exponent, const Instruction& i) {
        return arithmetic::Power<kCheck>(base, exponent, static_cast<ExponentClass>(i.detail),
                                         error);
    };

    // Each operation goes on to the next by a jump of its own, through the
    // table of the places where the operations begin, in the order of Op:
    // the processor predicts each jump from the operation that makes it, and
    // a jump costs three instructions. The addresses of labels are an
    // extension of GNU C++ that g++ and clang both have.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
    // One row for each kind of operation, in the order of Op.
    // clang-format off
    static const void* const kPlaces[] = {
        &&pushX, &&pushNegatedX, &&pushNumber, &&pushPowerOfX, &&pushMonomial, &&pushMultipleOfX,
        &&negate,
        &&add, &&addX, &&addNumber, &&addToNumber,
        &&subtract, &&subtractX, &&subtractNumber, &&subtractFromNumber,
        &&multiply, &&multiplyX, &&multiplyNumber, &&multiplyNumberBy,
        &&divide, &&divideX, &&divideNumber, &&divideNumberBy,
        &&power, &&powerX, &&powerNumber,
        &&addPowerOfX, &&addMonomial, &&addMultipleOfX,
        &&subtractPowerOfX, &&subtractMonomial, &&subtractMultipleOfX,
        &&refuseNegativeBase, &&call, &&pushFunctionOfX, &&noName, &&fault, &&abandon, &&end};
    // clang-format on
    static_assert(sizeof kPlaces / sizeof kPlaces[0] == static_cast<std::size_t>(Op::End) + 1);
    const Instruction* at = code_.data();
    const auto next = [&at] { return kPlaces[static_cast<std::size_t>((++at)->op)]; };
    goto* kPlaces[static_cast<std::size_t>(at->op)];

pushX:
    push(x);
    goto* next();
pushNegatedX:
    push(-x);
    goto* next();
pushNumber:
    push(at->number);
    goto* next();
pushPowerOfX:
    push(powerOf(x, at->number, *at));
    goto* next();
pushMonomial:
    push(Product<kCheck>(at->factor, powerOf(x, at->number, *at)));
    goto* next();
pushMultipleOfX:
    push(Product<kCheck>(at->number, x));
    goto* next();
negate:
    top = -top;
    goto* next();
add:
    top = Sum<kCheck>(pop(), top);
    goto* next();
addX:
    top = Sum<kCheck>(top, x);
    goto* next();
addNumber:
    top = Sum<kCheck>(top, at->number);
    goto* next();
addToNumber:
    top = Sum<kCheck>(at->number, top);
    goto* next();
subtract:
    top = Difference<kCheck>(pop(), top);
    goto* next();
subtractX:
    top = Difference<kCheck>(top, x);
    goto* next();
subtractNumber:
    top = Difference<kCheck>(top, at->number);
    goto* next();
subtractFromNumber:
    top = Difference<kCheck>(at->number, top);
    goto* next();
multiply:
    top = Product<kCheck>(pop(), top);
    goto* next();
multiplyX:
    top = Product<kCheck>(top, x);
    goto* next();
multiplyNumber:
    top = Product<kCheck>(top, at->number);
    goto* next();
multiplyNumberBy:
    top = Product<kCheck>(at->number, top);
    goto* next();
divide:
    top = Quotient<kCheck>(pop(), top, error);
    goto* next();
divideX:
    top = Quotient<kCheck>(top, x, error);
    goto* next();
divideNumber:
    top = Quotient<kCheck>(top, at->number, error);
    goto* next();
divideNumberBy:
    top = Quotient<kCheck>(at->number, top, error);
    goto* next();
power:
    top = powerOf(pop(), top, *at);
    goto* next();
powerX:
    top = powerOf(top, x, *at);
    goto* next();
powerNumber:
    top = powerOf(top, at->number, *at);
    goto* next();
addPowerOfX:
    top = Sum<kCheck>(top, powerOf(x, at->number, *at));
    goto* next();
addMonomial:
    top = Sum<kCheck>(top, Product<kCheck>(at->factor, powerOf(x, at->number, *at)));
    goto* next();
addMultipleOfX:
    top = Sum<kCheck>(top, Product<kCheck>(at->number, x));
    goto* next();
subtractPowerOfX:
    top = Difference<kCheck>(top, powerOf(x, at->number, *at));
    goto* next();
subtractMonomial:
    top = Difference<kCheck>(top, Product<kCheck>(at->factor, powerOf(x, at->number, *at)));
    goto* next();
subtractMultipleOfX:
    top = Difference<kCheck>(top, Product<kCheck>(at->number, x));
    goto* next();
refuseNegativeBase:
    if (NeedsExponentClass(top)) {
        error = 1;
    }
    goto* next();
call:
    top = ApplyFunction<kCheck>(static_cast<FunctionId>(at->detail), top, error);
    goto* next();
pushFunctionOfX:
    push(ApplyFunction<kCheck>(static_cast<FunctionId>(at->detail), x, error));
    goto* next();
noName:
    error = 1;
    push(0);
    goto* next();
fault:
    platform::RaiseFloatFault(static_cast<platform::FloatFault>(at->detail));
abandon:
    error = 1;
end:
    values[index] = error != 0 ? 0 : top;
    if (++index == xs.size())
        return;
    // The next abscissa, from the start, with its own copy of the error byte.
    error = errorBefore;
    x = xs[index];
    below = bottom;
    top = 0;
    at = code_.data();
    goto* kPlaces[static_cast<std::size_t>(at->op)];
#pragma GCC diagnostic pop
}

}  // namespace fcalcd
