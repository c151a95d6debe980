/*
 * Tests the building information form from the record to the stored fields. buildingInfoForm fills
 * a form from a BuildingRecord, the settings and a given "today". designationAcceptable,
 * dateAcceptable and formAcceptable decide whether the form may be accepted. applyBuildingInfo
 * writes the form back, cut to field length. keepEditorAsDefault writes an editor name into the
 * settings file and reports success or failure through the dialogs object.
 */
#include "files/building_info.h"

#include "files/settings_file.h"
#include "model/session.h"
#include "support/scripted_dialogs.h"
#include "support/worked_examples.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Today's date is passed in rather than read from the clock, so the expected forms stay fixed.
const QString kToday = QStringLiteral("24.11.26");

// BuildingType 3 differs from the form's default of 1, so the tests can tell the record's value
// from a fallback.
BuildingRecord withInformation()
{
    BuildingRecord b = test::withInformation(BuildingRecord());
    b.BuildingType = 3;
    return b;
}

TEST(BuildingInfoTest, WithoutInformationTheFormStartsEmptyWithDefaultEditorAndToday)
{
    BuildingRecord b = withInformation(); // leftovers of an earlier building must not show
    // Clearing only the flag keeps all the other fields filled, so the test proves the form
    // ignores them.
    b.HasBuildingInfo = false;
    SettingsRecord s;
    s.EditorName = QStringLiteral("Standard");

    BuildingInfoForm expected;
    expected.editor = QStringLiteral("Standard");
    expected.date = kToday;
    // The expected form sets only editor and date, so every other field must equal a
    // default-constructed form.
    EXPECT_EQ(buildingInfoForm(b, s, kToday), expected);
    // These checks run on the expected value, but since it equals the result, they pin an empty
    // form to OK disabled and building type 1.
    EXPECT_FALSE(expected.okEnabled);
    EXPECT_EQ(expected.buildingType, 1);
}

TEST(BuildingInfoTest, WithInformationTheFormShowsTheRecordAndFillsGaps)
{
    SettingsRecord s;
    s.EditorName = QStringLiteral("Standard");
    const BuildingInfoForm full = buildingInfoForm(withInformation(), s, kToday);
    // With information present, editor and date come from the record rather than from the settings
    // or today, and OK starts enabled.
    EXPECT_EQ(full, (BuildingInfoForm{QStringLiteral("Haus Meier"), QStringLiteral("Erika Muster"),
                                      QStringLiteral("08.12.26"), QStringLiteral("Familie Meier"),
                                      QStringLiteral("Lindenweg 3"), QStringLiteral("D-12345"),
                                      QStringLiteral("Musterstadt"), 3, true}));

    BuildingRecord gaps = withInformation();
    gaps.Editor.clear();
    gaps.InfoDate.clear();
    gaps.BuildingType = 0; // damaged file
    // Each gap falls back on its own: an empty editor takes the settings name, an empty date takes
    // today, and type 0 becomes 1.
    const BuildingInfoForm filled = buildingInfoForm(gaps, s, kToday);
    EXPECT_EQ(filled.editor, QStringLiteral("Standard"));
    EXPECT_EQ(filled.date, kToday);
    EXPECT_EQ(filled.buildingType, 1);
}

TEST(BuildingInfoTest, BlankDesignationsDoNotCount)
{
    // Strings of up to six spaces are all rejected, while spaces around a word and a lone digit
    // are accepted.
    for (const char* blank : {"", " ", "   ", "     ", "      "})
        EXPECT_FALSE(designationAcceptable(QString::fromLatin1(blank))) << '"' << blank << '"';
    for (const char* name : {"Haus", " Haus ", "1"})
        EXPECT_TRUE(designationAcceptable(QString::fromLatin1(name))) << name;
}

TEST(BuildingInfoTest, DatesMustBeRealDaysOrEmpty)
{
    // Accepted dates include a one-digit day, underscore placeholders beside digits, 29 February
    // of a leap year, and the fully blank forms "__.__.__" and "..", which count as no date.
    for (const char* date : {"08.12.26", "8.12.26", "8_.1_.26", "29.02.24", "31.12.99", "__.__.__", ".."})
        EXPECT_TRUE(dateAcceptable(QString::fromLatin1(date))) << date;
    // Rejected dates include month 13, 31 April, 29 February of the non-leap year 23, day or month
    // zero, a half-typed year, and a date with no year.
    for (const char* date : {"99.13.99", "31.04.26", "29.02.23", "00.01.26", "12.00.26", "12.12.2_", "1.1."})
        EXPECT_FALSE(dateAcceptable(QString::fromLatin1(date))) << date;

    BuildingInfoForm form;
    form.designation = QStringLiteral("Haus");
    form.date = QStringLiteral("08.12.26");
    EXPECT_TRUE(formAcceptable(form));
    form.date = QStringLiteral("99.13.99");
    EXPECT_FALSE(formAcceptable(form));
    // An empty date is acceptable on its own, so this failure comes from the blank designation
    // alone.
    form.date.clear();
    form.designation = QStringLiteral("  ");
    EXPECT_FALSE(formAcceptable(form));
}

TEST(BuildingInfoTest, OkStoresTheFormCutToTheFields)
{
    BuildingRecord b;
    BuildingInfoForm form;
    // Lengths 70, 61 and 65 all exceed the 60 characters kept for name, editor and town. The post
    // code "D-123456" has 8 characters and is cut to 7.
    form.designation = QString(70, QLatin1Char('B'));
    form.editor = QString(61, QLatin1Char('E'));
    form.client = QStringLiteral("Familie Meier");
    form.street = QStringLiteral("Lindenweg 3");
    form.postCode = QStringLiteral("D-123456");
    form.town = QString(65, QLatin1Char('O'));
    form.date = QStringLiteral("8.12.26");
    // Building type 7 is stored unchanged, as the check below shows.
    form.buildingType = 7;
    applyBuildingInfo(b, form);
    EXPECT_TRUE(b.HasBuildingInfo);
    EXPECT_EQ(b.BuildingName, QString(60, QLatin1Char('B')));
    EXPECT_EQ(b.Editor, QString(60, QLatin1Char('E')));
    EXPECT_EQ(b.Client, QStringLiteral("Familie Meier"));
    EXPECT_EQ(b.Street, QStringLiteral("Lindenweg 3"));
    EXPECT_EQ(b.PostCode, QStringLiteral("D-12345"));
    EXPECT_EQ(b.Town, QString(60, QLatin1Char('O')));
    EXPECT_EQ(b.InfoDate, QStringLiteral("8.12.26"));
    EXPECT_EQ(b.BuildingType, 7);

    // Both an empty date and the bare ".." mask are stored as a null string.
    for (const char* noDate : {"", ".."}) {
        form.date = QString::fromLatin1(noDate);
        applyBuildingInfo(b, form);
        EXPECT_EQ(b.InfoDate, QString()) << noDate;
    }
}

TEST(BuildingInfoTest, EditorDefaultIsWrittenToTheSettingsOnly)
{
    QTemporaryDir dir;
    Session session;
    // The temporary folder stands in as the program folder, so the settings file is written there
    // and read back below.
    session.programDir = dir.path() + QLatin1Char('/');
    session.settings = test::standardSettings();
    session.building = withInformation();
    test::ScriptedDialogs dialogs;

    // On success the message is returned with a leading space. Only the settings change, the
    // building keeps its own editor, the file on disk decodes to the new name, and no dialog is
    // shown.
    EXPECT_EQ(keepEditorAsDefault(session, dialogs, QStringLiteral("Max Mustermann")),
              QStringLiteral(" Bearbeiter Max Mustermann als Standard gespeichert"));
    EXPECT_EQ(session.settings.EditorName, QStringLiteral("Max Mustermann"));
    EXPECT_EQ(session.building.Editor, QStringLiteral("Erika Muster"));
    QFile file(settingsFilePath(session.programDir));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto stored = decodeSettings(file.readAll());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->EditorName, QStringLiteral("Max Mustermann"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BuildingInfoTest, EditorDefaultThatCannotBeWrittenClaimsNothing)
{
    QTemporaryDir dir;
    Session session;
    session.programDir = dir.filePath(QStringLiteral("fehlt/")); // a folder that does not exist
    test::ScriptedDialogs dialogs;
    // When writing fails, no message is returned and exactly one disk-access error dialog is
    // shown.
    EXPECT_EQ(keepEditorAsDefault(session, dialogs, QStringLiteral("Max")), std::nullopt);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Fehler bei Datenträgerzugriff.")});
}

} // namespace
