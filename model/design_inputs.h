#pragma once

// The heat-pump design sheet's inputs, kept with the building, and the block that carries them in the
// building file after the fixed record: "ORVX", a 32-bit little-endian length N, then N bytes of a UTF-8
// JSON object. Keys at their defaults are left out, so a building with the default sheet is written as the
// bare record, byte for byte as before the sheet existed; keys this version does not know are kept.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>

namespace orv {

enum class Fuel
{
    GasKwh,
    GasM3,
    OilL,
    LpgL,
    PelletsKg,
    DistrictKwh,
    PowerKwh
};
inline constexpr int kFuels = 7;

struct FuelInfo
{
    const char* key;     // as the block and the command line name it
    const char* caption; // German, with its unit
    const char* unit;
    double heatingValue; // kWh per unit
};
const FuelInfo& fuelInfo(Fuel fuel);
std::optional<Fuel> fuelFromKey(const QString& key);

// The allowed ranges; a value outside is replaced by its default.
struct InputRange
{
    double low;
    double high;
    bool contains(double v) const { return v >= low && v <= high; }
};
inline constexpr InputRange kHeatingLimitRange{-60, 40}; // °C; narrowed to θa + 1 … θi per building
inline constexpr InputRange kThermalBridgeRange{0, 0.5}; // W/(m²K)
inline constexpr InputRange kHotWaterRange{0, 50};       // kW
inline constexpr InputRange kLockoutRange{0, 12};        // h a day
inline constexpr InputRange kPumpTemperatureRange{-60, 60};
inline constexpr InputRange kPumpCapacityRange{0, 10000}; // kW
inline constexpr InputRange kAmountRange{0, 1e9};
inline constexpr InputRange kEfficiencyRange{0.5, 1.1};
inline constexpr InputRange kHoursRange{1000, 4000};
inline constexpr InputRange kHotWaterShareRange{0, 50}; // percent

struct DesignInputs
{
    int heatingLimit = 15;    // °C
    double thermalBridge = 0; // ΔU in W/(m²K)
    double hotWater = 0;      // kW
    double lockout = 0;       // hours a day
    // The heat pump's two data-sheet points; a capacity not entered means no heat pump.
    std::optional<double> pumpT1 = -7;
    std::optional<double> pumpP1;
    std::optional<double> pumpT2 = 2;
    std::optional<double> pumpP2;
    Fuel fuel = Fuel::GasKwh;
    std::optional<double> amount; // a year's consumption in the fuel's unit; none: no check
    double efficiency = 0.85;
    double hours = 2000;      // full-load hours a year
    double hotWaterShare = 0; // percent of the amount

    // Keys of the block this version does not know, written back as they were read.
    QJsonObject unknownKeys;
    QJsonObject unknownPumpKeys;
    QJsonObject unknownConsumptionKeys;

    bool operator==(const DesignInputs&) const = default;
};

// Nothing when every input is at its default and no unknown key is kept: the file then ends with the record.
QByteArray encodeDesignBlock(const DesignInputs& inputs);

enum class DesignBlockState
{
    Absent,  // the file ends with the record
    Read,    // a valid block
    Broken,  // "ORVX" with a length or JSON that does not fit
    Foreign, // other bytes after the record: not a file this program wrote
};

struct DesignBlock
{
    DesignBlockState state = DesignBlockState::Absent;
    DesignInputs inputs;      // the defaults unless Read
    int valuesOutOfRange = 0; // values of a valid block replaced by their defaults
};

// Reads what follows the record in a building file.
DesignBlock decodeDesignBlock(QByteArrayView afterRecord);

} // namespace orv
