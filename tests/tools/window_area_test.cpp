/*
 * Tests the window area tools: freeStandingWallArea derives the free-standing outer wall area from
 * the building dimension texts, calculateWindowList sums a list of window rows and writes them
 * into the BuildingRecord, and estimateWindowArea takes the window area as a percentage of the
 * wall area. windowListTexts and windowPercentText show what a record holds, and the round-trip
 * test requires that reading those texts back stores exactly the same values. Each result carries
 * the two message lines, whether the first one is an error, and whether the value may be handed
 * over.
 */
#include "model/building_record.h"
#include "tools/window_area.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Every row starts with three empty cells, so only the rows a test sets are read.
WindowListTexts emptyList()
{
    WindowListTexts rows;
    for (auto& row : rows)
        row = {QString(), QString(), QString()};
    return rows;
}

// Length 10, width 8, heated height 5,5, no gable area and gables not heated.
const WallAreaTexts kBuilding{"10", "8", "5,5", "", false};

} // namespace

TEST(WindowArea, FreeStandingWallArea)
{
    // 2 · (10 + 8) · 5,5 = 198 m².
    EXPECT_EQ(freeStandingWallArea(kBuilding), 198.0f);
    EXPECT_EQ(freeStandingWallArea({"10", "8", "5,5", "32", false}), 198.0f); // gables count only heated
    // With the gable switch on, the gable area of 32 m² is added, giving 230 m²; an empty gable
    // field adds nothing.
    EXPECT_EQ(freeStandingWallArea({"10", "8", "5,5", "32", true}), 230.0f);
    EXPECT_EQ(freeStandingWallArea({"10", "8", "5,5", "", true}), 198.0f);
    // A missing or zero width, or a height that is not a number, gives no wall area at all.
    EXPECT_FALSE(freeStandingWallArea({"10", "", "5,5", "", false}));
    EXPECT_FALSE(freeStandingWallArea({"10", "0", "5,5", "", false}));
    EXPECT_FALSE(freeStandingWallArea({"10", "8", "1,2,3", "", false}));
}

TEST(WindowArea, ListSumsRowsAndComparesWithTheWall)
{
    BuildingRecord b;
    WindowListTexts rows = emptyList();
    rows[0] = {"4", "1,01", "1,26"};
    rows[1] = {"2", "2,00", "1,20"};
    const WindowListResult result = calculateWindowList(rows, 198.0f, b);
    // 4 · 1,01 · 1,26 = 5,0904 and 2 · 2,00 · 1,20 = 4,8.
    EXPECT_NEAR(result.rowAreas[0], 5.0904f, 1e-5);
    EXPECT_NEAR(result.rowAreas[1], 4.8f, 1e-5);
    EXPECT_EQ(result.lines.first, "Berechnete Fensterfläche: 9,89 m²");
    // The total of 9,8904 m² is shown as 9,89, and 9,8904 / 198 ≈ 4,995 % is shown as 5,0 %.
    EXPECT_EQ(result.lines.second, "( = 5,0% von 198 m² Außenwandfläche freistehend)");
    EXPECT_TRUE(result.lines.handOver);
    EXPECT_FALSE(result.lines.firstIsError);
    EXPECT_TRUE(b.HasWindowList);
    EXPECT_EQ(b.WindowCount[0], 4.0f);
    EXPECT_EQ(b.WindowWidth[1], 2.0f);
    EXPECT_EQ(b.WindowHeight[1], 1.2f);

    // Without the wall area the comparison is left out.
    EXPECT_EQ(calculateWindowList(rows, std::nullopt, b).lines.second, "");
}

TEST(WindowArea, ListAtOrAboveTheWallWarnsButMayBeHandedOver)
{
    BuildingRecord b;
    WindowListTexts rows = emptyList();
    // 18 · 11 = 198 m² is exactly the wall area, and already that triggers the warning.
    rows[0] = {"1", "18", "11"};
    const WindowListResult equal = calculateWindowList(rows, 198.0f, b);
    EXPECT_EQ(equal.lines.second, "ACHTUNG!  Fensterfläche > Außenwandfläche (198 m²)");
    EXPECT_TRUE(equal.lines.handOver);
}

TEST(WindowArea, UnreadableCellIsAnInputErrorUntilCorrected)
{
    BuildingRecord b;
    WindowListTexts rows = emptyList();
    rows[0] = {"4", "1,01", "1,26"};
    // "1,,2" is no number and " " is not empty, so the list as a whole is an input error.
    rows[3] = {"1", "1,,2", " "};
    const WindowListResult result = calculateWindowList(rows, 198.0f, b);
    EXPECT_EQ(result.lines, (WindowAreaLines{"EINGABEFEHLER!  -  Bitte korrigieren.", "", true, false}));
    // The unreadable row leaves the record's width for that row at zero.
    EXPECT_EQ(b.WindowWidth[3], 0.0f);

    // A fresh list: count 1 and height 1,2, no width, so nothing yet and no error.
    BuildingRecord fresh;
    // A fresh record shows its rows with a count of 1 and a height of 1,2 but no width, so no row
    // has an area yet.
    const WindowListResult none = calculateWindowList(windowListTexts(fresh), 198.0f, fresh);
    EXPECT_EQ(none.total, 0.0f);
    EXPECT_EQ(none.lines, WindowAreaLines{});
}

TEST(WindowArea, StoredListShowsItsRows)
{
    BuildingRecord b;
    // Without a stored list, a row shows count 1, an empty width and height 1,2.
    EXPECT_EQ(windowListTexts(b)[9], (WindowRowTexts{"1", "", "1,2"}));
    b.HasWindowList = true;
    b.WindowCount[0] = 4;
    b.WindowWidth[0] = 1.01f;
    b.WindowHeight[0] = 1.26f;
    // A stored list shows the count with at least one decimal and width and height with at least
    // two, so even empty rows show zeros.
    EXPECT_EQ(windowListTexts(b)[0], (WindowRowTexts{"4,0", "1,01", "1,26"}));
    EXPECT_EQ(windowListTexts(b)[1], (WindowRowTexts{"0,0", "0,00", "0,00"}));
}

// Reading what is shown stores the very values that were shown: nothing is rounded away by reopening.
TEST(WindowArea, StoredValuesShowEveryDecimalTheyHave)
{
    // Each percentage must come back as the same text, and reading that text again must give
    // exactly the same fraction.
    const char* const percents[] = {"12,5", "0,4", "20", "7,25", "33,3"};
    for (const char* percent : percents) {
        BuildingRecord b;
        estimateWindowArea(QString::fromUtf8(percent), 198.0f, b);
        const float fraction = b.WindowFraction;
        EXPECT_EQ(windowPercentText(b), percent);
        estimateWindowArea(windowPercentText(b), 198.0f, b);
        EXPECT_EQ(b.WindowFraction, fraction) << percent;
    }

    // Values with more decimals than the usual minimum, such as 1,135 or 0,001, must also be shown
    // in full.
    const WindowRowTexts rows[] = {
        {"2,0", "1,135", "1,26"}, {"1,5", "0,875", "2,00"}, {"3,25", "10,00", "0,001"}};
    WindowListTexts typed{};
    for (int i = 0; i < 3; ++i)
        typed[i] = rows[i];
    BuildingRecord b;
    calculateWindowList(typed, 198.0f, b);
    const BuildingRecord stored = b;
    const WindowListTexts shown = windowListTexts(b);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown[i], rows[i]) << "row " << i;
    // Reading the shown texts again must leave all three arrays exactly as they were.
    calculateWindowList(shown, 198.0f, b);
    EXPECT_EQ(b.WindowCount, stored.WindowCount);
    EXPECT_EQ(b.WindowWidth, stored.WindowWidth);
    EXPECT_EQ(b.WindowHeight, stored.WindowHeight);
}

TEST(WindowArea, EstimateByPercentage)
{
    struct Case
    {
        const char* percent;
        WindowAreaLines lines;
        float fraction;
    };
    // 20 % of 198 m² is 39,60 m² and 99 % is 196,02 m²; anything above 99 is refused, and zero or
    // unreadable text gives no lines.
    const Case cases[] = {
        {"20",
         {"Geschätzte Fensterfläche: 39,60 m²", "( = 20% von 198 m² Außenwandfläche freistehend)", false,
          true},
         0.2f},
        {"99",
         {"Geschätzte Fensterfläche: 196,02 m²", "( = 99% von 198 m² Außenwandfläche freistehend)", false,
          true},
         0.99f},
        {"99,5", {"Der Prozentsatz ist zu hoch (max. 99%)", "", false, false}, 0},
        {"0", {}, 0},
        {"", {}, 0},
        {"20.5", {}, 0}, // the field has no key filter: what is no number counts as empty
        {"abc", {}, 0},
    };
    for (const Case& c : cases) {
        BuildingRecord b;
        // The record starts at 0.5, so each case shows that the estimate overwrites the fraction,
        // with zero when the entry is refused or empty.
        b.WindowFraction = 0.5f;
        const WindowEstimateResult result = estimateWindowArea(QString::fromUtf8(c.percent), 198.0f, b);
        EXPECT_EQ(result.lines, c.lines) << c.percent;
        EXPECT_FLOAT_EQ(b.WindowFraction, c.fraction) << c.percent;
    }
    BuildingRecord b;
    b.WindowFraction = 0.2f;
    // A fraction of 0.2 is shown as the whole number 20, without decimals.
    EXPECT_EQ(windowPercentText(b), "20");
}
