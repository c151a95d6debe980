/*
 * Works the layer calculator's data without its window. layerStore picks the stored table of a
 * kind for the building or a preset. calculateLayers turns the table's thickness and λ texts into
 * R and k. The row helpers find, delete and number layers by the name column alone. The rest build
 * texts that depend on the kind and the target, and handedOverValue chooses k or R by the kind's
 * handsOverK flag. Rows, kinds and preset slots are 1-based at the interface and shifted down by
 * one for indexing here.
 */
#include "tools/layer_calculation.h"

#include "model/building_record.h"
#include "model/german_numbers.h"
#include "model/settings_record.h"

namespace orv {

namespace {

// storedLayers cuts every cell to this length, one below kLayerCellSize.
constexpr int kStoredCellLength = kLayerCellSize - 1;

} // namespace

LayerTable& layerStore(BuildingRecord& building, SettingsRecord& settings, LayerTarget target, int kind)
{
    // Kind 1 is index 0. For a preset, the kind picks the list of tables and the slot picks the
    // table within it.
    if (target.isBuilding())
        return building.LayerTables.at(kind - 1);
    return settings.PresetLayerTables.at(kind - 1).at(target.presetSlot - 1);
}

std::optional<float> readLayerNumber(const QString& text)
{
    // A single blank counts like an empty cell, so a blank row adds 0 to R and thickness instead
    // of raising an input error.
    if (text.isEmpty() || text == QLatin1String(" "))
        return 0.0f;
    return parseDecimal(text, true);
}

LayerResult calculateLayers(const LayerTable& table, float innerResistance, float outerResistance)
{
    LayerResult result;
    for (int row = 0; row < kLayerRows; ++row) {
        const auto thickness = readLayerNumber(table[ThicknessColumn][row]);
        const auto lambda = readLayerNumber(table[LambdaColumn][row]);
        // An unreadable cell flags the result but still counts as 0, so the later rows are still
        // checked and summed.
        if (!thickness || !lambda)
            result.inputError = true;
        const float d = thickness.value_or(0.0f);
        const float l = lambda.value_or(0.0f);
        // Only the first refused row is kept: row 2 with d = -1 and row 4 with λ = 0 yield
        // "Schicht 2". A row with both d and λ at 0 passes as an empty layer.
        if (result.refusal.isEmpty()) {
            if (d < 0)
                result.refusal =
                    QStringLiteral("Schicht %1: Die Dicke darf nicht kleiner als 0 sein.").arg(row + 1);
            else if (l < 0 || (d > 0 && l == 0))
                result.refusal = QStringLiteral("Schicht %1: Lambda muss größer als 0 sein.").arg(row + 1);
        }
        // Thickness is in cm, so it becomes metres first: 36,5 cm at λ 0,8 gives 0,365 / 0,8 =
        // 0,45625. Rows with d or λ at 0 add nothing.
        const float resistance = (d > 0 && l > 0) ? (d / 100.0f) / l : 0.0f;
        result.R += resistance;
        result.thickness += d;
    }
    result.valid = result.thickness > 0 && result.R > 0 && !result.inputError && result.refusal.isEmpty();
    // k is computed only for a valid result and stays 0 otherwise. With R 0,45625, Ri 0,13 and Ra
    // 0,04 it is 1 / 0,62625 ≈ 1,597.
    if (result.valid)
        result.k = 1.0f / (innerResistance + outerResistance + result.R);
    return result;
}

LayerTable storedLayers(const LayerTable& table)
{
    // Works on a copy, so the caller's table keeps its full texts.
    LayerTable stored = table;
    for (auto& column : stored)
        for (QString& cell : column)
            cell.truncate(kStoredCellLength);
    return stored;
}

std::optional<int> firstEmptyRow(const LayerTable& table)
{
    for (int row = 0; row < kLayerRows; ++row)
        if (table[NameColumn][row].isEmpty())
            return row + 1;
    return std::nullopt;
}

void deleteLayerRow(LayerTable& table, int row)
{
    for (auto& column : table) {
        // Each column shifts up from the deleted row: for row 2, index 1 takes index 2's text and
        // so on to the end, then the last row is cleared.
        for (int r = row - 1; r + 1 < kLayerRows; ++r)
            column[r] = column[r + 1];
        column[kLayerRows - 1].clear();
    }
}

QString layerRowNumber(const LayerTable& table, int row)
{
    return table[NameColumn][row - 1].isEmpty() ? QString() : QString::number(row);
}

bool acceptsLayerCellCharacter(QChar c)
{
    // A point is judged exactly as a comma would be, and the comma is not in the accepted set.
    if (c == QLatin1Char('.'))
        c = QLatin1Char(',');
    // Non-printable characters pass so that control keys such as backspace keep working.
    return !c.isPrint() || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

bool asksHighThickness(float thicknessCm, bool plausibilityChecks)
{
    // The test is strict, so exactly 100 cm inserts without asking.
    return plausibilityChecks && thicknessCm > 100.0f;
}

QString layerSummary(const LayerTable& table)
{
    QString summary;
    for (int row = 0; row < kLayerRows; ++row) {
        const QString& name = table[NameColumn][row];
        const QString& thickness = table[ThicknessColumn][row];
        // A row missing its name, thickness or λ is skipped, but later rows still join the
        // summary.
        if (name.isEmpty() || thickness.isEmpty() || table[LambdaColumn][row].isEmpty())
            continue;
        if (!summary.isEmpty())
            summary += QStringLiteral(" + ");
        // The thickness text goes in as typed: "36,5" and "Ziegel" give "36,5cm Ziegel".
        summary += thickness + QStringLiteral("cm ") + name;
    }
    // Over 150 characters, it keeps 146 and appends the four characters " ...", so the result is
    // exactly 150.
    if (summary.size() > 150)
        summary = summary.left(146) + QStringLiteral(" ...");
    return summary;
}

LayerKindTexts layerKindTexts(int kind)
{
    // Any kind other than 2, 3 or 4 gets the outer-wall texts, including values outside 1..4.
    switch (kind) {
    case 2:
        return {"&Dach/Decke",
                "Dach",
                "Aufbau d&es Daches (oder der Decke bei unbeheiztem Dach):",
                "k-Wert in DA &übernehmen",
                "k in DA übernehmen+&Schließen",
                true,
                InputId::KRoof};
    case 3:
        return {"A&W erdreichber.",
                "Außenwand (R-Wert)",
                "Wandaufbau d&er Außenwand erdreichberührt (R-Wert):",
                "R-Wert in AW &übernehmen",
                "R in AW übernehmen+&Schließen",
                false,
                InputId::RGroundWall};
    case 4:
        return {"&Kellerboden",
                "Kellerboden (R-Wert)",
                "Aufbau d&es Kellerbodens (R-Wert):",
                "R-Wert in FB &übernehmen",
                "R in FB übernehmen+&Schließen",
                false,
                InputId::RFloor};
    default:
        return {"&Außenwand",
                "Außenwand",
                "Wandaufbau d&er Außenwand:",
                "k-Wert in AW &übernehmen",
                "k in AW übernehmen+&Schließen",
                true,
                InputId::KOuterWall};
    }
}

QString layerWindowCaption(int kind, LayerTarget target, const SettingsRecord& settings)
{
    const QString suffix = target.isBuilding()
                               ? QStringLiteral(" für aktuelles Gebäude")
                               : QStringLiteral(" für k-Wert-Button (") +
                                     settings.PresetName.at(target.presetSlot - 1) + QLatin1Char(')');
    // The suffix is cut to 100 characters, which bounds a long preset name.
    return QStringLiteral("k-Wert-Berechner: ") + layerKindTexts(kind).captionName + suffix.left(100);
}

QString surfaceResistanceText(const SettingsRecord& settings)
{
    return QStringLiteral("Ri=") + formatNumber("%-0.2n", settings.InnerSurfaceResistance) +
           QStringLiteral(" / Ra=") + formatNumber("%-0.2n", settings.OuterSurfaceResistance);
}

QString handedOverValue(const LayerResult& result, int kind)
{
    return formatNumber("%-0.2n", layerKindTexts(kind).handsOverK ? result.k : result.R);
}

} // namespace orv
