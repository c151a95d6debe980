#pragma once

// How a building reaches the inputs: a new, empty one and one just read into the record. The steps and
// their order are the same for the building-file commands and the start routine.

#include "core/input_reading.h"

#include <QString>

namespace orv {

class BuildingView;
struct BuildingRecord;
struct Session;

inline constexpr const char* kNewBuildingName = "Neues Gebäude";

// The window caption's file part: "[name]".
QString bracketed(const QString& name);

// Where "Speichern unter" and the PDF exports start: the folder of the building's file while the building
// has one and that folder still exists, else the buildings folder of the settings.
QString dialogStartFolder(const Session& session);

// The main window's inputs as they show a loaded record, and as they show a new building.
InputTexts inputTextsOf(const BuildingRecord& record);
InputTexts newBuildingInputTexts();

// A new building with the settings' defaults: record, file state, inputs, caption, open tool windows.
void presentNewBuilding(Session& session, BuildingView& view);
// The record as read from a file, shown in the inputs; counts as unmodified.
void presentLoadedBuilding(Session& session, BuildingView& view);

} // namespace orv
