#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FormulaGenerator.h"
#include "FormulaTestSupport.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::Verdict;

struct Refused {
    std::string formula;
    std::size_t position;
    std::string reason;
};

// Each kind of refusal, told at the place where the cursor goes.
TEST(FormulaErrorReason, TellsWhyTheCheckRefusedAtTheRefusedPlace) {
    const Refused cases[] = {
        // A sign, a number, X, a name or a parenthesis where an operator
        // should stand.
        {"2X", 1, "manca un operatore tra 2 e X"},
        {"X2", 1, "manca un operatore tra X e 2"},
        {"2(X)", 1, "manca un operatore tra 2 e «(»"},
        {"(X)(X)", 3, "manca un operatore tra «)» e «(»"},
        {"12.5sin(X)", 4, "manca un operatore tra 12.5 e SIN"},
        {"XABC", 1, "manca un operatore tra X e ABC"},
        {"-(2X)", 3, "manca un operatore tra 2 e X"},  // the "0" put in front does not show
        {"1" + std::string(20, '0') + "X", 21, "manca un operatore tra …00000000000 e X"},
        // A term missing between two signs, at the start or at the end.
        {"X*/2", 2, "manca un termine tra «*» e «/»"},
        {"SIN()", 4, "manca un termine tra «(» e «)»"},
        {"(*X)", 1, "manca un termine tra «(» e «*»"},
        {"+X", 0, "manca un termine prima di «+»"},
        {"2+", 2, "manca un termine dopo «+»"},
        {"-(", 2, "manca un termine dopo «(»"},
        {"", 0, "la formula è vuota"},
        {"2*-X", 2, "dopo «*» il meno va tra parentesi, come in 2*(-X)"},
        {"X^2", 2, "dopo «^» ci vuole «(»: scrivi (X)^(2)"},
        {"X^-1", 2, "dopo «^» ci vuole «(»: scrivi (X)^(2)"},
        {"X^", 2, "dopo «^» ci vuole «(»: scrivi (X)^(2)"},
        {"SINX", 3, "dopo SIN ci vuole «(»"},
        {"sinx", 3, "dopo SIN ci vuole «(»"},
        {"SIN", 3, "dopo SIN ci vuole «(»"},
        {"COSHSIN(X)", 4, "dopo COSH ci vuole «(»"},  // the longest name is read
        {"QQ(X)", 0, "nome sconosciuto: QQ"},
        {"2*Foo(X)", 2, "nome sconosciuto: FOO"},
        {"ABCDEFGHIJKLMNOP(X)", 0, "nome sconosciuto: ABCDEFGHIJK…"},
        {".5", 0, "prima del punto ci vuole una cifra, come in 0.5"},
        {"X.5", 1, "prima del punto ci vuole una cifra, come in 0.5"},
        {"1.", 2, "dopo il punto ci vuole una cifra"},
        {"1..2", 2, "dopo il punto ci vuole una cifra"},
        {"X)", 1, "una «)» senza «(» che la apra"},
        {"(X))+1", 3, "una «)» senza «(» che la apra"},
        {"2*)", 2, "una «)» senza «(» che la apra"},  // also a missing term: the first reason
        {"(X", 2, "parentesi aperte e chiuse non si bilanciano"},
        {"sin(x", 5, "parentesi aperte e chiuse non si bilanciano"},
        {"X;1", 1, "carattere non ammesso: «;»"},
        {"SIN (X)", 3, "gli spazi non sono ammessi"},
        {"1,5", 1, "i decimali si scrivono col punto, non con la virgola"},
        {"X\t", 1, "carattere non ammesso"},
        {std::string("X+\0", 3), 2, "carattere non ammesso"},
        {"\xE8", 0, "carattere non ammesso"},  // a byte beyond ASCII is not copied
    };
    for (const Refused& c : cases) {
        EXPECT_EQ(FormulaErrorReason(c.formula), c.reason) << c.formula;
        EXPECT_EQ(FormulaErrorPosition(c.formula), c.position) << c.formula;
        EXPECT_EQ(Verdict(c.formula), 1) << c.formula;
    }
}

TEST(FormulaErrorReason, IsEmptyForAnAcceptedFormula) {
    for (const std::string formula :
         {"X", "-(X)", "SQRT(X)^(2)", "1.2.3", "(-8)^(2/3)", "X$X", "LOGDUE(X)", "-X"}) {
        EXPECT_EQ(FormulaErrorReason(formula), "") << formula;
        EXPECT_EQ(Verdict(formula), 0) << formula;
    }
}

TEST(FormulaErrorReason, LeavesTheFramedFormulaAlone) {
    Verdict("X+1");
    FormulaErrorReason("2X");
    EXPECT_EQ(FramedFormula, "$X+1$");
}

// Over well-formed formulas and mutated copies of them: a reason exactly when
// the check refuses, with every word put in its place.
TEST(FormulaErrorReason, IsGivenExactlyWhenTheCheckRefuses) {
    testing::Random random(23031975);
    testing::FormulaGenerator generator(random);
    std::size_t refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string wellFormed = generator.WellFormed(1 + static_cast<int>(random.Below(3)));
        for (const std::string& formula : {wellFormed, generator.Mutated(wellFormed)}) {
            const std::string reason = FormulaErrorReason(formula);
            const bool rejected = Verdict(formula) != 0;
            refused += rejected;
            ASSERT_EQ(reason.empty(), !rejected) << formula << ": " << reason;
            EXPECT_EQ(reason.find('%'), std::string::npos) << formula << ": " << reason;
            EXPECT_EQ(reason.find("«»"), std::string::npos) << formula << ": " << reason;
        }
    }
    // Mutation leaves some formulas well formed; most it spoils.
    EXPECT_GT(refused, 10000u);
}

}  // namespace
}  // namespace fcalcd
