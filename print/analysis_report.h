#pragma once

// The pictures of the heat-load analysis, drawn through the report's canvas, so that the window, the
// printer and the PDF show one drawing: the bars of the loss breakdown, the load line over the outdoor
// temperature with the heat pump's capacity line, and the analysis page that carries both. Positions are
// in 0.1 mm inside the frame a caller gives; the window scales the same frame to its widgets.

#include "core/analysis_figures.h"

namespace orv {

class ReportCanvas;
struct BuildingRecord;

struct ReportFrame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The frames the page uses; the window keeps their proportions.
inline constexpr ReportFrame kLossBarsFrame{150, 370, 1650, 455};
inline constexpr ReportFrame kLoadChartFrame{150, 930, 1650, 860};

void drawLossBars(ReportCanvas& canvas, const ReportFrame& frame, const AnalysisFigures& figures);
void drawLoadChart(ReportCanvas& canvas, const ReportFrame& frame, const AnalysisFigures& figures);

// The title block of a page after the calculation page: rules, the logo, `title` and "zur
// Heizlastberechnung"; and its foot, a rule and the program's caption.
void drawFurtherPageTitle(ReportCanvas& canvas, const QString& title);
void drawFurtherPageFoot(ReportCanvas& canvas);

// The report's second page: a title block like the first page's, both pictures, the boundary conditions
// that decided the load, the design sheet's inputs and the figures as text.
void drawAnalysisPage(ReportCanvas& canvas, const BuildingRecord& building, const AnalysisFigures& figures);

} // namespace orv
