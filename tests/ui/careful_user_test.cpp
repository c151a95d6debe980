// What a new user meets first: results that no longer belong to the inputs, clicks and keys that must
// not count as input, a building that is only named, and what the status line says.

#include "main_window_fixture.h"

#include "files/building_file.h"
#include "ui/building_info_dialog.h"
#include "ui/program_commands.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace orv;
using namespace orv::test;

namespace {

// Fixture whose helpers check that printing, PDF output and the black or grey result colour agree
// with the window's ResultsValid flag.
class CarefulUserTest : public MainWindowTest
{
  protected:
    // Automatic calculation is switched off at start, so results appear only after F11.
    void startWithoutAutoCalc()
    {
        SettingsRecord settings = exampleSettings(programDir());
        settings.AutoCalcAtStart = false;
        start(settings);
    }
    QColor colour(const char* panel) { return control(panel)->palette().color(QPalette::WindowText); }
    // Printing is offered exactly while the results are valid, and valid results are never grey.
    void expectValid(bool valid)
    {
        EXPECT_EQ(window().flags().ResultsValid, valid);
        EXPECT_EQ(command("ADrucken")->isEnabled(), valid);
        EXPECT_EQ(command("APdfSpeichern")->isEnabled(), valid);
        for (const char* panel : {"ventilationLoadPanel", "buildingLoadPanel", "avRatioPanel"})
            EXPECT_EQ(colour(panel), valid ? QColor(Qt::black) : QColor(Qt::gray)) << panel;
    }
    // F11 sent to the Länge edit starts a calculation.
    void calculate() { QTest::keyClick(edit(InputId::Length), Qt::Key_F11); }
    QString statusText() { return control<QLabel>("statusText")->text(); }
    // Returns the dialog that the command opened, as held by the program's commands.
    BuildingInfoDialog* openInfo()
    {
        command("AGebaeudeinfo")->trigger();
        return app->commands().buildingInfoDialog();
    }
};

TEST_F(CarefulUserTest, ResultsOfOtherInputsStayVisibleButGreyAndUnprintable)
{
    startWithoutAutoCalc();
    typeExample1();
    // Without automatic calculation, typing alone leaves the panel empty and the results invalid.
    EXPECT_TRUE(text("buildingLoadPanel").isEmpty());
    expectValid(false);
    calculate();
    ASSERT_EQ(text("buildingLoadPanel"), "5,96 kW");
    expectValid(true);

    retype(InputId::Length, "12");
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW") << "the old results stay until the next calculation";
    expectValid(false);
    // Back to the value the results were computed from, they count as valid again without a new
    // calculation, so validity is judged against the last calculated inputs.
    retype(InputId::Length, "10");
    expectValid(true); // the inputs they were computed from again

    retype(InputId::Length, "12");
    calculate();
    EXPECT_NE(text("buildingLoadPanel"), "5,96 kW");
    expectValid(true);

    // F11 refuses the k-value and the record holds 0: the results shown are those of the value before.
    const QString before = text("buildingLoadPanel");
    // "11" for the outer-wall k-value is refused when F11 is pressed. One message appears, the
    // record holds 0, and the panel keeps the earlier results in grey.
    retype(InputId::KOuterWall, "11");
    calculate();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(session().building.KOuterWall, 0.0f);
    EXPECT_EQ(text("buildingLoadPanel"), before);
    expectValid(false);
    retype(InputId::KOuterWall, "0.5");
    calculate();
    expectValid(true);

    // Building information does not change what the results were computed from.
    BuildingInfoDialog* info = openInfo();
    QTest::keyClicks(info->designationEdit(), "Haus");
    info->okButton()->click();
    expectValid(true);
}

TEST_F(CarefulUserTest, WithAutoCalcEveryChangeIsCalculatedAndStaysPrintable)
{
    start();
    typeExample1();
    expectValid(true);
    retype(InputId::Length, "12");
    expectValid(true);
    retype(InputId::KRoof, "");
    EXPECT_TRUE(text("buildingLoadPanel").isEmpty());
    EXPECT_FALSE(window().flags().ResultsValid);
    EXPECT_FALSE(command("ADrucken")->isEnabled());
}

TEST_F(CarefulUserTest, AltLetterIsNeitherTypedNorATool)
{
    start();
    int conversions = 0;
    // The hook counts requests for the k/R conversion tool instead of opening it.
    window().setToolHook(ComponentTool::KRConversion, [&](const ToolRequest&) { ++conversions; });
    type(InputId::RFloor, "2");
    // Alt with a letter must neither reach the field as text nor call a tool, both in RFloor and
    // in Storeys, whose text stays at its default "1".
    QTest::keyClick(edit(InputId::RFloor), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(edit(InputId::RFloor), Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(edit(InputId::Storeys), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(edit(InputId::RFloor)->text(), "2");
    EXPECT_EQ(edit(InputId::Storeys)->text(), "1");
    EXPECT_EQ(conversions, 0);
    EXPECT_TRUE(dialogs.script.shown.empty());

    type(InputId::RFloor, "k"); // the plain letter still asks for the tool
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(edit(InputId::RFloor)->text(), "2");
}

TEST_F(CarefulUserTest, AltBPressesTheCalculateButtonWhileItIsThere)
{
    startWithoutAutoCalc();
    typeExample1();
    ASSERT_TRUE(control("calculateButton")->isVisible());
    // Alt+B presses the visible calculate button, and no menu pops up.
    QTest::keyClick(edit(InputId::Length), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // With AutoBerechnen the button is hidden: the letter opens the menu "&Berechnen".
    control<QCheckBox>("autoCalcCheckBox")->click();
    ASSERT_FALSE(control("calculateButton")->isVisible());
    QTest::keyClick(edit(InputId::Length), Qt::Key_B, Qt::AltModifier);
    // The menu is found by position and then asserted by its title.
    QMenu* calculateMenu = window().menuBar()->actions()[2]->menu();
    ASSERT_EQ(calculateMenu->title(), "&Berechnen");
    // The menu opens only after events are processed, so the check polls.
    QTRY_VERIFY(calculateMenu->isVisible());
    // The popup is closed so that it cannot take input in later steps.
    calculateMenu->close();
}

TEST_F(CarefulUserTest, ClickOnTheChoiceAlreadyMadeChangesNothing)
{
    start();
    const QString autoSave = programDir() + "AutoSave.orv";
    // Clicking the option that is already selected marks nothing as changed and writes no
    // automatic save.
    for (const char* unchanged : {"roofSpaceUnheatedOption", "cellarUnheatedOption"}) {
        control<QAbstractButton>(unchanged)->click();
        EXPECT_FALSE(session().file.BuildingModified) << unchanged;
        EXPECT_FALSE(QFile::exists(autoSave)) << unchanged;
    }
    control<QAbstractButton>("cellarHeatedOption")->click();
    EXPECT_TRUE(session().file.BuildingModified);
    EXPECT_TRUE(session().building.CellarHeated);
    EXPECT_TRUE(QFile::exists(autoSave));
    const int saves = session().file.AutoSaveCount;
    // The second click on the now-selected option does not raise the save count.
    control<QAbstractButton>("cellarHeatedOption")->click();
    EXPECT_EQ(session().file.AutoSaveCount, saves);
    EXPECT_TRUE(session().building.CellarHeated);
}

TEST_F(CarefulUserTest, BuildingWithOnlyInformationIsNotDiscardedUnasked)
{
    start();
    BuildingInfoDialog* info = openInfo();
    QTest::keyClicks(info->designationEdit(), "Haus Meier");
    QTest::keyClicks(info->clientEdit(), "Meier");
    info->okButton()->click();
    // Cancel answers the unsaved question, so the named building stays.
    dialogs.script.answers = {MessageAnswer::Cancel};
    QTest::keyClick(edit(InputId::Length), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, "Gebäudedaten wurden noch nicht gespeichert. Speichern?");
    EXPECT_EQ(control<QLineEdit>("designationInput")->text(), "Haus Meier");

    // A designation typed into the tool bar alone counts as well.
    dialogs.script.answers = {MessageAnswer::No};
    QTest::keyClick(edit(InputId::Length), Qt::Key_N, Qt::ControlModifier);
    QLineEdit* designation = control<QLineEdit>("designationInput");
    designation->setFocus();
    QTest::keyClicks(designation, "Halle");
    dialogs.script.answers = {MessageAnswer::Cancel};
    QTest::keyClick(edit(InputId::Length), Qt::Key_N, Qt::ControlModifier);
    // Three questions in all: the two Ctrl+N presses above and this one.
    EXPECT_EQ(dialogs.script.shown.size(), 3u);
    EXPECT_EQ(designation->text(), "Halle");
}

TEST_F(CarefulUserTest, ImpossibleDateKeepsOkDisabledWithAHint)
{
    start();
    BuildingInfoDialog* info = openInfo();
    QTest::keyClicks(info->designationEdit(), "Haus");
    ASSERT_TRUE(info->okButton()->isEnabled());
    QLabel* hint = info->findChild<QLabel*>("dateHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());

    QLineEdit* date = info->dateEdit();
    date->setFocus();
    date->selectAll();
    // The edit inserts the dots itself. Month 13 is impossible, so OK goes off and the hint shows.
    QTest::keyClicks(date, "991399");
    EXPECT_EQ(date->text(), "99.13.99");
    EXPECT_FALSE(info->okButton()->isEnabled());
    EXPECT_TRUE(hint->isVisible());
    // Enter does not close the dialog while the date is impossible, and no building information is
    // stored.
    QTest::keyClick(date, Qt::Key_Return); // Enter must not store it either
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(session().building.HasBuildingInfo);

    date->selectAll();
    // "290224" becomes 29.02.24, which is accepted and stored with its dots.
    QTest::keyClicks(date, "290224");
    EXPECT_TRUE(info->okButton()->isEnabled());
    EXPECT_FALSE(hint->isVisible());
    info->okButton()->click();
    EXPECT_EQ(session().building.InfoDate, "29.02.24");
}

TEST_F(CarefulUserTest, TextFileOpenedByMistakeSurvivesCtrlS)
{
    start();
    const QString notes = programDir() + "Notizen.txt";
    // 6000 bytes of x, a file that is not a building file of this program.
    const QByteArray text(6000, 'x');
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    dialogs.script.files = {notes};
    QTest::keyClick(edit(InputId::Length), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_TRUE(dialogs.script.shown[0].text.contains("keine Gebäudedatei dieses Programms"));

    // The cancelled dialog shows that Ctrl+S asked for a name and did not write over the text file
    // opened by mistake; the check below confirms it.
    dialogs.script.files = {std::nullopt};
    QTest::keyClick(edit(InputId::Length), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.script.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.script.fileRequests[1].title, "Gebäudedatei speichern");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

TEST_F(CarefulUserTest, StatusLineSaysWhatWasOpened)
{
    start();
    typeExample1();
    const QString file = programDir() + "Haus.orv";
    ASSERT_TRUE(writeBuildingFile(file, session().building));
    // The old status text is set first, so the check sees that opening replaced it.
    control<QLabel>("statusText")->setText("Neues Gebäude"); // the hint of the last command
    // typeExample1 changed the building, so the unsaved question is answered No before the open.
    dialogs.script.answers = {MessageAnswer::No};
    dialogs.script.files = {file};
    command("AOeffnen")->trigger();
    EXPECT_EQ(statusText(), " Geöffnet: " + file);
}

} // namespace
