// What the editor shows through the window of the building: input texts, the roof-space and cellar choices,
// the preset captions, and what the building-file commands show.

#include "ui/main_window.h"

#include "model/session.h"
#include "model/settings_record.h"
#include "ui/input_edit.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace orv {

void MainWindow::showInputText(InputId id, const QString& text)
{
    m_showingInput = true;
    input(id)->setText(text);
    m_showingInput = false;
}

void MainWindow::focusInput(InputId id)
{
    input(id)->setFocus();
}

// The checked choice of a group is also its tab stop, however it was chosen.
void MainWindow::selectRadio(int index)
{
    const int other = index ^ 1;
    m_radio[index]->setChecked(true);
    m_radio[index]->setFocusPolicy(Qt::StrongFocus);
    m_radio[other]->setFocusPolicy(Qt::ClickFocus);
}

void MainWindow::showRoofSpace(bool heated)
{
    for (QWidget* control : m_roofControls)
        control->setEnabled(heated);
    command(Command::RoofTool)->setEnabled(heated && m_roofToolAvailable);
    selectRadio(heated ? 1 : 0);
}

void MainWindow::showCellar(bool heated)
{
    for (QWidget* control : m_cellarControls)
        control->setEnabled(heated);
    m_heightSecondLine->setVisible(heated);
    selectRadio(heated ? 3 : 2);
}

void MainWindow::showRoofComponentCaption(const QString& caption)
{
    m_roofComponentCaption->setText(caption);
}

void MainWindow::requestTool(InputId id, ToolKey key)
{
    const ToolRequest request = toolFor(id, key);
    const auto hook = m_toolHooks.find(request.tool);
    if (hook != m_toolHooks.end() && hook->second)
        hook->second(request);
}

void MainWindow::setTemperatureLine(const QString& text)
{
    m_temperatureLine->setText(text);
}

void MainWindow::setDesignation(const QString& name)
{
    m_designation->setText(name);
    m_designation->setCursorPosition(0); // a long designation shows its beginning
}

void MainWindow::refreshToolWindows()
{
    emit buildingShown();
}

void MainWindow::showRecentFiles(const RecentMenu& menu)
{
    for (int slot = 1; slot <= kRecentSlots; ++slot) {
        QAction* entry = command(recentFileCommand(slot));
        entry->setVisible(menu.entries[slot - 1].has_value());
        entry->setText(menu.entries[slot - 1].value_or(QString()));
    }
    m_recentSeparator->setVisible(menu.separatorVisible);
}

void MainWindow::updatePresetCaptions()
{
    for (int slot = 1; slot <= 5; ++slot) {
        QAction* preset = command(presetCommand(slot));
        preset->setText(presetMenuCaption(m_session.settings, slot));
        preset->setToolTip(presetHint(m_session.settings, slot));
        preset->setStatusTip(presetHint(m_session.settings, slot));
    }
}

} // namespace orv
