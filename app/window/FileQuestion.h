#pragma once

// Asking the user for a file of one type, to open or to save into: the
// dialog lists the type's files, and a name saved without an extension gets
// the type's, before the dialog asks about replacing a file of that name.

#include <QString>
#include <functional>

class QWidget;

struct FileQuestion {
    const char* caption;
    const char* filter;  // "Progetti Varnek (*.varnek)"
    const char* suffix;  // the type's extension, without the dot
    bool saving = false;
    QString folder;        // where the dialog starts
    QString proposedName;  // for saving
};

// The file the user chose; empty when the user cancels. Tests put their own
// in place of the dialog.
using FileChooser = std::function<QString(QWidget* parent, const FileQuestion& question)>;

// The dialog itself.
QString AskForFile(QWidget* parent, const FileQuestion& question);
