/*
 * Adds the analysis commands to the main window and keeps the analysis window and the report's
 * second page in step with the main window's results. The main window's resultsShown,
 * resultsCleared and buildingShown signals update a snapshot of the calculated building and
 * results. figures() computes the analysis lazily from that snapshot and the session's current
 * design inputs. Typed design inputs flow back into the session through designEdited. Printing,
 * PDF and preview draw the calculation report, followed by a page built from the same figures when
 * the option is checked.
 */
#include "ui/analysis/analysis_commands.h"

#include "core/checks.h"
#include "core/window_placement.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "print/calculation_report.h"
#include "print/qt/painter_canvas.h"
#include "ui/analysis/analysis_window.h"
#include "ui/main_window.h"
#include "ui/menu_placement.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace orv {

namespace {

// Draws three bars of 12, 8 and 5 units beside a one-unit black axis on a 16-unit grid, at 16, 22
// and 32 pixels. At 32 pixels u is 2, so the top bar starts at x 4 and is 24 pixels wide.
QIcon analysisIcon()
{
    QIcon icon;
    for (int size : {16, 22, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        const double u = size / 16.0;
        p.fillRect(QRectF(2 * u, 3 * u, 12 * u, 2.5 * u), QColor(0x4F7FB0));
        p.fillRect(QRectF(2 * u, 7 * u, 8 * u, 2.5 * u), QColor(0x4F7FB0));
        p.fillRect(QRectF(2 * u, 11 * u, 5 * u, 2.5 * u), QColor(0x4F7FB0));
        p.fillRect(QRectF(1 * u, 2 * u, 1 * u, 12 * u), Qt::black);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

AnalysisCommands::AnalysisCommands(Session& session, MainWindow& window)
    : m_session(session), m_window(window)
{
    addCommands();
    connect(&m_window, &MainWindow::resultsShown, this, &AnalysisCommands::resultsShown);
    connect(&m_window, &MainWindow::resultsCleared, this, &AnalysisCommands::resultsCleared);
    connect(&m_window, &MainWindow::buildingShown, this, &AnalysisCommands::buildingShown);
}

AnalysisCommands::~AnalysisCommands()
{
    // m_analysisWindow is a QPointer: if the main window has already destroyed its child, the
    // pointer is null and the delete does nothing.
    delete m_analysisWindow;
}

void AnalysisCommands::addCommands()
{
    m_show = new QAction(QStringLiteral("A&uswertung"), &m_window);
    m_show->setObjectName("AAuswertung");
    m_show->setShortcut(Qt::SHIFT | Qt::Key_F2);
    m_show->setIcon(analysisIcon());
    m_show->setToolTip(QStringLiteral("Auswertung: Verluste, Heizlast über der Außentemperatur, Wärmepumpe"));
    m_show->setStatusTip(m_show->toolTip());
    m_window.addAction(m_show);
    insertAfter(m_window.command(Command::SingleResults), m_show, AlsoOnToolBar::Yes);
    connect(m_show, &QAction::triggered, this, &AnalysisCommands::showAnalysisWindow);

    m_secondPage = new QAction(QStringLiteral("Aus&wertung als zweite Seite"), &m_window);
    m_secondPage->setObjectName("AAuswertungSeite");
    m_secondPage->setCheckable(true);
    m_secondPage->setStatusTip(
        QStringLiteral("Drucken, PDF und Seitenansicht mit der Auswertung als zweiter Seite"));
    m_preview = new QAction(QStringLiteral("Seiten&ansicht"), &m_window);
    m_preview->setObjectName("ASeitenansicht");
    m_preview->setStatusTip(QStringLiteral("Seitenansicht des Berechnungsberichts"));
    QAction* pdf = m_window.command(Command::SavePdf);
    insertAfter(pdf, m_secondPage, AlsoOnToolBar::Yes);
    insertAfter(pdf, m_preview, AlsoOnToolBar::Yes);
    connect(m_preview, &QAction::triggered, this, &AnalysisCommands::showPrintPreview);
    // The preview shows what printing would print: offered exactly while printing is.
    QAction* print = m_window.command(Command::Print);
    // Starts from the print command's current state, since enabledChanged reports only later
    // changes.
    m_preview->setEnabled(print->isEnabled());
    connect(print, &QAction::enabledChanged, m_preview, &QAction::setEnabled);
}

void AnalysisCommands::resultsShown()
{
    // A load shown with the plausibility checks off but too large to be valid counts as no result.
    m_valid = !loadTooLarge(m_session.building);
    // Dropping the old figures makes the next figures() call compute them again from the new
    // snapshot.
    m_figures.reset();
    // When the load is invalid the old snapshot stays, but it is never read while m_valid is
    // false.
    if (m_valid) {
        m_building = m_session.building;
        m_results = m_session.results;
    }
    refreshWindow();
}

void AnalysisCommands::resultsCleared()
{
    m_valid = false;
    m_figures.reset();
    refreshWindow();
}

const AnalysisFigures* AnalysisCommands::figures()
{
    if (!m_valid)
        return nullptr;
    // The analysis is computed on first request only. Later design edits keep the computed figures
    // and pass just the new inputs to setInputs. The returned pointer stays valid until
    // resultsShown or resultsCleared resets m_figures.
    if (!m_figures)
        m_figures = analysisFigures(m_building, m_session.settings, m_results, m_session.design);
    else if (!(m_figures->inputs == m_session.design))
        m_figures->setInputs(m_session.design);
    return &*m_figures;
}

void AnalysisCommands::designEdited()
{
    // The editor is told the building changed outside its fields; the refresh then reaches
    // figures(), which finds the changed inputs.
    m_session.design = m_analysisWindow->inputs();
    m_window.editor().buildingChangedOutsideInputs();
    refreshWindow();
}

void AnalysisCommands::buildingShown()
{
    // showInputs reports nothing, so this does not loop back into designEdited.
    if (m_analysisWindow)
        m_analysisWindow->showInputs(m_session.design);
}

void AnalysisCommands::refreshWindow()
{
    // A hidden window is not refreshed; showAnalysisWindow refreshes it when it is opened again.
    if (m_analysisWindow && m_analysisWindow->isVisible())
        m_analysisWindow->showFigures(figures());
}

void AnalysisCommands::place(QWidget& analysisWindow) const
{
    // The window's frame is taken to be as thick as the main window's, which is already shown.
    const QRect main = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    // Example: a frame geometry of 1000 by 800 around a geometry of 984 by 770 gives a frame of 16
    // by 30, which is added to the hints so besideMainWindow works with outer sizes.
    const QSize frame = main.size() - inner.size();
    const QRect screen = m_window.screen()->availableGeometry();
    analysisWindow.ensurePolished();
    QRect placed = besideMainWindow(screen, main, analysisWindow.sizeHint() + frame);
    // If even the full size covers the main window, the minimum size is tried instead.
    if (placed.intersects(main))
        placed = besideMainWindow(screen, main, analysisWindow.minimumSizeHint() + frame);
    // resize takes the inner size, so the frame is taken off again.
    analysisWindow.resize(placed.size() - frame);
    analysisWindow.move(placed.topLeft());
}

void AnalysisCommands::showAnalysisWindow()
{
    if (!m_analysisWindow) {
        // Created once with the main window as parent and kept afterwards, since closing only
        // hides it.
        m_analysisWindow = new AnalysisWindow(&m_window);
        m_analysisWindow->showInputs(m_session.design);
        connect(m_analysisWindow, &AnalysisWindow::inputsChanged, this, &AnalysisCommands::designEdited);
        m_window.registerAuxiliaryWindow(m_analysisWindow);
        m_analysisWindow->showFigures(figures()); // the captions shown decide the width
        place(*m_analysisWindow);
    }
    if (m_analysisWindow->isMinimized())
        m_analysisWindow->showNormal();
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
    refreshWindow();
}

ReportPage AnalysisCommands::reportSecondPage()
{
    const AnalysisFigures* shown = figures();
    if (!m_secondPage->isChecked() || !shown)
        return {};
    // The figures and the building are captured by value, so the page can still be drawn after
    // m_figures is reset.
    return [figures = *shown, building = m_session.building](ReportCanvas& canvas) {
        drawAnalysisPage(canvas, building, figures);
    };
}

void AnalysisCommands::paintReport(QPrinter& printer)
{
    QPainter painter;
    // If painting on the printer cannot start, nothing is drawn.
    if (!painter.begin(&printer))
        return;
    setReportMapping(painter, printer.resolution());
    PainterCanvas canvas(painter);
    drawCalculationReport(canvas, m_session, shortDateToday());
    if (const ReportPage second = reportSecondPage()) {
        printer.newPage();
        second(canvas);
    }
}

void AnalysisCommands::showPrintPreview()
{
    // The dialog asks for the pages through paintRequested whenever it needs to redraw them, and
    // each request paints the whole report again.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Heizlastberechnung"));
    QPrintPreviewDialog preview(&printer, &m_window);
    preview.setWindowTitle(QStringLiteral("Seitenansicht"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { paintReport(*p); });
    preview.exec();
}

} // namespace orv
