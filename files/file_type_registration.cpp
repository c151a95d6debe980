/*
 * Installs the program as the desktop handler for its building files. The shipped desktop entry,
 * shared-mime-info package and icon are read from the shared data folder. The entry's Exec and
 * TryExec lines are rewritten for the running executable, and each file is written under the
 * user's data home. A marker file in the program directory holds the executable path last
 * registered. Registration runs only when that path differs, and the marker is written after the
 * copies are made and the cache tools are started.
 */
#include "files/file_type_registration.h"

#include "files/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace orv {

namespace {

// Holds the executable path as UTF-8 text. A missing or unreadable marker reads as empty, so a
// first start with a non-empty path counts as due.
inline constexpr const char* kRegistrationMarker = ".orvenna-registered";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Any open failure yields an empty array, which callers treat the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void copyInto(const QString& dir, const QString& name, const QByteArray& bytes)
{
    // Empty content means the source was missing or unreadable. Nothing is written then, and no
    // folder is created.
    if (bytes.isEmpty() || !QDir().mkpath(dir))
        return;
    writeFileAtomically(dir + QLatin1Char('/') + name, bytes);
}

// An Exec argument: reserved characters quoted, then the backslashes of the string escape doubled.
QString execQuoted(const QString& path)
{
    QString quoted;
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // This is the second escaping pass. The loop turned `a"b` into `a\"b`, and this line turns it
    // into `a\\"b`, so a literal backslash in the path ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A percent sign would otherwise begin a field code such as %f.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void startInBackground(const QString& tool, const QString& dir)
{
    // Only a tool found on PATH is started. The process is detached and is neither waited for nor
    // checked.
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, {dir});
}

} // namespace

QString desktopEntryFor(const QString& shippedEntry, const QString& executablePath)
{
    QStringList lines = shippedEntry.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Every Exec and TryExec line is rewritten, in whichever group of the entry it appears.
        // The appended %f hands over the opened file's path.
        if (line.startsWith(QLatin1String("Exec=")))
            line = QStringLiteral("Exec=") + execQuoted(executablePath) + QStringLiteral(" %f");
        else if (line.startsWith(QLatin1String("TryExec=")))
            line = QStringLiteral("TryExec=") + executablePath;
    }
    return lines.join(QLatin1Char('\n'));
}

void registerFileType(const QString& sharedDataDir, const QString& dataHome, const QString& executablePath,
                      bool refreshCaches)
{
    // The file name is appended directly, so sharedDataDir must end with a separator, as
    // findSharedDataDir's results do.
    const QString entry = QString::fromUtf8(readAll(sharedDataDir + QLatin1String(kDesktopFileName)));
    if (!entry.isEmpty())
        copyInto(dataHome + QStringLiteral("/applications"), QLatin1String(kDesktopFileName),
                 desktopEntryFor(entry, executablePath).toUtf8());
    copyInto(dataHome + QStringLiteral("/mime/packages"), QLatin1String(kMimePackageFileName),
             readAll(sharedDataDir + QLatin1String(kMimePackageFileName)));
    copyInto(dataHome + QStringLiteral("/icons/hicolor/scalable/apps"), QLatin1String(kIconFileName),
             readAll(sharedDataDir + QLatin1String(kIconFileName)));
    // Both tools run detached, so registration returns before either of them finishes.
    if (refreshCaches) {
        startInBackground(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"));
        startInBackground(QStringLiteral("update-desktop-database"),
                          dataHome + QStringLiteral("/applications"));
    }
}

bool fileTypeRegistrationDue(const QString& programDir, const QString& executablePath)
{
    // Compares the whole marker text with the path. A moved or renamed executable gives a
    // different path and makes registration due again.
    return QString::fromUtf8(readAll(programDir + QLatin1String(kRegistrationMarker))) != executablePath;
}

void rememberFileTypeRegistration(const QString& programDir, const QString& executablePath)
{
    writeFileAtomically(programDir + QLatin1String(kRegistrationMarker), executablePath.toUtf8());
}

void registerFileTypeOnFirstStart(const QString& programDir, const QString& sharedDataDir,
                                  const QString& executablePath)
{
    // Without shipped data there is nothing to copy and the marker is not written, so a later
    // start that does find data still registers.
    if (sharedDataDir.isEmpty() || !fileTypeRegistrationDue(programDir, executablePath))
        return;
    registerFileType(sharedDataDir, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     executablePath, true);
    // The marker is written even when some copies were skipped, so a skipped copy is not retried
    // until the executable path changes.
    rememberFileTypeRegistration(programDir, executablePath);
}

} // namespace orv
