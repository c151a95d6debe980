#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// Why a building file could not be read, as a German sentence: not found, too short to hold a record,
// no read permission, or else that it is no building file. Asked only after a read has failed, so the
// batch's single open and read per file stay as they are. `nativeName` is the name's bytes as the
// system gave them.
QString unreadableFileReason(const QByteArray& nativeName);

} // namespace orv
