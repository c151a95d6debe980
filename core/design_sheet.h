#pragma once

// The heat-pump design sheet's figures: the design load with the thermal-bridge surcharge, the load line
// down to the heating limit, the heat pump's demand with hot water and the utility's lock-out hours, the
// heat pump's coverage and bivalence point, and the check against a year's fuel consumption. Plain
// formulas in double precision over what the calculation gave.

#include "core/analysis.h"
#include "core/input_controls.h"
#include "model/design_inputs.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

// What the calculation gave, as the sheet uses it.
struct DesignBasis
{
    int roomTemperature = 20;       // θi, °C
    int outsideTemperature = -12;   // θa, °C
    double buildingLoad = 0;        // QN, kW
    double envelopeArea = 0;        // A, m²
    double loadIncreasePercent = 0; // z
};

struct DesignPoint
{
    int outside = 0;   // °C
    double load = 0;   // Q(θ), kW
    double demand = 0; // D(θ), kW
};

enum class Bivalence
{
    Point,      // capacity and demand meet at `bivalencePoint`
    Monovalent, // the pump covers the demand down to the design temperature
    NeverMeets, // the pump stays below the demand up to the heating limit
};

struct PumpFigures
{
    double capacityAtDesign = 0; // P(θa), kW
    double coverage = 0;         // percent of the required capacity
    Bivalence bivalence = Bivalence::Point;
    double bivalencePoint = 0; // °C, with Bivalence::Point
};

struct ConsumptionFigures
{
    double heatingValue = 0; // kWh per unit
    double load = 0;         // Q_V, kW
    double deviation = 0;    // percent of QN*
};

struct DesignFigures
{
    int heatingLimit = 15;        // θHG as used: within θa + 1 … θi
    double thermalBridgeLoad = 0; // Q_WB, kW
    double designLoad = 0;        // QN*, kW
    double hotWater = 0;
    double lockout = 0;
    double lockoutFactor = 1; // f_S
    double requiredCapacity = 0;
    int outsideTemperature = 0;
    std::vector<DesignPoint> loadLine; // every whole degree from θa to θHG
    std::optional<HeatPumpPoints> pump;
    std::optional<PumpFigures> pumpFigures;
    std::optional<ConsumptionFigures> consumption;

    double loadAt(double outside) const;   // Q(θ), never negative
    double demandAt(double outside) const; // D(θ)
};

// The heating limit used for a building: the input, never above θi and above θa.
int heatingLimitFor(int input, int roomTemperature, int outsideTemperature);

// The heat pump of the inputs: nothing until both capacities and both temperatures are there and usable.
std::optional<HeatPumpPoints> heatPumpOf(const DesignInputs& inputs);

// Nothing when the building has no range from θa to θi or no finite load.
std::optional<DesignFigures> designFigures(const DesignBasis& basis, const DesignInputs& inputs);

// The sheet's inputs with a text field each (the heat pump's points and the fuel have their own).
enum class DesignField
{
    HeatingLimit,
    ThermalBridge,
    HotWater,
    Lockout,
    Amount,
    Efficiency,
    Hours,
    HotWaterShare
};
inline constexpr int kDesignFields = 8;

struct DesignFieldInfo
{
    const char* label; // German, with the symbol
    const char* unit;  // empty for the amount, whose unit is the fuel's
    const char* hint;
    InputRange range;
    bool integer;
    bool negative; // a "-" may be typed
};
const DesignFieldInfo& designFieldInfo(DesignField field);

// "0,05", "2000", "" for no amount: as the field shows the value.
QString designFieldText(const DesignInputs& inputs, DesignField field);
// Takes a typed text into the inputs. An empty text is the default (no amount); a text that is no value
// in range also leaves the default and gives false, so that the field can show it is not taken.
bool setDesignField(DesignInputs& inputs, DesignField field, const QString& text);
// The field's key filter: digits, "." as the decimal comma, "-" where a value may be negative.
FilteredKey designFieldKey(DesignField field, QChar key);
// A number typed with a decimal comma or point; nothing for anything else.
std::optional<double> parseSheetNumber(const QString& text);
// A number as the sheet shows it: German, with no more decimals than it needs.
QString sheetNumberText(double value);

} // namespace orv
