// Roof space and cellar choices: enabling, captions, focus and what the reading counts.

#include "main_window_fixture.h"

using namespace orv;
using namespace orv::test;

namespace {

// SetUp starts the window before every test, so each test begins on a new building.
class RoofCellarTest : public MainWindowTest
{
  protected:
    void SetUp() override { start(); }
    QAbstractButton* radio(const char* name) { return control<QAbstractButton>(name); }
    // A caption is found as the label whose buddy is the edit, which makes it the label carrying
    // that field's mnemonic. An empty QString comes back when no label points at the edit.
    QString caption(InputId id)
    {
        for (QLabel* label : window().findChildren<QLabel*>())
            if (label->buddy() == edit(id))
                return label->text();
        return {};
    }
};

TEST_F(RoofCellarTest, NewBuildingStartsUnheatedWithTheCombinedRoofCaption)
{
    // A new building has both options unheated and the roof and cellar fields disabled. The ground
    // wall height is already prefilled with 2,75 even though it is disabled.
    EXPECT_TRUE(radio("roofSpaceUnheatedOption")->isChecked());
    EXPECT_TRUE(radio("cellarUnheatedOption")->isChecked());
    // The combined caption appears only on a new building; switching the options gives "Da&ch:"
    // when heated and "De&cke:" when unheated.
    EXPECT_EQ(caption(InputId::KRoof), "Da&ch/Decke:");
    for (InputId id : {InputId::RoofArea, InputId::RoofVolume, InputId::GableArea, InputId::RGroundWall,
                       InputId::GroundWallHeight})
        EXPECT_FALSE(edit(id)->isEnabled());
    EXPECT_EQ(edit(InputId::GroundWallHeight)->text(), "2,75");
    EXPECT_EQ(edit(InputId::Storeys)->text(), "1");
    EXPECT_EQ(window().windowTitle(), "kvz Orvenna   [Neues Gebäude]");
    EXPECT_FALSE(command("ADach")->isEnabled());
}

TEST_F(RoofCellarTest, HeatedRoofSpaceWithoutAreaIsIncomplete)
{
    typeExample1();
    ASSERT_EQ(text("buildingLoadPanel"), "5,96 kW");
    // Switching to heated enables and focuses the roof area field. The empty area makes the
    // building incomplete, so the load is cleared and calculating is disabled, while ADach becomes
    // enabled.
    radio("roofSpaceHeatedOption")->click();
    EXPECT_TRUE(edit(InputId::RoofArea)->isEnabled());
    EXPECT_TRUE(edit(InputId::RoofArea)->hasFocus());
    EXPECT_EQ(caption(InputId::KRoof), "Da&ch:");
    EXPECT_TRUE(session().building.RoofSpaceHeated);
    EXPECT_EQ(text("buildingLoadPanel"), "");
    EXPECT_FALSE(command("AHLBerechnen")->isEnabled());
    EXPECT_TRUE(command("ADach")->isEnabled());
}

TEST_F(RoofCellarTest, UnheatedRoofSpaceKeepsItsTextsButCountsNothing)
{
    typeExample1();
    radio("roofSpaceHeatedOption")->click();
    type(InputId::RoofArea, "120");
    type(InputId::RoofVolume, "100");
    type(InputId::GableArea, "30");
    EXPECT_EQ(session().building.RoofArea, 120.0f);
    const QString heated = text("volumePanel");

    // Unheated keeps the typed 120 in the disabled field but sets the record to 0, so the volume
    // falls back to example 1's 440 m³. Heating again restores both the area and the earlier
    // volume text.
    radio("roofSpaceUnheatedOption")->click();
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "120");
    EXPECT_FALSE(edit(InputId::RoofArea)->isEnabled());
    EXPECT_EQ(session().building.RoofArea, 0.0f);
    EXPECT_EQ(caption(InputId::KRoof), "De&cke:");
    EXPECT_EQ(text("volumePanel"), "440 m³");

    radio("roofSpaceHeatedOption")->click();
    EXPECT_EQ(session().building.RoofArea, 120.0f);
    EXPECT_EQ(text("volumePanel"), heated);
}

TEST_F(RoofCellarTest, HeatedCellarFocusesTheFirstEmptyInputAndExtendsTheHeightCaption)
{
    EXPECT_FALSE(control("heightSecondLine")->isVisible());
    // Heating the cellar focuses RGroundWall and shows the second height line with its hint.
    radio("cellarHeatedOption")->click();
    EXPECT_TRUE(edit(InputId::RGroundWall)->hasFocus());
    EXPECT_TRUE(control("heightSecondLine")->isVisible());
    EXPECT_EQ(text("heightSecondLine"), "über Erdreich!");
    EXPECT_EQ(hint("heightSecondLine"), "Höhe von Oberkante Erdreich bis Unterkante Dach");

    type(InputId::RGroundWall, "1.2");
    // Unheated zeroes RGroundWall in the record. Switching back restores 1,2 and focuses the
    // ground wall height field, whose 2,75 is kept.
    radio("cellarUnheatedOption")->click();
    EXPECT_FALSE(edit(InputId::RGroundWall)->isEnabled());
    EXPECT_EQ(session().building.RGroundWall, 0.0f);
    EXPECT_FALSE(control("heightSecondLine")->isVisible());
    radio("cellarHeatedOption")->click();
    EXPECT_TRUE(edit(InputId::GroundWallHeight)->hasFocus());
    EXPECT_EQ(session().building.RGroundWall, 1.2f);
    EXPECT_EQ(session().building.GroundWallHeight, 2.75f);
}

TEST_F(RoofCellarTest, ArrowKeysInTheGroupSwitchTheChoice)
{
    radio("cellarUnheatedOption")->setFocus();
    // Right arrow inside the cellar group checks the heated option and updates the record at once.
    QTest::keyClick(radio("cellarUnheatedOption"), Qt::Key_Right);
    EXPECT_TRUE(radio("cellarHeatedOption")->isChecked());
    EXPECT_TRUE(session().building.CellarHeated);
}

TEST_F(RoofCellarTest, ShowBuildingFillsTheInputsAndResetBuildingEmptiesThem)
{
    BuildingRecord& b = session().building;
    // Several values carry more decimals than the fields show, so 12.345 is displayed as "12,35"
    // and 160.04 as "160,0".
    b.BuildingLength = 12.345f;
    b.BuildingWidth = 9;
    b.HeatedHeight = 5;
    b.KOuterWall = 0.4f;
    b.KWindow = 1.6f;
    b.RFloor = 1.5f;
    b.KRoof = 0.25f;
    b.Storeys = 3;
    b.WindowArea = 30;
    b.RoofSpaceHeated = true;
    b.RoofArea = 160.04f;
    b.RoofVolume = 150;
    b.GableArea = 40;
    b.CellarHeated = true;
    b.RGroundWall = 1.2f;
    b.GroundWallHeight = 2.5f;
    b.HasBuildingInfo = true;
    b.BuildingName = "Musterhaus";
    b.OutsideTemperature = -14;
    // showBuilding fills the edits, options, designation and temperature line from the record and
    // calculates at once. It leaves BuildingModified false, clears StoreysFollowHeight because the
    // storeys come from the record, and focuses the length field.
    window().showBuilding();

    EXPECT_EQ(edit(InputId::Length)->text(), "12,35");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "160,0");
    EXPECT_EQ(edit(InputId::Storeys)->text(), "3");
    EXPECT_TRUE(radio("roofSpaceHeatedOption")->isChecked());
    EXPECT_TRUE(radio("cellarHeatedOption")->isChecked());
    EXPECT_EQ(control<QLineEdit>("designationInput")->text(), "Musterhaus");
    EXPECT_EQ(text("temperatureLine"), "Raumtemp.: 20°C  Normaußentemp.: -14°C");
    EXPECT_FALSE(text("buildingLoadPanel").isEmpty());
    EXPECT_FALSE(session().file.BuildingModified);
    EXPECT_FALSE(window().flags().StoreysFollowHeight);
    EXPECT_TRUE(edit(InputId::Length)->hasFocus());

    // resetBuilding empties every field, restores the "Neues Gebäude" name and the -12 outside
    // temperature, and lets the storeys follow the height again.
    window().resetBuilding();
    EXPECT_EQ(edit(InputId::Length)->text(), "");
    EXPECT_EQ(edit(InputId::RoofArea)->text(), "");
    EXPECT_TRUE(radio("roofSpaceUnheatedOption")->isChecked());
    EXPECT_TRUE(radio("cellarUnheatedOption")->isChecked());
    EXPECT_EQ(control<QLineEdit>("designationInput")->text(), "");
    EXPECT_EQ(text("buildingLoadPanel"), "");
    EXPECT_EQ(session().file.CurrentFileName, "Neues Gebäude");
    EXPECT_EQ(session().building.OutsideTemperature, -12);
    EXPECT_TRUE(window().flags().StoreysFollowHeight);
}

} // namespace
