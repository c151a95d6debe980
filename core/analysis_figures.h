#pragma once

// The figures of the heat-load analysis and design sheet as the window, the printed page and the command
// line show them.

#include "core/analysis.h"
#include "core/design_sheet.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

struct BuildingRecord;
struct CalculationResults;
struct SettingsRecord;

// One line of the figures as text: a caption and its value.
struct FigureLine
{
    QString caption;
    QString value;
};

// What is shown of one analysis: the losses, and the design sheet's figures over the building's design
// load with the sheet's inputs.
struct AnalysisFigures
{
    LossBreakdown losses;
    int roomTemperature = 20;
    bool roofSpaceHeated = false;
    DesignBasis basis;
    DesignInputs inputs;
    std::vector<FigureLine> conditions;  // every value besides the inputs that decided QN
    std::optional<DesignFigures> design; // none when the building has no temperature range

    // Another sheet over the same calculation: all a keystroke in the sheet needs.
    void setInputs(const DesignInputs& sheet);
};

AnalysisFigures analysisFigures(const BuildingRecord& building, const SettingsRecord& settings,
                                const CalculationResults& results, const DesignInputs& sheet);

// The loss breakdown, largest first: caption, "2.848 W", "47,8 %".
struct LossLine
{
    QString caption;
    QString watts;
    QString share;
};
std::vector<LossLine> lossLines(const AnalysisFigures& figures);

// The design point, the surcharges, the heat pump's points, its capacity and coverage at the design
// temperature, the bivalence point and the consumption check, in the order the page and the window list them.
std::vector<FigureLine> figureLines(const AnalysisFigures& figures);

// The sheet's inputs as the page lists them ("Heizgrenztemperatur θHG", "15 °C").
std::vector<FigureLine> designInputLines(const AnalysisFigures& figures);

QString temperatureText(double celsius);        // "-7,7 °C"; whole degrees without decimals
QString loadText(double kilowatts);             // "9,76 kW"
QString bivalenceText(const PumpFigures& pump); // "-6,8 °C", "keiner (monovalent)", "reicht nicht"

} // namespace orv
