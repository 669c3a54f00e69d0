/*
 * Stores a list as UTF-8 lines and reads it back, answering a file it cannot use with an empty
 * list.
 */
#include "window/UserLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <QStringDecoder>

#include "export/ChartFile.h"

namespace {

constexpr qint64 kMaxListBytes = 1024 * 1024;

bool HasLineBreak(const QString& entry) { return entry.contains(u'\n') || entry.contains(u'\r'); }

}  // namespace

QString UserConfigFile(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/varnek/") + name;
}

QStringList ReadUserList(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // Asking for one byte over the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a longer one, without reading the longer one whole.
    const QByteArray bytes = file.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes || bytes.contains('\0'))
        return {};
    // Stateless makes a character cut short at the end of the bytes an error, instead of being
    // held for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    QStringList entries;
    for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Lines ending in CR LF read the same; one holding only the CR becomes empty here and is
        // dropped below.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            entries.append(line);
    }
    return entries;
}

void WriteUserList(const QString& path, const QStringList& entries) {
    QString text;
    // Written as it is, such an entry would come back as two.
    for (const QString& entry : entries)
        if (!HasLineBreak(entry))
            text += entry + u'\n';
    const QByteArray bytes = text.toUtf8();
    QDir().mkpath(QFileInfo(path).path());
    WriteChartFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
