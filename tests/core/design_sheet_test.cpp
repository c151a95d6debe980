#include "core/design_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace orv;

namespace {

// θi 20 °C, θa −12 °C, QN 10 kW, envelope 400 m², no increase.
const DesignBasis kHouse{20, -12, 10.0, 400.0, 0.0};

struct FormulaCase
{
    const char* name;
    DesignBasis basis;
    DesignInputs inputs;
    int heatingLimit;
    double designLoad;
    double requiredCapacity;
    double loadAtMidpoint; // Q at (θa + θHG) / 2
};

DesignInputs with(std::function<void(DesignInputs&)> change)
{
    DesignInputs d;
    change(d);
    return d;
}

TEST(DesignSheetTest, DesignLoadAndRequiredCapacityByHand)
{
    const FormulaCase cases[] = {
        // Defaults: QN* is QN, the line falls to 0 at 15 °C, halfway (1,5 °C) it is 5 kW.
        {"defaults", kHouse, {}, 15, 10.0, 10.0, 5.0},
        // Q_WB = 0,1 · 400 · 32 / 1000 = 1,28 kW, with z = 10 %: QN* = 10 + 1,28 · 1,1 = 11,408 kW.
        {"thermal bridges",
         {20, -12, 10.0, 400.0, 10.0},
         with([](DesignInputs& d) { d.thermalBridge = 0.1; }),
         15,
         11.408,
         11.408,
         5.704},
        // f_S = 24 / 18; (10 + 0,5) · 4/3 = 14 kW; at 1,5 °C the demand is not the load.
        {"lock-out and hot water", kHouse, with([](DesignInputs& d) {
             d.lockout = 6;
             d.hotWater = 0.5;
         }),
         15, 10.0, 14.0, 5.0},
        // A heating limit above θi is θi; the midpoint of −12 … 20 is 4 °C: 10 · 16/32.
        {"limit above room", kHouse, with([](DesignInputs& d) { d.heatingLimit = 25; }), 20, 10.0, 10.0, 5.0},
        // Not above θa: θa + 1, a one-kelvin line; its midpoint −11,5 °C carries half the load.
        {"limit below design", kHouse, with([](DesignInputs& d) { d.heatingLimit = -15; }), -11, 10.0, 10.0,
         5.0},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = designFigures(c.basis, c.inputs);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->heatingLimit, c.heatingLimit);
        EXPECT_NEAR(f->designLoad, c.designLoad, 1e-9);
        EXPECT_NEAR(f->requiredCapacity, c.requiredCapacity, 1e-9);
        EXPECT_NEAR(f->loadAt((c.basis.outsideTemperature + c.heatingLimit) / 2.0), c.loadAtMidpoint, 1e-9);
        ASSERT_EQ(f->loadLine.size(), std::size_t(c.heatingLimit - c.basis.outsideTemperature + 1));
        EXPECT_EQ(f->loadLine.front().outside, c.basis.outsideTemperature);
        EXPECT_NEAR(f->loadLine.front().demand, c.requiredCapacity, 1e-9);
        EXPECT_EQ(f->loadLine.back().load, 0.0);
        EXPECT_EQ(f->loadAt(c.heatingLimit + 5.0), 0.0); // never negative past the limit
    }
}

TEST(DesignSheetTest, WithoutThermalBridgesTheDesignLoadIsTheBuildingLoadExactly)
{
    // An increase that would change a scaled sum in its last bit must not touch QN.
    const double qn = 9.762499809265137; // a Single's value, as the calculation gives it
    const auto f = designFigures({20, -14, qn, 513.7, 7.0}, {});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->designLoad, qn);
    EXPECT_EQ(f->thermalBridgeLoad, 0.0);
    EXPECT_EQ(f->lockoutFactor, 1.0);
    EXPECT_EQ(f->loadLine.front().load, qn);
}

TEST(DesignSheetTest, HeatPumpCoverageAndBivalenceByHand)
{
    struct PumpCase
    {
        const char* name;
        double t1, p1, t2, p2;
        double hotWater;
        double coverage;
        Bivalence bivalence;
        double point;
    };
    const PumpCase cases[] = {
        // P = 8 + 2/9 (θ + 7), D = 10 (15 − θ)/27: 27·8 + 6θ + 42 = 150 − 10θ, θ = −6,75 °C.
        // P(−12) = 8 − 10/9 = 6,8889 kW of 10 kW.
        {"bivalent", -7, 8, 2, 10, 0, 68.8889, Bivalence::Point, -6.75},
        {"points swapped", 2, 10, -7, 8, 0, 68.8889, Bivalence::Point, -6.75},
        // P(−12) = 12 − 10/9 = 10,8889 kW ≥ 10 kW.
        {"monovalent", -7, 12, 2, 14, 0, 108.8889, Bivalence::Monovalent, 0},
        // 0,2 kW flat against a demand that never drops below the hot water's 0,5 kW: 0,2 / 10,5.
        {"never reaches", -7, 0.2, 2, 0.2, 0.5, 1.90476, Bivalence::NeverMeets, 0},
    };
    for (const PumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignInputs d;
        d.pumpT1 = c.t1;
        d.pumpP1 = c.p1;
        d.pumpT2 = c.t2;
        d.pumpP2 = c.p2;
        d.hotWater = c.hotWater;
        const auto f = designFigures(kHouse, d);
        ASSERT_TRUE(f && f->pumpFigures);
        EXPECT_NEAR(f->pumpFigures->coverage, c.coverage, 1e-4);
        EXPECT_EQ(f->pumpFigures->bivalence, c.bivalence);
        if (c.bivalence == Bivalence::Point) {
            EXPECT_NEAR(f->pumpFigures->bivalencePoint, c.point, 1e-12);
            EXPECT_NEAR(f->pump->capacityAt(c.point), f->demandAt(c.point), 1e-12);
        }
    }
}

TEST(DesignSheetTest, NoPumpWithoutBothCapacitiesOrWithEqualTemperatures)
{
    DesignInputs d; // temperatures −7 and 2, no capacities
    EXPECT_FALSE(heatPumpOf(d));
    d.pumpP1 = 8;
    EXPECT_FALSE(designFigures(kHouse, d)->pumpFigures);
    d.pumpP2 = 10;
    EXPECT_TRUE(heatPumpOf(d));
    d.pumpT2 = -7;
    EXPECT_FALSE(heatPumpOf(d));
}

TEST(DesignSheetTest, ConsumptionCheckByHand)
{
    DesignInputs d;
    EXPECT_FALSE(designFigures(kHouse, d)->consumption); // no amount, no check
    // 2000 m³ gas · 10 kWh/m³ · 0,85 · (1 − 0,10) / 2000 h = 7,65 kW; (7,65 − 10) / 10 = −23,5 %.
    d.fuel = Fuel::GasM3;
    d.amount = 2000;
    d.hotWaterShare = 10;
    auto c = designFigures(kHouse, d)->consumption;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->heatingValue, 10.0);
    EXPECT_NEAR(c->load, 7.65, 1e-12);
    EXPECT_NEAR(c->deviation, -23.5, 1e-9);
    // 1500 l LPG · 6,57 · 0,9 / 2500 h = 3,5478 kW.
    d.fuel = Fuel::LpgL;
    d.amount = 1500;
    d.efficiency = 0.9;
    d.hours = 2500;
    d.hotWaterShare = 0;
    c = designFigures(kHouse, d)->consumption;
    EXPECT_NEAR(c->load, 3.5478, 1e-12);
}

TEST(DesignSheetTest, NoFiguresWithoutATemperatureRange)
{
    EXPECT_FALSE(designFigures({20, 20, 10, 400, 0}, {}));
    EXPECT_FALSE(designFigures({20, -12, std::nan(""), 400, 0}, {}));
}

} // namespace
