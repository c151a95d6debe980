#pragma once

#include <QString>

namespace orv {

// The files the program keeps in its program directory, and the ending of building files.
inline constexpr const char* kSettingsFileName = "DataSet.kvz";
inline constexpr const char* kCatalogFileName = "Baustoff.kvz";
inline constexpr const char* kAutoSaveFileName = "AutoSave.orv";
// Held by the one program that runs on the directory's files.
inline constexpr const char* kLockFileName = "Orvenna.lock";
inline constexpr const char* kBuildingFileSuffix = "orv";

// The per-user folder of an installed program, below the desktop's data home.
QString defaultUserDataDir();

// The factory folder for building files: beside a portable program, but the user's documents for an
// installed one, whose program directory is a hidden per-user folder. Ends with a separator.
QString factoryBuildingsFolder(const QString& programDir);

// `dir` cleaned and ending with exactly one separator.
QString withSeparator(const QString& dir);

} // namespace orv
