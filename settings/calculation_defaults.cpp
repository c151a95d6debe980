/*
 * Handles the calculation defaults page, where program-wide defaults in SettingsRecord sit beside
 * the current building's values in BuildingRecord. All of these are edited as texts in
 * DefaultsTexts. defaultsTextsFrom fills the texts from both records, and keyFilterOf with
 * filterTypedCharacter narrows typing per field. firstIncompleteField and validateDefaults check
 * the texts. storeDefaults writes them back, all at once or not at all. setFactoryDefaultTexts and
 * transferDefaultsToBuilding change only the texts, so their results reach the records only
 * through storeDefaults.
 */
#include "settings/calculation_defaults.h"

#include "model/building_record.h"
#include "model/german_numbers.h"
#include "model/settings_record.h"
#include "settings/page_fields.h"

#include <cmath>

namespace orv {

namespace {

using F = DefaultsField;

// The air-change and ventilation-share fields, default and building, are the only decimal fields;
// every other field reads as an integer.
bool isDecimal(F f)
{
    return f == F::DefaultMinAirChange || f == F::DefaultVentilationShare || f == F::MinAirChange ||
           f == F::VentilationShare;
}

// A sign is admitted for every field. A failed parse returns nothing, so validateDefaults can give
// a conversion message instead of a range message.
std::optional<double> readNumber(const DefaultsTexts& texts, F f)
{
    if (isDecimal(f)) {
        if (auto v = parseDecimal(texts[f], true))
            return *v;
        return std::nullopt;
    }
    if (auto v = parseInteger(texts[f], true))
        return *v;
    return std::nullopt;
}

} // namespace

DefaultsKeyFilter keyFilterOf(DefaultsField field)
{
    if (isDecimal(field))
        return DefaultsKeyFilter::Decimal;
    // Only the two outdoor temperature fields let a minus be typed.
    if (field == F::DefaultOutdoorTemperature || field == F::OutsideTemperature)
        return DefaultsKeyFilter::DigitsAndMinus;
    return DefaultsKeyFilter::Digits;
}

// Digits pass under every filter. In a decimal field a point or a comma becomes a comma, so typing
// "0.5" shows "0,5". Anything else returns nothing and is dropped.
std::optional<QChar> filterTypedCharacter(DefaultsKeyFilter filter, QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c;
    switch (filter) {
    case DefaultsKeyFilter::Digits:
        return std::nullopt;
    case DefaultsKeyFilter::DigitsAndMinus:
        if (c == QLatin1Char('-'))
            return c;
        return std::nullopt;
    case DefaultsKeyFilter::Decimal:
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            return QLatin1Char(',');
        return std::nullopt;
    }
    // Reached only with a filter value outside the enumeration.
    return std::nullopt;
}

DefaultsTexts defaultsTextsFrom(const SettingsRecord& s, const BuildingRecord& b)
{
    DefaultsTexts t;
    const auto num = [](int v) { return QString::number(v); };
    // Decimal fields are shown with one decimal place, the same pattern storeDefaults rounds to.
    const auto dec = [](float v) { return formatNumber("%-0.1f", v); };
    t[F::DefaultRoomTemperature] = num(s.DefaultRoomTemperature);
    t[F::DefaultOutdoorTemperature] = num(s.DefaultOutdoorTemperature);
    t[F::DefaultGroundwaterDepth] = num(s.DefaultGroundwaterDepth);
    t[F::DefaultGroundwaterTemperature] = num(s.DefaultGroundwaterTemperature);
    t[F::DefaultMinAirChange] = dec(s.DefaultMinAirChange);
    t[F::DefaultVentilationShare] = dec(s.DefaultVentilationShare);
    t[F::DefaultUsableAreaShare] = num(s.DefaultUsableAreaShare);
    t[F::RoomTemperature] = num(b.RoomTemperature);
    t[F::OutsideTemperature] = num(b.OutsideTemperature);
    t[F::GroundwaterDepth] = num(b.GroundwaterDepth);
    t[F::GroundwaterTemperature] = num(b.GroundwaterTemperature);
    t[F::MinAirChange] = dec(b.MinAirChange);
    t[F::VentilationShare] = dec(b.VentilationShare);
    t[F::UsableAreaPercent] = num(b.UsableAreaPercent);
    // The two check boxes travel as flags beside the texts.
    t.defaultTallBuildingShare = s.DefaultTallBuildingShare;
    t.raiseShareAbove10m = b.RaiseShareAbove10m;
    return t;
}

// Returns the first field, in the fixed order below, whose text is empty or one of the listed
// spellings of zero, such as "0", ",0" or "00,00". "0,5" is not in the list, and neither are "000"
// or "-0".
std::optional<DefaultsField> firstIncompleteField(const DefaultsTexts& texts)
{
    static const QStringList zeros = {
        QStringLiteral("0"),   QStringLiteral("00"),   QStringLiteral(","),     QStringLiteral(",0"),
        QStringLiteral(",00"), QStringLiteral("0,"),   QStringLiteral("0,0"),   QStringLiteral("0,00"),
        QStringLiteral("00,"), QStringLiteral("00,0"), QStringLiteral("00,00"),
    };
    // Each default comes just before its building field, so a default is reported before the
    // building value that mirrors it.
    static constexpr F order[] = {
        F::DefaultGroundwaterDepth,       F::GroundwaterDepth,
        F::DefaultGroundwaterTemperature, F::GroundwaterTemperature,
        F::DefaultVentilationShare,       F::VentilationShare,
        F::DefaultRoomTemperature,        F::RoomTemperature,
        F::DefaultOutdoorTemperature,     F::OutsideTemperature,
        F::DefaultUsableAreaShare,        F::UsableAreaPercent,
        F::DefaultMinAirChange,           F::MinAirChange,
    };
    // A zero counts as incomplete for every field here, the outdoor temperature included, although
    // validateDefaults would accept 0 there.
    for (F f : order)
        if (texts[f].isEmpty() || zeros.contains(texts[f]))
            return f;
    return std::nullopt;
}

// Collects at most one problem per listed field, and an empty result means every listed text read
// and lay in its range. The groundwater depth fields have no entry in the table.
std::vector<DefaultsProblem> validateDefaults(const DefaultsTexts& texts)
{
    struct Check
    {
        F field;
        double low;
        double high;
        const char* message;
    };
    static const char* const room =
        "Geben Sie einen gültigen Wert für die Raumtemperatur ein (5 bis 100 °C).";
    static const char* const outside =
        "Geben Sie einen gültigen Wert für die Außentemperatur ein (-20 bis 0 °C).";
    static const char* const ground =
        "Geben Sie einen gültigen Wert für die Grundwassertemperatur ein (< 20 °C).";
    static const char* const air = "Geben Sie einen gültigen Wert für den Mindestluftwechsel ein (0 bis 50).";
    static const char* const share =
        "Geben Sie einen gültigen Wert für den Lüftungswärmeanteil ein (0 bis 2).";
    static const char* const usable = "Geben Sie einen gültigen Wert für den Anteil ein (50 bis 100 %).";
    // -HUGE_VAL as the low bound leaves the groundwater temperature with only an upper limit: -5
    // passes, 21 fails.
    const double none = -HUGE_VAL;
    const Check checks[] = {
        {F::DefaultRoomTemperature, 5, 100, room},
        {F::RoomTemperature, 5, 100, room},
        {F::DefaultOutdoorTemperature, -20, 0, outside},
        {F::OutsideTemperature, -20, 0, outside},
        {F::DefaultGroundwaterTemperature, none, 20, ground},
        {F::GroundwaterTemperature, none, 20, ground},
        {F::DefaultMinAirChange, 0, 50, air},
        {F::MinAirChange, 0, 50, air},
        {F::DefaultVentilationShare, 0, 2, share},
        {F::VentilationShare, 0, 2, share},
        {F::DefaultUsableAreaShare, 50, 100, usable},
        {F::UsableAreaPercent, 50, 100, usable},
    };
    std::vector<DefaultsProblem> problems;
    for (const Check& c : checks) {
        const auto value = readNumber(texts, c.field);
        // A text that does not read gets the conversion message naming the text, and its range is
        // not checked.
        if (!value) {
            problems.push_back({c.field, isDecimal(c.field) ? decimalConversionMessage(texts[c.field])
                                                            : integerConversionMessage(texts[c.field])});
        } else if (*value < c.low || *value > c.high) {
            problems.push_back({c.field, QString::fromUtf8(c.message)});
        }
    }
    return problems;
}

// Either stores every number field and both check boxes, or returns the first refusal with both
// records unchanged. storePageNumbers stores nothing when it refuses, and the flags are set only
// after it succeeds.
std::optional<DefaultsProblem> storeDefaults(const DefaultsTexts& texts, SettingsRecord& s, BuildingRecord& b)
{
    const auto number = [&](F f, RecordNumber target) {
        return PageNumber{static_cast<int>(f), texts[f], target};
    };
    // Decimals are refused before integers.
    const PageNumber numbers[] = {
        number(F::DefaultVentilationShare, &s.DefaultVentilationShare),
        number(F::DefaultMinAirChange, &s.DefaultMinAirChange),
        number(F::VentilationShare, &b.VentilationShare),
        number(F::MinAirChange, &b.MinAirChange),
        number(F::DefaultGroundwaterDepth, &s.DefaultGroundwaterDepth),
        number(F::DefaultGroundwaterTemperature, &s.DefaultGroundwaterTemperature),
        number(F::DefaultRoomTemperature, &s.DefaultRoomTemperature),
        number(F::DefaultOutdoorTemperature, &s.DefaultOutdoorTemperature),
        number(F::DefaultUsableAreaShare, &s.DefaultUsableAreaShare),
        number(F::GroundwaterDepth, &b.GroundwaterDepth),
        number(F::GroundwaterTemperature, &b.GroundwaterTemperature),
        number(F::RoomTemperature, &b.RoomTemperature),
        number(F::OutsideTemperature, &b.OutsideTemperature),
        number(F::UsableAreaPercent, &b.UsableAreaPercent),
    };
    // An unreadable decimal gets the extra-comma message. Decimals are kept rounded to one place
    // as the page shows them, so "0,47" is stored as 0.5.
    const PageNumberReading reading{
        .allowSign = true, .decimalRefusalNamesText = false, .decimalsKeptAs = "%-0.1f"};
    if (const auto problem = storePageNumbers(numbers, reading))
        return DefaultsProblem{static_cast<F>(problem->field), problem->message};
    s.DefaultTallBuildingShare = texts.defaultTallBuildingShare;
    b.RaiseShareAbove10m = texts.raiseShareAbove10m;
    return std::nullopt;
}

// Sets only the default fields and the default check box; the building's texts stay until
// transferDefaultsToBuilding copies them over.
void setFactoryDefaultTexts(DefaultsTexts& t)
{
    t[F::DefaultGroundwaterDepth] = QStringLiteral("5");
    t[F::DefaultGroundwaterTemperature] = QStringLiteral("10");
    t[F::DefaultVentilationShare] = QStringLiteral("0,5");
    t[F::DefaultRoomTemperature] = QStringLiteral("20");
    t[F::DefaultOutdoorTemperature] = QStringLiteral("-14");
    t[F::DefaultMinAirChange] = QStringLiteral("0,5");
    t[F::DefaultUsableAreaShare] = QStringLiteral("85");
    t.defaultTallBuildingShare = true;
}

// Copies each default text into its building field and the tall-building flag into the building's
// flag. This touches only the texts, so the building record changes only when storeDefaults runs.
void transferDefaultsToBuilding(DefaultsTexts& t)
{
    t[F::GroundwaterDepth] = t[F::DefaultGroundwaterDepth];
    t[F::GroundwaterTemperature] = t[F::DefaultGroundwaterTemperature];
    t[F::VentilationShare] = t[F::DefaultVentilationShare];
    t[F::RoomTemperature] = t[F::DefaultRoomTemperature];
    t[F::OutsideTemperature] = t[F::DefaultOutdoorTemperature];
    t[F::MinAirChange] = t[F::DefaultMinAirChange];
    t[F::UsableAreaPercent] = t[F::DefaultUsableAreaShare];
    t.raiseShareAbove10m = t.defaultTallBuildingShare;
}

} // namespace orv
