#pragma once

// Writing a chart's file whole or not at all: the bytes go to a temporary
// file beside it that replaces it only once everything is written, so a
// failure leaves any file already there untouched.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Writes what `write` puts into the device to `path`; `write` returns false
// when it could not make its content. Returns an empty text on success, else
// why it failed, in Italian words for the common causes.
QString WriteChartFile(const QString& path, const std::function<bool(QIODevice&)>& write);
// Writes a chart's file made beforehand; empty bytes are a chart that could
// not be made.
QString WriteChartFile(const QString& path, const QByteArray& bytes);
