/*
 * Derives folder paths from the program directory and the platform's standard locations, cleaning
 * paths before comparing them.
 */
#include "model/program_files.h"

#include <QDir>
#include <QStandardPaths>

namespace orv {

QString withSeparator(const QString& dir)
{
    const QString clean = QDir::cleanPath(dir);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QString defaultUserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvenna");
}

QString factoryBuildingsFolder(const QString& programDir)
{
    // Any program directory other than the per-user data folder counts as portable and is returned
    // unchanged. An empty documents location also falls back to it.
    if (QDir::cleanPath(programDir) != QDir::cleanPath(defaultUserDataDir()))
        return programDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? programDir : withSeparator(documents);
}

} // namespace orv
