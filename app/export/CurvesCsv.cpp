/*
 * Builds the whole table in one string; the abscissas alone set the number of rows, so curve
 * values beyond them are left out.
 */
#include "export/CurvesCsv.h"

#include "export/DoubleText.h"

namespace {

constexpr const char* kRowEnd = "\r\n";

}  // namespace

std::string CurvesCsv(const std::vector<double>& abscissas,
                      const std::vector<CurveColumn>& curves) {
    std::string csv = "x";
    for (std::size_t curve = 1; curve <= curves.size(); ++curve)
        csv += ",curva" + std::to_string(curve);
    csv += kRowEnd;
    for (std::size_t row = 0; row < abscissas.size(); ++row) {
        csv += DoubleText(abscissas[row]);
        for (const CurveColumn& curve : curves) {
            csv += ',';
            // The comma is already written, so a missing value leaves an empty cell and later
            // columns stay aligned.
            if (row < curve.size() && curve[row])
                csv += DoubleText(*curve[row]);
        }
        csv += kRowEnd;
    }
    return csv;
}
