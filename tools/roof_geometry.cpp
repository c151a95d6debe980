/*
 * Computes a symmetric gable roof from the building's length and width plus either a height or a
 * pitch. calculateRoof reads the typed entry, and recalculateRoof reuses the stored one. Both pass
 * through roofByHeight or roofByPitch, which check the value and derive the other one before
 * roofFromHeight gives the areas and volume. On refusal, the roof stays empty and RoofRefusal
 * names the text and the field to correct.
 */
#include "tools/roof_geometry.h"

#include "model/building_record.h"
#include "model/german_numbers.h"

#include <cmath>

namespace orv {

namespace {

constexpr int kMaxPitch = 85;

RoofOutcome refused(const char* text, RoofField field)
{
    return {std::nullopt, {QString::fromUtf8(text), field}};
}

QString dimensionsMissing()
{
    return QString::fromUtf8("Vor dem Berechnen der Dachfläche und des Dachvolumens \r"
                             "müssen Sie die Gebäudelänge und -breite angeben.");
}

RoofOutcome roofByHeight(float height, float length, float width, bool plausibilityChecks)
{
    // With checks on, a too-high height is reported before a non-positive one: width 10 refuses
    // any height above 40.
    if (plausibilityChecks && height > 4 * width)
        return refused("Die Dachhöhe ist im Vergleich zur Gebäudebreite unrealistisch hoch.",
                       RoofField::Height);
    if (height <= 0)
        return refused("Die Dachhöhe muß größer als null sein!", RoofField::Height);
    // Truncated, not rounded: 36,87° is a pitch of 36.
    const double degrees = std::atan(double(height) / (width / 2)) * 180 / kRoofPi;
    const int pitch = static_cast<int>(std::trunc(degrees));
    return {roofFromHeight(length, width, height, pitch, true), {}};
}

RoofOutcome roofByPitch(int pitch, float length, float width)
{
    // Non-positive is tested before the 85° limit, so 0 and -5 both get the "größer als null"
    // text.
    if (pitch <= 0)
        return refused("Die Neigung muß größer als null sein!.", RoofField::Pitch);
    if (pitch > kMaxPitch)
        return refused("Ein Wert für die Neigung größer 85° ist unrealistisch.", RoofField::Pitch);
    const double angle = pitch * kRoofPi / 180;
    // The height is tan(pitch) times half the width: 45° over width 10 gives about 5 m.
    const auto height = static_cast<float>(std::sin(angle) / std::cos(angle) * (width / 2));
    return {roofFromHeight(length, width, height, pitch, false), {}};
}

} // namespace

RoofValues roofFromHeight(float length, float width, float height, int pitch, bool byHeight)
{
    const float halfWidth = width / 2;
    RoofValues roof;
    roof.byHeight = byHeight;
    roof.height = height;
    roof.pitch = pitch;
    // Each plane's slope is the hypotenuse of half the width and the height. L 10, B 8 and H 3
    // give 2 · 10 · 5 = 100 m², a volume of 10 · 3 · 8 / 2 = 120 m³ and gables of 8 · 3 = 24 m².
    roof.roofArea = 2 * length * std::sqrt(halfWidth * halfWidth + height * height);
    roof.volume = length * height * width / 2;
    roof.gableArea = width * height;
    return roof;
}

RoofOutcome calculateRoof(const RoofInput& in)
{
    if (in.byHeight) {
        const auto height = parseDecimal(in.heightText);
        if (!height)
            return refused("Geben Sie einen gültigen Wert für die Höhe ein.", RoofField::Height);
        return roofByHeight(*height, in.length, in.width, in.plausibilityChecks);
    }
    const auto pitch = parseInteger(in.pitchText);
    if (!pitch)
        return refused("Geben Sie einen gültigen Wert für den Winkel ein.", RoofField::Pitch);
    return roofByPitch(*pitch, in.length, in.width);
}

RoofOutcome recalculateRoof(const BuildingRecord& b, float length, float width, bool plausibilityChecks)
{
    // The negated test also refuses NaN. This refusal points at the pitch field.
    if (!(length > 0 && width > 0))
        return {std::nullopt, {dimensionsMissing(), RoofField::Pitch}};
    if (b.RoofByHeight)
        return roofByHeight(b.RoofHeight, length, width, plausibilityChecks);
    return roofByPitch(b.RoofPitch, length, width);
}

std::optional<Message> roofOpeningRefusal(const BuildingRecord& building)
{
    if (building.BuildingWidth != 0 && building.BuildingLength != 0)
        return std::nullopt;
    return roofError(dimensionsMissing());
}

QString roofAreaText(float area)
{
    return formatNumber("%-0.1n", area) + QString::fromUtf8(" m²");
}

QString roofVolumeText(float volume)
{
    return formatNumber("%-0.1n", volume) + QString::fromUtf8(" m³");
}

Message roofError(const QString& text)
{
    // The message has no caption.
    return {text, {}, MessageIcon::Error, MessageButtons::Ok};
}

} // namespace orv
