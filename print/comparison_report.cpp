/*
 * Draws the variant-comparison page onto a ReportCanvas. It shows the reference and the variant
 * with any refusal text, a four-column table of every comparison row, and a bar chart of the rows
 * that are loss parts. Each loss row gets a reference bar and a variant bar, both scaled to the
 * largest value on either side, and a missing value gets no bar or text. The title and foot come
 * from the analysis report's further-page functions.
 */
#include "print/comparison_report.h"

#include "core/variant_comparison.h"
#include "print/report_canvas.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString kFont = QStringLiteral("arial");

QString sideLine(const QString& designation, const std::optional<QString>& refusal)
{
    // A refusal, when present, follows the designation after a dash.
    return refusal ? designation + QStringLiteral(" – ") + *refusal : designation;
}

} // namespace

void drawComparisonBars(ReportCanvas& canvas, const ReportFrame& frame, const VariantComparison& comparison)
{
    constexpr int legendHeight = 80, captionWidth = 480, valueWidth = 260, barHeight = 45;
    std::vector<const ComparisonRow*> parts;
    // Starting at 1 keeps the divisor positive even when every value is missing or tiny.
    double largest = 1;
    for (const ComparisonRow& row : comparison.rows) {
        if (!row.isLossPart())
            continue;
        parts.push_back(&row);
        for (const auto& value : {row.reference, row.variant})
            if (value)
                largest = std::max(largest, *value);
    }
    canvas.fill(frame.x + captionWidth, frame.y + 10, 60, 30, kReferenceBarColour);
    canvas.text(frame.x + captionWidth + 80, frame.y + 5, kFont, 35, QStringLiteral("Referenz"));
    canvas.fill(frame.x + captionWidth + 400, frame.y + 10, 60, 30, kVariantBarColour);
    canvas.text(frame.x + captionWidth + 480, frame.y + 5, kFont, 35, QStringLiteral("Variante"));

    // The height below the legend is shared evenly among the loss rows. max guards against zero
    // rows.
    const int rowHeight = (frame.height - legendHeight) / std::max<int>(1, int(parts.size()));
    const int barLeft = frame.x + captionWidth;
    const int barSpace = frame.width - captionWidth - valueWidth;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ComparisonRow& row = *parts[i];
        const int y = frame.y + legendHeight + int(i) * rowHeight;
        canvas.text(frame.x, y + rowHeight / 2 - 22, kFont, 35, row.caption);
        const ComparisonRowTexts texts = comparisonRowTexts(row);
        const struct
        {
            std::optional<double> value;
            std::uint32_t colour;
            QString text;
        } bars[] = {{row.reference, kReferenceBarColour, texts.reference},
                    {row.variant, kVariantBarColour, texts.variant}};
        for (int b = 0; b < 2; ++b) {
            if (!bars[b].value)
                continue;
            // The reference bar sits 5 below the row top and the variant bar 50 further down, so
            // the pair takes 100 units.
            const int top = y + 5 + b * (barHeight + 5);
            // Negative values get no bar. Example: a value of half the largest gets half of
            // barSpace.
            const int length = int(std::lround(std::max(0.0, *bars[b].value) / largest * barSpace));
            if (length > 0)
                canvas.fill(barLeft, top, length, barHeight, bars[b].colour);
            canvas.text(barLeft + length + 20, top + 4, kFont, 32, bars[b].text + QStringLiteral(" W"));
        }
    }
    canvas.line(barLeft, frame.y + legendHeight, barLeft,
                frame.y + legendHeight + int(parts.size()) * rowHeight);
}

void drawComparisonPage(ReportCanvas& canvas, const VariantComparison& comparison, const QString& today)
{
    const auto rule = [&canvas](int y) { canvas.line(150, y, 1800, y); };
    drawFurtherPageTitle(canvas, QStringLiteral("Variantenvergleich"));
    canvas.text(150, 240, kFont, 40, QStringLiteral("Referenz:"));
    canvas.text(400, 240, kFont, 40, sideLine(comparison.referenceDesignation, comparison.referenceRefusal));
    canvas.text(150, 300, kFont, 40, QStringLiteral("Variante:"));
    canvas.text(400, 300, kFont, 40, sideLine(comparison.variantDesignation, comparison.variantRefusal));
    canvas.text(150, 360, kFont, 40, QStringLiteral("Datum:"));
    canvas.text(400, 360, kFont, 40, today);

    // The table: caption and unit, then the four figures, each in its column.
    constexpr int columns[] = {860, 1110, 1360, 1610};
    constexpr int lineHeight = 60, textHeight = 35;
    int y = 460;
    const QString headings[] = {QStringLiteral("Referenz"), QStringLiteral("Variante"),
                                QStringLiteral("Änderung"), QStringLiteral("in %")};
    for (int c = 0; c < 4; ++c)
        canvas.text(columns[c], y, kFont, textHeight, headings[c]);
    y += lineHeight;
    rule(y - 10);
    for (const ComparisonRow& row : comparison.rows) {
        canvas.text(150, y, kFont, textHeight,
                    row.caption + QStringLiteral(" (") + row.unit + QLatin1Char(')'));
        const ComparisonRowTexts t = comparisonRowTexts(row);
        // The change and percent cells stay empty unless the comparison has differences. Empty
        // cells are not drawn.
        const QString cells[] = {t.reference, t.variant, comparison.hasDifferences() ? t.change : QString(),
                                 comparison.hasDifferences() ? t.percent : QString()};
        for (int c = 0; c < 4; ++c)
            if (!cells[c].isEmpty())
                canvas.text(columns[c], y, kFont, textHeight, cells[c]);
        y += lineHeight;
    }
    // Closes the table below the last row, wherever the row count left y.
    rule(y);

    canvas.text(150, kComparisonBarsFrame.y - 90, kFont, 50, QStringLiteral("Wärmeverluste im Vergleich"));
    drawComparisonBars(canvas, kComparisonBarsFrame, comparison);

    drawFurtherPageFoot(canvas);
}

} // namespace orv
