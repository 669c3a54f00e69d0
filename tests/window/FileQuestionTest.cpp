// The file dialog of the project and values commands: a name saved without
// an extension gets the type's, one with it keeps it as it is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "window/FileQuestion.h"

namespace {

// The dialog answered with `typed` in its name box, as a user types it and
// presses Enter.
QString Answer(const QString& folder, const QString& typed) {
    QTimer::singleShot(0, [typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return AskForFile(nullptr, {"Salva progetto", "Progetti Varnek (*.varnek)", "varnek", true,
                                folder, QStringLiteral("progetto.varnek")});
}

TEST(FileQuestionTest, ASavedNameGetsTheTypesExtensionWhenItHasNone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(Answer(folder.path(), QStringLiteral("bode")), folder.filePath("bode.varnek"));
    EXPECT_EQ(Answer(folder.path(), QStringLiteral("bode.varnek")), folder.filePath("bode.varnek"));
}

}  // namespace
