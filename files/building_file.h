#pragma once

#include "core/building_presentation.h"
#include "model/building_record.h"
#include "model/design_inputs.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv {

// Larger than any building file this program writes; a file that fills it is read no further.
inline constexpr qsizetype kBuildingFileBuffer = 256 * 1024;

struct BuildingFileContents
{
    BuildingRecord record;
    DesignBlock design; // what follows the record

    // Anything after the record other than a design block this program can read: such a file is read,
    // never written over.
    bool foreign() const
    {
        return design.state == DesignBlockState::Broken || design.state == DesignBlockState::Foreign;
    }
};

// The file's bytes by one open, one read and one close, up to kBuildingFileBuffer; nothing when it cannot be
// opened or read. `nativeName` is the name's bytes as the system gave them.
std::optional<QByteArray> readBuildingFileBytes(const QByteArray& nativeName);
// A building file's record and design block; a short file gives nothing.
std::optional<BuildingFileContents> decodeBuildingFile(const QByteArray& bytes);
std::optional<BuildingFileContents> readBuildingFileContents(const QString& path);
// Reads the first record of a building file; a missing, unreadable or short file gives nothing.
std::optional<BuildingRecord> readBuildingFile(const QString& path);
// Replaces the file whole or leaves it as it was. A design sheet at its defaults adds nothing to the record.
bool writeBuildingFile(const QString& path, const BuildingRecord& record, const DesignInputs& design = {});

// The name a building is shown by: the file name without its last 4 characters (".orv").
QString displayName(const QString& path);
// The file name up to its first "." (empty without a "."), cut to the designation's 60 characters.
QString designationFromFileName(const QString& path);
// What the welcome window calls the automatically kept building.
QString lastBuildingDesignation(const QString& date);

// Building information with any text in it (designation, editor, client, address).
bool hasBuildingInfoText(const BuildingRecord& record);
// Nothing the user typed counts: dimensions and component values 0, one storey, roof space and
// cellar unheated, no building information. Roof and gable areas are not looked at.
bool isEmptyBuilding(const BuildingRecord& record);

} // namespace orv
