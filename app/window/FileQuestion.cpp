/*
 * Sets up a modal Qt file dialog from the question, runs it and returns the first path selected.
 */
#include "window/FileQuestion.h"

#include <QFileDialog>

QString AskForFile(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, QString::fromUtf8(question.caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the same behaviour on every desktop
    dialog.setAcceptMode(question.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8(question.filter));
    dialog.setDefaultSuffix(QString::fromUtf8(question.suffix));
    dialog.setDirectory(question.folder);
    // Follows setDirectory, so that a bare proposed name is offered in the starting folder;
    // opening proposes no name.
    if (question.saving)
        dialog.selectFile(question.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
