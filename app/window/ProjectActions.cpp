/*
 * Connects the project commands to the file reader and writer, the recent list and the window's
 * two callbacks. Opening from the dialog, the recent menu or the examples ends in ReadAndOpen,
 * which hands the project to openWork_ only once the reader has returned one. OpenFile then
 * records the path and its folder, a step the examples skip. Saving runs the other way, from kept_
 * through the chooser to WriteProjectFile. The commands share folder_, where the next dialog
 * starts, and recent_, from which the menu is rebuilt whenever it opens.
 */
#include "window/ProjectActions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "widgets/ErrorBox.h"
#include "window/DrawingSession.h"
#include "window/WindowTexts.h"

namespace {

// Adding the action to the window lets its keys work there even if no menu or button shows it; the
// window is also its parent and deletes it.
QAction* MakeAction(QWidget* window, const char* text, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

void Tell(const QString& message) { platform::ShowErrorBox(message.toStdString()); }

}  // namespace

ProjectActions::ProjectActions(QWidget* window, DrawingSession& session, KeptWork kept,
                               OpenWork open)
    : QObject(window),
      window_(window),
      session_(session),
      kept_(std::move(kept)),
      openWork_(std::move(open)),
      open_(MakeAction(window, kOpenProject, QKeySequence::Open)),
      save_(MakeAction(window, kSaveProject, Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
      recentMenu_(new QMenu(QString::fromUtf8(kRecentProjects), window)),
      examplesMenu_(new QMenu(QString::fromUtf8(kExamples), window)),
      chooser_(AskForFile),
      folder_(QDir::homePath()) {
    // Stays off until FollowSession finds curves in the record at the end of a drawing.
    save_->setEnabled(false);
    connect(open_, &QAction::triggered, this, &ProjectActions::AskAndOpen);
    connect(save_, &QAction::triggered, this, &ProjectActions::AskAndSave);
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectActions::ListRecent);
    recentMenu_->setToolTipsVisible(true);
    for (const ExampleProject& example : kExampleProjects) {
        const QString file = QString::fromUtf8(example.file);
        connect(examplesMenu_->addAction(QString::fromUtf8(example.title)), &QAction::triggered,
                this, [this, file] { OpenExample(file); });
    }
    connect(&session_, &DrawingSession::runningChanged, this, &ProjectActions::FollowSession);
}

void ProjectActions::KeepRecentIn(const QString& path) { recent_.KeepIn(path); }

void ProjectActions::SetFileChooser(FileChooser chooser) {
    chooser_ = chooser ? std::move(chooser) : FileChooser(AskForFile);
}

// Saving takes a chart of curves, and no command while one draws.
void ProjectActions::FollowSession(bool running) {
    save_->setEnabled(!running && !session_.Record().curves.empty());
}

bool ProjectActions::ReadAndOpen(const QString& path) {
    // Repeats AskAndOpen's test because OpenFile and OpenExample can be called without it. The
    // refusal shows no message.
    if (session_.Running())
        return false;
    const ProjectReading reading = ReadProjectFile(path);
    if (!reading.project) {
        Tell(reading.problem);
        return false;
    }
    openWork_(*reading.project);
    return true;
}

bool ProjectActions::OpenFile(const QString& path) {
    if (!ReadAndOpen(path))
        return false;
    // Reached only after a successful reading, so a file that gave an error neither enters the
    // list nor moves the folder.
    recent_.Add(path);
    folder_ = QFileInfo(path).absolutePath();
    return true;
}

void ProjectActions::OpenExample(const QString& file) {
    ReadAndOpen(QStringLiteral(":/esempi/") + file);
}

void ProjectActions::AskAndOpen() {
    if (session_.Running())
        return;
    const QString path =
        chooser_(window_, {kOpenProjectCaption, kProjectFilter, "varnek", false, folder_, {}});
    if (!path.isEmpty())
        OpenFile(path);
}

void ProjectActions::AskAndSave() {
    if (session_.Running() || session_.Record().curves.empty())
        return;
    // Taken before the dialog opens, so the file holds the work as it stood when the command was
    // given.
    const Project project = kept_();
    const QString path = chooser_(window_, {kSaveProjectCaption, kProjectFilter, "varnek", true,
                                            folder_, QString::fromUtf8(kDefaultProjectFile)});
    if (path.isEmpty())
        return;
    // The chosen folder is remembered even if the writing fails; the recent list takes the path
    // only after a success.
    folder_ = QFileInfo(path).absolutePath();
    if (const QString failure = WriteProjectFile(path, project); !failure.isEmpty()) {
        Tell(failure);
        return;
    }
    recent_.Add(path);
}

// A recent project that is gone is said so and dropped from the list.
void ProjectActions::OpenRecent(const QString& path) {
    // Tested before the file is looked for, so that the list does not change while a drawing runs.
    if (session_.Running())
        return;
    if (!QFileInfo::exists(path)) {
        recent_.Remove(path);
        Tell(QString::fromUtf8(kRecentProjectGone).arg(path));
        return;
    }
    OpenFile(path);
}

// The list as it stands when the menu opens: each project by its name, with
// an access key, its whole path when pointed at.
void ProjectActions::ListRecent() {
    recentMenu_->clear();
    if (recent_.Paths().isEmpty())
        recentMenu_->addAction(QString::fromUtf8(kNoRecentProjects))->setEnabled(false);
    int number = 0;
    for (const QString& path : recent_.Paths()) {
        // The number becomes the access key: the third path, ending in filtro.varnek, reads "&3
        // filtro.varnek". The file name goes in last, so a "%1" inside it is not replaced.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(path).fileName()));
        item->setToolTip(path);
        // The path is captured by copy because opening the project reorders the list, and a
        // reference into it would not survive that.
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
}
