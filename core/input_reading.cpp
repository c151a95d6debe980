/*
 * Converts the main window's input texts into a building record and judges whether that record is
 * complete enough to calculate. readInputs reads the fixed fields through readReal, then the
 * integer storeys, then the window area, and reads the roof-space and cellar fields only when the
 * record's choices switch them on. normaliseRoofSpace and normaliseCellar zero the parts that are
 * switched off. effectiveShare sets the run-time ventilation share. inputsComplete is a separate
 * check made on the record after reading.
 */
#include "core/input_reading.h"

#include "core/calculation.h"
#include "model/building_record.h"
#include "model/german_numbers.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A comma or a sign alone is the start of a number still being typed (",8" is a common way to write 0,8):
// until a digit follows it is an empty field, not an input error.
bool notYetTyped(const QString& text)
{
    return text.isEmpty() || text == QLatin1String(",") || text == QLatin1String("-") ||
           text == QLatin1String("-,");
}

// On a text that does not parse, the field is left untouched and false is returned, so the
// caller's record keeps its old value there.
bool readReal(const InputTexts& texts, InputId id, float& field)
{
    const QString& text = textOf(texts, id);
    if (notYetTyped(text)) {
        field = 0;
        return true;
    }
    const auto value = parseDecimal(text);
    if (!value)
        return false;
    field = *value;
    return true;
}

} // namespace

void normaliseRoofSpace(BuildingRecord& r)
{
    if (!r.RoofSpaceHeated)
        r.RoofArea = r.RoofVolume = r.GableArea = r.RoofHeight = 0;
}

void normaliseCellar(BuildingRecord& r)
{
    if (!r.CellarHeated)
        r.RGroundWall = r.GroundWallHeight = 0;
}

float effectiveShare(const BuildingRecord& r)
{
    // The sum is taken in double. Example: with the raise switched on, a heated height of 8.5 and
    // a roof height of 2.0 give 10.5 > 10, so the share is 0.7; a sum of exactly 10.0 keeps the
    // stored share.
    if (r.RaiseShareAbove10m && double(r.HeatedHeight) + r.RoofHeight > 10.0)
        return 0.7f;
    return r.VentilationShare;
}

bool readInputs(const InputTexts& texts, BuildingRecord& r, CalculationResults& results)
{
    using enum InputId;
    // An unheated roof space or cellar has no such parts, even when a later text cannot be read.
    normaliseRoofSpace(r);
    normaliseCellar(r);
    // The || chain stops at the first text that cannot be read, so the order of the fields decides
    // which ones are already updated.
    if (!readReal(texts, Length, r.BuildingLength) || !readReal(texts, Width, r.BuildingWidth) ||
        !readReal(texts, HeatedHeight, r.HeatedHeight) || !readReal(texts, KOuterWall, r.KOuterWall) ||
        !readReal(texts, KWindow, r.KWindow) || !readReal(texts, RFloor, r.RFloor) ||
        !readReal(texts, KRoof, r.KRoof))
        return false;

    const QString& storeys = textOf(texts, Storeys);
    // Storeys follow the same rule as the real numbers, so "-" or "," gives 0 storeys, not an
    // error.
    if (notYetTyped(storeys)) {
        r.Storeys = 0;
    } else {
        const auto value = parseInteger(storeys);
        if (!value)
            return false;
        r.Storeys = *value;
    }

    if (!readReal(texts, WindowArea, r.WindowArea))
        return false;
    if (r.RoofSpaceHeated) {
        if (!readReal(texts, RoofArea, r.RoofArea) || !readReal(texts, RoofVolume, r.RoofVolume) ||
            !readReal(texts, GableArea, r.GableArea))
            return false;
    }
    normaliseRoofSpace(r);
    // This must run after the roof fields are final, because RoofHeight takes part in the height
    // test.
    results.EffectiveShare = effectiveShare(r);
    if (r.CellarHeated) {
        if (!readReal(texts, RGroundWall, r.RGroundWall) ||
            !readReal(texts, GroundWallHeight, r.GroundWallHeight))
            return false;
    }
    normaliseCellar(r);
    return true;
}

bool inputsComplete(const BuildingRecord& r)
{
    // Any zero, including one that came from an empty text, makes the inputs incomplete; negative
    // values still pass.
    const bool base = r.BuildingLength != 0 && r.BuildingWidth != 0 && r.HeatedHeight != 0 &&
                      r.KOuterWall != 0 && r.KWindow != 0 && r.KRoof != 0 && r.RFloor != 0 &&
                      r.Storeys != 0 && r.WindowArea != 0;
    const bool roof = !r.RoofSpaceHeated || (r.RoofArea != 0 && r.RoofVolume != 0 && r.GableArea != 0);
    const bool cellar = !r.CellarHeated || (r.RGroundWall != 0 && r.GroundWallHeight != 0);
    return base && roof && cellar;
}

int suggestedStoreys(float heatedHeight)
{
    // Example: 2.75 gives 1 through this branch; 5.6 / 2.75 ≈ 2.04 gives 2; 8.25 gives exactly 3.
    // The cap at 1e9 keeps a huge height inside the int range.
    if (double(heatedHeight) < 2.76)
        return 1;
    return static_cast<int>(std::min(std::trunc(double(heatedHeight) / 2.75), 1.0e9));
}

} // namespace orv
