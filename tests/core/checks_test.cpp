/*
 * Tests the plausibility gates in front of a calculation. commandChecks guards an interactive run,
 * autoCalcChecks guards an automatic calculation, calculationRefusal rejects values no calculation
 * can use, and calculateStoredBuilding with loadTooLarge handles stored buildings. commandChecks
 * resets the first implausible field to 0, returns a warning and the input to focus, and adds its
 * own error when the windows reach the gross wall. autoCalcChecks resets nothing and names the
 * failure in two panel lines. calculateStoredBuilding returns a CalcOutcome whose status, message
 * and flags say whether results are valid and shown.
 */
#include "core/checks.h"

#include "core/automatic_calculation.h"
#include "core/calculation.h"
#include "model/building_record.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orv;
using namespace orv::test;

namespace {

TEST(CommandChecksTest, WindowAreaEqualToGrossWallIsRefusedOnlyWithoutAutoCalc)
{
    const SettingsRecord s = standardSettings();
    BuildingRecord r = workedExample1();
    // 2 × 5.5 × 18 = 198 m² is the first example's gross wall, so the windows would leave no net
    // wall.
    r.WindowArea = 2 * 5.5f * 18; // the whole gross wall
    // commandChecks refuses a window area equal to the gross wall, while autoCalcChecks in a later
    // test lets 198 pass.
    CommandCheck check = commandChecks(r, s, false);
    EXPECT_FALSE(check.allowed);
    ASSERT_EQ(check.messages.size(), 1u);
    EXPECT_EQ(check.messages[0].text,
              QStringLiteral("Die Fensterfläche ist größer als die Außenwandfläche (198 m²)."));
    EXPECT_EQ(check.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(check.focus, InputId::WindowArea);
    EXPECT_EQ(r.OuterWallArea, 0);

    // With automatic calculation active (third argument true), the window check gives way and
    // nothing is reported.
    check = commandChecks(r, s, true);
    EXPECT_TRUE(check.allowed);
    EXPECT_TRUE(check.messages.empty());
}

TEST(CommandChecksTest, FirstImplausibleValueIsResetAndFocused)
{
    const SettingsRecord s = standardSettings();
    struct Case
    {
        // A pointer to member lets one table drive the checks on several float fields of
        // BuildingRecord.
        float BuildingRecord::*field;
        float value;
        bool refused;
        InputId input;
        const char* message;
    };
    // Each limit is tried at its edge: 10 and 20 themselves are accepted, and anything above them
    // is refused.
    const Case cases[] = {
        {&BuildingRecord::KOuterWall, 10.0f, false, InputId::KOuterWall, ""},
        {&BuildingRecord::KOuterWall, 10.01f, true, InputId::KOuterWall,
         "Der k-Wert der Außenwand ist unrealistisch groß (>10)"},
        {&BuildingRecord::KWindow, 12, true, InputId::KWindow,
         "Der k-Wert der Fenster ist unrealistisch groß (>10)"},
        {&BuildingRecord::KRoof, 11, true, InputId::KRoof,
         "Der k-Wert des Dachs bzw. der Decke ist unrealistisch groß (>10)"},
        {&BuildingRecord::RFloor, 20.0f, false, InputId::RFloor, ""},
        {&BuildingRecord::RFloor, 25, true, InputId::RFloor,
         "Der R-Wert des Fußbodens ist unrealistisch groß (>20)"},
        {&BuildingRecord::RGroundWall, 21, true, InputId::RGroundWall,
         "Der R-Wert der erdreichberührten Außenwand ist unrealistisch groß (>20)"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh second example, so only the one changed field can fail.
        BuildingRecord r = workedExample2();
        r.*c.field = c.value;
        const CommandCheck check = commandChecks(r, s, false);
        EXPECT_EQ(check.allowed, !c.refused) << c.message;
        if (!c.refused) {
            // An accepted value is left untouched.
            EXPECT_EQ(r.*c.field, c.value);
            continue;
        }
        ASSERT_EQ(check.messages.size(), 1u);
        EXPECT_EQ(check.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(check.messages[0].caption, QStringLiteral("Eingabe überprüfen"));
        EXPECT_EQ(check.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(check.focus, c.input);
        // A refused value is reset to 0 in the record, so the next run no longer trips on it.
        EXPECT_EQ(r.*c.field, 0);
    }
}

TEST(CommandChecksTest, OnlyTheFirstFailingLimitActsButWindowCheckAddsItsOwn)
{
    SettingsRecord s = standardSettings();
    BuildingRecord r = workedExample1();
    // Three faults at once: two limits broken and a window area beyond the gross wall.
    r.KWindow = 12;
    r.RFloor = 25;
    r.WindowArea = 500;
    const CommandCheck check = commandChecks(r, s, false);
    // The window error comes first, then only the first failing limit, the window k-value. The
    // floor R stays 25 and goes unreported.
    ASSERT_EQ(check.messages.size(), 2u);
    EXPECT_TRUE(check.messages[0].text.startsWith(QStringLiteral("Die Fensterfläche")));
    EXPECT_EQ(check.messages[1].text, QStringLiteral("Der k-Wert der Fenster ist unrealistisch groß (>10)"));
    EXPECT_EQ(check.focus, InputId::KWindow);
    EXPECT_EQ(r.KWindow, 0);
    EXPECT_EQ(r.RFloor, 25);

    // With PlausibilityChecks off, even a window k-value of 12 gets through.
    s.PlausibilityChecks = false;
    r.KWindow = 12;
    r.WindowArea = 20;
    EXPECT_TRUE(commandChecks(r, s, false).allowed);
}

TEST(AutoCalcChecksTest, LastFailingCheckNamesThePanelLines)
{
    const SettingsRecord s = standardSettings();
    BuildingRecord r = workedExample1();
    r.KOuterWall = 11;
    // Unlike commandChecks, autoCalcChecks reports through two panel lines and resets nothing.
    AutoCalcCheck check = autoCalcChecks(r, s);
    EXPECT_FALSE(check.allowed);
    EXPECT_EQ(check.firstLine, QStringLiteral("k-Wert eines Bauteils"));
    EXPECT_EQ(check.secondLine, QStringLiteral("ist zu hoch  (> 10)"));
    EXPECT_EQ(r.KOuterWall, 11); // nothing is reset

    // With both a k and an R limit broken, the later R check wins the panel text.
    r.RFloor = 21;
    check = autoCalcChecks(r, s);
    EXPECT_EQ(check.firstLine, QStringLiteral("R-Wert eines Bauteils"));
    EXPECT_EQ(check.secondLine, QStringLiteral("ist zu hoch  (> 20)"));

    // The oversize window area makes the window check the last failing one, so it replaces the R
    // message.
    r.WindowArea = 1234.5f;
    check = autoCalcChecks(r, s);
    EXPECT_EQ(check.firstLine, QStringLiteral("Fensterfläche ist größer als"));
    EXPECT_EQ(check.secondLine, QStringLiteral("AW-Fläche (198 m²)"));

    r = workedExample1();
    r.WindowArea = 198; // equal passes
    EXPECT_TRUE(autoCalcChecks(r, s).allowed);
}

TEST(CalculationRefusalTest, UnusableValuesAreRefusedWithAMessage)
{
    const SettingsRecord s = standardSettings();
    EXPECT_FALSE(calculationRefusal(workedExample1(), s));

    // Applies one change to a fresh first example and expects a refusal whose text holds the given
    // fragment.
    const auto refusedWith = [&](auto change, const char* fragment) {
        BuildingRecord r = workedExample1();
        change(r);
        const auto message = calculationRefusal(r, s);
        ASSERT_TRUE(message) << fragment;
        EXPECT_TRUE(message->text.contains(QString::fromUtf8(fragment))) << message->text.toStdString();
    };
    refusedWith([](BuildingRecord& r) { r.UsableAreaPercent = 0; }, "Nutzfläche");
    refusedWith([](BuildingRecord& r) { r.OutsideTemperature = r.RoomTemperature; }, "gleich");
    refusedWith([](BuildingRecord& r) { r.KOuterWall = std::numeric_limits<float>::quiet_NaN(); },
                "ungültige");
    refusedWith([](BuildingRecord& r) { r.BuildingLength = std::numeric_limits<float>::infinity(); },
                "ungültige");
    refusedWith([](BuildingRecord& r) { r.WindowArea = -1; }, "ungültige");
    refusedWith([](BuildingRecord& r) { r.GroundwaterDepth = -3; }, "ungültige");
    // Temperatures at the int32 limits are refused with a temperature message, not the
    // invalid-value one.
    refusedWith(
        [](BuildingRecord& r) { r.OutsideTemperature = std::numeric_limits<std::int32_t>::max() - 5; },
        "Temperaturen");
    refusedWith([](BuildingRecord& r) { r.RoomTemperature = std::numeric_limits<std::int32_t>::min(); },
                "Temperaturen");

    SettingsRecord broken = s;
    // A broken setting alone, here a NaN air density, also refuses the calculation.
    broken.AirDensity = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(calculationRefusal(workedExample1(), broken));
}

TEST(StoredBuildingTest, GoesTheRoadOfAnAutomaticCalculation)
{
    SettingsRecord s = standardSettings();
    CalculationResults c;

    BuildingRecord r = workedExample2();
    // A complete stored building passes the same checks as an automatic calculation and comes back
    // Ok with valid results.
    CalcOutcome outcome = calculateStoredBuilding(r, s, c);
    EXPECT_EQ(outcome.status, CalcStatus::Ok);
    EXPECT_TRUE(outcome.resultsValid);

    r = workedExample1();
    r.KRoof = 0;
    // A roof k-value of 0 counts as missing, so the inputs are incomplete.
    EXPECT_EQ(calculateStoredBuilding(r, s, c).status, CalcStatus::Incomplete);

    // A stale roof area without heated roof space is normalised away, not counted.
    r = workedExample1();
    r.RoofArea = 999;
    r.RoofHeight = 9;
    // The stale 9 m roof height would lift 5.5 m past 10 m. Normalisation clears it, so the share
    // stays 0.5.
    r.RaiseShareAbove10m = true;
    EXPECT_EQ(calculateStoredBuilding(r, s, c).status, CalcStatus::Ok);
    EXPECT_EQ(r.RoofArea, 0);
    EXPECT_EQ(c.EffectiveShare, 0.5f);

    r = workedExample1();
    r.KOuterWall = 11;
    outcome = calculateStoredBuilding(r, s, c);
    EXPECT_EQ(outcome.status, CalcStatus::Implausible);
    // The message joins the two panel lines with a space, and the implausible value is kept in the
    // record.
    EXPECT_EQ(outcome.message, QStringLiteral("k-Wert eines Bauteils ist zu hoch  (> 10)"));
    EXPECT_EQ(r.KOuterWall, 11);
}

TEST(StoredBuildingTest, MagnitudeLimit)
{
    SettingsRecord s = standardSettings();
    CalculationResults c;
    BuildingRecord huge = workedExample1();
    // 2000 × 2000 × 300 m drives the building load past the limit that loadTooLarge applies.
    huge.BuildingLength = huge.BuildingWidth = 2000;
    huge.HeatedHeight = 300;
    CalcOutcome outcome = calculateStoredBuilding(huge, s, c);
    EXPECT_EQ(outcome.status, CalcStatus::TooLarge);
    // With plausibility checks on, a too-large result is not shown and the message is the text of
    // tooLargeMessage.
    EXPECT_FALSE(outcome.resultsShown);
    EXPECT_EQ(outcome.message, tooLargeMessage().text);

    s.PlausibilityChecks = false;
    huge = workedExample1();
    huge.BuildingLength = huge.BuildingWidth = 2000;
    huge.HeatedHeight = 300;
    outcome = calculateStoredBuilding(huge, s, c);
    EXPECT_EQ(outcome.status, CalcStatus::TooLarge);
    // Without plausibility checks the status is still TooLarge, but the results are shown, marked
    // invalid and carry no message.
    EXPECT_TRUE(outcome.resultsShown);
    EXPECT_FALSE(outcome.resultsValid);
    EXPECT_TRUE(outcome.message.isEmpty());

    BuildingRecord edge;
    // The limit is strict: exactly 100000 passes, and 100000.01f, the next float above, fails.
    edge.BuildingLoad = 100000.0f;
    EXPECT_FALSE(loadTooLarge(edge));
    edge.BuildingLoad = 100000.01f;
    EXPECT_TRUE(loadTooLarge(edge));
}

} // namespace
