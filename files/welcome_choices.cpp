/*
 * Backs the welcome window: which of its choices are offered, the step of its running text, what
 * each choice does, and the effect of unticking its show-at-start box. Choices that open or start
 * a building go through BuildingFiles. The check box writes the setting at once through
 * saveSettings.
 */
#include "files/welcome_choices.h"

#include "files/building_files.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/session.h"

#include <QFileInfo>

namespace orv {

WelcomeAvailability welcomeAvailability(const Session& session, const QString& autoSavePath)
{
    // Any settings read error disables both offers, since the record then holds factory defaults.
    const bool settingsRead = session.SettingsReadErrors == 0;
    // The first value also needs AutoSave on and a regular file at autoSavePath. The second
    // depends only on the settings having been read.
    return {settingsRead && session.settings.AutoSave && QFileInfo(autoSavePath).isFile(), settingsRead};
}

QString runningTextStep(const QString& text)
{
    // Moves the first character to the end, so "abc" becomes "bca". Empty text is returned as it
    // is, so front() is never called on it.
    return text.isEmpty() ? text : text.mid(1) + text.front();
}

void carryOutWelcomeChoice(WelcomeChoice choice, BuildingFiles& files,
                           const std::function<void()>& closeWindow)
{
    switch (choice) {
    case WelcomeChoice::NewCalculation:
        closeWindow();
        // Also offered from the menu in the middle of work: a changed building is not dropped unasked.
        files.startNewBuilding();
        break;
    case WelcomeChoice::LastBuilding:
        // The building is opened before the window closes, unlike the other two choices, which
        // close the window first.
        files.openLastBuilding();
        closeWindow();
        break;
    case WelcomeChoice::SavedBuilding:
        closeWindow();
        files.openWithFileDialog();
        break;
    }
}

bool welcomeCheckBoxChanged(bool checked, Session& session, Dialogs& dialogs)
{
    if (!checked) {
        const QString q = QStringLiteral("\"");
        const QString text =
            QStringLiteral(
                "Wenn Sie das Willkommensfenster deaktivieren, \rkann das letzte Gebäude nicht mehr zu "
                "Beginn eingelesen werden!\r(Button ") +
            q + QStringLiteral("Letztes Gebäude öffnen") + q +
            QStringLiteral(
                " im Willkommensfenster)\r\rTIP: Sie können das letzte Gebäude dennoch wieder einlesen, "
                "indem\r        Sie die Datei ") +
            q + QStringLiteral("AutoSave") + q +
            QStringLiteral(" öffnen, falls AutoSpeichern aktiviert ist.\r\rWollen Sie das Willkommensfenster "
                           "wirklich nicht mehr anzeigen lassen?\r");
        const MessageAnswer answer =
            dialogs.show({text, QStringLiteral("Willkommensfenster deaktivieren"), MessageIcon::Warning,
                          MessageButtons::YesNo, MessageAnswer::No});
        // Only an explicit Yes disables the window. No, which is the default answer, keeps the box
        // checked.
        checked = answer != MessageAnswer::Yes;
    }
    session.settings.ShowWelcomeWindow = checked;
    // The setting is written at once, with saveSettings's disk-error message on failure. The
    // return value tells the caller whether the box stays ticked.
    saveSettings(session.settings, session.programDir, dialogs);
    return checked;
}

} // namespace orv
