/*
 * Drives BuildingEditor against a fake window that keeps only the latest state shown, scripted
 * dialogs and a Session holding the building and the settings. The fixture's start() puts the
 * example settings in place and runs the editor's start with the start-pending flag set, and most
 * tests call it before typing. Typing goes through inputChanged, the same entry as the window's
 * inputs. From there the editor reads the text into the record, marks the building changed, calls
 * the last-building save callback and, with automatic calculation on, checks and calculates. The
 * tests read both the editor's flags and counters and the fake view's fields.
 */
#include "core/building_editor.h"

#include "model/session.h"
#include "model/settings_record.h"
#include "support/scripted_dialogs.h"
#include "support/worked_examples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace orv;
using enum InputId;

namespace {

// The window reduced to what it shows.
class FakeEditorView final : public BuildingEditorView
{
  public:
    // Input texts by InputId, read and written through textOf.
    InputTexts inputs;
    // Empty until the editor focuses an input, so tests can tell "never focused" apart from any
    // particular input.
    std::optional<InputId> focus;
    bool roofSpaceHeated = false;
    bool cellarHeated = false;
    QString roofCaption;
    QString panel4; // QN; empty while cleared
    bool resultsValid = false;
    QString increaseNotice;
    bool autoCalculation = false;
    bool autoAllowed = false;
    bool autoIncomplete = false;
    QString autoFirstLine, autoSecondLine;
    bool calculateEnabled = false;
    bool takeBackEnabled = false;
    QString status;
    int toolWindowRefreshes = 0;

    void showInputText(InputId id, const QString& text) override { textOf(inputs, id) = text; }
    void focusInput(InputId id) override { focus = id; }
    void showRoofSpace(bool heated) override { roofSpaceHeated = heated; }
    void showCellar(bool heated) override { cellarHeated = heated; }
    void showRoofComponentCaption(const QString& caption) override { roofCaption = caption; }
    // Keeps only the building panel's text, the QN the tests compare against.
    void showResults(const ResultTexts& texts) override
    {
        panel4 = texts.text[static_cast<int>(ResultPanel::Building)];
    }
    void clearResults() override { panel4.clear(); }
    void showResultsValidity(bool valid) override { resultsValid = valid; }
    void showLoadIncrease(const QString& notice) override { increaseNotice = notice; }
    void showAutoCalculation(bool on) override { autoCalculation = on; }
    void showAutoPanel(bool allowed, const QString& first, const QString& second, const QString&) override
    {
        // A new panel replaces any earlier incomplete-state flag, so the fields describe only the
        // latest panel call.
        autoAllowed = allowed;
        autoIncomplete = false;
        autoFirstLine = first;
        autoSecondLine = second;
    }
    void showAutoPanelIncomplete() override { autoIncomplete = true; }
    void enableCalculate(bool enabled) override { calculateEnabled = enabled; }
    void enableTakeBack(bool enabled) override { takeBackEnabled = enabled; }
    void setTemperatureLine(const QString&) override {}
    void setDesignation(const QString&) override {}
    void showFileNameInCaption(const QString&) override {}
    void setStatusText(const QString& text) override { status = text; }
    void refreshToolWindows() override { ++toolWindowRefreshes; }
    void showRecentFiles(const RecentMenu&) override {}
};

// One input with the text typed into it, as UTF-8.
struct Typed
{
    InputId id;
    const char* text;
};

// Worked example 1: QN 5,96 kW with the settings below.
const Typed kExample1[] = {{Length, "10"},   {Width, "8"},  {HeatedHeight, "5,5"}, {KOuterWall, "0,5"},
                           {KWindow, "1,3"}, {RFloor, "1"}, {KRoof, "0,3"},        {WindowArea, "20"}};

class BuildingEditorTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    Session session;
    test::ScriptedDialogs dialogs;
    FakeEditorView view;
    // Declared after session, dialogs and view, so those exist before the editor takes them as
    // references.
    BuildingEditor editor{session, dialogs, view};
    int lastBuildingSaves = 0;

    // The program directory ends in a slash because the example settings build their file paths
    // from it.
    void start(bool autoCalc = true)
    {
        session.programDir = dir.path() + QLatin1Char('/');
        SettingsRecord& s = session.settings = test::exampleSettings(session.programDir);
        s.AutoCalcAtStart = autoCalc;
        s.AutoSave = true;
        s.PlausibilityChecks = true;
        // Counts calls instead of saving, so tests can see when the editor keeps the last
        // building.
        editor.setSaveLastBuilding([this] { ++lastBuildingSaves; });
        // As the window starts it: nothing is checked before the start action.
        editor.setStartPending(true);
        editor.start();
        editor.setStartPending(false);
    }

    void type(InputId id, const QString& text) { editor.inputChanged(id, text); }
    void typeAll(std::initializer_list<Typed> typed)
    {
        for (const Typed& t : typed)
            type(t.id, QString::fromUtf8(t.text));
    }
    void typeExample1()
    {
        for (const Typed& t : kExample1)
            type(t.id, QString::fromUtf8(t.text));
    }
};

TEST_F(BuildingEditorTest, StartShowsAnEmptyUncalculatedBuilding)
{
    start();
    EXPECT_TRUE(view.autoCalculation);
    EXPECT_EQ(view.roofCaption, "Da&ch/Decke:");
    EXPECT_FALSE(view.calculateEnabled);
    EXPECT_FALSE(editor.flags().ResultsValid);
    EXPECT_FALSE(editor.flags().StartingUp);
    EXPECT_FALSE(session.file.BuildingModified);
    EXPECT_EQ(lastBuildingSaves, 0);
}

// The road with AutoBerechnen: one change after worked example 1, and what the window shows afterwards.
struct RoadCase
{
    const char* name;
    Typed change;
    bool valid;
    const char* firstLine; // of the red panel; nullptr: green, "": red for incomplete inputs
    const char* secondLine;
};

class RoadTest : public BuildingEditorTest, public ::testing::WithParamInterface<RoadCase>
{
};

TEST_P(RoadTest, ChangeAfterACalculatedBuilding)
{
    const RoadCase& c = GetParam();
    start();
    typeExample1();
    // Precondition for every row: worked example 1 gives 5,96 kW and valid results.
    ASSERT_EQ(view.panel4, "5,96 kW");
    ASSERT_TRUE(view.resultsValid);

    type(c.change.id, QString::fromUtf8(c.change.text));
    EXPECT_EQ(editor.flags().ResultsValid, c.valid);
    EXPECT_EQ(view.resultsValid, c.valid);
    // The panel is emptied exactly when the change leaves the results invalid.
    EXPECT_EQ(view.panel4.isEmpty(), !c.valid);
    if (!c.firstLine) {
        EXPECT_TRUE(view.autoAllowed && !view.autoIncomplete);
    } else if (*c.firstLine == 0) {
        EXPECT_TRUE(view.autoIncomplete);
    } else {
        EXPECT_FALSE(view.autoAllowed);
        EXPECT_EQ(view.autoFirstLine, QString::fromUtf8(c.firstLine));
        EXPECT_EQ(view.autoSecondLine, QString::fromUtf8(c.secondLine));
    }
    // AutoBerechnen never asks and never resets a value.
    EXPECT_TRUE(dialogs.shown.empty());
    // With automatic calculation on, the calculate command stays disabled.
    EXPECT_FALSE(view.calculateEnabled);
}

// The outer wall area of worked example 1 is 2 · (10 + 8) · 5,5 = 198 m², so 200 m² of windows is
// too large and 198 m² is allowed.
const RoadCase kRoadCases[] = {
    {"Recalculated", {KWindow, "1,1"}, true, nullptr, nullptr},
    {"Incomplete", {KRoof, ""}, false, "", nullptr},
    {"KValueTooHigh", {KOuterWall, "11"}, false, "k-Wert eines Bauteils", "ist zu hoch  (> 10)"},
    {"RValueTooHigh", {RFloor, "25"}, false, "R-Wert eines Bauteils", "ist zu hoch  (> 20)"},
    {"WindowsLargerThanWalls",
     {WindowArea, "200"},
     false,
     "Fensterfläche ist größer als",
     "AW-Fläche (198 m²)"},
    // Equal is not larger: the calculation runs with a free-standing wall of 0 m².
    {"WindowsAsLargeAsWalls", {WindowArea, "198"}, true, nullptr, nullptr},
};

// Each instance is named after its row, for example BuildingEditor/RoadTest.KValueTooHigh.
INSTANTIATE_TEST_SUITE_P(BuildingEditor, RoadTest, ::testing::ValuesIn(kRoadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// With automatic calculation on, an implausible value makes the results invalid but stays in the
// record; only the calculate command resets it.
TEST_F(BuildingEditorTest, HighKValueStaysInTheRecordWithAutoCalculation)
{
    start();
    typeExample1();
    type(KOuterWall, "11");
    EXPECT_EQ(session.building.KOuterWall, 11.0f);
}

TEST_F(BuildingEditorTest, CalculateCommandWithoutAutoCalculationRefusesAndResets)
{
    start(false);
    typeExample1();
    // Without automatic calculation, complete inputs only enable the command.
    EXPECT_TRUE(view.calculateEnabled);
    EXPECT_TRUE(view.panel4.isEmpty()); // nothing is calculated before the command
    editor.calculate();
    EXPECT_EQ(view.panel4, "5,96 kW");
    EXPECT_TRUE(editor.flags().ResultsValid);

    // The command's own check: a message, the value reset to 0 and its input focused; the old results are
    // no longer those of the record.
    type(KOuterWall, "11");
    // Results stay visible after the change, but they are marked invalid.
    EXPECT_EQ(view.panel4, "5,96 kW");
    EXPECT_FALSE(view.resultsValid);
    editor.calculate();
    ASSERT_EQ(dialogs.texts(), QStringList{"Der k-Wert der Außenwand ist unrealistisch groß (>10)"});
    EXPECT_EQ(session.building.KOuterWall, 0.0f);
    EXPECT_TRUE(view.focus == KOuterWall);
    EXPECT_FALSE(editor.flags().ResultsValid);
}

TEST_F(BuildingEditorTest, UnreadableTextIsReportedAndNothingCalculated)
{
    start();
    typeExample1();
    // Text that cannot be read as a number opens the input error dialog, and the record counts as
    // not read.
    type(Length, "1,,0");
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(kInputErrorMessage)});
    EXPECT_FALSE(editor.flags().InputsRead);
    EXPECT_FALSE(editor.flags().ResultsValid);
    EXPECT_TRUE(view.panel4.isEmpty());
}

TEST_F(BuildingEditorTest, StoreysFollowTheHeightUntilTyped)
{
    start();
    // The storey count follows the heated height while storeysTyped has not been called; here 8,25
    // gives 3.
    type(HeatedHeight, "8,25");
    EXPECT_EQ(editor.text(Storeys), "3");
    EXPECT_EQ(textOf(view.inputs, Storeys), "3");
    EXPECT_EQ(session.building.Storeys, 3);

    // After storeysTyped, the typed count stays even when the height changes to 2,5.
    editor.storeysTyped();
    type(Storeys, "5");
    type(HeatedHeight, "2,5");
    EXPECT_EQ(editor.text(Storeys), "5");
    EXPECT_EQ(session.building.Storeys, 5);
}

TEST_F(BuildingEditorTest, EveryReadChangeMarksTheBuildingAndKeepsItButNotWhileStarting)
{
    // A second editor that is still waiting for its start: an input change runs no completeness
    // check at all.
    BuildingEditor waiting{session, dialogs, view};
    waiting.setStartPending(true);
    waiting.setSaveLastBuilding([this] { ++lastBuildingSaves; });
    waiting.inputChanged(Length, "10");
    EXPECT_EQ(waiting.counters().CompletenessCheckCount, 0);

    start();
    // One accepted change marks the building modified, calls the save callback once and counts one
    // change.
    type(Length, "10");
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_EQ(lastBuildingSaves, 1);
    EXPECT_EQ(editor.counters().ChangeCount, 1);

    // A check without a change (a loaded building, AutoBerechnen switched) keeps nothing.
    editor.checkCompleteness();
    editor.setAutoCalculation(false);
    EXPECT_EQ(lastBuildingSaves, 1);

    // An unreadable text is no accepted change.
    session.file.BuildingModified = false;
    type(Width, ",,");
    EXPECT_FALSE(session.file.BuildingModified);
    EXPECT_EQ(lastBuildingSaves, 1);

    // With AutoSave off, the building is still marked as modified, but the save callback is not
    // called.
    session.settings.AutoSave = false;
    type(Width, "8");
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_EQ(lastBuildingSaves, 1);
}

TEST_F(BuildingEditorTest, HandOverRunsTheRoadAlsoForTheSameText)
{
    start();
    typeAll({{Length, "10"},
             {Width, "8"},
             {HeatedHeight, "5,5"},
             {KOuterWall, "0,5"},
             {KWindow, "1,3"},
             {RFloor, "1"},
             {KRoof, "0,3"}});
    const int saves = lastBuildingSaves;
    // Handing over the last missing input shows its text, calculates and saves, just as typing
    // would.
    editor.handOver(WindowArea, "20,00");
    EXPECT_EQ(textOf(view.inputs, WindowArea), "20,00");
    EXPECT_EQ(view.panel4, "5,96 kW");
    EXPECT_EQ(lastBuildingSaves, saves + 1);

    const int checks = editor.counters().CompletenessCheckCount;
    // The same text again still counts as a change: one more completeness check and one more save.
    editor.handOver(WindowArea, "20,00");
    EXPECT_EQ(editor.counters().CompletenessCheckCount, checks + 1);
    EXPECT_EQ(lastBuildingSaves, saves + 2);
}

TEST_F(BuildingEditorTest, RoofHandOverIsOneChange)
{
    start();
    typeExample1();
    editor.chooseRoofSpace(true);
    EXPECT_TRUE(view.roofSpaceHeated);
    EXPECT_EQ(view.roofCaption, "Da&ch:");
    EXPECT_TRUE(view.focus == RoofArea);
    EXPECT_TRUE(view.panel4.isEmpty()); // heated with empty roof inputs: incomplete

    const int checks = editor.counters().CompletenessCheckCount;
    // Three roof inputs handed over together cost a single completeness check and give valid
    // results in one step.
    editor.handOverTogether({{RoofArea, "160,0"}, {RoofVolume, "150,0"}, {GableArea, "40,0"}});
    EXPECT_EQ(editor.counters().CompletenessCheckCount, checks + 1);
    EXPECT_EQ(textOf(view.inputs, GableArea), "40,0");
    EXPECT_EQ(session.building.RoofVolume, 150.0f);
    EXPECT_TRUE(editor.flags().ResultsValid);

    // Unheated again: the texts stay, the record's roof fields count nothing.
    editor.chooseRoofSpace(false);
    EXPECT_EQ(view.roofCaption, "De&cke:");
    EXPECT_EQ(editor.text(RoofArea), "160,0");
    EXPECT_EQ(session.building.RoofArea, 0.0f);
}

TEST_F(BuildingEditorTest, CellarFocusDependsOnTheResistanceText)
{
    start();
    editor.chooseCellar(true);
    EXPECT_TRUE(view.cellarHeated);
    // Focus goes to the ground wall's resistance; once a resistance has been typed, choosing a
    // heated cellar focuses the wall height instead.
    EXPECT_TRUE(view.focus == RGroundWall);
    editor.chooseCellar(false);
    type(RGroundWall, "1,2");
    editor.chooseCellar(true);
    EXPECT_TRUE(view.focus == GroundWallHeight);
}

TEST_F(BuildingEditorTest, PresetCanBeTakenBackUntilAComponentIsTyped)
{
    start();
    typeExample1();
    SettingsRecord& s = session.settings;
    // insertPreset(2) reads these preset arrays at index 1, the element set here.
    s.PresetKOuterWall[1] = 0.25f;
    s.PresetKWindow[1] = 0.9f;
    s.PresetRFloor[1] = 3;
    s.PresetKRoof[1] = 0.15f;
    s.PresetRGroundWall[1] = 2.5f;

    editor.insertPreset(2);
    EXPECT_EQ(editor.flags().InsertedPreset, 2);
    EXPECT_EQ(textOf(view.inputs, KOuterWall), "0,25");
    EXPECT_EQ(textOf(view.inputs, RGroundWall), "2,50"); // also into the unheated cellar's input
    EXPECT_TRUE(view.takeBackEnabled);
    EXPECT_TRUE(editor.flags().ResultsValid);

    // Take back restores the component texts from before the preset, written with two decimals.
    // The ground wall shows 0,00 because no value was ever typed for it.
    editor.takeBackComponentValues();
    const char* const before[] = {"0,50", "1,30", "1,00", "0,30", "0,00"};
    for (int i = 0; i < kComponentValues; ++i)
        EXPECT_EQ(editor.text(kComponentInputs[i]), QString::fromLatin1(before[i])) << i;
    EXPECT_FALSE(view.takeBackEnabled);
    EXPECT_EQ(session.building.KOuterWall, 0.5f);

    editor.insertPreset(2);
    // Typing a component after a preset ends take back and makes the typed value the remembered
    // one; index 1 is the window k-value, the same order as the before list.
    type(KWindow, "1,1");
    EXPECT_FALSE(view.takeBackEnabled);
    EXPECT_EQ(editor.rememberedValues()[1], 1.1f);
}

TEST_F(BuildingEditorTest, PresetFocusesAnEmptyWindowAreaOnlyWithTheDimensions)
{
    start();
    typeAll({{Length, "10"}, {Width, "8"}});
    editor.insertPreset(7);
    // With only length and width known, preset 7 does not focus the empty window area.
    EXPECT_TRUE(view.focus != WindowArea);
    type(HeatedHeight, "5,5");
    editor.insertPreset(7);
    EXPECT_TRUE(view.focus == WindowArea);
}

} // namespace
