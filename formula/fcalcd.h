#pragma once

// The formula engine: checks a formula typed by the user and evaluates it at
// any X.
//
// Error contract, kept by every routine of the engine:
// - A failure the engine foresees (a formula it rejects, division by a
//   near-zero value, an undefined or out-of-range power, a function's domain,
//   nesting deeper than the evaluator follows) is reported through the
//   caller's error byte: the engine stores 1 into it, never 0 (CheckFormula
//   starts by clearing it), and the evaluation's value is 0.
// - An arithmetic fault that no guard foresees (overflow, invalid operation,
//   division by zero) leaves the evaluation at once as
//   platform::FloatingPointError, whose what() is the message to show.

#include <cstdint>
#include <string>

namespace fcalcd {

// The text of the last check: upper-cased, with "0" in front when it began
// with "-(", framed by one "$" before and one after. Written only by
// CheckFormula, read by EvaluateFormula; empty until the first check.
extern std::string FramedFormula;

// Sets error to 0 when the formula is well formed, to 1 otherwise, and frames
// it into FramedFormula in either case. Raises nothing.
void CheckFormula(const std::string& formula, std::uint8_t& error);

// The value of FramedFormula at x. Returns 0 whenever error is non-zero after
// the evaluation, so a byte that comes in at 1 (a rejected formula) gives 0.
// Before any check, with no formula to read, error is set to 1.
double EvaluateFormula(std::uint8_t& error, double x);

// The value of a given framed text at x: what EvaluateFormula gives with
// FramedFormula set to that text, which it leaves as it is.
double EvaluateFramed(const std::string& framed, std::uint8_t& error, double x);

}  // namespace fcalcd
