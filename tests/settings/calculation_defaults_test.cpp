/*
 * Tests the calculation-defaults form. Each DefaultsField holds a text, filled either from the
 * factory values or from a settings record and a building record. firstIncompleteField and
 * validateDefaults check these texts, and storeDefaults writes them back into both records.
 * validTexts builds a form that passes every check, and each test changes only the fields it
 * probes. The storing tests check both what lands in each record and that a refused store leaves
 * both records as they were.
 */
#include "settings/calculation_defaults.h"

#include "model/building_record.h"
#include "model/settings_record.h"

#include <gtest/gtest.h>

using namespace orv;
using F = DefaultsField;

namespace {

// setFactoryDefaultTexts fills only the defaults column and leaves the building fields as they
// were. The transfer copies those defaults into the building fields, so the form as a whole
// passes. Without it, checks on unrelated building fields could fail.
DefaultsTexts validTexts()
{
    DefaultsTexts t;
    setFactoryDefaultTexts(t);
    transferDefaultsToBuilding(t);
    return t;
}

// Reduces the problem list to its fields, so a case can test for an empty list (accepted) without
// comparing messages.
std::vector<F> failingFields(const DefaultsTexts& t)
{
    std::vector<F> fields;
    for (const DefaultsProblem& p : validateDefaults(t))
        fields.push_back(p.field);
    return fields;
}

TEST(CalculationDefaultsTest, ZeroSpellingsBlockSavingButMinusZeroPasses)
{
    DefaultsTexts t = validTexts();
    EXPECT_FALSE(firstIncompleteField(t));
    // Every spelling that reads as zero counts as incomplete for the outside temperature,
    // including a lone comma and the empty text.
    for (const char* zero : {"0", "00", ",", "0,0", "00,00", ""}) {
        t[F::OutsideTemperature] = QString::fromLatin1(zero);
        EXPECT_EQ(firstIncompleteField(t), F::OutsideTemperature) << zero;
    }
    // With the minus sign the same zero counts as filled and passes validation. The storing test
    // below shows it stored as 0, so this spelling is the way to save a zero outside temperature.
    t[F::OutsideTemperature] = QStringLiteral("-0");
    EXPECT_FALSE(firstIncompleteField(t));
    EXPECT_TRUE(validateDefaults(t).empty());

    // The first failing field in the check's own order is reported.
    t[F::MinAirChange] = QString();
    t[F::DefaultGroundwaterDepth] = QStringLiteral("0");
    // MinAirChange is emptied as well, yet DefaultGroundwaterDepth is reported, so the
    // completeness check visits DefaultGroundwaterDepth first.
    EXPECT_EQ(firstIncompleteField(t), F::DefaultGroundwaterDepth);
}

TEST(CalculationDefaultsTest, RangeLimitsIncludeTheirEnds)
{
    struct Case
    {
        F field;
        const char* text;
        bool accepted;
    };
    // Each pair shows the accepted end and the first value past it. Room temperature passes at 100
    // and fails at 101. Outside temperature passes at -20 and fails at -21, and 3 fails against
    // the upper limit of 0. Shares pass at 2 but fail at 2,1. Usable area passes 50 to 100.
    const Case cases[] = {
        {F::RoomTemperature, "100", true},          {F::RoomTemperature, "101", false},
        {F::DefaultRoomTemperature, "5", true},     {F::DefaultRoomTemperature, "4", false},
        {F::OutsideTemperature, "-20", true},       {F::OutsideTemperature, "-21", false},
        {F::DefaultOutdoorTemperature, "3", false}, {F::GroundwaterTemperature, "20", true},
        {F::GroundwaterTemperature, "21", false},   {F::MinAirChange, "50", true},
        {F::DefaultMinAirChange, "50,1", false},    {F::VentilationShare, "2", true},
        {F::DefaultVentilationShare, "2,1", false}, {F::UsableAreaPercent, "50", true},
        {F::DefaultUsableAreaShare, "49", false},   {F::UsableAreaPercent, "101", false},
        {F::GroundwaterDepth, "999", true},
    };
    // A fresh valid form per case keeps one broken field from hiding another. The field is
    // streamed as its int value to name the failing case.
    for (const Case& c : cases) {
        DefaultsTexts t = validTexts();
        t[c.field] = QString::fromLatin1(c.text);
        EXPECT_EQ(failingFields(t).empty(), c.accepted) << static_cast<int>(c.field) << " " << c.text;
    }
}

TEST(CalculationDefaultsTest, OneValidationReportsEveryFailureInItsOrder)
{
    DefaultsTexts t = validTexts();
    t[F::DefaultUsableAreaShare] = QStringLiteral("40");
    t[F::OutsideTemperature] = QStringLiteral("5");
    t[F::RoomTemperature] = QStringLiteral("300");
    t[F::VentilationShare] = QStringLiteral("0,,5");
    // The fields are broken in a different order from the report. Problems come in the validator's
    // own order: room temperature, outside temperature, ventilation share, then usable-area share.
    const auto problems = validateDefaults(t);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].field, F::RoomTemperature);
    EXPECT_EQ(problems[0].message,
              QStringLiteral("Geben Sie einen gültigen Wert für die Raumtemperatur ein (5 bis 100 °C)."));
    EXPECT_EQ(problems[1].message,
              QStringLiteral("Geben Sie einen gültigen Wert für die Außentemperatur ein (-20 bis 0 °C)."));
    // During validation the doubled comma in 0,,5 fails as an unconvertible float and gets the
    // conversion message. storeDefaults instead reports 1,,0 with the extra-comma message (see the
    // refused-store test).
    EXPECT_EQ(problems[2].message, QStringLiteral("'0,,5' ist kein gültiger Gleitkommawert"));
    EXPECT_EQ(problems[3].message,
              QStringLiteral("Geben Sie einen gültigen Wert für den Anteil ein (50 bis 100 %)."));
}

TEST(CalculationDefaultsTest, StoringRoundsDecimalsAndFillsBothRecords)
{
    SettingsRecord s;
    BuildingRecord b;
    s.DefaultVentilationShare = 0.55f;
    b.VentilationShare = 0.55f;
    // A stored 0.55 is shown with one decimal and rounded, as "0,6".
    DefaultsTexts t = defaultsTextsFrom(s, b);
    EXPECT_EQ(t[F::VentilationShare], QStringLiteral("0,6"));
    setFactoryDefaultTexts(t);
    // The same value typed with two decimals is rounded to 0.6 when stored.
    t[F::VentilationShare] = QStringLiteral("0,55");
    t[F::OutsideTemperature] = QStringLiteral("-0");
    t[F::RoomTemperature] = QStringLiteral("300"); // stored when checks are off: no range here
    t.raiseShareAbove10m = true;
    // Giving these building fields 7 keeps them distinct from any default value.
    for (F f : {F::GroundwaterDepth, F::GroundwaterTemperature, F::MinAirChange, F::UsableAreaPercent})
        t[f] = QStringLiteral("7");

    // A disengaged optional means the store succeeded. The settings record receives the factory
    // defaults set above (-14, 85, 0.5 and the tall-building share on), and the building record
    // receives the typed texts.
    ASSERT_FALSE(storeDefaults(t, s, b));
    EXPECT_FLOAT_EQ(b.VentilationShare, 0.6f);
    EXPECT_EQ(b.OutsideTemperature, 0);
    EXPECT_EQ(b.RoomTemperature, 300);
    EXPECT_EQ(b.UsableAreaPercent, 7);
    EXPECT_TRUE(b.RaiseShareAbove10m);
    EXPECT_EQ(s.DefaultOutdoorTemperature, -14);
    EXPECT_EQ(s.DefaultUsableAreaShare, 85);
    EXPECT_FLOAT_EQ(s.DefaultMinAirChange, 0.5f);
    EXPECT_TRUE(s.DefaultTallBuildingShare);
}

TEST(CalculationDefaultsTest, ARefusedStoreChangesNothing)
{
    SettingsRecord s;
    BuildingRecord b;
    b.RoomTemperature = 18;
    s.DefaultMinAirChange = 0.3f;
    // Each case breaks one building-side field a different way. A doubled comma in a decimal field
    // gets the extra-comma message, and a trailing minus in a whole-number field gets the integer
    // conversion message.
    for (auto [field, text, message] :
         {std::tuple{F::MinAirChange, "1,,0",
                     "In einem Eingabefeld wurde ein Komma zuviel eingegeben!\rBitte überprüfen."},
          std::tuple{F::OutsideTemperature, "5-", "'5-' ist kein gültiger Integerwert"}}) {
        DefaultsTexts t = validTexts();
        t[field] = QString::fromLatin1(text);
        const auto problem = storeDefaults(t, s, b);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, field);
        EXPECT_EQ(problem->message, QString::fromUtf8(message));
        EXPECT_EQ(b.RoomTemperature, 18);
        // Both records keep their earlier values. The settings record would otherwise have
        // received the factory 0.5, so every text is checked before anything is written.
        EXPECT_FLOAT_EQ(s.DefaultMinAirChange, 0.3f);
    }
}

TEST(CalculationDefaultsTest, KeyFilters)
{
    // keyFilterOf gives a field's filter, and filterTypedCharacter returns the character to insert
    // or nothing to drop the key. Decimal fields turn '.' into ',' and drop letters. The room
    // temperature drops '-'. The outside temperature accepts '-' but drops ','.
    EXPECT_EQ(filterTypedCharacter(keyFilterOf(F::DefaultMinAirChange), QLatin1Char('.')), QLatin1Char(','));
    EXPECT_FALSE(filterTypedCharacter(keyFilterOf(F::DefaultMinAirChange), QLatin1Char('a')));
    EXPECT_FALSE(filterTypedCharacter(keyFilterOf(F::RoomTemperature), QLatin1Char('-')));
    EXPECT_EQ(filterTypedCharacter(keyFilterOf(F::OutsideTemperature), QLatin1Char('-')), QLatin1Char('-'));
    EXPECT_FALSE(filterTypedCharacter(keyFilterOf(F::OutsideTemperature), QLatin1Char(',')));
    EXPECT_EQ(filterTypedCharacter(keyFilterOf(F::UsableAreaPercent), QLatin1Char('7')), QLatin1Char('7'));
}

TEST(CalculationDefaultsTest, TransferCopiesTheDefaultsColumnOnly)
{
    DefaultsTexts t;
    t[F::RoomTemperature] = QStringLiteral("18");
    setFactoryDefaultTexts(t);
    // Factory defaults leave the typed building room temperature and the tall-building flag
    // untouched.
    EXPECT_EQ(t[F::RoomTemperature], QStringLiteral("18"));
    EXPECT_FALSE(t.raiseShareAbove10m);
    // The transfer overwrites the building column with the defaults: 20, -14, 0,5 and the flag
    // set.
    transferDefaultsToBuilding(t);
    EXPECT_EQ(t[F::RoomTemperature], QStringLiteral("20"));
    EXPECT_EQ(t[F::OutsideTemperature], QStringLiteral("-14"));
    EXPECT_EQ(t[F::MinAirChange], QStringLiteral("0,5"));
    EXPECT_TRUE(t.raiseShareAbove10m);
}

} // namespace
