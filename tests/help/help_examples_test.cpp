// The numbers the shipped help prints are the program's: every marked number of the help is compared with
// what the calculation, the analysis or the factory settings give.

#include "core/analysis_figures.h"
#include "model/building_record.h"
#include "support/worked_examples.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace orv;
using namespace orv::test;

namespace {

// id -> text of every <span id="…">…</span> in the shipped help.
std::map<QString, QString> markedNumbers()
{
    // The path comes from ORVENNA_DATA_DIR at build time. EXPECT rather than ASSERT lets an
    // unopened file give an empty map, after which every id is reported missing.
    QFile file(QStringLiteral(ORVENNA_DATA_DIR "/help/hilfe.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the build's data folder has no help/hilfe.html";
    const QString html = QString::fromUtf8(file.readAll());
    std::map<QString, QString> numbers;
    // The id is any run of non-quote characters, and the content is any text without '<'. A span
    // with markup inside it is therefore not matched at all.
    static const QRegularExpression span(QString::fromLatin1(R"re(<span id="([^"]+)">([^<]*)</span>)re"));
    for (auto it = span.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // emplace returns false for an id already seen. The first text is kept and the duplicate
        // is reported.
        EXPECT_TRUE(numbers.emplace(m.captured(1), m.captured(2)).second)
            << "twice: " << m.captured(1).toStdString();
    }
    return numbers;
}

// The value as the help must print it: German grouping and comma, as many decimals as the help shows.
QString asPrinted(double value, const QString& printed)
{
    // The decimals are the characters after the first comma. Printed "1.234,56" gives 2, so
    // 1234.561 becomes "1.234,56" with German grouping. Text without a comma gives 0 decimals.
    const qsizetype comma = printed.indexOf(QLatin1Char(','));
    const int decimals = comma < 0 ? 0 : int(printed.size() - comma - 1);
    return QLocale(QLocale::German).toString(value, 'f', decimals);
}

// The ground term is not stored: the floor's air-path resistance less its surface and layer resistances.
double groundTerm(const Calculated& run, const SettingsRecord& s)
{
    // The sum is taken in double. For example, 5.0 − (0.1 + 2.5 + 0.2) gives 2.2.
    return double(run.c.RFloorToAir) -
           (double(s.InnerSurfaceResistance) + run.r.RFloor + s.OuterSurfaceResistance);
}

TEST(HelpExamplesTest, EveryMarkedNumberIsTheProgramsOwn)
{
    // Both examples are calculated with the same standard settings used for the constants c-*.
    const SettingsRecord s = standardSettings();
    const Calculated one = calculate(workedExample1(), s);
    const Calculated two = calculate(workedExample2(), s);

    // Only the two pump capacities are set; the temperatures and everything else keep the
    // DesignInputs defaults.
    DesignInputs sheet;
    sheet.pumpP1 = 8;
    sheet.pumpP2 = 10;
    const AnalysisFigures figures = analysisFigures(two.r, s, two.c, sheet);
    // Reads a loss share by its LossPart index.
    const auto share = [&](LossPart part) { return double(figures.losses.items[int(part)].share); };
    ASSERT_TRUE(figures.design && figures.design->pumpFigures);
    const DesignFigures& design = *figures.design;
    const PumpFigures& pump = *design.pumpFigures;
    // The bivalence point is only a meaningful number when the pump curve and the load meet.
    ASSERT_EQ(pump.bivalence, Bivalence::Point);

    // The sheet with thermal bridges, hot water and lock-out hours as the help's second example has them.
    DesignInputs surcharges;
    surcharges.thermalBridge = 0.05;
    surcharges.hotWater = 0.5;
    surcharges.lockout = 2;
    // Only the design part of this second analysis is used, for the surcharge numbers.
    const std::optional<DesignFigures> withSurcharges = analysisFigures(two.r, s, two.c, surcharges).design;
    ASSERT_TRUE(withSurcharges);

    // Each id must appear in the help, and its value, formatted as the help prints it, must equal
    // the help's text.
    const std::map<QString, double> program = {
        {"c-rho", s.AirDensity},
        {"c-cp", s.AirHeatCapacity},
        {"c-lambda", s.GroundConductivity},
        {"c-ri", s.InnerSurfaceResistance},
        {"c-ra", s.OuterSurfaceResistance},
        {"c-z", s.LoadIncreasePercent},

        {"b1-AAW", one.r.OuterWallArea},
        {"b1-AG", one.r.BaseArea},
        {"b1-V", one.r.BuildingVolume},
        {"b1-A", one.c.EnvelopeArea},
        {"b1-AV", one.r.AVRatio},
        {"b1-G", groundTerm(one, s)},
        {"b1-RFBL", one.c.RFloorToAir},
        {"b1-RFBW", one.c.RFloorToWater},
        {"b1-qFB", one.c.FluxFloor},
        {"b1-QFB", one.c.LossFloor},
        {"b1-QAW", one.c.LossOuterWall},
        {"b1-QFE", one.c.LossWindows},
        {"b1-QDA", one.c.LossRoof},
        {"b1-QT", one.r.TransmissionLoad},
        {"b1-QL", one.r.VentilationLoad},
        {"b1-QN", one.r.BuildingLoad},
        {"b1-qN", one.r.SpecificLoad},
        {"b1-km", one.c.MeanK},
        {"b1-keff", one.c.EffectiveK},

        {"b2-AAW", two.r.OuterWallArea},
        {"b2-AG", two.r.BaseArea},
        {"b2-AW", two.c.TotalWallArea},
        {"b2-V", two.r.BuildingVolume},
        {"b2-A", two.c.EnvelopeArea},
        {"b2-AV", two.r.AVRatio},
        {"b2-G", groundTerm(two, s)},
        {"b2-RAEL", two.c.RGroundWallToAir},
        {"b2-RAEW", two.c.RGroundWallToWater},
        {"b2-RFBL", two.c.RFloorToAir},
        {"b2-RFBW", two.c.RFloorToWater},
        {"b2-qAE", two.c.FluxGroundWall},
        {"b2-qFB", two.c.FluxFloor},
        {"b2-QAE", two.c.LossGroundWall},
        {"b2-QFB", two.c.LossFloor},
        {"b2-QAW", two.c.LossOuterWall},
        {"b2-QFE", two.c.LossWindows},
        {"b2-QDA", two.c.LossRoof},
        {"b2-QT", two.r.TransmissionLoad},
        {"b2-QL", two.r.VentilationLoad},
        {"b2-QN", two.r.BuildingLoad},
        {"b2-qN", two.r.SpecificLoad},
        {"b2-km", two.c.MeanK},
        {"b2-keff", two.c.EffectiveK},

        {"b2-vent", figures.losses.items[int(LossPart::Ventilation)].watts},
        {"b2-ventShare", share(LossPart::Ventilation)},
        {"b2-wallShare", share(LossPart::OuterWall)},
        {"b2-load0", design.loadAt(0)},
        {"b2-hpCapacity", pump.capacityAtDesign},
        {"b2-hpCoverage", pump.coverage},
        {"b2-hpBivalence", pump.bivalencePoint},
        {"b2-wb", withSurcharges->thermalBridgeLoad},
        {"b2-qnStar", withSurcharges->designLoad},
        {"b2-fs", withSurcharges->lockoutFactor},
        {"b2-preq", withSurcharges->requiredCapacity},
    };

    const std::map<QString, QString> help = markedNumbers();
    for (const auto& [id, value] : program) {
        const auto printed = help.find(id);
        // A missing id is reported and the loop goes on, so every missing id shows in one run.
        if (printed == help.end()) {
            ADD_FAILURE() << "the help does not show " << id.toStdString();
            continue;
        }
        // The printed text decides the number of decimals, so the help's own rounding sets the
        // precision of each comparison.
        EXPECT_EQ(printed->second.toStdString(), asPrinted(value, printed->second).toStdString())
            << id.toStdString();
    }
    // A number the help marks but nobody checks could drift unnoticed.
    for (const auto& [id, text] : help)
        EXPECT_TRUE(program.count(id)) << "unchecked number in the help: " << id.toStdString();
}

} // namespace
