/*
 * Connects the main window's existing program-information and environment-information commands and
 * enables them, and adds a hidden Alt+F1 action for the short about box. The about box, the
 * program information window and the state display are created on demand with the main window as
 * parent, and are held in QPointers that become null when a window is deleted. Every one of them
 * is registered as an auxiliary window of the main window. The destructor deletes those still
 * alive and disables the two commands again. The environment information is a one-off message
 * shown through Dialogs.
 */
#include "ui/info/info_commands.h"

#include "core/environment_info.h"
#include "core/program_description.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/program_info.h"
#include "model/session.h"
#include "ui/info/program_icon.h"
#include "ui/info/program_info_window.h"
#include "ui/info/state_display.h"
#include "ui/main_window.h"

#include <QAction>
#include <QMessageBox>
#include <QScreen>

namespace orv {

InfoCommands::InfoCommands(Session& session, Dialogs& dialogs, MainWindow& window, QObject* parent)
    : QObject(parent), m_session(session), m_dialogs(dialogs), m_window(window)
{
    // The command is looked up by object name, then enabled and connected; the destructor disables
    // it again.
    auto bind = [this](const char* name, void (InfoCommands::*handler)()) {
        QAction* action = m_window.command(QString::fromLatin1(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    bind("AInfo", &InfoCommands::showProgramInfo);
    bind("AUmgebungsinfo", &InfoCommands::showEnvironmentInfo);

    // A hidden item: only its shortcut reaches it.
    auto* about = new QAction("Programminfo (kurz)", this);
    about->setObjectName("AKurzinfo");
    about->setShortcut(Qt::ALT | Qt::Key_F1);
    m_window.addAction(about);
    connect(about, &QAction::triggered, this, &InfoCommands::showAboutBox);
}

InfoCommands::~InfoCommands()
{
    // The windows read the session and the main window, which outlive this object.
    delete m_stateDisplay;
    delete m_programInfo;
    delete m_about;
    // With this object gone nothing handles the commands, so they are greyed out.
    for (const char* name : {"AInfo", "AUmgebungsinfo"})
        m_window.command(QString::fromLatin1(name))->setEnabled(false);
}

StateDisplay* InfoCommands::stateDisplay() const
{
    return m_stateDisplay;
}

ProgramInfoWindow* InfoCommands::programInfoWindow() const
{
    return m_programInfo;
}

QMessageBox* InfoCommands::aboutBox() const
{
    return m_about;
}

void InfoCommands::showEnvironmentInfo()
{
    // The facts are gathered fresh on each call, including the settings file's last change time
    // and the disk figures for the program directory.
    EnvironmentFacts facts;
    facts.version = QString::fromUtf8(kProgramVersion);
    facts.settingsReadErrors = m_session.SettingsReadErrors;
    facts.settingsChanged = lastChange(settingsFilePath(m_session.programDir));
    facts.programDir = m_session.programDir;
    facts.buildingsFolder = m_session.settings.BuildingsFolder;
    facts.screen = m_window.screen()->geometry().size();
    facts.disk = diskFigures(m_session.programDir);
    m_dialogs.show({environmentInformation(facts), {}, MessageIcon::Information, MessageButtons::Ok});
}

void InfoCommands::showAboutBox()
{
    // The box is built once and reused afterwards; its title is the program name, and its text
    // adds the version after two spaces.
    if (!m_about) {
        const ProgramDescription d = programDescription(m_session.programDir);
        m_about = new QMessageBox(QMessageBox::NoIcon, d.name, d.name + QStringLiteral("  ") + d.version,
                                  QMessageBox::Ok, &m_window);
        m_about->setObjectName("aboutBox");
        m_about->setIconPixmap(programIcon().pixmap(64, 64));
        m_about->setInformativeText(d.maker);
        // Modeless, so that "alle Fenster schließen" reaches it like every other auxiliary window.
        m_about->setWindowModality(Qt::NonModal);
        m_window.registerAuxiliaryWindow(m_about);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void InfoCommands::showProgramInfo()
{
    if (!m_programInfo) {
        m_programInfo = new ProgramInfoWindow(m_session, &m_window);
        m_window.registerAuxiliaryWindow(m_programInfo);
    }
    // Every call re-centres, resizes and shows the window, whether it is new or not.
    m_programInfo->placeAndFill(m_window.geometry(), m_window.extraWidth(), m_window.extraHeight());
}

void InfoCommands::showStateDisplay()
{
    // The display deletes itself on close, so at most one open display remains before the pointer
    // is replaced.
    if (m_stateDisplay)
        m_stateDisplay->close(); // deletes itself
    m_stateDisplay = new StateDisplay(m_session, m_window);
    m_window.registerAuxiliaryWindow(m_stateDisplay);
    // It is shown first; placeAndFill then positions it, collapses it, fills it and starts its
    // timer.
    m_stateDisplay->show();
    m_stateDisplay->placeAndFill();
}

} // namespace orv
