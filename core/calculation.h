#pragma once

// The heating load by the envelope method.
//
// Data flow: input reading (input_reading.h) writes the typed values into the BuildingRecord and sets
// EffectiveShare; the checks (checks.h) decide whether a calculation may start; calculateBuilding then
// reads the record and the settings' constants and writes the record's result fields and the run-time
// values below. Everything is stored as a Single: a formula is evaluated in double and rounded to float
// when stored, and a later formula reads the rounded value. Temperature differences are formed in
// Int32 first; callers make sure they do not overflow (calculationRefusal).

#include "model/calculation_results.h"

namespace orv {

struct BuildingRecord;
struct SettingsRecord;

// The areas that the calculate command forms before its checks: OuterWallArea and BaseArea.
void computeAreas(BuildingRecord& record);

// The formula core. Preconditions (guaranteed by the checks): the required inputs are non-zero,
// computeAreas has run, and calculationRefusal found nothing.
void calculateBuilding(BuildingRecord& record, const SettingsRecord& settings, CalculationResults& results);

} // namespace orv
