/*
 * Produces the calculation report, or one single page, as A4 PDF bytes in memory. Both go through
 * pdfOf, which sets up a PDF writer on a buffer and maps the painter with setReportMapping. It
 * then hands a PainterCanvas to a draw callback. The report's optional second page is started with
 * the writer's newPage before it is drawn.
 */
#include "print/qt/report_pdf.h"

#include "model/program_info.h"
#include "model/session.h"
#include "print/calculation_report.h"
#include "print/qt/painter_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace orv {

namespace {

// The pages drawn on an A4 PDF, the page's top-left corner as the origin.
QByteArray pdfOf(const QString& title, const std::function<void(QPdfWriter&, ReportCanvas&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Zero margins put the canvas origin at the paper's top-left corner.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QString::fromUtf8(kProgramCaption).trimmed());
        writer.setTitle(title);
        QPainter painter;
        // A painter that cannot begin or end on the writer gives an empty array, which the callers
        // treat as failure.
        if (!painter.begin(&writer))
            return {};
        setReportMapping(painter, writer.resolution());
        PainterCanvas canvas(painter);
        draw(writer, canvas);
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

} // namespace

QByteArray calculationReportPdf(const Session& session, const QString& today, const ReportPage& secondPage)
{
    return pdfOf(QStringLiteral("Heizlastberechnung ") + session.building.BuildingName,
                 [&](QPdfWriter& writer, ReportCanvas& canvas) {
                     drawCalculationReport(canvas, session, today);
                     // An empty ReportPage adds no page, so the report stays one page long.
                     if (secondPage) {
                         writer.newPage();
                         secondPage(canvas);
                     }
                 });
}

QByteArray pagePdf(const ReportPage& page, const QString& title)
{
    return pdfOf(title, [&](QPdfWriter&, ReportCanvas& canvas) { page(canvas); });
}

} // namespace orv
