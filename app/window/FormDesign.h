#pragma once

// The main window's design: its caption, icon, font and colours, and every
// control with its name, place, text, font, colours and tab order. Kept
// apart from the window's commands, which UVarnek.cpp holds.

#include "UVarnek.h"

// The verdicts of "Inserisci F(x)".
inline constexpr const char* kFormulaAccepted = "F(x) esatta";
inline constexpr const char* kFormulaRejected = "F(x) errata ";

// Makes the window's controls as designed and ties the buttons and radio
// buttons to the window's commands (TFrmPianoCart::Command).
void BuildDesign(TFrmPianoCart& form);
