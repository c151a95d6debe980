/*
 * Gives each loss part its command-line name and German caption, builds one calculation's loss
 * breakdown, and evaluates a heat pump's capacity line. lossBreakdown fills the six building items
 * in LossPart order and passes them to withThermalBridges. That function adds the optional
 * surcharge, sums the total and sets every share. Because it first drops any earlier surcharge, it
 * can be called again on a finished breakdown. largestFirst is the sorted view that the display
 * lists use.
 */
#include "core/analysis.h"

#include "model/building_record.h"
#include "model/calculation_results.h"

#include <algorithm>
#include <cmath>

namespace orv {

const char* lossPartName(LossPart part)
{
    // Every enumerator returns inside the switch, so the return after it is reached only by a
    // value cast from outside LossPart.
    switch (part) {
    case LossPart::OuterWall:
        return "LossOuterWall";
    case LossPart::Windows:
        return "LossWindows";
    case LossPart::Roof:
        return "LossRoof";
    case LossPart::GroundWall:
        return "LossGroundWall";
    case LossPart::Floor:
        return "LossFloor";
    case LossPart::Ventilation:
        return "Ventilation";
    case LossPart::ThermalBridges:
        return "ThermalBridges";
    }
    return "";
}

QString lossPartCaption(LossPart part, bool roofSpaceHeated)
{
    switch (part) {
    case LossPart::OuterWall:
        return QStringLiteral("Außenwände");
    case LossPart::Windows:
        return QStringLiteral("Fenster");
    case LossPart::Roof:
        return roofSpaceHeated ? QStringLiteral("Dach") : QStringLiteral("oberste Decke");
    case LossPart::GroundWall:
        return QStringLiteral("Kellerwände (Erdreich)");
    case LossPart::Floor:
        return QStringLiteral("Fußboden (Erdreich)");
    case LossPart::Ventilation:
        return QStringLiteral("Lüftung");
    case LossPart::ThermalBridges:
        return QStringLiteral("Wärmebrücken");
    }
    return {};
}

std::vector<LossItem> LossBreakdown::largestFirst() const
{
    // The surcharge is appended to the six items so that it sorts among them instead of always
    // standing last.
    std::vector<LossItem> sorted(items.begin(), items.end());
    if (thermalBridges)
        sorted.push_back(*thermalBridges);
    // Descending by watts; stable_sort keeps equal items in LossPart order, e.g. windows and roof
    // at 1200 W each list windows first, and a surcharge of the same size comes after both.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const LossItem& a, const LossItem& b) { return a.watts > b.watts; });
    return sorted;
}

LossBreakdown lossBreakdown(const BuildingRecord& b, const CalculationResults& c, double thermalBridgeWatts)
{
    LossBreakdown breakdown;
    // The order must match the LossPart enumerators, because item i is tagged LossPart(i).
    // Ventilation is f · QL scaled by 1000: f 0,5 and QL 4 give 2000 W.
    const float watts[kLossParts] = {
        c.LossOuterWall, c.LossWindows, c.LossRoof, c.LossGroundWall, c.LossFloor,
        // The ventilation part of the building load as the formula core weighs it, in W.
        static_cast<float>(double(c.EffectiveShare) * b.VentilationLoad * 1000.0)};
    for (int i = 0; i < kLossParts; ++i)
        breakdown.items[i] = {LossPart(i), watts[i], 0.0f};
    return withThermalBridges(breakdown, thermalBridgeWatts);
}

LossBreakdown withThermalBridges(LossBreakdown breakdown, double thermalBridgeWatts)
{
    double total = 0;
    for (const LossItem& item : breakdown.items)
        total += item.watts;
    // Reset first, so a call with 0 removes a surcharge left from an earlier call.
    breakdown.thermalBridges.reset();
    // Only a positive surcharge is added; zero, a negative value or NaN leave none.
    if (thermalBridgeWatts > 0) {
        total += thermalBridgeWatts;
        breakdown.thermalBridges =
            LossItem{LossPart::ThermalBridges, static_cast<float>(thermalBridgeWatts), 0};
    }
    breakdown.total = static_cast<float>(total);
    // Each share is a percent of the total including the surcharge, e.g. 2848 W of 5958 W gives
    // 47,8. A total of zero or less sets every share to 0 instead of dividing.
    const auto share = [total](double w) { return total > 0 ? static_cast<float>(w / total * 100.0) : 0.0f; };
    for (LossItem& item : breakdown.items)
        item.share = share(item.watts);
    if (breakdown.thermalBridges)
        breakdown.thermalBridges->share = share(thermalBridgeWatts);
    return breakdown;
}

bool HeatPumpPoints::usable() const
{
    for (double v : {t1, p1, t2, p2})
        if (!std::isfinite(v))
            return false;
    // Distinct temperatures keep capacityAt from dividing by zero.
    return t1 != t2 && p1 >= 0 && p2 >= 0;
}

double HeatPumpPoints::capacityAt(double outside) const
{
    // The straight line through both points, extrapolated beyond them. For (-7 °C, 6 kW) and (2
    // °C, 8 kW), -10 °C gives 6 + 2 · (-3) / 9 ≈ 5,33 kW.
    return p1 + (p2 - p1) * (outside - t1) / (t2 - t1);
}

} // namespace orv
