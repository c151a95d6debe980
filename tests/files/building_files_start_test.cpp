// Recent files, the automatic save and the start with a file named on the command line.

#include "files/building_files_fixture.h"

using namespace building_files_test;

namespace {

// Save as puts the file first in the recent list, shown as menu entry "&1" with its caption, and
// writes path and caption into the settings on disk. Opening a copy through the dialog then moves
// the copy in front, and the earlier file into slot 1.
TEST_F(BuildingFilesTest, OpenAndSaveAsEnterRecentListAndRecentEntriesOpen)
{
    typeHouse();
    saveAs(path("Haus A.orv"));
    ASSERT_TRUE(view.recent.entries[0].has_value());
    EXPECT_EQ(*view.recent.entries[0], QStringLiteral("&1  Haus A"));
    EXPECT_TRUE(view.recent.separatorVisible);
    SettingsRecord onDisk;
    ASSERT_EQ(loadSettings(onDisk, folder, dialogs), 0);
    EXPECT_EQ(onDisk.RecentFiles[0], path("Haus A.orv"));
    EXPECT_EQ(onDisk.RecentCaptions[0], QStringLiteral("Haus A"));

    QFile::copy(path("Haus A.orv"), path("Haus B.orv"));
    openWithDialog(path("Haus B.orv"));
    EXPECT_EQ(session.settings.RecentFiles[0], path("Haus B.orv"));
    EXPECT_EQ(session.settings.RecentFiles[1], path("Haus A.orv"));

    // A recent entry opens its file and leaves the list alone.
    EXPECT_EQ(files.openRecentFile(2), OpenOutcome::Opened);
    // Entry 2 is the older file; it opens under its caption, while slot 0 still holds the copy.
    EXPECT_EQ(view.caption, QStringLiteral("[Haus A]"));
    EXPECT_EQ(session.settings.RecentFiles[0], path("Haus B.orv"));
    // Once the copy is deleted, opening entry 1 fails, and the list keeps the path rather than
    // dropping it.
    QFile::remove(path("Haus B.orv"));
    EXPECT_EQ(files.openRecentFile(1), OpenOutcome::Failed);
    EXPECT_EQ(session.settings.RecentFiles[0], path("Haus B.orv"));
}

// Auto-saving writes AutoSave.orv in the program folder after each accepted change. It never
// writes while the starting flag is set and stops once the setting is off.
TEST_F(BuildingFilesTest, AutoSaveOnEveryAcceptedChangeOnly)
{
    const QString autoSave = path("AutoSave.orv");
    view.starting = true;
    view.type(Length, QStringLiteral("10"));
    EXPECT_FALSE(QFile::exists(autoSave)) << "never while starting";
    view.starting = false;

    // A stale date is planted, so the check below shows the auto-saved record carries today's
    // short date, not the one in memory.
    session.building.LastBuildingDate = QStringLiteral("01.01.99");
    view.type(Length, QStringLiteral("11"));
    auto kept = decodeBuilding(bytesOf(autoSave));
    ASSERT_TRUE(kept);
    EXPECT_EQ(bytesOf(autoSave).size(), BuildingRecord::Size);
    EXPECT_EQ(kept->BuildingLength, 11.0f);
    EXPECT_EQ(kept->LastBuildingDate, shortDateToday());
    view.type(Width, QStringLiteral("7"));
    EXPECT_EQ(decodeBuilding(bytesOf(autoSave))->BuildingWidth, 7.0f);
    // Unparsable input is not accepted: the file keeps width 7, and the count stays 2, for 11 and
    // 7; the change made while starting is not counted.
    view.type(Width, QStringLiteral("7,,")); // not accepted
    EXPECT_EQ(decodeBuilding(bytesOf(autoSave))->BuildingWidth, 7.0f);
    EXPECT_EQ(session.file.AutoSaveCount, 2);
    // An auto-save is not a save: the building stays unsaved, the caption keeps the new-building
    // name and the status line stays empty.
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    EXPECT_TRUE(view.status.isEmpty());

    session.settings.AutoSave = false;
    view.type(Width, QStringLiteral("8"));
    EXPECT_EQ(decodeBuilding(bytesOf(autoSave))->BuildingWidth, 7.0f);
    EXPECT_EQ(session.file.AutoSaveCount, 2);
}

// A program folder that does not exist makes the first auto-save fail. One error is shown,
// auto-saving is switched off in memory and the count returns to 0, so the second change shows
// nothing.
TEST_F(BuildingFilesTest, FailedAutoSaveSwitchesItOffForThisRun)
{
    ASSERT_TRUE(saveSettings(session.settings, folder, dialogs));
    session.programDir = path("fehlt/");
    view.type(Length, QStringLiteral("10"));
    view.type(Length, QStringLiteral("11"));
    ASSERT_EQ(dialogs.shown.size(), 1u) << "one message, then off";
    EXPECT_EQ(dialogs.shown[0],
              (Message{QStringLiteral(
                           "Fehler beim automatischen Speichern der Berechnung. (Datenträgerzugriffsfehler)"
                           "\rDas Auto-Speichern wird abgeschaltet (unter Einstellungen-Allgemein wieder "
                           "anschaltbar)."),
                       QStringLiteral("Fehler"), MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_FALSE(session.settings.AutoSave);
    EXPECT_EQ(session.file.AutoSaveCount, 0);
    SettingsRecord onDisk;
    // The settings on disk were written before the failure and not since, so they still say
    // AutoSave on.
    loadSettings(onDisk, folder, dialogs);
    EXPECT_TRUE(onDisk.AutoSave) << "the file keeps its value until next written";
}

// commandLineFile drops the program name and joins the remaining arguments with single spaces, so
// a path split at its spaces comes back whole. No arguments give an empty string, and the result
// has no trailing blanks.
TEST_F(BuildingFilesTest, CommandLineArgumentsJoinIntoOnePath)
{
    const auto args = [](std::initializer_list<const char*> list) {
        QStringList result{QStringLiteral("orvenna")};
        for (const char* a : list)
            result << QString::fromUtf8(a);
        return result;
    };
    EXPECT_EQ(commandLineFile(args({})), QString());
    EXPECT_EQ(commandLineFile(args({"/tmp/Haus.orv"})), QStringLiteral("/tmp/Haus.orv"));
    EXPECT_EQ(commandLineFile(args({"/tmp/some", "folder/Haus", "Meier.orv"})),
              QStringLiteral("/tmp/some folder/Haus Meier.orv"));
    EXPECT_EQ(commandLineFile(args({"/a", "b ", "  "})), QStringLiteral("/a b"));
    // Nine arguments give "1 2 3 4 5 6 7 8": only the first eight are joined.
    EXPECT_EQ(commandLineFile(args({"1", "2", "3", "4", "5", "6", "7", "8", "9"})),
              QStringLiteral("1 2 3 4 5 6 7 8"));
}

// The start timer opens a file named on the command line; otherwise it offers the welcome window
// when the setting asks for it, and otherwise starts a new building.
TEST_F(BuildingFilesTest, StartTimerOpensCommandLineFileOrOffersWelcome)
{
    typeHouse();
    QDir().mkpath(path("some folder"));
    saveAs(path("some folder/Haus Meier.orv"));
    files.startNewBuilding();

    // Splitting at spaces gives the separate arguments a path with spaces arrives as.
    const QStringList split =
        (QStringLiteral("orvenna ") + path("some folder/Haus Meier.orv")).split(QLatin1Char(' '));
    EXPECT_EQ(files.startTimerFired(split), StartAction::OpenedFile);
    EXPECT_EQ(view.caption, QStringLiteral("[Haus Meier]"));
    EXPECT_TRUE(session.file.BuildingOpened);
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("12,30"));

    // A missing file still counts as OpenedFile: the user gets the unreadable-file notice and a
    // new building instead of the welcome window.
    EXPECT_EQ(files.startTimerFired({QStringLiteral("orvenna"), path("fehlt.orv")}), StartAction::OpenedFile)
        << "an unreadable file does not lead to the welcome window";
    EXPECT_TRUE(dialogs.texts().back().startsWith(QStringLiteral("FEHLER! Datei ")));
    expectNewBuildingShown();

    session.settings.ShowWelcomeWindow = true;
    EXPECT_EQ(files.startTimerFired({QStringLiteral("orvenna")}), StartAction::ShowWelcome);
    session.settings.ShowWelcomeWindow = false;
    view.type(Length, QStringLiteral("3"));
    // Without the welcome window, the typed length is gone afterwards, so a new building replaced
    // it.
    EXPECT_EQ(files.startTimerFired({QStringLiteral("orvenna")}), StartAction::NewBuilding);
    EXPECT_TRUE(textOf(view.inputs, Length).isEmpty());
}

} // namespace
