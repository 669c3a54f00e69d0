// The entry points of the evaluation: each text is prepared once and its
// prepared form kept while the same text comes back.

#include <memory>
#include <string>

#include "PreparedFormula.h"
#include "fcalcd.h"

namespace fcalcd {

namespace {

// The prepared form of the text last evaluated.
std::shared_ptr<const PreparedFormula> lastPrepared;

[[gnu::noinline]] const PreparedFormula& PrepareAnew(const std::string& framed) {
    lastPrepared = PreparedFormula::Prepare(framed);
    return *lastPrepared;
}

// Keyed on the text's content, so that any way of changing FramedFormula is
// seen. The comparison, made at every evaluation, is all that the way in
// costs while the text stays the same.
const PreparedFormula& PreparedFor(const std::string& framed) {
    const PreparedFormula* const known = lastPrepared.get();
    if (known != nullptr && known->Text() == framed) [[likely]]
        return *known;
    return PrepareAnew(framed);
}

}  // namespace

double EvaluateFormula(std::uint8_t& error, double x) {
    return PreparedFor(FramedFormula).Evaluate(error, x);
}

double EvaluateFramed(const std::string& framed, std::uint8_t& error, double x) {
    return PreparedFor(framed).Evaluate(error, x);
}

}  // namespace fcalcd
