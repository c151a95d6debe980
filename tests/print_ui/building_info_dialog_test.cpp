/*
 * Tests the building information dialog through its accessors, with a scripted dialog service and
 * a fixed date. The fixture spies on three signals: the toolbar designation text, status messages
 * and the dialog's finish code. It fills the session with standard settings (editor "Standard")
 * and the first worked example. The tests cover labels, buddies, tooltips and input masks, and
 * when OK is enabled. They check how Enter, Escape and Cancel treat the stored record and toolbar,
 * what OK stores, saving the editor as default, refilling for another building, and where the
 * window opens.
 */
#include "ui/building_info_dialog.h"

#include "files/settings_file.h"
#include "model/session.h"
#include "support/scripted_dialogs.h"
#include "support/worked_examples.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const QString kToday = QStringLiteral("24.11.26");

class BuildingInfoDialogTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    Session session;
    test::ScriptedDialogs dialogs;
    // Members are built in declaration order, so session and dialogs exist before the dialog takes
    // them, and the spies follow the dialog they watch. The session is filled afterwards in the
    // constructor body; the tests read it into the fields by calling placeAndFill or
    // fillFromRecords.
    BuildingInfoDialog dialog{session, dialogs, nullptr, [] { return kToday; }};
    QSignalSpy toolbar{&dialog, &BuildingInfoDialog::designationFieldChanged};
    QSignalSpy status{&dialog, &BuildingInfoDialog::statusText};
    QSignalSpy finished{&dialog, &QDialog::finished};

    BuildingInfoDialogTest()
    {
        // The program folder is the temporary directory, so saving the editor as default writes
        // its settings file there.
        session.programDir = dir.path() + QLatin1Char('/');
        session.settings = test::standardSettings();
        session.settings.EditorName = QStringLiteral("Standard");
        session.building = test::workedExample1();
    }

    void giveInformation()
    {
        // The tests below expect this record to carry the designation "Haus Meier", the client
        // "Familie Meier" and the post code "D-12345", and type 2 is set on top.
        session.building = test::withInformation(session.building);
        session.building.BuildingType = 2;
    }

    // Shows the dialog against an 800 x 600 main window at (100, 50) and fills it from the
    // session.
    void open() { dialog.placeAndFill(QRect(100, 50, 800, 600), 0, 0); }

    QString lastToolbarText() const
    {
        return toolbar.isEmpty() ? QStringLiteral("<none>") : toolbar.last().at(0).toString();
    }
};

TEST_F(BuildingInfoDialogTest, FieldsHaveTheirLabelsMasksAndLimits)
{
    const struct
    {
        const char* caption;
        QLineEdit* edit;
        // -1 marks the masked fields, whose length the test leaves unchecked.
        int maxLength;
    } fields[] = {
        {"&Bezeichnung:", dialog.designationEdit(), 60},
        {"B&earbeiter:", dialog.editorEdit(), 60},
        {"&Datum:", dialog.dateEdit(), -1},
        {"Bau&herr:", dialog.clientEdit(), 60},
        {"&Straße:", dialog.streetEdit(), 60},
        {"&PLZ:", dialog.postCodeEdit(), -1},
        {"&Ort:", dialog.townEdit(), 60},
    };
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (const auto& f : fields) {
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* l) { return l->text() == QString::fromUtf8(f.caption); });
        ASSERT_NE(label, labels.end()) << f.caption;
        EXPECT_EQ((*label)->buddy(), f.edit) << f.caption;
        if (f.maxLength > 0) {
            EXPECT_EQ(f.edit->maxLength(), f.maxLength) << f.caption;
        }
    }
    EXPECT_EQ(dialog.designationEdit()->toolTip(), QStringLiteral("Eingabe zum Speichern erforderlich"));
    EXPECT_EQ(dialog.editorEdit()->toolTip(), QStringLiteral("Ihr Name!"));
    EXPECT_EQ(dialog.editorDefaultButton()->toolTip(),
              QStringLiteral("Den eingegebenen Bearbeiter als Standard-Bearbeiter speichern"));
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.okButton()->toolTip(), QStringLiteral("Speichern und Schließen"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("&Abbrechen"));
    const char* types[] = {"Ei&nfamilienhaus",  "&Mehrfamilienhaus", "B&ürogebäude",
                           "&Industriegebäude", "&Lagergebäude",     "&öffentliches Gebäude",
                           "sonstiges &Gebäude"};
    // Type buttons are numbered 1 to 7, so type selects types[type - 1].
    for (int type = 1; type <= 7; ++type)
        EXPECT_EQ(dialog.typeButton(type)->text(), QString::fromUtf8(types[type - 1]));

    // The masks: typed digits fall into place around the fixed characters.
    QLineEdit* date = dialog.dateEdit();
    date->clear();
    // Six digits typed into the date mask become "08.12.26", with the dots filled in.
    QTest::keyClicks(date, QStringLiteral("081226"));
    EXPECT_EQ(date->text(), QStringLiteral("08.12.26"));
    QLineEdit* postCode = dialog.postCodeEdit();
    postCode->clear();
    EXPECT_EQ(postCode->displayText(), QStringLiteral("D-_____"));
    // The mask drops the letter and keeps the fixed "D-", so "1a2345" yields "D-12345".
    QTest::keyClicks(postCode, QStringLiteral("1a2345"));
    EXPECT_EQ(postCode->text(), QStringLiteral("D-12345"));
}

TEST_F(BuildingInfoDialogTest, WithoutInformationOkWaitsForADesignation)
{
    open();
    EXPECT_EQ(dialog.dateEdit()->text(), kToday);
    EXPECT_EQ(dialog.editorEdit()->text(), QStringLiteral("Standard"));
    EXPECT_EQ(dialog.designationEdit()->text(), QString());
    EXPECT_EQ(dialog.postCodeEdit()->text(), QStringLiteral("D-"));
    EXPECT_TRUE(dialog.typeButton(1)->isChecked());
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    const struct
    {
        const char* typed;
        bool ok;
        const char* toolbar;
    } steps[] = {{"   ", false, ""}, {"Haus", true, "   Haus"}};
    for (const auto& s : steps) {
        QTest::keyClicks(dialog.designationEdit(), QString::fromUtf8(s.typed));
        EXPECT_EQ(dialog.okButton()->isEnabled(), s.ok) << s.typed;
        EXPECT_EQ(lastToolbarText(), QString::fromUtf8(s.toolbar)) << s.typed;
    }
    dialog.designationEdit()->clear();
    QTest::keyClicks(dialog.designationEdit(), QStringLiteral("      "));
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "blanks only, however many";

    // Enter presses the default button, which must not store a building without designation.
    QTest::keyClick(dialog.designationEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(session.building.HasBuildingInfo);
    EXPECT_EQ(session.building.BuildingName, QString());
}

TEST_F(BuildingInfoDialogTest, EscapeAfterTypingLeavesTheBuildingWithoutInformation)
{
    open();
    QTest::keyClicks(dialog.designationEdit(), QStringLiteral("Haus Meier"));
    // The toolbar follows the designation as it is typed.
    EXPECT_EQ(lastToolbarText(), QStringLiteral("Haus Meier"));
    QTest::keyClick(dialog.designationEdit(), Qt::Key_Escape);

    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
    // With no stored designation, Escape sends an empty toolbar text, and the record stays without
    // information.
    EXPECT_EQ(lastToolbarText(), QString()) << "the toolbar field is emptied again";
    EXPECT_FALSE(session.building.HasBuildingInfo);
    EXPECT_EQ(session.building.BuildingName, QString());
}

TEST_F(BuildingInfoDialogTest, CancelGivesTheToolbarTheStoredDesignationBack)
{
    giveInformation();
    open();
    // The text is appended to the stored "Haus Meier", and the toolbar shows the combined text at
    // once.
    QTest::keyClicks(dialog.designationEdit(), QStringLiteral(" Nord")); // keyClicks types ASCII only
    EXPECT_EQ(lastToolbarText(), QStringLiteral("Haus Meier Nord"));
    dialog.cancelButton()->click();
    // Cancel sends the stored designation to the toolbar again and leaves the record's name
    // unchanged.
    EXPECT_EQ(lastToolbarText(), QStringLiteral("Haus Meier"));
    EXPECT_EQ(session.building.BuildingName, QStringLiteral("Haus Meier"));
}

TEST_F(BuildingInfoDialogTest, OkStoresTheFieldsAndAnEmptyDateAsToday)
{
    giveInformation();
    // An empty stored date is shown as today from the date provider.
    session.building.InfoDate.clear();
    open();
    EXPECT_EQ(dialog.dateEdit()->text(), kToday);
    EXPECT_TRUE(dialog.typeButton(2)->isChecked());
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    dialog.clientEdit()->clear();
    // Seventy characters are typed, but the field limit of 60 keeps only 60 of them, and these are
    // stored.
    QTest::keyClicks(dialog.clientEdit(), QString(70, QLatin1Char('K')));
    dialog.typeButton(5)->click();
    dialog.okButton()->click();

    const BuildingRecord& b = session.building;
    EXPECT_EQ(b.InfoDate, kToday);
    EXPECT_EQ(b.Client, QString(60, QLatin1Char('K')));
    EXPECT_EQ(b.BuildingType, 5);
    // Fields left untouched keep the values from withInformation and are stored as they were.
    EXPECT_EQ(b.PostCode, QStringLiteral("D-12345"));
    EXPECT_EQ(b.Editor, QStringLiteral("Erika Muster"));
    EXPECT_TRUE(b.HasBuildingInfo);
    EXPECT_EQ(lastToolbarText(), QStringLiteral("Haus Meier"));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BuildingInfoDialogTest, EditorDefaultChangesOnlyTheSettings)
{
    giveInformation();
    open();
    dialog.editorEdit()->setText(QStringLiteral("Max Mustermann"));
    // The button stores the text of the editor field as the default in the settings and saves the
    // settings file, but not the building.
    dialog.editorDefaultButton()->click();

    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(),
              QStringLiteral(" Bearbeiter Max Mustermann als Standard gespeichert"));
    EXPECT_EQ(session.settings.EditorName, QStringLiteral("Max Mustermann"));
    EXPECT_TRUE(QFile::exists(settingsFilePath(session.programDir)));
    // The building's editor stays unchanged both before and after the dialog is rejected.
    EXPECT_EQ(session.building.Editor, QStringLiteral("Erika Muster"));
    dialog.reject();
    EXPECT_EQ(session.building.Editor, QStringLiteral("Erika Muster"));
}

TEST_F(BuildingInfoDialogTest, RefillsForAnotherBuilding)
{
    giveInformation();
    open();
    EXPECT_EQ(dialog.clientEdit()->text(), QStringLiteral("Familie Meier"));

    // fillFromRecords reads the new record into the open dialog, so every field falls back to its
    // empty or default value.
    session.building = test::workedExample2(); // opened while the window is open, no information
    dialog.fillFromRecords();
    EXPECT_EQ(dialog.designationEdit()->text(), QString());
    EXPECT_EQ(dialog.clientEdit()->text(), QString());
    EXPECT_EQ(dialog.townEdit()->text(), QString());
    EXPECT_EQ(dialog.postCodeEdit()->text(), QStringLiteral("D-"));
    EXPECT_EQ(dialog.editorEdit()->text(), QStringLiteral("Standard"));
    EXPECT_TRUE(dialog.typeButton(1)->isChecked());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST_F(BuildingInfoDialogTest, OpensCentredBelowTheMainWindowsTop)
{
    // The main window is again 800 x 600 at (100, 50), now with the two further arguments 20 and
    // 10.
    dialog.placeAndFill(QRect(100, 50, 800, 600), 20, 10);
    EXPECT_TRUE(dialog.isVisible());
    // The top is 68 below the main window's top; the left edge centres the dialog within half a
    // pixel, since an odd width cannot centre exactly.
    EXPECT_EQ(dialog.y(), 50 + 68);
    EXPECT_NEAR(dialog.x(), 100 + (800 - dialog.width()) / 2.0, 0.5);
}

} // namespace
