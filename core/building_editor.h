#pragma once

// The building as it is edited: the input texts, the road of one change through reading, completeness,
// AutoBerechnen's checks and the calculation to the result texts, the flags and counters of that road, and
// the component values to return to. Plain logic: the window only shows what the editor tells it through
// BuildingEditorView and forwards what the user does; questions go through Dialogs.

#include "core/building_view.h"
#include "core/component_values.h"
#include "core/input_reading.h"
#include "core/results_display.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace orv {

class Dialogs;
struct BuildingRecord;
struct Message;
struct Session;

// Program-level flags of the road (run-time only).
struct EditorFlags
{
    bool AutoCalcActive = false;
    bool LoadingBuilding = false;
    bool StoreysFollowHeight = true;
    bool StartingUp = false;
    bool InputsRead = false;
    bool ResultsValid = false;
    bool StoreKValues = true;
    int InsertedPreset = 0;
};

// Counters shown by the state display.
struct RoadCounters
{
    int ReadCount = 0;
    int CompletenessCheckCount = 0;
    int ChangeCount = 0;
    int KeyPressCount = 0;
    QString LastKey;
};

// What the editor asks of the window that shows the building.
class BuildingEditorView
{
  public:
    virtual ~BuildingEditorView() = default;

    // Shows an input's text; showing it must not come back as a change.
    virtual void showInputText(InputId id, const QString& text) = 0;
    virtual void focusInput(InputId id) = 0;
    // The choice is selected and the inputs (and tools) that depend on it are enabled or disabled; a heated
    // cellar adds the second line of the height caption.
    virtual void showRoofSpace(bool heated) = 0;
    virtual void showCellar(bool heated) = 0;
    virtual void showRoofComponentCaption(const QString& caption) = 0;

    virtual void showResults(const ResultTexts& texts) = 0;
    // Empties the result panels and their hints.
    virtual void clearResults() = 0;
    // Printing follows validity; results that are not valid stay readable but marked out of date.
    virtual void showResultsValidity(bool valid) = 0;
    // The increase notice; while it is not empty QN and qN are marked as increased.
    virtual void showLoadIncrease(const QString& notice) = 0;

    // AutoBerechnen on: the panel over the calculate button, with "AutoBerechnen aktiv"; off: the button.
    virtual void showAutoCalculation(bool on) = 0;
    // The panel green with "AutoBerechnen aktiv", or red with the two lines; `reason` is its hint.
    virtual void showAutoPanel(bool allowed, const QString& firstLine, const QString& secondLine,
                               const QString& reason) = 0;
    // The panel red; its texts stay.
    virtual void showAutoPanelIncomplete() = 0;
    virtual void enableCalculate(bool enabled) = 0;
    virtual void enableTakeBack(bool enabled) = 0;

    virtual void setTemperatureLine(const QString& text) = 0;
    // The building designation in the toolbar; setting it must not count as typing.
    virtual void setDesignation(const QString& name) = 0;
    virtual void showFileNameInCaption(const QString& text) = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void refreshToolWindows() = 0;
    virtual void showRecentFiles(const RecentMenu& menu) = 0;
};

using InputHandOver = std::vector<std::pair<InputId, QString>>;

// The roof calculator's roof recomputed for a new length and width, or why it cannot be.
struct FollowedRoof
{
    bool computed = false;
    float roofArea = 0;
    float volume = 0;
    float gableArea = 0;
    float height = 0;
    int pitch = 0;
    QString refusal; // when not computed
};
// Given the record (its stored roof) and the new length and width.
using RoofFollower = std::function<FollowedRoof(const BuildingRecord&, float length, float width)>;

class BuildingEditor final : public BuildingView
{
  public:
    BuildingEditor(Session& session, Dialogs& dialogs, BuildingEditorView& view);

    // Where a complete change is kept as the last building (AutoSave on, not starting up).
    void setSaveLastBuilding(std::function<void()> hook);
    // While the roof values come from the roof calculator, a change of length or width recomputes them
    // through `follower`.
    void setRoofFollower(RoofFollower follower);
    // Until the start action has run, completeness checks wait: it may still replace the building.
    void setStartPending(bool pending);
    // The road's part of the start routine: header texts, AutoBerechnen as set, the first empty building.
    void start();

    // What the user does in the window.
    void inputChanged(InputId id, const QString& text);
    // A storey count typed by the user is no longer suggested from the height.
    void storeysTyped();
    void stepStoreys(int delta);
    // A character typed into an input, before the key filter; `counted` for the real-number inputs.
    void keyTyped(QChar key, bool counted);
    void designationEdited(const QString& text);
    void chooseRoofSpace(bool heated);
    void chooseCellar(bool heated);
    void setAutoCalculation(bool on);
    void calculate();
    // Preset slot 1..7 into the five component inputs; the values before it can be taken back.
    void insertPreset(int slot);
    void takeBackComponentValues();

    // A tool's result into an input: the change runs its road, also when the text was already there.
    void handOver(InputId id, const QString& text);
    // Several results written as one change, with one completeness check after all of them.
    void handOverTogether(const InputHandOver& values);

    // The inputs are read and checked again, as after a change (the settings or building values changed).
    void checkInputs(bool saveLast);
    // The increase of the load changed.
    void showLoadIncrease();
    // The record changed behind the inputs (the roof calculator's swap of length and width, which the
    // inputs take over with its hand-over or give back with its cancel): what is shown follows the record,
    // recalculated with AutoBerechnen, otherwise marked out of date.
    void recordChangedBehindInputs();
    // A part of the building kept outside the inputs changed (the design sheet): the building counts as
    // modified and is kept as the last building, as after a complete input.
    void buildingChangedOutsideInputs();

    const EditorFlags& flags() const { return m_flags; }
    const RoadCounters& counters() const { return m_counters; }
    // The state display's "&Reset": the counters start again from 0; the last key stays.
    void resetCounters();
    const ComponentValues& rememberedValues() const { return m_remembered; }
    const InputTexts& texts() const { return m_texts; }
    const QString& text(InputId id) const { return textOf(m_texts, id); }

    // A new, empty building, and a building just read into the record, through the building-file commands.
    void resetBuilding();
    void showBuilding();

    // What the building-file commands see.
    bool readInputsIntoRecord() override;
    void checkCompleteness() override;
    void clearResults() override;
    void setLoadingBuilding(bool loading) override;
    void setStoreysFollowHeight(bool follow) override;
    void showNewBuildingInputs(const InputTexts& texts) override;
    void showBuildingInputs(const InputTexts& texts, bool roofSpaceHeated, bool cellarHeated) override;
    void setTemperatureLine(const QString& text) override;
    void setDesignation(const QString& name) override;
    void showFileNameInCaption(const QString& text) override;
    void setStatusText(const QString& text) override;
    void focusLength() override;
    bool startingUp() const override;
    void refreshToolWindows() override;
    void showRecentFiles(const RecentMenu& menu) override;

  private:
    // building_editor.cpp: the road
    void changeHandling(InputId id);
    void followRoof();
    void checkAutomaticCalculation();
    void calculateAndShow();
    void refuseCalculation(const Message& reason);
    void showIncomplete();
    void showResults();
    void clearResultsDisplay();
    // The change is kept in AutoSave.orv where the option is on and the start is over.
    void keepAsLastBuilding();
    void finishCalculation();
    void applyAutoCalculation();
    void updateResultsValidity();

    // building_editor_inputs.cpp: texts, choices and component values
    void writeInput(InputId id, const QString& text);
    void writeInputs(const InputTexts& texts);
    void writeComponentTexts(const ComponentTexts& texts);
    void writeComponentValues(const ComponentValues& values);
    void rememberComponentValues();
    void showRoofSpace(bool heated);
    void showCellar(bool heated);

    Session& m_session;
    Dialogs& m_dialogs;
    BuildingEditorView& m_view;
    InputTexts m_texts;
    EditorFlags m_flags;
    RoadCounters m_counters;
    ComponentValues m_remembered{};
    QByteArray m_calculatedBasis; // of the results shown; empty when none are valid
    bool m_startPending = false;
    std::function<void()> m_saveLastBuilding;
    RoofFollower m_roofFollower;
};

} // namespace orv
