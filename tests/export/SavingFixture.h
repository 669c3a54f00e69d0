#pragma once

// The real main window with a temporary folder of its own, where a test
// saves the chart through the window's chart actions as a user would, or
// has the program draw one from the command line.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "CommandWindowFixture.h"
#include "ShellRun.h"
#include "export/ChartFormats.h"
#include "window/ChartActions.h"

class SavingFixture : public CommandWindowFixture {
  protected:
    void SetUp() override {
        CommandWindowFixture::SetUp();
        ASSERT_TRUE(folder_.isValid());
    }

    // Saves with the dialog answered with `name` in the test's folder and
    // `format` as the chosen type; the file's path.
    QString Save(const QString& name, ChartFormat format) {
        const QString path = folder_.filePath(name);
        window_.Actions->SetFileChooser([&](QWidget*, const QString&) {
            return std::optional<ChartFileChoice>({path, format});
        });
        window_.Actions->Save()->trigger();
        return path;
    }

    // Runs the program in the test's folder with no display and no Qt
    // platform named, under Italian regional settings; keeps what it says
    // on standard error.
    ShellOutcome Export(const std::string& arguments) {
        return RunShell("cd '" + folder_.path().toStdString() +
                        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                        "LC_ALL=it_IT.UTF-8 timeout 60 '" VARNEK_PROGRAM "' " +
                        arguments + " 2>&1 >/dev/null");
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};
