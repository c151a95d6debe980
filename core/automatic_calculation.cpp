/*
 * Runs a stored building through the steps of an automatic calculation without a window and
 * reports the status, the message and whether the results show and may be printed. It also holds
 * the check after the formula core that refuses non-finite or negative results. The building
 * editor uses the same check after its own calculations.
 */
#include "core/automatic_calculation.h"

#include "core/calculation.h"
#include "core/checks.h"
#include "core/input_reading.h"
#include "core/results_display.h"
#include "model/building_record.h"
#include "model/settings_record.h"

#include <cmath>

namespace orv {

bool resultsFinite(const BuildingRecord& r, const CalculationResults& c)
{
    // All 26 values set by the last calculation, the run-time ones included; one NaN or infinity
    // makes the whole calculation unusable.
    const float values[] = {r.OuterWallArea, r.BaseArea,         r.TransmissionLoad, r.VentilationLoad,
                            r.BuildingLoad,  r.SpecificLoad,     r.BuildingVolume,   r.AVRatio,
                            c.GroundDepth,   c.RGroundWallToAir, c.RFloorToAir,      c.RGroundWallToWater,
                            c.RFloorToWater, c.FluxGroundWall,   c.FluxFloor,        c.LossGroundWall,
                            c.LossFloor,     c.LossOuterWall,    c.LossWindows,      c.LossRoof,
                            c.RoofLossArea,  c.TotalWallArea,    c.EnvelopeArea,     c.MeanK,
                            c.EffectiveK,    c.EffectiveShare};
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

std::optional<Message> resultsRefusal(const BuildingRecord& r, const CalculationResults& c)
{
    // Finiteness comes first: a NaN load compares false with 0 and would slip past the sign check.
    if (!resultsFinite(r, c))
        return invalidResultsMessage();
    if (r.TransmissionLoad < 0 || r.VentilationLoad < 0 || r.BuildingLoad < 0)
        return Message{QStringLiteral("Die berechnete Heizlast ist negativ.\r"
                                      "Bitte überprüfen Sie die Gebäude-Werte (F8) und die Einstellungen."),
                       QStringLiteral("Berechnung nicht möglich"), MessageIcon::Warning, MessageButtons::Ok};
    return std::nullopt;
}

CalcOutcome calculateStoredBuilding(BuildingRecord& r, const SettingsRecord& s, CalculationResults& c)
{
    // The same normalisation as input reading, in its order. EffectiveShare is taken after the
    // roof space and before the cellar is normalised.
    normaliseRoofSpace(r);
    c.EffectiveShare = effectiveShare(r);
    normaliseCellar(r);

    // An incomplete building is no fault, so it returns no message.
    if (!inputsComplete(r))
        return {CalcStatus::Incomplete, QString(), false, false};
    // Damaged values are refused before the plausibility checks, whose messages would quote them.
    if (const auto refusal = calculationRefusal(r, s))
        return {CalcStatus::Invalid, refusal->text, false, false};
    const AutoCalcCheck autoCheck = autoCalcChecks(r, s);
    if (!autoCheck.allowed)
        return {CalcStatus::Implausible, autoCheck.firstLine + QLatin1Char(' ') + autoCheck.secondLine, false,
                false};
    // Command checks run with the automatic flag set, and only the first message's text is kept.
    const CommandCheck command = commandChecks(r, s, true);
    if (!command.allowed)
        return {CalcStatus::Implausible, command.messages.front().text, false, false};

    calculateBuilding(r, s, c);
    if (const auto refusal = resultsRefusal(r, c))
        return {CalcStatus::Invalid, refusal->text, false, false};
    // A load beyond the magnitude limit is never printable. With plausibility checks on, it has
    // the message and no results. With them off, the results show but stay invalid.
    if (loadTooLarge(r)) {
        if (s.PlausibilityChecks)
            return {CalcStatus::TooLarge, tooLargeMessage().text, false, false};
        return {CalcStatus::TooLarge, QString(), true, false};
    }
    return {CalcStatus::Ok, QString(), true, true};
}

} // namespace orv
