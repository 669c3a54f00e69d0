#pragma once

#include <QString>
#include <string>

// A typed formula as the engine's 8-bit text, one byte for each character:
// Latin-1, with any character beyond it written as "?", which no formula
// admits, so it cannot pass for a letter, a digit or an operator.
std::string FormulaBytes(const QString& text);
