/*
 * Computes the window area in two ways. calculateWindowList multiplies count, width and height in
 * each list row and stores the rows in the building. estimateWindowArea takes a typed percentage
 * of the wall area that freeStandingWallArea gives and stores it as a fraction. windowListTexts
 * and windowPercentText turn stored values back into field texts through exactText, which adds
 * decimals until the text reads back as the same float. Both results fill WindowAreaLines, whose
 * handOver flag says whether the area may be taken over.
 */
#include "tools/window_area.h"

#include "model/building_record.h"
#include "model/german_numbers.h"

#include <cmath>

namespace orv {

namespace {

constexpr float kMaxPercent = 99;

// An empty cell or a single blank is 0; anything else must be a number.
std::optional<float> cellValue(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(" "))
        return 0.0f;
    return parseDecimal(text);
}

QString wallText(float wallArea)
{
    return formatNumber("%0.0n", wallArea);
}

QString shareLine(const QString& percent, float wallArea)
{
    return QStringLiteral("( = ") + percent + QStringLiteral("% von ") + wallText(wallArea) +
           QString::fromUtf8(" m² Außenwandfläche freistehend)");
}

// The value with at least `minDecimals` decimals and as many more as it takes for `readsBack` to accept the
// text, so that showing a stored value and reading it again changes nothing.
template <typename ReadsBack> QString exactText(float value, int minDecimals, ReadsBack readsBack)
{
    // A Single holds about seven significant digits; more decimals than this can never be needed.
    constexpr int kMaxDecimals = 9;
    QString text;
    if (!std::isfinite(value))
        return text; // a damaged file's value is no number to show
    // Starts at minDecimals and adds one each round: 0,125 with two decimals gives "0,13", which
    // misses, then "0,125", which matches. If no round matches, the nine-decimal text is returned.
    for (int decimals = minDecimals; decimals <= kMaxDecimals; ++decimals) {
        // The comma replaces the point because the reading side expects a decimal comma.
        text = QString::number(static_cast<double>(value), 'f', decimals)
                   .replace(QLatin1Char('.'), QLatin1Char(','));
        if (readsBack(text))
            break;
    }
    return text;
}

QString exactCellText(float value, int minDecimals)
{
    return exactText(value, minDecimals,
                     [value](const QString& text) { return cellValue(text) == std::optional(value); });
}

} // namespace

std::optional<float> freeStandingWallArea(const WallAreaTexts& t)
{
    // Any empty dimension gives no area; the gable text may stay empty.
    if (t.length.isEmpty() || t.width.isEmpty() || t.heatedHeight.isEmpty())
        return std::nullopt;
    const float length = parseDecimal(t.length).value_or(0);
    const float width = parseDecimal(t.width).value_or(0);
    const float height = parseDecimal(t.heatedHeight).value_or(0);
    // Unreadable texts become 0, and the negated product refuses zero, negative products and NaN.
    if (!(length * width * height > 0))
        return std::nullopt;
    // L 10, B 8 and H 2,5 give 2 · 18 · 2,5 = 90 m².
    float area = 2 * (length + width) * height;
    if (t.roofSpaceHeated && !t.gableArea.isEmpty())
        area += parseDecimal(t.gableArea).value_or(0);
    return area;
}

WindowListTexts windowListTexts(const BuildingRecord& b)
{
    WindowListTexts rows;
    for (int i = 0; i < kWindowRows; ++i) {
        if (b.HasWindowList)
            rows[i] = {exactCellText(b.WindowCount[i], 1), exactCellText(b.WindowWidth[i], 2),
                       exactCellText(b.WindowHeight[i], 2)};
        else
            rows[i] = {QStringLiteral("1"), QString(), QStringLiteral("1,2")};
    }
    return rows;
}

WindowListResult calculateWindowList(const WindowListTexts& rows, std::optional<float> wallArea,
                                     BuildingRecord& b)
{
    WindowListResult result;
    bool inputError = false;
    for (int i = 0; i < kWindowRows; ++i) {
        std::array<float, 3> values{};
        for (int column = 0; column < 3; ++column) {
            const auto value = cellValue(rows[i][column]);
            // The error flag sticks once set, but every row is still read, stored and summed, with
            // bad cells as 0.
            inputError = inputError || !value;
            values[column] = value.value_or(0);
        }
        b.WindowCount[i] = values[0];
        b.WindowWidth[i] = values[1];
        b.WindowHeight[i] = values[2];
        result.rowAreas[i] = values[0] * values[1] * values[2];
        result.total += result.rowAreas[i];
    }
    // After this, windowListTexts shows the stored rows instead of the fresh defaults.
    b.HasWindowList = true;

    WindowAreaLines& lines = result.lines;
    // A total of 0 without an input error leaves both lines empty and allows no hand-over.
    if (result.total > 0 && !inputError) {
        lines.first = QStringLiteral("Berechnete Fensterfläche: ") + formatNumber("%0.2n", result.total) +
                      QString::fromUtf8(" m²");
        if (wallArea) {
            // A ratio of 1 or more gives the warning instead of a share: 12 m² of 90 m² is about a
            // 13,3 % share.
            if (result.total / *wallArea >= 1)
                lines.second = QString::fromUtf8("ACHTUNG!  Fensterfläche > Außenwandfläche (") +
                               wallText(*wallArea) + QString::fromUtf8(" m²)");
            else
                lines.second = shareLine(formatNumber("%0.1n", result.total / *wallArea * 100), *wallArea);
        }
        lines.handOver = true;
    } else if (inputError) {
        lines.first = QStringLiteral("EINGABEFEHLER!  -  Bitte korrigieren.");
        lines.firstIsError = true;
    }
    return result;
}

WindowEstimateResult estimateWindowArea(const QString& percentText, float wallArea, BuildingRecord& b)
{
    WindowEstimateResult result;
    const float percent = parseDecimal(percentText).value_or(0);
    // The fraction is reset first, so an empty, unreadable or refused percentage leaves 0 stored.
    b.WindowFraction = 0;
    if (percent <= 0)
        return result;
    // 99 itself is still accepted.
    if (percent > kMaxPercent) {
        result.lines.first = QStringLiteral("Der Prozentsatz ist zu hoch (max. 99%)");
        return result;
    }
    b.WindowFraction = percent / 100;
    // 15 % of 90 m² is 13,5 m².
    result.total = wallArea * b.WindowFraction;
    if (result.total > 0) {
        result.lines.first = QString::fromUtf8("Geschätzte Fensterfläche: ") +
                             formatNumber("%0.2n", result.total) + QString::fromUtf8(" m²");
        // The percentage shows as typed, not reformatted.
        result.lines.second = shareLine(percentText, wallArea);
        result.lines.handOver = true;
    }
    return result;
}

QString windowPercentText(const BuildingRecord& b)
{
    const float fraction = b.WindowFraction;
    // Read back the way the estimate stores it: the typed percentage divided by 100.
    return exactText(fraction * 100, 0, [fraction](const QString& text) {
        const auto percent = parseDecimal(text);
        return percent && *percent / 100 == fraction;
    });
}

Message estimateNeedsDimensions()
{
    // Yes/No lets the user choose to go and enter the missing dimensions.
    return {
        QString::fromUtf8("Vor der Abschätzung der Fensterfläche\rmüssen Sie die Gebäudelänge, -breite und "
                          "-höhe angeben.\r\rMöchten Sie dorthin wechseln, um die fehlenden Eingaben zu "
                          "machen?"),
        QString::fromUtf8("Abschätzen geht nicht"), MessageIcon::Error, MessageButtons::YesNo};
}

WindowAreaLines estimateNeedsDimensionsLines()
{
    // This is neither shown as an error nor offered for hand-over.
    return {QString::fromUtf8("Vor der Abschätzung der Fensterfläche"),
            QString::fromUtf8("müssen Sie die Gebäudelänge, -breite und -höhe angeben."), false, false};
}

} // namespace orv
