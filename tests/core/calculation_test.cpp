/*
 * Checks the heat-load calculation against two worked examples, to the printed decimals, and
 * probes its edge cases. The edge cases are an unheated cellar or roof space, a load increase, a
 * missing groundwater depth and the raised ventilation share above 10 m. Each test builds a
 * BuildingRecord and runs calculate, sometimes after normaliseRoofSpace or with explicit settings.
 * It then reads both the updated record r and the results c of the returned Calculated.
 */
#include "core/calculation.h"

#include "core/input_reading.h"
#include "model/building_record.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;
using namespace orv::test;

namespace {

// The ground term is not stored; it is the air-path resistance less the surface and layer resistances.
double groundTerm(const Calculated& run)
{
    // The inner (0.13) and outer (0.04) surface resistances and the floor's own R are taken off.
    // For the first example this is 2.6172 − (0.13 + 1.0 + 0.04) = 1.4472.
    return run.c.RFloorToAir - (0.13 + run.r.RFloor + 0.04);
}

TEST(CalculationTest, WorkedExampleOne)
{
    const Calculated run = calculate(workedExample1());
    const auto& r = run.r;
    const auto& c = run.c;
    // A tolerance of 5e-5 accepts any value that rounds to the four decimals given, and 5e-3 does
    // the same for two decimals.
    EXPECT_NEAR(groundTerm(run), 1.4472, 5e-5);
    EXPECT_NEAR(c.RFloorToAir, 2.6172, 5e-5);
    EXPECT_NEAR(c.RFloorToWater, 5.2967, 5e-5);
    EXPECT_NEAR(c.FluxFloor, 8.3834, 5e-5);
    EXPECT_NEAR(c.LossFloor, 670.67, 5e-3);
    // Areas, volume and these losses come out as whole numbers, so they are compared with float
    // equality rather than a tolerance.
    EXPECT_FLOAT_EQ(c.LossOuterWall, 2848);
    EXPECT_FLOAT_EQ(c.LossWindows, 832);
    EXPECT_FLOAT_EQ(c.LossRoof, 768);
    EXPECT_FLOAT_EQ(r.OuterWallArea, 178);
    EXPECT_FLOAT_EQ(r.BaseArea, 80);
    EXPECT_FLOAT_EQ(r.BuildingVolume, 440);
    EXPECT_FLOAT_EQ(c.EnvelopeArea, 358);
    // The A/V ratio is EnvelopeArea over BuildingVolume: 358 / 440 = 0.8136.
    EXPECT_NEAR(r.AVRatio, 0.8136, 5e-5);
    EXPECT_NEAR(r.VentilationLoad, 1.6867, 5e-5);
    EXPECT_NEAR(r.TransmissionLoad, 5.1187, 5e-5);
    // The building load adds half the ventilation load to the transmission load: 5.1187 + 0.5 ×
    // 1.6867 = 5.9620. 0.5 is the share that TallBuildingShare shows for this example.
    EXPECT_NEAR(r.BuildingLoad, 5.9620, 5e-5);
    EXPECT_NEAR(r.SpecificLoad, 53.23, 5e-3);
    EXPECT_NEAR(c.MeanK, 0.5793, 5e-5);
    EXPECT_NEAR(c.EffectiveK, 0.4468, 5e-5);
    // The first example gives no ground-wall loss; the second one below does.
    EXPECT_EQ(c.LossGroundWall, 0);
    EXPECT_EQ(c.CalculationCount, 1);
}

TEST(CalculationTest, WorkedExampleTwo)
{
    const Calculated run = calculate(workedExample2());
    const auto& r = run.r;
    const auto& c = run.c;
    EXPECT_NEAR(groundTerm(run), 1.7457, 5e-5);
    EXPECT_NEAR(c.FluxGroundWall, 8.2424, 5e-5);
    EXPECT_NEAR(c.FluxFloor, 7.5773, 5e-5);
    EXPECT_NEAR(c.LossGroundWall, 865.46, 5e-3);
    EXPECT_NEAR(c.LossFloor, 818.34, 5e-3);
    EXPECT_FLOAT_EQ(r.OuterWallArea, 220);
    // The extra 105 m² is the heated cellar's ground wall: a 42 m perimeter times 2.5 m.
    EXPECT_FLOAT_EQ(c.TotalWallArea, 325);
    // 960 = 12 × 9 × 5 + 150 of roof volume + 12 × 9 × 2.5 of heated cellar; the unheated-cellar
    // test drops the last term.
    EXPECT_FLOAT_EQ(r.BuildingVolume, 960);
    EXPECT_FLOAT_EQ(c.EnvelopeArea, 623);
    EXPECT_NEAR(r.VentilationLoad, 4.1895, 5e-5);
    EXPECT_NEAR(r.TransmissionLoad, 7.6678, 5e-5);
    EXPECT_NEAR(r.BuildingLoad, 9.7625, 5e-5);
    EXPECT_NEAR(r.SpecificLoad, 40.18, 5e-3);
    EXPECT_NEAR(c.MeanK, 0.5093, 5e-5);
    EXPECT_NEAR(c.EffectiveK, 0.3620, 5e-5);
}

TEST(CalculationTest, AreasOfASimpleBox)
{
    BuildingRecord r;
    r.BuildingLength = 10;
    r.BuildingWidth = 10;
    r.HeatedHeight = 2.5f;
    computeAreas(r);
    EXPECT_EQ(r.OuterWallArea, 100);
    EXPECT_EQ(r.BaseArea, 100);
}

TEST(CalculationTest, UnheatedCellarContributesNothing)
{
    BuildingRecord b = workedExample2();
    b.CellarHeated = false; // a stale height in the record must not count
    const Calculated run = calculate(b);
    EXPECT_EQ(run.c.LossGroundWall, 0);
    EXPECT_EQ(run.c.FluxGroundWall, 0);
    // calculate itself clears GroundWallHeight for an unheated cellar, so the volume falls back to
    // 12 × 9 × 5 + 150 = 690.
    EXPECT_EQ(run.r.GroundWallHeight, 0);
    EXPECT_FLOAT_EQ(run.r.BuildingVolume, 12 * 9 * 5 + 150);
}

TEST(CalculationTest, UnheatedRoofSpaceUsesTheTopCeiling)
{
    BuildingRecord b = workedExample2();
    b.RoofSpaceHeated = false;
    // normaliseRoofSpace clears the heated roof-space values first. The roof loss then falls back
    // to the top ceiling of 12 × 9 = 108 m².
    normaliseRoofSpace(b);
    const Calculated run = calculate(b);
    EXPECT_FLOAT_EQ(run.c.RoofLossArea, 108);
    EXPECT_FLOAT_EQ(run.c.LossRoof, 34 * 108 * 0.25f);
    // 2 × 5 × 21 is the 42 m perimeter times 5 m of height, less 30 m² of windows.
    EXPECT_FLOAT_EQ(run.r.OuterWallArea, 2 * 5 * 21 - 30);
}

TEST(CalculationTest, IncreaseScalesBuildingAndSpecificLoad)
{
    SettingsRecord s = standardSettings();
    const Calculated plain = calculate(workedExample1(), s);
    s.LoadIncreasePercent = 10;
    const Calculated raised = calculate(workedExample1(), s);
    // Only BuildingLoad and SpecificLoad carry the 10 % increase; TransmissionLoad stays identical
    // to the bit.
    EXPECT_NEAR(raised.r.BuildingLoad, plain.r.BuildingLoad * 1.1, 1e-5);
    EXPECT_NEAR(raised.r.SpecificLoad, plain.r.SpecificLoad * 1.1, 1e-4);
    EXPECT_EQ(raised.r.TransmissionLoad, plain.r.TransmissionLoad);
}

TEST(CalculationTest, NoGroundwaterDepthUsesATinyDepth)
{
    BuildingRecord b = workedExample1();
    b.GroundwaterDepth = 0;
    const Calculated run = calculate(b);
    // A groundwater depth of 0 is replaced by 1e-5 m rather than zero, and the load stays finite.
    EXPECT_EQ(run.c.GroundDepth, 1.0e-5f);
    EXPECT_GT(groundTerm(run), 25);                     // 1.45 with 5 m: the ground term grows large
    EXPECT_NEAR(run.c.RFloorToWater, 0.13 + 1.0, 1e-5); // T / lambdaE vanishes
    EXPECT_TRUE(std::isfinite(run.r.BuildingLoad));
}

TEST(CalculationTest, TallBuildingShare)
{
    BuildingRecord b = workedExample1();
    b.RaiseShareAbove10m = true;
    b.HeatedHeight = 8;
    b.RoofSpaceHeated = true;
    b.RoofHeight = 2.0f;
    EXPECT_EQ(effectiveShare(b), 0.5f); // exactly 10 m keeps the building's share
    b.RoofHeight = 2.1f;
    // Heated plus roof height of 8 + 2.1 m passes 10 m, so with RaiseShareAbove10m set the share
    // rises to 0.7.
    EXPECT_EQ(effectiveShare(b), 0.7f);
    b.RaiseShareAbove10m = false;
    EXPECT_EQ(effectiveShare(b), 0.5f);

    b = workedExample1();
    b.RaiseShareAbove10m = true;
    b.HeatedHeight = 10.5f;
    const Calculated run = calculate(b);
    // With 10.5 m of heated height the raised share reaches calculate itself: transmission + 0.7 ×
    // ventilation.
    EXPECT_NEAR(run.r.BuildingLoad, run.r.TransmissionLoad + 0.7 * run.r.VentilationLoad, 1e-5);
}

} // namespace
