/*
 * Exercises the start-up welcome dialog against a session whose program directory is a temporary
 * folder, with scripted dialog answers and a fake building view. The fixture connects
 * BuildingFiles and the view and resets the building once before any test. Each test builds a new
 * window, placed against a fixed main-window rectangle. The tests check placement and the
 * scrolling text, which choices are enabled, what OK, a double click and Escape do, and how the
 * show-at-start box is written to the settings file.
 */
#include "ui/welcome_window.h"

#include "files/building_file.h"
#include "files/settings_file.h"
#include "model/settings_record.h"
#include "support/fake_building_view.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;
using enum InputId;

namespace {

class WelcomeWindowTest : public ::testing::Test
{
  protected:
    // Members are built in declaration order: the folder exists before the session points into it,
    // and the view and BuildingFiles get references to members built before them. The view learns
    // of files only in the constructor body.
    QTemporaryDir dir;
    Session session;
    test::ScriptedDialogs dialogs;
    test::FakeBuildingView view{session, dialogs};
    BuildingFiles files{session, dialogs, view};
    // The main-window rectangle every welcome window is placed against.
    const QRect mainWindow{100, 50, 800, 600};

    WelcomeWindowTest()
    {
        session.programDir = dir.path() + QLatin1Char('/');
        session.settings = shippedDefaultSettings(session.programDir);
        view.files = &files;
        view.starting = true;
        files.resetBuilding();
        view.starting = false;
    }

    // Typing a length and then resetting leaves a last building behind, which the LastBuilding
    // choice can offer and restore.
    void keepLastBuilding()
    {
        view.type(Length, QStringLiteral("9,5"));
        files.resetBuilding();
    }

    // Each call makes a new window owned by the caller; it is shown before it is placed and
    // filled.
    std::unique_ptr<WelcomeWindow> open()
    {
        auto window = std::make_unique<WelcomeWindow>(session, dialogs, files);
        window->show();
        window->placeAndFill(mainWindow, 0, 0);
        return window;
    }
};

TEST_F(WelcomeWindowTest, StartsBelowMainWindowWithRunningText)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kvz Orvenna - Startinformationen"));
    // The top edge sits 68 px below the main window's top, and the centres line up to within one
    // pixel.
    EXPECT_EQ(window->geometry().top(), mainWindow.top() + 68);
    EXPECT_LE(std::abs(window->geometry().center().x() - mainWindow.center().x()), 1);
    EXPECT_TRUE(window->choiceButton(WelcomeChoice::NewCalculation)->isChecked());
    EXPECT_TRUE(window->showAtStartBox()->isChecked());

    const QString start = QString::fromUtf8(kWelcomeRunningText);
    // For the first half second the text stays still; after that each step moves its first
    // character to the end.
    QTest::qWait(500);
    EXPECT_EQ(window->runningText(), start) << "still in the start delay";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->runningText() != start; }, 1000));
    EXPECT_EQ(window->runningText(), start.mid(1) + start.left(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->runningText() == start.mid(2) + start.left(2); }, 1000));
}

TEST_F(WelcomeWindowTest, LastBuildingOfferedOnlyWithAutoSaveAndItsFile)
{
    auto without = open();
    EXPECT_FALSE(without->choiceButton(WelcomeChoice::LastBuilding)->isEnabled());
    EXPECT_TRUE(without->choiceButton(WelcomeChoice::SavedBuilding)->isEnabled());

    keepLastBuilding();
    EXPECT_TRUE(open()->choiceButton(WelcomeChoice::LastBuilding)->isEnabled());
    session.settings.AutoSave = false;
    // With autosave off, the last building is not offered even though one was kept.
    EXPECT_FALSE(open()->choiceButton(WelcomeChoice::LastBuilding)->isEnabled());
    session.settings.AutoSave = true;
    // After settings read errors both building choices are disabled and only a new calculation
    // remains.
    session.SettingsReadErrors = 10;
    auto damaged = open();
    EXPECT_FALSE(damaged->choiceButton(WelcomeChoice::LastBuilding)->isEnabled());
    EXPECT_FALSE(damaged->choiceButton(WelcomeChoice::SavedBuilding)->isEnabled());
    EXPECT_TRUE(damaged->choiceButton(WelcomeChoice::NewCalculation)->isEnabled());
}

TEST_F(WelcomeWindowTest, OkOpensLastBuildingAndCloses)
{
    keepLastBuilding();
    auto window = open();
    QSignalSpy finished(window.get(), &QDialog::finished);
    const int focusBefore = view.focusCount;
    window->choiceButton(WelcomeChoice::LastBuilding)->setChecked(true);
    QTest::mouseClick(window->okButton(), Qt::LeftButton);

    // The restored length is shown with two decimals, and loading the last building does not count
    // as opening a file.
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("9,50"));
    EXPECT_EQ(view.designation, lastBuildingDesignation(session.building.LastBuildingDate));
    EXPECT_FALSE(session.file.BuildingOpened);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->runningTextActive());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_GT(view.focusCount, focusBefore);
}

TEST_F(WelcomeWindowTest, DoubleClickOnChoiceActsLikeOk)
{
    auto window = open();
    // The open-file dialog returns nothing, and the welcome window still closes.
    dialogs.files.push_back(std::nullopt); // the open dialog, cancelled
    QTest::mouseDClick(window->choiceButton(WelcomeChoice::SavedBuilding), Qt::LeftButton);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Gebäudedatei öffnen"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WelcomeWindowTest, EscapeClosesWithoutChoice)
{
    view.type(Length, QStringLiteral("4"));
    auto window = open();
    QSignalSpy finished(window.get(), &QDialog::finished);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->runningTextActive());
    EXPECT_EQ(textOf(view.inputs, Length), QStringLiteral("4"));
    EXPECT_TRUE(dialogs.shown.empty());
    // Closing again after Escape emits no second finished signal.
    window->closeWindow(); // the main window activated afterwards: nothing more happens
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(WelcomeWindowTest, UncheckingAnsweredNoKeepsTheBoxChecked)
{
    auto window = open();
    // Unticking asks first; No keeps both the box and the setting.
    dialogs.answers.push_back(MessageAnswer::No);
    QTest::mouseClick(window->showAtStartBox(), Qt::LeftButton);
    EXPECT_TRUE(window->showAtStartBox()->isChecked());
    EXPECT_TRUE(session.settings.ShowWelcomeWindow);

    dialogs.answers.push_back(MessageAnswer::Yes);
    QTest::mouseClick(window->showAtStartBox(), Qt::LeftButton);
    EXPECT_FALSE(window->showAtStartBox()->isChecked());
    SettingsRecord onDisk;
    // loadSettings returning 0 and the flag reading false show that the Yes answer was written to
    // the settings file.
    ASSERT_EQ(loadSettings(onDisk, session.programDir, dialogs), 0);
    EXPECT_FALSE(onDisk.ShowWelcomeWindow);
}

} // namespace
