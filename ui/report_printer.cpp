/*
 * Drives Qt printing for the report. askCopies runs the print dialog and takes the copy count off
 * the printer. beginDocument opens a QPainter on that printer and wraps it in a PainterCanvas, and
 * newPage and endDocument advance and close the document. printReportWithDialog builds a fresh
 * printer for each command and passes it to printCalculationReport, which calls these steps.
 */
#include "ui/report_printer.h"

#include "model/german_numbers.h"
#include "model/session.h"
#include "print/qt/painter_canvas.h"

#include <QPainter>
#include <QPrintDialog>

#include <algorithm>

namespace orv {

QtReportPrinter::QtReportPrinter(QWidget* dialogParent) : m_dialogParent(dialogParent)
{
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setDocName(QStringLiteral("Heizlastberechnung"));
}

QtReportPrinter::~QtReportPrinter()
{
    // A document still open at destruction is ended here, so the canvas is dropped and the painter
    // ended before the printer goes away.
    if (m_painter)
        endDocument();
}

int QtReportPrinter::takeCopies(QPrinter& printer)
{
    // A copy count below one is read as one; for example, 0 yields a single job.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    return copies;
}

bool askForPrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> QtReportPrinter::askCopies()
{
    if (!askForPrinter(m_printer, m_dialogParent))
        return std::nullopt;
    return takeCopies(m_printer);
}

bool QtReportPrinter::beginDocument()
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        // On failure the painter is dropped, so the destructor finds no open document to end.
        m_painter.reset();
        return false;
    }
    // Report coordinates are mapped to this printer's resolution before the canvas draws anything.
    setReportMapping(*m_painter, m_printer.resolution());
    m_canvas = std::make_unique<PainterCanvas>(*m_painter);
    return true;
}

ReportCanvas& QtReportPrinter::canvas()
{
    return *m_canvas;
}

void QtReportPrinter::newPage()
{
    m_printer.newPage();
}

void QtReportPrinter::endDocument()
{
    // The canvas paints through the painter, so it is released first.
    m_canvas.reset();
    m_painter->end();
    m_painter.reset();
}

int printReportWithDialog(const Session& session, QWidget* parent, const ReportPage& secondPage)
{
    QtReportPrinter printer(parent);
    return printCalculationReport(printer, session, shortDateToday(), secondPage);
}

} // namespace orv
