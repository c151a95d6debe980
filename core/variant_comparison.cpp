/*
 * Compares a reference building and a variant quantity by quantity. Each side is either calculated
 * from a stored record by calculateForComparison or wrapped from results computed elsewhere by
 * calculatedBuilding; a refused side carries a one-line refusal text instead of results.
 * compareBuildings reads each side's twelve quantities through valuesOf and builds one row per
 * quantity, filling values, change and percent only where results allow it. It then sorts the loss
 * rows by change. comparisonRowTexts formats a row with its quantity's pattern and explicit signs.
 */
#include "core/variant_comparison.h"

#include "core/analysis.h"
#include "core/checks.h"
#include "model/german_numbers.h"

#include <algorithm>

namespace orv {

namespace {

struct QuantityInfo
{
    const char* unit;
    const char* pattern;
};

// Every quantity not listed here falls to the default of whole watts: the component losses and the
// ventilation part.
QuantityInfo infoOf(ComparedQuantity q)
{
    switch (q) {
    case ComparedQuantity::TransmissionLoad:
    case ComparedQuantity::VentilationLoad:
    case ComparedQuantity::BuildingLoad:
        return {"kW", "%-0.2n"};
    case ComparedQuantity::SpecificLoad:
        return {"W/m²", "%-0.2n"};
    case ComparedQuantity::AVRatio:
        return {"1/m", "%0.3n"};
    case ComparedQuantity::MeanK:
        return {"W/m²K", "%0.3n"};
    default:
        return {"W", "%-0.0n"};
    }
}

QString captionOf(ComparedQuantity q, bool roofSpaceHeated)
{
    switch (q) {
    case ComparedQuantity::TransmissionLoad:
        return QStringLiteral("Transmissionsheizlast QT");
    case ComparedQuantity::VentilationLoad:
        return QStringLiteral("Lüftungsheizlast QL");
    case ComparedQuantity::BuildingLoad:
        return QStringLiteral("Norm-Heizlast QN");
    case ComparedQuantity::SpecificLoad:
        return QStringLiteral("spez. Heizlast qN");
    case ComparedQuantity::AVRatio:
        return QStringLiteral("A/V-Verhältnis");
    case ComparedQuantity::MeanK:
        return QStringLiteral("mittlerer k-Wert");
    default:
        // A loss quantity maps to a LossPart by its offset from LossOuterWall; for example,
        // LossRoof gives part 2.
        return lossPartCaption(LossPart(int(q) - int(ComparedQuantity::LossOuterWall)), roofSpaceHeated);
    }
}

std::array<double, kComparedQuantities> valuesOf(const ComparedBuilding& b)
{
    const BuildingRecord& r = b.record;
    // The loss parts are taken from lossBreakdown in LossPart order and stored from LossOuterWall
    // on. This relies on the two orders matching.
    const LossBreakdown losses = lossBreakdown(r, b.results);
    std::array<double, kComparedQuantities> v{};
    v[int(ComparedQuantity::TransmissionLoad)] = r.TransmissionLoad;
    v[int(ComparedQuantity::VentilationLoad)] = r.VentilationLoad;
    v[int(ComparedQuantity::BuildingLoad)] = r.BuildingLoad;
    v[int(ComparedQuantity::SpecificLoad)] = r.SpecificLoad;
    for (int i = 0; i < kLossParts; ++i)
        v[int(ComparedQuantity::LossOuterWall) + i] = losses.items[i].watts;
    v[int(ComparedQuantity::AVRatio)] = r.AVRatio;
    v[int(ComparedQuantity::MeanK)] = b.results.MeanK;
    return v;
}

// The plus sign is decided on the formatted text, not the raw value. Example: 0.004 with two
// decimals shows only zero digits, so it gets no plus sign.
QString signedText(const char* pattern, double value)
{
    const QString text = formatNumber(pattern, value);
    // A change that rounds to zero shows no sign at all.
    const bool zero =
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
    return value > 0 && !zero ? QLatin1Char('+') + text : text;
}

} // namespace

QString calculationRefusalText(const CalcOutcome& outcome)
{
    // Checks in order: valid results give empty text, then incomplete inputs, then the outcome's
    // own message, then the too-large message. So a result that is Ok but invalid with no message
    // falls back to the too-large text. Carriage returns become spaces so the text fits on one
    // line.
    if (outcome.status == CalcStatus::Ok && outcome.resultsValid)
        return {};
    if (outcome.status == CalcStatus::Incomplete)
        return QStringLiteral("Eingaben unvollständig");
    if (!outcome.message.isEmpty())
        return QString(outcome.message).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QString(tooLargeMessage().text).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString comparedDesignation(const BuildingRecord& record, const QString& fallback)
{
    // The building name is used only when the record has building information and the name is not
    // empty.
    return record.HasBuildingInfo && !record.BuildingName.isEmpty() ? record.BuildingName : fallback;
}

ComparedBuilding calculateForComparison(BuildingRecord stored, const SettingsRecord& settings,
                                        const QString& designation)
{
    ComparedBuilding b;
    b.designation = designation;
    b.record = std::move(stored);
    // The calculation works on the record the ComparedBuilding keeps.
    const CalcOutcome outcome = calculateStoredBuilding(b.record, settings, b.results);
    // Setting a refusal makes hasResults false for this side.
    if (outcome.status != CalcStatus::Ok || !outcome.resultsValid)
        b.refusal = calculationRefusalText(outcome);
    return b;
}

ComparedBuilding calculatedBuilding(const BuildingRecord& record, const CalculationResults& results,
                                    const QString& designation, std::optional<QString> refusal)
{
    return {designation, std::move(refusal), record, results};
}

bool ComparisonRow::isLossPart() const
{
    // This relies on the enum order: every quantity from LossOuterWall through Ventilation is a
    // loss row.
    return quantity >= ComparedQuantity::LossOuterWall && quantity <= ComparedQuantity::Ventilation;
}

VariantComparison compareBuildings(const ComparedBuilding& reference, const ComparedBuilding& variant)
{
    VariantComparison comparison{
        reference.designation, variant.designation, reference.refusal, variant.refusal, {}};
    std::array<double, kComparedQuantities> before{}, after{};
    // For a side without results, the value arrays stay zero, but they are copied into rows only
    // for a side that has results.
    if (reference.hasResults())
        before = valuesOf(reference);
    if (variant.hasResults())
        after = valuesOf(variant);
    // Dach or oberste Decke as the variant has it; a variant without results keeps the reference's word.
    const bool roofSpaceHeated = (variant.hasResults() ? variant.record : reference.record).RoofSpaceHeated;

    comparison.rows.reserve(kComparedQuantities);
    for (int i = 0; i < kComparedQuantities; ++i) {
        ComparisonRow row;
        row.quantity = ComparedQuantity(i);
        row.caption = captionOf(row.quantity, roofSpaceHeated);
        row.unit = QString::fromUtf8(infoOf(row.quantity).unit);
        if (reference.hasResults())
            row.reference = before[i];
        if (variant.hasResults())
            row.variant = after[i];
        // Change and percent need results on both sides. Percent is skipped for a zero reference,
        // such as a reference with no ground-wall loss.
        if (comparison.hasDifferences()) {
            row.change = after[i] - before[i];
            if (before[i] != 0)
                row.percent = *row.change / before[i] * 100.0;
        }
        comparison.rows.push_back(std::move(row));
    }
    if (comparison.hasDifferences()) {
        // Rows are pushed in enum order, so before sorting a row's index equals its quantity.
        const auto first = comparison.rows.begin() + int(ComparedQuantity::LossOuterWall);
        // Sorting ascending by change puts the most negative change, the greatest saving, first.
        // Example: -500, -1200, 0 become -1200, -500, 0. stable_sort keeps enum order for equal
        // changes. Every change is present here, because both sides have results.
        std::stable_sort(first, first + kLossParts, [](const ComparisonRow& a, const ComparisonRow& b) {
            return *a.change < *b.change;
        });
    }
    return comparison;
}

ComparisonRowTexts comparisonRowTexts(const ComparisonRow& row)
{
    const char* pattern = infoOf(row.quantity).pattern;
    const QString none = QStringLiteral("–");
    ComparisonRowTexts texts;
    texts.reference = row.reference ? formatNumber(pattern, *row.reference) : none;
    texts.variant = row.variant ? formatNumber(pattern, *row.variant) : none;
    texts.change = row.change ? signedText(pattern, *row.change) : none;
    // Percent always uses one decimal, whatever the quantity's own pattern.
    texts.percent = row.percent ? signedText("%-0.1n", *row.percent) + QStringLiteral(" %") : none;
    return texts;
}

std::vector<NamedResult> namedResults(const BuildingRecord& r, const CalculationResults& c)
{
    // Record result fields come first, then the run-time results; every value is a float.
    return {{"OuterWallArea", r.OuterWallArea},
            {"BaseArea", r.BaseArea},
            {"TransmissionLoad", r.TransmissionLoad},
            {"VentilationLoad", r.VentilationLoad},
            {"BuildingLoad", r.BuildingLoad},
            {"SpecificLoad", r.SpecificLoad},
            {"BuildingVolume", r.BuildingVolume},
            {"AVRatio", r.AVRatio},
            {"GroundDepth", c.GroundDepth},
            {"RGroundWallToAir", c.RGroundWallToAir},
            {"RFloorToAir", c.RFloorToAir},
            {"RGroundWallToWater", c.RGroundWallToWater},
            {"RFloorToWater", c.RFloorToWater},
            {"FluxGroundWall", c.FluxGroundWall},
            {"FluxFloor", c.FluxFloor},
            {"LossGroundWall", c.LossGroundWall},
            {"LossFloor", c.LossFloor},
            {"LossOuterWall", c.LossOuterWall},
            {"LossWindows", c.LossWindows},
            {"LossRoof", c.LossRoof},
            {"RoofLossArea", c.RoofLossArea},
            {"TotalWallArea", c.TotalWallArea},
            {"EnvelopeArea", c.EnvelopeArea},
            {"MeanK", c.MeanK},
            {"EffectiveK", c.EffectiveK},
            {"EffectiveShare", c.EffectiveShare}};
}

} // namespace orv
