// The building as the window shows it: roof space and cellar choices, k-value presets and the take-back,
// the storeys control, and resetting or showing a whole building.

#include "ui/main_window.h"

#include "files/building_files.h"
#include "model/building_record.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "model/settings_record.h"
#include "ui/input_edit.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace orv {

// Switching the roof space to unheated disables every widget in m_roofControls (the caption, input
// and unit of all three roof rows) and the roof tool command, and renames the roof k-value caption
// to "Decke", so that value stands for the ceiling below the roof space.
void MainWindow::setRoofSpaceUnheated()
{
    for (QWidget* control : m_roofControls)
        control->setEnabled(false);
    command("ADach")->setEnabled(false);
    m_session.building.RoofSpaceHeated = false;
    m_roofComponentCaption->setText("De&cke:");
}

// Reverses setRoofSpaceUnheated and names the roof k-value caption "Dach".
void MainWindow::setRoofSpaceHeated()
{
    for (QWidget* control : m_roofControls)
        control->setEnabled(true);
    // The roof tool command follows m_roofToolAvailable instead of being switched on
    // unconditionally, so heating the roof space never enables it while that flag is false.
    command("ADach")->setEnabled(m_roofToolAvailable);
    m_session.building.RoofSpaceHeated = true;
    m_roofComponentCaption->setText("Da&ch:");
}

// Disables the six ground-wall widgets in m_cellarControls and hides the "über Erdreich!" line
// under the height caption; its room stays reserved, so the layout does not move.
void MainWindow::setCellarUnheated()
{
    for (QWidget* control : m_cellarControls)
        control->setEnabled(false);
    m_session.building.CellarHeated = false;
    m_heightSecondLine->setVisible(false);
}

void MainWindow::setCellarHeated()
{
    for (QWidget* control : m_cellarControls)
        control->setEnabled(true);
    m_session.building.CellarHeated = true;
    m_heightSecondLine->setVisible(true);
}

// Index 0 and 1 are the roof-space choices (unheated, heated) and 2 and 3 the cellar choices, so
// an odd index means heated: index 3 gives heated = true and is checked against CellarHeated.
void MainWindow::heatingChoiceClicked(int index)
{
    // The radio is selected before the early return, so the checked button and its tab stop follow
    // the click even when the state does not change.
    selectRadio(index);
    // A click on the choice already made changes nothing: no modification, no automatic save.
    const bool heated = index % 2 == 1;
    const Session& session = m_session;
    // Indices below 2 compare with the roof-space flag, all others with the cellar flag.
    if ((index < 2 ? session.building.RoofSpaceHeated : session.building.CellarHeated) == heated)
        return;
    switch (index) {
    case 0:
        setRoofSpaceUnheated();
        // Each real change passes true to readAndCheckCompleteness, unlike checkCompleteness,
        // which passes false.
        readAndCheckCompleteness(true);
        break;
    case 1:
        setRoofSpaceHeated();
        readAndCheckCompleteness(true);
        // Heating the roof space moves focus to the roof area, the first of the fields it has just
        // enabled.
        input(InputId::RoofArea)->setFocus();
        break;
    case 2:
        setCellarUnheated();
        readAndCheckCompleteness(true);
        break;
    case 3: {
        setCellarHeated();
        const QString resistance = input(InputId::RGroundWall)->text();
        // An empty text or a single space counts as unfilled: with " " in the R-value field focus
        // goes to that field, with "0,5" it goes on to the ground-wall height.
        const bool filled = !resistance.isEmpty() && resistance != QLatin1String(" ");
        input(filled ? InputId::GroundWallHeight : InputId::RGroundWall)->setFocus();
        readAndCheckCompleteness(true);
        break;
    }
    // Any other index changes nothing beyond the radio selection above.
    default:
        break;
    }
}

// Slots 1 to 5 come from the numbered preset commands, 6 from the WSVO command and 7 from the
// own-values command.
void MainWindow::insertPreset(int slot)
{
    // The slot is stored first because writePresetValues reads it from m_flags.InsertedPreset.
    m_flags.InsertedPreset = slot;
    writePresetValues();
    // Once a preset has been written, the take-back command is offered, and it restores the values
    // remembered before.
    command("Ak_Einfg_alter")->setEnabled(true);
    using enum InputId;
    // After a preset, focus jumps to the window area only if that field is still empty while
    // length, width and heated height are all filled in.
    if (input(WindowArea)->text().isEmpty() && !input(Length)->text().isEmpty() &&
        !input(Width)->text().isEmpty() && !input(HeatedHeight)->text().isEmpty())
        input(WindowArea)->setFocus();
}

void MainWindow::writePresetValues()
{
    // StoreKValues is cleared only for the writes and the completeness check and is set again
    // afterwards, so later typing is remembered again.
    m_flags.StoreKValues = false;
    writeComponentTexts(componentTexts(presetValues(m_session.settings, m_flags.InsertedPreset)));
    readAndCheckCompleteness(true);
    m_flags.StoreKValues = true;
}

// Each write runs the input's change handling; with StoreKValues cleared it keeps the remembered values.
void MainWindow::writeComponentTexts(const ComponentTexts& texts)
{
    // The texts are written in kComponentInputs order, so texts[i] must belong to
    // kComponentInputs[i].
    for (int i = 0; i < kComponentValues; ++i)
        input(kComponentInputs[i])->setText(texts[i]);
}

// Keeps m_remembered in step with the component inputs, except while a preset or take-back is
// being written.
void MainWindow::rememberComponentValues()
{
    // While the flag is cleared, the remembered values are left alone and the take-back command is
    // enabled.
    if (!m_flags.StoreKValues) {
        command("Ak_Einfg_alter")->setEnabled(true);
        return;
    }
    // With the flag set, the current texts of all kComponentValues inputs are remembered and
    // take-back is switched off.
    ComponentTexts texts;
    for (int i = 0; i < kComponentValues; ++i)
        texts[i] = input(kComponentInputs[i])->text();
    rememberComponentTexts(texts, m_remembered);
    command("Ak_Einfg_alter")->setEnabled(false);
}

void MainWindow::takeBackPreset()
{
    // Clearing the flag keeps the restored texts from replacing m_remembered while they are
    // written.
    m_flags.StoreKValues = false;
    writeComponentTexts(componentTexts(m_remembered));
    readAndCheckCompleteness(true);
    m_flags.StoreKValues = true;
    // The take-back command is disabled last, after the writes, so it ends up off even if the
    // flag-cleared path of rememberComponentValues enabled it during them.
    command("Ak_Einfg_alter")->setEnabled(false);
}

void MainWindow::updatePresetCaptions()
{
    // Preset slot s uses m_presetCommands[s - 1]; tool tip and status tip get the same hint, taken
    // from the current settings.
    for (int slot = 1; slot <= 5; ++slot) {
        QAction* preset = m_presetCommands[slot - 1];
        preset->setText(presetMenuCaption(m_session.settings, slot));
        preset->setToolTip(presetHint(m_session.settings, slot));
        preset->setStatusTip(presetHint(m_session.settings, slot));
    }
}

void MainWindow::stepStoreys(int delta)
{
    // A manual step ends the storeys' following of the heated height.
    m_flags.StoreysFollowHeight = false;
    InputEdit* storeys = input(InputId::Storeys);
    storeys->setText(steppedStoreys(storeys->text(), delta));
}

void MainWindow::requestTool(InputId id, ToolKey key)
{
    const ToolRequest request = toolFor(id, key);
    const auto hook = m_toolHooks.find(request.tool);
    // A request whose tool has no hook, or whose hook is empty, is dropped without effect.
    if (hook != m_toolHooks.end() && hook->second)
        hook->second(request);
}

void MainWindow::resetBuilding()
{
    // Each call builds a short-lived BuildingFiles on the session, the dialogs and this window.
    BuildingFiles(m_session, m_dialogs, *this).resetBuilding();
}

void MainWindow::showBuilding()
{
    BuildingFiles(m_session, m_dialogs, *this).showBuilding();
}

bool MainWindow::readInputsIntoRecord()
{
    return readInputsAndReportErrors();
}

void MainWindow::checkCompleteness()
{
    // Unlike the heating choices, this check passes false.
    readAndCheckCompleteness(false);
}

void MainWindow::clearResults()
{
    clearResultPanels();
}

void MainWindow::setLoadingBuilding(bool loading)
{
    m_flags.LoadingBuilding = loading;
}

void MainWindow::setStoreysFollowHeight(bool follow)
{
    m_flags.StoreysFollowHeight = follow;
}

void MainWindow::writeInputs(const InputTexts& texts)
{
    // Writes every input in InputId order; each setText fires textChanged, which reaches the
    // editor unless m_showingInput is set.
    for (int i = 0; i < kInputCount; ++i)
        m_inputs[i]->setText(texts[i]);
}

// The checked choice of a group is also its tab stop, however it was chosen.
void MainWindow::selectRadio(int index)
{
    // XOR with 1 gives the other button of the same pair: 0 and 1 pair up, as do 2 and 3, so index
    // 3 gives other = 2.
    const int other = index ^ 1;
    m_radio[index]->setChecked(true);
    m_radio[index]->setFocusPolicy(Qt::StrongFocus);
    m_radio[other]->setFocusPolicy(Qt::ClickFocus);
}

void MainWindow::showNewBuildingInputs(const InputTexts& texts)
{
    // The inputs are written before the heating states, so the enabling below applies to the new
    // texts.
    writeInputs(texts);
    setRoofSpaceUnheated();
    selectRadio(0);
    setCellarUnheated();
    selectRadio(2);
    // This must follow setRoofSpaceUnheated, which sets the caption to "Decke"; a new building
    // shows the neutral "Dach/Decke".
    m_roofComponentCaption->setText("Da&ch/Decke:");
    m_designation->clear();
    // StoreKValues is set explicitly so typing in a new building is remembered for take-back.
    m_flags.StoreKValues = true;
    // An empty building is incomplete: nothing to calculate or print until it is filled in.
    showIncomplete();
}

void MainWindow::showBuildingInputs(const InputTexts& texts, bool roofSpaceHeated, bool cellarHeated)
{
    writeInputs(texts);
    // Each heating state is set together with its radio, so the checked button, tab stop and
    // enabled fields agree with the loaded building.
    if (roofSpaceHeated) {
        setRoofSpaceHeated();
        selectRadio(1);
    } else {
        setRoofSpaceUnheated();
        selectRadio(0);
    }
    if (cellarHeated) {
        setCellarHeated();
        selectRadio(3);
    } else {
        setCellarUnheated();
        selectRadio(2);
    }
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

void MainWindow::focusLength()
{
    input(InputId::Length)->setFocus();
}

bool MainWindow::startingUp() const
{
    return m_flags.StartingUp;
}

void MainWindow::buildingChangedOutsideInputs()
{
    // The building is marked modified in every case; the automatic save runs only with AutoSave
    // on, outside start-up and when a save callback is set.
    m_session.file.BuildingModified = true;
    if (m_session.settings.AutoSave && !m_flags.StartingUp && m_saveLastBuilding)
        m_saveLastBuilding();
}

void MainWindow::refreshToolWindows()
{
    emit buildingShown();
}

void MainWindow::showRecentFiles(const RecentMenu& menu)
{
    // A slot without an entry is hidden and gets an empty text; the separator's visibility comes
    // from the menu itself.
    for (int i = 0; i < kRecentSlots; ++i) {
        m_recentFiles[i]->setVisible(menu.entries[i].has_value());
        m_recentFiles[i]->setText(menu.entries[i].value_or(QString()));
    }
    m_recentSeparator->setVisible(menu.separatorVisible);
}

} // namespace orv
