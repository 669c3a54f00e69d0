#pragma once

// The names (and, where they help, the descriptions) that a screen reader
// says for the window's controls, all in one table by object name: each
// edit box after the label that introduces it, the group and its radio
// buttons, every button, the chart, its readout and legend. A control with
// a tooltip and no description of its own has the tooltip for one. Labels
// need none: their text is their name.

class QWidget;

// Names every control of `form` that the table lists.
void NameControls(QWidget& form);
