/*
 * Tests the preset slots of the settings record. takePresetInput converts the five typed numbers
 * and texts of a 1-based slot into the record's 0-based arrays, with or without plausibility
 * limits, and returns every refusal. presetTextsFrom turns a slot back into texts with two
 * decimals. Slots 6 and 7 keep their names, slot 7 has no factory values, and the page keys visit
 * 7 before 6.
 */
#include "settings/preset_values.h"

#include "model/settings_record.h"

#include <gtest/gtest.h>

using namespace orv;
using N = PresetNumber;

namespace {

// Parameters follow the order of the number array: k of outer wall, window and roof, then R of
// floor and ground wall.
PresetTexts typed(const char* kWall, const char* kWindow, const char* kRoof, const char* rFloor,
                  const char* rWall)
{
    PresetTexts t;
    t.number = {QString::fromLatin1(kWall), QString::fromLatin1(kWindow), QString::fromLatin1(kRoof),
                QString::fromLatin1(rFloor), QString::fromLatin1(rWall)};
    return t;
}

TEST(PresetValuesTest, LimitsAreStrictAndEveryRefusalIsReported)
{
    SettingsRecord r;
    // 10 and 20 pass, so the k limit of 10 and the R limit of 20 refuse only values above them.
    // The last argument turns the checks on.
    auto problems = takePresetInput(typed("10", "10,00", "", "20", "20,0"), r, 2, true);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(r.PresetKOuterWall[1], 10.0f);
    EXPECT_FLOAT_EQ(r.PresetRGroundWall[1], 20.0f);
    EXPECT_FLOAT_EQ(r.PresetKRoof[1], 0.0f); // empty stores 0 silently

    // The values 10,01, 11 and 20,5 exceed their limits, giving one problem each in field order.
    // 0,9 and 0,5 pass.
    problems = takePresetInput(typed("10,01", "0,9", "11", "0,5", "20,5"), r, 2, true);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].field, N::KOuterWall);
    EXPECT_EQ(problems[0].message, QStringLiteral("Der k-Wert der Außenwand ist unrealistisch groß (>10)"));
    EXPECT_EQ(problems[1].message,
              QStringLiteral("Der k-Wert des Dachs bzw. der Decke ist unrealistisch groß (>10)"));
    EXPECT_EQ(problems[2].message,
              QStringLiteral("Der R-Wert der erdreichberührten Außenwand ist unrealistisch groß (>20)"));
    // A refused value is stored as 0 rather than kept: the outer wall goes from 10 to 0.
    EXPECT_FLOAT_EQ(r.PresetKOuterWall[1], 0.0f);
    EXPECT_FLOAT_EQ(r.PresetKWindow[1], 0.9f);
    EXPECT_FLOAT_EQ(r.PresetKRoof[1], 0.0f);

    // Without checks the same values are kept.
    EXPECT_TRUE(takePresetInput(typed("10,01", "0,9", "11", "0,5", "20,5"), r, 2, false).empty());
    // With checks off, 20,5 is stored as typed.
    EXPECT_FLOAT_EQ(r.PresetRGroundWall[1], 20.5f);
}

TEST(PresetValuesTest, TwoCommasStoreZeroWithOneMessageEvenWithoutChecks)
{
    SettingsRecord r;
    r.PresetKWindow[0] = 1.1f;
    // Window and roof both hold a text with two commas. Each is stored as 0, but only the window
    // is reported, even with checks off.
    const auto problems = takePresetInput(typed("0,3", "1,2,3", "1,,0", "1", "1"), r, 1, false);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, N::KWindow);
    EXPECT_EQ(problems[0].message,
              QStringLiteral("In einem Eingabefeld wurde ein Komma zuviel eingegeben!\rBitte überprüfen."));
    // The earlier 1.1 is replaced by 0, not kept.
    EXPECT_FLOAT_EQ(r.PresetKWindow[0], 0.0f);
    EXPECT_FLOAT_EQ(r.PresetKOuterWall[0], 0.3f);
}

TEST(PresetValuesTest, NamesOfFixedSlotsAreNeverTakenAndTextsAreCut)
{
    SettingsRecord r = shippedDefaultSettings(QStringLiteral("/p/"));
    for (int slot : {6, 7}) {
        PresetTexts t = presetTextsFrom(r, slot);
        // Slot numbers are 1-based and the record's arrays 0-based, hence slot - 1.
        const QString before = r.PresetName[slot - 1];
        t.name = QStringLiteral("Überschrieben");
        takePresetInput(t, r, slot, true);
        EXPECT_EQ(r.PresetName[slot - 1], before);
    }
    PresetTexts t = presetTextsFrom(r, 3);
    t.name = QString(200, QLatin1Char('n'));
    t.textOuterWall = QString(200, QLatin1Char('w'));
    t.textRoof = QStringLiteral("Dach ");
    takePresetInput(t, r, 3, true);
    // Names and element texts are cut to 150 characters. A trailing space is kept as typed.
    EXPECT_EQ(r.PresetName[2].size(), 150);
    EXPECT_EQ(r.PresetTextOuterWall[2], QString(150, QLatin1Char('w')));
    EXPECT_EQ(r.PresetTextRoof[2], QStringLiteral("Dach "));
}

TEST(PresetValuesTest, FactoryValuesOfSlotsOneAndFourShowWithTwoDecimals)
{
    SettingsRecord r;
    // Factory values exist for slots 1 and 4. Slot 7's name stays empty afterwards.
    applyPresetFactoryValues(r, 1);
    applyPresetFactoryValues(r, 4);
    applyPresetFactoryValues(r, 7); // the user's own slot has none
    const PresetTexts one = presetTextsFrom(r, 1);
    // Numbers show with two decimals and a comma, so 3.5 reads 3,50.
    EXPECT_EQ(one[N::KOuterWall], QStringLiteral("0,22"));
    EXPECT_EQ(one[N::RFloor], QStringLiteral("3,50"));
    EXPECT_EQ(one[N::RGroundWall], QStringLiteral("3,50"));
    EXPECT_EQ(one.name, QStringLiteral("sehr gute (Niedrigenergiehaus)"));
    const PresetTexts four = presetTextsFrom(r, 4);
    EXPECT_EQ(four[N::RFloor], QStringLiteral("0,70"));
    EXPECT_EQ(four[N::RGroundWall], QStringLiteral("0,65"));
    EXPECT_EQ(four.textGroundWall, QStringLiteral("36 cm Kalksandstein 1200 kg/m³"));
    EXPECT_EQ(four.textRoof, QStringLiteral("Decke/Dach: 5 cm Dämmung 045 "));
    EXPECT_TRUE(r.PresetName[6].isEmpty());
}

TEST(PresetValuesTest, PageKeysWalkTheButtonRow)
{
    // Stepping down from slot 1 seven times visits every slot once and comes back to 1. Stepping
    // up walks the same row in reverse.
    std::vector<int> down{1};
    for (int i = 0; i < 7; ++i)
        down.push_back(nextPresetSlot(down.back()));
    EXPECT_EQ(down, (std::vector<int>{1, 2, 3, 4, 5, 7, 6, 1}));
    std::vector<int> up{1};
    for (int i = 0; i < 7; ++i)
        up.push_back(previousPresetSlot(up.back()));
    EXPECT_EQ(up, (std::vector<int>{1, 6, 7, 5, 4, 3, 2, 1}));
}

TEST(PresetValuesTest, ClearingTheOwnSlotReachesTheRecordWhenTakenIn)
{
    SettingsRecord r;
    r.PresetKRoof[6] = 0.3f;
    r.PresetTextRoof[6] = QStringLiteral("alt");
    r.PresetName[6] = QStringLiteral("alt");
    // Clearing renames slot 7 at once, but its numbers and element texts change only when the
    // cleared texts are taken in.
    const PresetTexts cleared = clearOwnPreset(r);
    EXPECT_EQ(r.PresetName[6], QStringLiteral("Eigene selbstdefinierte k-Werte"));
    EXPECT_FLOAT_EQ(r.PresetKRoof[6], 0.3f);
    // Empty number texts store 0 without a problem, even with checks on.
    EXPECT_TRUE(takePresetInput(cleared, r, 7, true).empty());
    EXPECT_FLOAT_EQ(r.PresetKRoof[6], 0.0f);
    EXPECT_TRUE(r.PresetTextRoof[6].isEmpty());
}

} // namespace
