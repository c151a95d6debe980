// The layer calculator's two costs a user feels: opening it the first time (the window built, the
// shipped catalogue read and group 1 listed, the building's layers loaded) and one keystroke in the layer
// table to the updated k and R fields. Each benchmark reports the median as well as the mean.

#include "bench_ui_support.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/program_files.h"
#include "model/settings_record.h"
#include "tools/material_catalog.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/tools/layer_calculator_window.h"
#include "ui/tools/layer_tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

using orv::bench::reportMedian;
using orv::bench::SilentDialogs;

// A started program whose directory holds the shipped catalogue (built beside the benchmarks).
class Program
{
  public:
    // Everything the Application will find in its directory is put in place before it is
    // constructed: the settings, with the welcome window off, and the catalogue file, copied from
    // the data directory beside the benchmark's build directory.
    Program()
    {
        orv::SettingsRecord settings = orv::shippedDefaultSettings(path());
        settings.ShowWelcomeWindow = false;
        orv::saveSettings(settings, path(), dialogs);
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/") +
                        QLatin1String(orv::kCatalogFileName),
                    path() + QLatin1String(orv::kCatalogFileName));
        application = std::make_unique<orv::Application>(path(), dialogs);
        application->start();
        application->mainWindow().show();
        application->mainWindow().finishStartup();
    }
    // Ends with a slash, so file names can be appended directly.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    orv::LayerCalculatorWindow* calculator() { return application->layerTool().calculator(); }

    // dialogs is declared before application, so it is constructed before it and destroyed after
    // it.
    SilentDialogs dialogs;
    std::unique_ptr<orv::Application> application;

  private:
    QTemporaryDir m_dir;
};

void BM_OpenLayerCalculator(benchmark::State& state)
{
    Program program;
    QAction* command = program.application->mainWindow().command(QStringLiteral("Ak_Wert"));
    std::vector<double> seconds;
    for (auto _ : state) {
        // Only the trigger is timed; the check that the window is visible and lists a non-empty
        // catalogue comes after the clock stops.
        const auto begin = Clock::now();
        command->trigger();
        const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
        orv::LayerCalculatorWindow* calculator = program.calculator();
        if (!calculator || !calculator->isVisible() || calculator->catalogList()->rowCount() == 0) {
            state.SkipWithError("the calculator did not open with its catalogue");
            return;
        }
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
        // The window is closed and posted deletions are delivered, so any object the close
        // scheduled for deletion is gone before the next trigger.
        calculator->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The median of the collected seconds, scaled by 1e3 to milliseconds to match the label.
    reportMedian(state, seconds, 1e3);
    state.SetLabel("median in ms");
}

// Alternately a digit and a backspace in the thickness of the second of two layers.
void BM_KeystrokeInLayerTable(benchmark::State& state)
{
    Program program;
    program.application->mainWindow().command(QStringLiteral("Ak_Wert"))->trigger();
    orv::LayerCalculatorWindow* calculator = program.calculator();
    // Pending events are processed and the calculator is made the active window, so the key events
    // below reach it.
    QApplication::processEvents();
    QApplication::setActiveWindow(calculator);
    QTableWidget* table = calculator->layerTable();
    const char* const layers[2][3] = {{"Kalkzementputz", "1,5", "1,000"},
                                      {"Kalksandstein 1800", "17", "0,990"}};
    // Two rows are filled from column 1 on, three values each; column 0 is left as it is.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            table->item(r, c + 1)->setText(QString::fromUtf8(layers[r][c]));
    auto* kField = calculator->findChild<QLineEdit*>(QStringLiteral("KField"));
    table->setFocus();
    // Row 1, column 2 is the second layer's thickness, "17"; F2 opens its editor, which then holds
    // the focus.
    table->setCurrentCell(1, 2);
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(editor)) {
        state.SkipWithError("no editor in the thickness cell");
        return;
    }
    // The cursor goes to the end, so each digit is appended to "17" and each backspace removes it
    // again.
    static_cast<QLineEdit*>(editor)->end(false);

    orv::bench::timeAlternatingKeystrokes(
        state, editor, [&] { return kField->text(); }, "the k field did not follow the keystroke");
}

} // namespace

// Opening is timed over 30 runs and the keystroke over 2000; both report the time measured by hand
// rather than the loop's own time.
BENCHMARK(BM_OpenLayerCalculator)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInLayerTable)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return orv::bench::runWindowBenchmarks(argc, argv);
}
