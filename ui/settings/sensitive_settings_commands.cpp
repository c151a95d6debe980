/*
 * Wires the sensitive-settings command. The constructor enables the main window's ASensibleEin
 * action and routes it to a password prompt, whose outcome opens the settings window, shows the
 * state display, does nothing or closes the main window. One settings window at most exists at a
 * time, tracked through a QPointer. After it saves, the main window recalculates and, if the
 * enlargement changed, may ask to end.
 */
#include "ui/settings/sensitive_settings_commands.h"

#include "model/dialogs.h"
#include "model/program_info.h"
#include "model/session.h"
#include "settings/sensitive_values.h"
#include "ui/info/info_commands.h"
#include "ui/main_window.h"
#include "ui/settings/sensitive_settings_window.h"

#include <QAction>

namespace orv {

SensitiveSettingsCommands::SensitiveSettingsCommands(Session& session, Dialogs& dialogs, MainWindow& window,
                                                     InfoCommands& info, QObject* parent)
    : QObject(parent), m_session(session), m_dialogs(dialogs), m_main(window), m_info(info)
{
    QAction* action = m_main.command("ASensibleEin");
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &SensitiveSettingsCommands::askSensitivePassword);
}

SensitiveSettingsCommands::~SensitiveSettingsCommands()
{
    // The QPointer is null once the window has deleted itself, and deleting null does nothing. The
    // action is disabled again because no object handles it any longer.
    delete m_window;
    m_main.command("ASensibleEin")->setEnabled(false);
}

SensitiveSettingsWindow* SensitiveSettingsCommands::window() const
{
    return m_window;
}

void SensitiveSettingsCommands::askSensitivePassword()
{
    // The prompt is prefilled with the stored password setting, and passwordOutcome judges the
    // answer against that same value.
    const QString prefilled = m_session.settings.PresetPassword;
    const auto answer =
        m_dialogs.inputBox(QStringLiteral("Sensible Funktionen - Version ") + QLatin1String(kProgramVersion),
                           QStringLiteral("Paßwort? (falsches Paßwort beendet Programm!)"), prefilled);
    switch (passwordOutcome(answer, prefilled)) {
    case PasswordOutcome::OpenWindow:
        showSensitiveSettings();
        break;
    case PasswordOutcome::StateDisplay:
        m_info.showStateDisplay();
        break;
    case PasswordOutcome::Nothing:
        break;
    case PasswordOutcome::EndProgram:
        // The normal closing: an unsaved building still gets its safety question.
        m_main.close();
        break;
    }
}

void SensitiveSettingsCommands::showSensitiveSettings()
{
    // m_window turns null when the window deletes itself on closing, so the next call builds a new
    // one from the current settings.
    if (m_window) {
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window = new SensitiveSettingsWindow(m_session, m_dialogs, m_main);
    connect(m_window, &SensitiveSettingsWindow::saved, this, &SensitiveSettingsCommands::afterSaving);
    m_main.registerAuxiliaryWindow(m_window);
    m_window->show();
    m_window->setUp();
}

void SensitiveSettingsCommands::afterSaving(bool growthChanged)
{
    // The stored values feed the main window's calculation, so it reads its inputs again before
    // the increase notice; only an enlargement change leads to the question about ending.
    m_main.readAndCheckCompleteness(true);
    m_main.showLoadIncrease();
    if (growthChanged)
        m_main.askToEndAfterEnlargementChange();
}

} // namespace orv
