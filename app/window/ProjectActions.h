#pragma once

// The work kept in project files: "Apri progetto…" (Ctrl+O) and "Salva
// progetto…" (Ctrl+Shift+S), "Progetti recenti" (the last opened or saved)
// and "Esempi" (the worked examples built into the program). A project is
// read whole before anything in the window changes: a file that is not one
// gives the reader's message, naming the file and the line, and nothing
// else. None of them is taken while a drawing runs; saving waits for a
// chart of curves.

#include <QObject>
#include <QString>
#include <functional>

#include "export/ProjectFile.h"
#include "window/FileQuestion.h"
#include "window/RecentProjects.h"

class DrawingSession;
class QAction;
class QMenu;
class QWidget;

class ProjectActions : public QObject {
    Q_OBJECT

  public:
    // What the window holds, as a project to save, and how a project read
    // whole goes into the window, as its user's commands would put it there.
    using KeptWork = std::function<Project()>;
    using OpenWork = std::function<void(const Project&)>;

    ProjectActions(QWidget* window, DrawingSession& session, KeptWork kept, OpenWork open);

    QAction* Open() const { return open_; }
    QAction* Save() const { return save_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    QMenu* ExamplesMenu() const { return examplesMenu_; }

    // Reads the recent projects kept at `path`, and keeps them there.
    void KeepRecentIn(const QString& path);
    const RecentProjects& Recent() const { return recent_; }
    void SetFileChooser(FileChooser chooser);

    // Opens the project file at `path`, which then comes first among the
    // recent ones; false, with the reader's message shown, for a file that
    // is not a project.
    bool OpenFile(const QString& path);
    // Opens the worked example of that file name, from the resources.
    void OpenExample(const QString& file);

  private:
    bool ReadAndOpen(const QString& path);
    void AskAndOpen();
    void AskAndSave();
    void OpenRecent(const QString& path);
    void ListRecent();
    void FollowSession(bool running);

    QWidget* window_;
    DrawingSession& session_;
    KeptWork kept_;
    OpenWork openWork_;
    QAction* open_;
    QAction* save_;
    QMenu* recentMenu_;
    QMenu* examplesMenu_;
    RecentProjects recent_;
    FileChooser chooser_;
    QString folder_;  // where the last project was, for this session
};
