#include "core/analysis_figures.h"

#include "model/building_record.h"
#include "model/german_numbers.h"

#include <cmath>

namespace orv {

namespace {

QString wattsText(double watts)
{
    return formatNumber("%-0.0n", watts) + QStringLiteral(" W");
}

QString shareText(double percent)
{
    return formatNumber("%-0.1f", percent) + QStringLiteral(" %");
}

} // namespace

void AnalysisFigures::setPump(std::optional<HeatPumpPoints> points)
{
    pump = points && points->usable() ? points : std::nullopt;
    check = pump ? checkHeatPump(analysis.loadLine, *pump) : std::nullopt;
    if (pump && !check && !analysis.loadLine.empty())
        pump.reset(); // its line cannot be drawn either
}

AnalysisFigures analysisFigures(const BuildingRecord& building, const SettingsRecord& settings,
                                const CalculationResults& results, std::optional<HeatPumpPoints> pump)
{
    AnalysisFigures figures;
    figures.analysis = analyseBuilding(building, settings, results);
    figures.roofSpaceHeated = building.RoofSpaceHeated;
    figures.setPump(pump);
    return figures;
}

QString temperatureText(double celsius)
{
    const bool whole = celsius == std::floor(celsius);
    return formatNumber(whole ? "%-0.0n" : "%-0.1f", celsius) + QStringLiteral(" °C");
}

QString loadText(double kilowatts)
{
    return formatNumber("%-0.2n", kilowatts) + QStringLiteral(" kW");
}

std::vector<LossLine> lossLines(const AnalysisFigures& figures)
{
    std::vector<LossLine> lines;
    for (const LossItem& item : figures.analysis.losses.largestFirst())
        lines.push_back({lossPartCaption(item.part, figures.roofSpaceHeated), wattsText(item.watts),
                         shareText(item.share)});
    return lines;
}

std::vector<FigureLine> figureLines(const AnalysisFigures& figures)
{
    std::vector<FigureLine> lines;
    const BuildingAnalysis& a = figures.analysis;
    lines.push_back({QStringLiteral("Summe der Verluste (QT + f x QL)"), wattsText(a.losses.total)});
    if (a.loadLine.empty())
        return lines;
    const LoadPoint& design = a.loadLine.front();
    lines.push_back(
        {QStringLiteral("Gebäudeheizlast bei ") + temperatureText(design.outside), loadText(design.load)});
    lines.push_back({QStringLiteral("Gebäudeheizlast bei ") + temperatureText(a.loadLine.back().outside),
                     loadText(a.loadLine.back().load)});
    if (!figures.pump || !figures.check)
        return lines;
    const HeatPumpPoints& p = *figures.pump;
    const HeatPumpCheck& c = *figures.check;
    lines.push_back({QStringLiteral("Wärmepumpe bei ") + temperatureText(p.t1), loadText(p.p1)});
    lines.push_back({QStringLiteral("Wärmepumpe bei ") + temperatureText(p.t2), loadText(p.p2)});
    lines.push_back({QStringLiteral("Heizleistung bei ") + temperatureText(design.outside),
                     loadText(c.capacityAtDesign)});
    lines.push_back(
        {QStringLiteral("Deckung bei ") + temperatureText(design.outside), shareText(c.coverage)});
    lines.push_back({QStringLiteral("Bivalenzpunkt"),
                     c.bivalencePoint ? temperatureText(*c.bivalencePoint) : QStringLiteral("keiner")});
    return lines;
}

} // namespace orv
