/*
 * Tests the one-page comparison of a reference building and a variant by drawing it on a recording
 * canvas and inspecting the recorded operations. comparisonOf calculates both sides under the
 * standard settings and pairs them with compareBuildings. textsOf and barsOf filter the recorded
 * draw operations by kind and colour. The first test changes only the window value of the variant;
 * the second zeroes its roof value so that the variant cannot be calculated.
 */
#include "print/comparison_report.h"

#include "core/variant_comparison.h"
#include "print/recording_canvas.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

namespace {

// Both sides share one settings record; the labels "Bestand" and "Neue Fenster" are the captions
// the tests later search for among the drawn texts.
VariantComparison comparisonOf(const BuildingRecord& reference, const BuildingRecord& variant)
{
    const SettingsRecord settings = test::standardSettings();
    return compareBuildings(calculateForComparison(reference, settings, QStringLiteral("Bestand")),
                            calculateForComparison(variant, settings, QStringLiteral("Neue Fenster")));
}

QStringList textsOf(const RecordingCanvas& canvas)
{
    QStringList texts;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == DrawOp::Kind::Text)
            texts << op.text;
    return texts;
}

// Here x2 is read as the fill's width. Requiring more than 60 drops the legend swatch of the same
// colour, but it would also drop any bar of 60 or less.
std::vector<DrawOp> barsOf(const RecordingCanvas& canvas, std::uint32_t colour)
{
    std::vector<DrawOp> bars;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == DrawOp::Kind::Fill && op.rgb == colour && op.x2 > 60) // the legend's swatch is 60 wide
            bars.push_back(op);
    return bars;
}

TEST(ComparisonReportTest, PageCarriesBothSidesTheTableAndPairsOfBars)
{
    BuildingRecord newWindows = test::workedExample1();
    newWindows.KWindow = 0.65f;
    RecordingCanvas canvas;
    // Only the window value differs, so the window loss is expected to fall from 832 W to 416 W,
    // which shows as -416 and -50,0 %.
    drawComparisonPage(canvas, comparisonOf(test::workedExample1(), newWindows), QStringLiteral("13.12.26"));

    const QStringList texts = textsOf(canvas);
    // A text matches when it equals the expected string or begins with it, so a caption followed
    // by further words still counts.
    for (const char* expected :
         {"Variantenvergleich", "Bestand", "Neue Fenster", "13.12.26", "Fenster (W)", "Norm-Heizlast QN (kW)",
          "832", "416", "-416", "-50,0 %", "5,96", "kvz Orvenna"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected)) ||
                    std::any_of(texts.begin(), texts.end(),
                                [&](const QString& t) { return t.startsWith(QString::fromUtf8(expected)); }))
            << expected;

    // Six parts, one bar each side where the loss is not zero (the unheated cellar's walls lose nothing);
    // the largest loss, the outer walls' 2.848 W on both sides, fills the bar space.
    const std::vector<DrawOp> before = barsOf(canvas, kReferenceBarColour);
    const std::vector<DrawOp> after = barsOf(canvas, kVariantBarColour);
    // Five bars per side: six parts, minus the cellar walls with zero loss.
    ASSERT_EQ(before.size(), 5u);
    ASSERT_EQ(after.size(), 5u);
    const int longest =
        std::max_element(before.begin(), before.end(), [](auto& a, auto& b) { return a.x2 < b.x2; })->x2;
    // The longest bar spans the frame width less 480 and 260, so every other bar is measured
    // against that span.
    EXPECT_EQ(longest, kComparisonBarsFrame.width - 480 - 260);
    // The windows come first, as the greatest saving: 832 W against 416 W.
    EXPECT_NEAR(double(before[0].x2) / longest, 832.0 / 2848, 0.002);
    EXPECT_NEAR(double(after[0].x2) / longest, 416.0 / 2848, 0.002);
    // y2 is read as the height, so each bar's bottom must stay inside the frame.
    for (const DrawOp& bar : before)
        EXPECT_LE(bar.y + bar.y2, kComparisonBarsFrame.y + kComparisonBarsFrame.height);
}

TEST(ComparisonReportTest, ASideWithoutResultsSaysWhyAndHasNoBarsNorChanges)
{
    BuildingRecord incomplete = test::workedExample1();
    incomplete.KRoof = 0;
    RecordingCanvas canvas;
    drawComparisonPage(canvas, comparisonOf(test::workedExample1(), incomplete), QStringLiteral("13.12.26"));

    const QStringList texts = textsOf(canvas);
    EXPECT_TRUE(texts.contains(QStringLiteral("Neue Fenster – Eingaben unvollständig")));
    EXPECT_TRUE(texts.contains(QStringLiteral("832")));
    // The variant column shows one dash for each compared quantity, kComparedQuantities in all.
    EXPECT_EQ(texts.count(QStringLiteral("–")), kComparedQuantities); // the variant's column
    // No change in percent may appear; only the column heading "in %" ends that way.
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(),
                             [](const QString& t) { return t.endsWith(u" %") && t != u"in %"; }));
    EXPECT_EQ(barsOf(canvas, kReferenceBarColour).size(), 5u);
    EXPECT_TRUE(barsOf(canvas, kVariantBarColour).empty());
}

} // namespace
