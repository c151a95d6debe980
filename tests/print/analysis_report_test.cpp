/*
 * Checks the analysis printout by drawing onto a RecordingCanvas and inspecting the recorded
 * operations. Each figure set comes from a worked example run through the calculation and then
 * analysisFigures, optionally with a heat pump given by two points of outside temperature and
 * heating power. The tests pick operations by kind or by exact text. They cover loss bars ordered
 * and scaled by their losses, and a load chart with design and bivalence markers. They also cover
 * a page that stays inside its printable area, and a pump sheet whose points cannot be used being
 * treated as no pump.
 */
#include "print/analysis_report.h"

#include "core/calculation.h"
#include "core/input_reading.h"
#include "model/building_record.h"
#include "print/recording_canvas.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace orv;

namespace {

// Builds a sheet whose pump delivers p1 at t1 and p2 at t2; every other sheet field keeps its
// default.
DesignInputs withPump(double t1, double p1, double t2, double p2)
{
    DesignInputs sheet;
    sheet.pumpT1 = t1;
    sheet.pumpP1 = p1;
    sheet.pumpT2 = t2;
    sheet.pumpP2 = p2;
    return sheet;
}

// Takes the building by value so the calculation works on its own copy; the settings are always
// test::standardSettings().
AnalysisFigures figuresOf(BuildingRecord building, const DesignInputs& sheet = {})
{
    const test::Calculated run = test::calculate(std::move(building));
    return analysisFigures(run.r, test::standardSettings(), run.c, sheet);
}

// Keeps the recorded order, which the tests below rely on for top-to-bottom and segment-to-segment
// checks.
std::vector<DrawOp> opsOf(const RecordingCanvas& canvas, DrawOp::Kind kind)
{
    std::vector<DrawOp> ops;
    std::copy_if(canvas.ops.begin(), canvas.ops.end(), std::back_inserter(ops),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return ops;
}

bool hasText(const RecordingCanvas& canvas, const QString& text)
{
    return std::any_of(canvas.ops.begin(), canvas.ops.end(),
                       [&](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == text; });
}

// Everything inside the printable part of the page, above its footer.
void expectOnThePage(const RecordingCanvas& page)
{
    for (const DrawOp& op : page.ops) {
        EXPECT_GE(op.x, 0) << op.describe().toStdString();
        // For a line, the further of its two x ends must also stay within 1900; other operations
        // are checked by their x alone.
        EXPECT_LE(op.kind == DrawOp::Kind::Line ? std::max(op.x, op.x2) : op.x, 1900)
            << op.describe().toStdString();
        EXPECT_GE(op.y, 0) << op.describe().toStdString();
        EXPECT_LE(op.y, 2760) << op.describe().toStdString();
    }
}

TEST(AnalysisReportTest, BarsLargestFirstInProportion)
{
    const AnalysisFigures figures = figuresOf(test::workedExample1());
    RecordingCanvas canvas;
    drawLossBars(canvas, kLossBarsFrame, figures);

    // The unheated cellar's walls lose nothing and get no bar.
    const std::vector<DrawOp> bars = opsOf(canvas, DrawOp::Kind::Fill);
    ASSERT_EQ(bars.size(), 5u);
    // Each bar lies below the one before it and is no longer, so the list runs from the largest
    // loss down.
    for (std::size_t i = 1; i < bars.size(); ++i) {
        EXPECT_GT(bars[i].y, bars[i - 1].y);
        EXPECT_LE(bars[i].x2, bars[i - 1].x2);
    }
    // Windows 832 W against the outer walls' 2848 W.
    EXPECT_NEAR(double(bars[2].x2) / bars[0].x2, 832.0 / 2848.0, 0.002);
    EXPECT_TRUE(hasText(canvas, QStringLiteral("Außenwände")));
    // The bar label groups thousands with a dot and gives the share with a decimal comma.
    EXPECT_TRUE(hasText(canvas, QStringLiteral("2.848 W   47,8 %")));
    EXPECT_TRUE(hasText(canvas, QStringLiteral("oberste Decke")));
}

TEST(AnalysisReportTest, LoadChartJoinsThePointsAndMarksDesignAndBivalencePoint)
{
    const AnalysisFigures plain = figuresOf(test::workedExample2());
    RecordingCanvas withoutPump;
    drawLoadChart(withoutPump, kLoadChartFrame, plain);
    EXPECT_FALSE(hasText(withoutPump, QStringLiteral("Heizleistung der Wärmepumpe")));

    // The pump rises from 8 kW at -7 °C to 10 kW at 2 °C, 2/9 kW per kelvin. The load falls from
    // 9,76 kW at -14 °C to 0 at 15 °C, 9,76/29 kW per kelvin. The two lines cross near -8,07 °C,
    // printed as -8,1.
    const AnalysisFigures figures = figuresOf(test::workedExample2(), withPump(-7, 8, 2, 10));
    RecordingCanvas canvas;
    drawLoadChart(canvas, kLoadChartFrame, figures);
    EXPECT_TRUE(hasText(canvas, QStringLiteral("QN = 9,76 kW")));
    EXPECT_TRUE(hasText(canvas, QStringLiteral("Bivalenzpunkt -8,1 °C")));
    EXPECT_FALSE(hasText(canvas, QStringLiteral("Bedarf der Wärmepumpe"))) << "the demand is the load";

    // The load line runs from the design point down to the heating limit (15 °C), then along zero to 20 °C.
    const std::vector<DrawOp> lines = opsOf(canvas, DrawOp::Kind::Line);
    const std::vector<DrawOp> markers = opsOf(canvas, DrawOp::Kind::Fill);
    // The design marker is the black fill of width 32, and its centre, taken as x + 16 and y + 16,
    // is where the load line must start.
    const auto design = std::find_if(markers.begin(), markers.end(),
                                     [](const DrawOp& op) { return op.rgb == 0 && op.x2 == 32; });
    ASSERT_NE(design, markers.end());
    const int designX = design->x + 16, designY = design->y + 16;
    auto segment = std::find_if(lines.begin(), lines.end(),
                                [&](const DrawOp& op) { return op.x == designX && op.y == designY; });
    int segments = 0;
    int zeroY = 0;
    // Follows the chain of segments, each starting where the last one ended, and counts them.
    for (int x = designX, y = designY; segment != lines.end() && segment->x == x && segment->y == y;
         ++segment, ++segments) {
        EXPECT_GT(segment->x2, x);
        if (segments == 0)
            EXPECT_GT(segment->y2, y); // downward on the page: the load falls
        else
            EXPECT_EQ(segment->y2, y); // and stays at zero
        x = segment->x2;
        y = zeroY = segment->y2;
    }
    EXPECT_EQ(segments, 2);
    // The chart spans -14 to 20 °C, 34 K, from the design point to 40 in from the frame's right
    // edge.
    const int rightOfChart = kLoadChartFrame.x + kLoadChartFrame.width - 40;
    EXPECT_EQ(segment[-1].x2, rightOfChart);
    // The falling segment ends at the heating limit, 29 of the 34 K along: designX plus 29/34 of
    // the chart width, rounded.
    EXPECT_EQ(segment[-1].x, designX + int(std::lround((rightOfChart - designX) * 29.0 / 34.0)));
    EXPECT_EQ(zeroY, kLoadChartFrame.y + kLoadChartFrame.height - 130) << "zero is the axis: nothing below";

    // The bivalence marker sits between -9 and -8 °C: 5,937 of the 34 K from the design temperature.
    const auto bivalence = std::find_if(markers.begin(), markers.end(),
                                        [](const DrawOp& op) { return op.rgb != 0 && op.x2 == 32; });
    ASSERT_NE(bivalence, markers.end());
    const int leftOfChart = designX;
    // The marker centre's share of the chart width must match 5.937 / 34 ≈ 0.175 within 0.002.
    EXPECT_NEAR(double(bivalence->x + 16 - leftOfChart) / (rightOfChart - leftOfChart), 5.937 / 34.0, 0.002);
}

TEST(AnalysisReportTest, PageStaysOnTheSheetAndListsTheFigures)
{
    BuildingRecord building = test::withInformation(test::workedExample2());
    // Traced: at -14 °C the pump line gives 8 - 7 × 2/9 ≈ 6,44 kW, and 6,44 / 9,76 ≈ 66,0 % of the
    // load.
    const AnalysisFigures figures = figuresOf(building, withPump(-7, 8, 2, 10));
    RecordingCanvas page;
    drawAnalysisPage(page, building, figures);
    expectOnThePage(page);
    EXPECT_TRUE(hasText(page, QStringLiteral("Bezeichnung: Haus Meier")));
    EXPECT_TRUE(hasText(page, QStringLiteral("Deckung bei -14 °C:")));
    EXPECT_TRUE(hasText(page, QStringLiteral("66,0 %")));
    EXPECT_TRUE(hasText(page, QStringLiteral("6,44 kW")));
    EXPECT_TRUE(hasText(page, QStringLiteral("-8,1 °C")));

    // Without a heat pump the page says nothing about one.
    RecordingCanvas plain;
    // The same building without a sheet: the pump figures are gone, while the load at the design
    // temperature is still listed.
    drawAnalysisPage(plain, building, figuresOf(building));
    EXPECT_FALSE(hasText(plain, QStringLiteral("Bivalenzpunkt:")));
    EXPECT_TRUE(hasText(plain, QStringLiteral("Gebäudeheizlast bei -14 °C:")));
}

TEST(AnalysisReportTest, UnusablePumpIsNoPump)
{
    // Three sheets the figures reject: both points at 2 °C, a negative power at the first point,
    // and a default sheet that gives no pump at all.
    for (const DesignInputs& sheet : {withPump(2, 8, 2, 10), withPump(-7, -1, 2, 10), DesignInputs()}) {
        const AnalysisFigures figures = figuresOf(test::workedExample2(), sheet);
        EXPECT_FALSE(figures.design->pump);
        RecordingCanvas page;
        drawAnalysisPage(page, test::workedExample2(), figures);
        EXPECT_FALSE(hasText(page, QStringLiteral("Heizleistung der Wärmepumpe")));
        EXPECT_FALSE(hasText(page, QStringLiteral("Bivalenzpunkt:")));
    }
}

TEST(AnalysisReportTest, PageCarriesEveryValueThatDecidedTheLoadAndTheSheet)
{
    // Two buildings that differ only in θa must differ on paper in more than the results.
    BuildingRecord cold = test::workedExample2();
    BuildingRecord mild = cold;
    // The mild copy differs from the cold one only in OutsideTemperature, so any difference on its
    // page comes from θa.
    mild.OutsideTemperature = -12;
    DesignInputs sheet = withPump(-7, 8, 2, 10);
    // A lockout of 2 gives the factor 24 / (24 - 2) = 1,0909…, printed as 1,091.
    sheet.thermalBridge = 0.05;
    sheet.lockout = 2;
    sheet.fuel = Fuel::OilL;
    sheet.amount = 2500;
    RecordingCanvas page;
    drawAnalysisPage(page, cold, figuresOf(cold, sheet));
    for (const char* text : {"Randbedingungen", "Normaußentemperatur θa:", "-14 °C",
                             "Grundwassertiefe T0:", "Lüftungsanteil ζ:", "Luftdichte ρ:", "1,22 kg/m³",
                             "Übergangswiderstand außen Rse:", "0,04 m²K/W",
                             "Zuschlag zur Heizlast z:", "Wärmebrückenzuschlag ΔU_WB:", "0,05 W/(m²K)",
                             "Brennstoff:", "Heizöl in l", "Sperrzeitfaktor 24 / (24 - 2):", "1,091",
                             "Heizlast aus dem Verbrauch:", "Wärmebrücken", "Bedarf der Wärmepumpe"})
        EXPECT_TRUE(hasText(page, QString::fromUtf8(text))) << text;
    expectOnThePage(page);
    RecordingCanvas milder;
    drawAnalysisPage(milder, mild, figuresOf(mild, sheet));
    EXPECT_FALSE(hasText(milder, QStringLiteral("-14 °C")));
    EXPECT_TRUE(hasText(milder, QStringLiteral("-12 °C")));
}

TEST(AnalysisReportTest, ChartNeverDrawsBelowZeroWithoutAPump)
{
    // Worked example 2 went below zero at mild days before the heating limit; now the axis starts at 0.
    const AnalysisFigures figures = figuresOf(test::workedExample2());
    RecordingCanvas chart;
    drawLoadChart(chart, kLoadChartFrame, figures);
    // Among the axis labels a "0" must appear, and no negative label such as -1 or -0,5.
    EXPECT_TRUE(hasText(chart, QStringLiteral("0")));
    EXPECT_FALSE(hasText(chart, QStringLiteral("-1")));
    EXPECT_FALSE(hasText(chart, QStringLiteral("-0,5")));
}

} // namespace
