#pragma once

// The project file (".varnek"): what a user built in the window, kept as
// UTF-8 text, a header naming the format and its version, then a
// "chiave: valore" line for each curve's formula and each setting.
// docs/progetto.md describes it. The reader takes only what it understands
// whole and tells, for anything else, the file and the line; the writer
// writes only projects the reader takes, whole or not at all.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "chart/CurvePalette.h"

// The most curves a project holds, as many as a chart, and the largest file
// read as one.
inline constexpr int kMaxProjectCurves = static_cast<int>(kMostCurves);
inline constexpr qint64 kMaxProjectFileBytes = 1024 * 1024;

struct Project {
    QStringList formulas;  // each curve's formula as typed, in drawing order
    // The settings boxes' texts as typed.
    QString decades;
    QString startDecade;
    QString yFullScale;
    int ticks = 10;                 // the tick choice: 10 or 20
    std::optional<double> pinnedX;  // where the readout's marker is pinned

    bool operator==(const Project&) const = default;
};

// A project read from a file, or why the file is not one, as an Italian
// sentence naming the file and, for what is wrong inside, the line.
struct ProjectReading {
    std::optional<Project> project;
    QString problem;
};

// Reads a project file, or a built-in one from the resources (":/...").
ProjectReading ReadProjectFile(const QString& path);

// The file's text of a project the reader takes.
QByteArray ProjectText(const Project& project);

// Writes the project to `path` through a temporary file; a failure leaves
// any file there as it was. Returns an empty text on success, else why not,
// in Italian: a project the reader would refuse is not written.
QString WriteProjectFile(const QString& path, const Project& project);
