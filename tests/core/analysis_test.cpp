/*
 * Checks the loss breakdown and the analysis figures computed from calculate() on the worked
 * examples. The breakdown splits QT plus half of QL into parts with percentage shares.
 * withThermalBridges adds or removes an extra part and rescales the shares. analysisFigures builds
 * the design load line and the heat-pump figures from a calculation, the settings and the sheet
 * inputs. setInputs recomputes from a stored calculation and must agree with a fresh
 * analysisFigures call.
 */
#include "core/analysis.h"
#include "core/analysis_figures.h"

#include "core/calculation.h"
#include "core/input_reading.h"
#include "model/building_record.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orv;
using namespace orv::test;

namespace {

// Built once before any test runs and shared read-only by all of them.
const SettingsRecord settings = standardSettings();

TEST(LossBreakdownTest, WorkedExampleOneSumsToTransmissionAndVentilationPart)
{
    const Calculated run = calculate(workedExample1());
    const LossBreakdown breakdown = lossBreakdown(run.r, run.c);

    // The loads are in kW and the breakdown is in W. Only half of the ventilation load counts, as
    // in QN = QT + 0,5 · QL.
    const double expected = (double(run.r.TransmissionLoad) + 0.5 * run.r.VentilationLoad) * 1000.0;
    double sum = 0, shares = 0;
    for (const LossItem& item : breakdown.items) {
        sum += item.watts;
        shares += item.share;
    }
    EXPECT_NEAR(sum, expected, 0.01);
    EXPECT_NEAR(breakdown.total, expected, 0.01);
    EXPECT_NEAR(shares, 100.0, 1e-4);
    // 2848 W of 5962,0 W.
    EXPECT_NEAR(breakdown.items[int(LossPart::OuterWall)].share, 47.77, 0.01);
    EXPECT_NEAR(breakdown.items[int(LossPart::Ventilation)].watts, 843.37, 0.01); // 0,5 · 1,68674 kW

    // Ventilation (843 W) comes before the windows (832 W); the unheated cellar's walls lose nothing.
    const LossPart order[] = {LossPart::OuterWall, LossPart::Ventilation, LossPart::Windows,
                              LossPart::Roof,      LossPart::Floor,       LossPart::GroundWall};
    // largestFirst orders the parts by watts, descending, so the zero-watt ground wall of the
    // unheated cellar comes last.
    const auto sorted = breakdown.largestFirst();
    for (int i = 0; i < kLossParts; ++i)
        EXPECT_EQ(sorted[i].part, order[i]) << i;
    EXPECT_EQ(sorted.back().watts, 0.0f);
}

TEST(LossBreakdownTest, ThermalBridgesJoinTheSharesOnlyWhenThere)
{
    const Calculated run = calculate(workedExample1());
    const LossBreakdown plain = lossBreakdown(run.r, run.c);
    EXPECT_FALSE(plain.thermalBridges);
    // Without thermal bridges the sorted list holds exactly the kLossParts fixed parts.
    EXPECT_EQ(plain.largestFirst().size(), std::size_t(kLossParts));

    // Returns a new breakdown; plain is still read below and keeps its own total.
    const LossBreakdown bridged = withThermalBridges(plain, 1000.0);
    ASSERT_TRUE(bridged.thermalBridges);
    EXPECT_EQ(bridged.thermalBridges->part, LossPart::ThermalBridges);
    EXPECT_NEAR(bridged.total, plain.total + 1000.0, 0.01);
    double shares = bridged.thermalBridges->share;
    for (const LossItem& item : bridged.items)
        shares += item.share;
    EXPECT_NEAR(shares, 100.0, 1e-4);
    // The extra part's share is taken of the new total, and the fixed parts are rescaled so that
    // all shares still sum to 100.
    EXPECT_NEAR(bridged.thermalBridges->share, 1000.0 / (plain.total + 1000.0) * 100.0, 1e-4);
    // 1000 W: after the outer walls (2848 W), before the ventilation (843 W).
    const std::vector<LossItem> sorted = bridged.largestFirst();
    ASSERT_EQ(sorted.size(), std::size_t(kLossParts + 1));
    EXPECT_EQ(sorted[1].part, LossPart::ThermalBridges);
    // Passing 0 W removes the part again instead of keeping a zero-share entry.
    EXPECT_FALSE(withThermalBridges(bridged, 0).thermalBridges) << "taken back out";
}

TEST(AnalysisFiguresTest, WorkedExampleTwoLoadLineNeverNegative)
{
    // The formula core's ground term is a design-point formula; the sheet's line falls straight from QN at
    // −14 °C to nothing at the heating limit of 15 °C.
    const Calculated run = calculate(workedExample2());
    const AnalysisFigures figures = analysisFigures(run.r, settings, run.c, {});
    ASSERT_TRUE(figures.design);
    const std::vector<DesignPoint>& line = figures.design->loadLine;
    // One point for each whole degree from −14 to 15 °C is 30 points, so each of the 29 steps
    // lowers the load by QN / 29.
    ASSERT_EQ(line.size(), 30u);
    EXPECT_EQ(line.front().outside, -14);
    EXPECT_EQ(line.front().load, double(run.r.BuildingLoad));
    EXPECT_EQ(line.back().outside, 15);
    EXPECT_EQ(line.back().load, 0.0);
    for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_GE(line[i].load, 0.0);
        EXPECT_NEAR(line[i - 1].load - line[i].load, run.r.BuildingLoad / 29.0, 1e-12);
    }
}

TEST(AnalysisFiguresTest, WorkedExampleTwoHeatPumpByHand)
{
    // P(θ) = 8 + 2/9 (θ + 7), D(θ) = 9,7625 (15 − θ) / 29 kW: 2/9 θ + 9,5556 = 5,0496 − 0,33664 θ,
    // θ = −8,0628 °C. At −14 °C: P = 6,4444 kW, 66,01 % of 9,7625 kW.
    const Calculated run = calculate(workedExample2());
    DesignInputs sheet;
    sheet.pumpP1 = 8;
    sheet.pumpP2 = 10;
    // Only the two capacities are set; the remaining sheet inputs keep their defaults.
    AnalysisFigures figures = analysisFigures(run.r, settings, run.c, sheet);
    ASSERT_TRUE(figures.design && figures.design->pumpFigures);
    const PumpFigures& pump = *figures.design->pumpFigures;
    EXPECT_NEAR(pump.capacityAtDesign, 6.4444, 1e-4);
    EXPECT_NEAR(pump.coverage, 66.01, 0.01);
    EXPECT_EQ(pump.bivalence, Bivalence::Point);
    EXPECT_NEAR(pump.bivalencePoint, -8.0628, 1e-4);

    // A sheet change over the same calculation gives what a fresh analysis gives, thermal bridges included.
    sheet.thermalBridge = 0.1;
    sheet.hotWater = 1;
    // Recomputes the figures from the calculation already held, without calling calculate again.
    figures.setInputs(sheet);
    const AnalysisFigures fresh = analysisFigures(run.r, settings, run.c, sheet);
    ASSERT_TRUE(fresh.losses.thermalBridges && figures.losses.thermalBridges);
    EXPECT_EQ(figures.losses.thermalBridges->watts, fresh.losses.thermalBridges->watts);
    EXPECT_NEAR(fresh.losses.thermalBridges->watts, 0.1 * run.c.EnvelopeArea * 34, 1e-2);
    EXPECT_EQ(figures.losses.total, fresh.losses.total);
    EXPECT_EQ(figures.design->requiredCapacity, fresh.design->requiredCapacity);
}

} // namespace
