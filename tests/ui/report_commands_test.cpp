// Printing, the PDF export and the building information dialog as the main window offers them.

#include "main_window_fixture.h"

#include "files/building_file.h"
#include "ui/building_info_dialog.h"
#include "ui/program_commands.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace orv;
using namespace orv::test;

namespace {

class ReportCommandsTest : public MainWindowTest
{
  protected:
    // Both commands are checked together, so each step asserts that printing and the PDF export
    // share one enabled state.
    void expectPrintable(bool printable)
    {
        EXPECT_EQ(command("ADrucken")->isEnabled(), printable);
        EXPECT_EQ(command("APdfSpeichern")->isEnabled(), printable);
    }
    // The pointer stays null until the dialog is first opened, which lets the F7 test tell "not
    // yet created" apart from "hidden".
    BuildingInfoDialog* infoDialog() { return app->commands().buildingInfoDialog(); }
    QLineEdit* designation() { return control<QLineEdit>("designationInput"); }
};

// Enabling follows whether the current input gives valid results: clearing the window k-value
// turns both commands off, and typing 1.3 again turns them back on.
TEST_F(ReportCommandsTest, PrintingAndPdfFollowValidResults)
{
    start();
    expectPrintable(false);
    typeExample1();
    expectPrintable(true);
    retype(InputId::KWindow, "");
    expectPrintable(false);
    retype(InputId::KWindow, "1.3");
    expectPrintable(true);

    // A new building stays unprintable until it is calculated.
    dialogs.script.answers = {MessageAnswer::No};
    // The scripted No is the answer to the message ANeu shows, and the new building then has both
    // commands off until example 1 is typed again.
    command("ANeu")->trigger();
    expectPrintable(false);
    typeExample1();
    expectPrintable(true);

    // The PDF command sits right under Drucken.
    const QList<QAction*> file = window().menuBar()->actions()[0]->menu()->actions();
    // The menu at index 0 is searched for Drucken, and ASSERT_NE stops the test before the next
    // entry is read when Drucken is absent.
    const auto print = std::find(file.begin(), file.end(), command("ADrucken"));
    ASSERT_NE(print, file.end());
    EXPECT_EQ(*(print + 1), command("APdfSpeichern"));
}

TEST_F(ReportCommandsTest, PdfIsWrittenUnderTheProposedName)
{
    // The toolbar designation "Haus 1/2" becomes the proposed name "Haus 1_2.pdf" because the
    // slash is replaced by an underscore, and the test checks that proposal in the file request.
    start(example2Settings(programDir()));
    typeExample2();
    designation()->setFocus();
    QTest::keyClicks(designation(), "Haus 1/2");
    const QString pdf = programDir() + "Haus 1_2.pdf";

    // A nullopt answer cancels the save dialog, so the request is recorded but no PDF is written.
    dialogs.script.files = {std::nullopt};
    command("APdfSpeichern")->trigger();
    ASSERT_EQ(dialogs.script.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.script.fileRequests[0];
    EXPECT_EQ(request.fileName, "Haus 1_2.pdf");
    EXPECT_EQ(request.defaultSuffix, "pdf");
    EXPECT_FALSE(QFile::exists(pdf));

    // With a path as the answer the file is written, and it starts with "%PDF-". The status line
    // names the path, and no message box appears.
    dialogs.script.files = {pdf};
    command("APdfSpeichern")->trigger();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
    EXPECT_EQ(control<QLabel>("statusText")->text(), " PDF-Datei geschrieben: " + pdf);
    EXPECT_TRUE(dialogs.script.shown.empty());
}

// "Speichern unter" and the PDF export start in the folder of the building's file, not in the
// buildings folder of the settings; a building without a file starts there.
TEST_F(ReportCommandsTest, SaveDialogsStartWhereTheBuildingIs)
{
    start();
    typeExample1();
    const QString projects = programDir() + "Projekte/Meier/";
    ASSERT_TRUE(QDir().mkpath(projects));
    // The settings folder is programDir, so the first dialog can be told apart from one that
    // starts in the projects folder.
    ASSERT_EQ(session().settings.BuildingsFolder, programDir());
    auto& requests = dialogs.script.fileRequests;

    // F12 in the length field opens "Speichern unter". The building has no file yet, so the dialog
    // starts in the settings folder, and the scripted answer saves Haus.orv into Projekte/Meier.
    dialogs.script.files = {projects + "Haus.orv"};
    QTest::keyClick(edit(InputId::Length), Qt::Key_F12);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].directory, programDir()) << "no file yet";
    ASSERT_TRUE(QFile::exists(projects + "Haus.orv"));

    // There are two cancels, one for the second F12 and one for the PDF export, and both dialogs
    // now start in the folder of Haus.orv.
    dialogs.script.files = {std::nullopt, std::nullopt};
    QTest::keyClick(edit(InputId::Length), Qt::Key_F12);
    command("APdfSpeichern")->trigger();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].directory, projects);
    EXPECT_EQ(requests[2].directory, projects);

    // A file whose folder has gone leaves the dialogs where the settings say.
    ASSERT_TRUE(QDir(programDir() + "Projekte").removeRecursively());
    // After the folder is deleted, the next PDF dialog falls back to the settings folder.
    dialogs.script.files = {std::nullopt};
    command("APdfSpeichern")->trigger();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].directory, programDir());
}

TEST_F(ReportCommandsTest, F7OpensOneInformationDialogThatFillsTheToolbarField)
{
    start();
    EXPECT_EQ(infoDialog(), nullptr);
    QTest::keyClick(edit(InputId::Length), Qt::Key_F7);
    BuildingInfoDialog* dialog = infoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // OK starts disabled while the dialog shows an empty building.
    EXPECT_FALSE(dialog->okButton()->isEnabled());

    // Typing shows in the toolbar at once; the building gets it with OK.
    QTest::keyClicks(dialog->designationEdit(), "Haus Meier");
    EXPECT_EQ(designation()->text(), "Haus Meier");
    EXPECT_FALSE(session().building.HasBuildingInfo);
    // A second F7 while the dialog is open reuses it, so only one BuildingInfoDialog child exists.
    QTest::keyClick(edit(InputId::Length), Qt::Key_F7);
    EXPECT_EQ(window().findChildren<BuildingInfoDialog*>().size(), 1);
    // Only OK moves the name into the building record and sets HasBuildingInfo; typing alone had
    // left HasBuildingInfo false.
    dialog->okButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(session().building.BuildingName, "Haus Meier");
    EXPECT_TRUE(session().building.HasBuildingInfo);

    // The designation field's double-click opens it again, filled from the building.
    QTest::mouseDClick(designation(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->designationEdit()->text(), "Haus Meier");
}

TEST_F(ReportCommandsTest, InformationDialogFollowsAnOpenedBuildingAndClosesWithTheOthers)
{
    start();
    // This is a copy of the current record with its own name and type 5, written to a file so that
    // opening it visibly changes the dialog's contents.
    BuildingRecord other = session().building;
    other.HasBuildingInfo = true;
    other.BuildingName = "Lager Nord";
    other.BuildingType = 5;
    const QString file = programDir() + "Lager.orv";
    ASSERT_TRUE(writeBuildingFile(file, other));

    command("AGebaeudeinfo")->trigger();
    BuildingInfoDialog* dialog = infoDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->designationEdit()->text(), "");

    // This scripted path answers the open dialog of AOeffnen, and the open dialog then shows the
    // file's name and checks type button 5.
    dialogs.script.files = {file};
    command("AOeffnen")->trigger();
    EXPECT_EQ(dialog->designationEdit()->text(), "Lager Nord");
    EXPECT_TRUE(dialog->typeButton(5)->isChecked());

    // Ctrl+Y in the main window hides the information dialog, while the toolbar field keeps the
    // opened building's name.
    QTest::keyClick(edit(InputId::Length), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(designation()->text(), "Lager Nord");
}

} // namespace
