#pragma once

// The figures of the heat-load analysis as the window, the printed page and the command line show them.

#include "core/analysis.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

struct BuildingRecord;

// What is shown of one analysis: the building's analysis and, once both points are entered, a heat pump.
struct AnalysisFigures
{
    BuildingAnalysis analysis;
    bool roofSpaceHeated = false;
    std::optional<HeatPumpPoints> pump;
    std::optional<HeatPumpCheck> check; // from checkHeatPump, when there is a pump and a load line

    void setPump(std::optional<HeatPumpPoints> points);
};

AnalysisFigures analysisFigures(const BuildingRecord& building, const SettingsRecord& settings,
                                const CalculationResults& results, std::optional<HeatPumpPoints> pump);

// One line of the figures as text: a caption and its value.
struct FigureLine
{
    QString caption;
    QString value;
};

// The loss breakdown, largest first: caption, "2.848 W", "47,8 %".
struct LossLine
{
    QString caption;
    QString watts;
    QString share;
};
std::vector<LossLine> lossLines(const AnalysisFigures& figures);

// The design point, the heat pump's points, its capacity and coverage at the design temperature and the
// bivalence point, in the order the page and the window list them.
std::vector<FigureLine> figureLines(const AnalysisFigures& figures);

QString temperatureText(double celsius); // "-7,7 °C"; whole degrees without decimals
QString loadText(double kilowatts);      // "9,76 kW"

} // namespace orv
