/*
 * Draws the heat-load analysis onto a ReportCanvas in 0.1 mm units: one bar per loss part, largest
 * first, a chart of the load over the outdoor temperature, and the page that holds both plus text
 * columns. roundAxis picks a load axis with round steps, and Plot turns a temperature and a
 * kilowatt value into canvas coordinates inside the frame's margins. The dashed and dotted lines
 * are built from short solid canvas.line pieces. The page title and foot functions are shared with
 * the other further pages, such as the comparison page.
 */
#include "print/analysis_report.h"

#include "model/building_record.h"
#include "model/german_numbers.h"
#include "model/program_info.h"
#include "print/report_canvas.h"
#include "print/report_logo.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString kFont = QStringLiteral("arial");
constexpr std::uint32_t kBarColour = 0x4F7FB0;
constexpr std::uint32_t kGridColour = 0xD4D4D4;
constexpr std::uint32_t kBivalenceColour = 0xB02020;
constexpr int kGridLine = 2; // 0.2 mm, as the canvas draws its lines

// A value axis with round steps (1, 2 or 5 times a power of ten) and about `ticks` of them.
struct Axis
{
    double low = 0;
    double high = 1;
    double step = 1;
};

// Example with low 0, high 7.3 and 6 ticks: raw is about 1.22 and magnitude is 1. Factor 1 is too
// small and factor 2 fits, so step is 2 and the axis runs from 0 to 8. That gives four steps
// rather than six.
Axis roundAxis(double low, double high, int ticks)
{
    // An empty, reversed or NaN range is widened to one unit, so raw is positive and log10 is
    // defined.
    if (!(high > low))
        high = low + 1;
    const double raw = (high - low) / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // This is the fallback when even 5 × magnitude is below raw. For example, raw 7 gives
    // magnitude 1 and step 10.
    double step = 10 * magnitude;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    // Both ends are rounded outward to multiples of step, so grid lines fall on round values and
    // low < high still holds, which Plot::y divides by.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// Maps outdoor temperature and load onto the plot area of a frame.
class Plot
{
  public:
    // The margins leave 170 units on the left for the kilowatt labels and 130 at the top and
    // bottom for the legend and the temperature labels.
    Plot(const ReportFrame& frame, double t0, double t1, const Axis& load)
        : m_left(frame.x + 170), m_right(frame.x + frame.width - 40), m_top(frame.y + 130),
          m_bottom(frame.y + frame.height - 130), m_t0(t0), m_t1(t1), m_load(load)
    {
    }
    int x(double t) const
    {
        // Linear in temperature: m_t0 lands on the left edge and m_t1 on the right. This requires
        // m_t1 to differ from m_t0.
        return m_left + int(std::lround((t - m_t0) / (m_t1 - m_t0) * (m_right - m_left)));
    }
    int y(double kw) const
    {
        // The canvas y grows downward, so load.low sits at the bottom edge and load.high at the
        // top.
        return m_bottom -
               int(std::lround((kw - m_load.low) / (m_load.high - m_load.low) * (m_bottom - m_top)));
    }
    int left() const { return m_left; }
    int right() const { return m_right; }
    int top() const { return m_top; }
    int bottom() const { return m_bottom; }

  private:
    int m_left, m_right, m_top, m_bottom;
    double m_t0, m_t1;
    Axis m_load;
};

// Lays 40-unit dashes with 25-unit gaps along the segment. The last dash is clipped to the
// segment's end by the min.
void dashedLine(ReportCanvas& canvas, int x1, int y1, int x2, int y2)
{
    constexpr double dash = 40, gap = 25;
    const double length = std::hypot(x2 - x1, y2 - y1);
    // A zero-length segment has no direction to step along, so nothing is drawn.
    if (length <= 0)
        return;
    for (double s = 0; s < length; s += dash + gap) {
        const double e = std::min(length, s + dash);
        canvas.line(
            x1 + int(std::lround((x2 - x1) * s / length)), y1 + int(std::lround((y2 - y1) * s / length)),
            x1 + int(std::lround((x2 - x1) * e / length)), y1 + int(std::lround((y2 - y1) * e / length)));
    }
}

// The same stepping as dashedLine with 10-unit marks and 18-unit gaps. A zero-length segment draws
// nothing because the loop never starts.
void dottedLine(ReportCanvas& canvas, int x1, int y1, int x2, int y2)
{
    constexpr double dash = 10, gap = 18;
    const double length = std::hypot(x2 - x1, y2 - y1);
    for (double s = 0; s < length; s += dash + gap) {
        const double e = std::min(length, s + dash);
        canvas.line(
            x1 + int(std::lround((x2 - x1) * s / length)), y1 + int(std::lround((y2 - y1) * s / length)),
            x1 + int(std::lround((x2 - x1) * e / length)), y1 + int(std::lround((y2 - y1) * e / length)));
    }
}

void marker(ReportCanvas& canvas, int x, int y, std::uint32_t rgb)
{
    // A 32 × 32 filled square centred on the point.
    canvas.fill(x - 16, y - 16, 32, 32, rgb);
}
} // namespace

void drawLossBars(ReportCanvas& canvas, const ReportFrame& frame, const AnalysisFigures& figures)
{
    constexpr int captionWidth = 480, valueWidth = 420;
    // Room for the thermal bridges' bar, so that the bars keep their size when it comes and goes.
    const int rowHeight = frame.height / (kLossParts + 1);
    const int barHeight = rowHeight * 5 / 8;
    const std::vector<LossItem> sorted = figures.losses.largestFirst();
    const std::vector<LossLine> lines = lossLines(figures);
    // Each bar is scaled to the largest item, which sorted.front() holds, so sorted must not be
    // empty. The floor of 1 W keeps the divisor positive.
    const double largest = std::max(1.0, double(sorted.front().watts));
    const int barLeft = frame.x + captionWidth;
    const int barSpace = frame.width - captionWidth - valueWidth;
    // Centres the 40-unit-high text vertically in its row.
    const int textTop = (rowHeight - 40) / 2;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int y = frame.y + int(i) * rowHeight;
        // lines is indexed with the same i as sorted, so it relies on lossLines giving one entry
        // per item in the same largest-first order.
        canvas.text(frame.x, y + textTop, kFont, 35, lines[i].caption);
        // Negative items get no bar. In kLossBarsFrame, barSpace is 1650 − 480 − 420 = 750, so
        // 1000 W against a largest item of 4000 W gives lround(187.5) = 188 units.
        const int length = int(std::lround(std::max(0.0, double(sorted[i].watts)) / largest * barSpace));
        if (length > 0)
            canvas.fill(barLeft, y + (rowHeight - barHeight) / 2, length, barHeight, kBarColour);
        canvas.text(barLeft + length + 20, y + textTop, kFont, 35,
                    lines[i].watts + QStringLiteral("   ") + lines[i].share);
    }
    // The bars' base line spans only the rows actually drawn.
    canvas.line(barLeft, frame.y, barLeft, frame.y + int(sorted.size()) * rowHeight);
}

void drawLoadChart(ReportCanvas& canvas, const ReportFrame& frame, const AnalysisFigures& figures)
{
    // Without design figures the frame stays empty.
    if (!figures.design)
        return;
    const DesignFigures& d = *figures.design;
    const double t0 = d.outsideTemperature;
    // The right end takes the larger of room temperature and heating limit, so the heating-limit
    // bend always lies within the range.
    const double t1 = std::max(figures.roomTemperature, d.heatingLimit);
    // Hot water or a lockout make the pump's demand differ from the building load, and only then
    // is the dotted demand line drawn.
    const bool demandDiffers = d.hotWater > 0 || d.lockout > 0;
    const std::optional<HeatPumpPoints>& pump = d.pump;
    // The load range starts at zero and takes in the design load, the required capacity and the
    // pump's capacity at both ends. Those ends suffice because the capacity line is drawn straight
    // between them.
    double low = 0, high = std::max(d.designLoad, d.requiredCapacity);
    if (pump)
        for (double t : {t0, t1}) {
            low = std::min(low, pump->capacityAt(t));
            high = std::max(high, pump->capacityAt(t));
        }
    const Axis load = roundAxis(low, high, 6);
    const Plot plot(frame, t0, t1, load);

    // Grid and axes: a line every round kilowatt step and every 5 °C.
    for (double kw = load.low; kw <= load.high + load.step / 2; kw += load.step) {
        const int y = plot.y(kw);
        canvas.fill(plot.left(), y - kGridLine / 2, plot.right() - plot.left(), kGridLine, kGridColour);
        // The labels get one decimal when the step is below 1 kW.
        canvas.text(frame.x, y - 18, kFont, 32, formatNumber(load.step < 1 ? "%-0.1f" : "%-0.0n", kw));
    }
    // The grid starts at the first multiple of 5 at or above t0. For example, t0 = −12 gives
    // ceil(−2.4) = −2, so lines fall at −10, −5, 0 and so on up to t1.
    for (int t = int(std::ceil(t0 / 5.0)) * 5; t <= t1; t += 5) {
        const int x = plot.x(t);
        canvas.fill(x - kGridLine / 2, plot.top(), kGridLine, plot.bottom() - plot.top(), kGridColour);
        canvas.text(x - 20, plot.bottom() + 15, kFont, 32, QString::number(t));
    }
    canvas.line(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    canvas.line(plot.left(), plot.top(), plot.left(), plot.bottom());
    // A negative pump capacity pulls the axis below zero, so the zero line is drawn to mark where
    // the load is nil.
    if (load.low < 0)
        canvas.line(plot.left(), plot.y(0), plot.right(), plot.y(0));
    canvas.text(frame.x, frame.y + 20, kFont, 32, QStringLiteral("kW"));
    canvas.text(plot.right() - 420, plot.bottom() + 70, kFont, 32, QStringLiteral("Außentemperatur in °C"));

    // Legend.
    const int legendY = frame.y + 20;
    int legendX = plot.left() + 100;
    canvas.line(legendX, legendY + 16, legendX + 100, legendY + 16);
    canvas.text(legendX + 120, legendY, kFont, 32, QStringLiteral("Gebäudeheizlast"));
    // Each legend entry reserves its text's width, 500 units here and 620 after the demand entry.
    legendX += 500;
    if (demandDiffers) {
        dottedLine(canvas, legendX, legendY + 16, legendX + 100, legendY + 16);
        canvas.text(legendX + 120, legendY, kFont, 32, QStringLiteral("Bedarf der Wärmepumpe"));
        legendX += 620;
    }
    if (pump) {
        // Beside the others while there is room, else in a second row.
        const int x = demandDiffers ? plot.left() + 100 : legendX;
        const int y = demandDiffers ? legendY + 50 : legendY;
        dashedLine(canvas, x, y + 16, x + 100, y + 16);
        canvas.text(x + 120, y, kFont, 32, QStringLiteral("Heizleistung der Wärmepumpe"));
    }

    // Both lines bend only at the heating limit: three points draw them.
    const double corners[] = {t0, double(d.heatingLimit), t1};
    for (int i = 1; i < 3; ++i) {
        // This skips segments of zero or negative width. For example, when the heating limit is
        // above room temperature, t1 equals the heating limit and the second segment is skipped.
        if (corners[i] <= corners[i - 1])
            continue;
        canvas.line(plot.x(corners[i - 1]), plot.y(d.loadAt(corners[i - 1])), plot.x(corners[i]),
                    plot.y(d.loadAt(corners[i])));
        if (demandDiffers)
            dottedLine(canvas, plot.x(corners[i - 1]), plot.y(d.demandAt(corners[i - 1])), plot.x(corners[i]),
                       plot.y(d.demandAt(corners[i])));
    }
    // The design point sits at t0. The label reads QN* when the design load includes a
    // thermal-bridge load.
    marker(canvas, plot.x(t0), plot.y(d.designLoad), 0x000000);
    canvas.text(plot.x(t0) + 30, plot.y(d.designLoad) - 10, kFont, 32,
                (d.thermalBridgeLoad > 0 ? QStringLiteral("QN* = ") : QStringLiteral("QN = ")) +
                    loadText(d.designLoad));

    if (!pump)
        return;
    dashedLine(canvas, plot.x(t0), plot.y(pump->capacityAt(t0)), plot.x(t1), plot.y(pump->capacityAt(t1)));
    // The bivalence point is marked only when the pump figures report a bivalence point.
    if (!d.pumpFigures || d.pumpFigures->bivalence != Bivalence::Point)
        return;
    const double tb = d.pumpFigures->bivalencePoint;
    const int xb = plot.x(tb);
    const int yb = plot.y(pump->capacityAt(tb));
    // A dashed drop from the capacity line at the bivalence temperature down to the temperature
    // axis.
    dashedLine(canvas, xb, yb, xb, plot.bottom());
    marker(canvas, xb, yb, kBivalenceColour);
    canvas.text(xb + 30, yb + 20, kFont, 32, QStringLiteral("Bivalenzpunkt ") + temperatureText(tb));
}

void drawFurtherPageTitle(ReportCanvas& canvas, const QString& title)
{
    // The same positions as drawTitle on the calculation page, so all pages share one title
    // layout.
    canvas.line(150, 80, 1800, 80);
    canvas.text(300, 110, kFont, 80, title);
    canvas.text(1035, 130, kFont, 50, QStringLiteral("zur Heizlastberechnung"));
    canvas.line(150, 200, 1800, 200);
    canvas.picture(150, 90, 100, 100, reportLogo());
}

void drawFurtherPageFoot(ReportCanvas& canvas)
{
    // The rule at 2750 and the caption below it match the calculation page's foot.
    canvas.line(150, 2750, 1800, 2750);
    canvas.text(150, 2760, kFont, 30, QString::fromUtf8(kProgramCaption));
}

void drawAnalysisPage(ReportCanvas& canvas, const BuildingRecord& building, const AnalysisFigures& figures)
{
    drawFurtherPageTitle(canvas, QStringLiteral("Auswertung"));
    // The designation appears only when building information exists and its name is not empty.
    if (building.HasBuildingInfo && !building.BuildingName.isEmpty())
        canvas.text(150, 230, kFont, 40, QStringLiteral("Bezeichnung: ") + building.BuildingName);

    canvas.text(150, kLossBarsFrame.y - 70, kFont, 50, QStringLiteral("Verteilung der Wärmeverluste"));
    drawLossBars(canvas, kLossBarsFrame, figures);
    canvas.text(150, kLoadChartFrame.y - 60, kFont, 50, QStringLiteral("Heizlast über der Außentemperatur"));
    drawLoadChart(canvas, kLoadChartFrame, figures);

    // Two columns: what decided QN and the sheet's inputs on the left, the figures on the right.
    constexpr int top = kLoadChartFrame.y + kLoadChartFrame.height + 30, step = 34, size = 28;
    const auto column = [&](int x, int valueX, int y, const QString& heading,
                            const std::vector<FigureLine>& lines) {
        canvas.text(x, y, kFont, 36, heading);
        // The first line sits 42 units below the heading. The lambda returns the next free y, 12
        // units below the last line, so blocks can be stacked.
        y += step + 8;
        for (const FigureLine& line : lines) {
            canvas.text(x, y, kFont, size, line.caption + QLatin1Char(':'));
            canvas.text(valueX, y, kFont, size, line.value);
            y += step;
        }
        return y + 12;
    };
    // Example: with the heading at 1820 and three lines, the lines sit at 1862, 1896 and 1930, and
    // the design block starts at 1976.
    const int below = column(150, 720, top, QStringLiteral("Randbedingungen"), figures.conditions);
    column(150, 720, below, QStringLiteral("Auslegung"), designInputLines(figures));
    // The right column starts at the same top as the left, independent of the left's length.
    column(1000, 1560, top, QStringLiteral("Kennwerte"), figureLines(figures));

    drawFurtherPageFoot(canvas);
}

} // namespace orv
