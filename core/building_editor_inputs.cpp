// The building's inputs as the editor keeps them: texts written by the program, the roof-space and cellar
// choices, the k-value presets with their take-back, tool hand-overs, and what the building-file commands
// write into the inputs.

#include "core/building_editor.h"

#include "core/input_controls.h"
#include "model/session.h"
#include "model/settings_record.h"

namespace orv {

// As a text the user typed: the change handling runs when the text is a new one.
void BuildingEditor::writeInput(InputId id, const QString& text)
{
    QString& current = textOf(m_texts, id);
    if (current == text)
        return;
    current = text;
    m_view.showInputText(id, text);
    changeHandling(id);
}

void BuildingEditor::writeInputs(const InputTexts& texts)
{
    for (int i = 0; i < kInputCount; ++i)
        writeInput(InputId(i), texts[i]);
}

void BuildingEditor::storeysTyped()
{
    m_flags.StoreysFollowHeight = false;
}

void BuildingEditor::stepStoreys(int delta)
{
    m_flags.StoreysFollowHeight = false;
    writeInput(InputId::Storeys, steppedStoreys(text(InputId::Storeys), delta));
}

void BuildingEditor::designationEdited(const QString& text)
{
    m_session.building.BuildingName = text.left(60);
    if (!text.isEmpty())
        m_session.building.HasBuildingInfo = true;
    m_session.file.BuildingModified = true; // a renamed building is a changed one
}

void BuildingEditor::handOver(InputId id, const QString& text)
{
    if (this->text(id) == text)
        checkInputs(true);
    else
        writeInput(id, text);
}

void BuildingEditor::handOverTogether(const InputHandOver& values)
{
    m_flags.LoadingBuilding = true;
    for (const auto& [id, text] : values)
        writeInput(id, text);
    m_flags.LoadingBuilding = false;
    checkInputs(true);
}

void BuildingEditor::showRoofSpace(bool heated)
{
    m_session.building.RoofSpaceHeated = heated;
    m_view.showRoofSpace(heated);
    m_view.showRoofComponentCaption(heated ? QStringLiteral("Da&ch:") : QStringLiteral("De&cke:"));
}

void BuildingEditor::showCellar(bool heated)
{
    m_session.building.CellarHeated = heated;
    m_view.showCellar(heated);
}

// A click on the choice already made changes nothing: no modification, no automatic save.
void BuildingEditor::chooseRoofSpace(bool heated)
{
    if (m_session.building.RoofSpaceHeated == heated)
        return;
    showRoofSpace(heated);
    checkInputs(true);
    if (heated)
        m_view.focusInput(InputId::RoofArea);
}

void BuildingEditor::chooseCellar(bool heated)
{
    if (m_session.building.CellarHeated == heated)
        return;
    showCellar(heated);
    if (heated) {
        const QString& resistance = text(InputId::RGroundWall);
        const bool filled = !resistance.isEmpty() && resistance != QLatin1String(" ");
        m_view.focusInput(filled ? InputId::GroundWallHeight : InputId::RGroundWall);
    }
    checkInputs(true);
}

void BuildingEditor::insertPreset(int slot)
{
    m_flags.InsertedPreset = slot;
    writeComponentValues(presetValues(m_session.settings, slot));
    m_view.enableTakeBack(true);
    using enum InputId;
    if (text(WindowArea).isEmpty() && !text(Length).isEmpty() && !text(Width).isEmpty() &&
        !text(HeatedHeight).isEmpty())
        m_view.focusInput(WindowArea);
}

void BuildingEditor::takeBackComponentValues()
{
    writeComponentValues(m_remembered);
    m_view.enableTakeBack(false);
}

// Each write runs the input's change handling; with StoreKValues cleared it keeps the remembered values.
void BuildingEditor::writeComponentValues(const ComponentValues& values)
{
    m_flags.StoreKValues = false;
    writeComponentTexts(componentTexts(values));
    checkInputs(true);
    m_flags.StoreKValues = true;
}

void BuildingEditor::writeComponentTexts(const ComponentTexts& texts)
{
    for (int i = 0; i < kComponentValues; ++i)
        writeInput(kComponentInputs[i], texts[i]);
}

void BuildingEditor::rememberComponentValues()
{
    if (!m_flags.StoreKValues) {
        m_view.enableTakeBack(true);
        return;
    }
    ComponentTexts texts;
    for (int i = 0; i < kComponentValues; ++i)
        texts[i] = text(kComponentInputs[i]);
    rememberComponentTexts(texts, m_remembered);
    m_view.enableTakeBack(false);
}

void BuildingEditor::setLoadingBuilding(bool loading)
{
    m_flags.LoadingBuilding = loading;
}

void BuildingEditor::setStoreysFollowHeight(bool follow)
{
    m_flags.StoreysFollowHeight = follow;
}

void BuildingEditor::showNewBuildingInputs(const InputTexts& texts)
{
    writeInputs(texts);
    showRoofSpace(false);
    showCellar(false);
    m_view.showRoofComponentCaption(QStringLiteral("Da&ch/Decke:"));
    m_view.setDesignation({});
    m_flags.StoreKValues = true;
    // An empty building is incomplete: nothing to calculate or print until it is filled in.
    showIncomplete();
}

void BuildingEditor::showBuildingInputs(const InputTexts& texts, bool roofSpaceHeated, bool cellarHeated)
{
    writeInputs(texts);
    showRoofSpace(roofSpaceHeated);
    showCellar(cellarHeated);
}

void BuildingEditor::setTemperatureLine(const QString& text)
{
    m_view.setTemperatureLine(text);
}

void BuildingEditor::setDesignation(const QString& name)
{
    m_view.setDesignation(name);
}

void BuildingEditor::showFileNameInCaption(const QString& text)
{
    m_view.showFileNameInCaption(text);
}

void BuildingEditor::setStatusText(const QString& text)
{
    m_view.setStatusText(text);
}

void BuildingEditor::focusLength()
{
    m_view.focusInput(InputId::Length);
}

bool BuildingEditor::startingUp() const
{
    return m_flags.StartingUp;
}

void BuildingEditor::refreshToolWindows()
{
    m_view.refreshToolWindows();
}

void BuildingEditor::showRecentFiles(const RecentMenu& menu)
{
    m_view.showRecentFiles(menu);
}

} // namespace orv
