#include "model/building_record.h"
#include "model/design_inputs.h"
#include "model/program_info.h"
#include "model/settings_record.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace orv;

namespace {

struct CliRun
{
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString out;
    QString err;
};

class CalcCliTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString writeBuilding(const QString& name, const BuildingRecord& r)
    {
        return write(name, encodeBuilding(r));
    }

    static CliRun run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(ORVENNA_CALC), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        CliRun result;
        result.exitCode = p.exitCode();
        result.out = QString::fromUtf8(p.readAllStandardOutput());
        result.err = QString::fromUtf8(p.readAllStandardError());
        for (const QString& line : result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1Char('{')))
                continue; // usage text
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            result.lines << doc.object();
        }
        return result;
    }
};

TEST_F(CalcCliTest, OneLinePerFileWithEveryStatus)
{
    BuildingRecord incomplete = test::workedExample1();
    incomplete.KRoof = 0;
    BuildingRecord implausible = test::workedExample1();
    implausible.KOuterWall = 11;
    BuildingRecord tooLarge = test::workedExample1();
    tooLarge.BuildingLength = tooLarge.BuildingWidth = 2000;
    tooLarge.HeatedHeight = 300;
    BuildingRecord damaged = test::workedExample1();
    damaged.KWindow = std::numeric_limits<float>::quiet_NaN();

    const QStringList files = {
        writeBuilding(QStringLiteral("ok.orv"), test::workedExample2()),
        writeBuilding(QStringLiteral("incomplete.orv"), incomplete),
        writeBuilding(QStringLiteral("implausible.orv"), implausible),
        writeBuilding(QStringLiteral("too large.orv"), tooLarge),
        write(QStringLiteral("short.orv"), QByteArray(5043, '\0')),
        dir.filePath(QStringLiteral("missing.orv")),
        writeBuilding(QStringLiteral("damaged.orv"), damaged),
    };
    const CliRun r = run(files);
    EXPECT_EQ(r.exitCode, 1); // unreadable files
    ASSERT_EQ(r.lines.size(), 7);

    const QJsonObject ok = r.lines[0];
    EXPECT_EQ(ok[QStringLiteral("file")].toString(), files[0]);
    EXPECT_EQ(ok[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    EXPECT_FALSE(ok.contains(QStringLiteral("message")));
    EXPECT_NEAR(ok[QStringLiteral("BuildingLoad")].toDouble(), 9.7625, 5e-5);
    EXPECT_NEAR(ok[QStringLiteral("SpecificLoad")].toDouble(), 40.18, 5e-3);
    EXPECT_NEAR(ok[QStringLiteral("LossGroundWall")].toDouble(), 865.46, 5e-3);
    EXPECT_EQ(ok[QStringLiteral("EnvelopeArea")].toDouble(), 623);
    EXPECT_EQ(ok[QStringLiteral("EffectiveShare")].toDouble(), 0.5);
    // Shortest text that reads back as the same Single.
    EXPECT_EQ(float(ok[QStringLiteral("TransmissionLoad")].toDouble()), 7.6678f);
    EXPECT_EQ(ok.size(), 2 + 8 + 18); // file, status, record results, run-time values

    const auto status = [&](int i) { return r.lines[i][QStringLiteral("status")].toString(); };
    const auto message = [&](int i) { return r.lines[i][QStringLiteral("message")].toString(); };
    EXPECT_EQ(status(1), QStringLiteral("incomplete"));
    EXPECT_FALSE(r.lines[1].contains(QStringLiteral("BuildingLoad")));
    EXPECT_EQ(status(2), QStringLiteral("implausible"));
    EXPECT_EQ(message(2), QStringLiteral("k-Wert eines Bauteils ist zu hoch  (> 10)"));
    EXPECT_EQ(status(3), QStringLiteral("too-large"));
    EXPECT_EQ(message(3), QStringLiteral("Heizlast des Gebäudes ist unrealistisch groß (>100.000 kW).\rBitte "
                                         "überprüfen Sie Ihre Eingaben."));
    EXPECT_FALSE(r.lines[3].contains(QStringLiteral("BuildingLoad")));
    EXPECT_EQ(status(4), QStringLiteral("unreadable"));
    EXPECT_EQ(status(5), QStringLiteral("unreadable"));
    EXPECT_EQ(status(6), QStringLiteral("invalid"));
    EXPECT_FALSE(message(6).isEmpty());
}

// Bytes only a damaged or hand-edited file can hold: written at their offsets, not through the record.
QByteArray withInt32(QByteArray bytes, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}
QByteArray withSingle(QByteArray bytes, qsizetype offset, float value)
{
    qToLittleEndian(std::bit_cast<quint32>(value), bytes.data() + offset);
    return bytes;
}

// A file that cannot be read says why, in the JSON message and in the text form.
TEST_F(CalcCliTest, UnreadableFilesNameTheCause)
{
    const QString missing = dir.filePath(QStringLiteral("fehlt.orv"));
    const QString empty = write(QStringLiteral("leer.orv"), {});
    const QString oneShort = write(QStringLiteral("kurz.orv"), QByteArray(BuildingRecord::Size - 1, '\0'));
    const QString folder = dir.filePath(QStringLiteral("ordner.orv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString locked = writeBuilding(QStringLiteral("gesperrt.orv"), test::workedExample1());
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Permissions do not bind root: there the locked file is read like any other.
    const bool permissionsBind = !QFile(locked).open(QIODevice::ReadOnly);

    const struct
    {
        QString file;
        const char* message;
    } cases[] = {
        {missing, "Die Datei wurde nicht gefunden."},
        {dir.filePath(QStringLiteral("fehlt/auch.orv")), "Die Datei wurde nicht gefunden."},
        {empty, "Die Datei ist zu kurz für eine Gebäudedatei."},
        {oneShort, "Die Datei ist zu kurz für eine Gebäudedatei."},
        {folder, "Die Datei kann nicht als Gebäudedatei gelesen werden."},
        {locked, permissionsBind ? "Für die Datei bestehen keine Leserechte." : nullptr},
    };
    for (const auto& c : cases) {
        const CliRun json = run({c.file});
        const CliRun text = run({QStringLiteral("--text"), QStringLiteral("--analysis"), c.file});
        if (!c.message) {
            EXPECT_EQ(json.exitCode, 0);
            continue;
        }
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(json.exitCode, 1) << c.file.toStdString();
        ASSERT_EQ(json.lines.size(), 1) << c.file.toStdString();
        EXPECT_EQ(json.lines[0][QStringLiteral("status")].toString(), QStringLiteral("unreadable"));
        EXPECT_EQ(json.lines[0][QStringLiteral("message")].toString(), message) << c.file.toStdString();
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_EQ(text.out, c.file + QStringLiteral(": nicht lesbar – ") + message + QLatin1Char('\n'));
    }
}

// --text and --analysis together: the summary, then the analysis figures as indented lines.
TEST_F(CalcCliTest, TextWithAnalysis)
{
    const QString file = writeBuilding(QStringLiteral("haus.orv"), test::workedExample2());
    const CliRun r = run({QStringLiteral("--text"), QStringLiteral("--analysis"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(file + QStringLiteral(": QT = "))) << lines[0].toStdString();
    for (const QString& line : lines.mid(1))
        EXPECT_TRUE(line.startsWith(QStringLiteral("  "))) << line.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Heizgrenztemperatur: "))) << r.out.toStdString();
}

TEST_F(CalcCliTest, DamagedFilesHaveNoResults)
{
    const QByteArray example1 = encodeBuilding(test::workedExample1());
    const QString settings =
        write(QStringLiteral("tiny.kvz"), withSingle(encodeSettings(test::standardSettings()), 6996, 1e-38f));
    const struct
    {
        const char* name;
        QByteArray bytes;
        QStringList extra;
        const char* message;
    } cases[] = {
        {"warm outside", withInt32(withInt32(example1, 648, 10), 652, 20), {}, "Raumtemperatur muss über"},
        {"hot groundwater", withInt32(example1, 660, 2000), {}, "Heizlast ist negativ"},
        {"ground conductivity", example1, {QStringLiteral("--settings"), settings}, "keine gültigen Zahlen"},
        {"length minus infinity",
         withSingle(example1, 548, -std::numeric_limits<float>::infinity()),
         {},
         "ungültige Werte"},
        {"length minus ten", withSingle(example1, 548, -10), {}, "ungültige Werte"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.extra + QStringList{write(QStringLiteral("damaged.orv"), c.bytes)});
        ASSERT_EQ(r.lines.size(), 1) << c.name << r.out.toStdString();
        const QJsonObject line = r.lines[0];
        EXPECT_EQ(line[QStringLiteral("status")].toString(), QStringLiteral("invalid")) << c.name;
        EXPECT_TRUE(line[QStringLiteral("message")].toString().contains(QString::fromUtf8(c.message)))
            << c.name << line[QStringLiteral("message")].toString().toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("BuildingLoad"))) << c.name;
        EXPECT_FALSE(r.out.contains(QStringLiteral("inf"))) << c.name;
    }
}

// Decoded, the invalid byte turns into U+FFFD and names another file: building and settings are
// opened from the argument's bytes, and the JSON shows the name as valid text.
TEST_F(CalcCliTest, FileNamesThatAreNotUtf8AreRead)
{
    const auto writeRaw = [this](const char* name, const QByteArray& bytes) {
        std::FILE* f = std::fopen((QFile::encodeName(dir.path()) + name).constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.constData(), 1, bytes.size(), f);
        std::fclose(f);
    };
    writeRaw("/Haus\xe4.orv", encodeBuilding(test::workedExample1()));
    SettingsRecord s = test::standardSettings();
    s.LoadIncreasePercent = 10;
    writeRaw("/Satz\xe4.kvz", encodeSettings(s));
    // The names reach the program as the raw bytes, as a shell would pass them.
    QProcess p;
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "\"$0\" --settings \"$1/Satz$(printf '\\344').kvz\" \"$1/Haus$(printf '\\344').orv\""),
             QStringLiteral(ORVENNA_CALC), dir.path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    const QJsonObject line = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(line[QStringLiteral("status")].toString(), QStringLiteral("ok")) << out.toStdString();
    EXPECT_EQ(line[QStringLiteral("file")].toString(), dir.path() + QStringLiteral("/Haus\uFFFD.orv"));
    EXPECT_NEAR(line[QStringLiteral("BuildingLoad")].toDouble(), 5.9620 * 1.1, 1e-4);
}

TEST_F(CalcCliTest, SettingsFileGivesTheConstants)
{
    SettingsRecord s = test::standardSettings();
    s.LoadIncreasePercent = 10;
    s.PlausibilityChecks = false;
    const QString settings = write(QStringLiteral("DataSet.kvz"), encodeSettings(s));
    BuildingRecord big = test::workedExample1();
    big.BuildingLength = big.BuildingWidth = 2000;
    big.HeatedHeight = 300;
    const QString building = writeBuilding(QStringLiteral("a.orv"), test::workedExample1());
    const CliRun r = run(
        {QStringLiteral("--settings"), settings, building, writeBuilding(QStringLiteral("big.orv"), big)});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_NEAR(r.lines[0][QStringLiteral("BuildingLoad")].toDouble(), 5.9620 * 1.1, 1e-4);
    // With the checks off a too-large load is still shown, but marked.
    EXPECT_EQ(r.lines[1][QStringLiteral("status")].toString(), QStringLiteral("too-large"));
    EXPECT_TRUE(r.lines[1].contains(QStringLiteral("BuildingLoad")));

    const CliRun bad = run(
        {QStringLiteral("--settings"), write(QStringLiteral("short.kvz"), QByteArray(100, '\0')), building});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.lines.isEmpty());
    EXPECT_FALSE(bad.err.isEmpty());
}

TEST_F(CalcCliTest, UsageAndTextSummary)
{
    EXPECT_EQ(run({}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--bogus"), QStringLiteral("x.orv")}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--settings")}).exitCode, 2);
    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("orvenna-calc")));

    QProcess p;
    p.start(
        QStringLiteral(ORVENNA_CALC),
        {QStringLiteral("--text"), writeBuilding(QStringLiteral("Haus Meier.orv"), test::workedExample1())});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(
        QStringLiteral("Haus Meier.orv: QT = 5,12 kW, QL = 1,69 kW, QN = 5,96 kW, qN = 53,23 W/m²")))
        << text.toStdString();
}

TEST_F(CalcCliTest, ShippedExamplesCalculate)
{
    const CliRun r = run({QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel1.orv"),
                          QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv")});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_NEAR(r.lines[0][QStringLiteral("BuildingLoad")].toDouble(), 5.9620, 5e-5);
    EXPECT_NEAR(r.lines[1][QStringLiteral("BuildingLoad")].toDouble(), 9.7625, 5e-5);
}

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
    EXPECT_EQ(losses.keys(), (QStringList{"LossFloor", "LossGroundWall", "LossOuterWall", "LossRoof",
                                          "LossWindows", "Ventilation"}));
    double shares = 0;
    for (const QJsonValue& loss : losses)
        shares += loss.toObject()[QStringLiteral("share")].toDouble();
    EXPECT_NEAR(shares, 100, 1e-3);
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
    const QJsonArray line = analysis[QStringLiteral("loadLine")].toArray();
    ASSERT_EQ(line.size(), 30);
    EXPECT_EQ(line.first()[QStringLiteral("t")].toInt(), -14);
    EXPECT_EQ(line.last()[QStringLiteral("t")].toInt(), 15);
    EXPECT_EQ(float(line.first()[QStringLiteral("BuildingLoad")].toDouble()), qn);
    EXPECT_EQ(line.last()[QStringLiteral("BuildingLoad")].toDouble(), 0.0);

    const QJsonObject pump = analysis[QStringLiteral("heatPump")].toObject();
    EXPECT_NEAR(pump[QStringLiteral("capacityAtDesign")].toDouble(), 6.4444, 1e-4);
    EXPECT_NEAR(pump[QStringLiteral("coverage")].toDouble(), 66.01, 0.01);
    EXPECT_NEAR(pump[QStringLiteral("bivalencePoint")].toDouble(), -8.0628, 1e-4);
    EXPECT_FALSE(pump[QStringLiteral("monovalent")].toBool());

    const CliRun covered = run({QStringLiteral("--heat-pump"), QStringLiteral("-7:12,2:12.5"), example2});
    const QJsonObject coveredPump =
        covered.lines[0][QStringLiteral("analysis")][QStringLiteral("heatPump")].toObject();
    EXPECT_TRUE(coveredPump[QStringLiteral("bivalencePoint")].isNull());
    EXPECT_TRUE(coveredPump[QStringLiteral("monovalent")].toBool());
    const CliRun plain = run({QStringLiteral("--analysis"), example2});
    EXPECT_FALSE(plain.lines[0][QStringLiteral("analysis")].toObject().contains(QStringLiteral("heatPump")));
}

TEST_F(CalcCliTest, BadHeatPumpTextIsUsageError)
{
    const QString example2 = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    for (const char* bad : {"", "-7:8", "-7:8,2", "2:8,2:10", "-7:8;2:10", "-7:8,2:-1", "-7:8,5,2:10",
                            "-7:8,2:1e999", "-7:acht,2:10", "-7:8,0x2:10"}) {
        const CliRun r = run({QStringLiteral("--analysis"), QStringLiteral("--heat-pump"),
                              QString::fromLatin1(bad), example2});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_TRUE(r.lines.isEmpty()) << bad;
        EXPECT_TRUE(r.err.contains(QStringLiteral("--heat-pump"))) << bad;
    }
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
    const QString file =
        write(QStringLiteral("blatt.orv"), encodeBuilding(test::workedExample2()) + encodeDesignBlock(sheet));

    const CliRun fromFile = run({QStringLiteral("--analysis"), file});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    const QJsonObject line = fromFile.lines[0];
    const double qn = line[QStringLiteral("BuildingLoad")].toDouble();
    const double bridges = 0.1 * line[QStringLiteral("EnvelopeArea")].toDouble() * 34 / 1000;
    const QJsonObject analysis = line[QStringLiteral("analysis")].toObject();
    const QJsonObject design = analysis[QStringLiteral("design")].toObject();
    EXPECT_EQ(design[QStringLiteral("thermalBridge")].toDouble(), 0.1);
    EXPECT_NEAR(design[QStringLiteral("thermalBridgeLoad")].toDouble(), bridges, 1e-6);
    EXPECT_NEAR(design[QStringLiteral("BuildingLoad")].toDouble(), qn + bridges, 1e-6);
    EXPECT_NEAR(design[QStringLiteral("lockoutFactor")].toDouble(), 24.0 / 22.0, 1e-12);
    EXPECT_NEAR(design[QStringLiteral("requiredCapacity")].toDouble(), (qn + bridges + 1) * 24 / 22, 1e-6);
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
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("heatingLimit")].toInt(), 20);
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("lockoutFactor")].toDouble(), 1.0);
    EXPECT_EQ(again[QStringLiteral("loadLine")].toArray().size(), 35);
    EXPECT_NEAR(again[QStringLiteral("consumption")][QStringLiteral("BuildingLoad")].toDouble(), 6.75, 1e-12);
    EXPECT_EQ(again[QStringLiteral("design")][QStringLiteral("hotWater")].toDouble(), 1.0) << "from the file";

    const CliRun text =
        run({QStringLiteral("--text"), QStringLiteral("--heating-limit"), QStringLiteral("30"), file});
    EXPECT_EQ(text.exitCode, 0);
    for (const char* expected : {"  Heizgrenztemperatur: 20 °C", "  Wärmebrücken: ",
                                 "  Heizlast aus dem Verbrauch: 8,50 kW", "  Heizlast bei 20 °C: 0,00 kW"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.out.toStdString();
}

// The manual page as text: roff's escaped minus signs read as plain ones.
QString manualPage(const char* name)
{
    QFile file(QStringLiteral(ORVENNA_MAN_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

QSet<QString> optionsIn(const QString& text)
{
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-h)\\b"));
    for (auto it = option.globalMatch(text); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// Every key of a JSON value, nested ones included.
void collectKeys(const QJsonValue& value, QSet<QString>& keys)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys << it.key();
            collectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectKeys(item, keys);
    }
}

TEST_F(CalcCliTest, HelpVersionAndManualPageAgree)
{
    const QString manual = manualPage("orvenna-calc.1");
    const CliRun help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QSet<QString> helpOptions = optionsIn(help.out);
    EXPECT_TRUE(helpOptions.contains(QStringLiteral("--version")));
    EXPECT_EQ(helpOptions, optionsIn(manual)) << help.out.toStdString();

    const CliRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    const QString number = QString::fromLatin1(kProgramVersion);
    EXPECT_EQ(version.out, QStringLiteral("orvenna-calc ") + number + QLatin1Char('\n'));
    for (const QString& page : {manual, manualPage("orvenna.1")})
        EXPECT_TRUE(page.contains(QStringLiteral("\"Orvenna ") + number + QLatin1Char('"')));

    // Every key the program writes, the analysis and heat pump included, is explained.
    QSet<QString> keys;
    const QString example2 = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    for (const QJsonObject& line :
         run({QStringLiteral("--heat-pump"), QStringLiteral("-7:8,2:10"), example2}).lines +
             run({QStringLiteral("/nonexistent.orv")}).lines)
        collectKeys(line, keys);
    ASSERT_TRUE(keys.contains(QStringLiteral("bivalencePoint")));
    ASSERT_TRUE(keys.contains(QStringLiteral("message")));
    for (const QString& key : keys)
        EXPECT_TRUE(
            manual.contains(QRegularExpression(QStringLiteral("\\.BR? ") + key + QStringLiteral("\\b"))))
            << "not in the manual page: " << key.toStdString();
}

TEST_F(CalcCliTest, CompareGivesBothLinesAndEveryDifference)
{
    BuildingRecord newWindows = test::workedExample1();
    newWindows.KWindow = 0.65f; // 416 W instead of 832 W
    const QString before = writeBuilding(QStringLiteral("Bestand.orv"), test::workedExample1());
    const QString after = writeBuilding(QStringLiteral("Fenster neu.orv"), newWindows);

    const CliRun r = run({QStringLiteral("--compare"), before, after});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines.size(), 1) << r.out.toStdString();
    const QJsonObject reference = r.lines[0][QStringLiteral("reference")].toObject();
    const QJsonObject variant = r.lines[0][QStringLiteral("variant")].toObject();
    const QJsonObject difference = r.lines[0][QStringLiteral("difference")].toObject();
    EXPECT_EQ(reference[QStringLiteral("file")].toString(), before);
    EXPECT_EQ(variant[QStringLiteral("file")].toString(), after);
    EXPECT_EQ(variant[QStringLiteral("status")].toString(), QStringLiteral("ok"));

    // Every numeric result of a line, with the change worked out from the two lines.
    EXPECT_EQ(difference.size(), reference.size() - 2);
    for (auto it = reference.begin(); it != reference.end(); ++it) {
        if (!it.value().isDouble())
            continue;
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject row = difference[it.key()].toObject();
        const double from = it.value().toDouble(), to = variant[it.key()].toDouble();
        EXPECT_EQ(row[QStringLiteral("reference")].toDouble(), from);
        EXPECT_EQ(row[QStringLiteral("variant")].toDouble(), to);
        EXPECT_NEAR(row[QStringLiteral("change")].toDouble(), to - from, 1e-6 * std::abs(from) + 1e-9);
        if (from == 0)
            EXPECT_TRUE(row[QStringLiteral("percent")].isNull());
        else
            EXPECT_NEAR(row[QStringLiteral("percent")].toDouble(), (to - from) / from * 100, 1e-4);
    }
    const QJsonObject windows = difference[QStringLiteral("LossWindows")].toObject();
    EXPECT_EQ(windows[QStringLiteral("change")].toDouble(), -416);
    EXPECT_EQ(windows[QStringLiteral("percent")].toDouble(), -50);
    EXPECT_TRUE(difference[QStringLiteral("LossGroundWall")].toObject()[QStringLiteral("percent")].isNull());

    const CliRun text = run({QStringLiteral("--text"), QStringLiteral("--compare"), before, after});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Variantenvergleich\nReferenz: Bestand (") + before))
        << text.out.toStdString();
    const QRegularExpression windowRow(QStringLiteral("\nFenster \\(W\\) +832 +416 +-416 +-50,0 %\n"));
    EXPECT_TRUE(text.out.contains(windowRow)) << text.out.toStdString();
}

TEST_F(CalcCliTest, CompareWithoutResultsOrFile)
{
    BuildingRecord incomplete = test::workedExample1();
    incomplete.KRoof = 0;
    const QString ok = writeBuilding(QStringLiteral("ok.orv"), test::workedExample2());
    const QString partial = writeBuilding(QStringLiteral("partial.orv"), incomplete);
    const QString shortFile = write(QStringLiteral("short.orv"), QByteArray(100, '\0'));

    const CliRun r = run({QStringLiteral("--compare"), partial, ok});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0][QStringLiteral("reference")].toObject()[QStringLiteral("status")].toString(),
              QStringLiteral("incomplete"));
    EXPECT_FALSE(r.lines[0].contains(QStringLiteral("difference")));

    for (const QStringList& files : {QStringList{ok, shortFile}, QStringList{dir.filePath("none.orv"), ok}}) {
        const CliRun unreadable = run(QStringList{QStringLiteral("--compare")} + files);
        EXPECT_EQ(unreadable.exitCode, 1);
        ASSERT_EQ(unreadable.lines.size(), 1);
        const QString side = files[0] == ok ? QStringLiteral("variant") : QStringLiteral("reference");
        EXPECT_EQ(unreadable.lines[0][side].toObject()[QStringLiteral("status")].toString(),
                  QStringLiteral("unreadable"));
        EXPECT_FALSE(unreadable.lines[0].contains(QStringLiteral("difference")));
        const CliRun text = run(QStringList{QStringLiteral("--text"), QStringLiteral("--compare")} + files);
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_TRUE(text.out.contains(files[0] == ok
                                          ? QStringLiteral("Die Datei ist zu kurz für eine Gebäudedatei.")
                                          : QStringLiteral("Die Datei wurde nicht gefunden.")))
            << text.out.toStdString();
    }

    EXPECT_EQ(run({QStringLiteral("--compare"), ok}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--compare"), ok, ok, ok}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--compare"), QStringLiteral("--analysis"), ok, ok}).exitCode, 2);
}

} // namespace
