/*
 * Turns one building calculation and a design sheet into the caption and value texts of the
 * analysis. analysisFigures collects the design basis and boundary conditions. It computes the
 * design figures and then the losses, with the design's thermal-bridge load converted from kW to
 * W. setInputs later replaces only the sheet: it recomputes the design from the stored basis and
 * re-applies the surcharge to the stored losses without touching the building. lossLines,
 * figureLines and designInputLines read an AnalysisFigures and format its numbers as German texts.
 */
#include "core/analysis_figures.h"

#include "model/building_record.h"
#include "model/calculation_results.h"
#include "model/german_numbers.h"
#include "model/settings_record.h"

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

QString signedShareText(double percent)
{
    // Only a positive deviation gets a plus sign; zero gets none.
    return (percent > 0 ? QStringLiteral("+") : QString()) + shareText(percent);
}

QString withUnit(const QString& number, const char* unit)
{
    // A unit with no characters leaves the number alone, so unitless fields get no trailing space.
    return *unit ? number + QLatin1Char(' ') + QString::fromUtf8(unit) : number;
}

// Every value that decided the building load besides the typed inputs, in a fixed order. The
// ventilation share comes from the results, the air and ground constants from the settings, the
// rest from the building.
std::vector<FigureLine> boundaryConditions(const BuildingRecord& b, const SettingsRecord& s,
                                           const CalculationResults& c)
{
    // Two decimals plus a unit; whole writes integer settings such as the groundwater depth or the
    // load increase unchanged.
    const auto two = [](float v, const char* unit) {
        return formatNumber("%-0.2f", v) + QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    const auto whole = [](std::int32_t v, const char* unit) {
        return QString::number(v) + QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    return {
        {QStringLiteral("Innentemperatur θi"), temperatureText(b.RoomTemperature)},
        {QStringLiteral("Normaußentemperatur θa"), temperatureText(b.OutsideTemperature)},
        {QStringLiteral("Grundwassertiefe T0"), whole(b.GroundwaterDepth, "m")},
        {QStringLiteral("Grundwassertemperatur θGW"), temperatureText(b.GroundwaterTemperature)},
        {QStringLiteral("Mindestluftwechsel n"), two(b.MinAirChange, "1/h")},
        {QStringLiteral("Lüftungsanteil ζ"), formatNumber("%-0.2f", c.EffectiveShare)},
        {QStringLiteral("Geschosse N"), QString::number(b.Storeys)},
        {QStringLiteral("Nutzflächenanteil p"), whole(b.UsableAreaPercent, "%")},
        {QStringLiteral("Luftdichte ρ"), two(s.AirDensity, "kg/m³")},
        {QStringLiteral("Wärmekapazität der Luft c"), two(s.AirHeatCapacity, "kJ/(kgK)")},
        {QStringLiteral("Wärmeleitfähigkeit Erdreich λE"), two(s.GroundConductivity, "W/(mK)")},
        {QStringLiteral("Übergangswiderstand innen Rsi"), two(s.InnerSurfaceResistance, "m²K/W")},
        {QStringLiteral("Übergangswiderstand außen Rse"), two(s.OuterSurfaceResistance, "m²K/W")},
        {QStringLiteral("Zuschlag zur Heizlast z"), whole(s.LoadIncreasePercent, "%")},
    };
}

} // namespace

void AnalysisFigures::setInputs(const DesignInputs& sheet)
{
    // Relies on basis and losses from an earlier analysisFigures. The six items keep their watts;
    // only the surcharge and the shares change. A thermal-bridge load of 0,4 kW becomes a 400 W
    // surcharge, and no design means none.
    inputs = sheet;
    design = designFigures(basis, inputs);
    losses = withThermalBridges(losses, design ? design->thermalBridgeLoad * 1000.0 : 0.0);
}

AnalysisFigures analysisFigures(const BuildingRecord& building, const SettingsRecord& settings,
                                const CalculationResults& results, const DesignInputs& sheet)
{
    AnalysisFigures figures;
    figures.roomTemperature = building.RoomTemperature;
    figures.roofSpaceHeated = building.RoofSpaceHeated;
    // Everything the design sheet needs from the building, so a sheet change never has to read the
    // building or settings again.
    figures.basis = {building.RoomTemperature, building.OutsideTemperature, double(building.BuildingLoad),
                     double(results.EnvelopeArea), double(settings.LoadIncreasePercent)};
    figures.inputs = sheet;
    figures.conditions = boundaryConditions(building, settings, results);
    // The design comes before the losses because the thermal-bridge surcharge is taken from it.
    figures.design = designFigures(figures.basis, sheet);
    figures.losses =
        lossBreakdown(building, results, figures.design ? figures.design->thermalBridgeLoad * 1000.0 : 0.0);
    return figures;
}

QString temperatureText(double celsius)
{
    // Whole degrees, e.g. -7, are written without decimals; -7,7 keeps one decimal.
    const bool whole = celsius == std::floor(celsius);
    return formatNumber(whole ? "%-0.0n" : "%-0.1f", celsius) + QStringLiteral(" °C");
}

QString loadText(double kilowatts)
{
    return formatNumber("%-0.2n", kilowatts) + QStringLiteral(" kW");
}

QString bivalenceText(const PumpFigures& pump)
{
    // Monovalent and NeverMeets have fixed words; Point, or any other value, falls through to the
    // bivalence temperature.
    switch (pump.bivalence) {
    case Bivalence::Monovalent:
        return QStringLiteral("keiner (monovalent)");
    case Bivalence::NeverMeets:
        return QStringLiteral("reicht nicht");
    case Bivalence::Point:
        break;
    }
    return temperatureText(pump.bivalencePoint);
}

std::vector<LossLine> lossLines(const AnalysisFigures& figures)
{
    std::vector<LossLine> lines;
    // Captions depend on roofSpaceHeated, so the roof line reads as the building has it.
    for (const LossItem& item : figures.losses.largestFirst())
        lines.push_back({lossPartCaption(item.part, figures.roofSpaceHeated), wattsText(item.watts),
                         shareText(item.share)});
    return lines;
}

std::vector<FigureLine> figureLines(const AnalysisFigures& figures)
{
    std::vector<FigureLine> lines;
    // The total always comes first, and its caption names QWB only when there is a surcharge.
    // Without a design it is the only line.
    lines.push_back({figures.losses.thermalBridges ? QStringLiteral("Summe der Verluste (QT + f x QL + QWB)")
                                                   : QStringLiteral("Summe der Verluste (QT + f x QL)"),
                     wattsText(figures.losses.total)});
    if (!figures.design)
        return lines;
    const DesignFigures& d = *figures.design;
    const QString design = temperatureText(d.outsideTemperature);
    // QN and QWB are listed apart only when a surcharge exists, so the reader sees what the design
    // load adds up from.
    if (d.thermalBridgeLoad > 0) {
        lines.push_back({QStringLiteral("Gebäudeheizlast QN"), loadText(figures.basis.buildingLoad)});
        lines.push_back({QStringLiteral("Wärmebrückenzuschlag QWB"), loadText(d.thermalBridgeLoad)});
    }
    lines.push_back({QStringLiteral("Gebäudeheizlast bei ") + design, loadText(d.designLoad)});
    lines.push_back({QStringLiteral("Heizgrenztemperatur"), temperatureText(d.heatingLimit)});
    if (d.hotWater > 0)
        lines.push_back({QStringLiteral("Warmwasserzuschlag"), loadText(d.hotWater)});
    // The caption writes out the factor's formula with the sheet's lockout value, which is shown
    // to three decimals.
    if (d.lockout > 0)
        lines.push_back(
            {QStringLiteral("Sperrzeitfaktor 24 / (24 - ") + sheetNumberText(d.lockout) + QStringLiteral(")"),
             formatNumber("%-0.3f", d.lockoutFactor)});
    lines.push_back({QStringLiteral("Erforderliche Wärmepumpenleistung"), loadText(d.requiredCapacity)});
    // The pump lines need both the data-sheet points and the figures computed from them.
    if (d.pump && d.pumpFigures) {
        const HeatPumpPoints& p = *d.pump;
        const PumpFigures& c = *d.pumpFigures;
        lines.push_back({QStringLiteral("Wärmepumpe bei ") + temperatureText(p.t1), loadText(p.p1)});
        lines.push_back({QStringLiteral("Wärmepumpe bei ") + temperatureText(p.t2), loadText(p.p2)});
        lines.push_back({QStringLiteral("Heizleistung bei ") + design, loadText(c.capacityAtDesign)});
        lines.push_back({QStringLiteral("Deckung bei ") + design, shareText(c.coverage)});
        lines.push_back({QStringLiteral("Bivalenzpunkt"), bivalenceText(c)});
    }
    // The sheet's amount is dereferenced, so this needs amount set whenever the design has a
    // consumption result.
    if (d.consumption) {
        const FuelInfo& fuel = fuelInfo(figures.inputs.fuel);
        lines.push_back({QStringLiteral("Verbrauch ") + QString::fromUtf8(fuel.caption),
                         withUnit(sheetNumberText(*figures.inputs.amount), fuel.unit)});
        lines.push_back({QStringLiteral("Heizlast aus dem Verbrauch"), loadText(d.consumption->load)});
        lines.push_back({QStringLiteral("Abweichung von der Gebäudeheizlast"),
                         signedShareText(d.consumption->deviation)});
    }
    return lines;
}

std::vector<FigureLine> designInputLines(const AnalysisFigures& figures)
{
    const DesignInputs& in = figures.inputs;
    std::vector<FigureLine> lines;
    const auto add = [&](DesignField field) {
        const DesignFieldInfo& info = designFieldInfo(field);
        lines.push_back({QString::fromUtf8(info.label), withUnit(designFieldText(in, field), info.unit)});
    };
    // The four design fields are always listed. The fuel and the three consumption fields follow
    // only when a consumption amount is given.
    add(DesignField::HeatingLimit);
    add(DesignField::ThermalBridge);
    add(DesignField::HotWater);
    add(DesignField::Lockout);
    if (in.amount) {
        lines.push_back({QStringLiteral("Brennstoff"), QString::fromUtf8(fuelInfo(in.fuel).caption)});
        add(DesignField::Efficiency);
        add(DesignField::Hours);
        add(DesignField::HotWaterShare);
    }
    return lines;
}

} // namespace orv
