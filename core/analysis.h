#pragma once

// Where the heat of one calculation goes, and the heat pump's capacity line. The losses are taken from the
// formula core (calculation.h) as Singles, so that they read the same on screen, on paper and on the
// command line.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace orv {

struct BuildingRecord;
struct CalculationResults;

enum class LossPart
{
    OuterWall,
    Windows,
    Roof,
    GroundWall,
    Floor,
    Ventilation,
    ThermalBridges // the design sheet's surcharge, only when there is one
};
inline constexpr int kLossParts = 6;         // the building's own, without thermal bridges
inline constexpr int kMaxLoadLineSpan = 200; // K, wider only in a damaged file

// The result names the command line uses ("LossOuterWall", …, "Ventilation", "ThermalBridges").
const char* lossPartName(LossPart part);
// The German caption for screen and paper; the roof reads "Dach" or "oberste Decke" as the building has it.
QString lossPartCaption(LossPart part, bool roofSpaceHeated);

struct LossItem
{
    LossPart part = LossPart::OuterWall;
    float watts = 0;
    float share = 0; // percent of the sum of all six
};

// The five component losses and the ventilation part f · QL of the building load, in W, and the thermal
// bridges when the design sheet adds them. Their sum is QT + f · QL (+ Q_WB); the increase z+ is not a loss
// and stays out.
struct LossBreakdown
{
    std::array<LossItem, kLossParts> items{}; // in the order of LossPart
    std::optional<LossItem> thermalBridges;
    float total = 0;

    // The items largest first, the thermal bridges among them; equal ones keep their order.
    std::vector<LossItem> largestFirst() const;
};

// A heat pump's heating capacity at two outdoor temperatures, as on its data sheet; the straight line
// through them is its capacity at any other temperature.
struct HeatPumpPoints
{
    double t1 = 0; // °C
    double p1 = 0; // kW
    double t2 = 0;
    double p2 = 0;

    // Two distinct temperatures, finite numbers and no negative capacity.
    bool usable() const;
    double capacityAt(double outside) const;
};

LossBreakdown lossBreakdown(const BuildingRecord& building, const CalculationResults& results,
                            double thermalBridgeWatts = 0);
// The same losses with another thermal-bridge surcharge (none at 0), the shares counted again.
LossBreakdown withThermalBridges(LossBreakdown breakdown, double thermalBridgeWatts);

} // namespace orv
