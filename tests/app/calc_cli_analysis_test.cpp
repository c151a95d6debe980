// orvenna-calc --analysis: the heat pump and the design sheet from the file and the options.

#include "app/calc_cli_fixture.h"

using namespace calc_cli_test;

namespace {

// One call reads two files: Beispiel2 with a two-point heat-pump curve, and a copy of worked
// example 1 with a zero length. The run still exits 0 and gives two lines, but only the first line
// carries an analysis.
TEST_F(CalcCliTest, AnalysisWithHeatPump)
{
    const QString example2 = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    BuildingRecord incomplete = test::workedExample1();
    incomplete.BuildingLength = 0;
    const CliRun r =
        run({QStringLiteral("--analysis"), QStringLiteral("--heat-pump"), QStringLiteral("-7:8,2:10"),
             example2, writeBuilding(QStringLiteral("leer.orv"), incomplete)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_FALSE(r.lines[1].contains(QStringLiteral("analysis")));

    const QJsonObject analysis = r.lines[0][QStringLiteral("analysis")].toObject();
    const QJsonObject losses = analysis[QStringLiteral("losses")].toObject();
    // QJsonObject keeps its keys sorted, so the expected list is in alphabetical order, not in the
    // order the losses are calculated.
    EXPECT_EQ(losses.keys(), (QStringList{"LossFloor", "LossGroundWall", "LossOuterWall", "LossRoof",
                                          "LossWindows", "Ventilation"}));
    // Each loss has a share in percent of the whole load, so the shares must add up to 100.
    double shares = 0;
    for (const QJsonValue& loss : losses)
        shares += loss.toObject()[QStringLiteral("share")].toDouble();
    EXPECT_NEAR(shares, 100, 1e-3);
    // The W figure of a loss in the analysis must equal the top-level result of the same name on
    // that line.
    EXPECT_EQ(losses[QStringLiteral("LossGroundWall")].toObject()[QStringLiteral("W")].toDouble(),
              r.lines[0][QStringLiteral("LossGroundWall")].toDouble());

    // A file without a design sheet: the defaults, QN* = QN, the line down to 15 °C. The line above gives
    // QN as the shortest text of its Single, the analysis as a double: they are the same Single.
    const float qn = float(r.lines[0][QStringLiteral("BuildingLoad")].toDouble());
    const QJsonObject design = analysis[QStringLiteral("design")].toObject();
    EXPECT_EQ(design[QStringLiteral("heatingLimit")].toInt(), 15);
    EXPECT_EQ(float(design[QStringLiteral("BuildingLoad")].toDouble()), qn);
    EXPECT_EQ(float(design[QStringLiteral("requiredCapacity")].toDouble()), qn);
    EXPECT_EQ(design[QStringLiteral("lockoutFactor")].toDouble(), 1.0);
    // The line runs from QN at the design temperature down to zero at the 15 °C limit. Its 30
    // points are the whole degrees from -14 to 15.
    const QJsonArray line = analysis[QStringLiteral("loadLine")].toArray();
    ASSERT_EQ(line.size(), 30);
    EXPECT_EQ(line.first()[QStringLiteral("t")].toInt(), -14);
    EXPECT_EQ(line.last()[QStringLiteral("t")].toInt(), 15);
    EXPECT_EQ(float(line.first()[QStringLiteral("BuildingLoad")].toDouble()), qn);
    EXPECT_EQ(line.last()[QStringLiteral("BuildingLoad")].toDouble(), 0.0);

    const QJsonObject pump = analysis[QStringLiteral("heatPump")].toObject();
    // The curve passes 8 kW at -7 °C and 10 kW at 2 °C, a slope of 2/9 kW per degree. At the -14
    // °C design point that gives 8 − 7·2/9 = 6,4444 kW, about 66 % of the load. The pump meets the
    // load line near -8,06 °C, so it is not monovalent.
    EXPECT_NEAR(pump[QStringLiteral("capacityAtDesign")].toDouble(), 6.4444, 1e-4);
    EXPECT_NEAR(pump[QStringLiteral("coverage")].toDouble(), 66.01, 0.01);
    EXPECT_NEAR(pump[QStringLiteral("bivalencePoint")].toDouble(), -8.0628, 1e-4);
    EXPECT_FALSE(pump[QStringLiteral("monovalent")].toBool());

    // With 12 and 12,5 kW the pump gives about 11,6 kW at -14 °C, which is above the load, so it
    // covers every temperature. The bivalence point is then null. --heat-pump alone is enough to
    // produce the analysis.
    const CliRun covered = run({QStringLiteral("--heat-pump"), QStringLiteral("-7:12,2:12.5"), example2});
    const QJsonObject coveredPump =
        covered.lines[0][QStringLiteral("analysis")][QStringLiteral("heatPump")].toObject();
    EXPECT_TRUE(coveredPump[QStringLiteral("bivalencePoint")].isNull());
    EXPECT_TRUE(coveredPump[QStringLiteral("monovalent")].toBool());
    const CliRun plain = run({QStringLiteral("--analysis"), example2});
    // Without --heat-pump the analysis has no heatPump object at all.
    EXPECT_FALSE(plain.lines[0][QStringLiteral("analysis")].toObject().contains(QStringLiteral("heatPump")));
}

TEST_F(CalcCliTest, BadHeatPumpTextIsUsageError)
{
    const QString example2 = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    // The texts cover missing points, wrong separators, and numbers that are negative, overflowing
    // or not plain decimals. Each one must give exit 2, print no JSON line, and name the option in
    // the error.
    for (const char* bad : {"", "-7:8", "-7:8,2", "2:8,2:10", "-7:8;2:10", "-7:8,2:-1", "-7:8,5,2:10",
                            "-7:8,2:1e999", "-7:acht,2:10", "-7:8,0x2:10"}) {
        const CliRun r = run({QStringLiteral("--analysis"), QStringLiteral("--heat-pump"),
                              QString::fromLatin1(bad), example2});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_TRUE(r.lines.isEmpty()) << bad;
        EXPECT_TRUE(r.err.contains(QStringLiteral("--heat-pump"))) << bad;
    }
    // --heat-pump with no value and no file is also a usage error.
    EXPECT_EQ(run({QStringLiteral("--heat-pump")}).exitCode, 2);

    const struct
    {
        const char* option;
        const char* value;
    } badDesign[] = {
        {"--heating-limit", "12.5"},
        {"--heating-limit", "warm"},
        {"--thermal-bridge", "0.6"},
        {"--thermal-bridge", "0,1"},
        {"--hot-water", "-1"},
        {"--lockout", "13"},
        {"--consumption", "coal:100"},
        {"--consumption", "oil-l"},
        {"--consumption", "oil-l:-5"},
        {"--consumption", "oil-l:100:0.3"},
        {"--consumption", "oil-l:100:0.9:500"},
        {"--consumption", "oil-l:100:0.9:2000:60"},
        {"--consumption", "oil-l:100:0.9:2000:10:1"},
    };
    // Each bad design option is rejected on its own, without --analysis. The run exits 2 and the
    // error names the option.
    for (const auto& bad : badDesign) {
        const CliRun r = run({QString::fromLatin1(bad.option), QString::fromLatin1(bad.value), example2});
        EXPECT_EQ(r.exitCode, 2) << bad.option << " " << bad.value;
        EXPECT_TRUE(r.lines.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(bad.option))) << r.err.toStdString();
    }
}

TEST_F(CalcCliTest, DesignSheetFromTheFileAndOptionsOverIt)
{
    DesignInputs sheet;
    sheet.thermalBridge = 0.1;
    sheet.hotWater = 1;
    sheet.lockout = 2;
    sheet.fuel = Fuel::OilL;
    sheet.amount = 2000;
    // Worked example 2 is written with a design block appended, so the analysis takes its inputs
    // from the file and not from the defaults.
    const QString file =
        write(QStringLiteral("blatt.orv"), encodeBuilding(test::workedExample2()) + encodeDesignBlock(sheet));

    const CliRun fromFile = run({QStringLiteral("--analysis"), file});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    const QJsonObject line = fromFile.lines[0];
    const double qn = line[QStringLiteral("BuildingLoad")].toDouble();
    // The expected thermal-bridge load in kW is the file's 0,1 times the envelope area times 34,
    // divided by 1000. It is added to QN.
    const double bridges = 0.1 * line[QStringLiteral("EnvelopeArea")].toDouble() * 34 / 1000;
    const QJsonObject analysis = line[QStringLiteral("analysis")].toObject();
    const QJsonObject design = analysis[QStringLiteral("design")].toObject();
    EXPECT_EQ(design[QStringLiteral("thermalBridge")].toDouble(), 0.1);
    EXPECT_NEAR(design[QStringLiteral("thermalBridgeLoad")].toDouble(), bridges, 1e-6);
    EXPECT_NEAR(design[QStringLiteral("BuildingLoad")].toDouble(), qn + bridges, 1e-6);
    // A lockout of 2 means 22 of 24 hours, so the factor is 24/22. It scales QN plus bridges plus
    // the file's hot water of 1.
    EXPECT_NEAR(design[QStringLiteral("lockoutFactor")].toDouble(), 24.0 / 22.0, 1e-12);
    EXPECT_NEAR(design[QStringLiteral("requiredCapacity")].toDouble(), (qn + bridges + 1) * 24 / 22, 1e-6);
    // The bridges also appear as a loss in W, which is the kW value times 1000.
    EXPECT_NEAR(
        analysis[QStringLiteral("losses")][QStringLiteral("ThermalBridges")][QStringLiteral("W")].toDouble(),
        bridges * 1000, 1e-2);
    // 2000 l · 10 kWh/l · 0,85 / 2000 h = 8,5 kW.
    const QJsonObject consumption = analysis[QStringLiteral("consumption")].toObject();
    EXPECT_EQ(consumption[QStringLiteral("fuel")].toString(), QStringLiteral("oil-l"));
    EXPECT_EQ(consumption[QStringLiteral("heatingValue")].toDouble(), 10.0);
    EXPECT_NEAR(consumption[QStringLiteral("BuildingLoad")].toDouble(), 8.5, 1e-12);
    EXPECT_NEAR(consumption[QStringLiteral("deviation")].toDouble(),
                (8.5 - qn - bridges) / (qn + bridges) * 100, 1e-6);
    EXPECT_FALSE(analysis.contains(QStringLiteral("heatPump")));

    // Options win; a heating limit above θi (20 °C) is θi for this building.
    const CliRun overridden =
        run({QStringLiteral("--heating-limit"), QStringLiteral("30"), QStringLiteral("--lockout"),
             QStringLiteral("0"), QStringLiteral("--consumption"), QStringLiteral("gas-m3:1500:0.9"), file});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err.toStdString();
    const QJsonObject again = overridden.lines[0][QStringLiteral("analysis")].toObject();
    // The limit of 30 is clamped to 20.
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("heatingLimit")].toInt(), 20);
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("lockoutFactor")].toDouble(), 1.0);
    // The line now runs from -14 to 20, which is 35 points.
    EXPECT_EQ(again[QStringLiteral("loadLine")].toArray().size(), 35);
    // 1500 · 0,9 = 1350, and 6,75 kW is that times 10 divided by 2000, the same ratio as in the
    // oil case above.
    EXPECT_NEAR(again[QStringLiteral("consumption")][QStringLiteral("BuildingLoad")].toDouble(), 6.75, 1e-12);
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("hotWater")].toDouble(), 1.0) << "from the file";

    const CliRun text =
        run({QStringLiteral("--text"), QStringLiteral("--heating-limit"), QStringLiteral("30"), file});
    EXPECT_EQ(text.exitCode, 0);
    // The text form uses a decimal comma. It shows the clamped limit and the zero load at that
    // limit.
    for (const char* expected : {"  Heizgrenztemperatur: 20 °C", "  Wärmebrücken: ",
                                 "  Heizlast aus dem Verbrauch: 8,50 kW", "  Heizlast bei 20 °C: 0,00 kW"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.out.toStdString();
}

} // namespace
