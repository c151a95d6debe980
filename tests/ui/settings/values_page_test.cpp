// The settings window's values page and the window as a whole: opening, checks, saving, cancel, Esc,
// hiding and closing with every window.

#include "ui/settings/settings_window_fixture.h"

#include "core/results_display.h"
#include "files/building_file.h"

#include <QAccessible>

using namespace orv;
using namespace orv::test;

namespace {

using F = DefaultsField;

TEST_F(SettingsWindowTest, F8OpensTheValuesWithTheOpenBuildingsRoomTemperatureFocused)
{
    start();
    SettingsWindow* w = open(Qt::Key_F8);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Einstellungen von Orvenna");
    // The window offers no maximize button.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The window's top is 68 pixels below the main window's frame top.
    EXPECT_EQ(w->y(), window().frameGeometry().top() + 68);
    EXPECT_EQ(page(), w->valuesPage());
    EXPECT_EQ(w->focusWidget(), values(F::RoomTemperature));
    EXPECT_EQ(values(F::DefaultOutdoorTemperature)->text(), "-12");
    EXPECT_EQ(values(F::DefaultMinAirChange)->text(), "0,5");
    EXPECT_EQ(values(F::UsableAreaPercent)->text(), "70");
    // The fourth button's text and visibility follow the current page; on the values page it shows
    // "&Übertragen".
    EXPECT_TRUE(w->fourthButton()->isVisible());
    EXPECT_EQ(w->fourthButton()->text(), "&Übertragen");
    EXPECT_TRUE(w->saveButton()->isEnabled());
    EXPECT_TRUE(app->settingsCommands().SettingsWindowOpen());

    // The key filters: "." becomes ",", letters are dropped, the minus only in outside temperatures.
    retypeField(values(F::MinAirChange), "0.7a");
    EXPECT_EQ(values(F::MinAirChange)->text(), "0,7");
    // Room temperature accepts neither a minus nor letters, so "-2x1" gives "21".
    retypeField(values(F::RoomTemperature), "-2x1");
    EXPECT_EQ(values(F::RoomTemperature)->text(), "21");

    // F9 and F10 reach the other pages, here and from the main window alike.
    QTest::keyClick(w->focusWidget(), Qt::Key_F9);
    EXPECT_EQ(page(), w->optionsPage());
    EXPECT_FALSE(w->fourthButton()->isVisible());
    // F10 from the main window raises the existing window rather than creating a new one, and its
    // typed entries remain.
    open(Qt::Key_F10);
    EXPECT_EQ(settingsWindow(), w);
    EXPECT_EQ(page(), w->presetPage());
    EXPECT_EQ(w->fourthButton()->text(), "&Berechnen");
    // On the preset page the factory button's text depends on the selected slot.
    EXPECT_EQ(w->factoryButton()->text(), "&Löschen"); // slot 7 at start
    EXPECT_EQ(values(F::RoomTemperature)->text(), "21") << "a raised window keeps its entries";
}

TEST_F(SettingsWindowTest, OneSaveShowsEveryRangeMessageInOrderAndStoresNothing)
{
    start();
    open(Qt::Key_F8);
    // Three values are each just outside their range. One save shows all three messages in field
    // order instead of stopping at the first.
    retypeField(values(F::DefaultRoomTemperature), "101");
    retypeField(values(F::GroundwaterTemperature), "21");
    retypeField(values(F::MinAirChange), "51");
    clickSave();
    EXPECT_EQ(dialogs.script.texts(),
              (QStringList{"Geben Sie einen gültigen Wert für die Raumtemperatur ein (5 bis 100 °C).",
                           "Geben Sie einen gültigen Wert für die Grundwassertemperatur ein (< 20 °C).",
                           "Geben Sie einen gültigen Wert für den Mindestluftwechsel ein (0 bis 50)."}));
    EXPECT_EQ(dialogs.script.shown.back().icon, MessageIcon::Error);
    ASSERT_NE(settingsWindow(), nullptr) << "the window stays open";
    // Focus goes to the last field that failed.
    EXPECT_EQ(settingsWindow()->focusWidget(), values(F::MinAirChange));
    // Nothing is stored: the default and the building keep their start values of 20 and 10.
    EXPECT_EQ(session().settings.DefaultRoomTemperature, 20);
    EXPECT_EQ(session().building.GroundwaterTemperature, 10);

    // The limits themselves pass.
    retypeField(values(F::DefaultRoomTemperature), "100");
    retypeField(values(F::GroundwaterTemperature), "20");
    retypeField(values(F::MinAirChange), "50");
    clickSave();
    // The count is still three, so the save at the limits raised no new message.
    EXPECT_EQ(dialogs.script.shown.size(), 3u);
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_EQ(storedSettings().DefaultRoomTemperature, 100);
    EXPECT_EQ(session().building.GroundwaterTemperature, 20);
    EXPECT_FLOAT_EQ(session().building.MinAirChange, 50.0f);
}

TEST_F(SettingsWindowTest, ZeroOutsideTemperatureCannotBeSavedButMinusZeroCan)
{
    start();
    open(Qt::Key_F8);
    // An outside temperature of 0 disables the save button as soon as it is typed.
    retypeField(values(F::OutsideTemperature), "0");
    EXPECT_FALSE(settingsWindow()->saveButton()->isEnabled());
    // "-0" enables saving again and is stored as 0 without any message.
    retypeField(values(F::OutsideTemperature), "-0");
    EXPECT_TRUE(settingsWindow()->saveButton()->isEnabled());
    clickSave();
    EXPECT_TRUE(dialogs.script.shown.empty());
    EXPECT_EQ(session().building.OutsideTemperature, 0);
}

TEST_F(SettingsWindowTest, SavingRoundsZWritesTheFileAndRecalculatesTheBuilding)
{
    start();
    typeExample1();
    ASSERT_TRUE(editor().flags().ResultsValid);
    const QString before = text("transmissionLoadPanel");
    open(Qt::Key_F8);
    retypeField(values(F::RoomTemperature), "22");
    // Shares are rounded to one decimal on save: 0,55 is stored as 0,6, and 0,44 as 0,4.
    retypeField(values(F::VentilationShare), "0,55");
    retypeField(values(F::DefaultVentilationShare), "0,44");
    clickSave();
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_FALSE(app->settingsCommands().SettingsWindowOpen());
    EXPECT_FLOAT_EQ(session().building.VentilationShare, 0.6f);
    EXPECT_FLOAT_EQ(storedSettings().DefaultVentilationShare, 0.4f);
    EXPECT_EQ(session().building.RoomTemperature, 22);
    // The temperature line in the main window is rebuilt from the new room temperature and the
    // unchanged outside temperature of -12.
    EXPECT_EQ(text("temperatureLine"), temperatureLine(22, -12));
    EXPECT_TRUE(editor().flags().ResultsValid);
    EXPECT_NE(text("transmissionLoadPanel"), before) << "recalculated with the warmer room";
}

TEST_F(SettingsWindowTest, StandardValuesAskWhetherTheOpenBuildingTakesThemToo)
{
    start();
    open(Qt::Key_F8);
    settingsWindow()->fourthButton(); // the values page is shown
    // With No, only the default column takes the factory values (-14, 85), and the open building's
    // column keeps -12.
    dialogs.script.answers = {MessageAnswer::No};
    settingsWindow()->factoryButton()->click();
    EXPECT_EQ(values(F::DefaultOutdoorTemperature)->text(), "-14");
    EXPECT_EQ(values(F::DefaultUsableAreaShare)->text(), "85");
    EXPECT_EQ(values(F::OutsideTemperature)->text(), "-12");
    EXPECT_EQ(dialogs.script.shown.back().caption, "Standardwerte..");

    // With Yes, the factory values are copied into the building column as well.
    dialogs.script.answers = {MessageAnswer::Yes};
    settingsWindow()->factoryButton()->click();
    EXPECT_EQ(values(F::OutsideTemperature)->text(), "-14");
    EXPECT_EQ(values(F::UsableAreaPercent)->text(), "85");
    EXPECT_EQ(session().settings.DefaultOutdoorTemperature, -12) << "nothing stored before the save";
}

TEST_F(SettingsWindowTest, ABadDecimalWithChecksOffStoresNothingAtAll)
{
    SettingsRecord settings = exampleSettings(programDir());
    // With plausibility checks off, range messages are skipped, but a value that cannot be
    // converted still blocks the whole save.
    settings.PlausibilityChecks = false;
    start(settings);
    open(Qt::Key_F8);
    retypeField(values(F::RoomTemperature), "300"); // stored without comment when all else converts
    retypeField(values(F::VentilationShare), "1,,5");
    clickSave();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, "In einem Eingabefeld wurde ein Komma zuviel eingegeben!\rBitte "
                                            "überprüfen.");
    EXPECT_EQ(dialogs.script.shown[0].caption, "Eingabe überprüfen");
    EXPECT_NE(settingsWindow(), nullptr);
    EXPECT_EQ(session().building.RoomTemperature, 20) << "a refused save leaves every value as it was";

    // Once the decimal converts, the out-of-range 300 is stored.
    retypeField(values(F::VentilationShare), "1,5");
    clickSave();
    EXPECT_EQ(session().building.RoomTemperature, 300);
}

TEST_F(SettingsWindowTest, CancelReloadsTheFileAndResetsAutoCalculation)
{
    start();
    ASSERT_TRUE(session().settings.AutoCalcAtStart);
    // Auto-calculation is switched off in the main window here, so the test can show that cancel
    // restores it from AutoCalcAtStart.
    control<QAbstractButton>("autoCalcCheckBox")->click(); // AutoBerechnen off in the main window
    ASSERT_FALSE(editor().flags().AutoCalcActive);
    open(Qt::Key_F10);
    retypeField(preset(PresetNumber::KOuterWall), "0,3");
    settingsWindow()->tabs()->setCurrentIndex(0); // the preset page is taken in
    // Index 6 is the seventh slot, the one selected at start; leaving the page has already written
    // 0,3 into the session.
    EXPECT_FLOAT_EQ(session().settings.PresetKOuterWall[6], 0.3f);
    // Cancel reloads the settings from the file, so the 0,3 taken in is lost and auto-calculation
    // returns to its stored start value.
    settingsWindow()->cancelButton()->click();
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_FLOAT_EQ(session().settings.PresetKOuterWall[6], storedSettings().PresetKOuterWall[6]);
    EXPECT_NE(session().settings.PresetKOuterWall[6], 0.3f);
    EXPECT_TRUE(editor().flags().AutoCalcActive);
}

TEST_F(SettingsWindowTest, EscKeepsWhatThePresetPageTookIn)
{
    start();
    open(Qt::Key_F10);
    retypeField(preset(PresetNumber::KOuterWall), "0,3");
    settingsWindow()->tabs()->setCurrentIndex(1);
    // Esc closes the window without reloading the file, so the session keeps 0,3 while the file
    // still holds the old value.
    QTest::keyClick(settingsWindow()->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(settingsWindow(), nullptr);
    EXPECT_TRUE(window().isVisible()) << "Esc here never reaches the main window";
    EXPECT_FLOAT_EQ(session().settings.PresetKOuterWall[6], 0.3f);
    EXPECT_NE(storedSettings().PresetKOuterWall[6], 0.3f);
    open(Qt::Key_F10);
    // On reopening, the kept value is shown with two decimals.
    EXPECT_EQ(preset(PresetNumber::KOuterWall)->text(), "0,30");
}

TEST_F(SettingsWindowTest, TheCloseBoxOnlyHidesButClosingAllWindowsEndsIt)
{
    start();
    open(Qt::Key_F8);
    retypeField(values(F::RoomTemperature), "23");
    // close() only hides the window. The object and its typed entries survive, and
    // SettingsWindowOpen stays true.
    settingsWindow()->close();
    EXPECT_FALSE(settingsWindow()->isVisible());
    EXPECT_TRUE(app->settingsCommands().SettingsWindowOpen());
    open(Qt::Key_F8);
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(values(F::RoomTemperature)->text(), "23");

    // The close-all command destroys the settings window without saving, so the next opening
    // builds it again from the records.
    command("AlleFensterschlieen1")->trigger();
    EXPECT_FALSE(app->settingsCommands().SettingsWindowOpen());
    EXPECT_EQ(session().building.RoomTemperature, 20);
    open(Qt::Key_F8);
    EXPECT_EQ(values(F::RoomTemperature)->text(), "20") << "set up afresh from the records";
}

// The hidden window must not carry one building's values into the next: opening a file and starting a
// new building each refill the right column, while the defaults typed on the left stay.
TEST_F(SettingsWindowTest, TheHiddenWindowShowsTheBuildingOpenedMeanwhile)
{
    // The building file is written before start so that Ctrl+O can open it. resetToNewBuilding
    // fills the building from the settings before a few fields are changed.
    const SettingsRecord settings = exampleSettings(programDir());
    BuildingRecord opened;
    resetToNewBuilding(opened, settings);
    opened.BuildingLength = 12;
    opened.RoomTemperature = 24;
    opened.OutsideTemperature = -5;
    opened.UsableAreaPercent = 90;
    opened.RaiseShareAbove10m = true;
    const QString file = programDir() + "Haus Meier.orv";
    ASSERT_TRUE(writeBuildingFile(file, opened));
    start(settings);

    open(Qt::Key_F8);
    // A default typed into the left column before hiding; it must survive the building change.
    retypeField(values(F::DefaultRoomTemperature), "21");
    settingsWindow()->close();
    ASSERT_TRUE(app->settingsCommands().SettingsWindowOpen());
    // The main window is activated so that it handles Ctrl+O, and the file dialog returns the
    // queued path.
    QApplication::setActiveWindow(&window());
    dialogs.script.files = {file};
    QTest::keyClick(edit(InputId::Length), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(window().windowTitle(), "kvz Orvenna   [Haus Meier]");

    open(Qt::Key_F8);
    EXPECT_EQ(values(F::RoomTemperature)->text(), "24");
    EXPECT_EQ(values(F::OutsideTemperature)->text(), "-5");
    EXPECT_EQ(values(F::UsableAreaPercent)->text(), "90");
    EXPECT_TRUE(settingsWindow()->findChild<QCheckBox*>("tallBuildingShareBox")->isChecked());
    EXPECT_EQ(values(F::DefaultRoomTemperature)->text(), "21") << "the defaults being edited stay";
    // One save stores the opened file's building values together with the typed default.
    clickSave();
    EXPECT_EQ(session().building.RoomTemperature, 24);
    EXPECT_EQ(session().building.OutsideTemperature, -5);
    EXPECT_EQ(session().building.UsableAreaPercent, 90);
    EXPECT_EQ(session().settings.DefaultRoomTemperature, 21);

    // A new building while the window is shown: it follows at once.
    open(Qt::Key_F8);
    QApplication::setActiveWindow(&window());
    // Ctrl+N asks about the changed building, and No discards it. The new building then takes the
    // saved default of 21 along with -12 and 70.
    dialogs.script.answers = {MessageAnswer::No}; // the saved values changed the building
    QTest::keyClick(edit(InputId::Length), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(values(F::RoomTemperature)->text(), "21");
    EXPECT_EQ(values(F::OutsideTemperature)->text(), "-12");
    EXPECT_EQ(values(F::UsableAreaPercent)->text(), "70");
}

TEST_F(SettingsWindowTest, DoubleClickOnTheTemperatureLineOpensTheValues)
{
    start();
    // A double-click on the temperature line opens the window directly on the values page.
    QTest::mouseDClick(control("temperatureLine"), Qt::LeftButton);
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_EQ(page(), settingsWindow()->valuesPage());
}

} // namespace

namespace {

TEST_F(SettingsWindowTest, EveryFieldAndButtonHasANameAndAcceleratorsReachTheirFields)
{
    start();
    SettingsWindow* w = open(Qt::Key_F10);
    // Each of the three pages is shown in turn, and only visible fields are checked.
    for (int page = 0; page < 3; ++page) {
        w->tabs()->setCurrentIndex(page);
        for (QLineEdit* edit : w->tabs()->currentWidget()->findChildren<QLineEdit*>()) {
            if (!edit->isVisible())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << edit->objectName().toStdString();
        }
        // Buttons are searched across the whole window, so the shared buttons are checked again on
        // every page.
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << button->objectName().toStdString();
        }
    }
    // A slot button's accessible name is its description text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->presetPage()->slotButton(1))->text(QAccessible::Name),
              "sehr gute (Niedrigenergiehaus)");

    w->tabs()->setCurrentIndex(0);
    // Alt+M moves focus to the field whose label carries that accelerator.
    QTest::keyClick(w->focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(w->focusWidget(), values(DefaultsField::DefaultMinAirChange));
    // The up and down keys step a whole number within its range.
    retypeField(values(DefaultsField::DefaultRoomTemperature), "30");
    // Up at 30 leaves the value unchanged, so the arrow keys stop at 30 here, below the 100 that
    // the save check allows. Down steps one, to 29.
    QTest::keyClick(values(DefaultsField::DefaultRoomTemperature), Qt::Key_Up);
    EXPECT_EQ(values(DefaultsField::DefaultRoomTemperature)->text(), "30");
    QTest::keyClick(values(DefaultsField::DefaultRoomTemperature), Qt::Key_Down);
    EXPECT_EQ(values(DefaultsField::DefaultRoomTemperature)->text(), "29");
}

} // namespace
