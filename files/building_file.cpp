#include "files/building_file.h"

#include "files/atomic_write.h"
#include "model/german_numbers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orv {

std::optional<QByteArray> readBuildingFileBytes(const QByteArray& nativeName)
{
#ifdef Q_OS_UNIX
    // A building file is read on every open and by the batch calculation for each of thousands of files:
    // QFile would add two status calls and a second read to the three a plain read needs.
    const int fd = ::open(nativeName.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // One buffer a thread, kept: a fresh one of this size would cost the allocator two more calls a file.
    thread_local std::vector<char> buffer(static_cast<std::size_t>(kBuildingFileBuffer));
    ssize_t got = 0;
    do
        got = ::read(fd, buffer.data(), buffer.size());
    while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got < 0)
        return std::nullopt;
    return QByteArray(buffer.data(), static_cast<qsizetype>(got));
#else
    QFile file(QFile::decodeName(nativeName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kBuildingFileBuffer);
#endif
}

std::optional<BuildingFileContents> decodeBuildingFile(const QByteArray& bytes)
{
    auto record = decodeBuilding(bytes);
    if (!record)
        return std::nullopt;
    BuildingFileContents contents{std::move(*record), {}};
    // A file that fills the buffer goes on beyond it: whatever follows is no block of ours.
    contents.design = bytes.size() >= kBuildingFileBuffer
                          ? DesignBlock{DesignBlockState::Foreign, {}, 0}
                          : decodeDesignBlock(QByteArrayView(bytes).sliced(BuildingRecord::Size));
    return contents;
}

std::optional<BuildingFileContents> readBuildingFileContents(const QString& path)
{
    const auto bytes = readBuildingFileBytes(QFile::encodeName(path));
    if (!bytes)
        return std::nullopt;
    return decodeBuildingFile(*bytes);
}

std::optional<BuildingRecord> readBuildingFile(const QString& path)
{
    auto contents = readBuildingFileContents(path);
    if (!contents)
        return std::nullopt;
    return std::move(contents->record);
}

bool writeBuildingFile(const QString& path, const BuildingRecord& record, const DesignInputs& design)
{
    return writeFileAtomically(path, encodeBuilding(record) + encodeDesignBlock(design));
}

QString displayName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.left(qMax(qsizetype(0), name.size() - 4));
}

QString designationFromFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(qMin(dot, qsizetype(60)));
}

QString lastBuildingDesignation(const QString& date)
{
    return QStringLiteral("Letztes Gebäude (am ") + date + QStringLiteral(")");
}

bool hasBuildingInfoText(const BuildingRecord& r)
{
    if (!r.HasBuildingInfo)
        return false;
    for (const QString* text : {&r.BuildingName, &r.Editor, &r.Client, &r.Street, &r.Town})
        if (!text->trimmed().isEmpty())
            return true;
    // The post code input keeps its "D-" prefix and placeholders when nothing is typed.
    return std::any_of(r.PostCode.begin(), r.PostCode.end(), [](QChar c) { return c.isDigit(); });
}

bool isEmptyBuilding(const BuildingRecord& r)
{
    return !hasBuildingInfoText(r) && r.BuildingLength == 0 && r.BuildingWidth == 0 && r.HeatedHeight == 0 &&
           r.KOuterWall == 0 && r.KWindow == 0 && r.KRoof == 0 && r.RFloor == 0 && r.WindowArea == 0 &&
           r.Storeys == 1 && !r.RoofSpaceHeated && !r.CellarHeated;
}

} // namespace orv
