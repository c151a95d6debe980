// orvenna-calc on single files: statuses, damaged and unreadable files, settings, usage.

#include "app/calc_cli_fixture.h"

using namespace calc_cli_test;

namespace {

// Seven files go into one run, which gives one line each in argument order. The unreadable files
// make the exit code 1.
TEST_F(CalcCliTest, OneLinePerFileWithEveryStatus)
{
    BuildingRecord incomplete = test::workedExample1();
    incomplete.KRoof = 0;
    BuildingRecord implausible = test::workedExample1();
    implausible.KOuterWall = 11;
    BuildingRecord tooLarge = test::workedExample1();
    // Large dimensions push the load past the plausibility limit that the message names.
    tooLarge.BuildingLength = tooLarge.BuildingWidth = 2000;
    tooLarge.HeatedHeight = 300;
    BuildingRecord damaged = test::workedExample1();
    // A NaN makes the line invalid rather than incomplete.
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
    // An incomplete line carries no results. With the checks on, a too-large line carries none
    // either.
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
    // The copy is patched in place, so offset must leave at least four bytes before the end.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}
QByteArray withSingle(QByteArray bytes, qsizetype offset, float value)
{
    // bit_cast keeps the float's bit pattern, so NaN, infinities and values below the normal range
    // reach the file unchanged.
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
    // Leaving only WriteOwner removes read permission for the owner.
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
        // A null message marks a locked file that turned out readable. For that case only a
        // successful JSON run is expected.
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
        // The text form is the path, an en dash and the same message as in the JSON line.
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
        // Every case overwrites the same damaged.orv. Settings options, if a case has any, come
        // before the file.
        const CliRun r = run(c.extra + QStringList{write(QStringLiteral("damaged.orv"), c.bytes)});
        ASSERT_EQ(r.lines.size(), 1) << c.name << r.out.toStdString();
        const QJsonObject line = r.lines[0];
        EXPECT_EQ(line[QStringLiteral("status")].toString(), QStringLiteral("invalid")) << c.name;
        EXPECT_TRUE(line[QStringLiteral("message")].toString().contains(QString::fromUtf8(c.message)))
            << c.name << line[QStringLiteral("message")].toString().toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("BuildingLoad"))) << c.name;
        // No invalid value may leak into the output as infinity text.
        EXPECT_FALSE(r.out.contains(QStringLiteral("inf"))) << c.name;
    }
}

// Decoded, the invalid byte turns into U+FFFD and names another file: building and settings are
// opened from the argument's bytes, and the JSON shows the name as valid text.
TEST_F(CalcCliTest, FileNamesThatAreNotUtf8AreRead)
{
    const auto writeRaw = [this](const char* name, const QByteArray& bytes) {
        // fopen with the encoded directory and the raw name creates the file under exactly these
        // bytes, including the byte that is not valid UTF-8.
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
    // In sh -c, $0 is the program and $1 the directory. printf '\344' inserts the raw byte into
    // both names.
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
    // The 10 % load increase from the settings raises worked example 1's 5,9620 kW by a factor of
    // 1,1.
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
    // With the plausibility checks off, even the too-large building leaves the exit code at 0.
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_NEAR(r.lines[0][QStringLiteral("BuildingLoad")].toDouble(), 5.9620 * 1.1, 1e-4);
    // With the checks off a too-large load is still shown, but marked.
    EXPECT_EQ(r.lines[1][QStringLiteral("status")].toString(), QStringLiteral("too-large"));
    EXPECT_TRUE(r.lines[1].contains(QStringLiteral("BuildingLoad")));

    const CliRun bad = run(
        {QStringLiteral("--settings"), write(QStringLiteral("short.kvz"), QByteArray(100, '\0')), building});
    // An unreadable settings file stops the run before any building is read: exit 1, no JSON
    // lines, and a message on standard error.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.lines.isEmpty());
    EXPECT_FALSE(bad.err.isEmpty());
}

TEST_F(CalcCliTest, UsageAndTextSummary)
{
    // No arguments, an unknown option, or --settings without a value all give exit 2.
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
    // The text summary uses decimal commas and gives QT, QL, QN and qN in one line per file.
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
    // The shipped examples give the same loads as the worked examples that the other tests build.
    EXPECT_NEAR(r.lines[0][QStringLiteral("BuildingLoad")].toDouble(), 5.9620, 5e-5);
    EXPECT_NEAR(r.lines[1][QStringLiteral("BuildingLoad")].toDouble(), 9.7625, 5e-5);
}

} // namespace
