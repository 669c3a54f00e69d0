#pragma once

// A framed formula read once and kept as the list of operations that its
// reading computes, in the order the reading meets them: every number read,
// every name looked up and every exponent's shape classed in advance. Its
// evaluation gives, bit for bit, what the reading of the text gives: the
// same values, error bytes and faults, in the same order.
//
// Threads: a prepared form never changes once made; any number of threads
// may evaluate it at once. Evaluate does not recurse and needs little stack.
// Prepare reads the text by recursive descent: allow it kPrepareStackPerLevel
// bytes of stack for each level of nesting (kMaxNesting levels at most), on
// top of a few kilobytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
enum class StoreCheck;
}

namespace fcalcd {

class PreparedFormula {
  public:
    // A release build takes under 100 bytes a level; a sanitizer build's
    // frames are several times larger, so the allowance leaves room for both.
    static constexpr std::size_t kPrepareStackPerLevel = 512;

    // The prepared form of a framed text, as EvaluateFormula reads
    // FramedFormula; any text is accepted.
    static std::shared_ptr<const PreparedFormula> Prepare(const std::string& framed);

    // The formula's value at x: 0 whenever error is non-zero afterwards.
    // Faults as the reading does (platform::FloatingPointError).
    double Evaluate(std::uint8_t& error, double x) const;

    // The values at each of xs, as Evaluate gives them one after another,
    // each with its own copy of error, appended to values up to the first
    // evaluation that faults, whose fault is then raised. Quicker than
    // Evaluate for more than a few: the values are stored unchecked and the
    // processor's sticky flags looked at once at the end; where they show a
    // fault, the abscissas are evaluated again one by one.
    void EvaluateEach(std::uint8_t error, std::span<const double> xs,
                      std::vector<double>& values) const;

    // The text this form was prepared from.
    const std::string& Text() const { return text_; }

    ~PreparedFormula();

  private:
    enum class Op : std::uint8_t;
    struct Instruction;
    class Emitting;

    explicit PreparedFormula(std::string text);

    // The operations run at each of xs in turn, xs not empty, each value
    // stored in values and checked as kCheck says. Each evaluation starts
    // from the error byte given; error is left as the last one leaves it.
    template <platform::StoreCheck kCheck>
    void Run(std::uint8_t& error, std::span<const double> xs, double* values) const;

    std::string text_;
    std::vector<Instruction> code_;  // ends with Op::End
    std::size_t stackSlots_ = 1;     // the most values held at once, plus one
};

}  // namespace fcalcd
