/*
 * Saves a chart through a QSaveFile that the caller's function fills, and turns a failure at
 * opening, writing or committing into one message built from errno and the file's own error text.
 */
#include "export/ChartFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "export/ExportTexts.h"

namespace {

// The common causes in the user's words; others as the system gives them.
QString Reason(int error, const QString& systemText) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QString::fromUtf8(kPermissionDenied);
    case EROFS:
        return QString::fromUtf8(kReadOnlyDisk);
    case ENOENT:
    case ENOTDIR:
        return QString::fromUtf8(kNoSuchFolder);
    case ENOSPC:
    case EDQUOT:
        return QString::fromUtf8(kDiskFull);
    case EISDIR:
        return QString::fromUtf8(kFolderInTheWay);
    default:
        return systemText;
    }
}

QString Failure(const QString& path, int error, const QString& systemText) {
    // Both texts go in by a single arg call, so a file name that holds "%2" is not itself filled
    // in.
    return QString::fromUtf8(kSaveFailed)
        .arg(QFileInfo(path).fileName(), Reason(error, systemText));
}

}  // namespace

QString WriteChartFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (QFileInfo(path).isDir())
        return Failure(path, EISDIR, {});
    QSaveFile file(path);
    // Cleared before each step, since a call that succeeds may leave an old errno standing and
    // Reason would then name the wrong cause; 0 falls to the system's text.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failure(path, errno, file.errorString());
    errno = 0;
    if (!write(file)) {
        // Kept before cancelWriting, whose own work may change errno.
        const int error = errno;
        file.cancelWriting();
        return Failure(path, error, file.errorString());
    }
    errno = 0;
    if (!file.commit())
        return Failure(path, errno, file.errorString());
    return {};
}

QString WriteChartFile(const QString& path, const QByteArray& bytes) {
    return WriteChartFile(path, [&](QIODevice& device) {
        return !bytes.isEmpty() && device.write(bytes) == bytes.size();
    });
}
