/*
 * Looks a building file up again after its read has failed, with stat and access on Unix and
 * QFileInfo elsewhere. It returns the first sentence that fits, in this order: not found, no read
 * permission, too short for a record, else not a building file.
 */
#include "app/unreadable_file.h"

#include "model/building_record.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFile>
#include <QFileInfo>
#endif

namespace orv {

QString unreadableFileReason(const QByteArray& nativeName)
{
    bool found = false;
    bool regular = false;
    bool readable = false;
    qint64 size = 0;
#ifdef Q_OS_UNIX
    struct stat info
    {
    };
    if (::stat(nativeName.constData(), &info) == 0) {
        found = true;
        regular = S_ISREG(info.st_mode);
        readable = ::access(nativeName.constData(), R_OK) == 0;
        size = info.st_size;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        found = true; // there, but not to be looked at
    }
#else
    const QFileInfo info(QFile::decodeName(nativeName));
    found = info.exists();
    regular = info.isFile();
    readable = info.isReadable();
    size = info.size();
#endif
    if (!found)
        return QStringLiteral("Die Datei wurde nicht gefunden.");
    if (regular && !readable)
        return QStringLiteral("Für die Datei bestehen keine Leserechte.");
    if (regular && size < BuildingRecord::Size)
        return QStringLiteral("Die Datei ist zu kurz für eine Gebäudedatei.");
    return QStringLiteral("Die Datei kann nicht als Gebäudedatei gelesen werden.");
}

} // namespace orv
