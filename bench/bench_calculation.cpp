// The formula core per building, and the whole stored-building road that orvenna-calc takes per file.

#include "core/automatic_calculation.h"
#include "core/calculation.h"
#include "core/input_reading.h"
#include "model/building_record.h"
#include "model/example_buildings.h"
#include "model/settings_record.h"

#include <benchmark/benchmark.h>

using namespace orv;

namespace {

// The one building that all three benchmarks run on.
BuildingRecord example()
{
    return workedExample2();
}

void formulaCore(benchmark::State& state)
{
    SettingsRecord s;
    applyFactoryDefaults(s, QString());
    BuildingRecord r = example();
    CalculationResults c;
    // The share and the areas are prepared once, outside the loop, so only calculateBuilding is
    // timed.
    c.EffectiveShare = effectiveShare(r);
    computeAreas(r);
    for (auto _ : state) {
        calculateBuilding(r, s, c);
        benchmark::DoNotOptimize(r.BuildingLoad);
    }
}
BENCHMARK(formulaCore);

void storedBuildingRoad(benchmark::State& state)
{
    SettingsRecord s;
    applyFactoryDefaults(s, QString());
    const BuildingRecord original = example();
    for (auto _ : state) {
        // A fresh copy on each iteration, so every run starts from the same unchanged building.
        BuildingRecord r = original;
        CalculationResults c;
        benchmark::DoNotOptimize(calculateStoredBuilding(r, s, c).status);
    }
}
BENCHMARK(storedBuildingRoad);

// Like storedBuildingRoad, but decoding the encoded file bytes is counted in each iteration.
void decodeAndCalculate(benchmark::State& state)
{
    SettingsRecord s;
    applyFactoryDefaults(s, QString());
    const QByteArray bytes = encodeBuilding(example());
    for (auto _ : state) {
        auto r = decodeBuilding(bytes);
        CalculationResults c;
        benchmark::DoNotOptimize(calculateStoredBuilding(*r, s, c).status);
    }
}
BENCHMARK(decodeAndCalculate);

} // namespace

BENCHMARK_MAIN();
