#pragma once

// The application's error box. A command runs through RunCommand: an error it
// raises ends it, what it stored or drew before stays, and the message is
// shown in a modal box. No exception ever reaches Qt's event loop.

#include <QString>
#include <functional>
#include <string>

#include "platform/ErrorBoxText.h"

namespace platform {

// The application title made from a program file's name: the name up to its
// first ".", every letter after the first in lower case ("VARNEK.EXE" gives
// "Varnek").
QString ApplicationTitle(const QString& programFileName);
// The title of the running program.
QString ApplicationTitle();

// Shows an error's text under a caption. The default shows a modal box with
// the critical icon and one OK button; tests put their own in its place.
using ErrorReporter = std::function<void(const QString& text, const QString& caption)>;
// An empty reporter restores the default.
void SetErrorReporter(ErrorReporter reporter);

// Reports the message, "." rule applied, under the application title.
void ShowErrorBox(const std::string& message);

// Runs one command and shows any error it raises in the error box.
void RunCommand(const std::function<void()>& command);

}  // namespace platform
