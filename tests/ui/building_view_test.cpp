// The main window as the building-file commands see it: a file opened by path is shown and calculated,
// a new building empties it again, the recent-file entries appear.

#include "main_window_fixture.h"

#include "files/building_file.h"
#include "files/building_files.h"

#include <QMenu>
#include <QMenuBar>

using namespace orv;
using namespace orv::test;

namespace {

// Every test starts the main window with the example 2 settings.
class BuildingViewTest : public MainWindowTest
{
  protected:
    void SetUp() override { start(example2Settings(programDir())); }
};

TEST_F(BuildingViewTest, OpenedFileIsShownAndCalculated)
{
    // A copy of the session's record, so every field not set below keeps the session's value.
    BuildingRecord b = session().building;
    b.BuildingLength = 12;
    b.BuildingWidth = 9;
    b.HeatedHeight = 5;
    b.GroundWallHeight = 2.5f;
    b.WindowArea = 30;
    b.RoofArea = 160;
    b.GableArea = 40;
    b.RoofVolume = 150;
    b.KOuterWall = 0.4f;
    b.KWindow = 1.6f;
    b.KRoof = 0.25f;
    b.RFloor = 1.5f;
    b.RGroundWall = 1.2f;
    b.Storeys = 3;
    b.RoofSpaceHeated = true;
    b.CellarHeated = true;
    b.HasBuildingInfo = true;
    b.BuildingName = "Beispiel 2";
    const QString path = programDir() + "Beispiel 2.orv";
    ASSERT_TRUE(writeBuildingFile(path, b));

    // BuildingFiles is built directly over the fixture's session, dialogs and window, without the
    // menu commands.
    BuildingFiles files(session(), dialogs, window());
    // openFileToOpen reads the path from FileToOpen, so the path is set first.
    session().file.FileToOpen = path;
    EXPECT_EQ(files.openFileToOpen(), OpenOutcome::Opened);
    EXPECT_EQ(edit(InputId::Length)->text(), "12,00");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "160,0");
    EXPECT_TRUE(edit(InputId::RoofArea)->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>("cellarHeatedOption")->isChecked());
    EXPECT_EQ(control<QLineEdit>("designationInput")->text(), "Beispiel 2");
    // The same 9,76 kW as example 2 typed by hand in the other tests.
    EXPECT_EQ(text("buildingLoadPanel"), "9,76 kW");
    EXPECT_EQ(window().windowTitle(), "kvz Orvenna   [Beispiel 2]");
    // Showing an opened file is no change, and no message appears.
    EXPECT_FALSE(session().file.BuildingModified);
    EXPECT_TRUE(dialogs.script.shown.empty());

    // Typing after the open is a change again; a new building empties everything.
    type(InputId::KWindow, "0");
    EXPECT_TRUE(session().file.BuildingModified);
    // resetBuilding empties the inputs and the results and switches the roof space back to
    // unheated. The calculate command goes off with them.
    files.resetBuilding();
    EXPECT_EQ(edit(InputId::Length)->text(), "");
    EXPECT_EQ(text("buildingLoadPanel"), "");
    EXPECT_TRUE(control<QAbstractButton>("roofSpaceUnheatedOption")->isChecked());
    EXPECT_FALSE(command("AHLBerechnen")->isEnabled());
    EXPECT_EQ(window().windowTitle(), "kvz Orvenna   [Neues Gebäude]");
}

TEST_F(BuildingViewTest, RecentFileEntriesAndTheirSeparator)
{
    // Only the first entry is set, so the second recent action must stay hidden.
    RecentMenu menu;
    menu.entries[0] = "&1  Haus Meier";
    menu.separatorVisible = true;
    window().showRecentFiles(menu);
    EXPECT_TRUE(command("ADatei1")->isVisible());
    EXPECT_EQ(command("ADatei1")->text(), "&1  Haus Meier");
    EXPECT_FALSE(command("ADatei2")->isVisible());
    const QList<QAction*> file = window().menuBar()->actions()[0]->menu()->actions();
    // The second-to-last action in the Datei menu is taken to be the separator before the recent
    // files.
    EXPECT_TRUE(file[file.size() - 2]->isVisible());
}

} // namespace
