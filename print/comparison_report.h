#pragma once

// The variant comparison on paper and on screen, drawn through the report's canvas: the bars of the loss
// parts in pairs (reference and variant) and the page "Variantenvergleich" with both designations, the
// table, the bars and the date.

#include "print/analysis_report.h"

namespace orv {

class ReportCanvas;
struct VariantComparison;

inline constexpr ReportFrame kComparisonBarsFrame{150, 1450, 1650, 1000};
inline constexpr std::uint32_t kReferenceBarColour = 0xA0A0A0;
inline constexpr std::uint32_t kVariantBarColour = 0x4F7FB0;

// A pair of bars per loss part in the table's order, scaled to the largest value of either side; a side
// without results has no bars.
void drawComparisonBars(ReportCanvas& canvas, const ReportFrame& frame, const VariantComparison& comparison);

void drawComparisonPage(ReportCanvas& canvas, const VariantComparison& comparison, const QString& today);

} // namespace orv
