#include "export/ChartFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// The common causes in the user's words; others as the system gives them.
QString Reason(int error, const QString& systemText) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permesso negato");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la cartella non esiste");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("il disco è pieno");
    case EISDIR:
        return QStringLiteral("al suo posto c'è una cartella");
    default:
        return systemText;
    }
}

QString Failure(const QString& path, int error, const QString& systemText) {
    return QStringLiteral("Impossibile salvare «%1»: %2.")
        .arg(QFileInfo(path).fileName(), Reason(error, systemText));
}

}  // namespace

QString WriteChartFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (QFileInfo(path).isDir())
        return Failure(path, EISDIR, {});
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failure(path, errno, file.errorString());
    errno = 0;
    if (!write(file)) {
        const int error = errno;
        file.cancelWriting();
        return Failure(path, error, file.errorString());
    }
    errno = 0;
    if (!file.commit())
        return Failure(path, errno, file.errorString());
    return {};
}
