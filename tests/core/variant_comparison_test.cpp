/*
 * Checks the comparison of a building with a variant. Each building is calculated with the
 * standard settings into a ComparedBuilding, compareBuildings pairs a reference with a variant
 * into one row per compared quantity, and comparisonRowTexts formats a row. A row's change is the
 * variant minus the reference, and its percent is taken of the reference. The percent is absent
 * when the reference is zero, and both are absent when either side has no results. A refused side
 * carries its reason instead of figures. Loads come first and the loss parts follow, sorted so
 * that the greatest saving leads. The last test checks that namedResults names every numeric
 * result once.
 */
#include "core/variant_comparison.h"

#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

using namespace orv;
using namespace orv::test;

namespace {

using Q = ComparedQuantity;

// Shared by every test, so both sides of each pair are calculated with the same settings.
const SettingsRecord settings = standardSettings();

ComparedBuilding compared(const BuildingRecord& b, const char* name)
{
    return calculateForComparison(b, settings, QString::fromUtf8(name));
}

// Throwing when a quantity has no row ends the test instead of reading a row that is not there.
const ComparisonRow& rowOf(const VariantComparison& c, Q q)
{
    for (const ComparisonRow& row : c.rows)
        if (row.quantity == q)
            return row;
    throw std::logic_error("row missing");
}

// Worked example 1 with only the window k value changed, so only the window-dependent quantities
// may differ.
BuildingRecord example1WithWindowK(float k)
{
    BuildingRecord b = workedExample1();
    b.KWindow = k;
    return b;
}

// Expected changes worked out from the single results of the two buildings: 20 m² of windows at a
// temperature difference of 32 K lose 832 W with k = 1,3 and 416 W with k = 0,65.
struct PairCase
{
    const char* name;
    BuildingRecord reference;
    BuildingRecord variant;
    std::map<Q, double> change;  // W, kW as the row's unit
    std::map<Q, double> percent; // of the reference
    std::vector<Q> noPercent;    // reference 0
};

TEST(VariantComparisonTest, DifferencesOfBuildingPairs)
{
    // Trace of the first pair: the window loss falls from 832 W to 416 W, a change of -416 W or
    // -50 %. In kW that is -0,416 for both the transmission load and the building load. Against
    // the 5,1187 kW reference transmission load this is -416 / 51.187, about -8,13 %. Swapping the
    // sides gives +416 W, which is +100 % of the smaller reference.
    const PairCase cases[] = {
        {"new windows",
         workedExample1(),
         example1WithWindowK(0.65f),
         {{Q::LossWindows, -416},
          {Q::TransmissionLoad, -0.416},
          {Q::BuildingLoad, -0.416},
          {Q::LossOuterWall, 0},
          {Q::LossRoof, 0},
          {Q::VentilationLoad, 0},
          {Q::Ventilation, 0}},
         {{Q::LossWindows, -50}, {Q::TransmissionLoad, -416 / 51.187}, {Q::LossRoof, 0}},
         {Q::LossGroundWall}},
        {"old windows as the variant",
         example1WithWindowK(0.65f),
         workedExample1(),
         {{Q::LossWindows, 416}, {Q::TransmissionLoad, 0.416}},
         {{Q::LossWindows, 100}},
         {Q::LossGroundWall}},
        // The unheated cellar's walls lose nothing: no percent of a zero reference.
        {"unheated against heated cellar",
         workedExample1(),
         workedExample2(),
         {{Q::LossGroundWall, 865.46},
          {Q::LossFloor, 818.34 - 670.67},
          {Q::LossOuterWall, 0.4 * 220 * 34 - 2848},
          {Q::BuildingLoad, 9.7625 - 5.9620},
          {Q::SpecificLoad, 40.18 - 53.23}},
         {{Q::BuildingLoad, (9.7625 - 5.9620) / 5.9620 * 100}},
         {Q::LossGroundWall}},
    };
    for (const PairCase& pair : cases) {
        SCOPED_TRACE(pair.name);
        const VariantComparison c =
            compareBuildings(compared(pair.reference, "Bestand"), compared(pair.variant, "Variante"));
        // hasDifferences holds because both sides of every pair have results.
        ASSERT_TRUE(c.hasDifferences());
        // Every compared quantity gets one row, whether or not it changed.
        ASSERT_EQ(c.rows.size(), std::size_t(kComparedQuantities));
        for (const auto& [q, expected] : pair.change) {
            const ComparisonRow& row = rowOf(c, q);
            ASSERT_TRUE(row.change) << row.caption.toStdString();
            // The tolerance grows with the magnitude (1e-4 relative plus 0,01 absolute) to cover
            // the rounding in the expected figures. The next check ties the change exactly to the
            // row's own two sides.
            EXPECT_NEAR(*row.change, expected, std::abs(expected) * 1e-4 + 1e-2) << row.caption.toStdString();
            EXPECT_NEAR(*row.change, *row.variant - *row.reference, 1e-9);
        }
        for (const auto& [q, expected] : pair.percent) {
            const ComparisonRow& row = rowOf(c, q);
            ASSERT_TRUE(row.percent) << row.caption.toStdString();
            EXPECT_NEAR(*row.percent, expected, 1e-2) << row.caption.toStdString();
        }
        for (Q q : pair.noPercent) {
            EXPECT_FALSE(rowOf(c, q).percent);
            // A missing percent is shown as an en dash.
            EXPECT_EQ(comparisonRowTexts(rowOf(c, q)).percent, QStringLiteral("–"));
        }
    }
}

TEST(VariantComparisonTest, TheSameBuildingTwiceChangesNothing)
{
    for (const BuildingRecord& b : {workedExample1(), workedExample2()}) {
        const VariantComparison c = compareBuildings(compared(b, "A"), compared(b, "A"));
        ASSERT_TRUE(c.hasDifferences());
        for (const ComparisonRow& row : c.rows) {
            SCOPED_TRACE(row.caption.toStdString());
            ASSERT_TRUE(row.change);
            EXPECT_EQ(*row.change, 0.0);
            // A percent exists exactly where the reference is non-zero; the ground wall of worked
            // example 1's unheated cellar, for one, has none.
            EXPECT_EQ(row.percent.has_value(), *row.reference != 0);
            if (row.percent) {
                EXPECT_EQ(*row.percent, 0.0);
            }
            const ComparisonRowTexts texts = comparisonRowTexts(row);
            EXPECT_EQ(texts.reference, texts.variant);
            // A zero change is written without a sign.
            EXPECT_FALSE(texts.change.startsWith(u'+') || texts.change.startsWith(u'-'));
        }
    }
}

TEST(VariantComparisonTest, ASideWithoutResultsShowsWhyAndNoDifferences)
{
    BuildingRecord incomplete = workedExample1();
    // A zero length leaves the inputs incomplete, so the calculation gives the refusal "Eingaben
    // unvollständig" instead of results.
    incomplete.BuildingLength = 0;
    const ComparedBuilding complete = compared(workedExample2(), "Variante");

    // Places the incomplete building on each side in turn.
    for (const bool incompleteIsReference : {true, false}) {
        SCOPED_TRACE(incompleteIsReference);
        const ComparedBuilding missing = compared(incomplete, "Bestand");
        ASSERT_EQ(missing.refusal, QStringLiteral("Eingaben unvollständig"));
        const VariantComparison c =
            incompleteIsReference ? compareBuildings(missing, complete) : compareBuildings(complete, missing);
        EXPECT_FALSE(c.hasDifferences());
        EXPECT_EQ(incompleteIsReference ? c.referenceRefusal : c.variantRefusal, missing.refusal);
        // Only the refused side carries a refusal.
        EXPECT_FALSE(incompleteIsReference ? c.variantRefusal : c.referenceRefusal);
        for (const ComparisonRow& row : c.rows) {
            EXPECT_FALSE(row.change);
            EXPECT_FALSE(row.percent);
            // The side with results still shows its figures.
            EXPECT_EQ(row.reference.has_value(), !incompleteIsReference);
            EXPECT_EQ(row.variant.has_value(), incompleteIsReference);
        }
        // The complete side shows its record's BuildingLoad unchanged.
        EXPECT_EQ(*(incompleteIsReference ? rowOf(c, Q::BuildingLoad).variant
                                          : rowOf(c, Q::BuildingLoad).reference),
                  complete.record.BuildingLoad);
    }
}

TEST(VariantComparisonTest, ARefusedCalculationGivesItsOwnMessage)
{
    BuildingRecord damaged = workedExample1();
    // An infinite k value reaches the calculation, which refuses it with a message.
    damaged.KWindow = std::numeric_limits<float>::infinity();
    const ComparedBuilding b = compared(damaged, "kaputt");
    ASSERT_TRUE(b.refusal);
    BuildingRecord stored = damaged;
    CalculationResults results;
    const CalcOutcome outcome = calculateStoredBuilding(stored, settings, results);
    EXPECT_FALSE(outcome.message.isEmpty());
    // The comparison's refusal is the stored-building calculation's own message, with each
    // carriage return turned into a space.
    EXPECT_EQ(*b.refusal, QString(outcome.message).replace(u'\r', u' '));
}

TEST(VariantComparisonTest, LossPartsListTheGreatestSavingFirst)
{
    BuildingRecord variant = example1WithWindowK(0.65f); // -416 W
    variant.KRoof = 0.15f;                               // -384 W
    variant.KOuterWall = 0.6f;                           // +569,6 W
    const VariantComparison c =
        compareBuildings(compared(workedExample1(), "Bestand"), compared(variant, "Variante"));
    std::vector<Q> order;
    for (const ComparisonRow& row : c.rows)
        order.push_back(row.quantity);
    // Trace of the order: the loads come first. The loss parts follow ordered by change: windows
    // at -416 before roof at -384, then the unchanged ground wall, floor and ventilation, and the
    // outer wall's +569,6 last. AVRatio and MeanK close the list.
    const std::vector<Q> expected = {Q::TransmissionLoad, Q::VentilationLoad, Q::BuildingLoad,
                                     Q::SpecificLoad,     Q::LossWindows,     Q::LossRoof,
                                     Q::LossGroundWall,   Q::LossFloor,       Q::Ventilation,
                                     Q::LossOuterWall,    Q::AVRatio,         Q::MeanK};
    EXPECT_EQ(order, expected);

    const ComparisonRowTexts windows = comparisonRowTexts(rowOf(c, Q::LossWindows));
    // Watt figures are shown rounded to whole numbers without grouping, and percents with one
    // decimal.
    EXPECT_EQ(windows.reference, QStringLiteral("832"));
    EXPECT_EQ(windows.variant, QStringLiteral("416"));
    EXPECT_EQ(windows.change, QStringLiteral("-416"));
    EXPECT_EQ(windows.percent, QStringLiteral("-50,0 %"));
    const ComparisonRowTexts wall = comparisonRowTexts(rowOf(c, Q::LossOuterWall));
    // +569,6 W rounds to +570 and carries a plus sign; against the 2848 W reference it is +20,0 %.
    EXPECT_EQ(wall.change, QStringLiteral("+570"));
    EXPECT_EQ(wall.percent, QStringLiteral("+20,0 %"));
    EXPECT_EQ(rowOf(c, Q::LossRoof).caption, QStringLiteral("oberste Decke"));
}

TEST(VariantComparisonTest, NamedResultsCarryEveryNumericResult)
{
    // calculate returns the calculated record as r and the results as c, so named values can be
    // matched against fields of either.
    const Calculated run = calculate(workedExample2());
    const std::vector<NamedResult> named = namedResults(run.r, run.c);
    // 26 entries; a map just as large shows that no name repeats, and the spot checks tie the
    // names to fields of both structs.
    EXPECT_EQ(named.size(), 26u);
    std::map<std::string, float> byName;
    for (const NamedResult& n : named)
        byName[n.name] = n.value;
    EXPECT_EQ(byName.size(), named.size());
    EXPECT_EQ(byName["BuildingLoad"], run.r.BuildingLoad);
    EXPECT_EQ(byName["LossGroundWall"], run.c.LossGroundWall);
    EXPECT_EQ(byName["EffectiveShare"], run.c.EffectiveShare);
}

} // namespace
