/*
 * Decides where the program keeps its own files and where its shipped data lies, then fills a new
 * program directory from that data. The shipped data is looked for first in data/ beside the
 * executable, then in ../share/orvenna/. The presence of the latter alone marks the program as
 * installed. findDataFile and prepareProgramDirectory rely on both folders ending with a
 * separator, since they append file names directly.
 */
#include "files/program_location.h"

#include "files/settings_file.h"
#include "model/program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace orv {

namespace {

// Permission bits say too little (root, read-only mounts): only a file actually created counts.
bool canCreateFilesIn(const QString& dir)
{
    // The XXXXXX is replaced by a unique suffix. The probe is removed when it goes out of scope,
    // so the check leaves nothing behind.
    QTemporaryFile probe(withSeparator(dir) + QStringLiteral(".orvenna-probe-XXXXXX"));
    return probe.open();
}

QString installedDataDir(const QString& executableDir)
{
    return withSeparator(executableDir) + QStringLiteral("../share/orvenna");
}

} // namespace

QString findSharedDataDir(const QString& executableDir)
{
    const QString besideProgram = withSeparator(executableDir) + QStringLiteral("data");
    const QString installed = installedDataDir(executableDir);
    // When both exist, data/ wins, so a build folder's data is used even beside an installed tree.
    if (QFileInfo(besideProgram).isDir())
        return withSeparator(besideProgram);
    if (QFileInfo(installed).isDir())
        return withSeparator(installed);
    return QString();
}

ProgramLocation locateProgram(const QString& executableDir, const QString& userDataDir)
{
    ProgramLocation location;
    // This is decided by the installed layout alone, not by the folder findSharedDataDir picked.
    // With both data/ and share/orvenna/ present, the program still counts as installed.
    const bool isInstalled = QFileInfo(installedDataDir(executableDir)).isDir();
    location.sharedDataDir = findSharedDataDir(executableDir);

    // Even root must not fill a system bin/ folder with settings.
    if (!isInstalled && canCreateFilesIn(executableDir))
        location.programDir = withSeparator(executableDir);
    else
        location.programDir = withSeparator(userDataDir);
    return location;
}

QString findDataFile(const ProgramLocation& location, const QString& fileName)
{
    // The program directory is searched first, so the user's copy shadows the shipped one. An
    // empty sharedDataDir is skipped rather than turning fileName into a relative path.
    for (const QString& dir : {location.programDir, location.sharedDataDir}) {
        if (!dir.isEmpty() && QFileInfo(dir + fileName).isFile())
            return dir + fileName;
    }
    return QString();
}

void prepareProgramDirectory(const ProgramLocation& location)
{
    // The result is not checked. If the folder cannot be made, the copies below fail as well.
    QDir().mkpath(location.programDir);
    if (location.sharedDataDir.isEmpty())
        return;
    installShippedSettings(location.programDir, location.sharedDataDir + QLatin1String(kSettingsFileName));
    // The user may replace the catalogue with an own one: a copy already there stays.
    const QString catalog = location.programDir + QLatin1String(kCatalogFileName);
    const QString shippedCatalog = location.sharedDataDir + QLatin1String(kCatalogFileName);
    // QFile::copy does not overwrite an existing target. The second test skips a shipped name that
    // is not a regular file.
    if (!QFileInfo::exists(catalog) && QFileInfo(shippedCatalog).isFile())
        QFile::copy(shippedCatalog, catalog);
}

} // namespace orv
