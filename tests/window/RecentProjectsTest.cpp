// The recent projects: the last 8 opened or saved, most recent first, kept in
// the user's configuration folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "UserConfigFolder.h"
#include "window/RecentProjects.h"
#include "window/UserLists.h"

namespace {

// Checks the recent list through its file: paths are added to one RecentProjects, and a second
// one, given the same file by KeepIn, shows what was stored. KeepIn comes before Add in each test.
// The fixture's config_ keeps the file in a temporary folder, new for each test.
class RecentProjectsTest : public ::testing::Test {
  protected:
    QString File() const { return UserConfigFile(QStringLiteral("recenti.txt")); }

    UserConfigFolder config_;
};

TEST_F(RecentProjectsTest, TheMostRecentComesFirstAndOnce) {
    RecentProjects recent;
    recent.KeepIn(File());
    // The list grows as a; b, a; a, b; c, a, b: a path added again moves to the front.
    for (const char* project : {"/p/a.varnek", "/p/b.varnek", "/p/a.varnek", "/p/c.varnek"})
        recent.Add(QString::fromUtf8(project));
    EXPECT_EQ(recent.Paths(), QStringList({"/p/c.varnek", "/p/a.varnek", "/p/b.varnek"}));

    // A path given from the current folder is kept whole.
    recent.Add(QStringLiteral("d.varnek"));
    EXPECT_EQ(recent.Paths().first(), QDir::current().absoluteFilePath(QStringLiteral("d.varnek")));
    // The path is cleaned before it is compared, so this is the b already listed.
    recent.Add(QStringLiteral("/p/../p/b.varnek"));
    EXPECT_EQ(recent.Paths().first(), QStringLiteral("/p/b.varnek"));
    EXPECT_EQ(recent.Paths().count(QStringLiteral("/p/b.varnek")), 1);
}

TEST_F(RecentProjectsTest, EightAreKeptFromOneRunToTheNext) {
    RecentProjects recent;
    recent.KeepIn(File());
    for (int i = 1; i <= 10; ++i)
        recent.Add(QStringLiteral("/progetti/%1 è.varnek").arg(i));

    // The first list is still alive here, so Add must have written the file itself.
    RecentProjects next;
    next.KeepIn(File());
    QStringList expected;
    for (int i = 10; i >= 3; --i)
        expected.append(QStringLiteral("/progetti/%1 è.varnek").arg(i));
    EXPECT_EQ(next.Paths(), expected);
    EXPECT_TRUE(File().startsWith(config_.Config() + QStringLiteral("/varnek/")));
}

TEST_F(RecentProjectsTest, AFileEditedOrDamagedElsewhereIsReadWithCare) {
    QDir().mkpath(QFileInfo(File()).path());
    const auto read = [&](const QByteArray& bytes) {
        QFile file(File());
        // EXPECT, since ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        RecentProjects recent;
        recent.KeepIn(File());
        return recent.Paths();
    };
    // The second /a and the blank line are skipped, and /i would be the ninth.
    EXPECT_EQ(read("/a\n/b\n/a\n\n/c\n/d\n/e\n/f\n/g\n/h\n/i\n"),
              QStringList({"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
    // The length is given because the text would otherwise end at the NUL. One bad byte discards
    // the whole list, /a included.
    EXPECT_EQ(read(QByteArray("/a\n\0", 4)), QStringList());
    EXPECT_EQ(read("/a\n/\xFF\n"), QStringList());

    // A name with a line break is not written, as it would read as two.
    RecentProjects recent;
    recent.KeepIn(File());
    recent.Add(QStringLiteral("/uno\n/due"));
    recent.Add(QStringLiteral("/tre"));
    RecentProjects next;
    next.KeepIn(File());
    EXPECT_EQ(next.Paths(), QStringList({"/tre"}));
}

}  // namespace
