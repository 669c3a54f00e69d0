// Text the user types, as the program reads it: the settings boxes' messages
// quote it exactly as typed, and the formula box hands the checker 8-bit text
// in which no character beyond Latin-1 can pass for a formula character.

#include <QString>

#include "CommandWindowFixture.h"

namespace {

using TextEncodingTest = CommandWindowFixture;

// Texts no settings box accepts, each quoted back whole.
const QString kUnreadableTexts[] = {
    QString::fromUtf8("Ř3"),      // a letter whose low byte is "X"
    QString::fromUtf8("İ1"),      // a letter whose low byte is "0"
    QString::fromUtf8("٣"),       // a digit, but not an ASCII one
    QString::fromUtf8("１２"),    // full-width digits
    QString::fromUtf8("2😀"),      // beyond the 16-bit range
    QString::fromUtf8("perché"),  // Latin-1 letter last
    QString::fromUtf8("\xE2\x80\xAE"
                      "12"),                  // right-to-left override
    QStringLiteral("3\t"),                    // a tab is no blank
    QStringLiteral("\x01\x02\x1B\x7F"),       // control characters
    QString(QStringLiteral("1\n2")),          // a line break
    QString::fromUtf16(u"4\u00002", 3),       // a NUL in the middle
    QString(100000, QLatin1Char('9')) + 'x',  // too long for any number
};

TEST_F(TextEncodingTest, ConversionMessagesQuoteTheBoxTextAsTyped) {
    for (const QString& text : kUnreadableTexts) {
        const std::string shown = text.left(12).toStdString();
        FillSettings({}, QStringLiteral("0,2"), QStringLiteral("10"));
        Paste(window_.txtDecadi, text);
        ASSERT_EQ(window_.txtDecadi->text(), text) << shown;
        Click(window_.btnCoordinate);
        EXPECT_EQ(TakeReports(),
                  std::vector<QString>{"'" + text + "' is not a valid integer value."})
            << shown;

        FillSettings(QStringLiteral("3"), text, QStringLiteral("10"));
        Click(window_.btnCoordinate);
        EXPECT_EQ(TakeReports(),
                  std::vector<QString>{"'" + text + "' is not a valid floating point value."})
            << shown;

        FillSettings(QStringLiteral("3"), QStringLiteral("0,2"), text);
        Click(window_.btnCoordinate);
        EXPECT_EQ(TakeReports(),
                  std::vector<QString>{"'" + text + "' is not a valid floating point value."})
            << shown;
        EXPECT_EQ(YFullScale, 0.0) << shown;
    }
}

// Every character of an accepted formula, replaced by a character of the
// same low byte from beyond Latin-1, makes it rejected; so does a Latin-1
// character that is no formula character.
TEST_F(TextEncodingTest, CharactersBeyondLatin1AreNeverReadAsFormulaCharacters) {
    const QString accepted = QStringLiteral("-(ARCSINH(x)^(2.5)+7/1)*SIN(X)$X");
    Submit(accepted);
    ASSERT_EQ(FormulaError, 0);

    for (qsizetype i = 0; i < accepted.size(); ++i) {
        for (const char16_t high : {u'\u0100', u'\u3000', u'\uFF00'}) {
            QString typed = accepted;
            typed[i] = QChar(char16_t(high | accepted[i].unicode()));
            Submit(typed);
            EXPECT_EQ(FormulaError, 1) << typed.toStdString();
            EXPECT_EQ(window_.txtValidita->text(), QStringLiteral("F(x) errata "));
            ASSERT_EQ(FormulaText.size(), std::size_t(accepted.size()));
            EXPECT_EQ(FormulaText[i], '?') << typed.toStdString();
        }
    }
    for (const char16_t latin1 : {u'\u00D7', u'\u00C9', u'\u00E9', u'\u00FF', u'\u00A0', u'\0'}) {
        QString typed = accepted;
        typed.insert(5, QChar(latin1));
        Submit(typed);
        EXPECT_EQ(FormulaError, 1) << int(latin1);
        EXPECT_EQ(FormulaText[5], char(latin1)) << "Latin-1 is handed on as it is";
    }
    EXPECT_TRUE(TakeReports().empty());
}

}  // namespace
