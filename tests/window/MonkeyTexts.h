#pragma once

// The texts a careless, hurried or hostile user types into the window's
// boxes, drawn from a seeded generator: numbers at and beyond every range,
// formulas well formed and not, control characters, Latin-1 and multi-byte
// letters, deep parentheses and texts of 100000 characters and more.

#include <QString>
#include <optional>
#include <random>
#include <string_view>

struct TypedText {
    QString text;
    std::optional<bool> accepted;  // a formula's known verdict
};

class MonkeyTexts {
  public:
    explicit MonkeyTexts(std::mt19937_64& random) : random_(random) {}

    // Mostly texts of the box's own kind, now and then any text at all.
    TypedText ForFormula();
    QString ForDecades();
    QString ForFloat(char decimalSeparator);
    QString AnyText();

  private:
    QString AcceptedFormula(int depth);
    QString Operand(int depth, bool signAllowed);
    QString Number();
    QString Mutated(QString text);
    QString Huge();
    QString DeepParentheses();
    QString Sprinkled(const QString& text, std::u16string_view characters, int count);

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(int(N))];
    }

    std::mt19937_64& random_;
};
