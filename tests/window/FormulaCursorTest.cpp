// A refused formula: the text cursor stands where the check refused it.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "CommandWindowFixture.h"

namespace {

class FormulaCursorTest : public CommandWindowFixture {};

TEST_F(FormulaCursorTest, CursorStandsWhereTheCheckRefused) {
    struct Case {
        const char* formula;
        int cursor;
    };
    const Case cases[] = {
        {"2*FOO(X)", 2},  // an unknown name: before its first letter
        {"2X", 1},        // before the X
        {"X+1)", 3},      // a stray ")"
        {"X^2", 2},       // "^" wants "("
        {"2+", 2},        // the refusal falls on the end
        {"((X+1)", 6},    // parentheses that do not balance
        {"-(X)X", 4},     // the "0" put before "-(" does not count
        {"", 0},          // nothing to check
    };
    for (const Case& c : cases) {
        window_.txtFunzione->setCursorPosition(0);
        Submit(QString::fromUtf8(c.formula));
        EXPECT_EQ(window_.txtValidita->text(), QStringLiteral("F(x) errata ")) << c.formula;
        EXPECT_TRUE(window_.txtFunzione->hasFocus()) << c.formula;
        EXPECT_EQ(window_.txtFunzione->cursorPosition(), c.cursor) << c.formula;
        EXPECT_EQ(window_.txtFunzione->text(), QString::fromUtf8(c.formula)) << "the text stays";
    }
}

}  // namespace
