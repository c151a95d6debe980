/*
 * Wires the file, window and tool commands to the main window. The constructor installs callbacks
 * on the window and its editor, creates the command groups as children of this object, binds menu
 * actions and reacts to window signals. The destructor deletes the welcome and building-info
 * windows and removes each callback and the print permission, because the window lives longer. The
 * welcome window is made anew on each show, while the info dialog is made once and reused.
 */
#include "ui/program_commands.h"

#include "model/german_numbers.h"
#include "model/session.h"
#include "print/qt/report_export.h"
#include "ui/analysis/analysis_commands.h"
#include "ui/building_info_dialog.h"
#include "ui/comparison/comparison_commands.h"
#include "ui/help/help_commands.h"
#include "ui/info/info_commands.h"
#include "ui/main_window.h"
#include "ui/report_printer.h"
#include "ui/results/single_results_commands.h"
#include "ui/settings/sensitive_settings_commands.h"
#include "ui/tools/geometry_tool_commands.h"
#include "ui/welcome_window.h"

#include <QAction>

namespace orv {

ProgramCommands::ProgramCommands(Session& session, Dialogs& dialogs, MainWindow& window,
                                 QStringList arguments)
    : m_session(session), m_dialogs(dialogs), m_window(window), m_files(session, dialogs, window.editor()),
      m_arguments(std::move(arguments)), m_infoCommands(new InfoCommands(session, dialogs, window, this)),
      m_analysis(std::make_unique<AnalysisCommands>(session, window))
{
    // The window's safety question is answered by the file handling; the closing flag passes
    // through unchanged.
    m_window.setSafetyQuestion([this](bool closing) { return m_files.askSafetyQuestion(closing); });
    m_window.editor().setSaveLastBuilding([this] { m_files.saveLastBuildingAfterChange(); });
    m_window.setStartAction([this] { startAction(); });
    // Printing is available only while this object exists; the destructor takes it back.
    m_window.setPrintAvailable(true);
    m_geometryTools = new GeometryToolCommands(session, dialogs, window, this);
    new SingleResultsCommands(session, window, this);
    m_help = new HelpCommands(window, helpFilePath(session.programDir), this);
    m_comparison = new ComparisonCommands(session, dialogs, window, m_analysis->secondPageCommand(), this);
    new SensitiveSettingsCommands(session, dialogs, window, *m_infoCommands, this);
    connectCommands();
    m_files.showRecentFileEntries();

    connect(&m_window, &MainWindow::activated, this, [this] {
        if (m_welcome)
            m_welcome->closeWindow();
    });
    // The info dialog is refilled from the records only while it is visible.
    connect(&m_window, &MainWindow::buildingShown, this, [this] {
        if (m_info && m_info->isVisible())
            m_info->fillFromRecords();
    });
}

ProgramCommands::~ProgramCommands()
{
    // The windows refer to the building files; the main window outlives this object.
    delete m_welcome;
    delete m_info;
    m_window.setSafetyQuestion({});
    m_window.editor().setSaveLastBuilding({});
    m_window.setStartAction({});
    m_window.setPrintAvailable(false);
}

WelcomeWindow* ProgramCommands::welcomeWindow() const
{
    return m_welcome;
}

BuildingInfoDialog* ProgramCommands::buildingInfoDialog() const
{
    return m_info;
}

void ProgramCommands::connectCommands()
{
    // bind also enables each action it connects, so these commands become usable only once they
    // have a handler.
    auto bind = [this](Command command, auto handler) {
        QAction* action = m_window.command(command);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    bind(Command::New, [this] { m_files.startNewBuilding(); });
    bind(Command::Open, [this] { m_files.openWithFileDialog(); });
    bind(Command::Save, [this] { m_files.saveBuilding(); });
    bind(Command::SaveAs, [this] { m_files.saveBuildingAs(); });
    for (int slot = 1; slot <= kRecentSlots; ++slot)
        bind(recentFileCommand(slot), [this, slot] { m_files.openRecentFile(slot); });
    bind(Command::WelcomeWindow, [this] { showWelcomeWindow(); });
    bind(Command::BuildingInfo, [this] { showBuildingInfo(); });

    // Enabled by the window while the results are valid.
    connect(m_window.command(Command::Print), &QAction::triggered, this,
            [this] { printReportWithDialog(m_session, &m_window, m_analysis->reportSecondPage()); });
    // Print and SavePdf do not go through bind, which would enable them whatever the results;
    // their state stays with updateResultsValidity.
    connect(m_window.command(Command::SavePdf), &QAction::triggered, this, &ProgramCommands::saveReportAsPdf);
}

void ProgramCommands::openHandedOverFile(const QString& path)
{
    m_session.file.FileToOpen = path;
    m_files.openFileToOpen();
}

void ProgramCommands::startAction()
{
    if (m_files.startTimerFired(m_arguments) == StartAction::ShowWelcome)
        showWelcomeWindow();
}

void ProgramCommands::showWelcomeWindow()
{
    if (m_welcome)
        m_welcome->closeWindow();
    // Any open welcome window is closed first; the new one deletes itself when finished.
    m_welcome = new WelcomeWindow(m_session, m_dialogs, m_files, &m_window);
    connect(m_welcome, &QDialog::finished, m_welcome, &QObject::deleteLater);
    m_window.registerAuxiliaryWindow(m_welcome);
    m_welcome->show();
    m_welcome->placeAndFill(m_window.geometry(), m_window.extraWidth(), m_window.extraHeight());
}

void ProgramCommands::showBuildingInfo()
{
    // A visible dialog is only restored, raised and activated, not placed again.
    if (m_info && m_info->isVisible()) {
        if (m_info->isMinimized())
            m_info->showNormal();
        m_info->raise();
        m_info->activateWindow();
        return;
    }
    if (!m_info) {
        m_info = new BuildingInfoDialog(m_session, m_dialogs, &m_window);
        connect(m_info, &BuildingInfoDialog::designationFieldChanged, &m_window, &MainWindow::setDesignation);
        connect(m_info, &BuildingInfoDialog::statusText, &m_window, &MainWindow::setStatusText);
        // Closing the dialog runs the completeness check again, so that changes made in it reach
        // the main window's state.
        connect(m_info, &QDialog::finished, &m_window, [this] { m_window.editor().checkCompleteness(); });
        m_window.registerAuxiliaryWindow(m_info);
    }
    m_info->placeAndFill(m_window.geometry(), m_window.extraWidth(), m_window.extraHeight());
}

void ProgramCommands::saveReportAsPdf()
{
    // The status line reports only an export that returned a path.
    if (const auto path =
            exportReportAsPdf(m_session, m_dialogs, shortDateToday(), m_analysis->reportSecondPage()))
        m_window.setStatusText(QStringLiteral(" PDF-Datei geschrieben: ") + *path);
}

} // namespace orv
