// The variant comparison open beside the main window: one keystroke into Länge of worked example 2 runs the
// whole road of the main window and then the comparison's update — the file (worked example 1) calculated
// anew with the settings in force, both sides compared and the table filled. The keystroke without the
// window is measured alongside, so the difference is the comparison's cost; the update alone is measured
// too. Painting is left to the event loop, as in the analysis window's benchmark.

#include "bench_ui_support.h"
#include "model/example_buildings.h"
#include "ui/comparison/comparison_commands.h"
#include "ui/comparison/comparison_window.h"
#include "ui/program_commands.h"

#include <QFile>
#include <QLabel>
#include <QTableWidget>

namespace {

using orv::bench::StartedProgram;

// Opens the comparison with worked example 1 as the reference; null when it could not be opened.
orv::ComparisonCommands* openComparison(StartedProgram& program, const QString& folder)
{
    const QString path = folder + QStringLiteral("Beispiel1.orv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(orv::encodeBuilding(orv::workedExample1())) < 0)
        return nullptr;
    file.close();
    orv::ComparisonCommands& commands = program.application().commands().comparison();
    return commands.compareWithFile(path) ? &commands : nullptr;
}

QString buildingLoadOfVariant(const orv::ComparisonCommands& commands)
{
    return commands.comparisonWindow()->table()->item(2, 2)->text(); // Norm-Heizlast QN, variant
}

void BM_KeystrokeWithoutComparison(benchmark::State& state)
{
    StartedProgram program;
    orv::MainWindow& window = program.window();
    orv::InputEdit* length = window.input(orv::InputId::Length);
    length->setFocus();
    length->end(false);
    orv::bench::timeAlternatingKeystrokes(
        state, length, [&] { return window.findChild<QLabel*>(QStringLiteral("buildingLoadPanel"))->text(); },
        "the main window did not follow the keystroke");
}

void BM_KeystrokeWithComparison(benchmark::State& state)
{
    StartedProgram program;
    QTemporaryDir dir;
    orv::ComparisonCommands* commands = openComparison(program, dir.path() + QLatin1Char('/'));
    if (!commands) {
        state.SkipWithError("the comparison did not open");
        return;
    }
    orv::InputEdit* length = program.window().input(orv::InputId::Length);
    length->setFocus();
    length->end(false);
    orv::bench::timeAlternatingKeystrokes(
        state, length, [&] { return buildingLoadOfVariant(*commands); },
        "the comparison did not follow the keystroke");
}

// The update alone, as the main window's results signal runs it.
void BM_ComparisonUpdate(benchmark::State& state)
{
    StartedProgram program;
    QTemporaryDir dir;
    orv::ComparisonCommands* commands = openComparison(program, dir.path() + QLatin1Char('/'));
    if (!commands || buildingLoadOfVariant(*commands).isEmpty()) {
        state.SkipWithError("the comparison did not open with both sides");
        return;
    }
    for (auto _ : state)
        commands->refresh();
    if (!commands->comparison().hasDifferences())
        state.SkipWithError("the comparison lost a side");
}

} // namespace

BENCHMARK(BM_KeystrokeWithoutComparison)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithComparison)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComparisonUpdate)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return orv::bench::runWindowBenchmarks(argc, argv);
}
