/*
 * Opens the settings window by sending key presses to the main window, and gives short access to
 * the current window's page fields, buttons and the stored settings file. open() activates the
 * main window, sends the key, processes events, then activates the settings window as a window
 * manager would. Every accessor goes through settingsWindow(), so a window must exist when one is
 * called.
 */
#pragma once

#include "ui/main_window_fixture.h"
#include "ui/settings/defaults_page.h"
#include "ui/settings/options_page.h"
#include "ui/settings/preset_page.h"
#include "ui/settings/settings_commands.h"
#include "ui/settings/settings_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace orv::test {

// The settings window opened through the main window's commands, activated as a window manager would.
class SettingsWindowTest : public MainWindowTest
{
  protected:
    SettingsWindow* settingsWindow() { return app->settingsCommands().window(); }

    SettingsWindow* open(Qt::Key key)
    {
        QApplication::setActiveWindow(&window());
        QTest::keyClick(&window(), key);
        SettingsWindow* w = settingsWindow();
        EXPECT_NE(w, nullptr);
        if (w) {
            QApplication::processEvents();
            QApplication::setActiveWindow(w);
        }
        return w;
    }

    InputEdit* values(DefaultsField field) { return settingsWindow()->valuesPage()->edit(field); }
    InputEdit* preset(PresetNumber n) { return settingsWindow()->presetPage()->numberEdit(n); }
    QLineEdit* presetText(PresetNumber n) { return settingsWindow()->presetPage()->textEdit(n); }
    QCheckBox* option(int number) { return settingsWindow()->optionsPage()->checkBox(number); }
    QWidget* page() { return settingsWindow()->tabs()->currentWidget(); }

    // Replaces a field's text with real key events.
    static void retypeField(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus();
        edit->selectAll();
        // Backspace after selectAll clears the field even when keys is empty, so an empty string
        // leaves the field blank through a real key event.
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!keys.isEmpty())
            QTest::keyClicks(edit, keys);
    }

    void clickSave() { settingsWindow()->saveButton()->click(); }

    SettingsRecord storedSettings()
    {
        auto stored = readSettingsFile(settingsFilePath(programDir()));
        EXPECT_TRUE(stored.has_value());
        // A missing or unreadable file records a failure and returns a default-built record, so
        // the test can carry on.
        return stored.value_or(SettingsRecord{});
    }
};

} // namespace orv::test
