#include "window/ChartDescription.h"

#include <QLabel>

#include "chart/ChartSummary.h"
#include "platform/FormatSettings.h"
#include "widgets/PaintBox.h"
#include "window/ChartReadout.h"
#include "window/WindowTexts.h"

ChartDescription::ChartDescription(platform::TPaintBox* chart, QLabel* label,
                                   const ChartReadout& readout, const DrawingRecord& drawing)
    : QObject(chart), chart_(chart), label_(label), readout_(readout), drawing_(drawing) {
    // The readout tells each new reading, of a new drawing too.
    connect(&readout, &ChartReadout::curveValuesRead, this, &ChartDescription::Update);
    Update();
}

const QString& ChartDescription::SummaryText() {
    const char separator = platform::DecimalSeparator;
    const bool same = summary_ && summary_->drawing == drawing_ &&
                      summary_->drawing.settings.SameBits(drawing_.settings) &&
                      summary_->fault == fault_ && summary_->separator == separator;
    if (!same)
        summary_ = Summary{drawing_, fault_, separator, ChartSummary(drawing_, fault_, separator)};
    return summary_->text;
}

namespace {

// Each description set is announced to assistive technology, whose
// interface for the widget is looked up to do so: a description is set only
// when it changes.
void Describe(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

}  // namespace

void ChartDescription::Update() {
    // The reading's two lines read as one sentence.
    const QString reading = label_->text().replace('\n', QStringLiteral("; "));
    Describe(*label_, reading);
    QString description = SummaryText();
    if (readout_.Pinned() && !reading.isEmpty())
        description += ' ' + QString::fromUtf8(kPinnedReading).arg(reading);
    Describe(*chart_, description);
}
