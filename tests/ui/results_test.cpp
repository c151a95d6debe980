// The two worked examples typed into the window, AutoBerechnen's panel and the results display.

#include "main_window_fixture.h"

#include "ui/qt_dialogs.h"

#include <QFrame>

using namespace orv;
using namespace orv::test;

namespace {

// Each entry is one expected display: the control's object name, its text and its hint, written as
// UTF-8 literals.
struct Shown
{
    const char* name;
    const char* text;
    const char* hint;
};

class ResultsTest : public MainWindowTest
{
  protected:
    // Each entry's name is streamed into its failure, so a mismatch reports which control it came
    // from.
    void expectShown(const std::vector<Shown>& expected)
    {
        for (const Shown& s : expected) {
            EXPECT_EQ(text(s.name), QString::fromUtf8(s.text)) << s.name;
            EXPECT_EQ(hint(s.name), QString::fromUtf8(s.hint)) << s.name;
        }
    }
    // All eight result panels must be empty in both text and hint, the ventilation caption's hint
    // must be empty, and ResultsValid must be off.
    void expectCleared()
    {
        for (const char* panel :
             {"ventilationLoadPanel", "transmissionLoadPanel", "buildingLoadPanel", "specificLoadPanel",
              "baseAreaPanel", "wallAreaPanel", "volumePanel", "avRatioPanel"}) {
            EXPECT_EQ(text(panel), "") << panel;
            EXPECT_EQ(hint(panel), "") << panel;
        }
        EXPECT_EQ(hint("ventilationCaption"), "");
        EXPECT_FALSE(window().flags().ResultsValid);
    }
    // The tests compare this Window colour against green (0, 128, 0) for a running AutoBerechnen
    // and red for a blocked one.
    QColor panelColour() { return control("autoCalcPanel")->palette().color(QPalette::Window); }
};

TEST_F(ResultsTest, WorkedExampleOneShowsItsLoadsAreasAndHints)
{
    start();
    typeExample1();
    // With a 10 × 8 floor plan and a 5,5 height, the base area is 80, the storey area is 2 · 80 =
    // 160, the usable area is 70 % of that = 112 and the volume is 80 · 5,5 = 440. The displayed
    // loads fit 5,12 + 0,5 · 1,69 ≈ 5,96 kW, and 5962 / 112 = 53,23 W/m².
    expectShown({
        {"ventilationLoadPanel", "1,69 kW",
         "Heizlast zur Erwärmung der Außenluft hervorgerufen durch den Mindestluftwechsel (0,5)"},
        {"transmissionLoadPanel", "5,12 kW",
         "Heizlast zur Abdeckung der Wärmeverluste durch die Gebäudehülle"},
        {"buildingLoadPanel", "5,96 kW", "Heizlast (=Wärmebedarf) des gesamten Gebäudes"},
        {"specificLoadPanel", "53,23 W/m²", "Heizlast bezogen auf einen Quadratmeter Nutzfläche (112 m² )"},
        {"baseAreaPanel", "80 m²",
         "Gebäudegrundfläche (Länge x Breite) - Geschoßfläche: 160 m² - geschätzte Nutzfläche: 112 m² (70%)"},
        {"wallAreaPanel", "178 m²",
         "Gesamte Außenwandfläche abzüglich der Fensterfläche / AW mit Fenster: 198 m² "},
        {"volumePanel", "440 m³",
         "Gesamtes innere Gebäudevolumen einschl. Dach und Keller (falls vorhanden). Geschätztes beheiztes  "
         "Raumvolumen (70%):  308 m³"},
        {"avRatioPanel", "0,81",
         "HILFE A/V-Verhältnis: Verhältnis der Gebäudehüllfläche (358,0 m²) zum Gebäudevolumen (440 m³)"},
        {"ventilationCaption", "Lüftungsheizlast ",
         "Gleichzeitig wirksame Lüftungswärmeanteile: 0,5 (Ändern: F8)"},
    });
    EXPECT_EQ(text("ventilationShareLabel"), "0,5");
    EXPECT_EQ(session().building.Storeys, 2); // suggested from the height 5,5
    EXPECT_TRUE(window().flags().ResultsValid);
    // The green panel and the visible active label mark AutoBerechnen as running on valid results.
    EXPECT_EQ(panelColour(), QColor(0, 128, 0));
    EXPECT_TRUE(control("autoCalcActiveLabel")->isVisible());
    EXPECT_TRUE(dialogs.script.shown.empty());
}

TEST_F(ResultsTest, WorkedExampleTwoWithHeatedRoofSpaceAndCellar)
{
    start(example2Settings(programDir()));
    typeExample2();
    // The same rules give 3 · 108 = 324 and 75 % = 243 usable. The load fits 7,67 + 0,5 · 4,19 ≈
    // 9,76 kW, and 623 / 960 ≈ 0,65.
    expectShown({
        {"ventilationLoadPanel", "4,19 kW",
         "Heizlast zur Erwärmung der Außenluft hervorgerufen durch den Mindestluftwechsel (0,5)"},
        {"transmissionLoadPanel", "7,67 kW",
         "Heizlast zur Abdeckung der Wärmeverluste durch die Gebäudehülle"},
        {"buildingLoadPanel", "9,76 kW", "Heizlast (=Wärmebedarf) des gesamten Gebäudes"},
        {"specificLoadPanel", "40,18 W/m²", "Heizlast bezogen auf einen Quadratmeter Nutzfläche (243 m² )"},
        {"baseAreaPanel", "108 m²",
         "Gebäudegrundfläche (Länge x Breite) - Geschoßfläche: 324 m² - geschätzte Nutzfläche: 243 m² (75%)"},
        {"wallAreaPanel", "325 m²",
         "Gesamte Außenwandfläche abzüglich der Fensterfläche / AW mit Fenster: 355 m² "},
        {"volumePanel", "960 m³",
         "Gesamtes innere Gebäudevolumen einschl. Dach und Keller (falls vorhanden). Geschätztes beheiztes  "
         "Raumvolumen (75%):  720 m³"},
        {"avRatioPanel", "0,65",
         "HILFE A/V-Verhältnis: Verhältnis der Gebäudehüllfläche (623,0 m²) zum Gebäudevolumen (960 m³)"},
    });
    // The temperatures come from example2Settings, not from the defaults.
    EXPECT_EQ(control<QLabel>("temperatureLine")->text(), "Raumtemp.: 20°C  Normaußentemp.: -14°C");
    EXPECT_TRUE(window().flags().ResultsValid);
    EXPECT_TRUE(dialogs.script.shown.empty());

    // The documentation's picture of the window is this state.
    if (const QString path = qEnvironmentVariable("ORVENNA_SCREENSHOT"); !path.isEmpty()) {
        QTest::keyClicks(control("designationInput"), "Beispiel 2 - Haus mit Keller");
        edit(InputId::Length)->setFocus();
        window().setStatusText(" Beispiel 2: Dachraum und Keller beheizt");
        QApplication::processEvents();
        EXPECT_TRUE(window().grab().save(path));
    }
}

TEST_F(ResultsTest, IncompleteBuildingClearsThePanelsAndDisablesCalculating)
{
    start();
    typeExample1();
    ASSERT_EQ(text("buildingLoadPanel"), "5,96 kW");
    // An empty roof k-value leaves the building incomplete, so the results are cleared and the
    // calculate and print commands switch off.
    retype(InputId::KRoof, "");
    expectCleared();
    EXPECT_EQ(panelColour(), QColor(Qt::red));
    EXPECT_FALSE(command("AHLBerechnen")->isEnabled());
    EXPECT_FALSE(command("ADrucken")->isEnabled());
}

TEST_F(ResultsTest, HighKValueTurnsThePanelRedWithItsTwoLines)
{
    start();
    typeExample1();
    // The value 11 exceeds the "> 10" limit shown in the second line, which turns the panel red
    // instead of showing a message.
    retype(InputId::KOuterWall, "11");
    EXPECT_EQ(panelColour(), QColor(Qt::red));
    EXPECT_FALSE(control("autoCalcActiveLabel")->isVisible());
    EXPECT_EQ(text("autoCalcFirstLine"), "k-Wert eines Bauteils");
    EXPECT_EQ(text("autoCalcSecondLine"), "ist zu hoch  (> 10)");
    EXPECT_TRUE(control("autoCalcFirstLine")->isVisible() && control("autoCalcFirstLine")->font().bold());
    EXPECT_EQ(session().building.KOuterWall, 11.0f); // nothing reset, no message
    expectCleared();
    EXPECT_TRUE(dialogs.script.shown.empty());

    // R over k, window area over R: the last failing check's text stands.
    retype(InputId::RFloor, "25");
    // An R-value of 25 adds a failing check, and its text replaces the k-value's text.
    EXPECT_EQ(text("autoCalcFirstLine"), "R-Wert eines Bauteils");
    // A window area of 999 exceeds the 198 m² gross wall area, which the second line names.
    retype(InputId::WindowArea, "999");
    EXPECT_EQ(text("autoCalcFirstLine"), "Fensterfläche ist größer als");
    EXPECT_EQ(text("autoCalcSecondLine"), "AW-Fläche (198 m²)");
}

TEST_F(ResultsTest, WindowAreaEqualToTheGrossWallPassesSilently)
{
    start();
    typeExample1();
    // An equal window area is not "greater than" the wall, so the check passes and the net wall
    // area becomes 0.
    retype(InputId::WindowArea, "198"); // 2 · 5,5 · (10 + 8)
    EXPECT_EQ(panelColour(), QColor(0, 128, 0));
    EXPECT_EQ(text("wallAreaPanel"), "0 m²");
    EXPECT_TRUE(dialogs.script.shown.empty());
}

TEST_F(ResultsTest, IncreaseNoticeColoursTheBuildingLoads)
{
    SettingsRecord settings = exampleSettings(programDir());
    // A 15 % increase shows the notice and colours only the building and specific loads red; the
    // transmission load stays black.
    settings.LoadIncreasePercent = 15;
    start(settings);
    typeExample1();
    EXPECT_TRUE(control("loadIncreaseNotice")->isVisible());
    EXPECT_EQ(text("loadIncreaseNotice"), "Erhöhung der gesamten Gebäudeheizlast um 15 %");
    EXPECT_EQ(control("buildingLoadPanel")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(control("specificLoadPanel")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(control("transmissionLoadPanel")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(text("buildingLoadPanel"), "6,86 kW"); // 5,962 · 1,15
}

TEST_F(ResultsTest, TallBuildingShowsTheRaisedShare)
{
    start();
    typeExample1();
    // A heated height of 10.1 raises the displayed share to 0,7 in both the label and the
    // caption's hint.
    retype(InputId::HeatedHeight, "10.1");
    EXPECT_EQ(text("ventilationShareLabel"), "0,7");
    EXPECT_EQ(hint("ventilationCaption"), "Gleichzeitig wirksame Lüftungswärmeanteile: 0,7 (Ändern: F8)");
}

TEST_F(ResultsTest, AbsurdLoadIsRefusedWithItsMessageAndNeverPrintable)
{
    start();
    window().setPrintAvailable(true);
    typeExample1();
    // Printing is made available and shown as enabled first, so its later loss comes from the load
    // check alone.
    EXPECT_TRUE(command("ADrucken")->isEnabled());
    // Width 9000 and length 900 push the load past the 100.000 kW limit named in the message.
    retype(InputId::Width, "9000");
    retype(InputId::Length, "900");
    ASSERT_FALSE(dialogs.script.shown.empty());
    EXPECT_EQ(
        dialogs.script.shown.back().text,
        "Heizlast des Gebäudes ist unrealistisch groß (>100.000 kW).\rBitte überprüfen Sie Ihre Eingaben.");
    expectCleared();
    EXPECT_FALSE(command("ADrucken")->isEnabled());

    // Without the checks the load is shown, but it still cannot be printed.
    session().settings.PlausibilityChecks = false;
    // The list is cleared so that the last check covers only the following retype.
    dialogs.script.shown.clear();
    // With the checks off, the load is displayed, but ResultsValid stays false and Drucken stays
    // disabled.
    retype(InputId::Length, "1000");
    EXPECT_FALSE(text("buildingLoadPanel").isEmpty());
    EXPECT_FALSE(window().flags().ResultsValid);
    EXPECT_FALSE(command("ADrucken")->isEnabled());
    EXPECT_TRUE(dialogs.script.shown.empty());
}

TEST_F(ResultsTest, UnusableBuildingValuesTurnThePanelRedInsteadOfAMessage)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.DefaultUsableAreaShare = 0; // would divide by zero
    start(settings);
    typeExample1();
    EXPECT_EQ(panelColour(), QColor(Qt::red));
    EXPECT_EQ(text("autoCalcFirstLine"), "Berechnung nicht möglich");
    // The tooltip names the value that made the calculation impossible.
    EXPECT_TRUE(control("autoCalcPanel")->toolTip().contains("Anteil der Nutzfläche"));
    expectCleared();
    EXPECT_TRUE(dialogs.script.shown.empty());

    // The calculate command says it in a message box.
    control<QAbstractButton>("autoCalcCheckBox")->click();
    // After the checkbox click, the calculate command reports the same cause in exactly one
    // message box.
    command("AHLBerechnen")->trigger();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_TRUE(
        dialogs.script.shown[0].text.startsWith("Der Anteil der Nutzfläche an der Geschoßfläche ist 0 %."));
}

} // namespace
