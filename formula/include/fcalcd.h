#pragma once

// The formula engine: checks a formula typed by the user and evaluates it at
// any X, by the last text checked or by a prepared form of any text
// (PreparedFormula.h), which threads may share.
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

#include <cstddef>
#include <cstdint>
#include <string>

#include "PreparedFormula.h"

namespace fcalcd {

// The deepest nesting of parentheses and function calls that the evaluator
// follows; deeper text is an error.
inline constexpr int kMaxNesting = 10000;

// The text of the last check: upper-cased, with "0" in front when it began
// with "-(", framed by one "$" before and one after. Written only by
// CheckFormula, read by EvaluateFormula; empty until the first check.
extern std::string FramedFormula;

// Sets error to 0 when the formula is well formed, to 1 otherwise, and frames
// it into FramedFormula in either case. Raises nothing.
void CheckFormula(const std::string& formula, std::uint8_t& error);

// Where CheckFormula refuses formula, as a place for the text cursor in the
// formula as typed (0 before its first character): before the second
// character of the first pair of neighbours that the check refuses (for an
// unknown name, before its first letter); the formula's length when the
// refusal falls on the end or only parentheses are left open. The framing
// does not count. std::string::npos for a formula that the check accepts.
// Touches neither FramedFormula nor anything else.
std::size_t FormulaErrorPosition(const std::string& formula);

// Why CheckFormula refuses formula, as a short Italian sentence in UTF-8
// about the pair of neighbours at FormulaErrorPosition, or about parentheses
// left open ("manca un operatore tra 2 e X" for "2X"); numbers and names are
// quoted from the formula, upper-cased. Empty for a formula that the check
// accepts. Touches neither FramedFormula nor anything else.
std::string FormulaErrorReason(const std::string& formula);

// The value of FramedFormula at x. Returns 0 whenever error is non-zero after
// the evaluation, so a byte that comes in at 1 (a rejected formula) gives 0.
// Before any check, with no formula to read, error is set to 1.
// Each text is prepared once: evaluating the same text again costs no
// reading. Not re-entrant: call it from one thread.
double EvaluateFormula(std::uint8_t& error, double x);

// What EvaluateFormula gives at x with FramedFormula set to framed, without
// touching FramedFormula: a formula drawn earlier can be evaluated while
// FramedFormula holds a newer one. Not re-entrant either.
double EvaluateFramed(const std::string& framed, std::uint8_t& error, double x);

}  // namespace fcalcd
