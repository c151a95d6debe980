/*
 * Tests the file-type integration for the desktop. It covers the shipped desktop entry, the MIME
 * package and the icon, and how desktopEntryFor rewrites the Exec line around a quoted program
 * path. registerFileType copies these files into a given data home. fileTypeRegistrationDue and
 * rememberFileTypeRegistration decide when registration must run again.
 */
#include "files/file_type_registration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The shipped desktop files, copied beside the generated data by the build.
const QString kShipped = QStringLiteral(ORVENNA_DATA_DIR "/");

// Returns an empty string when the file cannot be opened, so a missing shipped file fails the
// content checks instead of aborting the test.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns the first line beginning with "Exec=", or an empty string if there is none.
QString execLine(const QString& entry)
{
    for (const QString& line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line;
    return QString();
}

TEST(FileTypeRegistrationTest, ShippedFilesDescribeTheBuildingFileType)
{
    const QString entry = readText(kShipped + QLatin1String(kDesktopFileName));
    // The leading newline anchors the key at a line start, and the trailing semicolon ends the
    // type list.
    EXPECT_TRUE(
        entry.contains(QStringLiteral("\nMimeType=") + QLatin1String(kBuildingMimeType) + QLatin1Char(';')));
    // The shipped entry names the program bare; only registration puts in the real path.
    EXPECT_EQ(execLine(entry), QStringLiteral("Exec=orvenna %f"));
    const QString mime = readText(kShipped + QLatin1String(kMimePackageFileName));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"") + QLatin1String(kBuildingMimeType)));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.orv\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("Orvenna Gebäudedatei")));
    EXPECT_TRUE(readText(kShipped + QLatin1String(kIconFileName)).contains(QStringLiteral("<svg")));
}

TEST(FileTypeRegistrationTest, ExecLineQuotesTheProgramPath)
{
    const QString entry = QStringLiteral("[Desktop Entry]\nName=Orvenna\nExec=orvenna %f\nIcon=orvenna\n");
    // Each path ends up in double quotes. A quote, a dollar sign or a backslash gets a backslash
    // in front, and that backslash is then doubled in the file text, so "a\b" becomes four
    // backslashes. A percent sign is doubled so it is not read as a field code like %f.
    const struct
    {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/orvenna/orvenna", R"(Exec="/opt/orvenna/orvenna" %f)"},
        {"/home/m/Meine Programme/orvenna", R"(Exec="/home/m/Meine Programme/orvenna" %f)"},
        {"/home/m/$HOME \"x\"/orvenna", R"(Exec="/home/m/\\$HOME \\"x\\"/orvenna" %f)"},
        {"/home/m/a\\b/orvenna", R"(Exec="/home/m/a\\\\b/orvenna" %f)"},
        {"/home/m/100%/orvenna", R"(Exec="/home/m/100%%/orvenna" %f)"},
    };
    for (const auto& c : cases) {
        const QString result = desktopEntryFor(entry, QString::fromUtf8(c.path));
        EXPECT_EQ(execLine(result), QString::fromUtf8(c.exec)) << c.path;
        // Only the Exec line is rewritten; the other lines pass through unchanged.
        EXPECT_TRUE(result.contains(QStringLiteral("\nName=Orvenna\n"))) << "other lines stay";
    }
}

TEST(FileTypeRegistrationTest, RegistersIntoTheUsersDataHome)
{
    QTemporaryDir home;
    // The entry lands under applications with the path quoted because it contains a space. The
    // MIME package is copied byte for byte, and the icon goes into the scalable hicolor theme.
    registerFileType(kShipped, home.path(), QStringLiteral("/opt/Orvenna Neu/orvenna"), false);
    const QString entry = readText(home.filePath(QStringLiteral("applications/orvenna.desktop")));
    EXPECT_EQ(execLine(entry), QStringLiteral("Exec=\"/opt/Orvenna Neu/orvenna\" %f"));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-orvgeb;")));
    EXPECT_EQ(readText(home.filePath(QStringLiteral("mime/packages/orvenna-mime.xml"))),
              readText(kShipped + QLatin1String(kMimePackageFileName)));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("icons/hicolor/scalable/apps/orvenna.svg"))));
}

TEST(FileTypeRegistrationTest, UnwritableDataHomeIsSkippedSilently)
{
    QTemporaryDir dir;
    // A plain file named "share" takes the data home's place, so no folders can be created beneath
    // it.
    QFile blocker(dir.filePath(QStringLiteral("share")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    registerFileType(kShipped, blocker.fileName(), QStringLiteral("/opt/orvenna"), false);
    // The call must return normally and leave nothing else behind, hidden entries included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("share")});
}

TEST(FileTypeRegistrationTest, OncePerInstallationAgainWhenMoved)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QLatin1Char('/');
    // Registration is due before it is remembered, not due afterwards for the same program path,
    // and due again once the program path changes.
    EXPECT_TRUE(fileTypeRegistrationDue(programDir, QStringLiteral("/opt/a/orvenna")));
    rememberFileTypeRegistration(programDir, QStringLiteral("/opt/a/orvenna"));
    EXPECT_FALSE(fileTypeRegistrationDue(programDir, QStringLiteral("/opt/a/orvenna")));
    EXPECT_TRUE(fileTypeRegistrationDue(programDir, QStringLiteral("/opt/b/orvenna")));
}

} // namespace
