/*
 * Keeps the list free of duplicates and within kLength, and saves it at each Add once KeepIn has
 * given a file.
 */
#include "window/RecentProjects.h"

#include <QFileInfo>

#include "window/UserLists.h"

void RecentProjects::KeepIn(const QString& path) {
    path_ = path;
    paths_ = ReadUserList(path);
    paths_.removeDuplicates();
    paths_ = paths_.mid(0, kLength);
}

void RecentProjects::Add(const QString& project) {
    const QString absolute = QFileInfo(project).absoluteFilePath();
    // With A, B, C listed, adding C gives C, A, B.
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    paths_ = paths_.mid(0, kLength);
    if (!path_.isEmpty())
        WriteUserList(path_, paths_);
}
