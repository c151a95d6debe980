#pragma once

#include "model/program_files.h"

#include <QString>

namespace orv {

// Where the program keeps its own files (settings, AutoSave.orv, catalogue) and where the files it
// ships with lie. Both end with a separator; `sharedDataDir` is empty when no shipped data is found.
struct ProgramLocation
{
    QString programDir;
    QString sharedDataDir;
};

// A writable folder of the executable is a portable install (or the build folder) and keeps the
// files beside the program. An installed program (bin/ with share/orvenna/ beside it) or a read-only
// one uses `userDataDir`. Shipped data lies in data/ beside the executable or in share/orvenna/.
ProgramLocation locateProgram(const QString& executableDir, const QString& userDataDir);

// The shipped data beside the executable (data/) or of the installed program (../share/orvenna/);
// empty when there is none.
QString findSharedDataDir(const QString& executableDir);

// A data file the user may replace: the program directory's copy first, then the shipped one.
// Empty when neither exists.
QString findDataFile(const ProgramLocation& location, const QString& fileName);

// Creates the program directory and puts the shipped default settings and material catalogue into it
// where it has none of its own.
void prepareProgramDirectory(const ProgramLocation& location);

} // namespace orv
