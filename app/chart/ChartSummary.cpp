/*
 * Puts a drawing's record into words as one line of text: the grid's settings, a sentence per
 * curve in drawing order, then where a curve was stopped and what fault ended the drawing, the
 * last two only when they apply.
 */
#include "chart/ChartSummary.h"

#include <QStringList>

#include "chart/ChartReading.h"
#include "chart/ChartTexts.h"
#include "chart/CurvePalette.h"
#include "chart/FormulaBytes.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"
#include "platform/FloatToStr.h"

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

QString Number(double value, char separator) {
    return QString::fromStdString(platform::FloatToStr(value, separator));
}

// One sentence for a curve: its place, colour and formula, and whether the
// check refused the formula (why, in the engine's words) or a fault ended it.
QString CurveSentence(const RecordedCurve& curve, std::size_t index) {
    const QString typed = QString::fromStdString(curve.typedFormula);
    // Curves count from 1, so index 0 reads as 1, and the remainder keeps the colour inside the
    // palette. Name and formula go in through one call, so a "%1" typed in the formula is not
    // itself replaced.
    QString sentence = Text(kSummaryCurve)
                           .arg(index + 1)
                           .arg(Text(kCurvePalette[curve.colour % kMostCurves].name), typed);
    if (curve.formulaError != 0) {
        // The record keeps only the error code, so the engine is asked again for its words, from
        // the typed formula; an empty answer adds nothing.
        const std::string reason = fcalcd::FormulaErrorReason(FormulaBytes(typed));
        if (!reason.empty())
            sentence += Text(kSummaryRefused).arg(QString::fromStdString(reason));
    }
    if (curve.faulted)
        sentence += Text(kSummaryCurveFaulted);
    return sentence + '.';
}

}  // namespace

QString ChartSummary(const DrawingRecord& drawing, const std::string& fault,
                     char decimalSeparator) {
    if (drawing.kind == DrawingKind::None)
        return Text(kSummaryEmpty);
    const PlotSettings& settings = drawing.settings;
    QStringList sentences{Text(kSummaryGrid)
                              .arg(settings.decades)
                              .arg(Number(settings.startDecade, decimalSeparator),
                                   Number(settings.yFullScale, decimalSeparator))
                              .arg(settings.yTickCount)};
    if (drawing.curves.empty())
        sentences << Text(kSummaryNoCurve);
    for (std::size_t i = 0; i < drawing.curves.size(); ++i)
        sentences << CurveSentence(drawing.curves[i], i);
    // Empty unless a curve was stopped; with several, only the first in drawing order is told.
    const QString stop = StopNotice(drawing);
    if (!stop.isEmpty())
        sentences << stop + '.';
    // Without a fault text the sentence falls back to a general one.
    if (drawing.faulted)
        sentences << (fault.empty()
                          ? Text(kSummaryFaulted)
                          : Text(kSummaryFault)
                                .arg(QString::fromStdString(platform::ErrorBoxText(fault))));
    return sentences.join(' ');
}
