// Saving and opening building files, and what a failed save leaves behind.

#include "files/building_files_fixture.h"

using namespace building_files_test;

namespace {

TEST_F(BuildingFilesTest, SaveAndOpenRoundTripRestoresEveryInputAndFlag)
{
    typeHouse();
    const QString target = path("Haus Meier.orv");
    // The building has no designation yet, so the dialog proposes no name and the building is
    // named after the chosen file, without its extension.
    saveAs(target);

    const FileDialogRequest& save = dialogs.fileRequests.at(0);
    EXPECT_EQ(save.title, QStringLiteral("Gebäudedatei speichern"));
    EXPECT_EQ(save.filter, QStringLiteral("Gebäudedatei (*.orv)"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("orv"));
    EXPECT_EQ(save.directory, session.settings.BuildingsFolder);
    EXPECT_TRUE(save.fileName.isEmpty()) << "no designation, nothing proposed";

    const QByteArray written = bytesOf(target);
    // The file holds exactly one encoded record, because the design sheet was left at its
    // defaults.
    ASSERT_EQ(written.size(), BuildingRecord::Size);
    EXPECT_EQ(written, encodeBuilding(session.building));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus Meier"));
    EXPECT_TRUE(session.building.HasBuildingInfo);
    EXPECT_EQ(view.designation, QStringLiteral("Haus Meier"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus Meier]"));
    EXPECT_EQ(view.status, QStringLiteral(" Gespeichert: ") + target);
    EXPECT_TRUE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
    // Saving is not opening: BuildingOpened stays false until a file has been read.
    EXPECT_FALSE(session.file.BuildingOpened);

    const int refreshesBefore = view.toolWindowRefreshes;
    // Nothing is asked, because the building is saved.
    files.startNewBuilding(); // saved: no question
    EXPECT_TRUE(dialogs.shown.empty());
    expectNewBuildingShown();
    EXPECT_EQ(view.toolWindowRefreshes, refreshesBefore + 1) << "open tools follow the new building";

    openWithDialog(target);
    const FileDialogRequest& open = dialogs.fileRequests.at(1);
    EXPECT_EQ(open.title, QStringLiteral("Gebäudedatei öffnen"));
    EXPECT_EQ(open.filter, QStringLiteral("Gebäudedatei (*.orv);;Alle Dateien (*)"));
    EXPECT_EQ(open.defaultSuffix, QStringLiteral("orv"));
    EXPECT_EQ(open.directory, session.settings.BuildingsFolder);

    // Each input reappears in its formatted form, as listed in kHouse.
    for (const InputCase& c : kHouse)
        EXPECT_EQ(textOf(view.inputs, c.id), QString::fromUtf8(c.shown)) << static_cast<int>(c.id);
    EXPECT_TRUE(view.roofSpaceHeated);
    EXPECT_TRUE(view.cellarHeated);
    EXPECT_EQ(view.temperature, QStringLiteral("Raumtemp.: 22°C  Normaußentemp.: -14°C"));
    EXPECT_EQ(view.designation, QStringLiteral("Haus Meier"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus Meier]"));
    EXPECT_EQ(encodeBuilding(session.building), written) << "reading the shown inputs back changes nothing";
    EXPECT_TRUE(session.file.BuildingOpened);
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
    EXPECT_FALSE(view.storeysFollowHeight);
    EXPECT_FALSE(view.loading);
    // Starting the new building refreshed the tools once; opening refreshes them twice more, once
    // for the emptied building and once for the one read.
    EXPECT_EQ(view.toolWindowRefreshes, refreshesBefore + 3); // opening empties the building first

    // Save on a building from a file writes to it without a dialog, and writes the settings file.
    QFile::remove(settingsFilePath(folder));
    // Typing marks the building as modified, so the save has a change to write.
    view.type(KWindow, QStringLiteral("1,1"));
    files.saveBuilding();
    // The count stays at two: the quick save asked for no file.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    // Decoding the file on disk shows the new k value was written.
    EXPECT_EQ(decodeBuilding(bytesOf(target))->KWindow, 1.1f);
    EXPECT_TRUE(QFile::exists(settingsFilePath(folder)));
    EXPECT_EQ(view.status, QStringLiteral(" Gespeichert: ") + target);
    EXPECT_TRUE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
}

TEST_F(BuildingFilesTest, SaveAsNamesBuildingFromFileNameOnlyWithoutDesignation)
{
    typeHouse();
    // Only the part before the first dot names the building, while the current file name and the
    // caption keep "Haus.alt".
    saveAs(path("Haus.alt.orv"));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Haus.alt"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus.alt]"));

    // With a designation it stays and is proposed, with its extension.
    session.building.BuildingName = QStringLiteral("Villa Nr. 5/6");
    saveAs(path("anders.orv"));
    // The proposal replaces the slash by a dash and adds the suffix.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, QStringLiteral("Villa Nr. 5-6.orv"));
    // The designation itself keeps its slash.
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Villa Nr. 5/6"));

    // The name the welcome window gives the kept building is no file name.
    session.building.LastBuildingDate = QStringLiteral("03.02.26");
    session.building.BuildingName = QStringLiteral("Letztes Gebäude (am 03.02.26)");
    saveAs(path("dritte.orv"));
    EXPECT_TRUE(dialogs.fileRequests.back().fileName.isEmpty());
}

TEST_F(BuildingFilesTest, SaveWithUnreadableInputsWritesNothing)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    // The double comma makes the length unreadable.
    view.type(Length, QStringLiteral("1,,2"));
    dialogs.shown.clear();
    files.saveBuilding();
    files.saveBuildingAs();
    // Both commands show the input error and stop before any file dialog, so the only request is
    // the first save's.
    EXPECT_EQ(dialogs.texts(), QStringList(2, QString::fromUtf8(kInputErrorMessage)));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_FALSE(session.file.BuildingSaved);
    // The file still holds the length from before.
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingLength, 12.3f);
}

TEST_F(BuildingFilesTest, DesignSheetTravelsWithTheBuilding)
{
    typeHouse();
    saveAs(path("Standard.orv"));
    const QByteArray bare = bytesOf(path("Standard.orv"));
    EXPECT_EQ(bare, encodeBuilding(session.building)) << "a default sheet adds not one byte";

    session.design.hotWater = 1.5;
    session.design.pumpP1 = 8;
    session.design.pumpP2 = 10;
    session.design.fuel = Fuel::OilL;
    session.design.amount = 1800;
    // Kept to compare with after the session's sheet has been reset.
    const DesignInputs typed = session.design;
    saveAs(path("Haus.orv"));
    const QByteArray withSheet = bytesOf(path("Haus.orv"));
    EXPECT_EQ(withSheet.left(BuildingRecord::Size), bare) << "older readers still find the record first";
    // The changed sheet is written as a design block directly after the record.
    EXPECT_EQ(withSheet.mid(BuildingRecord::Size), encodeDesignBlock(typed));

    // Automatic saving keeps it too.
    view.type(Width, QStringLiteral("9"));
    // The typed width sets off the automatic save into the program folder, and that file carries
    // the sheet too.
    EXPECT_EQ(decodeBuildingFile(bytesOf(path("AutoSave.orv")))->design.inputs, typed);

    // The building was modified by the typing, so starting anew asks; answering No drops it
    // without saving.
    dialogs.answers.push_back(MessageAnswer::No);
    files.startNewBuilding();
    EXPECT_EQ(session.design, DesignInputs()) << "a new building starts with the defaults";

    const std::size_t notices = dialogs.shown.size();
    openWithDialog(path("Haus.orv"));
    EXPECT_EQ(session.design, typed);
    EXPECT_EQ(dialogs.shown.size(), notices) << "our own longer file is no foreign file";
    EXPECT_FALSE(session.file.foreignFile);
    session.design.hotWater = 2;
    files.saveBuilding();
    // The file is in our own format and not foreign, so saveBuilding writes to it without a
    // dialog. The three requests are the two save-as dialogs and the open.
    EXPECT_EQ(dialogs.fileRequests.size(), 3u) << "quick-saved over";
    EXPECT_EQ(decodeBuildingFile(bytesOf(path("Haus.orv")))->design.inputs.hotWater, 2.0);
}

TEST_F(BuildingFilesTest, DamagedDesignBlockOpensWithDefaultsAndIsNeverSavedOver)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    // The bytes after the record form a block the reader cannot accept, so the building opens with
    // the design defaults and one notice.
    const QByteArray broken = encodeBuilding(stored) + QByteArray("ORVX\x40\0\0\0{\"hotWater\":2}", 22);
    ASSERT_TRUE(writeBytes(path("kaputt.orv"), broken));
    // A non-default sheet left over from before shows that opening replaces it rather than keeping
    // it.
    session.design.hotWater = 3; // from the building before
    openWithDialog(path("kaputt.orv"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Die Auslegungsdaten (Wärmepumpe, Verbrauchsabgleich) der Datei ") +
                  path("kaputt.orv") +
                  QStringLiteral(" konnten nicht gelesen werden; es gelten die Vorgabewerte.\rSie wird nicht "
                                 "überschrieben: Speichern fragt nach einem neuen Dateinamen."));
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));
    EXPECT_EQ(session.design, DesignInputs());
    // Marked foreign, the file is never saved over.
    EXPECT_TRUE(session.file.foreignFile);
    // The dialog is cancelled; the damaged file must stay byte for byte as written.
    dialogs.files.push_back(std::nullopt);
    files.saveBuilding();
    EXPECT_EQ(dialogs.fileRequests.back().title, QStringLiteral("Gebäudedatei speichern"));
    EXPECT_EQ(bytesOf(path("kaputt.orv")), broken);

    // A readable block with values out of range: one notice, the rest of the sheet, and ours to save.
    DesignInputs good;
    good.lockout = 4;
    QByteArray block = encodeDesignBlock(good);
    block.replace("\"lockout\":4", "\"lockout\":4,\"hotWater\":99,\"thermalBridge\":-1");
    // The replacement lengthens the block, so byte 4 is rewritten from the new size less 8 and the
    // block still reads, with only its values out of range.
    block[4] = char(block.size() - 8);
    ASSERT_TRUE(writeBytes(path("weit.orv"), encodeBuilding(stored) + block));
    openWithDialog(path("weit.orv"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("außerhalb ihres Bereichs")));
    // The out-of-range entries fall back to their defaults while lockout 4 is kept, which makes
    // the sheet equal to good; the file is not marked foreign, so it may be saved over.
    EXPECT_EQ(session.design, good);
    EXPECT_FALSE(session.file.foreignFile);
}

TEST_F(BuildingFilesTest, OpenReadsOneRecordAndRefusesShortFiles)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    stored.Storeys = 2;
    const QByteArray record = encodeBuilding(stored);
    // One file is cut short of a full record; the other has extra bytes after one.
    ASSERT_TRUE(writeBytes(path("kurz.orv"), record.left(5043)));
    ASSERT_TRUE(writeBytes(path("lang.orv"), record + QByteArray(956, '\x7f')));

    // Only the longer file's first record is read, and one notice is shown.
    openWithDialog(path("lang.orv"));
    EXPECT_EQ(dialogs.shown.size(), 1u) << "the notice that the longer file is not a building file";
    EXPECT_EQ(encodeBuilding(session.building), record);
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));

    const BuildingRecord beforeFailure = session.building;
    // The short file cannot be read: the building is reset to a new one, while the current path
    // and name already point at the failed file.
    openWithDialog(path("kurz.orv"));
    EXPECT_EQ(dialogs.shown.back(),
              (Message{QStringLiteral("Fehler bei Dateizugriff."), QStringLiteral("Fehler"),
                       MessageIcon::Error, MessageButtons::Ok}));
    expectNewBuildingShown();
    EXPECT_EQ(session.file.CurrentFilePath, path("kurz.orv"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("kurz")) << "already names the failed file";
    EXPECT_FALSE(session.file.BuildingOpened);
    // None of the short file's bytes: the record is the reset one.
    BuildingRecord reset = beforeFailure;
    resetToNewBuilding(reset, session.settings);
    EXPECT_EQ(encodeBuilding(session.building), encodeBuilding(reset));
    // The recent list still starts with the long file.
    EXPECT_EQ(session.settings.RecentFiles[0], path("lang.orv")) << "the failed file is not listed";
}

TEST_F(BuildingFilesTest, OpenShowsNonFiniteValuesOfADamagedFileAsEmptyInputs)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    // Non-finite values are written straight into the record, as a damaged file could hold them.
    stored.KOuterWall = std::numeric_limits<float>::quiet_NaN();
    stored.RoofArea = -std::numeric_limits<float>::infinity();
    stored.GroundWallHeight = std::numeric_limits<float>::infinity();
    const QByteArray record = encodeBuilding(stored);
    ASSERT_TRUE(writeBytes(path("kaputt.orv"), record));

    openWithDialog(path("kaputt.orv"));
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));
    // Each value that is not finite is shown as an empty input.
    EXPECT_EQ(textOf(view.inputs, KOuterWall), QString());
    EXPECT_EQ(textOf(view.inputs, RoofArea), QString());
    EXPECT_EQ(textOf(view.inputs, GroundWallHeight), QString());
    // The empty inputs are read back: the record holds what is shown, and the k value is missing.
    EXPECT_EQ(session.building.KOuterWall, 0.0f);
    EXPECT_EQ(session.building.RoofArea, 0.0f);
    EXPECT_EQ(session.building.GroundWallHeight, 0.0f);
    // Finite values come through untouched.
    EXPECT_EQ(session.building.BuildingLength, 7.0f);
}

TEST_F(BuildingFilesTest, OpenByPathFailureKeepsPathAndShowsEmptyBuilding)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    // A path that does not exist, given for opening by path rather than through the dialog.
    session.file.FileToOpen = path("fehlt.orv");
    EXPECT_EQ(files.openFileToOpen(), OpenOutcome::Failed);
    EXPECT_EQ(
        dialogs.shown.back(),
        (Message{QStringLiteral("FEHLER! Datei ") + path("fehlt.orv") + QStringLiteral(" ist nicht lesbar."),
                 QStringLiteral("Information"), MessageIcon::Information, MessageButtons::Ok}));
    expectNewBuildingShown();
    // The name returns to the new building, while CurrentFilePath keeps the file saved earlier.
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    EXPECT_EQ(session.file.CurrentFilePath, path("Haus.orv"));
    EXPECT_FALSE(session.file.BuildingOpened);
}

TEST_F(BuildingFilesTest, FailedSaveAsLeavesCaptionStatusAndList)
{
    typeHouse();
    const auto listBefore = session.settings.RecentFiles;
    // The folder does not exist, so the write fails.
    saveAs(path("fehlt/Haus.orv"));
    EXPECT_EQ(dialogs.shown.back(),
              (Message{QStringLiteral("Fehler bei Datenträgerzugriff."), QStringLiteral("Fehler"),
                       MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    EXPECT_TRUE(view.status.isEmpty());
    // Caption, status and recent list show nothing of the failed target.
    EXPECT_EQ(session.settings.RecentFiles, listBefore);
    // The failed name is nowhere: neither the next Ctrl+S's target nor the designation.
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    EXPECT_TRUE(session.file.CurrentFilePath.isEmpty());
    EXPECT_FALSE(session.building.HasBuildingInfo);
    EXPECT_TRUE(session.building.BuildingName.isEmpty());
    EXPECT_TRUE(view.designation.isEmpty());
}

TEST_F(BuildingFilesTest, FailedSaveAsOfAnOpenedBuildingKeepsTheQuickSaveTarget)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    // Without this flag a successful save would rename the building after the new file; the checks
    // below show that the earlier name stays.
    session.building.HasBuildingInfo = false; // a designation would be kept anyway
    view.type(Width, QStringLiteral("9"));
    // Fails because the folder is missing.
    saveAs(path("fehlt/Anders.orv"));
    EXPECT_EQ(session.file.CurrentFilePath, path("Haus.orv"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Haus"));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus]"));

    // Save as failed, so the building is not saved: Save asks again rather than writing blindly.
    dialogs.files.push_back(path("Haus.orv"));
    // A dialog opens and is answered with the old path; the write then lands there.
    files.saveBuilding();
    // The width typed before the failed save reached the file.
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 9.0f);
}

TEST_F(BuildingFilesTest, FailedQuickSaveKeepsOldFileWhole)
{
    typeHouse();
    const QString target = path("Haus.orv");
    saveAs(target);
    const QByteArray old = bytesOf(target);
    // Read now so that the settings file can be shown unchanged afterwards.
    const QByteArray settingsBefore = bytesOf(settingsFilePath(folder));
    view.type(Width, QStringLiteral("9"));
    view.status.clear();
    const std::size_t messagesBefore = dialogs.shown.size();

    {
        // Within this scope file writes are capped at 100 bytes, far less than one record, so the
        // save fails partway.
        test::FileSizeLimit full(100);
        files.saveBuilding();
    }

    // The old file is byte for byte as before despite the failed write.
    EXPECT_EQ(bytesOf(target), old);
    ASSERT_EQ(dialogs.shown.size(), messagesBefore + 1);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Fehler bei Datenträgerzugriff."));
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_TRUE(view.status.isEmpty());
    EXPECT_EQ(bytesOf(settingsFilePath(folder)), settingsBefore)
        << "settings not written after a failed save";
    // Hidden files are listed too, so a leftover temporary file would show up; only the three
    // named files may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("AutoSave.orv"), QStringLiteral("DataSet.kvz"),
                           QStringLiteral("Haus.orv")}))
        << "no temporary file left";
}

} // namespace
