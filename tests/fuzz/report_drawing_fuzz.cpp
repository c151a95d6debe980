// A worked example with fields changed by the input, calculated as an automatic calculation; when the
// results may be printed, the report page and the analysis page (with an optional heat pump) are drawn on
// a recording canvas: no text shows a non-finite number and everything lies on the page.

#include "fuzz_checks.h"

#include "model/example_buildings.h"
#include "model/settings_record.h"
#include "print/analysis_report.h"
#include "print/calculation_report.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

using namespace orv;
using namespace orv::fuzz;

namespace {

// Bounds are inclusive in requireOnPage, so a point lying exactly on the right or bottom edge
// still counts as on the page.
constexpr int kPageWidth = 2100; // 0.1 mm, A4
constexpr int kPageHeight = 2970;

// Picks one of five ways to get a new value. Case 4 scales the current value by a factor from 0 to
// 10, so a field stays near its magnitude (0.35 times 2.0 gives 0.7), a factor of 0 gives zero and
// a NaN stays NaN.
float fuzzFloat(FuzzedDataProvider& in, float old)
{
    // Edge values: both signed zeros, a negative value, magnitudes near the float limits, the
    // smallest denormal, NaN and infinity.
    static constexpr float special[] = {0.0f,
                                        -0.0f,
                                        -1.0f,
                                        1e-30f,
                                        1e30f,
                                        3.4e38f,
                                        1e-45f,
                                        0.5f,
                                        100000.0f,
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity()};
    // Values 0 to 3 pick an explicit case, and 4 falls through to the default scaling case.
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return in.ConsumeFloatingPoint<float>();
    case 1:
        return in.ConsumeFloatingPointInRange(0.0f, 50.0f);
    case 2:
        return in.ConsumeFloatingPointInRange(-1000.0f, 1000.0f);
    case 3:
        return in.PickValueInArray(special);
    default:
        return old * in.ConsumeFloatingPointInRange(0.0f, 10.0f);
    }
}

// Half the time any int32, to reach overflow in sums and products. Otherwise the band −60..60,
// which hits zero and sign changes often.
std::int32_t fuzzInt(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegral<std::int32_t>() : in.ConsumeIntegralInRange(-60, 60);
}

// Up to 80 bytes read as UTF-8, then passed through scrub like every fuzzed string here.
QString fuzzText(FuzzedDataProvider& in)
{
    QString text = QString::fromUtf8(in.ConsumeRandomLengthString(80));
    scrub(text);
    return text;
}

// Applies 0 to 12 edits chosen by the input. The loop also stops when the input runs out, because
// an exhausted FuzzedDataProvider keeps returning the same minimum picks.
void edit(FuzzedDataProvider& in, BuildingRecord& r)
{
    // Only the first entry of each window-list array can be changed.
    float* const floats[] = {
        &r.BuildingLength,   &r.BuildingWidth,  &r.HeatedHeight,  &r.RoofHeight, &r.GroundWallHeight,
        &r.KOuterWall,       &r.KWindow,        &r.RFloor,        &r.KRoof,      &r.RGroundWall,
        &r.RoofArea,         &r.WindowArea,     &r.GableArea,     &r.RoofVolume, &r.MinAirChange,
        &r.VentilationShare, &r.WindowFraction, &r.OuterWallArea, &r.BaseArea,   &r.WindowCount[0],
        &r.WindowWidth[0],   &r.WindowHeight[0]};
    std::int32_t* const ints[] = {&r.RoomTemperature,   &r.OutsideTemperature,
                                  &r.GroundwaterDepth,  &r.GroundwaterTemperature,
                                  &r.UsableAreaPercent, &r.Storeys,
                                  &r.RoofPitch,         &r.BuildingType};
    bool* const flags[] = {&r.RoofSpaceHeated,    &r.CellarHeated,        &r.RoofByHeight,
                           &r.RoofFromCalculator, &r.WindowAreaEstimated, &r.RaiseShareAbove10m,
                           &r.HasBuildingInfo,    &r.HasWindowList};
    QString* const texts[] = {&r.BuildingName, &r.Editor,   &r.Client,  &r.Street,
                              &r.Town,         &r.PostCode, &r.InfoDate};
    const int edits = in.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < edits && in.remaining_bytes() > 0; ++i) {
        // Cases 0 and 1 both edit a float, so floats get two of the five picks and ints, flags and
        // texts get one each.
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
        case 1: {
            float* f = in.PickValueInArray(floats);
            *f = fuzzFloat(in, *f);
            break;
        }
        case 2:
            *in.PickValueInArray(ints) = fuzzInt(in);
            break;
        case 3: {
            bool* b = in.PickValueInArray(flags);
            *b = !*b;
            break;
        }
        default:
            *in.PickValueInArray(texts) = fuzzText(in);
            break;
        }
    }
}

// Each op's anchor point must lie on the page, and a Line op's end point must as well. For other
// kinds, x2 and y2 are not looked at. The op's description goes into the failure message.
void requireOnPage(const RecordingCanvas& canvas, const char* where)
{
    for (const DrawOp& op : canvas.ops) {
        const bool inside = op.x >= 0 && op.x <= kPageWidth && op.y >= 0 && op.y <= kPageHeight &&
                            (op.kind != DrawOp::Kind::Line ||
                             (op.x2 >= 0 && op.x2 <= kPageWidth && op.y2 >= 0 && op.y2 <= kPageHeight));
        require(inside, where, op.describe());
    }
}

} // namespace

// The input is consumed in a fixed order: settings, then the design sheet, then the building
// edits. Changing that order changes what every saved corpus input means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once per process. Each run copies it into settings, so one run's changes never carry
    // over into the next.
    static const SettingsRecord shipped = shippedDefaultSettings(QStringLiteral("/"));
    FuzzedDataProvider in(data, size);

    BuildingRecord building = in.ConsumeBool() ? workedExample2() : workedExample1();
    SettingsRecord settings = shipped;
    settings.PlausibilityChecks = in.ConsumeBool();
    // Only PlausibilityChecks, LoadIncreasePercent and EditorName differ from the shipped
    // defaults.
    settings.LoadIncreasePercent = in.ConsumeIntegralInRange(0, 100);
    settings.EditorName = fuzzText(in);
    // The sheet as the window, the file and the command line let it be: every value within its range.
    DesignInputs sheet;
    // Design values are drawn inside their declared InputRange, while the building fields are the
    // ones pushed past any limit.
    const auto within = [&in](const InputRange& range) {
        return in.ConsumeFloatingPointInRange(range.low, range.high);
    };
    // Each of the three groups is either filled in or left at its DesignInputs defaults,
    // independently of the others.
    if (in.ConsumeBool()) {
        sheet.pumpT1 = within(kPumpTemperatureRange);
        sheet.pumpP1 = within(kPumpCapacityRange);
        sheet.pumpT2 = within(kPumpTemperatureRange);
        sheet.pumpP2 = within(kPumpCapacityRange);
    }
    if (in.ConsumeBool()) {
        sheet.heatingLimit = in.ConsumeIntegralInRange(-60, 40);
        sheet.thermalBridge = within(kThermalBridgeRange);
        sheet.hotWater = within(kHotWaterRange);
        sheet.lockout = within(kLockoutRange);
    }
    if (in.ConsumeBool()) {
        // The index runs over 0..kFuels−1 and is converted straight to Fuel.
        sheet.fuel = Fuel(in.ConsumeIntegralInRange(0, kFuels - 1));
        sheet.amount = within(kAmountRange);
        sheet.efficiency = within(kEfficiencyRange);
        sheet.hours = within(kHoursRange);
        sheet.hotWaterShare = within(kHotWaterShareRange);
    }
    // The building is edited last, so whatever input bytes remain go to the edits.
    edit(in, building);

    CalculationResults results;
    const CalcOutcome outcome = calculateAndCheck(building, settings, results);
    // Rejected inputs are expected and are not failures; only valid results are drawn.
    if (!outcome.resultsValid)
        return 0;

    RecordingCanvas report;
    drawCalculationReport(report, building, results, settings, QStringLiteral("11.12.26"));
    checkDrawing(report, "report text");
    requireOnPage(report, "report drawing off the page");

    // The analysis lines are checked one by one before drawing, so a non-finite value is reported
    // under its line's name, not only as page text.
    const AnalysisFigures figures = analysisFigures(building, settings, results, sheet);
    for (const LossLine& line : lossLines(figures)) {
        requireFiniteText(line.watts, "loss watts");
        requireFiniteText(line.share, "loss share");
    }
    for (const FigureLine& line : figureLines(figures))
        requireFiniteText(line.value, "analysis figure");
    for (const FigureLine& line : designInputLines(figures))
        requireFiniteText(line.value, "design input");
    // A fresh canvas, so the off-page check covers only the analysis page's ops.
    RecordingCanvas page;
    drawAnalysisPage(page, building, figures);
    checkDrawing(page, "analysis page text");
    requireOnPage(page, "analysis page drawing off the page");
    return 0;
}
