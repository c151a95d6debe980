// The analysis window open beside the main window: one keystroke into Länge of worked example 2 runs the
// whole road of the main window and then the window's update — the analysis (the design sheet's load line,
// the heat-pump check), both tables, and the window drawn with both pictures. The keystroke without the
// window open is measured alongside, so the difference is the window's cost. A keystroke into the design
// sheet (Warmwasserzuschlag) recalculates only the sheet over the same calculation and marks the building
// changed; it must stay under 1 ms. The
// drawing goes into an image: the offscreen platform's copy of a changed window to its screen costs about
// 2 ms for any widget, however small, and is not the window's.

#include "bench_ui_support.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/settings_record.h"
#include "ui/analysis/analysis_commands.h"
#include "ui/analysis/analysis_window.h"
#include "ui/application.h"
#include "ui/input_edit.h"
#include "ui/main_window.h"
#include "ui/program_commands.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using orv::bench::reportMedian;
using orv::bench::showWithBuilding;
using orv::bench::SilentDialogs;

using Clock = std::chrono::steady_clock;

enum class Drawn
{
    Nothing,  // the analysis and both tables brought up to date; painting waits for the event loop
    Pictures, // ... and both pictures drawn
    Whole     // ... and the whole window drawn, tables, inputs and frames included
};

void keystrokes(benchmark::State& state, bool windowOpen, Drawn drawn = Drawn::Nothing,
                bool intoSheet = false)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QLatin1Char('/');
    SilentDialogs dialogs;
    orv::SettingsRecord settings = orv::shippedDefaultSettings(programDir);
    settings.ShowWelcomeWindow = false;
    settings.DefaultOutdoorTemperature = -14;
    // Into the sheet the recalculation alone is timed: keeping the last building writes a file (with its
    // flush to disk) after any change, in the sheet as in the main window.
    if (intoSheet)
        settings.AutoSave = false;
    orv::saveSettings(settings, programDir, dialogs);

    orv::Application application(programDir, dialogs);
    application.start();
    orv::MainWindow& window = application.mainWindow();
    showWithBuilding(window);
    using enum orv::InputId;

    orv::AnalysisWindow* analysis = nullptr;
    if (windowOpen) {
        application.commands().analysis().showAnalysisWindow();
        analysis = application.commands().analysis().analysisWindow();
        const char* pump[] = {"-7", "8", "2", "10"};
        for (int i = 0; i < 4; ++i)
            analysis->pumpEdit(i)->setText(QString::fromLatin1(pump[i]));
        if (!QTest::qWaitForWindowExposed(analysis)) {
            state.SkipWithError("the analysis window was not shown");
            return;
        }
    }
    QImage frame(analysis ? analysis->size() : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    std::vector<QWidget*> pictures;
    if (analysis)
        pictures = {analysis->findChild<QWidget*>(QStringLiteral("lossBars")),
                    analysis->findChild<QWidget*>(QStringLiteral("loadChart"))};
    orv::InputEdit* length =
        intoSheet ? analysis->designEdit(orv::DesignField::HotWater) : window.input(Length);
    if (intoSheet)
        length->setText(QStringLiteral("1"));
    length->setFocus();
    length->end(false);

    std::vector<double> seconds;
    bool digit = true;
    // The load at the design point follows Länge; the heat pump's demand follows the hot water.
    const int watched = intoSheet ? 2 : 1;
    QString previous = analysis ? analysis->loadTable()->item(0, watched)->text() : QString();
    for (auto _ : state) {
        const auto begin = Clock::now();
        QTest::keyClick(length, digit ? Qt::Key_1 : Qt::Key_Backspace);
        // The whole window drawn as its next paint event would, into an image: the platform's copy of the
        // window to the screen is left out, it costs the same for any widget that changes.
        if (analysis && drawn == Drawn::Pictures)
            for (QWidget* picture : pictures)
                picture->render(&frame);
        else if (analysis && drawn == Drawn::Whole)
            analysis->render(&frame);
        const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
        if (analysis) {
            const QString now = analysis->loadTable()->item(0, watched)->text();
            if (now == previous) {
                state.SkipWithError("the analysis did not follow the keystroke");
                return;
            }
            previous = now;
        }
        digit = !digit;
    }
    reportMedian(state, seconds, 1e6);
    state.SetLabel("median in µs");
}

void BM_KeystrokeWithoutAnalysisWindow(benchmark::State& state)
{
    keystrokes(state, false);
}

void BM_KeystrokeWithAnalysisWindow(benchmark::State& state)
{
    keystrokes(state, true);
}

void BM_KeystrokeWithAnalysisWindowAndPictures(benchmark::State& state)
{
    keystrokes(state, true, Drawn::Pictures);
}

void BM_KeystrokeWithAnalysisWindowDrawnWhole(benchmark::State& state)
{
    keystrokes(state, true, Drawn::Whole);
}

void BM_KeystrokeInDesignSheet(benchmark::State& state)
{
    keystrokes(state, true, Drawn::Nothing, true);
}

void BM_KeystrokeInDesignSheetDrawnWhole(benchmark::State& state)
{
    keystrokes(state, true, Drawn::Whole, true);
}

} // namespace

BENCHMARK(BM_KeystrokeInDesignSheet)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInDesignSheetDrawnWhole)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithoutAnalysisWindow)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithAnalysisWindow)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithAnalysisWindowAndPictures)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithAnalysisWindowDrawnWhole)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return orv::bench::runWindowBenchmarks(argc, argv);
}
