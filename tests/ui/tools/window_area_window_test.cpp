// The window-area calculator through the main window: list, estimate, hand-over, cancel and refill.

#include "geometry_tools_fixture.h"
#include "ui/tools/window_area_window.h"

#include "files/building_file.h"
#include "model/program_files.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;
using namespace orv::test;

namespace {

// Fixture built on the geometry-tools base; tests reach the calculator through tools() and the
// main window's fields through edit() and session().
class WindowAreaWindowTest : public GeometryToolsTest
{
  protected:
    // start() runs before each test body, so a test can type into the main window straight away.
    void SetUp() override { start(); }

    // Opens the calculator through the main window's command and makes it the active window so key
    // clicks reach it. The checks are EXPECT, not ASSERT, so a null window is reported but still
    // returned.
    WindowAreaWindow* open()
    {
        command("AFensterflaeche")->trigger();
        WindowAreaWindow* w = tools().windowAreaWindow();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        QApplication::setActiveWindow(w);
        return w;
    }
    // Reads the text of one list item and assumes that item exists.
    QString cell(WindowAreaWindow* w, int row, int column) { return w->list()->item(row, column)->text(); }
    // Row 0 is 4 × 1,01 m × 1,26 m = 5,09 m² and row 1 is 2 × 2,00 m × the default 1,2 m = 4,80
    // m², 9,89 m² together. The row 0 width is typed with a point to check that it becomes a
    // comma.
    void typeExampleList(WindowAreaWindow* w)
    {
        typeCell(w->list(), 0, 0, "4");
        typeCell(w->list(), 0, 1, "1.01");
        typeCell(w->list(), 0, 2, "1,26");
        typeCell(w->list(), 1, 0, "2");
        typeCell(w->list(), 1, 1, "2,00");
    }
    void typePercent(WindowAreaWindow* w, const QString& keys)
    {
        // Selecting everything first makes the keys replace the percentage instead of adding to
        // it.
        w->percentEdit()->selectAll();
        QTest::keyClicks(w->percentEdit(), keys);
    }
};

TEST_F(WindowAreaWindowTest, FreshListAndItsHeaders)
{
    typeExample1();
    // Opened by a key on the window-area field instead of the command, the window must show the
    // same fresh list.
    toolKey(InputId::WindowArea, 'b');
    WindowAreaWindow* w = tools().windowAreaWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Fensterfläche berechnen ");
    QTableWidget* list = w->list();
    EXPECT_EQ(list->rowCount(), 10);
    EXPECT_EQ(list->verticalHeaderItem(0)->text(), "Fenster 1");
    EXPECT_EQ(list->verticalHeaderItem(9)->text(), "Fenster 10");
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"Anzahl", "Breite [m]", "Höhe [m]", "Fläche [m²]"}));
    // Every fresh row defaults to count 1, no width and height 1,2, so nothing is summed and the
    // result line stays empty.
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(cell(w, row, 0), "1");
        EXPECT_EQ(cell(w, row, 1), "");
        EXPECT_EQ(cell(w, row, 2), "1,2");
    }
    EXPECT_EQ(w->firstLine()->text(), "");
    EXPECT_FALSE(w->handOverButton()->isEnabled());
    EXPECT_FALSE(w->percentEdit()->isEnabled());
    // 198 m² is the free-standing outer wall area that the first example gives; the percentage
    // lines refer to it.
    EXPECT_EQ(w->wallArea(), 198.0f);
    expectCaptionsHaveBuddies(w);
    EXPECT_EQ(w->cancelButton()->toolTip(),
              "Abbrechen ohne die Fläche zu übernehmen (Angaben bleiben erhalten)");
}

TEST_F(WindowAreaWindowTest, ListHandOverReachesTheMainWindowAndRecalculates)
{
    typeExample1();
    // The load before hand-over, so the test can see it change once the new area is taken over.
    ASSERT_EQ(text("buildingLoadPanel"), "5,96 kW");
    WindowAreaWindow* w = open();
    typeExampleList(w);
    EXPECT_EQ(cell(w, 0, 1), "1,01"); // the point became a comma
    EXPECT_EQ(cell(w, 0, 3), "5,09");
    EXPECT_EQ(cell(w, 1, 3), "4,80");
    EXPECT_EQ(cell(w, 2, 3), "0,00");
    // 9,89 / 198 = 4,99 %, shown rounded as 5,0%.
    EXPECT_EQ(w->firstLine()->text(), "Berechnete Fensterfläche: 9,89 m²");
    EXPECT_EQ(w->secondLine()->text(), "( = 5,0% von 198 m² Außenwandfläche freistehend)");
    EXPECT_EQ(session().building.WindowArea, 20.0f); // still the main window's field
    ASSERT_TRUE(w->handOverButton()->isEnabled());

    w->handOverButton()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(edit(InputId::WindowArea)->text(), "9,89");
    EXPECT_FLOAT_EQ(session().building.WindowArea, 9.89f);
    EXPECT_TRUE(session().building.HasWindowList);
    EXPECT_NE(text("buildingLoadPanel"), "5,96 kW");
    EXPECT_NE(text("buildingLoadPanel"), "");
    // After hand-over, focus goes back to the window-area field of the main window.
    QApplication::setActiveWindow(&window());
    EXPECT_TRUE(edit(InputId::WindowArea)->hasFocus());

    // Reopened, the list is the one typed.
    open();
    // The reopened cells are filled again from the kept entries, so the count 4 reads 4,0 and the
    // untouched default height reads 1,20.
    EXPECT_EQ(cell(w, 0, 0), "4,0");
    EXPECT_EQ(cell(w, 0, 1), "1,01");
    EXPECT_EQ(cell(w, 1, 2), "1,20");
    EXPECT_EQ(w->firstLine()->text(), "Berechnete Fensterfläche: 9,89 m²");
}

TEST_F(WindowAreaWindowTest, UnreadableCellShowsTheErrorInRed)
{
    typeExample1();
    WindowAreaWindow* w = open();
    // A second comma makes the width unreadable.
    typeCell(w->list(), 0, 1, "1,2,");
    EXPECT_EQ(w->firstLine()->text(), "EINGABEFEHLER!  -  Bitte korrigieren.");
    EXPECT_EQ(w->firstLine()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(w->handOverButton()->isEnabled());
    typeCell(w->list(), 0, 1, "1,25");
    // 1 × 1,25 × 1,2 = 1,50, and the red colour goes away together with the error.
    EXPECT_EQ(w->firstLine()->text(), "Berechnete Fensterfläche: 1,50 m²");
    EXPECT_NE(w->firstLine()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(WindowAreaWindowTest, TypingInsideACellKeepsTheCursorAndCountsAtOnce)
{
    typeExample1();
    WindowAreaWindow* w = open();
    QTableWidget* list = w->list();
    list->setFocus();
    list->setCurrentCell(0, 1);
    // A key on the current cell opens an editor that already holds the "1".
    QTest::keyClicks(list, "1");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), "Breite [m]");
    EXPECT_TRUE(editor->alignment() & Qt::AlignRight);
    QTest::keyClicks(editor, "25");
    QTest::keyClick(editor, Qt::Key_Home);
    // Home followed by "3." puts the 3 in front of 125, and the point turns into a comma in place,
    // giving 3,125 with the cursor kept where it was.
    QTest::keyClicks(editor, "3.");
    EXPECT_EQ(editor->text(), "3,125");
    EXPECT_EQ(cell(w, 0, 1), "3,125");
    EXPECT_EQ(cell(w, 0, 3), "3,75"); // 1 x 3,125 m x 1,2 m, before the cell is left
}

TEST_F(WindowAreaWindowTest, EstimateHandOverAndReopening)
{
    typeExample1();
    WindowAreaWindow* w = open();
    // Ticking the box moves input from the list to the percentage and records the choice in the
    // session at once, before any hand-over.
    w->estimateBox()->click();
    EXPECT_TRUE(w->percentEdit()->isEnabled());
    EXPECT_FALSE(w->list()->isEnabled());
    EXPECT_TRUE(w->percentEdit()->hasFocus());
    EXPECT_TRUE(session().building.WindowAreaEstimated);
    typePercent(w, "99,5");
    // 99 % is the highest percentage accepted; above it nothing can be handed over.
    EXPECT_EQ(w->firstLine()->text(), "Der Prozentsatz ist zu hoch (max. 99%)");
    EXPECT_FALSE(w->handOverButton()->isEnabled());
    typePercent(w, "20");
    // 20 % of 198 m² = 39,60 m².
    EXPECT_EQ(w->firstLine()->text(), "Geschätzte Fensterfläche: 39,60 m²");
    EXPECT_EQ(w->secondLine()->text(), "( = 20% von 198 m² Außenwandfläche freistehend)");
    w->handOverButton()->click();
    EXPECT_EQ(edit(InputId::WindowArea)->text(), "39,60");
    EXPECT_FLOAT_EQ(session().building.WindowArea, 39.6f);

    open();
    EXPECT_TRUE(w->estimateBox()->isChecked());
    EXPECT_EQ(w->percentEdit()->text(), "20");
    EXPECT_EQ(w->firstLine()->text(), "Geschätzte Fensterfläche: 39,60 m²");

    // Unticked, the list counts again.
    w->estimateBox()->click();
    EXPECT_FALSE(session().building.WindowAreaEstimated);
    EXPECT_TRUE(w->list()->isEnabled());
    // No width was typed in this test, so once unticked the list gives no area and the line is
    // empty.
    EXPECT_EQ(w->firstLine()->text(), "");
}

TEST_F(WindowAreaWindowTest, EstimateWithoutDimensionsOffersToGoThere)
{
    // Only the length is given, so the wall area is zero and the estimate is refused.
    type(InputId::Length, "10");
    WindowAreaWindow* w = open();
    EXPECT_FALSE(w->wallArea());
    // The answer No leaves the box unticked and the window open, with the reason shown in its two
    // lines.
    dialogs.script.answers = {MessageAnswer::No};
    w->estimateBox()->click();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].caption, "Abschätzen geht nicht");
    EXPECT_EQ(dialogs.script.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(w->estimateBox()->isChecked());
    EXPECT_FALSE(session().building.WindowAreaEstimated);
    EXPECT_EQ(w->firstLine()->text(), "Vor der Abschätzung der Fensterfläche");
    EXPECT_EQ(w->secondLine()->text(), "müssen Sie die Gebäudelänge, -breite und -höhe angeben.");
    EXPECT_TRUE(w->isVisible());

    // The answer Yes closes the calculator and puts focus on the width field of the main window.
    dialogs.script.answers = {MessageAnswer::Yes};
    w->estimateBox()->click();
    EXPECT_FALSE(w->isVisible());
    QApplication::setActiveWindow(&window());
    EXPECT_TRUE(edit(InputId::Width)->hasFocus());
}

TEST_F(WindowAreaWindowTest, CancelKeepsTheEntriesButNotTheArea)
{
    typeExample1();
    WindowAreaWindow* w = open();
    typeExampleList(w);
    // Cancel leaves the area field and the value at 20 but keeps the typed list in the building
    // record.
    w->cancelButton()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(edit(InputId::WindowArea)->text(), "20");
    EXPECT_EQ(session().building.WindowArea, 20.0f);
    EXPECT_TRUE(session().building.HasWindowList);
    EXPECT_EQ(session().building.WindowCount[0], 4.0f);
    open();
    // Escape closes the window like cancel.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// What the window keeps in the record is a change of the building, though nothing was handed over;
// opening the window is none.
TEST_F(WindowAreaWindowTest, KeptEntriesChangeTheBuilding)
{
    // With autosave on, a change to the building writes the auto-save file. Saving to Haus.orv
    // first leaves the building unmodified, and deleting the auto-save file means its return
    // proves a write.
    session().settings.AutoSave = true;
    typeExample1();
    dialogs.script.files = {programDir() + "Haus.orv"};
    QTest::keyClick(edit(InputId::Length), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(session().file.BuildingModified);
    const QString autoSave = programDir() + QLatin1String(kAutoSaveFileName);
    QFile::remove(autoSave);

    WindowAreaWindow* w = open();
    // Opening the window alone neither marks the building nor writes the file.
    EXPECT_FALSE(session().file.BuildingModified);
    EXPECT_FALSE(QFile::exists(autoSave));
    typeCell(w->list(), 0, 1, "1,01");
    EXPECT_TRUE(session().file.BuildingModified);
    ASSERT_TRUE(QFile::exists(autoSave));
    // Each kept entry is read back from the auto-save file: the width, the estimate flag, and 15 %
    // stored as the fraction 0,15.
    EXPECT_FLOAT_EQ(readBuildingFile(autoSave)->WindowWidth[0], 1.01f);
    w->estimateBox()->click();
    EXPECT_TRUE(readBuildingFile(autoSave)->WindowAreaEstimated);
    typePercent(w, "15");
    EXPECT_FLOAT_EQ(readBuildingFile(autoSave)->WindowFraction, 0.15f);
    w->cancelButton()->click();

    // Nothing was handed over, yet closing still asks to save because the kept entries changed the
    // building.
    expectClosingAsksToSave();
}

// Closing and reopening the window changes nothing: the texts come back as typed, the area as computed.
TEST_F(WindowAreaWindowTest, ReopeningKeepsEveryDecimal)
{
    typeExample1();
    WindowAreaWindow* w = open();
    typeCell(w->list(), 0, 0, "2,5");
    typeCell(w->list(), 0, 1, "1,125");
    // 2,5 × 1,125 × 1,2 = 3,375, shown as 3,38.
    EXPECT_EQ(w->firstLine()->text(), "Berechnete Fensterfläche: 3,38 m²");
    w->cancelButton()->click();
    open();
    EXPECT_EQ(cell(w, 0, 0), "2,5");
    EXPECT_EQ(cell(w, 0, 1), "1,125");
    EXPECT_EQ(cell(w, 0, 2), "1,20");
    // The record holds the width 1,125 exactly; only the area on display is rounded.
    EXPECT_FLOAT_EQ(session().building.WindowWidth[0], 1.125f);
    EXPECT_EQ(w->firstLine()->text(), "Berechnete Fensterfläche: 3,38 m²");

    // 12,5 % of 198 = 24,75 m², and 0,4 % of 198 = 0,792, shown as 0,79.
    const std::pair<const char*, const char*> estimates[] = {{"12,5", "24,75"}, {"0,4", "0,79"}};
    for (const auto& [percent, area] : estimates) {
        // Reopening keeps the box ticked, so from the second pass on another click would untick
        // it.
        if (!w->estimateBox()->isChecked())
            w->estimateBox()->click();
        typePercent(w, QString::fromUtf8(percent));
        const QString line = QStringLiteral("Geschätzte Fensterfläche: %1 m²").arg(QString::fromUtf8(area));
        EXPECT_EQ(w->firstLine()->text(), line);
        QTest::keyClick(w, Qt::Key_Escape);
        open();
        EXPECT_EQ(w->percentEdit()->text(), percent);
        // The percentage is streamed into the check so a failure names its case.
        EXPECT_EQ(w->firstLine()->text(), line) << percent;
    }
}

TEST_F(WindowAreaWindowTest, RefillDeterminesTheWallAreaAgain)
{
    typeExample1();
    // A heated roof space with a 32 m² gable adds the gable to the wall area: 198 + 32 = 230.
    control<QAbstractButton>("roofSpaceHeatedOption")->click();
    type(InputId::GableArea, "32");
    WindowAreaWindow* w = open();
    EXPECT_EQ(w->wallArea(), 230.0f);
    w->estimateBox()->click();
    typePercent(w, "20");
    EXPECT_EQ(w->secondLine()->text(), "( = 20% von 230 m² Außenwandfläche freistehend)");

    // Another building shown: its dimensions and its list.
    retype(InputId::Length, "12");
    // With both flags cleared, the refill has to show a fresh list and no estimate.
    session().building.WindowAreaEstimated = false;
    session().building.HasWindowList = false;
    window().refreshToolWindows();
    EXPECT_EQ(w->wallArea(), 252.0f); // 2 · (12 + 8) · 5,5 + 32
    EXPECT_FALSE(w->estimateBox()->isChecked());
    // A fresh list shows the default as 1,2, unlike the 1,20 of a list filled from kept entries.
    EXPECT_EQ(cell(w, 0, 2), "1,2");
}

} // namespace
