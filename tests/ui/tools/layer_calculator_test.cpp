// The layer calculator through the main window: opening, the catalogue, inserting and typing layers, the
// hand-over into the inputs and the refusals.

#include "ui/tools/layer_calculator_fixture.h"

namespace orv::test {
namespace {

// Opens the layer calculator from the main window against the five-row test catalogue. Each test
// builds layers by picking a catalogue row and answering the thickness question, or by typing into
// the table. It then checks the k, R and thickness fields derived from the layers and which
// hand-over buttons are enabled. It also checks what reaches the main window's inputs and the
// recalculated building. The worked numbers use R = thickness/λ per layer plus Ri 0,13 and Ra
// 0,04, for example 24 cm Mauerwerk at λ 0,24 giving R 1,00 and k = 1/1,17 = 0,85. Refusals are
// checked through the scripted dialogs' recorded messages.
TEST_F(LayerCalculatorTest, F3OpensTheOuterWallWithGroupOneListed)
{
    startWithCatalog();
    EXPECT_TRUE(command("Ak_Wert")->isEnabled());
    QTest::keyClick(&window(), Qt::Key_F3);
    activateCalculator();
    EXPECT_TRUE(calculator()->isVisible());
    EXPECT_EQ(calculator()->windowTitle(), "k-Wert-Berechner: Außenwand für aktuelles Gebäude");
    EXPECT_EQ(part<QLabel>("tableLabel")->text(), "Wandaufbau d&er Außenwand:");
    EXPECT_EQ(part<QLabel>("surfaceResistances")->text(), "Ri=0,13 / Ra=0,04");
    EXPECT_TRUE(part<QAbstractButton>("kindButton1")->isChecked());
    EXPECT_TRUE(part<QAbstractButton>("groupButton1")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), calculator()->catalogList());

    QTableWidget* list = calculator()->catalogList();
    // Group 1 holds two catalogue entries. Each row shows the number, the name, the density and λ
    // with three decimals.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(1, 0)->text(), "2");
    EXPECT_EQ(list->item(1, 1)->text(), "Kalksandstein 1800");
    EXPECT_EQ(list->item(1, 2)->text(), "1800");
    EXPECT_EQ(list->item(1, 3)->text(), "0,990");
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
    EXPECT_FALSE(part<QPushButton>("handOverCloseButton")->isEnabled());

    // A group the catalogue lacks shows an empty list.
    part<QAbstractButton>("groupButton4")->click();
    // No catalogue row is in group 4, so that group's list is empty.
    EXPECT_EQ(list->rowCount(), 0);
    part<QAbstractButton>("groupButton3")->click();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 1)->text(), "Mineralwolle WLS 035");
}

TEST_F(LayerCalculatorTest, MissingCatalogueClosesTheCalculator)
{
    // Started without writing the catalogue, the calculator reports the missing file and is not
    // kept.
    start();
    openCalculator();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, QString::fromUtf8(kCatalogMissingMessage));
    EXPECT_EQ(calculator(), nullptr);
    // A catalogue put there afterwards is found at the next start.
    writeCatalog();
    openCalculator();
    ASSERT_NE(calculator(), nullptr);
    EXPECT_TRUE(calculator()->isVisible());
}

TEST_F(LayerCalculatorTest, HandOverReachesTheInputAndRecalculatesTheBuilding)
{
    startWithCatalog();
    typeExample1();
    const float lossBefore = session().results.LossOuterWall;
    ASSERT_GT(lossBefore, 0.0f);

    // "b" in the outer wall's input opens its calculator.
    type(InputId::KOuterWall, "b");
    activateCalculator();
    insertLayer(1, "24");
    // The thickness question is prompted with the material's name.
    EXPECT_EQ(dialogs.script.inputPrompts, QStringList({"Mauerwerk"}));
    EXPECT_EQ(cell(1, 1), "Mauerwerk");
    EXPECT_EQ(cell(1, 2), "24");
    EXPECT_EQ(cell(1, 3), "0,240");
    EXPECT_EQ(numbers(), QStringList({"1", "", "", "", ""}));
    // 24 cm at λ 0,24 gives R 1,00. With Ri 0,13 and Ra 0,04, k = 1/1,17 = 0,85.
    EXPECT_EQ(field("KField"), "0,85");
    EXPECT_EQ(field("RField"), "1,00");
    EXPECT_EQ(field("ThicknessField"), "24,0");
    EXPECT_EQ(QApplication::focusWidget(), calculator()->catalogList());

    session().file.BuildingModified = false;
    part<QPushButton>("handOverButton")->click();
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "0,85");
    EXPECT_FLOAT_EQ(session().building.KOuterWall, 0.85f);
    // The outer wall's loss scales with k: the example's 0,5 becomes 0,85.
    EXPECT_FLOAT_EQ(session().results.LossOuterWall, lossBefore * 0.85f / 0.5f);
    EXPECT_TRUE(session().file.BuildingModified);
    EXPECT_EQ(text("statusText"), "k- bzw. R-Wert wurde übernommen.");
    EXPECT_TRUE(calculator()->isVisible());
}

TEST_F(LayerCalculatorTest, GroundWallHandsOverRWithoutSurfaceResistancesAndCloses)
{
    startWithCatalog();
    control<QAbstractButton>("cellarHeatedOption")->click(); // heated cellar
    // Double-clicking the ground wall's R input opens the calculator on kind 3, with R as the
    // bold, handed-over field.
    QTest::mouseDClick(edit(InputId::RGroundWall), Qt::LeftButton);
    activateCalculator();
    EXPECT_EQ(calculator()->kind(), 3);
    EXPECT_EQ(part<QPushButton>("handOverCloseButton")->text(), "R in AW übernehmen+&Schließen");
    EXPECT_TRUE(part<QLineEdit>("RField")->font().bold());
    EXPECT_FALSE(part<QLineEdit>("KField")->font().bold());
    insertLayer(1, "24");
    // R is handed over without surface resistances: 0,24/0,24 = 1,00.
    EXPECT_EQ(field("KField"), "0,85"); // the equivalent k with Ri and Ra
    part<QPushButton>("handOverCloseButton")->click();
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), "1,00");
    EXPECT_FLOAT_EQ(session().building.RGroundWall, 1.0f);
    // The calculator is only gone once pending events have run after the close.
    QApplication::processEvents();
    EXPECT_EQ(calculator(), nullptr);
    EXPECT_EQ(storedBuildingLayers(3)[NameColumn][0], "Mauerwerk") << "closing keeps the layers";
}

TEST_F(LayerCalculatorTest, InsertRefusalsAndQuestions)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.PlausibilityChecks = true;
    startWithCatalog(settings);
    openCalculator();

    // Pressing F with no catalogue row selected shows the no-selection message instead of asking
    // for a thickness.
    QTest::keyClick(calculator()->catalogList(), Qt::Key_F);
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown.back().text, QString::fromUtf8(kNoMaterialSelectedMessage));

    // An unreadable thickness asks again; cancelling then inserts nothing.
    selectMaterial(2);
    // The unreadable answer causes a second prompt. The nullopt answer then cancels it.
    dialogs.script.inputs = {QStringLiteral("zwölf"), std::nullopt};
    part<QPushButton>("insertButton")->click();
    EXPECT_EQ(dialogs.script.shown.back().text, "Fehlerhafte Eingabe.");
    EXPECT_EQ(dialogs.script.inputPrompts.size(), 2);
    EXPECT_TRUE(cell(1, 1).isEmpty());

    // Exactly a metre goes in without a question, more asks.
    insertLayer(2, "100");
    EXPECT_EQ(cell(1, 2), "100");
    const std::size_t shown = dialogs.script.shown.size();
    // More than 100 cm asks a Yes/No question. No inserts nothing, and Yes keeps 100,5.
    dialogs.script.answers = {MessageAnswer::No};
    insertLayer(2, "100,5");
    ASSERT_EQ(dialogs.script.shown.size(), shown + 1);
    EXPECT_EQ(dialogs.script.shown.back().caption, "Hohe Schichtdicke");
    EXPECT_EQ(dialogs.script.shown.back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(cell(2, 1).isEmpty());
    dialogs.script.answers = {MessageAnswer::Yes};
    insertLayer(2, "100,5");
    EXPECT_EQ(cell(2, 2), "100,5");

    // A double-click inserts too; a gap in row 3 is filled before the table counts as full.
    for (const char* thickness : {"1", "2", "3"}) {
        selectMaterial(1);
        dialogs.script.inputs.push_back(QString::fromLatin1(thickness));
        // The double-click signal is emitted directly, with the same effect as double-clicking the
        // row.
        calculator()->catalogList()->cellDoubleClicked(0, 1);
    }
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3", "4", "5"}));
    insertLayer(1, "9"); // refused before the question: the answer stays queued
    EXPECT_EQ(dialogs.script.shown.back().text, QString::fromUtf8(kLayerTableFullMessage));
    // The thickness answer left queued by the refused insert is dropped.
    dialogs.script.inputs.clear();
}

TEST_F(LayerCalculatorTest, PlausibilityChecksOffNeverAsksAboutThickness)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.PlausibilityChecks = false;
    startWithCatalog(settings);
    openCalculator();
    // With plausibility checks off, 250 cm goes in without any dialog.
    insertLayer(1, "250");
    EXPECT_EQ(cell(1, 2), "250");
    EXPECT_TRUE(dialogs.script.shown.empty());
}

TEST_F(LayerCalculatorTest, TypingRecalculatesAtEveryKeyAndShowsInputErrors)
{
    startWithCatalog();
    openCalculator();
    insertLayer(1, "10");
    // 10 cm at λ 0,24 gives R = 0,4167, shown as 0,42.
    EXPECT_EQ(field("RField"), "0,42");

    // Point and comma never reach a cell.
    typeIntoCell(1, 2, "12.5");
    EXPECT_EQ(cell(1, 2), "125");
    typeIntoCell(1, 2, "2,4");
    EXPECT_EQ(cell(1, 2), "24");
    EXPECT_EQ(field("KField"), "0,85");
    // The cell keeps only the "7" of "Ziegel7", and row 2 then counts as a layer.
    typeIntoCell(2, 1, "Ziegel7");
    EXPECT_EQ(cell(2, 1), "7");
    EXPECT_EQ(numbers(), QStringList({"1", "2", "", "", ""}));

    // "2-4" passes the filter but is no number.
    typeIntoCell(1, 2, "2-4");
    // The unreadable thickness turns the table red, shows the error label and empties the k field.
    EXPECT_TRUE(part<QLabel>("inputError")->isVisible());
    EXPECT_EQ(table()->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(field("KField").isEmpty());
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
    typeIntoCell(1, 2, "24");
    EXPECT_FALSE(part<QLabel>("inputError")->isVisible());
    EXPECT_NE(table()->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(part<QPushButton>("handOverButton")->isEnabled());

    // Every key counts, not only the finished cell.
    table()->setCurrentCell(0, 2);
    QTest::keyClick(table(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
    // The typed 8 reaches the stored table and the thickness field while the editor is still open.
    EXPECT_EQ(storedBuildingLayers(1)[ThicknessColumn][0], "248");
    EXPECT_EQ(field("ThicknessField"), "248,0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// A negative thickness or a λ of 0 gives no k that could be handed over; the refusal names the row.
TEST_F(LayerCalculatorTest, ImpossibleLayersAreRefusedByTheirRow)
{
    startWithCatalog();
    typeExample1();
    type(InputId::KOuterWall, "b");
    activateCalculator();
    insertLayer(1, "24");
    ASSERT_TRUE(part<QPushButton>("handOverButton")->isEnabled());

    typeIntoCell(1, 2, "-24");
    EXPECT_EQ(part<QLabel>("inputError")->text(), "Schicht 1: Die Dicke darf nicht kleiner als 0 sein.");
    EXPECT_TRUE(part<QLabel>("inputError")->isVisible());
    EXPECT_EQ(table()->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(field("KField").isEmpty());
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
    EXPECT_FALSE(part<QPushButton>("handOverCloseButton")->isEnabled());
    // Setting this environment variable saves a picture of the refused state to the given path.
    if (const QString path = qEnvironmentVariable("ORVENNA_SCREENSHOT_LAYER_REFUSAL"); !path.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(calculator()->grab().save(path));
    }

    typeIntoCell(1, 2, "24");
    insertLayer(2, "2");
    typeIntoCell(2, 3, "0");
    EXPECT_EQ(part<QLabel>("inputError")->text(), "Schicht 2: Lambda muss größer als 0 sein.");
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
    typeIntoCell(2, 3, "1");
    EXPECT_FALSE(part<QLabel>("inputError")->isVisible());
    // Layers 24 cm at λ 0,24 and 2 cm at λ 1 give R 1,02. With 0,17 added, k = 1/1,19 = 0,84.
    EXPECT_EQ(field("KField"), "0,84");
    EXPECT_TRUE(part<QPushButton>("handOverButton")->isEnabled());

    // Nor does inserting admit a thickness below 0: it is asked for again.
    dialogs.script.inputs = {QStringLiteral("-5"), std::nullopt};
    selectMaterial(2);
    part<QPushButton>("insertButton")->click();
    ASSERT_FALSE(dialogs.script.shown.empty());
    EXPECT_EQ(dialogs.script.shown.back().text, "Fehlerhafte Eingabe.");
    EXPECT_TRUE(cell(3, 1).isEmpty());
    // None of the refusals changed the main window's outer-wall value.
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "0,5");
}

} // namespace
} // namespace orv::test
