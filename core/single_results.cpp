/*
 * Formats the transmission losses of one calculated building, per component, as watts and as a
 * share of QT for the single-results view. It also supplies the caption word for the top
 * component: roof when the roof space is heated, ceiling otherwise.
 */
#include "core/single_results.h"

#include "core/calculation.h"
#include "model/building_record.h"
#include "model/german_numbers.h"

namespace orv {

QString singleResultsRoofCaption(bool roofSpaceHeated)
{
    return roofSpaceHeated ? QStringLiteral("Dach:") : QStringLiteral("Decke:");
}

std::optional<SingleResultTexts> singleResultTexts(const BuildingRecord& record,
                                                   const CalculationResults& results)
{
    const double qt = record.TransmissionLoad;
    // Without a transmission load there is nothing to divide by, so no texts are produced.
    if (qt == 0)
        return std::nullopt;
    const double losses[7] = {results.LossGroundWall,
                              results.LossFloor,
                              double(results.LossGroundWall) + results.LossFloor,
                              results.LossOuterWall,
                              results.LossWindows,
                              results.LossRoof,
                              double(results.LossOuterWall) + results.LossWindows + results.LossRoof};
    SingleResultTexts texts;
    for (int i = 0; i < 7; ++i) {
        texts.values[i] = formatNumber("%-0.0n", losses[i]) + " W";
        // QT is in kW and the losses are in W, so loss / 10 / QT is loss / (1000·QT) · 100.
        // Example: 2500 W of 10 kW gives 25,0 %.
        texts.shares[i] = formatNumber("%-0.1n", losses[i] / 10 / qt) + " %";
    }
    texts.values[7] = formatNumber("%-0.0n", qt * 1000) + " W";
    // Index 7 is QT itself in watts; its share adds the ground total and the above-ground total,
    // rounded to whole percent.
    texts.shares[7] = formatNumber("%-0.0n", (losses[2] + losses[6]) / 10 / qt) + " %";
    // Index 8 is the mean k with three decimals and has no share text.
    texts.values[8] = formatNumber("%0.3n", results.MeanK);
    return texts;
}

} // namespace orv
