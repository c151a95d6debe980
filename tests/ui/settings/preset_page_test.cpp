// The settings window's preset page: slots, refusals, factory values, the hint line and the hand-over
// from the layer calculator; and the options page.

#include "ui/settings/settings_window_fixture.h"

#include "model/cp1252.h"
#include "model/program_files.h"
#include "tools/material_catalog.h"
#include "ui/program_commands.h"
#include "ui/tools/geometry_tool_commands.h"
#include "ui/tools/kr_conversion_window.h"
#include "ui/tools/layer_calculator_window.h"
#include "ui/tools/layer_tool_commands.h"

#include <QAbstractButton>
#include <QFile>
#include <QTableWidget>

using namespace orv;
using namespace orv::test;

namespace {

using N = PresetNumber;

// This is the exact text expected when a field holds more than one decimal comma; the \r is part
// of the compared string.
const QString kCommaMessage =
    QString::fromUtf8("In einem Eingabefeld wurde ein Komma zuviel eingegeben!\rBitte überprüfen.");

class PresetPageTest : public SettingsWindowTest
{
  protected:
    PresetPage* presets() { return settingsWindow()->presetPage(); }
    // Slots are numbered 1 to 7, while the settings arrays are indexed from 0, so slot 1 is index
    // 0 and slot 7 is index 6.
    int slot() { return presets()->activeSlot(); }
    // The key goes to whichever settings widget has focus, as a user's key would.
    void pageKey(Qt::Key key) { QTest::keyClick(settingsWindow()->focusWidget(), key); }
    void chooseSlot(int s) { presets()->slotButton(s)->click(); }
};

TEST_F(PresetPageTest, PageKeysWalkTheButtonRowAndTakeEachSlotIn)
{
    start();
    // F10 opens the preset page on slot 7 with focus on the outer wall k-value.
    open(Qt::Key_F10);
    EXPECT_EQ(slot(), 7);
    EXPECT_TRUE(presets()->slotButton(7)->isChecked());
    EXPECT_EQ(settingsWindow()->focusWidget(), preset(N::KOuterWall));

    // Slot 6 shows its name read-only.
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(slot(), 6);
    EXPECT_FALSE(presets()->nameEdit()->isVisible());
    EXPECT_TRUE(presets()->namePanel()->isVisible());
    EXPECT_EQ(presets()->namePanel()->text(), " k-Werte nach WÄRMESCHUTZVERORDNUNG 95");
    EXPECT_EQ(settingsWindow()->factoryButton()->text(), "Stan&dardwerte");

    // PageDown moves the order 7 → 6 → 1 → … → 5 → 7, and PageUp goes the opposite way.
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(slot(), 1);
    EXPECT_TRUE(presets()->nameEdit()->isVisible());
    retypeField(presets()->nameEdit(), "Altbau");
    // A 200-character text is stored cut to 150 characters.
    retypeField(presetText(N::KOuterWall), QString(200, QLatin1Char('x')));
    retypeField(preset(N::KWindow), ""); // an empty field stores 0 without a message
    // Changing the slot stores the page's fields into slot 1, at index 0 of the settings arrays.
    chooseSlot(5);
    EXPECT_EQ(session().settings.PresetName[0], "Altbau");
    EXPECT_EQ(session().settings.PresetTextOuterWall[0].size(), 150);
    EXPECT_EQ(session().settings.PresetKWindow[0], 0.0f);
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(slot(), 7) << "right of slot 5 wraps to the user's own slot";
    pageKey(Qt::Key_PageUp);
    EXPECT_EQ(slot(), 5);
    EXPECT_TRUE(dialogs.script.shown.empty());

    // The names reach the main window's menu and hints with the save.
    clickSave();
    // After saving, slot 1's name reaches both the menu command's text and its tooltip.
    EXPECT_EQ(command("Ak_Einfg_1")->text(), "&1  Altbau");
    EXPECT_EQ(command("Ak_Einfg_1")->toolTip(), "Altbau k-Werte einfügen");
    EXPECT_EQ(storedSettings().PresetName[0], "Altbau");
}

TEST_F(PresetPageTest, TheOwnSlotAsSavedIsWhatTheEButtonInserts)
{
    start();
    open(Qt::Key_F10);
    ASSERT_EQ(slot(), 7);
    // The entries mix commas and points; both are read as decimal separators.
    const std::pair<N, const char*> typed[] = {{N::KOuterWall, "0,3"},
                                               {N::KWindow, "1.1"},
                                               {N::KRoof, "0,2"},
                                               {N::RFloor, "1,5"},
                                               {N::RGroundWall, "2"}};
    for (const auto& [number, text] : typed)
        retypeField(preset(number), QString::fromLatin1(text));
    clickSave();
    ASSERT_EQ(settingsWindow(), nullptr);
    // AKEinfg_eigener inserts the saved values of slot 7 with two decimals. The R-value for the
    // ground wall is checked in the stored settings instead, at index 6.
    command("Ak_Einfg_eigener")->trigger();
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "0,30");
    EXPECT_EQ(edit(InputId::KWindow)->text(), "1,10");
    EXPECT_EQ(edit(InputId::KRoof)->text(), "0,20");
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1,50");
    EXPECT_FLOAT_EQ(storedSettings().PresetRGroundWall[6], 2.0f);
}

TEST_F(PresetPageTest, ImplausibleAndUnreadableValuesKeepThePageAndTheSlot)
{
    start();
    open(Qt::Key_F10);
    chooseSlot(1);
    // 10,01 exceeds the k-value limit of 10, while 20 for RFloor equals its limit and passes, so
    // only one message appears.
    retypeField(preset(N::KOuterWall), "10,01");
    retypeField(preset(N::RFloor), "20");
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(dialogs.script.texts(), QStringList{"Der k-Wert der Außenwand ist unrealistisch groß (>10)"});
    EXPECT_EQ(dialogs.script.shown[0].caption, "Eingabe überprüfen");
    EXPECT_EQ(slot(), 1);
    EXPECT_TRUE(presets()->slotButton(1)->isChecked());
    // The refused k-value leaves slot 1's stored value at 0, while the accepted R-value is stored.
    EXPECT_EQ(session().settings.PresetKOuterWall[0], 0.0f);
    EXPECT_FLOAT_EQ(session().settings.PresetRFloor[0], 20.0f) << "the limit itself passes";

    // Neither another slot nor another page, nor F9 from the main window, leaves the refused page.
    chooseSlot(3);
    EXPECT_EQ(slot(), 1);
    EXPECT_TRUE(presets()->slotButton(1)->isChecked());
    settingsWindow()->tabs()->setCurrentIndex(1);
    EXPECT_EQ(page(), presets());
    open(Qt::Key_F9);
    EXPECT_EQ(page(), presets());
    EXPECT_EQ(dialogs.script.shown.size(), 4u);

    // 10 now passes, but "1,2,3" brings the comma message and keeps slot 1 until the field is
    // corrected.
    retypeField(preset(N::KOuterWall), "10");
    retypeField(preset(N::KRoof), "1,2,3");
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(dialogs.script.shown.back().text, kCommaMessage);
    EXPECT_EQ(slot(), 1);
    retypeField(preset(N::KRoof), "0,3");
    pageKey(Qt::Key_PageDown);
    EXPECT_EQ(slot(), 2);
    EXPECT_FLOAT_EQ(session().settings.PresetKOuterWall[0], 10.0f);
}

TEST_F(PresetPageTest, FactoryValuesPerSlotAndClearingTheOwnSlot)
{
    start();
    open(Qt::Key_F10);
    chooseSlot(4);
    // Factory values differ by slot: slot 4 gives 0,70 and 0,65 with a wall description, and slot
    // 1 gives 3,50 for both.
    settingsWindow()->factoryButton()->click();
    EXPECT_EQ(preset(N::RFloor)->text(), "0,70");
    EXPECT_EQ(preset(N::RGroundWall)->text(), "0,65");
    EXPECT_EQ(presetText(N::RGroundWall)->text(), "36 cm Kalksandstein 1200 kg/m³");
    chooseSlot(1);
    settingsWindow()->factoryButton()->click();
    EXPECT_EQ(preset(N::RFloor)->text(), "3,50");
    EXPECT_EQ(preset(N::RGroundWall)->text(), "3,50");

    chooseSlot(7);
    retypeField(preset(N::KWindow), "1,4");
    // On slot 7 the button becomes "&Löschen" and asks first. No keeps the field, and Yes empties
    // it. Storing with PageUp then writes 0 and restores the default name.
    EXPECT_EQ(settingsWindow()->factoryButton()->text(), "&Löschen");
    dialogs.script.answers = {MessageAnswer::No};
    settingsWindow()->factoryButton()->click();
    EXPECT_EQ(dialogs.script.shown.back().caption, "Eigenen k-Wert löschen?");
    EXPECT_EQ(preset(N::KWindow)->text(), "1,4");
    dialogs.script.answers = {MessageAnswer::Yes};
    settingsWindow()->factoryButton()->click();
    EXPECT_TRUE(preset(N::KWindow)->text().isEmpty());
    pageKey(Qt::Key_PageUp);
    EXPECT_EQ(session().settings.PresetKWindow[6], 0.0f);
    EXPECT_EQ(session().settings.PresetName[6], "Eigene selbstdefinierte k-Werte");
}

TEST_F(PresetPageTest, TheHintLineScrollsInOncePerWindow)
{
    start();
    // F8 opens the page with the hint animation pending, and switching to tab 2 starts it. The
    // line must reach its resting text within 5 s and still show it 200 ms later.
    open(Qt::Key_F8);
    const QString resting = QStringLiteral(" <= Klicken zum Verändern der Werte (Bild auf/ab)");
    EXPECT_TRUE(presets()->animationPending());
    settingsWindow()->tabs()->setCurrentIndex(2);
    EXPECT_FALSE(presets()->animationPending());
    QTRY_COMPARE_WITH_TIMEOUT(presets()->hintText().left(resting.size()), resting, 5000);
    QTest::qWait(200);
    EXPECT_EQ(presets()->hintText().left(resting.size()), resting) << "it comes to rest";
}

TEST_F(PresetPageTest, TheLayerCalculatorHandsItsValueAndSummaryIntoThePreset)
{
    {
        // The one-line catalog is written in Windows-1252 before start(), so it exists when the
        // window starts.
        QFile f(programDir() + QLatin1String(kCatalogFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encodeCp1252(QStringLiteral("2;1;;Kalksandstein 1800;;;0,99;;;;1800\r\n")));
    }
    start();
    open(Qt::Key_F10);
    chooseSlot(2);
    // B in slot 2's outer wall field opens the layer calculator aimed at preset 2, with kind 1.
    QTest::keyClick(preset(N::KOuterWall), Qt::Key_B);
    LayerCalculatorWindow* calculator = app->layerTool().calculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->target(), LayerTarget::preset(2));
    EXPECT_EQ(calculator->kind(), 1);
    calculator->catalogList()->setFocus();
    calculator->catalogList()->setCurrentCell(0, 1);
    // The scripted "24" answers the input box that F opens, and it reappears as "24cm" in the
    // summary handed over.
    dialogs.script.inputs.push_back(QStringLiteral("24"));
    QTest::keyClick(calculator->catalogList(), Qt::Key_F);
    calculator->findChild<QPushButton*>("handOverButton")->click();
    EXPECT_EQ(preset(N::KOuterWall)->text(), "2,42");
    EXPECT_EQ(presetText(N::KOuterWall)->text(), "24cm Kalksandstein 1800");

    // The calculator goes with the window it works for; what the page took in stays.
    settingsWindow()->tabs()->setCurrentIndex(0);
    // Escape on tab 0 closes the settings window, which takes the calculator with it, while slot 2
    // keeps 2,42 at index 1.
    QTest::keyClick(settingsWindow()->focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!app->layerTool().calculator() || !app->layerTool().calculator()->isVisible());
    EXPECT_FLOAT_EQ(session().settings.PresetKOuterWall[1], 2.42f);
}

TEST_F(PresetPageTest, KInAnRValueConvertsFromKIntoThatField)
{
    start();
    open(Qt::Key_F10);
    // K in the preset's ground wall R field opens the k/R conversion aimed at that preset. The
    // main window's field stays untouched, and PageDown stores 1,83 in slot 7 at index 6.
    QTest::keyClick(preset(N::RGroundWall), Qt::Key_K);
    KRConversionWindow* kr = app->commands().geometryTools().krConversionWindow();
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->target(), KRTarget::PresetWall);
    retypeField(kr->kEdit(), "0,5");
    kr->handOverButton()->click();
    EXPECT_EQ(preset(N::RGroundWall)->text(), "1,83");
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), "") << "the main window keeps its own";
    pageKey(Qt::Key_PageDown);
    EXPECT_FLOAT_EQ(session().settings.PresetRGroundWall[6], 1.83f);

    // A conversion still open for a preset closes with the settings window.
    QTest::keyClick(preset(N::RFloor), Qt::Key_K);
    EXPECT_TRUE(kr->isVisible());
    settingsWindow()->cancelButton()->click();
    EXPECT_FALSE(kr->isVisible());
}

TEST_F(PresetPageTest, OnlyTheFieldsWithAToolTakeItsLetter)
{
    start();
    open(Qt::Key_F10);
    int conversions = 0;
    int calculators = 0;
    QObject::connect(presets(), &PresetPage::conversionRequested, [&] { ++conversions; });
    QObject::connect(presets(), &PresetPage::calculatorRequested, [&] { ++calculators; });
    retypeField(preset(N::KWindow), "1.2");
    // b and k in the window k-value field neither type nor open a tool, and K in the outer wall
    // field opens no conversion either.
    QTest::keyClicks(preset(N::KWindow), "bk");
    retypeField(preset(N::KOuterWall), "0,5");
    QTest::keyClick(preset(N::KOuterWall), Qt::Key_K);
    // An Alt+letter that no mnemonic took is neither typed nor a tool letter.
    retypeField(preset(N::RFloor), "2");
    // Alt+Q and Alt+K on RFloor also leave the field's text and both counters unchanged.
    QTest::keyClick(preset(N::RFloor), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(preset(N::RFloor), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(preset(N::KWindow)->text(), "1,2");
    EXPECT_EQ(preset(N::KOuterWall)->text(), "0,5");
    EXPECT_EQ(preset(N::RFloor)->text(), "2");
    EXPECT_EQ(conversions, 0);
    EXPECT_EQ(calculators, 0);
}

// "&Button-Name:" and "&Berechnen" share Alt+B on slots 1 to 5: the name keeps it, every time; where the
// name has no letter (slots 6 and 7) Alt+B opens the calculator.
TEST_F(PresetPageTest, AltBReachesOneControlOnly)
{
    {
        QFile f(programDir() + QLatin1String(kCatalogFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encodeCp1252(QStringLiteral("2;1;;Kalksandstein 1800;;;0,99;;;;1800\r\n")));
    }
    start();
    open(Qt::Key_F10);
    int calculators = 0;
    QObject::connect(presets(), &PresetPage::calculatorRequested, [&] { ++calculators; });
    chooseSlot(2);
    ASSERT_EQ(presets()->nameCaption()->text(), "&Button-Name:");
    ASSERT_EQ(settingsWindow()->fourthButton()->text(), "&Berechnen");
    // Each of the three presses moves focus to the name edit and opens no calculator.
    for (int press = 0; press < 3; ++press) {
        preset(N::KOuterWall)->setFocus();
        QTest::keyClick(preset(N::KOuterWall), Qt::Key_B, Qt::AltModifier);
        EXPECT_TRUE(presets()->nameEdit()->hasFocus()) << "press " << press;
    }
    EXPECT_EQ(calculators, 0);

    chooseSlot(6);
    preset(N::KOuterWall)->setFocus();
    QTest::keyClick(preset(N::KOuterWall), Qt::Key_B, Qt::AltModifier);
    // On slot 6 the name caption has no letter, so Alt+B opens the calculator for preset 6. QTRY
    // waits because the button's click is animated.
    QTRY_COMPARE(calculators, 1); // the only control with the letter: its click is animated
    ASSERT_NE(app->layerTool().calculator(), nullptr);
    EXPECT_EQ(app->layerTool().calculator()->target(), LayerTarget::preset(6));
}

TEST_F(SettingsWindowTest, OptionsAskBeforeSwitchingOffAndKeepACustomFolder)
{
    start();
    open(Qt::Key_F9);
    ASSERT_FALSE(option(1)->isChecked()); // the examples start without the welcome window
    option(1)->click();                   // checking asks nothing
    EXPECT_TRUE(dialogs.script.shown.empty());
    dialogs.script.answers = {MessageAnswer::No};
    // Unchecking option 1 asks with No as the default answer, and No keeps it checked.
    option(1)->click();
    EXPECT_TRUE(option(1)->isChecked());
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown.back().caption, "Willkommensfenster deaktivieren");
    EXPECT_EQ(dialogs.script.shown.back().defaultAnswer, MessageAnswer::No);
    dialogs.script.answers = {MessageAnswer::Yes};
    // Yes confirms unchecking option 5, which brings the message count to two; option 6 asks
    // nothing.
    option(5)->click();
    EXPECT_FALSE(option(5)->isChecked());
    option(6)->click(); // asks nothing

    // The factory button checks boxes 1, 2, 4, 5 and 6 but keeps the custom folder.
    settingsWindow()->optionsPage()->folderEdit()->setText("X:/Bauten/");
    settingsWindow()->factoryButton()->click();
    for (int box : {1, 2, 4, 5, 6})
        EXPECT_TRUE(option(box)->isChecked()) << box;
    EXPECT_EQ(settingsWindow()->optionsPage()->folderEdit()->text(), "X:/Bauten/");

    dialogs.script.answers = {MessageAnswer::Yes};
    // The third confirmation unchecks option 1 again, so the saved settings have the welcome
    // window off and keep the custom folder.
    option(1)->click();
    clickSave();
    EXPECT_FALSE(storedSettings().ShowWelcomeWindow);
    EXPECT_EQ(storedSettings().BuildingsFolder, "X:/Bauten/");
    EXPECT_EQ(dialogs.script.shown.size(), 3u);
}

} // namespace
