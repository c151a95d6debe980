#pragma once

// Two calculated buildings side by side: the reference (typically the existing state) and a variant (a
// renovation). Every figure comes from the automatic calculation of each building; the comparison only
// subtracts. Values are taken as the calculation stored them (Singles) and subtracted in double.

#include "core/automatic_calculation.h"
#include "model/building_record.h"
#include "model/calculation_results.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

struct SettingsRecord;

// One side of a comparison. Without results `refusal` says why, in the calculation's own words.
struct ComparedBuilding
{
    QString designation;
    std::optional<QString> refusal;
    BuildingRecord record; // as calculated
    CalculationResults results;

    bool hasResults() const { return !refusal; }
};

// Why a calculation has no results to compare, on one line; empty for an outcome with valid results.
QString calculationRefusalText(const CalcOutcome& outcome);

// The name a compared building goes by: its designation from the building information, else `fallback`
// (the file's name).
QString comparedDesignation(const BuildingRecord& record, const QString& fallback);

// A building as stored, calculated with `settings` by the automatic calculation.
ComparedBuilding calculateForComparison(BuildingRecord stored, const SettingsRecord& settings,
                                        const QString& designation);

// A building calculated elsewhere (the main window); with a `refusal` it counts as one without results.
ComparedBuilding calculatedBuilding(const BuildingRecord& record, const CalculationResults& results,
                                    const QString& designation, std::optional<QString> refusal);

enum class ComparedQuantity
{
    TransmissionLoad,
    VentilationLoad,
    BuildingLoad,
    SpecificLoad,
    LossOuterWall,
    LossWindows,
    LossRoof,
    LossGroundWall,
    LossFloor,
    Ventilation, // the ventilation part f · QL of the building load
    AVRatio,
    MeanK
};
inline constexpr int kComparedQuantities = 12;

struct ComparisonRow
{
    ComparedQuantity quantity = ComparedQuantity::TransmissionLoad;
    QString caption;
    QString unit;
    std::optional<double> reference; // nothing while that side has no results
    std::optional<double> variant;
    std::optional<double> change;  // variant − reference, only when both sides have results
    std::optional<double> percent; // change in percent of the reference; nothing where the reference is 0

    bool isLossPart() const;
};

// The rows in the order shown: the loads QT, QL, QN and qN, then the five component losses and the
// ventilation part, greatest saving first (equal changes keep the order above), then A/V and the mean k.
struct VariantComparison
{
    QString referenceDesignation;
    QString variantDesignation;
    std::optional<QString> referenceRefusal;
    std::optional<QString> variantRefusal;
    std::vector<ComparisonRow> rows;

    bool hasDifferences() const { return !referenceRefusal && !variantRefusal; }
};

VariantComparison compareBuildings(const ComparedBuilding& reference, const ComparedBuilding& variant);

// A row's figures as shown: "9,76" kW, "2.848" W, "+12,5 %"; changes carry their sign, absent ones read "–".
struct ComparisonRowTexts
{
    QString reference;
    QString variant;
    QString change;
    QString percent;
};
ComparisonRowTexts comparisonRowTexts(const ComparisonRow& row);

// Every numeric result of a calculated building by the name the command line gives it.
struct NamedResult
{
    const char* name;
    float value;
};
std::vector<NamedResult> namedResults(const BuildingRecord& record, const CalculationResults& results);

} // namespace orv
