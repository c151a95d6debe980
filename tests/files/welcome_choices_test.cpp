/*
 * Checks the welcome window's choices: which of them are offered, the running text, opening the
 * last automatically kept building, starting a new calculation or opening a saved building, and
 * switching the window off. A fixture wires a Session, scripted dialogs, a fake building view and
 * BuildingFiles together in a temporary program folder. Tests type into the view and queue dialog
 * answers and file names in advance. They then call carryOutWelcomeChoice through choose, which
 * logs in steps when the window is closed. Assertions look at the session's building, the view's
 * designation and inputs, and the recorded messages and file requests.
 */
#include "files/welcome_choices.h"

#include "files/building_file.h"
#include "files/settings_file.h"
#include "model/german_numbers.h"
#include "support/fake_building_view.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using enum InputId;

namespace {

class WelcomeChoicesTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    Session session;
    test::ScriptedDialogs dialogs;
    // Members are built top to bottom: view needs session and dialogs, and files needs all three,
    // so this order must stay.
    test::FakeBuildingView view{session, dialogs};
    BuildingFiles files{session, dialogs, view};
    QStringList steps; // what happened, in order

    WelcomeChoicesTest()
    {
        session.programDir = folder;
        session.settings = shippedDefaultSettings(folder);
        // The view exists before files, so its link back to files can only be set here.
        view.files = &files;
        // starting is true only around this first resetBuilding and is false again before any test
        // step runs.
        view.starting = true;
        files.resetBuilding();
        view.starting = false;
    }

    void choose(WelcomeChoice choice)
    {
        carryOutWelcomeChoice(choice, files, [this] {
            // The callback marks the welcome window being closed; " late" is added if a file
            // dialog had already been requested, so tests can tell that closing came first.
            steps << QStringLiteral("closed") +
                         (dialogs.fileRequests.empty() ? QString() : QStringLiteral(" late"));
        });
    }

    // An automatically kept building of yesterday without designation.
    void keepLastBuilding()
    {
        view.type(Length, QStringLiteral("9,5"));
        view.type(Width, QStringLiteral("6"));
        // The two typed inputs are read back from the automatic file; the date is set and written
        // back, and resetBuilding clears the shown building so that only the kept file holds those
        // inputs.
        BuildingRecord kept = *readBuildingFile(files.autoSavePath());
        kept.LastBuildingDate = QStringLiteral("02.03.26");
        ASSERT_TRUE(writeBuildingFile(files.autoSavePath(), kept));
        files.resetBuilding();
    }
};

TEST_F(WelcomeChoicesTest, AvailabilityOfTheChoices)
{
    const QString autoSave = files.autoSavePath();
    EXPECT_FALSE(welcomeAvailability(session, autoSave).lastBuilding) << "no automatic file";
    QFile f(autoSave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough: availability looks at whether the file exists, not at what it
    // holds.
    f.close();
    EXPECT_TRUE(welcomeAvailability(session, autoSave).lastBuilding);
    EXPECT_TRUE(welcomeAvailability(session, autoSave).savedBuilding);
    session.settings.AutoSave = false;
    EXPECT_FALSE(welcomeAvailability(session, autoSave).lastBuilding);
    session.settings.AutoSave = true;
    // Either settings load error code, 1 for missing or 10 for short, turns both building choices
    // off.
    for (int errors : {1, 10}) {
        session.SettingsReadErrors = errors;
        EXPECT_FALSE(welcomeAvailability(session, autoSave).lastBuilding) << errors;
        EXPECT_FALSE(welcomeAvailability(session, autoSave).savedBuilding) << errors;
    }
}

TEST_F(WelcomeChoicesTest, RunningTextRotatesLeft)
{
    QString text = QString::fromUtf8(kWelcomeRunningText);
    // One step moves the first character to the end.
    text = runningTextStep(text);
    EXPECT_EQ(text, QStringLiteral("illkommen bei kvz Orvenna - Willkommen bei kvz Orvenna - W"));
    // Together with the step above, text.size() steps in all bring the text back to its start.
    for (int i = 1; i < text.size(); ++i)
        text = runningTextStep(text);
    EXPECT_EQ(text, QString::fromUtf8(kWelcomeRunningText));
}

TEST_F(WelcomeChoicesTest, LastBuildingOpensUnderItsDateAndSaveAsksForName)
{
    keepLastBuilding();
    choose(WelcomeChoice::LastBuilding);
    EXPECT_EQ(steps, QStringList{QStringLiteral("closed")});
    // The typed "9,5" comes back formatted with two decimals.
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("9,50"));
    // The name is built from the kept file's LastBuildingDate, and the building counts neither as
    // having building information nor as opened.
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Letztes Gebäude (am 02.03.26)"));
    EXPECT_EQ(view.designation, QStringLiteral("Letztes Gebäude (am 02.03.26)"));
    EXPECT_FALSE(session.building.HasBuildingInfo);
    EXPECT_FALSE(session.file.BuildingOpened);

    dialogs.files.push_back(folder + QStringLiteral("Neu.orv"));
    files.saveBuilding();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u) << "Save asks for a name instead of overwriting the kept file";
    EXPECT_TRUE(dialogs.fileRequests[0].fileName.isEmpty());
    // The new name is the chosen file name without folder and extension.
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Neu"));
}

TEST_F(WelcomeChoicesTest, CancelledLastBuildingLeavesShownBuildingAlone)
{
    keepLastBuilding();
    view.type(Length, QStringLiteral("4"));
    dialogs.files.push_back(folder + QStringLiteral("Haus.orv"));
    files.saveBuildingAs();
    // Saved as Haus and then changed to length 5, so a replaced building would show in the name or
    // the length.
    view.type(Length, QStringLiteral("5"));

    dialogs.fileRequests.clear();
    // The queued Cancel answers the one question this choice asks; the window still closes, and
    // name, designation, saved flag and length stay as before.
    dialogs.answers.push_back(MessageAnswer::Cancel);
    choose(WelcomeChoice::LastBuilding);
    EXPECT_EQ(steps, QStringList{QStringLiteral("closed")});
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus"));
    EXPECT_EQ(view.designation, QStringLiteral("Haus"));
    EXPECT_TRUE(session.file.BuildingSaved);
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("5"));

    // Unreadable: the empty building that replaced it is not named after the kept one either.
    QFile::resize(files.autoSavePath(), 100);
    dialogs.answers.push_back(MessageAnswer::No);
    choose(WelcomeChoice::LastBuilding);
    EXPECT_TRUE(session.building.BuildingName.isEmpty());
    EXPECT_TRUE(view.designation.isEmpty());
}

TEST_F(WelcomeChoicesTest, NewAndSavedBuildingCloseFirst)
{
    view.type(Length, QStringLiteral("4"));
    // No answers the question about the typed, unsaved length; afterwards the length is empty.
    dialogs.answers.push_back(MessageAnswer::No);
    choose(WelcomeChoice::NewCalculation);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "a changed building is not dropped unasked";
    EXPECT_TRUE(textOf(view.inputs, Length).isEmpty());

    // An empty optional answers the open dialog without choosing a file.
    dialogs.files.push_back(std::nullopt);
    choose(WelcomeChoice::SavedBuilding);
    // Two "closed" entries without " late": in both choices the window closes before the open
    // dialog is requested.
    EXPECT_EQ(steps, QStringList({QStringLiteral("closed"), QStringLiteral("closed")}))
        << "closed before the open dialog";
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(WelcomeChoicesTest, UncheckingIsConfirmedAndStored)
{
    session.settings.ShowWelcomeWindow = true;
    dialogs.answers.push_back(MessageAnswer::No);
    // The return value is the state the box ends in: answering No keeps it checked and the setting
    // on.
    EXPECT_TRUE(welcomeCheckBoxChanged(false, session, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const Message& m = dialogs.shown[0];
    EXPECT_EQ(m.caption, QStringLiteral("Willkommensfenster deaktivieren"));
    EXPECT_EQ(m.buttons, MessageButtons::YesNo);
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.defaultAnswer, MessageAnswer::No);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Wenn Sie das Willkommensfenster deaktivieren, \rkann")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("(Button \"Letztes Gebäude öffnen\" im Willkommensfenster)")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("indem\r        Sie die Datei \"AutoSave\" öffnen")));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("anzeigen lassen?\r")));
    EXPECT_TRUE(session.settings.ShowWelcomeWindow);

    SettingsRecord onDisk;
    // Each call reloads the settings file from the folder and ignores the load's error code.
    const auto stored = [&] {
        loadSettings(onDisk, folder, dialogs);
        return onDisk.ShowWelcomeWindow;
    };
    EXPECT_TRUE(stored()) << "written in every case";

    dialogs.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(welcomeCheckBoxChanged(false, session, dialogs));
    EXPECT_FALSE(session.settings.ShowWelcomeWindow);
    EXPECT_FALSE(stored());

    EXPECT_TRUE(welcomeCheckBoxChanged(true, session, dialogs)); // checking asks nothing
    // Still two messages, because only unchecking asks.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(stored());
}

} // namespace
