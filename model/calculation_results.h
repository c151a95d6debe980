#pragma once

#include <cstdint>

namespace orv {

// Run-time results, never stored in a building file. Losses in W, resistances in m²K/W,
// fluxes in W/m², areas in m².
struct CalculationResults
{
    float GroundDepth = 0;
    float RGroundWallToAir = 0;
    float RFloorToAir = 0;
    float RGroundWallToWater = 0;
    float RFloorToWater = 0;
    float FluxGroundWall = 0;
    float FluxFloor = 0;
    float LossGroundWall = 0;
    float LossFloor = 0;
    float LossOuterWall = 0;
    float LossWindows = 0;
    float LossRoof = 0;
    float RoofLossArea = 0;
    float TotalWallArea = 0;
    float EnvelopeArea = 0;
    float MeanK = 0;
    float EffectiveK = 0;
    float EffectiveShare = 0; // set by input reading
    std::int32_t CalculationCount = 0;
};

} // namespace orv
