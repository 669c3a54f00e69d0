#include "export/ChartData.h"

#include <vector>

#include "chart/MeasuredCurves.h"
#include "export/CurvesCsv.h"

std::string ChartCsv(const DrawingRecord& drawing, std::int32_t plotWidth) {
    // Every curve's samples are the first of one table, so the longest
    // curve's abscissas are the rows'.
    std::vector<double> abscissas;
    std::vector<CurveColumn> columns;
    for (const CurveToMeasure& curve : CurvesToMeasure(drawing, plotWidth)) {
        CurveColumn& column = columns.emplace_back();
        for (const double x : curve.abscissas)
            column.push_back(curve.formula.At(x));
        if (curve.abscissas.size() > abscissas.size())
            abscissas = curve.abscissas;
    }
    return CurvesCsv(abscissas, columns);
}
