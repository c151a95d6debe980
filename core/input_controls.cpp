/*
 * Filters keystrokes for the numeric input fields and maps tool keys to the component helpers. A
 * real field lets digits, the decimal comma and backspace through, and turns "b" or "k" into a
 * tool request. toolFor decides which helper, if any, a tool key opens for the focused input.
 * steppedStoreys steps the storey count within its bounds.
 */
#include "core/input_controls.h"

#include "model/german_numbers.h"

#include <algorithm>

namespace orv {

namespace {

constexpr char16_t kBackspace = 8;
constexpr int kMinStoreys = 1;
constexpr int kMaxStoreys = 50;

// Only ASCII digits, unlike QChar::isDigit, which also accepts other scripts' digits.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

FilteredKey filterRealKey(QChar key)
{
    // A point is turned into a comma before the checks, so it passes as the decimal comma.
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    const QChar lower = key.toLower();
    // The "b" and "k" keys in either case produce no character, only a tool request.
    if (lower == QLatin1Char('b'))
        return {std::nullopt, ToolKey::B};
    if (lower == QLatin1Char('k'))
        return {std::nullopt, ToolKey::K};
    if (key.unicode() == kBackspace || key == QLatin1Char(',') || isDigit(key))
        return {key, ToolKey::None};
    // Any other key gives an empty result, so it is swallowed.
    return {};
}

FilteredKey filterIntegerKey(QChar key)
{
    if (key.unicode() == kBackspace || isDigit(key))
        return {key, ToolKey::None};
    return {};
}

ToolRequest toolFor(InputId input, ToolKey key)
{
    using enum InputId;
    if (key == ToolKey::B) {
        switch (input) {
        case KOuterWall:
            // The number is the layer calculator's slot: 1 outer wall, 2 roof, 3 ground wall, 4
            // floor.
            return {ComponentTool::LayerCalculator, 1};
        case KRoof:
            return {ComponentTool::LayerCalculator, 2};
        case RGroundWall:
            return {ComponentTool::LayerCalculator, 3};
        case RFloor:
            return {ComponentTool::LayerCalculator, 4};
        case WindowArea:
            return {ComponentTool::WindowArea, 0};
        case RoofArea:
        case RoofVolume:
        case GableArea:
            return {ComponentTool::Roof, 0};
        default:
            return {};
        }
    }
    if (key == ToolKey::K) {
        // "k" opens the conversion only for the two R-value fields. It uses the same slot numbers
        // as the layer calculator.
        if (input == RFloor)
            return {ComponentTool::KRConversion, 4};
        if (input == RGroundWall)
            return {ComponentTool::KRConversion, 3};
    }
    return {};
}

QString steppedStoreys(const QString& text, int delta)
{
    // An empty or unreadable text counts as 0, so stepping up gives 1.
    const int current = parseInteger(text).value_or(0);
    // Clamp before stepping so that a huge typed number cannot overflow.
    const int next = std::clamp(current, 0, kMaxStoreys + 1) + delta;
    // For example, "999999" minus 1 is clamped to 51 − 1 = 50, and "0" minus 1 becomes 1.
    return QString::number(std::clamp(next, kMinStoreys, kMaxStoreys));
}

} // namespace orv
