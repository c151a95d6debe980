/*
 * Tests the layer calculator. A LayerTable holds name, thickness in cm and lambda as texts, by
 * column and then row. calculateLayers sums thickness over lambda into R, adds the surface
 * resistances to get k, and reports either a refusal naming the row or an input error. Further
 * tests cover row edits, stored cell length, the key filter, the preset summary, the store a
 * LayerTarget selects, and the captions.
 */
#include "tools/layer_calculation.h"

#include "model/building_record.h"
#include "model/settings_record.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

constexpr float kRi = 0.13f;
constexpr float kRa = 0.04f;

// Rows hold name, thickness and lambda. The table is indexed column first, then row.
LayerTable layers(const std::vector<std::array<const char*, 3>>& rows)
{
    LayerTable table;
    int r = 0;
    for (const auto& row : rows) {
        for (int c = 0; c < kLayerColumns; ++c)
            table[c][r] = QString::fromUtf8(row[c]);
        ++r;
    }
    return table;
}

TEST(LayerCalculation, OneLayerGivesKOfTheWholeWall)
{
    // 24 cm at 0,240 gives R = 0,24 / 0,240 = 1. Then k = 1 / (0,13 + 1 + 0,04) = 1/1.17, about
    // 0,85.
    const LayerResult r = calculateLayers(layers({{"Mauerwerk", "24", "0,240"}}), kRi, kRa);
    ASSERT_TRUE(r.valid);
    EXPECT_FLOAT_EQ(r.R, 1.0f);
    EXPECT_FLOAT_EQ(r.k, 1.0f / 1.17f);
    EXPECT_FLOAT_EQ(r.thickness, 24.0f);
    // Handed-over values have two decimals and a comma, and kind 1 hands over k.
    EXPECT_EQ(handedOverValue(r, 1), "0,85");
    // Kinds 3 and 4 hand over the layers' R alone.
    EXPECT_EQ(handedOverValue(r, 3), "1,00");
    EXPECT_EQ(handedOverValue(r, 4), "1,00");
}

TEST(LayerCalculation, LayersWithoutThicknessAddNoResistance)
{
    // Rows with empty or zero thickness add nothing. R = 0,015/1 + 0,10/0,04 = 0,015 + 2,5, and
    // the thickness is 1,5 + 10 = 11,5 cm.
    const LayerResult r = calculateLayers(layers({{"Putz", "1,5", "1,000"},
                                                  {"Luft", "", ""},
                                                  {"Stein", "0", "0,990"},
                                                  {"Dämmung", "10", "0,040"}}),
                                          kRi, kRa);
    ASSERT_TRUE(r.valid);
    EXPECT_FLOAT_EQ(r.R, 0.015f + 2.5f);
    EXPECT_FLOAT_EQ(r.thickness, 11.5f);

    // Layers with thickness but no usable lambda give no resistance, so the result is not valid.
    // Their thicknesses are still summed, to 6. An empty table is not valid either.
    const LayerResult noResistance =
        calculateLayers(layers({{"Luft", "4", "0"}, {"Luft", "2", ""}}), kRi, kRa);
    EXPECT_FALSE(noResistance.valid);
    EXPECT_FLOAT_EQ(noResistance.thickness, 6.0f);
    EXPECT_FALSE(calculateLayers(LayerTable{}, kRi, kRa).valid);
}

// A layer that cannot be is refused by its row; no sum that is not above 0 becomes a k, however the
// layers cancel each other.
TEST(LayerCalculation, ImpossibleLayersAreRefusedByTheirRow)
{
    struct Case
    {
        std::vector<std::array<const char*, 3>> rows;
        const char* refusal;
    };
    // A negative thickness is refused even when the sum stays positive. A zero or empty lambda is
    // refused on a row with thickness, and a negative lambda is refused even at zero thickness.
    // When rows 2 and 3 are both bad, row 2 is named.
    const Case cases[] = {
        {{{"Mauerwerk", "-24", "0,24"}}, "Schicht 1: Die Dicke darf nicht kleiner als 0 sein."},
        {{{"Putz", "17", "1,0"}, {"Putz", "-17", "1,0"}},
         "Schicht 2: Die Dicke darf nicht kleiner als 0 sein."},
        {{{"Putz", "2", "1,0"}, {"Luft", "4", "0,000"}}, "Schicht 2: Lambda muss größer als 0 sein."},
        {{{"Putz", "2", "1,0"}, {"Luft", "4", ""}}, "Schicht 2: Lambda muss größer als 0 sein."},
        {{{"Putz", "2", "1,0"}, {"Stein", "0", "-1"}, {"Stein", "-3", "1"}},
         "Schicht 2: Lambda muss größer als 0 sein."},
        {{{"Stein", "24", "-0,24"}}, "Schicht 1: Lambda muss größer als 0 sein."},
    };
    for (const Case& c : cases) {
        const LayerResult r = calculateLayers(layers(c.rows), kRi, kRa);
        EXPECT_EQ(r.refusal, QString::fromUtf8(c.refusal)) << c.refusal;
        EXPECT_FALSE(r.inputError) << c.refusal;
        EXPECT_FALSE(r.valid) << c.refusal;
        EXPECT_EQ(r.k, 0.0f) << c.refusal;
    }
    // A fully empty row after a sound one is skipped without refusal.
    const LayerResult sound = calculateLayers(layers({{"Mauerwerk", "24", "0,24"}, {"", "", ""}}), kRi, kRa);
    EXPECT_TRUE(sound.refusal.isEmpty());
    EXPECT_TRUE(sound.valid);
}

TEST(LayerCalculation, UnreadableCellsAreInputErrors)
{
    struct Case
    {
        const char* thickness;
        const char* lambda;
        bool error;
    };
    // A single space counts as an empty cell. Two spaces, a trailing letter, a point as decimal
    // separator or two commas make an input error, and every input error leaves the result
    // invalid.
    const Case cases[] = {{"24", "0,24", false}, {" ", "0,24", false}, {" ", " ", false},
                          {"2x", "0,24", true},  {"24", "0.24", true}, {"  ", "0,24", true},
                          {"24", "1,2,3", true}};
    for (const Case& c : cases) {
        const LayerResult r =
            calculateLayers(layers({{"Stein", c.thickness, c.lambda}, {"Putz", "2", "1"}}), kRi, kRa);
        EXPECT_EQ(r.inputError, c.error) << c.thickness << " / " << c.lambda;
        EXPECT_EQ(r.valid, !c.error) << c.thickness << " / " << c.lambda;
    }
}

TEST(LayerCalculation, RowOperations)
{
    LayerTable t = layers({{"A", "1", "1"}, {"B", "2", "1"}, {"C", "3", "1"}, {"D", "4", "1"}});
    // With four rows filled, the next free row is 5.
    EXPECT_EQ(firstEmptyRow(t), 5);
    deleteLayerRow(t, 2);
    // Deleting row 2 moves the later rows up.
    EXPECT_EQ(t, layers({{"A", "1", "1"}, {"C", "3", "1"}, {"D", "4", "1"}}));
    // A filled row gets its number as text, and an empty row gets an empty text.
    EXPECT_EQ(layerRowNumber(t, 3), "3");
    EXPECT_EQ(layerRowNumber(t, 4), "");

    // A gap in row 3 is where the next layer goes.
    LayerTable gap =
        layers({{"A", "1", "1"}, {"B", "2", "1"}, {"", "", ""}, {"D", "4", "1"}, {"E", "5", "1"}});
    EXPECT_EQ(firstEmptyRow(gap), 3);
    gap[NameColumn][2] = "C";
    // No free row is left once rows 1 to 5 are filled, so a table holds five rows.
    EXPECT_EQ(firstEmptyRow(gap), std::nullopt);
    deleteLayerRow(gap, 5);
    // Deleting the last row frees row 5 again.
    EXPECT_EQ(firstEmptyRow(gap), 5);
}

TEST(LayerCalculation, StoredCellsHoldSixtyFourCharacters)
{
    LayerTable t;
    t[NameColumn][0] = QString(70, QLatin1Char('n'));
    EXPECT_EQ(storedLayers(t)[NameColumn][0], QString(64, QLatin1Char('n')));
}

TEST(LayerCalculation, CellKeyFilter)
{
    // Only digits, the minus sign and backspace pass. Separators, letters, space, plus and
    // non-ASCII letters are dropped.
    for (const char* typed : {"0", "9", "-", "\b"})
        EXPECT_TRUE(acceptsLayerCellCharacter(QLatin1Char(typed[0]))) << typed;
    for (const char* typed : {".", ",", "a", "B", " ", "+"})
        EXPECT_FALSE(acceptsLayerCellCharacter(QLatin1Char(typed[0]))) << typed;
    EXPECT_FALSE(acceptsLayerCellCharacter(QChar(0x00E4))); // ä
}

TEST(LayerCalculation, HighThicknessQuestion)
{
    // The question comes only above 100 cm, and only when the second argument is true.
    EXPECT_FALSE(asksHighThickness(100.0f, true));
    EXPECT_TRUE(asksHighThickness(100.5f, true));
    EXPECT_FALSE(asksHighThickness(100.5f, false));
}

TEST(LayerCalculation, PresetSummary)
{
    // Rows without lambda are left out. Each thickness keeps its comma text followed by "cm".
    EXPECT_EQ(layerSummary(layers({{"Kalkzementputz", "1,5", "1,000"},
                                   {"Kalksandstein 1800", "17,5", "0,990"},
                                   {"ohne Lambda", "4", ""},
                                   {"Mineralwolle WLS 035", "14", "0,035"}})),
              "1,5cm Kalkzementputz + 17,5cm Kalksandstein 1800 + 14cm Mineralwolle WLS 035");

    // "10cm " + 141 characters = 146 + " ..." once the whole is 151 long.
    const QString name(146, QLatin1Char('x'));
    const QString summary = layerSummary(layers({{name.toUtf8().constData(), "10", "1"}}));
    EXPECT_EQ(summary.size(), 150);
    EXPECT_TRUE(summary.endsWith(" ..."));
    EXPECT_EQ(summary.left(146), QStringLiteral("10cm ") + name.left(141));
    // A 145-character name gives exactly 150 characters, so nothing is cut.
    const QString fits(145, QLatin1Char('x'));
    EXPECT_EQ(layerSummary(layers({{fits.toUtf8().constData(), "10", "1"}})).size(), 150);
}

TEST(LayerCalculation, StoreOfTheTarget)
{
    BuildingRecord building;
    SettingsRecord settings;
    // Kinds and slots are 1-based, so kind 3 lands at index 2, and kind 2 of slot 7 at [1][6].
    layerStore(building, settings, LayerTarget::building(), 3)[NameColumn][0] = "Gebäude";
    layerStore(building, settings, LayerTarget::preset(7), 2)[NameColumn][0] = "Vorgabe";
    EXPECT_EQ(building.LayerTables[2][NameColumn][0], "Gebäude");
    EXPECT_EQ(settings.PresetLayerTables[1][6][NameColumn][0], "Vorgabe");
}

TEST(LayerCalculation, CaptionsForKindAndTarget)
{
    SettingsRecord settings;
    settings.PresetName[1] = QStringLiteral("Altbau");
    settings.InnerSurfaceResistance = 0.13f;
    settings.OuterSurfaceResistance = 0.04f;
    // A preset caption ends with the slot's name in parentheses.
    EXPECT_EQ(layerWindowCaption(1, LayerTarget::building(), settings),
              "k-Wert-Berechner: Außenwand für aktuelles Gebäude");
    EXPECT_EQ(layerWindowCaption(4, LayerTarget::preset(2), settings),
              "k-Wert-Berechner: Kellerboden (R-Wert) für k-Wert-Button (Altbau)");
    settings.PresetName[1] = QString(200, QLatin1Char('a'));
    // With a 200-character name the caption is exactly 100 characters longer than the kind part.
    EXPECT_EQ(layerWindowCaption(2, LayerTarget::preset(2), settings).size(),
              QStringLiteral("k-Wert-Berechner: Dach").size() + 100);
    // Surface resistances show with two decimals and a comma.
    EXPECT_EQ(surfaceResistanceText(settings), "Ri=0,13 / Ra=0,04");
    // Kinds 3 and 4 hand over to the R fields of ground wall and floor, and kind 2 to the roof's
    // k.
    EXPECT_EQ(layerKindTexts(3).mainField, InputId::RGroundWall);
    EXPECT_EQ(layerKindTexts(4).mainField, InputId::RFloor);
    EXPECT_EQ(layerKindTexts(2).mainField, InputId::KRoof);
}

} // namespace
