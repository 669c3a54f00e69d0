// The entry points of the evaluation: each text is prepared once and its
// prepared form kept while the same text comes back.

#include <memory>
#include <string>

#include "PreparedFormula.h"
#include "fcalcd.h"

namespace fcalcd {

namespace {

// The prepared form of the text last evaluated. Keyed on the text's content,
// so that any way of changing FramedFormula is seen.
const PreparedFormula& PreparedFor(const std::string& framed) {
    static std::shared_ptr<const PreparedFormula> last;
    if (last == nullptr || last->Text() != framed)
        last = PreparedFormula::Prepare(framed);
    return *last;
}

}  // namespace

double EvaluateFormula(std::uint8_t& error, double x) {
    return PreparedFor(FramedFormula).Evaluate(error, x);
}

double EvaluateFramed(const std::string& framed, std::uint8_t& error, double x) {
    return PreparedFor(framed).Evaluate(error, x);
}

}  // namespace fcalcd
