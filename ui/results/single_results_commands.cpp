/*
 * Keeps one single results window for the main window. The first trigger of the command creates
 * and places the window, and later triggers bring the same window back. While the window exists,
 * hidden or shown, the main window's resultsShown and resultsCleared signals refill or empty it.
 * After closedForGood the window is scheduled for deletion and the pointer is cleared.
 */
#include "ui/results/single_results_commands.h"

#include "ui/main_window.h"
#include "ui/results/single_results_window.h"

#include <QAction>

namespace orv {

SingleResultsCommands::SingleResultsCommands(Session& session, MainWindow& window, QObject* parent)
    : QObject(parent), m_session(session), m_main(window)
{
    QAction* action = m_main.command("AEinzelergebnisse");
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &SingleResultsCommands::showSingleResults);
    connect(&m_main, &MainWindow::resultsShown, this, [this] {
        if (m_window)
            m_window->fillFromRecords();
    });
    connect(&m_main, &MainWindow::resultsCleared, this, [this] {
        if (m_window)
            m_window->clearSingleResults();
    });
}

SingleResultsCommands::~SingleResultsCommands()
{
    delete m_window;
    m_main.command("AEinzelergebnisse")->setEnabled(false);
}

bool SingleResultsCommands::singleResultsShown() const
{
    return !m_window.isNull();
}

SingleResultsWindow* SingleResultsCommands::window() const
{
    return m_window;
}

void SingleResultsCommands::showSingleResults()
{
    if (m_window) {
        m_window->show();
        // Only the minimized flag is cleared, so a maximized window stays maximized.
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window = new SingleResultsWindow(m_session, m_main);
    // The close box then only hides the window, so it keeps its place and goes on following the
    // results.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(m_window, &SingleResultsWindow::closedForGood, this, [this] {
        // deleteLater, because the signal arrives from inside the window's own close event.
        m_window->deleteLater();
        m_window = nullptr;
    });
    m_main.registerAuxiliaryWindow(m_window);
    m_window->place();
    // A new window shows values only while the results are valid; otherwise it opens empty and
    // greyed.
    if (m_main.flags().ResultsValid)
        m_window->fillFromRecords();
    else
        m_window->clearSingleResults();
    m_window->show();
}

} // namespace orv
