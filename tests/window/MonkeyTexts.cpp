/*
 * Builds random input texts by rolling a number and branching on it, with fixed weights for each
 * kind of box. AcceptedFormula and Operand call each other to grow formulas that fit the grammar,
 * and the constant lists supply texts chosen by hand, so ForFormula can attach a verdict to both.
 * Mutated and Sprinkled then alter such texts, after which the verdict is no longer known. Every
 * draw goes through Below to the caller's generator, which is held by reference: it must outlive
 * the object, and one extra draw shifts all texts that follow. Below needs an argument of at least
 * 1.
 */
#include "MonkeyTexts.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Operand puts "(" right after the name it picks, so each entry must be a function that takes one
// parenthesised argument. An entry the language doesn't know would make ForFormula promise a wrong
// verdict.
const char* const kFunctionNames[] = {"ARCTANH", "ARCSINH", "ARCCOSH", "ARCTAN", "ARCSIN", "ARCCOS",
                                      "TANH",    "SINH",    "COSH",    "TAN",    "SIN",    "COS",
                                      "SQRT",    "SQR",     "EXP",     "LOGDUE", "LOG",    "LN",
                                      "ABS",     "FACT",    "TRONCA"};

// Formulas whose verdict the formula language fixes.
const char* const kAccepted[] = {"X",
                                 "x",
                                 "-(X)",
                                 "-(X)^(2)",
                                 "-X",
                                 "2*X",
                                 "20*LOG(X)",
                                 "2^(X)",
                                 "X^(2)",
                                 "(X)^(2)",
                                 "X^(2)^(3)",
                                 "1/(X*X)",
                                 "10*X^(3)-2",
                                 "LOG(X)^(2)",
                                 "sin(x)",
                                 "Sqrt(X)",
                                 "SQR(X)",
                                 "SINH(X)",
                                 "ARCSINH(X)",
                                 "LOGDUE(X)",
                                 "FACT(3)",
                                 "TRONCA(X)",
                                 "ABS(-X)",
                                 "SIN(COS(X))",
                                 "-SIN(X)",
                                 "2*(-X)",
                                 "X-(-1)",
                                 "(-(X))",
                                 "0.5",
                                 "1.2.3",
                                 "((X))",
                                 "X$X",
                                 "X^(-1)",
                                 "(-8)^(1/3)",
                                 "(-2)^(X)",
                                 "1/0",
                                 "X/(X-X)",
                                 "(0)^(0)",
                                 "(10)^(22)",
                                 "FACT(171)",
                                 "FACT(X)",
                                 "SINH(X)*COSH(X)",
                                 "TANH(12000)",
                                 "TRONCA(99999999999999999999)",
                                 "ARCSINH(-10000000000)",
                                 "(-1)^(12345678901)",
                                 "LN(0)+1",
                                 "EXP(X)*EXP(X)*EXP(X)"};
// ForFormula hands these out with the verdict false, so an entry belongs here only if the language
// surely refuses it. Many are near misses of accepted forms: "X^2" against "X^(2)", "X--1" against
// "X-(-1)", "2*-X" against "2*(-X)".
const char* const kRejected[] = {
    "2X",        "X2",   "2(X)",     "(X)(X)",     "X^2",    "X^-1", "SIN X",   "SIN(X) ",
    "2*SIN (X)", "SINX", "SIN",      "COSHSIN(X)", "FOO(X)", "2*-X", "X--1",    "X+-1",
    "+X",        "",     ".5",       "1.",         "1,5",    "1E3",  "X*2.5E1", "(X",
    "(SQRT(X)",  "X)",   "SQRT(X))", "()",         "$",      "$$",   "X$",      "2*Ř"};

// Numbers at and beyond the ends of every range, in both notations of the
// decimal separator.
const char* const kEdgeNumbers[] = {"2147483647",
                                    "2147483648",
                                    "-2147483648",
                                    "-2147483649",
                                    "1E400",
                                    "1E-400",
                                    "1E5000",
                                    "1E-5000",
                                    "$FFFFFFFF",
                                    "$7FFFFFFF",
                                    "$80000000",
                                    "0x",
                                    "x1F",
                                    "0x1f",
                                    "X7fffffff",
                                    " 3",
                                    "3 ",
                                    "0,2",
                                    "0.2",
                                    "1,5E20",
                                    "1.5E20",
                                    "0",
                                    "-0",
                                    "+5",
                                    "1E308",
                                    "1,7976931348623157E308",
                                    "1.7976931348623157E308",
                                    "1,7976931348623159E308",
                                    "4,9E-324",
                                    "4.9E-324",
                                    "1E-300",
                                    "1E300",
                                    "-1E300",
                                    "-1E-300",
                                    "1e",
                                    "e5",
                                    ",5",
                                    "5,",
                                    ".5",
                                    "5.",
                                    "1E+5",
                                    "NaN",
                                    "INF",
                                    "-",
                                    "+",
                                    "  7  ",
                                    "00000000000000000000000000000000000005",
                                    "$",
                                    "$-1",
                                    "0X",
                                    "1 000",
                                    "--1",
                                    "1e-0",
                                    "0e0",
                                    "９"};

// The sv suffix is essential because the first character is U+0000. Built from a plain pointer,
// the view would end there and be empty, and Sprinkled would have nothing to draw from.
constexpr std::u16string_view kControlCharacters =
    u"\u0000\u0001\u0007\b\t\n\u000B\f\r\u001B\u001F\u007F\u0080\u0085\u009F"sv;
// Latin-1 characters that are no formula characters.
constexpr std::u16string_view kLatin1 = u"àèéìòùçñßÿµ×÷ÀÉ¿¡°§\u00A0\u00AD"sv;
// Beyond Latin-1: most of them end in the byte of a formula character
// (Ř is 0x158, X is 0x58; İ is 0x130, 0 is 0x30), the rest are digits or
// signs of other scripts.
constexpr std::u16string_view kBeyondLatin1 = u"ŘİĨĩĪīĭĮįĤŞıĲĳĹŁŃŐŒ٠٣０９Ｘ−²中Иⅸ\u202E\u200B"sv;

}  // namespace

// The verdict is set only where it is certain: true for grown and listed formulas, false for the
// rejected list. Half of the texts are accepted ones, a tenth rejected ones, and the rest carry no
// verdict.
TypedText MonkeyTexts::ForFormula() {
    switch (Below(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return {AcceptedFormula(Below(5)), true};
    case 4:
        return {QString::fromUtf8(Pick(kAccepted)), true};
    case 5:
        return {QString::fromUtf8(Pick(kRejected)), false};
    case 6:
    case 7:
        // An edit can break a formula or leave it valid: an H inserted into "SIN(X)" may give
        // "SINH(X)", while deleting its "(" gives "SINX)". Hence no verdict.
        return {Mutated(AcceptedFormula(Below(4))), std::nullopt};
    default:
        return {AnyText(), std::nullopt};
    }
}

QString MonkeyTexts::ForDecades() {
    const int kind = Below(100);
    // The limits are cumulative, so each branch's share is the difference from the limit before:
    // 60, 8, 6, 4, 4 and 10 percent, with 8 left for AnyText. Changing one limit also changes the
    // share of the next branch.
    if (kind < 60)
        return QString::number(1 + Below(12));
    if (kind < 68)
        return QString::number(-Below(6));  // 0 included
    if (kind < 74)
        return QString::number(10 + Below(21));
    // Pick returns a reference into the braced list, a temporary that lasts only to the end of the
    // full expression. The conversion to QString happens within it; a reference kept for later
    // would dangle.
    if (kind < 78)
        return Pick({"300", "309", "310", "2147483647", "-2147483648", "$7FFFFFFF", "x1F"});
    if (kind < 82)
        return QString(Below(4), ' ') + QString::number(1 + Below(9));  // blanks before
    if (kind < 92)
        return QString::fromUtf8(Pick(kEdgeNumbers));
    return AnyText();
}

QString MonkeyTexts::ForFloat(char decimalSeparator) {
    const int kind = Below(100);
    if (kind < 60) {
        QString value = QString::fromLatin1(Pick({"0.1", "0.2", "1", "10", "0.00001", "-0.1",
                                                  "2.5E1", "100", "1E-3", "5", "0.5", "-10"}));
        // Only the ordinary values follow the separator, "2.5E1" becoming "2,5E1" for a comma. The
        // edge numbers below keep their own notation, so a box also meets the separator it doesn't
        // use.
        return value.replace('.', QLatin1Char(decimalSeparator));
    }
    if (kind < 85)
        return QString::fromUtf8(Pick(kEdgeNumbers));
    // The first form is 10^400, above the largest double of about 1.8E308; the second is 10^-401,
    // below the smallest, about 4.9E-324.
    if (kind < 90)  // hundreds of digits: beyond the range, or below it
        return Chance(50) ? '1' + QString(400, '0')
                          : "0" + QString(QLatin1Char(decimalSeparator)) + QString(400, '0') + '1';
    return AnyText();
}

QString MonkeyTexts::AnyText() {
    switch (Below(12)) {
    case 0:
        return {};
    case 1:
        return QString(1 + Below(5), Chance(80) ? QChar(' ') : QChar('\t'));
    case 2:
        // Starting from an empty text leaves nothing but control characters, one to eight of them.
        return Sprinkled({}, kControlCharacters, 1 + Below(8));
    case 3:
        return Sprinkled(AcceptedFormula(1), kLatin1, 1 + Below(3));
    case 4:
        return Sprinkled(AcceptedFormula(1), kBeyondLatin1, 1 + Below(3));
    case 5:
        return Pick({"$", "$$", "X$X", "$X$", "$FFFFFFFF", "$7FFFFFFF", "2😀", "😀"});
    case 6:
        return DeepParentheses();
    case 7:
        return Huge();
    case 8:
        return QString::fromUtf8(Pick(kEdgeNumbers));
    case 9:
        return QString::fromUtf8(Pick(kRejected));
    // Codes 32 to 126, from the blank to "~". The length is 0 to 29, so this can be empty too.
    case 10: {  // printable ASCII
        QString text;
        for (int i = Below(30); i > 0; --i)
            text += QChar(' ' + Below(95));
        return text;
    }
    default:
        return Mutated(QString::fromUtf8(Pick(kAccepted)));
    }
}

// A formula the language accepts, by its grammar: operands joined by
// operators, a "-" only at the start or right after "(", "(" after every
// "^" and every function name, and letters in either case.
QString MonkeyTexts::AcceptedFormula(int depth) {
    const char* const operators[] = {"+", "-", "*", "/"};
    // Only the first operand may carry a sign. One after an operator would give "X--1" or "2*-X",
    // which the language rejects.
    QString formula = Operand(depth, true);
    for (int terms = Below(4); terms > 0; --terms)
        formula += QLatin1String(Pick(operators)) + Operand(depth, false);
    // Lowering applies to the whole text built so far, nested parts included. An inner formula may
    // be lowered while the outer one is not, which yields mixed case such as "SIN(x+2)".
    return Chance(30) ? formula.toLower() : formula;
}

QString MonkeyTexts::Operand(int depth, bool signAllowed) {
    QString operand = signAllowed && Chance(20) ? QStringLiteral("-") : QString();
    // At depth 0 only X and numbers remain, which ends the nesting through parentheses and
    // functions.
    const int kind = depth > 0 ? Below(4) : Below(2);
    if (kind == 0)
        operand += 'X';
    else if (kind == 1)
        operand += Number();
    else if (kind == 2)
        operand += '(' + AcceptedFormula(depth - 1) + ')';
    else
        operand += QLatin1String(Pick(kFunctionNames)) + '(' + AcceptedFormula(depth - 1) + ')';
    // At depth 0 an exponent is again a formula of depth 0, so here chance alone ends the
    // recursion. A formula averages 2.5 operands and each operand 0.2 * 1.5 = 0.3 exponents, thus
    // 0.75 further formulas, below one. A power chance of 27 percent would bring it above one, and
    // the growth could run on without end.
    for (int powers = Chance(20) ? 1 + Below(2) : 0; powers > 0; --powers)
        operand += "^(" + AcceptedFormula(depth > 0 ? depth - 1 : 0) + ')';
    return operand;
}

QString MonkeyTexts::Number() {
    QString number;
    // At least one digit comes first, so ".5" can't arise. Leading zeros are possible, and one
    // number in ten may reach 25 digits, more than a 64-bit integer holds.
    for (int digits = 1 + Below(Chance(10) ? 25 : 4); digits > 0; --digits)
        number += QChar('0' + Below(10));
    // A point is always followed by one to six digits, since "1." is rejected, and it is never a
    // comma. No exponent is written either, as "1E3" is rejected.
    if (Chance(30)) {
        number += '.';
        for (int digits = 1 + Below(6); digits > 0; --digits)
            number += QChar('0' + Below(10));
    }
    return number;
}

// A few characters inserted, deleted or replaced.
QString MonkeyTexts::Mutated(QString text) {
    // Holds every letter of the function names, so an edit can turn one name into another.
    const QString alphabet = QStringLiteral("X()^*+-/.$0123456789SINCOLTAHQRGEXPDUBFx ,;");
    for (int edits = 1 + Below(3); edits > 0; --edits) {
        // The position may equal the length, which lets an insertion append. Deletion and
        // replacement clamp it to the last character: for three characters, 3 becomes 2.
        const int at = Below(int(text.size()) + 1);
        const QChar c = alphabet[Below(int(alphabet.size()))];
        const int kind = Below(3);
        // An empty text can only grow; the other two edits would compute index -1.
        if (kind == 0 || text.isEmpty())
            text.insert(at, c);
        else if (kind == 1)
            text.remove(std::min<int>(at, int(text.size()) - 1), 1);
        else
            text[std::min<int>(at, int(text.size()) - 1)] = c;
    }
    return text;
}

// 100000 characters and more.
QString MonkeyTexts::Huge() {
    const int length = 100000 + Below(50000);
    switch (Below(5)) {
    case 0:
        return QString(length, QChar('0' + Below(10)));
    case 1:
        // A long flat sum that ends in an operand, in contrast to the next case, which nests at
        // least 25000 calls and closes them all.
        return QStringLiteral("X+").repeated(length / 2) + 'X';
    case 2:
        return QStringLiteral("SIN(").repeated(length / 4) + 'X' + QString(length / 4, ')');
    case 3:
        return QString(length, QChar(kBeyondLatin1[Below(int(kBeyondLatin1.size()))]));
    default: {
        QString text;
        text.reserve(length);
        // Codes run from 1 to 0x2FF, so there is no null character and no surrogate.
        for (int i = 0; i < length; ++i)
            text += QChar(1 + Below(0x2FF));
        return text;
    }
    }
}

// Thousands of parentheses, balanced or not.
QString MonkeyTexts::DeepParentheses() {
    const int depth = 1000 + Below(20000);
    // The other 30 percent close one too few, the same number or one too many, so about 80 percent
    // are balanced in all.
    const int closing = Chance(70) ? depth : depth + Below(3) - 1;
    return QString(depth, '(') + Pick({"X", "-X", "2*X", ""}) + QString(closing, ')');
}

// Each position is drawn over the text as grown so far, ends included, so inserted characters can
// stand side by side. The set must not be empty, and it is drawn from by single UTF-16 units: a
// character outside the basic plane would be torn into half a pair.
QString MonkeyTexts::Sprinkled(const QString& text, std::u16string_view characters, int count) {
    QString result = text;
    for (int i = 0; i < count; ++i)
        result.insert(Below(int(result.size()) + 1),
                      QChar(characters[Below(int(characters.size()))]));
    return result;
}
