/*
 * Tests the program and system information text and the two helpers that gather its facts from the
 * file system. environmentInformation turns an EnvironmentFacts into lines joined by carriage
 * returns, each label padded with fixed spaces. diskFigures and lastChange supply the disk and
 * settings-file facts. Zero sizes and an empty optional stand for unknown and are printed as such.
 */
#include "core/environment_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Fixed facts, so the formatted text can be compared line by line.
EnvironmentFacts sampleFacts()
{
    EnvironmentFacts f;
    f.version = QStringLiteral("1.2");
    f.settingsReadErrors = 10;
    f.settingsChanged = QDateTime(QDate(2026, 12, 3), QTime(9, 5, 7));
    f.programDir = QStringLiteral("/opt/orvenna/");
    f.buildingsFolder = QStringLiteral("/home/erika/Gebäude");
    f.screen = QSize(1024, 768);
    // Sizes are shown as bytes / 1000 in KByte with dot separators: 1234567890 gives 1.234.568 and
    // 308641972 gives 308.642, which is 25,0 % of the total.
    f.disk = {QStringLiteral("/home"), 1'234'567'890, 308'641'972};
    return f;
}

TEST(EnvironmentInfoTest, LinesInOrderWithTheirPadding)
{
    // Lines are separated by carriage returns alone.
    const QStringList lines = environmentInformation(sampleFacts()).split(QLatin1Char('\r'));
    const QStringList expected{
        "PROGRAMM- UND SYSTEMINFORMATIONEN:",
        "",
        "Programmversion:                       1.2",
        "",
        "EINSTELLUNGSDATEI: ",
        "Datei korrekt?                              NEIN - Fehlercode: 10",
        "Letzte Änderung an dieser:          03.12.2026 09:05:07",
        "",
        "Aktueller Programmpfad:              /opt/orvenna/",
        "Eingestellter Dateipfad:                /home/erika/Gebäude",
        "",
        // height first, as "horizontal": the program's own naming of the window enlargement
        "Horizontale Bildschirmgröße:        768 Pixel",
        "Vertikale Bildschirmgröße:            1024 Pixel",
        "",
        "Gesamt Laufwerk /home:                     1.234.568 KByte",
        "Frei auf Laufwerk /home:                     308.642 KByte  = 25,0%",
    };
    EXPECT_EQ(lines, expected);
}

TEST(EnvironmentInfoTest, SettingsStateFollowsTheReadErrors)
{
    // Zero read errors marks the file as correct; any other count marks it wrong and shows the
    // code.
    const std::pair<int, const char*> cases[] = {
        {0, "JA - Fehlercode: 0"}, {1, "NEIN - Fehlercode: 1"}, {10, "NEIN - Fehlercode: 10"}};
    for (const auto& [errors, state] : cases) {
        EnvironmentFacts f = sampleFacts();
        f.settingsReadErrors = errors;
        EXPECT_TRUE(environmentInformation(f).contains(
            QStringLiteral("Datei korrekt?                              ") + QString::fromUtf8(state) +
            QLatin1Char('\r')))
            << errors;
    }
}

TEST(EnvironmentInfoTest, MissingFileAndUnknownDiskShowNoNonsense)
{
    EnvironmentFacts f = sampleFacts();
    // An absent change time prints a placeholder instead of a date, and zero disk sizes print as
    // unknown instead of 0 KByte.
    f.settingsChanged.reset();
    f.disk = {QStringLiteral("/opt/orvenna/"), 0, 0};
    const QStringList lines = environmentInformation(f).split(QLatin1Char('\r'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Letzte Änderung an dieser:          (Datei fehlt)")));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{"Gesamt Laufwerk /opt/orvenna/:                     unbekannt",
                           "Frei auf Laufwerk /opt/orvenna/:                     unbekannt"}));
}

TEST(EnvironmentInfoTest, FactsComeFromTheFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A chroot without /proc has no mount table: then the size is unknown, never a made-up 0 KByte.
    const DiskFigures disk = diskFigures(dir.path());
    // Either branch keeps its own rule: free space within the total and a name that prefixes the
    // path, or zeros with the path itself as the name.
    if (disk.totalBytes > 0) {
        EXPECT_GE(disk.freeBytes, 0);
        EXPECT_LE(disk.freeBytes, disk.totalBytes);
        EXPECT_TRUE(dir.path().startsWith(disk.name)) << disk.name.toStdString();
    } else {
        EXPECT_EQ(disk.freeBytes, 0);
        EXPECT_EQ(disk.name, dir.path());
    }
    const QString missing = dir.filePath(QStringLiteral("gibt-es-nicht/unten"));
    // A path that does not exist yields zero sizes and keeps the path as its name.
    const DiskFigures none = diskFigures(missing);
    EXPECT_EQ(none.totalBytes, 0);
    EXPECT_EQ(none.freeBytes, 0);
    EXPECT_EQ(none.name, missing);

    const QString file = dir.filePath(QStringLiteral("DataSet.kvz"));
    // lastChange is empty for a missing file and is set once the file exists, within a minute of
    // now.
    EXPECT_FALSE(lastChange(file).has_value());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const auto changed = lastChange(file);
    ASSERT_TRUE(changed.has_value());
    EXPECT_LE(qAbs(changed->secsTo(QDateTime::currentDateTime())), 60);
}

} // namespace
