// New building, the safety question and the settings file behind the building commands.

#include "files/building_files_fixture.h"

using namespace building_files_test;

namespace {

TEST_F(BuildingFilesTest, ResetShowsNewBuildingWithSettingsDefaults)
{
    EXPECT_EQ(view.focusCount, 0) << "no focus while starting";
    typeHouse();
    session.file.CurrentFilePath = path("alt.orv");
    dialogs.answers.push_back(MessageAnswer::No);
    files.startNewBuilding();

    expectNewBuildingShown();
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    EXPECT_EQ(view.temperature, QStringLiteral("Raumtemp.: 20°C  Normaußentemp.: -12°C"));
    EXPECT_EQ(view.designation, QString());
    EXPECT_EQ(session.building.RoomTemperature, 20);
    EXPECT_EQ(session.building.OutsideTemperature, -12);
    EXPECT_TRUE(session.building.LayerTables[3][2][4].isEmpty());
    EXPECT_FALSE(session.file.BuildingOpened || session.file.BuildingSaved || session.file.BuildingModified);
    EXPECT_EQ(session.file.CurrentFilePath, path("alt.orv")) << "New keeps the path";
    EXPECT_TRUE(view.storeysFollowHeight);
    EXPECT_FALSE(view.loading);
    EXPECT_EQ(view.focusCount, 1);
}

TEST_F(BuildingFilesTest, SafetyQuestionOnlyForChangedNonEmptyBuilding)
{
    files.startNewBuilding(); // untouched start: nothing to ask
    EXPECT_TRUE(dialogs.shown.empty());

    view.type(Storeys, QStringLiteral("2"));
    dialogs.answers.push_back(MessageAnswer::Cancel);
    files.startNewBuilding();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (Message{kUnsaved, QStringLiteral("Hinweis!"), MessageIcon::Warning,
                                         MessageButtons::YesNoCancel}));
    EXPECT_EQ(textOf(view.inputs, Storeys), QStringLiteral("2")) << "Cancel keeps the building";

    view.type(Storeys, QStringLiteral("1"));
    EXPECT_TRUE(session.file.BuildingModified);
    files.startNewBuilding(); // changed back to empty: no question
    EXPECT_EQ(dialogs.shown.size(), 1u);

    view.type(Length, QStringLiteral("5"));
    session.settings.AskSaveBeforeDiscard = false;
    files.startNewBuilding();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(textOf(view.inputs, Length).isEmpty());
}

TEST_F(BuildingFilesTest, EmptyBuildingIgnoresRoofAndGableAreasOnly)
{
    const BuildingRecord empty = session.building;
    EXPECT_TRUE(isEmptyBuilding(empty));
    const std::pair<void (*)(BuildingRecord&), bool> cases[] = {
        {[](BuildingRecord& b) { b.RoofArea = 40; }, true},
        {[](BuildingRecord& b) { b.GableArea = 12; }, true},
        {[](BuildingRecord& b) { b.KWindow = 1.1f; }, false},
        {[](BuildingRecord& b) { b.WindowArea = 3; }, false},
        {[](BuildingRecord& b) { b.Storeys = 0; }, false},
        {[](BuildingRecord& b) { b.RoofSpaceHeated = true; }, false},
        {[](BuildingRecord& b) { b.CellarHeated = true; }, false},
        // Building information counts as soon as it holds any text.
        {[](BuildingRecord& b) {
             b.HasBuildingInfo = true;
             b.BuildingName = QStringLiteral("Haus");
         },
         false},
        {[](BuildingRecord& b) {
             b.HasBuildingInfo = true;
             b.Client = QStringLiteral("Meier");
         },
         false},
        {[](BuildingRecord& b) {
             b.HasBuildingInfo = true;
             b.PostCode = QStringLiteral("D-12345");
         },
         false},
        {[](BuildingRecord& b) {
             b.HasBuildingInfo = true;
             b.PostCode = QStringLiteral("D-_____");
         },
         true},
        {[](BuildingRecord& b) {
             b.HasBuildingInfo = true;
             b.BuildingName = QStringLiteral("   ");
         },
         true},
        {[](BuildingRecord& b) { b.Client = QStringLiteral("Meier"); }, true}, // not given: stale bytes
    };
    int n = 0;
    for (const auto& [change, expected] : cases) {
        BuildingRecord b = empty;
        change(b);
        EXPECT_EQ(isEmptyBuilding(b), expected) << "case " << n++;
    }
}

TEST_F(BuildingFilesTest, LongerFileIsReadButNeverQuickSavedOver)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    const QByteArray text = encodeBuilding(stored) + QByteArray(1000, 'x');
    ASSERT_TRUE(writeBytes(path("Notizen.txt"), text));
    openWithDialog(path("Notizen.txt"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Die Datei ") + path("Notizen.txt") +
                  QStringLiteral(" ist keine Gebäudedatei dieses Programms.\rSie wird nicht überschrieben: "
                                 "Speichern fragt nach einem neuen Dateinamen."));
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));

    // Ctrl+S and the safety question's Yes both ask for a name instead of overwriting.
    view.type(Width, QStringLiteral("9"));
    dialogs.files.push_back(std::nullopt);
    files.saveBuilding();
    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(std::nullopt);
    EXPECT_FALSE(files.askSafetyQuestion(false));
    EXPECT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests.back().title, QStringLiteral("Gebäudedatei speichern"));
    EXPECT_EQ(bytesOf(path("Notizen.txt")), text);

    // Saved under a name of its own, the building is an ordinary file again.
    saveAs(path("Haus.orv"));
    view.type(Width, QStringLiteral("10"));
    files.saveBuilding();
    EXPECT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 10.0f);
    EXPECT_EQ(bytesOf(path("Notizen.txt")), text);

    // A building file of exactly one record opened by path is quick-saved as before, without a notice.
    const std::size_t notices = dialogs.shown.size();
    session.file.FileToOpen = path("Haus.orv");
    EXPECT_EQ(files.openFileToOpen(), OpenOutcome::Opened);
    EXPECT_EQ(view.status, QStringLiteral(" Geöffnet: ") + path("Haus.orv"));
    view.type(Width, QStringLiteral("11"));
    files.saveBuilding();
    EXPECT_EQ(dialogs.shown.size(), notices);
    EXPECT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 11.0f);
}

TEST_F(BuildingFilesTest, SettingsThatCannotBeWrittenAreReportedOncePerRun)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    const std::size_t before = dialogs.shown.size();
    session.settings.AutoSave = false; // its own message would come from the same folder
    // A program directory below a regular file: no settings write can succeed, even for root.
    ASSERT_TRUE(writeBytes(path("datei"), "x"));
    session.programDir = path("datei") + QLatin1Char('/');
    view.type(Width, QStringLiteral("9"));
    files.saveBuilding();
    view.type(Width, QStringLiteral("10"));
    files.saveBuilding();
    ASSERT_EQ(dialogs.shown.size(), before + 1);
    EXPECT_EQ(dialogs.shown.back().text,
              QStringLiteral("Die Einstellungsdatei ") + settingsFilePath(session.programDir) +
                  QStringLiteral(" kann nicht geschrieben werden.\rGeänderte Einstellungen werden nicht "
                                 "gespeichert."));
    EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("Fehler bei Datenträgerzugriff.")));
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 10.0f);
    EXPECT_TRUE(session.file.BuildingSaved);
}

TEST_F(BuildingFilesTest, WriteProtectedSettingsAreReportedAtStartAndBuildingSavesStayQuiet)
{
    ASSERT_TRUE(saveSettings(session.settings, folder, dialogs));
    const auto folderRights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(test::prepareForUnprivileged(dir.path(), folderRights));
    ASSERT_TRUE(test::prepareForUnprivileged(settingsFilePath(folder), QFileDevice::ReadOwner));
    const bool quiet = test::runUnprivileged([this] {
        Session run;
        run.programDir = folder;
        test::ScriptedDialogs messages;
        test::FakeBuildingView window{run, messages};
        BuildingFiles commands{run, messages, window};
        if (loadSettings(run.settings, folder, messages) != 0)
            return false;
        warnIfSettingsReadOnly(run, messages);
        commands.resetBuilding();
        window.type(Length, QStringLiteral("10"));
        messages.files.push_back(folder + QStringLiteral("Haus.orv"));
        commands.saveBuilding(); // Save as, then the recent-file list would be written
        window.type(Length, QStringLiteral("11"));
        commands.saveBuilding(); // quick save, then the settings would be written
        const auto saved = readBuildingFile(folder + QStringLiteral("Haus.orv"));
        return messages.shown.size() == 1 &&
               messages.shown[0].text.startsWith(QStringLiteral("Die Einstellungsdatei ") +
                                                 settingsFilePath(folder)) &&
               saved && saved->BuildingLength == 11.0f && run.file.BuildingSaved;
    });
    EXPECT_TRUE(quiet) << "one notice at start, then the building saves without a message";
}

TEST_F(BuildingFilesTest, SafetyQuestionAnswers)
{
    typeHouse();
    dialogs.answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(files.askSafetyQuestion(false));

    // Yes on a building never saved: the save dialog; cancelling it keeps the building.
    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(std::nullopt);
    EXPECT_FALSE(files.askSafetyQuestion(true));
    EXPECT_EQ(dialogs.shown.back().caption, QStringLiteral("Programm beenden..."));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(path("Haus.orv"));
    EXPECT_TRUE(files.askSafetyQuestion(false));
    EXPECT_EQ(bytesOf(path("Haus.orv")).size(), BuildingRecord::Size);

    // Yes on a building with a file: quick save without a dialog.
    view.type(Width, QStringLiteral("9"));
    dialogs.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(files.askSafetyQuestion(false));
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 9.0f);
}

TEST_F(BuildingFilesTest, FailedQuickSaveInSafetyQuestionRefusesWithoutSecondAttempt)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    view.type(Width, QStringLiteral("9"));
    session.file.CurrentFilePath = path("fehlt/Haus.orv");
    dialogs.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(files.askSafetyQuestion(true));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Fehler bei Datenträgerzugriff."));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "no save dialog after the failed quick save";
}

} // namespace
