/*
 * Tests how the program finds its folders. locateProgram picks a portable layout or an installed
 * one with a per-user folder and a separate shared data folder. findDataFile looks in the user's
 * folder before the shared one. prepareProgramDirectory seeds the user's folder from the shared
 * data on first start. The factory buildings folder depends on which layout is in use.
 */
#include "files/program_location.h"

#include "files/settings_file.h"
#include "model/settings_record.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Every path lives under a temporary root. The helpers assert that setup succeeded, so
// expectations never run against a missing folder or file.
class ProgramLocationTest : public ::testing::Test
{
  protected:
    QTemporaryDir root;
    QString at(const char* relative) const
    {
        return root.path() + QLatin1Char('/') + QLatin1String(relative);
    }
    void makeDir(const char* relative) { ASSERT_TRUE(QDir().mkpath(at(relative))); }
    void makeFile(const char* relative)
    {
        QFile f(at(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(ProgramLocationTest, InstalledProgramKeepsBuildingsInTheDocumentsFolder)
{
    // The default user data folder marks an installed program, whose buildings go to the documents
    // folder. Any other folder keeps buildings in itself.
    const QString userData = defaultUserDataDir() + QLatin1Char('/');
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_EQ(factoryBuildingsFolder(userData), documents + QLatin1Char('/'));
    EXPECT_EQ(factoryBuildingsFolder(at("portable/")), at("portable/"));

    SettingsRecord installed;
    applyFactoryDefaults(installed, userData);
    EXPECT_EQ(installed.BuildingsFolder, documents + QLatin1Char('/'));
    SettingsRecord portable;
    applyFactoryDefaults(portable, at("portable/"));
    EXPECT_EQ(portable.BuildingsFolder, at("portable/"));
}

TEST_F(ProgramLocationTest, WritableFolderOfTheProgramIsPortable)
{
    // A program folder with a data subfolder becomes both the program and the shared folder, each
    // with a trailing slash.
    makeDir("portable/data");
    const ProgramLocation l = locateProgram(at("portable"), at("user"));
    EXPECT_EQ(l.programDir, at("portable/"));
    EXPECT_EQ(l.sharedDataDir, at("portable/data/"));
}

TEST_F(ProgramLocationTest, InstalledOrUnwritableProgramUsesUserFolder)
{
    // A bin folder with no data subfolder but a share/orvenna beside it sends settings to the user
    // folder and finds shared data beside bin.
    makeDir("usr/bin");
    makeDir("usr/share/orvenna");
    const ProgramLocation installed = locateProgram(at("usr/bin"), at("user/orvenna"));
    EXPECT_EQ(installed.programDir, at("user/orvenna/"));
    EXPECT_EQ(installed.sharedDataDir, at("usr/share/orvenna/"));

    // "plain" is a file, so plain/bin cannot exist. The user folder is used and no shared data
    // folder is found.
    makeFile("plain");
    const ProgramLocation unwritable = locateProgram(at("plain/bin"), at("user/orvenna"));
    EXPECT_EQ(unwritable.programDir, at("user/orvenna/"));
    EXPECT_TRUE(unwritable.sharedDataDir.isEmpty());
}

TEST_F(ProgramLocationTest, UserCopyOfDataFileComesFirst)
{
    makeDir("prog");
    makeDir("shared");
    const ProgramLocation l{at("prog/"), at("shared/")};
    // With no copy the result is empty, with only the shared copy that copy is found, and once the
    // user copy exists it wins.
    EXPECT_TRUE(findDataFile(l, QStringLiteral("Baustoff.kvz")).isEmpty());
    makeFile("shared/Baustoff.kvz");
    EXPECT_EQ(findDataFile(l, QStringLiteral("Baustoff.kvz")), at("shared/Baustoff.kvz"));
    makeFile("prog/Baustoff.kvz");
    EXPECT_EQ(findDataFile(l, QStringLiteral("Baustoff.kvz")), at("prog/Baustoff.kvz"));
}

TEST_F(ProgramLocationTest, FirstStartGetsShippedSettings)
{
    makeDir("shared");
    // The shipped settings carry a buildings folder elsewhere and a load increase of 7, so the
    // test can tell copied values from defaults.
    SettingsRecord shipped = shippedDefaultSettings(QStringLiteral("/anderswo/"));
    shipped.LoadIncreasePercent = 7;
    QFile f(at("shared/DataSet.kvz"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeSettings(shipped));
    f.close();

    const ProgramLocation l{at("user/orvenna/"), at("shared/")};
    // The user folder does not exist yet; loading afterwards returns 0 only because preparing
    // created the folder and the settings file.
    prepareProgramDirectory(l);
    SettingsRecord read;
    test::ScriptedDialogs dialogs;
    ASSERT_EQ(loadSettings(read, l.programDir, dialogs), 0);
    EXPECT_EQ(read.LoadIncreasePercent, 7);
    // The copied settings keep the shipped percentage, but their buildings folder is moved to the
    // user's program folder.
    EXPECT_EQ(read.BuildingsFolder, l.programDir);
}

TEST_F(ProgramLocationTest, FirstStartGetsShippedCatalogueButKeepsAnOwnOne)
{
    makeDir("shared");
    makeDir("user");
    auto writeFile = [this](const char* relative, const QByteArray& bytes) {
        QFile f(at(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto readFile = [this](const char* relative) {
        QFile f(at(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The catalogue is copied byte for byte, CRLF included. A second preparation leaves the user's
    // own, different catalogue untouched.
    writeFile("shared/Baustoff.kvz", "1;1;;Ziegel;;;0,81;;;;1800\r\n");
    prepareProgramDirectory({at("user/"), at("shared/")});
    EXPECT_EQ(readFile("user/Baustoff.kvz"), "1;1;;Ziegel;;;0,81;;;;1800\r\n");

    writeFile("user/Baustoff.kvz", "1;1;;Eigener Stein;;;0,5;;;;1000\r\n");
    prepareProgramDirectory({at("user/"), at("shared/")});
    EXPECT_EQ(readFile("user/Baustoff.kvz"), "1;1;;Eigener Stein;;;0,5;;;;1000\r\n");
}

} // namespace
