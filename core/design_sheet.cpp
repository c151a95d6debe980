#include "core/design_sheet.h"

#include <algorithm>
#include <cmath>

namespace orv {

int heatingLimitFor(int input, int roomTemperature, int outsideTemperature)
{
    return std::clamp(input, outsideTemperature + 1, std::max(outsideTemperature + 1, roomTemperature));
}

std::optional<HeatPumpPoints> heatPumpOf(const DesignInputs& d)
{
    if (!d.pumpT1 || !d.pumpP1 || !d.pumpT2 || !d.pumpP2)
        return std::nullopt;
    const HeatPumpPoints pump{*d.pumpT1, *d.pumpP1, *d.pumpT2, *d.pumpP2};
    if (!pump.usable())
        return std::nullopt;
    return pump;
}

double DesignFigures::loadAt(double outside) const
{
    const double span = heatingLimit - outsideTemperature;
    return std::max(0.0, designLoad * (heatingLimit - outside) / span);
}

double DesignFigures::demandAt(double outside) const
{
    return (loadAt(outside) + hotWater) * lockoutFactor;
}

std::optional<DesignFigures> designFigures(const DesignBasis& b, const DesignInputs& d)
{
    if (b.roomTemperature - b.outsideTemperature < 1 ||
        b.roomTemperature - b.outsideTemperature > kMaxLoadLineSpan || !std::isfinite(b.buildingLoad) ||
        !std::isfinite(b.envelopeArea))
        return std::nullopt;
    DesignFigures f;
    f.outsideTemperature = b.outsideTemperature;
    f.heatingLimit = heatingLimitFor(d.heatingLimit, b.roomTemperature, b.outsideTemperature);
    f.thermalBridgeLoad =
        d.thermalBridge * b.envelopeArea * (b.roomTemperature - b.outsideTemperature) / 1000.0;
    // Added, not scaled: without thermal bridges QN* is QN to the last bit.
    f.designLoad = d.thermalBridge == 0
                       ? b.buildingLoad
                       : b.buildingLoad + f.thermalBridgeLoad * (1 + b.loadIncreasePercent / 100.0);
    f.hotWater = d.hotWater;
    f.lockout = d.lockout;
    f.lockoutFactor = 24.0 / (24.0 - d.lockout);
    f.requiredCapacity = f.demandAt(b.outsideTemperature);
    for (int t = b.outsideTemperature; t <= f.heatingLimit; ++t)
        f.loadLine.push_back({t, f.loadAt(t), f.demandAt(t)});

    f.pump = heatPumpOf(d);
    if (f.pump) {
        const HeatPumpPoints& p = *f.pump;
        PumpFigures pf;
        const double design = b.outsideTemperature;
        pf.capacityAtDesign = p.capacityAt(design);
        pf.coverage = f.requiredCapacity > 0 ? pf.capacityAtDesign / f.requiredCapacity * 100.0 : 0.0;
        const double surplusAtLimit = p.capacityAt(f.heatingLimit) - f.demandAt(f.heatingLimit);
        if (pf.capacityAtDesign >= f.requiredCapacity) {
            pf.bivalence = Bivalence::Monovalent;
        } else if (surplusAtLimit < 0) {
            pf.bivalence = Bivalence::NeverMeets;
        } else {
            // Both are straight lines on [θa, θHG]: capacity − demand runs from below zero at θa to at
            // least zero at θHG, so it crosses zero exactly once.
            const double surplusAtDesign = pf.capacityAtDesign - f.requiredCapacity;
            pf.bivalencePoint =
                design + (f.heatingLimit - design) * -surplusAtDesign / (surplusAtLimit - surplusAtDesign);
        }
        f.pumpFigures = pf;
    }

    if (d.amount) {
        ConsumptionFigures c;
        c.heatingValue = fuelInfo(d.fuel).heatingValue;
        c.load = *d.amount * c.heatingValue * d.efficiency * (1 - d.hotWaterShare / 100.0) / d.hours;
        c.deviation = f.designLoad != 0 ? (c.load - f.designLoad) / f.designLoad * 100.0 : 0.0;
        f.consumption = c;
    }
    return f;
}

} // namespace orv
