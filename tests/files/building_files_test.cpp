/*
 * Exercises BuildingFiles, the commands that reset, open, save, auto-save and list recent building
 * files, against a fake window and scripted dialogs in a temporary folder that serves as program
 * folder and settings folder. Each test gets a fixture whose constructor loads the shipped default
 * settings with fixed temperatures and runs the start-up reset with the starting flag raised, so
 * every test begins from an untouched new building. Dialog answers and chosen file names are
 * queued before a command runs and are taken in order. Afterwards the shown messages and file
 * requests are checked, and written files are read back as raw bytes and decoded for comparison
 * with the in-memory record.
 */
#include "files/building_files.h"

#include "files/building_file.h"
#include "files/settings_file.h"
#include "model/german_numbers.h"
#include "support/fake_building_view.h"
#include "support/file_size_limit.h"
#include "support/scripted_dialogs.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace orv;
using enum InputId;

namespace {

// Text of the safety question that is asked before a changed, non-empty building is discarded.
const QString kUnsaved = QStringLiteral("Gebäudedaten wurden noch nicht gespeichert. Speichern?");

// What the user types and what the window shows after the building was saved and opened again.
struct InputCase
{
    InputId id;
    const char* typed;
    // Expected input text after reopening; it can differ from the typed text in its number of
    // decimals.
    const char* shown;
};
// A complete house, one entry per input. After reopening, most values show two decimals, storeys
// show a whole number, and roof area, roof volume and gable area show one decimal, e.g. "210"
// comes back as "210,0".
const InputCase kHouse[] = {
    {Length, "12,3", "12,30"},     {Width, "8,75", "8,75"},
    {HeatedHeight, "5,5", "5,50"}, {KOuterWall, "0,35", "0,35"},
    {KWindow, "1,3", "1,30"},      {RFloor, "2,1", "2,10"},
    {KRoof, "0,22", "0,22"},       {Storeys, "3", "3"},
    {WindowArea, "24", "24,00"},   {RoofArea, "140,5", "140,5"},
    {RoofVolume, "210", "210,0"},  {GableArea, "38,2", "38,2"},
    {RGroundWall, "1,75", "1,75"}, {GroundWallHeight, "2,4", "2,40"},
};

// An unreadable file yields an empty array, so size and decode checks fail instead of throwing.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened for writing and every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class BuildingFilesTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    // Ends in a slash because paths and the program folder are built by plain string
    // concatenation.
    QString folder = dir.path() + QLatin1Char('/');
    Session session;
    test::ScriptedDialogs dialogs;
    // The view and the commands are declared after session and dialogs, so the references they
    // take are already constructed when they are built.
    test::FakeBuildingView view{session, dialogs};
    BuildingFiles files{session, dialogs, view};

    BuildingFilesTest()
    {
        // The temporary folder is the program folder, so the settings file and AutoSave.orv are
        // written into it.
        session.programDir = folder;
        session.settings = shippedDefaultSettings(folder);
        // Fixed defaults of 20 and -12 make the temperature line after a reset predictable and
        // distinct from the 22 and -14 that typeHouse sets.
        session.settings.DefaultRoomTemperature = 20;
        session.settings.DefaultOutdoorTemperature = -12;
        // The view gets its link to the commands only here, after both members exist.
        view.files = &files;
        // The start routine's reset.
        view.starting = true;
        // This reset runs with the starting flag set; the first test shows that it leaves
        // focusCount at 0.
        files.resetBuilding();
        view.starting = false;
    }

    QString path(const char* name) const { return folder + QString::fromUtf8(name); }

    // Fills in a house that differs from a new building everywhere: both heated flags, every
    // kHouse input, non-default temperatures and one layer table cell. A reset or a round trip can
    // then be told apart from an untouched building.
    void typeHouse()
    {
        view.chooseRoofSpace(true);
        view.chooseCellar(true);
        for (const InputCase& c : kHouse)
            view.type(c.id, QString::fromUtf8(c.typed));
        session.building.RoomTemperature = 22;
        session.building.OutsideTemperature = -14;
        session.building.LayerTables[3][2][4] = QStringLiteral("0,04");
    }

    void saveAs(const QString& target)
    {
        // The queued name answers the next file dialog, so Save as writes there without user
        // interaction.
        dialogs.files.push_back(target);
        files.saveBuildingAs();
    }

    void openWithDialog(const QString& target)
    {
        dialogs.files.push_back(target);
        files.openWithFileDialog();
    }

    // The state of every fresh building: default input texts, a ground wall input showing 2,75
    // while the record holds 0, no heated roof space or cellar, and the new-building caption.
    void expectNewBuildingShown()
    {
        EXPECT_EQ(view.inputs, newBuildingInputTexts());
        EXPECT_EQ(textOf(view.inputs, GroundWallHeight), QStringLiteral("2,75"));
        EXPECT_EQ(session.building.GroundWallHeight, 0.0f);
        EXPECT_FALSE(view.roofSpaceHeated);
        EXPECT_FALSE(view.cellarHeated);
        EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    }
};

TEST_F(BuildingFilesTest, ResetShowsNewBuildingWithSettingsDefaults)
{
    EXPECT_EQ(view.focusCount, 0) << "no focus while starting";
    typeHouse();
    session.file.CurrentFilePath = path("alt.orv");
    // No answers the safety question, so the typed house is dropped without saving.
    dialogs.answers.push_back(MessageAnswer::No);
    files.startNewBuilding();

    expectNewBuildingShown();
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    // The temperatures come from the settings, 20 and -12, not from the 22 and -14 typed into the
    // house.
    EXPECT_EQ(view.temperature, QStringLiteral("Raumtemp.: 20°C  Normaußentemp.: -12°C"));
    EXPECT_EQ(view.designation, QString());
    EXPECT_EQ(session.building.RoomTemperature, 20);
    EXPECT_EQ(session.building.OutsideTemperature, -12);
    // The layer table cell set by typeHouse is cleared too.
    EXPECT_TRUE(session.building.LayerTables[3][2][4].isEmpty());
    EXPECT_FALSE(session.file.BuildingOpened || session.file.BuildingSaved || session.file.BuildingModified);
    // New gives back the name but keeps the last file path.
    EXPECT_EQ(session.file.CurrentFilePath, path("alt.orv")) << "New keeps the path";
    EXPECT_TRUE(view.storeysFollowHeight);
    EXPECT_FALSE(view.loading);
    // The reset the user asks for focuses an input once, unlike the reset at start.
    EXPECT_EQ(view.focusCount, 1);
}

// The question appears only when the building was changed, is not empty and the setting asks for
// it.
TEST_F(BuildingFilesTest, SafetyQuestionOnlyForChangedNonEmptyBuilding)
{
    files.startNewBuilding(); // untouched start: nothing to ask
    EXPECT_TRUE(dialogs.shown.empty());

    // Two storeys differ from a new building, so the next New has to ask.
    view.type(Storeys, QStringLiteral("2"));
    dialogs.answers.push_back(MessageAnswer::Cancel);
    files.startNewBuilding();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (Message{kUnsaved, QStringLiteral("Hinweis!"), MessageIcon::Warning,
                                         MessageButtons::YesNoCancel}));
    EXPECT_EQ(textOf(view.inputs, Storeys), QStringLiteral("2")) << "Cancel keeps the building";

    // Typing 1 makes the building empty again: it is still marked modified, yet New asks nothing.
    view.type(Storeys, QStringLiteral("1"));
    EXPECT_TRUE(session.file.BuildingModified);
    files.startNewBuilding(); // changed back to empty: no question
    EXPECT_EQ(dialogs.shown.size(), 1u);

    view.type(Length, QStringLiteral("5"));
    // With AskSaveBeforeDiscard off, the changed length is dropped without a question.
    session.settings.AskSaveBeforeDiscard = false;
    files.startNewBuilding();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(textOf(view.inputs, Length).isEmpty());
}

// Checks which single field changes make isEmptyBuilding false. Roof area and gable area never
// count on their own; any other value, a heated flag, or building info holding real text does.
TEST_F(BuildingFilesTest, EmptyBuildingIgnoresRoofAndGableAreasOnly)
{
    // The freshly reset record is the baseline that each case changes in one field.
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
    // Each case works on a fresh copy, so changes never add up; n numbers the cases in failure
    // output.
    for (const auto& [change, expected] : cases) {
        BuildingRecord b = empty;
        change(b);
        EXPECT_EQ(isEmptyBuilding(b), expected) << "case " << n++;
    }
}

// A file holding a valid record plus unrelated bytes is opened with a notice. Afterwards it is
// marked so that neither Save nor the safety question's Yes overwrites it; both open the save
// dialog instead.
TEST_F(BuildingFilesTest, LongerFileIsReadButNeverQuickSavedOver)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    // A building record followed by 1000 bytes of text: the record is read and the rest makes the
    // file foreign.
    const QByteArray text = encodeBuilding(stored) + QByteArray(1000, 'x');
    ASSERT_TRUE(writeBytes(path("Notizen.txt"), text));
    openWithDialog(path("Notizen.txt"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Die Datei ") + path("Notizen.txt") +
                  QStringLiteral(" ist keine Gebäudedatei dieses Programms.\rSie wird nicht überschrieben: "
                                 "Speichern fragt nach einem neuen Dateinamen."));
    // The record's length of 7 is shown, so the first record was read despite the trailing text.
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));

    // Ctrl+S and the safety question's Yes both ask for a name instead of overwriting.
    view.type(Width, QStringLiteral("9"));
    // nullopt cancels the save dialog, so nothing is written.
    dialogs.files.push_back(std::nullopt);
    files.saveBuilding();
    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(std::nullopt);
    // A cancelled dialog after Yes returns false, which tells the caller to keep the building.
    EXPECT_FALSE(files.askSafetyQuestion(false));
    // Three requests so far: the open dialog plus one save dialog each for Save and for Yes.
    EXPECT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests.back().title, QStringLiteral("Gebäudedatei speichern"));
    // The foreign file's bytes are untouched after both attempts.
    EXPECT_EQ(bytesOf(path("Notizen.txt")), text);

    // Saved under a name of its own, the building is an ordinary file again.
    saveAs(path("Haus.orv"));
    view.type(Width, QStringLiteral("10"));
    files.saveBuilding();
    // Four requests: the three earlier ones plus Save as. The Save after it wrote Haus.orv
    // directly without a dialog.
    EXPECT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 10.0f);
    EXPECT_EQ(bytesOf(path("Notizen.txt")), text);

    // A building file of exactly one record opened by path is quick-saved as before, without a notice.
    const std::size_t notices = dialogs.shown.size();
    // Opening through FileToOpen bypasses the open dialog and reports its path in the status line.
    session.file.FileToOpen = path("Haus.orv");
    EXPECT_EQ(files.openFileToOpen(), OpenOutcome::Opened);
    EXPECT_EQ(view.status, QStringLiteral(" Geöffnet: ") + path("Haus.orv"));
    view.type(Width, QStringLiteral("11"));
    files.saveBuilding();
    // No new notice and no new dialog: a file of exactly one record is not foreign.
    EXPECT_EQ(dialogs.shown.size(), notices);
    EXPECT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 11.0f);
}

// A settings file that cannot be written produces one notice per run, however many saves try to
// write it. The building file itself is saved normally.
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
    // Two saves, one notice, which is the settings warning.
    ASSERT_EQ(dialogs.shown.size(), before + 1);
    EXPECT_EQ(dialogs.shown.back().text,
              QStringLiteral("Die Einstellungsdatei ") + settingsFilePath(session.programDir) +
                  QStringLiteral(" kann nicht geschrieben werden.\rGeänderte Einstellungen werden nicht "
                                 "gespeichert."));
    // The failed settings write is not reported as a disk error of the building save.
    EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("Fehler bei Datenträgerzugriff.")));
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 10.0f);
    // The second save wrote width 10 and marked the building saved, so the settings failure did
    // not fail the save.
    EXPECT_TRUE(session.file.BuildingSaved);
}

// In an unprivileged run, a read-only settings file is reported once at start, and later saves of
// a building write it without any message.
TEST_F(BuildingFilesTest, WriteProtectedSettingsAreReportedAtStartAndBuildingSavesStayQuiet)
{
    ASSERT_TRUE(saveSettings(session.settings, folder, dialogs));
    // The folder stays writable for its owner so Haus.orv can be created, while the settings file
    // below is made read-only.
    const auto folderRights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(test::prepareForUnprivileged(dir.path(), folderRights));
    ASSERT_TRUE(test::prepareForUnprivileged(settingsFilePath(folder), QFileDevice::ReadOwner));
    // The lambda builds its own session, dialogs, view and commands, because the fixture's objects
    // belong to the privileged run.
    const bool quiet = test::runUnprivileged([this] {
        Session run;
        run.programDir = folder;
        test::ScriptedDialogs messages;
        test::FakeBuildingView window{run, messages};
        BuildingFiles commands{run, messages, window};
        // Settings that fail to load end the run with false, which fails the test.
        if (loadSettings(run.settings, folder, messages) != 0)
            return false;
        // The single expected notice comes from this start check.
        warnIfSettingsReadOnly(run, messages);
        commands.resetBuilding();
        window.type(Length, QStringLiteral("10"));
        messages.files.push_back(folder + QStringLiteral("Haus.orv"));
        commands.saveBuilding(); // Save as, then the recent-file list would be written
        window.type(Length, QStringLiteral("11"));
        commands.saveBuilding(); // quick save, then the settings would be written
        const auto saved = readBuildingFile(folder + QStringLiteral("Haus.orv"));
        // True only with exactly one message, the start notice naming the settings file, and with
        // the quick-saved length 11 on disk.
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
    // No returns true: the caller may discard the building unsaved.
    EXPECT_TRUE(files.askSafetyQuestion(false));

    // Yes on a building never saved: the save dialog; cancelling it keeps the building.
    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(std::nullopt);
    // Passing true makes the question use the quit caption; Yes with a cancelled save dialog
    // returns false.
    EXPECT_FALSE(files.askSafetyQuestion(true));
    EXPECT_EQ(dialogs.shown.back().caption, QStringLiteral("Programm beenden..."));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    dialogs.answers.push_back(MessageAnswer::Yes);
    dialogs.files.push_back(path("Haus.orv"));
    EXPECT_TRUE(files.askSafetyQuestion(false));
    // Yes followed by a chosen name writes one record, because the design sheet still holds its
    // defaults.
    EXPECT_EQ(bytesOf(path("Haus.orv")).size(), BuildingRecord::Size);

    // Yes on a building with a file: quick save without a dialog.
    view.type(Width, QStringLiteral("9"));
    dialogs.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(files.askSafetyQuestion(false));
    // Still two requests: with a file path known, Yes quick-saves without a dialog.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 9.0f);
}

TEST_F(BuildingFilesTest, FailedQuickSaveInSafetyQuestionRefusesWithoutSecondAttempt)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    view.type(Width, QStringLiteral("9"));
    // Pointing the quick-save target into a missing folder makes the write fail.
    session.file.CurrentFilePath = path("fehlt/Haus.orv");
    dialogs.answers.push_back(MessageAnswer::Yes);
    // The failed quick save returns false at once, with a disk error, and does not fall back to
    // Save as.
    EXPECT_FALSE(files.askSafetyQuestion(true));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Fehler bei Datenträgerzugriff."));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "no save dialog after the failed quick save";
}

// A full house saved and reopened must give back every input, both heated flags, the temperatures
// and the identical record bytes.
TEST_F(BuildingFilesTest, SaveAndOpenRoundTripRestoresEveryInputAndFlag)
{
    typeHouse();
    const QString target = path("Haus Meier.orv");
    saveAs(target);

    // The save dialog starts in the buildings folder from the settings and proposes no name while
    // the building has no designation.
    const FileDialogRequest& save = dialogs.fileRequests.at(0);
    EXPECT_EQ(save.title, QStringLiteral("Gebäudedatei speichern"));
    EXPECT_EQ(save.filter, QStringLiteral("Gebäudedatei (*.orv)"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("orv"));
    EXPECT_EQ(save.directory, session.settings.BuildingsFolder);
    EXPECT_TRUE(save.fileName.isEmpty()) << "no designation, nothing proposed";

    const QByteArray written = bytesOf(target);
    ASSERT_EQ(written.size(), BuildingRecord::Size);
    EXPECT_EQ(written, encodeBuilding(session.building));
    // Without a designation, Save as takes the building name from the file name without its
    // extension and sets HasBuildingInfo.
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus Meier"));
    EXPECT_TRUE(session.building.HasBuildingInfo);
    EXPECT_EQ(view.designation, QStringLiteral("Haus Meier"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus Meier]"));
    EXPECT_EQ(view.status, QStringLiteral(" Gespeichert: ") + target);
    EXPECT_TRUE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
    // BuildingOpened is set only by reading a file, not by saving one.
    EXPECT_FALSE(session.file.BuildingOpened);

    // Tool window refreshes are counted to show that reset and open tell open tools about the new
    // building.
    const int refreshesBefore = view.toolWindowRefreshes;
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

    for (const InputCase& c : kHouse)
        EXPECT_EQ(textOf(view.inputs, c.id), QString::fromUtf8(c.shown)) << static_cast<int>(c.id);
    EXPECT_TRUE(view.roofSpaceHeated);
    EXPECT_TRUE(view.cellarHeated);
    EXPECT_EQ(view.temperature, QStringLiteral("Raumtemp.: 22°C  Normaußentemp.: -14°C"));
    EXPECT_EQ(view.designation, QStringLiteral("Haus Meier"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus Meier]"));
    // Reading the shown inputs back gives the same bytes, so the display formatting loses nothing
    // for these values.
    EXPECT_EQ(encodeBuilding(session.building), written) << "reading the shown inputs back changes nothing";
    EXPECT_TRUE(session.file.BuildingOpened);
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
    // Reset turns storeysFollowHeight on (see the reset test); opening turns it off.
    EXPECT_FALSE(view.storeysFollowHeight);
    EXPECT_FALSE(view.loading);
    EXPECT_EQ(view.toolWindowRefreshes, refreshesBefore + 3); // opening empties the building first

    // Save on a building from a file writes to it without a dialog, and writes the settings file.
    QFile::remove(settingsFilePath(folder));
    view.type(KWindow, QStringLiteral("1,1"));
    files.saveBuilding();
    // Still two requests: the quick save showed no dialog.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(decodeBuilding(bytesOf(target))->KWindow, 1.1f);
    EXPECT_TRUE(QFile::exists(settingsFilePath(folder)));
    EXPECT_EQ(view.status, QStringLiteral(" Gespeichert: ") + target);
    EXPECT_TRUE(session.file.BuildingSaved);
    EXPECT_FALSE(session.file.BuildingModified);
}

TEST_F(BuildingFilesTest, SaveAsNamesBuildingFromFileNameOnlyWithoutDesignation)
{
    typeHouse();
    saveAs(path("Haus.alt.orv"));
    // For "Haus.alt.orv" the building name is "Haus", cut at the first dot, while the file name
    // drops only the last extension and stays "Haus.alt".
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Haus.alt"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus.alt]"));

    // With a designation it stays and is proposed, with its extension.
    session.building.BuildingName = QStringLiteral("Villa Nr. 5/6");
    saveAs(path("anders.orv"));
    // The designation is proposed with the slash turned into a dash and the extension added:
    // "Villa Nr. 5/6" becomes "Villa Nr. 5-6.orv". The designation itself keeps its slash.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, QStringLiteral("Villa Nr. 5-6.orv"));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Villa Nr. 5/6"));

    // The name the welcome window gives the kept building is no file name.
    session.building.LastBuildingDate = QStringLiteral("03.02.26");
    // A name of the form the welcome window gives, carrying the last building date, is not
    // proposed as a file name.
    session.building.BuildingName = QStringLiteral("Letztes Gebäude (am 03.02.26)");
    saveAs(path("dritte.orv"));
    EXPECT_TRUE(dialogs.fileRequests.back().fileName.isEmpty());
}

// Input that cannot be read stops Save and Save as before anything is written, each with the input
// error message.
TEST_F(BuildingFilesTest, SaveWithUnreadableInputsWritesNothing)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    view.type(Length, QStringLiteral("1,,2"));
    dialogs.shown.clear();
    files.saveBuilding();
    files.saveBuildingAs();
    EXPECT_EQ(dialogs.texts(), QStringList(2, QString::fromUtf8(kInputErrorMessage)));
    // Only the first Save as asked for a name; the second did not get as far as its dialog.
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_FALSE(session.file.BuildingSaved);
    // The file on disk still holds the length 12.3 from the first save.
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingLength, 12.3f);
}

TEST_F(BuildingFilesTest, DesignSheetTravelsWithTheBuilding)
{
    typeHouse();
    saveAs(path("Standard.orv"));
    const QByteArray bare = bytesOf(path("Standard.orv"));
    EXPECT_EQ(bare, encodeBuilding(session.building)) << "a default sheet adds not one byte";

    // Non-default design values make the encoder append the design block after the record.
    session.design.hotWater = 1.5;
    session.design.pumpP1 = 8;
    session.design.pumpP2 = 10;
    session.design.fuel = Fuel::OilL;
    session.design.amount = 1800;
    const DesignInputs typed = session.design;
    saveAs(path("Haus.orv"));
    const QByteArray withSheet = bytesOf(path("Haus.orv"));
    EXPECT_EQ(withSheet.left(BuildingRecord::Size), bare) << "older readers still find the record first";
    EXPECT_EQ(withSheet.mid(BuildingRecord::Size), encodeDesignBlock(typed));

    // Automatic saving keeps it too.
    view.type(Width, QStringLiteral("9"));
    // The auto-saved file carries the design block too, as decodeBuildingFile shows.
    EXPECT_EQ(decodeBuildingFile(bytesOf(path("AutoSave.orv")))->design.inputs, typed);

    dialogs.answers.push_back(MessageAnswer::No);
    files.startNewBuilding();
    // The design sheet is reset to its defaults together with the building.
    EXPECT_EQ(session.design, DesignInputs()) << "a new building starts with the defaults";

    const std::size_t notices = dialogs.shown.size();
    openWithDialog(path("Haus.orv"));
    EXPECT_EQ(session.design, typed);
    EXPECT_EQ(dialogs.shown.size(), notices) << "our own longer file is no foreign file";
    // A design block that reads correctly leaves foreignFile false, so Save quick-saves over the
    // file.
    EXPECT_FALSE(session.file.foreignFile);
    session.design.hotWater = 2;
    files.saveBuilding();
    // Three requests: the two Save as dialogs and the open dialog, none from the quick save.
    EXPECT_EQ(dialogs.fileRequests.size(), 3u) << "quick-saved over";
    EXPECT_EQ(decodeBuildingFile(bytesOf(path("Haus.orv")))->design.inputs.hotWater, 2.0);
}

TEST_F(BuildingFilesTest, DamagedDesignBlockOpensWithDefaultsAndIsNeverSavedOver)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    // A record followed by 22 bytes of a block that cannot be read as a design sheet.
    const QByteArray broken = encodeBuilding(stored) + QByteArray("ORVX\x40\0\0\0{\"hotWater\":2}", 22);
    ASSERT_TRUE(writeBytes(path("kaputt.orv"), broken));
    session.design.hotWater = 3; // from the building before
    openWithDialog(path("kaputt.orv"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Die Auslegungsdaten (Wärmepumpe, Verbrauchsabgleich) der Datei ") +
                  path("kaputt.orv") +
                  QStringLiteral(" konnten nicht gelesen werden; es gelten die Vorgabewerte.\rSie wird nicht "
                                 "überschrieben: Speichern fragt nach einem neuen Dateinamen."));
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));
    // The design falls back to the defaults, not to the 3 left over from the previous building.
    EXPECT_EQ(session.design, DesignInputs());
    // foreignFile keeps the damaged file from being overwritten, so the following Save opens the
    // save dialog.
    EXPECT_TRUE(session.file.foreignFile);
    dialogs.files.push_back(std::nullopt);
    files.saveBuilding();
    EXPECT_EQ(dialogs.fileRequests.back().title, QStringLiteral("Gebäudedatei speichern"));
    EXPECT_EQ(bytesOf(path("kaputt.orv")), broken);

    // A readable block with values out of range: one notice, the rest of the sheet, and ours to save.
    DesignInputs good;
    good.lockout = 4;
    QByteArray block = encodeDesignBlock(good);
    // Two out-of-range values are added after lockout inside the encoded block.
    block.replace("\"lockout\":4", "\"lockout\":4,\"hotWater\":99,\"thermalBridge\":-1");
    // The byte at index 4 is recomputed from the new, longer block size.
    block[4] = char(block.size() - 8);
    ASSERT_TRUE(writeBytes(path("weit.orv"), encodeBuilding(stored) + block));
    openWithDialog(path("weit.orv"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("außerhalb ihres Bereichs")));
    // Only the out-of-range values are dropped: lockout 4 is kept, the sheet equals good, and the
    // file is not foreign.
    EXPECT_EQ(session.design, good);
    EXPECT_FALSE(session.file.foreignFile);
}

TEST_F(BuildingFilesTest, OpenReadsOneRecordAndRefusesShortFiles)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    stored.Storeys = 2;
    const QByteArray record = encodeBuilding(stored);
    // A record cut short, which cannot be read.
    ASSERT_TRUE(writeBytes(path("kurz.orv"), record.left(5043)));
    // A record followed by extra bytes, which opens with the foreign-file notice.
    ASSERT_TRUE(writeBytes(path("lang.orv"), record + QByteArray(956, '\x7f')));

    openWithDialog(path("lang.orv"));
    EXPECT_EQ(dialogs.shown.size(), 1u) << "the notice that the longer file is not a building file";
    // Only the record's bytes were taken; the trailing ones are ignored.
    EXPECT_EQ(encodeBuilding(session.building), record);
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));

    const BuildingRecord beforeFailure = session.building;
    openWithDialog(path("kurz.orv"));
    EXPECT_EQ(dialogs.shown.back(),
              (Message{QStringLiteral("Fehler bei Dateizugriff."), QStringLiteral("Fehler"),
                       MessageIcon::Error, MessageButtons::Ok}));
    // After the failed open, the window shows a new building, while path and name already point at
    // the failed file.
    expectNewBuildingShown();
    EXPECT_EQ(session.file.CurrentFilePath, path("kurz.orv"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("kurz")) << "already names the failed file";
    EXPECT_FALSE(session.file.BuildingOpened);
    // None of the short file's bytes: the record is the reset one.
    BuildingRecord reset = beforeFailure;
    // Resetting a copy of the earlier record gives the record expected after the failure.
    resetToNewBuilding(reset, session.settings);
    EXPECT_EQ(encodeBuilding(session.building), encodeBuilding(reset));
    // The list's first entry is still the longer file opened before.
    EXPECT_EQ(session.settings.RecentFiles[0], path("lang.orv")) << "the failed file is not listed";
}

// Non-finite values in a file show as empty inputs. Reading those inputs back stores 0, so the
// record holds only what is shown.
TEST_F(BuildingFilesTest, OpenShowsNonFiniteValuesOfADamagedFileAsEmptyInputs)
{
    BuildingRecord stored = session.building;
    stored.BuildingLength = 7;
    stored.KOuterWall = std::numeric_limits<float>::quiet_NaN();
    stored.RoofArea = -std::numeric_limits<float>::infinity();
    stored.GroundWallHeight = std::numeric_limits<float>::infinity();
    const QByteArray record = encodeBuilding(stored);
    ASSERT_TRUE(writeBytes(path("kaputt.orv"), record));

    openWithDialog(path("kaputt.orv"));
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("7,00"));
    EXPECT_EQ(textOf(view.inputs, KOuterWall), QString());
    EXPECT_EQ(textOf(view.inputs, RoofArea), QString());
    EXPECT_EQ(textOf(view.inputs, GroundWallHeight), QString());
    // The empty inputs are read back: the record holds what is shown, and the k value is missing.
    EXPECT_EQ(session.building.KOuterWall, 0.0f);
    EXPECT_EQ(session.building.RoofArea, 0.0f);
    EXPECT_EQ(session.building.GroundWallHeight, 0.0f);
    EXPECT_EQ(session.building.BuildingLength, 7.0f);
}

// Opening by path with a missing file gives an information message and a new building. Unlike a
// failed open through the dialog, the path stays at the last saved file and the name goes back to
// the new-building name.
TEST_F(BuildingFilesTest, OpenByPathFailureKeepsPathAndShowsEmptyBuilding)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    session.file.FileToOpen = path("fehlt.orv");
    EXPECT_EQ(files.openFileToOpen(), OpenOutcome::Failed);
    EXPECT_EQ(
        dialogs.shown.back(),
        (Message{QStringLiteral("FEHLER! Datei ") + path("fehlt.orv") + QStringLiteral(" ist nicht lesbar."),
                 QStringLiteral("Information"), MessageIcon::Information, MessageButtons::Ok}));
    expectNewBuildingShown();
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    EXPECT_EQ(session.file.CurrentFilePath, path("Haus.orv"));
    EXPECT_FALSE(session.file.BuildingOpened);
}

// A Save as into a missing folder shows a disk error and changes nothing else: flags, caption,
// status, recent list, path, name and designation stay as they were.
TEST_F(BuildingFilesTest, FailedSaveAsLeavesCaptionStatusAndList)
{
    typeHouse();
    const auto listBefore = session.settings.RecentFiles;
    saveAs(path("fehlt/Haus.orv"));
    EXPECT_EQ(dialogs.shown.back(),
              (Message{QStringLiteral("Fehler bei Datenträgerzugriff."), QStringLiteral("Fehler"),
                       MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    EXPECT_TRUE(view.status.isEmpty());
    EXPECT_EQ(session.settings.RecentFiles, listBefore);
    // The failed name is nowhere: neither the next Ctrl+S's target nor the designation.
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Neues Gebäude"));
    EXPECT_TRUE(session.file.CurrentFilePath.isEmpty());
    EXPECT_FALSE(session.building.HasBuildingInfo);
    EXPECT_TRUE(session.building.BuildingName.isEmpty());
    EXPECT_TRUE(view.designation.isEmpty());
}

// A failed Save as of a saved building keeps its earlier file as quick-save target and keeps its
// name and caption.
TEST_F(BuildingFilesTest, FailedSaveAsOfAnOpenedBuildingKeepsTheQuickSaveTarget)
{
    typeHouse();
    saveAs(path("Haus.orv"));
    session.building.HasBuildingInfo = false; // a designation would be kept anyway
    view.type(Width, QStringLiteral("9"));
    // The missing folder makes this Save as fail.
    saveAs(path("fehlt/Anders.orv"));
    EXPECT_EQ(session.file.CurrentFilePath, path("Haus.orv"));
    EXPECT_EQ(session.file.CurrentFileName, QStringLiteral("Haus"));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus"));
    EXPECT_EQ(view.caption, QStringLiteral("[Haus]"));

    // Save as failed, so the building is not saved: Save asks again rather than writing blindly.
    dialogs.files.push_back(path("Haus.orv"));
    // The queued name shows that Save opens the dialog again; the chosen file then receives width
    // 9.
    files.saveBuilding();
    EXPECT_EQ(decodeBuilding(bytesOf(path("Haus.orv")))->BuildingWidth, 9.0f);
}

// A quick save that fails while writing must leave the old file intact, leave the settings alone
// and leave no extra file behind.
TEST_F(BuildingFilesTest, FailedQuickSaveKeepsOldFileWhole)
{
    typeHouse();
    const QString target = path("Haus.orv");
    saveAs(target);
    const QByteArray old = bytesOf(target);
    const QByteArray settingsBefore = bytesOf(settingsFilePath(folder));
    view.type(Width, QStringLiteral("9"));
    view.status.clear();
    const std::size_t messagesBefore = dialogs.shown.size();

    {
        // The save runs only while the limit object exists, and under it the write fails.
        test::FileSizeLimit full(100);
        files.saveBuilding();
    }

    // The old bytes survive whole, so the write never touched the target in place.
    EXPECT_EQ(bytesOf(target), old);
    ASSERT_EQ(dialogs.shown.size(), messagesBefore + 1);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Fehler bei Datenträgerzugriff."));
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_TRUE(session.file.BuildingModified);
    EXPECT_TRUE(view.status.isEmpty());
    EXPECT_EQ(bytesOf(settingsFilePath(folder)), settingsBefore)
        << "settings not written after a failed save";
    // Only the three expected files remain; Hidden is included so leftover dot-files would show up
    // too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("AutoSave.orv"), QStringLiteral("DataSet.kvz"),
                           QStringLiteral("Haus.orv")}))
        << "no temporary file left";
}

// Save as puts the file first in the recent list, shown as menu entry "&1" with its caption, and
// writes path and caption into the settings on disk. Opening a copy through the dialog then moves
// the copy in front of it.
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
    // Entry 2 is the older file; it opens and its caption is shown, while slot 0 still holds the
    // copy.
    EXPECT_EQ(view.caption, QStringLiteral("[Haus A]"));
    EXPECT_EQ(session.settings.RecentFiles[0], path("Haus B.orv"));
    // Once the copy is deleted, opening entry 1 fails, and the list keeps the path rather than
    // dropping it.
    QFile::remove(path("Haus B.orv"));
    EXPECT_EQ(files.openRecentFile(1), OpenOutcome::Failed);
    EXPECT_EQ(session.settings.RecentFiles[0], path("Haus B.orv"));
}

// Auto-saving writes AutoSave.orv after each accepted change. It never writes while starting and
// stops once the setting is off.
TEST_F(BuildingFilesTest, AutoSaveOnEveryAcceptedChangeOnly)
{
    const QString autoSave = path("AutoSave.orv");
    view.starting = true;
    view.type(Length, QStringLiteral("10"));
    EXPECT_FALSE(QFile::exists(autoSave)) << "never while starting";
    view.starting = false;

    // A stale date is planted, so the check below shows the auto-saved record carries today's
    // short date.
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
    // An auto-save is not a save: the building stays unsaved, and caption and status are
    // unchanged.
    EXPECT_FALSE(session.file.BuildingSaved);
    EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    EXPECT_TRUE(view.status.isEmpty());

    session.settings.AutoSave = false;
    view.type(Width, QStringLiteral("8"));
    EXPECT_EQ(decodeBuilding(bytesOf(autoSave))->BuildingWidth, 7.0f);
    EXPECT_EQ(session.file.AutoSaveCount, 2);
}

// A missing program folder makes the first auto-save fail. One error is shown, auto-saving is
// switched off in memory and the count returns to 0, so the second change shows nothing.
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
