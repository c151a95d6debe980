/*
 * Turns the values a calculation reads into one byte string. It writes the building inputs, the
 * share set during input reading and the settings' constants as raw floats, then the temperatures,
 * counts and flags as raw 32-bit integers. The bytes depend only on these values and on the fixed
 * order in which they are listed.
 */
#include "core/calculation_basis.h"

#include "core/calculation.h"
#include "model/building_record.h"
#include "model/settings_record.h"

#include <cstring>
#include <initializer_list>

namespace orv {

namespace {

template <typename T> void append(QByteArray& bytes, std::initializer_list<T> values)
{
    // memcpy copies each value's object bytes in the machine's own byte order, without
    // reinterpreting the value through a char pointer.
    for (const T value : values) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.append(raw, sizeof(T));
    }
}

} // namespace

QByteArray calculationBasis(const BuildingRecord& r, const CalculationResults& results,
                            const SettingsRecord& s)
{
    QByteArray bytes;
    // All floats come first and all integers second, so reordering or inserting an entry changes
    // the layout of every later value.
    append<float>(bytes, {r.BuildingLength,
                          r.BuildingWidth,
                          r.HeatedHeight,
                          r.RoofHeight,
                          r.GroundWallHeight,
                          r.KOuterWall,
                          r.KWindow,
                          r.RFloor,
                          r.KRoof,
                          r.RGroundWall,
                          r.RoofArea,
                          r.WindowArea,
                          r.GableArea,
                          r.RoofVolume,
                          r.MinAirChange,
                          r.VentilationShare,
                          results.EffectiveShare,
                          s.AirDensity,
                          s.AirHeatCapacity,
                          s.GroundConductivity,
                          s.InnerSurfaceResistance,
                          s.OuterSurfaceResistance});
    // The three bools are widened to Int32, so each takes four bytes holding 0 or 1.
    append<std::int32_t>(bytes, {r.RoomTemperature, r.OutsideTemperature, r.GroundwaterDepth,
                                 r.GroundwaterTemperature, r.UsableAreaPercent, r.Storeys,
                                 s.LoadIncreasePercent, std::int32_t(r.RoofSpaceHeated),
                                 std::int32_t(r.CellarHeated), std::int32_t(r.RaiseShareAbove10m)});
    return bytes;
}

} // namespace orv
