#pragma once

#include "model/building_record.h"
#include "model/calculation_results.h"
#include "model/design_inputs.h"
#include "model/file_state.h"
#include "model/settings_record.h"

#include <QString>

namespace orv {

// Everything one run of the program keeps: the one building, the one settings record, the run-time
// results and the file state. Owned by the application object and handed to the parts by reference,
// so tests make their own.
struct Session
{
    QString programDir; // with its trailing separator
    BuildingRecord building;
    DesignInputs design; // the heat-pump design sheet, kept in the building file after the record
    SettingsRecord settings;
    CalculationResults results;
    FileState file;
    int SettingsReadErrors = 0;
    bool settingsWriteWarned = false; // the user has been told that the settings file cannot be written
};

} // namespace orv
