// The roof calculator through the main window: opening, both modes, refusals, swap, hand-over and refill.

#include "geometry_tools_fixture.h"

#include "core/calculation.h"
#include "core/input_reading.h"
#include "core/results_display.h"
#include "ui/tools/roof_sketch.h"
#include "ui/tools/roof_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orv;
using namespace orv::test;

namespace {

// Drives the roof calculator from the main window, for example 1 with the roof space heated. A
// tool opens it with the building's length and width. The pitch or the height is entered, the
// calculate button is pressed, and the roof area, volume and gable area are checked. Hand-over
// writes these into the main window and marks the roof as the calculator's. From then on, changes
// to length or width recompute the roof from the stored pitch or height until a roof value is
// typed. The swap button changes the record at once, and cancelling reads the original values back
// from the main window.
class RoofWindowTest : public GeometryToolsTest
{
  protected:
    void SetUp() override
    {
        start();
        typeExample1();
        // The roof command is available only while the roof space is heated.
        control<QAbstractButton>("roofSpaceHeatedOption")->click();
    }

    // Opens through the command and activates the window so that focus and key checks reach it.
    RoofWindow* open()
    {
        command("ADach")->trigger();
        RoofWindow* roof = tools().roofWindow();
        EXPECT_NE(roof, nullptr);
        EXPECT_TRUE(roof && roof->isVisible());
        QApplication::setActiveWindow(roof);
        return roof;
    }

    // Replaces the field's content and calculates, like typing followed by a button press.
    void calculate(RoofWindow* roof, InputEdit* field, const QString& keys)
    {
        field->selectAll();
        QTest::keyClicks(field, keys);
        roof->calculateButton()->click();
    }
};

TEST_F(RoofWindowTest, CommandFollowsTheRoofSpaceAndNeedsLengthAndWidth)
{
    EXPECT_TRUE(command("ADach")->isEnabled());
    control<QAbstractButton>("roofSpaceUnheatedOption")->click();
    EXPECT_FALSE(command("ADach")->isEnabled());
    control<QAbstractButton>("roofSpaceHeatedOption")->click();

    retype(InputId::Width, "");
    // The earlier messages are cleared so that the count covers only this command.
    dialogs.script.shown.clear();
    command("ADach")->trigger();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, "Vor dem Berechnen der Dachfläche und des Dachvolumens \r"
                                            "müssen Sie die Gebäudelänge und -breite angeben.");
    EXPECT_EQ(tools().roofWindow(), nullptr);
    // The refusal puts focus on the missing width.
    EXPECT_TRUE(edit(InputId::Width)->hasFocus());
}

TEST_F(RoofWindowTest, FreshBuildingOpensInPitchModeFromEachEntry)
{
    toolKey(InputId::GableArea, 'b');
    RoofWindow* roof = tools().roofWindow();
    ASSERT_NE(roof, nullptr);
    QApplication::setActiveWindow(roof);
    EXPECT_EQ(roof->windowTitle(), "Berechnung der Dachfläche");
    EXPECT_TRUE(roof->pitchOption()->isChecked());
    // A new building opens in pitch mode with 38, and the height field is disabled.
    EXPECT_EQ(roof->pitchEdit()->text(), "38");
    EXPECT_FALSE(roof->heightEdit()->isEnabled());
    EXPECT_TRUE(roof->pitchEdit()->hasFocus());
    EXPECT_FALSE(roof->handOverButton()->isEnabled());
    EXPECT_EQ(roof->lengthLabel()->text(), "10,00 m");
    EXPECT_EQ(roof->widthLabel()->text(), "8,00 m");
    // The window is placed 68 pixels below the top of the main window.
    EXPECT_EQ(roof->pos().y(), window().pos().y() + 68);

    // Open already: brought back, not filled again.
    roof->pitchEdit()->setText("40");
    QTest::mouseDClick(edit(InputId::RoofVolume), Qt::LeftButton);
    EXPECT_EQ(roof->pitchEdit()->text(), "40");
}

TEST_F(RoofWindowTest, PitchHandOverReachesTheMainWindowAndRecalculates)
{
    RoofWindow* roof = open();
    calculate(roof, roof->pitchEdit(), "45");
    // For width 8 and pitch 45°, the height is 4. The area is 2·10·√32 = 113,1, the volume
    // ½·8·4·10 = 160 and the gable area 8·4 = 32.
    EXPECT_EQ(roof->heightEdit()->text(), "4,00");
    EXPECT_EQ(roof->roofAreaField()->text(), "113,1 m²");
    EXPECT_EQ(roof->volumeField()->text(), "160,0 m³");
    EXPECT_EQ(roof->gableAreaField()->text(), "32,0 m²");
    ASSERT_TRUE(roof->handOverButton()->isEnabled());
    EXPECT_TRUE(roof->handOverButton()->hasFocus());
    EXPECT_EQ(text("buildingLoadPanel"), ""); // the heated roof space still lacks its values

    roof->handOverButton()->click();
    EXPECT_FALSE(roof->isVisible());
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "113,1");
    EXPECT_EQ(edit(InputId::RoofVolume)->text(), "160,0");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "32,0");
    EXPECT_EQ(edit(InputId::Length)->text(), "10,00");
    EXPECT_EQ(edit(InputId::Width)->text(), "8,00");
    // Activating the main window again makes its focus observable: the roof area field has it
    // after the hand-over.
    QApplication::setActiveWindow(&window());
    EXPECT_TRUE(edit(InputId::RoofArea)->hasFocus());
    const BuildingRecord& b = session().building;
    EXPECT_TRUE(b.RoofFromCalculator);
    EXPECT_FALSE(b.RoofByHeight);
    EXPECT_EQ(b.RoofPitch, 45);
    // The height is computed from the pitch, so it is compared within a tolerance.
    EXPECT_NEAR(b.RoofHeight, 4.0f, 1e-5);
    EXPECT_FLOAT_EQ(b.RoofArea, 113.1f);
    EXPECT_NE(text("buildingLoadPanel"), "");

    // Reopened, it shows what was handed over.
    open();
    EXPECT_EQ(roof->pitchEdit()->text(), "45");
    EXPECT_EQ(roof->heightEdit()->text(), "4,00");
    EXPECT_EQ(roof->roofAreaField()->text(), "113,1 m²");
    // Reopening shows the handed-over values, but a fresh calculation is needed before another
    // hand-over.
    EXPECT_FALSE(roof->handOverButton()->isEnabled());
}

TEST_F(RoofWindowTest, HeightModeAndAFailureAfterASuccess)
{
    RoofWindow* roof = open();
    roof->heightOption()->click();
    EXPECT_TRUE(roof->heightEdit()->hasFocus());
    EXPECT_EQ(roof->pitchEdit()->text(), "");
    EXPECT_FALSE(roof->pitchEdit()->isEnabled());
    calculate(roof, roof->heightEdit(), "3");
    // A height of 3 over a half-width of 4 gives atan(0,75) = 36,87°, shown as 36. The area is
    // 2·10·5 = 100.
    EXPECT_EQ(roof->pitchEdit()->text(), "36");
    EXPECT_EQ(roof->roofAreaField()->text(), "100,0 m²");
    EXPECT_TRUE(roof->handOverButton()->isEnabled());

    calculate(roof, roof->heightEdit(), "0");
    ASSERT_FALSE(dialogs.script.shown.empty());
    EXPECT_EQ(dialogs.script.shown.back().text, "Die Dachhöhe muß größer als null sein!");
    // A height of 0 is refused, but the previous results stay on display.
    EXPECT_EQ(roof->roofAreaField()->text(), "100,0 m²"); // shown as before
    EXPECT_FALSE(roof->handOverButton()->isEnabled());    // but no longer offered with height 0
    EXPECT_TRUE(roof->heightEdit()->hasFocus());

    // 32,5 m over a width of 8 m is refused as unrealistic.
    calculate(roof, roof->heightEdit(), "32.5"); // the point becomes a comma
    EXPECT_EQ(roof->heightEdit()->text(), "32,5");
    EXPECT_EQ(dialogs.script.shown.back().text,
              "Die Dachhöhe ist im Vergleich zur Gebäudebreite unrealistisch hoch.");
    calculate(roof, roof->heightEdit(), "4");
    EXPECT_EQ(roof->pitchEdit()->text(), "45");
    roof->handOverButton()->click();
    EXPECT_TRUE(session().building.RoofByHeight);
    EXPECT_EQ(session().building.RoofPitch, 45);
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "113,1");
}

// While the roof is the calculator's, it follows length and width at once with the stored pitch; the
// calculation and the record use the new roof. Typing a roof value ends the link.
TEST_F(RoofWindowTest, HandedOverRoofFollowsLengthAndWidth)
{
    RoofWindow* roof = open();
    calculate(roof, roof->pitchEdit(), "45");
    roof->handOverButton()->click();
    QApplication::setActiveWindow(&window());
    const QString recomputed = "Dachfläche, Dachvolumen und Giebelfläche für die neuen Maße neu berechnet.";

    retype(InputId::Length, "14");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "158,4"); // 2 · 14 · √(4² + 4²)
    EXPECT_EQ(edit(InputId::RoofVolume)->text(), "224,0");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "32,0");
    EXPECT_EQ(text("statusText"), recomputed);
    const BuildingRecord& b = session().building;
    EXPECT_FLOAT_EQ(b.RoofArea, 158.4f);
    EXPECT_FLOAT_EQ(b.RoofVolume, 224.0f);
    // The results stay valid because the building was recalculated with the recomputed roof.
    EXPECT_TRUE(editor().flags().ResultsValid) << "calculated with the new roof";

    retype(InputId::Width, "10");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "198,0"); // the pitch stays 45°: the height becomes 5 m
    EXPECT_EQ(edit(InputId::RoofVolume)->text(), "350,0");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "50,0");
    EXPECT_EQ(b.RoofPitch, 45);
    EXPECT_NEAR(b.RoofHeight, 5.0f, 1e-5);

    // Without a width there is no roof: emptied, and the status line says why.
    retype(InputId::Width, "");
    for (InputId id : {InputId::RoofArea, InputId::RoofVolume, InputId::GableArea})
        EXPECT_EQ(edit(id)->text(), "");
    EXPECT_EQ(text("statusText"), "Dachwerte geleert: Vor dem Berechnen der Dachfläche und des Dachvolumens "
                                  "müssen Sie die Gebäudelänge und -breite angeben.");
    EXPECT_EQ(text("buildingLoadPanel"), "");
    // Once the width is back, the roof values are recomputed with the stored pitch.
    type(InputId::Width, "8");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "158,4");

    retype(InputId::GableArea, "30");
    // Typing a roof value clears RoofFromCalculator, so later changes to length or width leave the
    // roof values alone.
    EXPECT_FALSE(b.RoofFromCalculator);
    retype(InputId::Length, "12");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "158,4");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "30");
    EXPECT_FLOAT_EQ(b.RoofArea, 158.4f);
}

// A roof given by its height keeps the height; a width that makes it implausible empties the values.
TEST_F(RoofWindowTest, RoofByHeightFollowsUntilItIsRefused)
{
    RoofWindow* roof = open();
    roof->heightOption()->click();
    calculate(roof, roof->heightEdit(), "4");
    roof->handOverButton()->click();
    QApplication::setActiveWindow(&window());

    retype(InputId::Width, "6");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "24,0"); // 6 · 4
    EXPECT_EQ(edit(InputId::RoofVolume)->text(), "120,0");
    // A height of 4 over a half-width of 3 gives atan(4/3) = 53,13°, stored as 53. The height
    // itself stays 4.
    EXPECT_EQ(session().building.RoofPitch, 53);
    EXPECT_FLOAT_EQ(session().building.RoofHeight, 4.0f);

    retype(InputId::Width, "0,9"); // 4 m over 0,9 m
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "");
    EXPECT_EQ(text("statusText"),
              "Dachwerte geleert: Die Dachhöhe ist im Vergleich zur Gebäudebreite unrealistisch hoch.");
    // The refusal did not end the link: width 8 brings back the first roof.
    retype(InputId::Width, "8");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "113,1");
}

TEST_F(RoofWindowTest, PitchRefusals)
{
    RoofWindow* roof = open();
    // Pitches above 85° are refused.
    calculate(roof, roof->pitchEdit(), "86");
    EXPECT_EQ(dialogs.script.shown.back().text, "Ein Wert für die Neigung größer 85° ist unrealistisch.");
    calculate(roof, roof->pitchEdit(), "4,5"); // the comma is swallowed
    EXPECT_EQ(roof->pitchEdit()->text(), "45");
    // A pitch of 0 is refused and leaves nothing to hand over.
    calculate(roof, roof->pitchEdit(), "0");
    EXPECT_EQ(dialogs.script.shown.back().text, "Die Neigung muß größer als null sein!.");
    EXPECT_FALSE(roof->handOverButton()->isEnabled());
}

TEST_F(RoofWindowTest, SwapExchangesLengthAndWidthUntilCancelled)
{
    RoofWindow* roof = open();
    calculate(roof, roof->pitchEdit(), "45");
    // The swap updates the record at once and clears the height and results, so a new calculation
    // is needed.
    roof->swapButton()->click();
    EXPECT_EQ(roof->lengthLabel()->text(), "8,00 m");
    EXPECT_EQ(roof->widthLabel()->text(), "10,00 m");
    EXPECT_EQ(session().building.BuildingLength, 8.0f);
    EXPECT_EQ(roof->heightEdit()->text(), "");
    EXPECT_EQ(roof->roofAreaField()->text(), "");
    EXPECT_FALSE(roof->handOverButton()->isEnabled());
    EXPECT_TRUE(roof->calculateButton()->hasFocus());

    QTest::keyClick(roof, Qt::Key_Escape);
    EXPECT_FALSE(roof->isVisible());
    EXPECT_EQ(session().building.BuildingLength, 10.0f); // read back from the main window
    EXPECT_EQ(session().building.BuildingWidth, 8.0f);
}

// The swap changes the record at once, and what is shown follows it: recalculated with AutoBerechnen,
// out of date (and unprintable) without it; a cancel brings both back.
TEST_F(RoofWindowTest, SwapRecalculatesOrMarksTheResultsOutOfDate)
{
    type(InputId::RoofArea, "100");
    type(InputId::RoofVolume, "120");
    type(InputId::GableArea, "30");
    ASSERT_TRUE(editor().flags().AutoCalcActive);
    ASSERT_TRUE(editor().flags().ResultsValid);
    const char* const panels[] = {"ventilationLoadPanel", "transmissionLoadPanel", "buildingLoadPanel",
                                  "specificLoadPanel",    "baseAreaPanel",         "wallAreaPanel",
                                  "volumePanel",          "avRatioPanel"};

    RoofWindow* roof = open();
    roof->swapButton()->click();
    ASSERT_EQ(session().building.BuildingLength, 8.0f);
    EXPECT_TRUE(editor().flags().ResultsValid);
    // The expected panel texts are calculated independently from the swapped record and compared
    // with each of the eight panels.
    BuildingRecord fresh = session().building;
    CalculationResults results;
    results.EffectiveShare = effectiveShare(fresh);
    calculateBuilding(fresh, session().settings, results);
    const ResultTexts expected = resultTexts(fresh, results);
    for (int i = 0; i < kResultPanels; ++i)
        EXPECT_EQ(text(panels[i]), expected.text[i]) << panels[i];
    QTest::keyClick(roof, Qt::Key_Escape);

    // With automatic calculation off, the swap marks the results out of date and printing is
    // disabled until the cancel restores them.
    control<QAbstractButton>("autoCalcCheckBox")->click();
    control<QAbstractButton>("calculateButton")->click();
    ASSERT_TRUE(editor().flags().ResultsValid);
    open();
    roof->swapButton()->click();
    EXPECT_FALSE(editor().flags().ResultsValid);
    EXPECT_FALSE(command("ADrucken")->isEnabled());
    QTest::keyClick(roof, Qt::Key_Escape);
    EXPECT_EQ(session().building.BuildingLength, 10.0f);
    EXPECT_TRUE(editor().flags().ResultsValid);
    EXPECT_TRUE(command("ADrucken")->isEnabled());
}

TEST_F(RoofWindowTest, SwapIsCarriedIntoTheMainWindowByTheHandOver)
{
    RoofWindow* roof = open();
    roof->swapButton()->click();
    calculate(roof, roof->pitchEdit(), "45");
    // After the swap the width is 10, so pitch 45° gives a height of 5 and a gable area of 50.
    EXPECT_EQ(roof->heightEdit()->text(), "5,00");
    roof->handOverButton()->click();
    EXPECT_EQ(edit(InputId::Length)->text(), "8,00");
    EXPECT_EQ(edit(InputId::Width)->text(), "10,00");
    EXPECT_EQ(edit(InputId::GableArea)->text(), "50,0");
}

TEST_F(RoofWindowTest, RefilledForAnotherBuilding)
{
    RoofWindow* roof = open();
    calculate(roof, roof->pitchEdit(), "45");
    BuildingRecord& b = session().building;
    b.BuildingWidth = 9;
    b.RoofFromCalculator = true;
    b.RoofByHeight = true;
    b.RoofHeight = 3;
    b.RoofPitch = 33;
    b.RoofArea = 120;
    // The window is refilled from the changed record. The stored mode, height, pitch and area are
    // shown, and the hand-over is disabled.
    window().refreshToolWindows();
    EXPECT_EQ(roof->widthLabel()->text(), "9,00 m");
    EXPECT_TRUE(roof->heightOption()->isChecked());
    EXPECT_EQ(roof->heightEdit()->text(), "3,00");
    EXPECT_EQ(roof->pitchEdit()->text(), "33");
    EXPECT_EQ(roof->roofAreaField()->text(), "120,0 m²");
    EXPECT_FALSE(roof->handOverButton()->isEnabled()); // the earlier result was the other building's

    b.BuildingWidth = 0;
    // With no width, the refill closes the window.
    window().refreshToolWindows();
    EXPECT_FALSE(roof->isVisible());
}

TEST_F(RoofWindowTest, KeyboardAndScreenReader)
{
    RoofWindow* roof = open();
    expectCaptionsHaveBuddies(roof);
    EXPECT_EQ(roof->pitchOption()->toolTip(), "Innenwinkel");
    EXPECT_EQ(roof->heightEdit()->toolTip(), "Höhe des Dachgeschosses (von UK Dachfußboden bis Spitzgiebel)");
    EXPECT_EQ(roof->swapButton()->toolTip(), "Länge und Breite tauschen");
    EXPECT_EQ(roof->cancelButton()->toolTip(), "Abbrechen, ohne die Werte zu übernehmen");
    EXPECT_EQ(roof->pitchEdit()->accessibleName(), "Dachneigung");
    calculate(roof, roof->pitchEdit(), "45");
    // The sketch's description gives the width, height and pitch for screen readers.
    EXPECT_EQ(roof->sketch()->accessibleDescription(), "Breite 8,00 m, h = 4,00 m, Neigung 45°");
    // Alt+H switches to height mode and puts focus in the height field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    // A mnemonic clicks its option with the button's short animation.
    EXPECT_TRUE(QTest::qWaitFor([roof] { return roof->heightOption()->isChecked(); }, 1000));
    EXPECT_TRUE(roof->heightEdit()->hasFocus());
}

} // namespace
