#pragma once

// The projects opened or saved last, most recent first, for a menu to offer
// again. Once told where, the list is kept across runs (UserLists.h).

#include <QString>
#include <QStringList>

class RecentProjects {
  public:
    // The most projects listed.
    static constexpr qsizetype kLength = 8;

    // Reads the list kept at `path`, and keeps it there from now on.
    void KeepIn(const QString& path);

    // A project just opened or saved: first in the list, by its absolute
    // path, and nowhere else in it.
    void Add(const QString& project);

    const QStringList& Paths() const { return paths_; }

  private:
    QStringList paths_;
    QString path_;
};
