// The road of one keystroke: key filters, tool letters, the storeys control and input reading.

#include "main_window_fixture.h"

#include <QToolButton>

using namespace orv;
using namespace orv::test;

namespace {

// Starting in SetUp gives every test here a started program with its window shown and the start
// timer run.
class KeyRoadTest : public MainWindowTest
{
  protected:
    void SetUp() override { start(); }
};

// In "1x-y2 ;+e3" the letters, minus, space, semicolon and plus are all dropped, leaving "123".
TEST_F(KeyRoadTest, DecimalPointBecomesCommaAndLettersAreSwallowed)
{
    // State: new building. Action: type into Länge. Expected: "." is the decimal comma, letters vanish.
    type(InputId::Length, "2.5");
    EXPECT_EQ(edit(InputId::Length)->text(), "2,5");
    EXPECT_EQ(session().building.BuildingLength, 2.5f);

    retype(InputId::Width, "1x-y2 ;+e3");
    EXPECT_EQ(edit(InputId::Width)->text(), "123");
    EXPECT_EQ(editor().counters().LastKey, "3");
}

// In the storeys input both '.' and ',' are dropped, so "1.2,b" reads as 12.
TEST_F(KeyRoadTest, StoreysTakeDigitsOnly)
{
    retype(InputId::Storeys, "1.2,b");
    EXPECT_EQ(edit(InputId::Storeys)->text(), "12");
    EXPECT_EQ(session().building.Storeys, 12);
}

// Trace: "12,5", then Backspace gives "12,", Home moves to the start and Delete gives "2,"; a
// trailing comma still reads as 2.
TEST_F(KeyRoadTest, BackspaceAndEditingKeysKeepWorking)
{
    type(InputId::Length, "12,5");
    QTest::keyClick(edit(InputId::Length), Qt::Key_Backspace);
    QTest::keyClick(edit(InputId::Length), Qt::Key_Home);
    QTest::keyClick(edit(InputId::Length), Qt::Key_Delete);
    EXPECT_EQ(edit(InputId::Length)->text(), "2,");
    EXPECT_EQ(session().building.BuildingLength, 2.0f);
}

// The hooks replace the tools and only record their requests. 'b' in the outer-wall input and 'K'
// in the floor input each raise one request; Length has no tool, so its "bk" raises none and is
// simply dropped.
TEST_F(KeyRoadTest, ToolLettersAskForTheInputsToolAndNeverReachTheText)
{
    std::vector<ToolRequest> requests;
    for (const ComponentTool tool : {ComponentTool::LayerCalculator, ComponentTool::KRConversion,
                                     ComponentTool::WindowArea, ComponentTool::Roof})
        window().setToolHook(tool, [&](const ToolRequest& r) { requests.push_back(r); });
    type(InputId::KOuterWall, "0,5b");
    type(InputId::RFloor, "1K");
    type(InputId::Length, "7bk");
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "0,5");
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1");
    EXPECT_EQ(edit(InputId::Length)->text(), "7");
    const std::vector<ToolRequest> expected = {{ComponentTool::LayerCalculator, 1},
                                               {ComponentTool::KRConversion, 4}};
    EXPECT_EQ(requests, expected);

    // A double-click raises a tool request as a letter does, but only on an input that has a tool:
    // KRoof does, Width does not.
    requests.clear();
    QTest::mouseDClick(edit(InputId::KRoof), Qt::LeftButton);
    QTest::mouseDClick(edit(InputId::Width), Qt::LeftButton);
    const std::vector<ToolRequest> roof = {{ComponentTool::LayerCalculator, 2}};
    EXPECT_EQ(requests, roof);
}

// The cases sit on either side of whole storeys of 2,75 m: 5,5 is 2 × 2,75 and gives 2 while 5,4
// stays at 1; 8,25 is 3 × 2,75 and gives 3 while 8,2 stays at 2.
TEST_F(KeyRoadTest, HeightSuggestsStoreysUntilTheUserSetsThem)
{
    const struct
    {
        const char* height;
        const char* storeys;
    } cases[] = {{"2,75", "1"}, {"5,4", "1"}, {"5,5", "2"}, {"8,2", "2"}, {"8,25", "3"}};
    for (const auto& c : cases) {
        retype(InputId::HeatedHeight, c.height);
        EXPECT_EQ(edit(InputId::Storeys)->text(), c.storeys) << c.height;
    }
    EXPECT_EQ(session().building.Storeys, 3);

    // Once storeys are typed by hand, a new height no longer overrides them, but the height itself
    // is still read.
    retype(InputId::Storeys, "4");
    retype(InputId::HeatedHeight, "11");
    EXPECT_EQ(edit(InputId::Storeys)->text(), "4");
    EXPECT_EQ(session().building.HeatedHeight, 11.0f);
}

// One step with the arrow keys is enough to clear StoreysFollowHeight, so a later height of 9
// leaves the storeys at 2.
TEST_F(KeyRoadTest, UpDownStepsWithinOneToFiftyAndStopsTheSuggestion)
{
    InputEdit* storeys = edit(InputId::Storeys);
    storeys->setFocus();
    QTest::keyClick(storeys, Qt::Key_Down);
    EXPECT_EQ(storeys->text(), "1");
    QTest::keyClick(storeys, Qt::Key_Up);
    EXPECT_EQ(storeys->text(), "2");
    EXPECT_FALSE(editor().flags().StoreysFollowHeight);
    retype(InputId::HeatedHeight, "9");
    EXPECT_EQ(storeys->text(), "2");

    // At 50 the first arrow (up) changes nothing, and the second (down) steps to 49, which is read
    // into the building.
    retype(InputId::Storeys, "50");
    const auto arrows = control("storeysUpDown")->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(storeys->text(), "50");
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    EXPECT_EQ(storeys->text(), "49");
    EXPECT_EQ(session().building.Storeys, 49);
}

// "8," reads as 8; a second comma makes "8,," unreadable, which shows one message, clears
// InputsRead and keeps the values read before it.
TEST_F(KeyRoadTest, UnreadableTextIsReportedAndKeepsTheOldValues)
{
    type(InputId::Length, "10");
    type(InputId::Width, "8,");
    EXPECT_TRUE(dialogs.script.shown.empty());
    type(InputId::Width, ",");
    ASSERT_EQ(dialogs.script.texts(),
              QStringList{"Eingabefehler in einem Eingabefeld!\r\rBitte korrigieren."});
    EXPECT_FALSE(editor().flags().InputsRead);
    EXPECT_EQ(session().building.BuildingLength, 10.0f);
    EXPECT_EQ(session().building.BuildingWidth, 8.0f); // read before the failing text

    // Backspace back to the readable "8," sets InputsRead again without another message.
    QTest::keyClick(edit(InputId::Width), Qt::Key_Backspace);
    EXPECT_TRUE(editor().flags().InputsRead);
    EXPECT_EQ(dialogs.script.shown.size(), 1u);
}

// ",8" is typed the way 0,8 is often written: the comma alone is a number not yet typed, no error.
TEST_F(KeyRoadTest, ALeadingCommaIsANumberStillBeingTyped)
{
    // Example 1 gives a building load of 5,96 kW, so the empty panel below proves the lone comma
    // stopped the result.
    typeExample1();
    ASSERT_EQ(text("buildingLoadPanel"), "5,96 kW");
    retype(InputId::KWindow, ",");
    EXPECT_TRUE(dialogs.script.shown.empty());
    EXPECT_TRUE(editor().flags().InputsRead);
    EXPECT_EQ(session().building.KWindow, 0.0f);
    EXPECT_EQ(text("buildingLoadPanel"), "") << "incomplete until the digit follows";
    QTest::keyClicks(edit(InputId::KWindow), "8");
    EXPECT_EQ(edit(InputId::KWindow)->text(), ",8");
    EXPECT_FLOAT_EQ(session().building.KWindow, 0.8f);
    EXPECT_NE(text("buildingLoadPanel"), "");
    EXPECT_TRUE(dialogs.script.shown.empty());
}

// The field shows "1," but LastKey keeps the typed '.'; each of the two keys counts once as a key
// press, a change and a read.
TEST_F(KeyRoadTest, EveryChangeCountsAndMarksTheBuildingModified)
{
    EXPECT_FALSE(session().file.BuildingModified);
    const RoadCounters before = editor().counters();
    type(InputId::Length, "1.");
    const RoadCounters after = editor().counters();
    EXPECT_TRUE(session().file.BuildingModified);
    EXPECT_EQ(after.KeyPressCount - before.KeyPressCount, 2);
    EXPECT_EQ(after.ChangeCount - before.ChangeCount, 2);
    EXPECT_EQ(after.ReadCount - before.ReadCount, 2);
    EXPECT_EQ(after.LastKey, ".");
}

// The hook runs once per change while AutoSave is on, so "12" saves twice; with AutoSave off, "3"
// saves nothing.
TEST_F(KeyRoadTest, ChangesAreSavedAsLastBuildingOnlyWithAutoSave)
{
    int saves = 0;
    editor().setSaveLastBuilding([&] { ++saves; });
    type(InputId::Length, "12");
    EXPECT_EQ(saves, 2);

    session().settings.AutoSave = false;
    type(InputId::Length, "3");
    EXPECT_EQ(saves, 2);
}

// A window whose startup has not finished ignores typed input, and finishStartup then resets the
// building, clearing the typed "5".
TEST_F(KeyRoadTest, NothingIsReadBeforeTheStartTimer)
{
    // A fresh window: its start timer is still pending.
    Session fresh;
    fresh.settings = exampleSettings(programDir());
    MainWindow pending(fresh, dialogs);
    QTest::keyClicks(pending.input(InputId::Length), "5");
    EXPECT_EQ(fresh.building.BuildingLength, 0.0f);
    pending.finishStartup();
    EXPECT_EQ(pending.input(InputId::Length)->text(), ""); // the start action resets the building
}

// The designation keeps letters and dots that the number inputs swallow, and is cut at 60
// characters: 8 typed plus 70 more is 78, stored as 60.
TEST_F(KeyRoadTest, DesignationIsCopiedIntoTheBuilding)
{
    auto* designation = control<QLineEdit>("designationInput");
    designation->setFocus();
    QTest::keyClicks(designation, "Haus b.k");
    EXPECT_EQ(session().building.BuildingName, "Haus b.k");
    EXPECT_TRUE(session().building.HasBuildingInfo);
    QTest::keyClicks(designation, QString(70, QLatin1Char('x')));
    EXPECT_EQ(session().building.BuildingName.size(), 60);
}

} // namespace
