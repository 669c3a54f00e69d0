#pragma once

// Why the check refused a formula: the kinds of refusal, and the sentence that
// tells the user each one.

#include <string_view>

namespace fcalcd {

// Each kind is a character of its own, so that the check's table of refused
// pairs can be written as text beside the table of the pairs it accepts.
enum class Refusal : char {
    None = '-',
    // Pairs of neighbours that the check's table refuses.
    MissingOperator = 'o',       // 2X, X2, 2(X), (X)(X)
    MissingTerm = 't',           // X*/2, (), +X, X*
    MinusAfterOperator = 'm',    // 2*-X
    ExponentWithoutParen = 'e',  // X^2
    NameWithoutParen = 'n',      // SINX
    PointFirst = 'p',            // .5
    PointLast = 'd',             // 1.
    // The check's other refusals.
    UnknownName = '?',  // QQ(X)
    StrayClose = ')',   // X)
    Unbalanced = '(',   // (X
    Character = 'c',    // X;1
    // How MissingTerm reads at the formula's start or end, and Character for
    // the characters that have a sentence of their own.
    EmptyFormula = 'E',
    MissingTermFirst = 'F',
    MissingTermLast = 'L',
    UnnamedCharacter = 'U',  // a control character or one beyond ASCII
    Space = 'S',
    Comma = 'C',
};

struct RefusalSentence {
    Refusal kind;
    // "%1" stands for what ends where the check refused, "%2" for what begins
    // there.
    std::string_view text;
};

// The sentences, in UTF-8.
inline constexpr RefusalSentence kRefusalSentences[] = {
    {Refusal::MissingOperator, "manca un operatore tra %1 e %2"},
    {Refusal::MissingTerm, "manca un termine tra %1 e %2"},
    {Refusal::MissingTermFirst, "manca un termine prima di %2"},
    {Refusal::MissingTermLast, "manca un termine dopo %1"},
    {Refusal::EmptyFormula, "la formula è vuota"},
    {Refusal::MinusAfterOperator, "dopo %1 il meno va tra parentesi, come in 2*(-X)"},
    {Refusal::ExponentWithoutParen, "dopo «^» ci vuole «(»: scrivi (X)^(2)"},
    {Refusal::NameWithoutParen, "dopo %1 ci vuole «(»"},
    {Refusal::UnknownName, "nome sconosciuto: %2"},
    {Refusal::PointFirst, "prima del punto ci vuole una cifra, come in 0.5"},
    {Refusal::PointLast, "dopo il punto ci vuole una cifra"},
    {Refusal::StrayClose, "una «)» senza «(» che la apra"},
    {Refusal::Unbalanced, "parentesi aperte e chiuse non si bilanciano"},
    {Refusal::Character, "carattere non ammesso: %2"},
    {Refusal::UnnamedCharacter, "carattere non ammesso"},
    {Refusal::Space, "gli spazi non sono ammessi"},
    {Refusal::Comma, "i decimali si scrivono col punto, non con la virgola"},
};

constexpr std::string_view SentenceOf(Refusal kind) {
    for (const RefusalSentence& sentence : kRefusalSentences) {
        if (sentence.kind == kind)
            return sentence.text;
    }
    return {};
}

}  // namespace fcalcd
