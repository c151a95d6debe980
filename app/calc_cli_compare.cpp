/*
 * Formats the parts of --compare output beyond the per-file objects. differenceJson writes the
 * JSON difference member added when both buildings calculated correctly. comparisonTable builds
 * the German text table from a VariantComparison.
 */
#include "app/calc_cli_compare.h"

#include "app/calc_cli_analysis.h"
#include "core/variant_comparison.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace orv {

// Pairs the named results of both buildings by position, so both lists must hold the same names in
// the same order. The change is taken in double and written as a float: reference 10 and variant
// 12 give change 2 and percent 20.
std::string differenceJson(const BuildingRecord& reference, const CalculationResults& referenceResults,
                           const BuildingRecord& variant, const CalculationResults& variantResults)
{
    const std::vector<NamedResult> before = namedResults(reference, referenceResults);
    const std::vector<NamedResult> after = namedResults(variant, variantResults);
    std::string out = ",\"difference\":{";
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i > 0)
            out += ',';
        const double change = double(after[i].value) - before[i].value;
        out += '"';
        out += before[i].name;
        out += "\":{\"reference\":";
        appendJsonNumber(out, before[i].value);
        out += ",\"variant\":";
        appendJsonNumber(out, after[i].value);
        out += ",\"change\":";
        appendJsonNumber(out, static_cast<float>(change));
        out += ",\"percent\":";
        // A zero reference gives null instead of a division by zero.
        if (before[i].value == 0)
            out += "null";
        else
            appendJsonNumber(out, static_cast<float>(change / before[i].value * 100.0));
        out += '}';
    }
    out += '}';
    return out;
}

std::string comparisonTable(const VariantComparison& comparison, const QString& referenceFile,
                            const QString& variantFile)
{
    // The file name is added in brackets only when it differs from the designation, and a refusal
    // follows after a colon.
    const auto side = [](const QString& caption, const QString& designation, const QString& file,
                         const std::optional<QString>& refusal) {
        QString line = caption + designation;
        if (designation != file)
            line += QStringLiteral(" (") + file + QLatin1Char(')');
        if (refusal)
            line += QStringLiteral(": ") + *refusal;
        return line + QLatin1Char('\n');
    };
    QString text = QStringLiteral("Variantenvergleich\n");
    text += side(QStringLiteral("Referenz: "), comparison.referenceDesignation, referenceFile,
                 comparison.referenceRefusal);
    text += side(QStringLiteral("Variante: "), comparison.variantDesignation, variantFile,
                 comparison.variantRefusal);

    const QStringList headings = {QString(), QStringLiteral("Referenz"), QStringLiteral("Variante"),
                                  QStringLiteral("Änderung"), QStringLiteral("in %")};
    std::vector<QStringList> lines{headings};
    for (const ComparisonRow& row : comparison.rows) {
        const ComparisonRowTexts t = comparisonRowTexts(row);
        // The change and percent cells stay empty unless the comparison has differences.
        lines.push_back({row.caption + QStringLiteral(" (") + row.unit + QLatin1Char(')'), t.reference,
                         t.variant, comparison.hasDifferences() ? t.change : QString(),
                         comparison.hasDifferences() ? t.percent : QString()});
    }
    // Each column is as wide as its longest cell, counted in UTF-16 units. The first column is
    // left-justified and the rest right-justified, with two spaces between columns.
    std::array<qsizetype, 5> widths{};
    for (const QStringList& line : lines)
        for (int i = 0; i < 5; ++i)
            widths[i] = std::max(widths[i], line[i].size());
    for (const QStringList& line : lines) {
        QString out = line[0].leftJustified(widths[0]);
        for (int i = 1; i < 5; ++i)
            out += QStringLiteral("  ") + line[i].rightJustified(widths[i]);
        // Trailing blanks, such as those of right-justified empty change columns, are removed.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        text += out + QLatin1Char('\n');
    }
    return text.toStdString();
}

} // namespace orv
