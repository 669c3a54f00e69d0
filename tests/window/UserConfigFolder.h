#pragma once

// A user's configuration folder of the test's own: HOME and XDG_CONFIG_HOME
// point into a temporary folder while the object lives, so that nothing is
// written under the real home.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

class UserConfigFolder {
  public:
    UserConfigFolder() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        EXPECT_TRUE(folder_.isValid());
        qputenv("HOME", Home().toUtf8());
        qputenv("XDG_CONFIG_HOME", Config().toUtf8());
    }
    ~UserConfigFolder() {
        qputenv("HOME", home_);
        if (config_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }
    UserConfigFolder(const UserConfigFolder&) = delete;
    UserConfigFolder& operator=(const UserConfigFolder&) = delete;

    QString Home() const { return folder_.filePath(QStringLiteral("casa")); }
    QString Config() const { return folder_.filePath(QStringLiteral("configurazione")); }

  private:
    QTemporaryDir folder_;
    QByteArray home_;
    QByteArray config_;
};
