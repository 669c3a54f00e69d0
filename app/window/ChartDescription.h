#pragma once

// Keeps what a screen reader hears of the chart up to date: the chart's
// description summarises what it shows (its grid, each curve's formula, a
// refused formula's reason, a stop, the fault that ended the last drawing)
// and, while the marker is pinned, what it reads there; the readout label's
// description is its reading, anew at each move of the marker.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "chart/DrawingRecord.h"

class ChartReadout;
class QLabel;

namespace platform {
class TPaintBox;
}

class ChartDescription : public QObject {
    Q_OBJECT

  public:
    // Follows `readout`, which reads `drawing` off `chart` into `label`.
    ChartDescription(platform::TPaintBox* chart, QLabel* label, const ChartReadout& readout,
                     const DrawingRecord& drawing);

    // The message of the fault that ended the last drawing command, empty
    // when none did; told before the readout reads the new drawing.
    void SetFault(const std::string& message) { fault_ = message; }

    void Update();

  private:
    // The chart's summary, made again only when what it says has changed:
    // every drawing starts and ends with an update, most over the same chart.
    const QString& SummaryText();

    platform::TPaintBox* chart_;
    QLabel* label_;
    const ChartReadout& readout_;
    const DrawingRecord& drawing_;
    std::string fault_;
    // The last summary and what it was made of.
    struct Summary {
        DrawingRecord drawing;
        std::string fault;
        char separator;
        QString text;
    };
    std::optional<Summary> summary_;
};
