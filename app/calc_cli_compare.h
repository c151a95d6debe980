#pragma once

#include <QString>

#include <string>

namespace orv {

struct BuildingRecord;
struct CalculationResults;
struct VariantComparison;

// The member `,"difference":{…}` of --compare when both buildings are ok: every numeric result with the
// reference's and the variant's value, the change and the change in percent of the reference (null where
// the reference is 0).
std::string differenceJson(const BuildingRecord& reference, const CalculationResults& referenceResults,
                           const BuildingRecord& variant, const CalculationResults& variantResults);

// --compare --text: the comparison as a German table, each side named by designation and file.
std::string comparisonTable(const VariantComparison& comparison, const QString& referenceFile,
                            const QString& variantFile);

} // namespace orv
