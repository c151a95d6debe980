#pragma once

#include "core/analysis.h"
#include "model/design_inputs.h"

#include <QString>

#include <optional>
#include <string>

namespace orv {

struct AnalysisFigures;

// The shortest text that reads back as the same number, a Single as a Single; JSON has no infinities, so
// should one ever get here, null keeps the line valid.
void appendJsonNumber(std::string& out, float value);
void appendJsonNumber(std::string& out, double value);

// "T1:P1,T2:P2": two outdoor temperatures in °C with the heat pump's capacity in kW, decimal point.
// Nothing when the text is not of that form or the points are not usable (equal temperatures, a negative
// capacity).
std::optional<HeatPumpPoints> parseHeatPumpOption(const QString& text);

// The design-sheet options of the command line; each one given overrides the file's value.
struct DesignOptions
{
    std::optional<HeatPumpPoints> heatPump;
    std::optional<int> heatingLimit;
    std::optional<double> thermalBridge;
    std::optional<double> hotWater;
    std::optional<double> lockout;
    struct Consumption
    {
        Fuel fuel = Fuel::GasKwh;
        double amount = 0;
        std::optional<double> efficiency;
        std::optional<double> hours;
        std::optional<double> hotWaterShare;
    };
    std::optional<Consumption> consumption;

    DesignInputs appliedTo(DesignInputs fromFile) const;
};

// Whether `name` is one of the design options (all of them take a value).
bool isDesignOption(const QString& name);
// Takes the value of option `name` into `options`; on a bad value the German message naming the option.
std::optional<QString> parseDesignOption(const QString& name, const QString& value, DesignOptions& options);

// The member `,"analysis":{…}` that --analysis adds to an ok line.
std::string analysisJson(const AnalysisFigures& figures);
// The same figures as indented text lines for --text.
std::string analysisText(const AnalysisFigures& figures);

} // namespace orv
