/*
 * Adds the variant-comparison commands to the main window's menus and keeps the comparison window
 * in step. A file chosen by dialog or from the recent menu is read into m_file. refresh calculates
 * that file with the current settings and builds the open building's side from m_shown. The main
 * window's results signals set or clear m_shown; without it, a fresh calculation states why there
 * is nothing to compare. compareBuildings' result is stored and shown. Printing, PDF export and
 * preview all draw that stored comparison through drawPage. Closing the window runs forgetFile,
 * which drops the file and disables printing.
 */
#include "ui/comparison/comparison_commands.h"

#include "core/building_presentation.h"
#include "core/checks.h"
#include "files/building_file.h"
#include "files/building_files.h"
#include "files/recent_files.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "print/comparison_report.h"
#include "print/qt/painter_canvas.h"
#include "print/qt/report_export.h"
#include "print/report_printing.h"
#include "ui/comparison/comparison_window.h"
#include "ui/main_window.h"
#include "ui/menu_placement.h"
#include "ui/report_printer.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace orv {

ComparisonCommands::ComparisonCommands(Session& session, Dialogs& dialogs, MainWindow& window,
                                       QAction* printGroupEnd, QObject* parent)
    : QObject(parent), m_session(session), m_dialogs(dialogs), m_window(window)
{
    // Parented to the main window, which deletes it; adding it to the window lets Ctrl+Shift+V
    // work while the main window is active.
    m_compare = new QAction(QStringLiteral("&Vergleichen mit …"), &m_window);
    m_compare->setObjectName("AVergleichen");
    m_compare->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    m_compare->setStatusTip(QStringLiteral("Das Gebäude mit einer zweiten Gebäudedatei vergleichen"));
    m_window.addAction(m_compare);
    insertAfter(m_window.command(Command::Open), m_compare);
    connect(m_compare, &QAction::triggered, this, &ComparisonCommands::chooseFileAndCompare);

    m_recent = new QMenu(QStringLiteral("Vergleichen mit &zuletzt geöffneter Datei"), &m_window);
    m_recent->setObjectName("compareRecentMenu");
    m_recent->menuAction()->setStatusTip(
        QStringLiteral("Das Gebäude mit einer zuletzt geöffneten Datei vergleichen"));
    insertAfter(m_compare, m_recent->menuAction());
    // Rebuilt each time it opens, so it lists the recent files as they are then, not as they were
    // at construction.
    connect(m_recent, &QMenu::aboutToShow, this, &ComparisonCommands::fillRecentMenu);

    m_print = new QAction(QStringLiteral("Ver&gleich drucken"), &m_window);
    m_print->setObjectName("AVergleichDrucken");
    m_print->setStatusTip(QStringLiteral("Die Seite Variantenvergleich drucken"));
    // Disabled until a file is compared: compareWithFile enables it and forgetFile disables it
    // again.
    m_print->setEnabled(false);
    m_window.addAction(m_print);
    insertAfter(printGroupEnd, m_print);
    connect(m_print, &QAction::triggered, this, &ComparisonCommands::printComparison);

    // These two signals keep m_shown, the open building's side, in step with what the main window
    // displays.
    connect(&m_window, &MainWindow::resultsShown, this, &ComparisonCommands::resultsShown);
    connect(&m_window, &MainWindow::resultsCleared, this, &ComparisonCommands::resultsCleared);
}

ComparisonCommands::~ComparisonCommands()
{
    // The QPointer turns null if the main window has already destroyed its child, and deleting
    // null does nothing.
    delete m_comparisonWindow;
}

void ComparisonCommands::chooseFileAndCompare()
{
    // A cancelled file dialog gives no path, and nothing changes.
    if (const auto path = chooseBuildingFile(m_dialogs, m_session.settings.BuildingsFolder,
                                             QStringLiteral("Gebäudedatei zum Vergleich öffnen")))
        compareWithFile(*path);
}

void ComparisonCommands::fillRecentMenu()
{
    m_recent->clear();
    const RecentMenu menu = recentMenu(m_session.settings);
    // Empty entries are skipped but the others keep their slot numbers: entries 1 and 3 give two
    // items that call slots 1 and 3.
    for (int slot = 1; slot <= kRecentSlots; ++slot)
        if (const auto& text = menu.entries[std::size_t(slot - 1)])
            connect(m_recent->addAction(*text), &QAction::triggered, this,
                    [this, slot] { compareWithRecentFile(slot); });
    // A disabled placeholder, so an empty submenu still shows why nothing can be picked.
    if (m_recent->isEmpty())
        m_recent->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

bool ComparisonCommands::compareWithRecentFile(int slot)
{
    return compareWithFile(m_session.settings.RecentFiles.at(std::size_t(slot - 1)), PickedFrom::RecentFiles);
}

bool ComparisonCommands::compareWithFile(const QString& path, PickedFrom from)
{
    auto record = readBuildingBeside(path, from, m_dialogs);
    // A failed read leaves the previous file, comparison and window as they were.
    if (!record)
        return false;
    m_file = std::move(record);
    m_filePath = path;
    // A newly read file always starts as the reference, even if the previous one had been swapped.
    m_fileIsReference = true;
    // The open building as the main window shows it now: its results, if they are valid.
    m_shown.reset();
    if (m_window.editor().flags().ResultsValid)
        resultsShown();

    // Created once and reused; the finished connection makes each closing forget the file.
    if (!m_comparisonWindow) {
        m_comparisonWindow = new ComparisonWindow(&m_window);
        connect(m_comparisonWindow, &ComparisonWindow::swapRequested, this,
                &ComparisonCommands::swapReference);
        connect(m_comparisonWindow, &ComparisonWindow::printRequested, this,
                &ComparisonCommands::printComparison);
        connect(m_comparisonWindow, &ComparisonWindow::pdfRequested, this,
                &ComparisonCommands::saveComparisonAsPdf);
        connect(m_comparisonWindow, &ComparisonWindow::previewRequested, this,
                &ComparisonCommands::showPrintPreview);
        connect(m_comparisonWindow, &QDialog::finished, this, &ComparisonCommands::forgetFile);
        m_window.registerAuxiliaryWindow(m_comparisonWindow);
        const QRect main = m_window.geometry();
        // Offset 80 px from the main window's top-left only on creation; later opens keep wherever
        // the window was moved.
        m_comparisonWindow->move(main.left() + 80, main.top() + 80);
    }
    // Refreshed before showing, so the window never appears with the previous comparison.
    refresh();
    m_print->setEnabled(true);
    // show() alone leaves a minimized window minimized; showNormal restores it first.
    if (m_comparisonWindow->isMinimized())
        m_comparisonWindow->showNormal();
    m_comparisonWindow->show();
    m_comparisonWindow->raise();
    m_comparisonWindow->activateWindow();
    return true;
}

void ComparisonCommands::swapReference()
{
    // Only the role changes; refresh recalculates both sides with the new order.
    m_fileIsReference = !m_fileIsReference;
    refresh();
}

void ComparisonCommands::forgetFile()
{
    m_file.reset();
    m_filePath.clear();
    m_shown.reset();
    m_comparison = {};
    m_print->setEnabled(false);
    // The visibility check keeps a call coming from the window's own closing from closing it a
    // second time.
    if (m_comparisonWindow && m_comparisonWindow->isVisible())
        m_comparisonWindow->close();
}

void ComparisonCommands::resultsShown()
{
    // Without a compared file the main window's signals are ignored; the next compareWithFile
    // reads its state directly.
    if (!m_file)
        return;
    // A load shown with the plausibility checks off but too large to be valid counts as no result.
    if (loadTooLarge(m_session.building))
        m_shown.reset();
    else
        m_shown = calculatedBuilding(m_session.building, m_session.results, QString(), std::nullopt);
    refresh();
}

void ComparisonCommands::resultsCleared()
{
    if (!m_file)
        return;
    m_shown.reset();
    refresh();
}

ComparedBuilding ComparisonCommands::openBuilding() const
{
    const QString designation = comparedDesignation(m_session.building, m_session.file.CurrentFileName);
    if (m_shown) {
        ComparedBuilding shown = *m_shown;
        shown.designation = comparedDesignation(shown.record, m_session.file.CurrentFileName);
        return shown;
    }
    // Why there is nothing to compare: the automatic calculation's own words about the inputs as they are.
    ComparedBuilding now = calculateForComparison(m_session.building, m_session.settings, designation);
    if (!now.refusal)
        now.refusal = QStringLiteral("keine gültigen Ergebnisse (HEIZLAST: F11)");
    return now;
}

void ComparisonCommands::refresh()
{
    if (!m_file)
        return;
    const ComparedBuilding file = calculateForComparison(
        *m_file, m_session.settings, comparedDesignation(*m_file, displayName(m_filePath)));
    const ComparedBuilding open = openBuilding();
    // The first argument is the reference side, so swapping only exchanges the argument order.
    m_comparison = m_fileIsReference ? compareBuildings(file, open) : compareBuildings(open, file);
    if (m_comparisonWindow)
        m_comparisonWindow->showComparison(m_comparison);
}

void ComparisonCommands::drawPage(ReportCanvas& canvas) const
{
    // The page is dated with today's short date at each drawing.
    drawComparisonPage(canvas, m_comparison, shortDateToday());
}

void ComparisonCommands::printComparison()
{
    if (!m_file)
        return;
    // The comparison window is the parent of the printer's dialogs.
    QtReportPrinter printer(m_comparisonWindow);
    printDrawing(printer, [this](ReportCanvas& canvas) { drawPage(canvas); });
}

void ComparisonCommands::saveComparisonAsPdf()
{
    if (!m_file)
        return;
    const auto path = exportPageAsPdf(
        m_dialogs, dialogStartFolder(m_session), QStringLiteral("Variantenvergleich.pdf"),
        QStringLiteral("Variantenvergleich"), [this](ReportCanvas& canvas) { drawPage(canvas); });
    // A cancelled export returns here without a status message.
    if (!path)
        return;
    m_window.setStatusText(QStringLiteral(" PDF-Datei geschrieben: ") + *path);
}

void ComparisonCommands::showPrintPreview()
{
    if (!m_file)
        return;
    // A4 at high resolution; the preview may request painting several times, and each request
    // draws the page anew.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Variantenvergleich"));
    QPrintPreviewDialog preview(&printer, m_comparisonWindow);
    preview.setWindowTitle(QStringLiteral("Seitenansicht"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter;
        // If the painter cannot start on the target, that request draws nothing.
        if (!painter.begin(target))
            return;
        setReportMapping(painter, target->resolution());
        PainterCanvas canvas(painter);
        drawPage(canvas);
    });
    // Modal: the temporary printer stays alive until the preview closes.
    preview.exec();
}

} // namespace orv
