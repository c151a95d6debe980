// The k/R conversion through the main window: its targets, message lines and hand-overs.

#include "geometry_tools_fixture.h"
#include "ui/tools/kr_conversion_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv;
using namespace orv::test;

namespace {

// Drives the k/R conversion window through the main window's command, the k key in an R input and
// the tool hub's preset targets. Each test starts from worked example 1. It then types into the k
// or R field and checks the other field, the two message lines, which hand-over buttons are
// enabled and where the value lands. The expected numbers all fit R = 1/k − 0.17, for example k
// 0,5 giving R 2 − 0,17 = 1,83. The fixture activates the window after each lookup so that focus
// and key checks reach it.
class KRConversionWindowTest : public GeometryToolsTest
{
  protected:
    void SetUp() override
    {
        start();
        typeExample1();
    }

    // Looks the window up through the tool hub and makes it the active window, so that focus
    // checks and key clicks reach it. It returns null, after a failed expectation, when the window
    // was never created.
    KRConversionWindow* current()
    {
        KRConversionWindow* kr = tools().krConversionWindow();
        EXPECT_NE(kr, nullptr);
        if (kr)
            QApplication::setActiveWindow(kr);
        return kr;
    }
    KRConversionWindow* openFromMenu()
    {
        // The menu command is the entry point that gives the FloorThenWall target.
        command("AkRUmwandlung")->trigger();
        return current();
    }
    // Selecting everything first makes the typed keys replace the old content rather than append
    // to it.
    static void retypeField(InputEdit* field, const QString& keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
};

TEST_F(KRConversionWindowTest, MenuCommandHandsOverToTheFloorAndThenTheWall)
{
    KRConversionWindow* kr = openFromMenu();
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->windowTitle(), "k/R-Wert-Umwandlung erdreichberührter Bauteile");
    // The window is placed 200 pixels below the top of the main window.
    EXPECT_EQ(kr->pos().y(), window().pos().y() + 200);
    EXPECT_EQ(kr->target(), KRTarget::FloorThenWall);
    EXPECT_EQ(kr->handOverButton()->text(), "&In FB Übernehmen");
    // With both fields still empty, nothing can be handed over.
    EXPECT_FALSE(kr->handOverButton()->isEnabled());
    EXPECT_FALSE(kr->bothButton()->isEnabled());

    retypeField(kr->kEdit(), "0.5");
    // The typed point is shown as a comma. R follows at once as 1/0,5 − 0,17 = 1,83, without a
    // calculate button.
    EXPECT_EQ(kr->kEdit()->text(), "0,5");
    EXPECT_EQ(kr->rEdit()->text(), "1,83");
    EXPECT_FALSE(kr->firstLine()->isVisible());
    ASSERT_TRUE(kr->handOverButton()->isEnabled());
    // A snapshot of the result panel, so that a later difference proves the building was
    // recalculated.
    const QString before = text("buildingLoadPanel");

    // The first hand-over writes the floor. The window stays open and switches its target and
    // button text to the wall.
    kr->handOverButton()->click();
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1,83");
    EXPECT_FLOAT_EQ(session().building.RFloor, 1.83f);
    EXPECT_NE(text("buildingLoadPanel"), before); // the building was calculated again
    EXPECT_TRUE(kr->isVisible());
    EXPECT_EQ(kr->target(), KRTarget::WallAfterFloor);
    EXPECT_EQ(kr->handOverButton()->text(), "&In AW Übernehmen");

    // The second hand-over writes the ground wall and closes the window.
    kr->handOverButton()->click();
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), "1,83");
    EXPECT_FALSE(kr->isVisible());
}

TEST_F(KRConversionWindowTest, KKeyInAnRFieldChoosesItsTarget)
{
    // The heated cellar option is chosen before the ground wall's R field is used.
    control<QAbstractButton>("cellarHeatedOption")->click();
    toolKey(InputId::RGroundWall, 'k');
    KRConversionWindow* kr = current();
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->target(), KRTarget::Wall);
    EXPECT_EQ(kr->handOverButton()->text(), "&In AW Übernehmen");

    // Open already: brought back with the target it had.
    toolKey(InputId::RFloor, 'k');
    EXPECT_EQ(kr->target(), KRTarget::Wall);
    kr->cancelButton()->click();
    EXPECT_FALSE(kr->isVisible());

    // An upper-case K also opens the window, here with the floor as its target.
    toolKey(InputId::RFloor, 'K');
    EXPECT_EQ(kr->target(), KRTarget::Floor);
    EXPECT_EQ(kr->kEdit()->text(), ""); // a new opening starts empty
    retypeField(kr->rEdit(), "1,83");
    // Typing R works backwards: 1/(1,83 + 0,17) = 0,50, shown with two decimals.
    EXPECT_EQ(kr->kEdit()->text(), "0,50");
    kr->handOverButton()->click();
    EXPECT_FALSE(kr->isVisible());
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1,83");
    // The main window is activated again so that the focus check is meaningful: focus returns to
    // the R field the window was opened from.
    QApplication::setActiveWindow(&window());
    EXPECT_TRUE(edit(InputId::RFloor)->hasFocus());
}

TEST_F(KRConversionWindowTest, RefusalsShowTheirLinesAndOfferNoHandOver)
{
    KRConversionWindow* kr = openFromMenu();
    // For k 10, R = 0,1 − 0,17 = −0,07. The value is refused, the R field stays empty and the
    // lines ask for a smaller k.
    retypeField(kr->kEdit(), "10");
    EXPECT_EQ(kr->rEdit()->text(), "");
    EXPECT_TRUE(kr->firstLine()->isVisible());
    EXPECT_EQ(kr->firstLine()->text(), "R-Wert Unrealistisch (R = -0,07)");
    EXPECT_EQ(kr->secondLine()->text(), "Bitte wählen Sie den k-Wert kleiner.");
    EXPECT_FALSE(kr->handOverButton()->isEnabled());
    EXPECT_FALSE(kr->bothButton()->isEnabled());

    // For k 0,04, R = 25 − 0,17 = 24,83, which is too large, so the lines ask for a larger k.
    retypeField(kr->kEdit(), "0,04");
    EXPECT_EQ(kr->firstLine()->text(), "R-Wert Unrealistisch (R = 24,83)");
    EXPECT_EQ(kr->secondLine()->text(), "Bitte wählen Sie den k-Wert größer.");

    // "0,0" yields no R and no message line. One more digit turns it into 0,05, which gives 20 −
    // 0,17 = 19,83 and is accepted.
    retypeField(kr->kEdit(), "0,0");
    EXPECT_FALSE(kr->firstLine()->isVisible());
    EXPECT_EQ(kr->rEdit()->text(), "");
    QTest::keyClick(kr->kEdit(), '5');
    EXPECT_EQ(kr->rEdit()->text(), "19,83");
    EXPECT_TRUE(kr->handOverButton()->isEnabled());

    // A second comma makes R unreadable. k is emptied and the input-error lines appear instead of
    // a range message.
    retypeField(kr->rEdit(), "1,2,3");
    EXPECT_EQ(kr->kEdit()->text(), "");
    EXPECT_EQ(kr->firstLine()->text(), "EINGABEFEHLER !");
    EXPECT_EQ(kr->secondLine()->text(), "(evtl. Komma zuviel)");
    EXPECT_FALSE(kr->handOverButton()->isEnabled());
}

TEST_F(KRConversionWindowTest, BothButtonWritesFloorAndWall)
{
    KRConversionWindow* kr = openFromMenu();
    retypeField(kr->kEdit(), "0,5");
    // One click writes the same R into both the floor and the wall, then closes the window.
    kr->bothButton()->click();
    EXPECT_FALSE(kr->isVisible());
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1,83");
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), "1,83");
    EXPECT_FLOAT_EQ(session().building.RFloor, 1.83f);
}

// The settings window's preset fields, as that window hands them over.
TEST_F(KRConversionWindowTest, PresetTargetsWriteIntoThePresetFields)
{
    // A bare widget with two line edits stands in for the settings window's preset fields.
    QWidget settings;
    auto* floor = new QLineEdit(&settings);
    auto* wall = new QLineEdit(&settings);
    auto* layout = new QVBoxLayout(&settings);
    layout->addWidget(floor);
    layout->addWidget(wall);
    settings.show();
    QStringList edited;
    // textEdited fires only for user-style edits, not for setText. The recorded list therefore
    // shows that the hand-over arrives in the preset field as an edit.
    QObject::connect(floor, &QLineEdit::textEdited, [&](const QString& t) { edited << t; });

    tools().setPresetFields(floor, wall);
    tools().openKRConversion(KRTarget::PresetFloor);
    KRConversionWindow* kr = current();
    retypeField(kr->kEdit(), "0,5");
    kr->handOverButton()->click();
    EXPECT_EQ(floor->text(), "1,83");
    EXPECT_EQ(edited, QStringList{"1,83"});
    EXPECT_EQ(wall->text(), "");
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1"); // the main window keeps its own
    EXPECT_FALSE(kr->isVisible());

    // With the settings window open and normal, both go to the presets, whatever the target.
    tools().openKRConversion(KRTarget::Floor);
    retypeField(kr->kEdit(), "0,4");
    kr->bothButton()->click();
    // k 0,4 gives R = 2,5 − 0,17 = 2,33, written into both preset fields.
    EXPECT_EQ(floor->text(), "2,33");
    EXPECT_EQ(wall->text(), "2,33");
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1");

    // Without the settings window a preset target has nowhere to write.
    settings.hide();
    // Once the preset fields are hidden, the value is still computed but both hand-over buttons
    // stay disabled.
    tools().openKRConversion(KRTarget::PresetWall);
    EXPECT_EQ(kr->handOverButton()->text(), "&In AW Übernehmen");
    retypeField(kr->kEdit(), "0,5");
    EXPECT_EQ(kr->rEdit()->text(), "1,83");
    EXPECT_FALSE(kr->handOverButton()->isEnabled());
    EXPECT_FALSE(kr->bothButton()->isEnabled());
}

TEST_F(KRConversionWindowTest, KeyboardAndScreenReader)
{
    KRConversionWindow* kr = openFromMenu();
    // Every caption must have a buddy so that its mnemonic and screen-reader label reach a field.
    expectCaptionsHaveBuddies(kr);
    EXPECT_EQ(kr->kEdit()->toolTip(), "freistehende Bauteile (nicht erdreichberührt)");
    EXPECT_EQ(kr->rEdit()->toolTip(), "Erdreichberührter Bauteile");
    EXPECT_TRUE(kr->kEdit()->hasFocus());
    // Alt+R moves focus from the k field to the R field.
    QTest::keyClick(kr->kEdit(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(kr->rEdit()->hasFocus());
    QTest::keyClick(kr->rEdit(), Qt::Key_Escape);
    EXPECT_FALSE(kr->isVisible());
    // After Escape the menu command is available again.
    EXPECT_TRUE(command("AkRUmwandlung")->isEnabled());
}

} // namespace
