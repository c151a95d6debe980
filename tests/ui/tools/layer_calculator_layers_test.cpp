// The layer calculator's table as the building keeps it: moving between cells, deleting, the layers of
// each kind, copying, the preset target, keyboard and screen reader.

#include "ui/tools/layer_calculator_fixture.h"

namespace orv::test {
namespace {

// Exercises the layer calculator's table against the layers stored in the building record. The
// tests cover moving and editing cells, deleting rows, switching between the kinds that each keep
// their own layer table, reloading when another building is opened, and copying layers from
// another kind. They also cover the preset target stored in the settings, and keyboard and
// accessibility checks. Catalogue rows are inserted with insertLayer, which queues the thickness
// answer before pressing F. The tests then compare what the table shows (rows counted from 1) with
// storedBuildingLayers, which is indexed by column and then by 0-based row.
TEST_F(LayerCalculatorTest, EnterMovesToTheNextCell)
{
    startWithCatalog();
    openCalculator();
    // Enter in the thickness cell of row 1 moves the edit to the material column of the next row
    // and opens its editor immediately.
    typeIntoCell(1, 3, "1");
    QApplication::processEvents();
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(table()->currentColumn(), 1);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
        << "the next cell is being edited";
    // Escape ends the open editor so that it does not outlast the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(LayerCalculatorTest, DeletingMovesTheRowsBelowUp)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.ConfirmDelete = true;
    startWithCatalog(settings);
    openCalculator();
    // Four layers of material 1 with thicknesses 1 to 4 cm fill rows 1 to 4.
    for (const char* thickness : {"1", "2", "3", "4"})
        insertLayer(1, QString::fromLatin1(thickness));

    // With ConfirmDelete set, a No answer keeps the row: row 2 still holds thickness 2.
    dialogs.script.answers = {MessageAnswer::No};
    // setCurrentCell takes 0-based indices, so this selects the second layer.
    table()->setCurrentCell(1, 1);
    part<QPushButton>("deleteButton")->click();
    EXPECT_EQ(dialogs.script.shown.back().caption, "Löschen einer Schicht");
    EXPECT_EQ(cell(2, 2), "2");

    dialogs.script.answers = {MessageAnswer::Yes};
    table()->setCurrentCell(1, 1);
    part<QPushButton>("deleteButton")->click();
    // Row numbers are shown only for filled rows. The thicknesses left are 1, 3 and 4 cm, so the
    // total thickness is 8.
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3", "", ""}));
    EXPECT_EQ(cell(2, 2), "3");
    EXPECT_EQ(cell(3, 2), "4");
    EXPECT_EQ(storedBuildingLayers(1)[ThicknessColumn][1], "3");
    EXPECT_FLOAT_EQ(calculator()->result().thickness, 8.0f);

    dialogs.script.answers = {MessageAnswer::Yes};
    part<QPushButton>("deleteAllButton")->click();
    EXPECT_EQ(dialogs.script.shown.back().text, "Sollen alle Schichten des Bauteils gelöscht werden?");
    EXPECT_EQ(numbers(), QStringList({"", "", "", "", ""}));
    // Deleting all rows leaves a table equal to a default-constructed one. With no layers there is
    // no result to hand over.
    EXPECT_EQ(storedBuildingLayers(1), LayerTable{});
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
}

TEST_F(LayerCalculatorTest, EachKindKeepsItsLayersInTheBuilding)
{
    startWithCatalog();
    openCalculator();
    insertLayer(2, "17,5");
    // Switching to kind 2 shows that kind's own table, which is empty, and changes the window
    // title.
    part<QAbstractButton>("kindButton2")->click();
    EXPECT_EQ(calculator()->windowTitle(), "k-Wert-Berechner: Dach für aktuelles Gebäude");
    EXPECT_TRUE(cell(1, 1).isEmpty());
    insertLayer(1, "20");
    EXPECT_EQ(storedBuildingLayers(2)[NameColumn][0], "Mauerwerk");

    // A long name stays whole in the table until the table is loaded from the store again.
    const QString longName(70, QLatin1Char('7'));
    typeIntoCell(2, 1, longName);
    EXPECT_EQ(cell(2, 1), longName);
    part<QAbstractButton>("kindButton1")->click();
    EXPECT_EQ(cell(1, 1), "Kalksandstein 1800");
    part<QAbstractButton>("kindButton2")->click();
    EXPECT_EQ(cell(2, 1), longName.left(64));

    // The layers travel with the building file.
    const QByteArray image = encodeBuilding(session().building);
    const auto decoded = decodeBuilding(image);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->LayerTables[0][ThicknessColumn][0], "17,5");
    EXPECT_EQ(decoded->LayerTables[1][NameColumn][0], "Mauerwerk");
}

TEST_F(LayerCalculatorTest, AnotherBuildingReloadsTheTable)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.AskSaveBeforeDiscard = false;
    startWithCatalog(settings);

    BuildingRecord other = workedExample1();
    // The other building carries its own layer in kind 1, so a reload is visible.
    other.LayerTables[0][NameColumn][0] = "Stahlbeton";
    other.LayerTables[0][ThicknessColumn][0] = "20";
    other.LayerTables[0][LambdaColumn][0] = "2,300";
    const QString path = dir.filePath(QStringLiteral("anderes.orv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encodeBuilding(other));
    }

    openCalculator();
    // The current building gets a different layer first, so that the check after opening shows the
    // table was replaced.
    insertLayer(1, "24");
    dialogs.script.files = {path};
    command("AOeffnen")->trigger();
    EXPECT_EQ(cell(1, 1), "Stahlbeton");
    EXPECT_EQ(cell(1, 2), "20");

    // A new building starts with an empty table and an empty stored table.
    command("ANeu")->trigger();
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_EQ(storedBuildingLayers(1), LayerTable{}) << "the previous layers stay out of the new building";
}

// Layers kept without a hand-over are still a change of the building: the safety question asks and the
// automatic save keeps them. Showing a building's layers is none.
TEST_F(LayerCalculatorTest, LayersKeptWithoutHandOverChangeTheBuilding)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.AutoSave = true;
    startWithCatalog(settings);
    typeExample1();
    dialogs.script.files = {programDir() + "Haus.orv"};
    // Ctrl+S saves to the scripted path, which clears BuildingModified before the calculator is
    // used.
    QTest::keyClick(edit(InputId::Length), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(session().file.BuildingModified);
    const QString autoSave = programDir() + QLatin1String(kAutoSaveFileName);
    // Removing the auto-save file means its existence later can only come from the layer change.
    QFile::remove(autoSave);

    openCalculator();
    part<QAbstractButton>("kindButton2")->click();
    EXPECT_FALSE(session().file.BuildingModified) << "another kind shown is no change";
    insertLayer(1, "24");
    EXPECT_TRUE(session().file.BuildingModified);
    // The automatic save is written as soon as the layer is inserted, not only when the calculator
    // closes.
    ASSERT_TRUE(QFile::exists(autoSave));
    EXPECT_EQ(readBuildingFile(autoSave)->LayerTables[1][NameColumn][0], "Mauerwerk");
    // Editing a cell updates the auto-save file as well.
    typeIntoCell(1, 2, "30");
    EXPECT_EQ(readBuildingFile(autoSave)->LayerTables[1][ThicknessColumn][0], "30");
    QTest::keyClick(calculator(), Qt::Key_Escape);

    // The inserted layer leaves the building modified, so closing the main window must ask whether
    // to save.
    expectClosingAsksToSave();
}

TEST_F(LayerCalculatorTest, CopyDialogTakesAnotherKindsLayers)
{
    startWithCatalog();
    openCalculator();
    // Kinds 1 and 3 hold layers, while kinds 2 and 4 stay empty.
    insertLayer(2, "17,5");
    part<QAbstractButton>("kindButton3")->click();
    insertLayer(1, "30");

    struct Case
    {
        int current;
        int preselected;
    };
    // For each current kind, the dialog disables that kind's own option and preselects the listed
    // other kind.
    for (const Case c : {Case{1, 3}, Case{2, 1}, Case{3, 4}, Case{4, 3}}) {
        CopyLayersDialog dialog(c.current, calculator());
        EXPECT_FALSE(dialog.option(c.current)->isEnabled()) << c.current;
        EXPECT_EQ(dialog.selectedKind(), c.preselected) << c.current;
    }

    part<QAbstractButton>("kindButton2")->click();
    part<QPushButton>("copyButton")->click();
    auto* dialog = calculator()->findChild<CopyLayersDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Kopieren in aktuellen k-Wert");
    EXPECT_EQ(dialog->selectedKind(), 1);
    // Copying from kind 1 fills kind 2's table, while kind 1's stored layers stay as they were.
    dialog->findChild<QPushButton*>("copyButton")->click();
    EXPECT_EQ(cell(1, 1), "Kalksandstein 1800");
    EXPECT_EQ(storedBuildingLayers(2)[ThicknessColumn][0], "17,5");
    EXPECT_TRUE(part<QPushButton>("handOverButton")->isEnabled());

    // From an empty kind: the table empties and there is no result.
    part<QPushButton>("copyButton")->click();
    QApplication::processEvents();
    dialog = calculator()->findChild<CopyLayersDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Kind 4 is empty. Double-clicking its option copies it, which empties the table and disables
    // the hand-over.
    dialog->option(4)->setChecked(true);
    QTest::mouseDClick(dialog->option(4), Qt::LeftButton);
    EXPECT_EQ(numbers(), QStringList({"", "", "", "", ""}));
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());
}

TEST_F(LayerCalculatorTest, PresetTargetStoresInTheSettingsAndHandsOverTheSummary)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.PresetName[1] = QStringLiteral("Altbau");
    startWithCatalog(settings);
    openCalculator();
    insertLayer(2, "24"); // the building's outer wall

    std::vector<LayerHandOver> received;
    // Opening for a preset shows an empty table, even though the building's outer wall has a
    // layer. The callback collects every hand-over.
    app->layerTool().openForPreset(2, 1, [&](const LayerHandOver& h) { received.push_back(h); });
    activateCalculator();
    EXPECT_EQ(calculator()->windowTitle(), "k-Wert-Berechner: Außenwand für k-Wert-Button (Altbau)");
    EXPECT_TRUE(cell(1, 1).isEmpty());
    part<QAbstractButton>("groupButton2")->click();
    insertLayer(1, "1,5");
    // Layers inserted here go into the settings' preset tables, and the building's layers stay
    // untouched.
    EXPECT_EQ(session().settings.PresetLayerTables[0][1][NameColumn][0], "Kalkzementputz");
    EXPECT_EQ(storedBuildingLayers(1)[NameColumn][0], "Kalksandstein 1800");

    // The copy comes from the building's layers even here.
    calculator()->copyLayersFromKind(1);
    EXPECT_EQ(cell(1, 1), "Kalksandstein 1800");
    part<QPushButton>("handOverButton")->click();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].target, LayerTarget::preset(2));
    // Kalksandstein 24 cm with λ 0,99 gives 0,24/0,99 = 0,242. With Ri + Ra = 0,17 that makes k =
    // 1/0,412 = 2,42. The summary joins the thickness in cm with the name.
    EXPECT_EQ(received[0].value, "2,42");
    EXPECT_EQ(received[0].summary, "24cm Kalksandstein 1800");
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "") << "a preset's value never reaches the building";
    EXPECT_EQ(text("statusText"), "k- bzw. R-Wert wurde übernommen.");

    // Once the preset fields are closed, a preset target has nowhere to go, so the hand-over is
    // disabled.
    app->layerTool().presetFieldsClosed();
    EXPECT_FALSE(part<QPushButton>("handOverButton")->isEnabled());

    // Opened from the main window again, it shows the building's layers.
    openCalculator();
    EXPECT_EQ(calculator()->target(), LayerTarget::building());
    EXPECT_EQ(cell(1, 1), "Kalksandstein 1800");
    EXPECT_TRUE(part<QPushButton>("handOverButton")->isEnabled());
}

TEST_F(LayerCalculatorTest, KeyboardAndScreenReader)
{
    startWithCatalog();
    openCalculator();
    QHeaderView* header = table()->horizontalHeader();
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << table()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Nr.", "Baustoff", "DICKE [cm]", "Lambda"}));
    EXPECT_FALSE(header->isHidden());
    for (QLabel* label : calculator()->findChildren<QLabel*>()) {
        // A label with a mnemonic, or one ending in a colon, names a field and must therefore have
        // a buddy.
        if (label->text().contains(QLatin1Char('&')) || label->text().endsWith(QLatin1Char(':'))) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    for (QPushButton* button : calculator()->findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    EXPECT_EQ(calculator()->catalogList()->toolTip(),
              "Taste F zum schnellen Einfügen der markierten Schicht drücken");

    // Alt+letter reaches the group buttons; Escape closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // The accelerator's click follows the button's press animation, so the check waits 150 ms.
    QTest::qWait(150); // a button's accelerator clicks after its press animation
    EXPECT_TRUE(part<QAbstractButton>("groupButton5")->isChecked());
    // Group 5 lists only Stahlbeton from the test catalogue.
    EXPECT_EQ(calculator()->catalogList()->item(0, 1)->text(), "Stahlbeton");
    QTest::keyClick(calculator()->catalogList(), Qt::Key_Escape);
    EXPECT_FALSE(calculator()->isVisible());
}

} // namespace
} // namespace orv::test
