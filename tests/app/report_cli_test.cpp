/*
 * Runs the built command-line program as a child process and checks its exit code, its error
 * output and the PDF it writes. The fixture keeps a temporary directory, the report path inside
 * it, and the exit code and error text of the most recent run; each call to run overwrites these.
 * The text checks read the PDF through pdftotext. When that tool is missing, each test skips once
 * the exit code and file checks are done. In the cases shown, 0 means a report was written, 1 a
 * file or input that cannot be reported, and 2 a wrong combination of arguments.
 */
#include "model/building_record.h"
#include "model/settings_record.h"
#include "support/worked_examples.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class ReportCliTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir exists before its path is used here.
    // The fixture never creates this file; only a successful report run writes it.
    QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    // Stays -1 until a run finishes and is set back to -1 when the program does not exit normally.
    int exitCode = -1;
    QString err;

    // Writes the bytes into a file in the temporary directory and returns its path. A failed open
    // is recorded without stopping the test, and the path is still returned.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A fatal assertion in this void helper leaves only run. If the program takes longer than 60
    // s, the test goes on with the exitCode and err of the previous run.
    void run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(ORVENNA_CALC), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        // A crash gives -1, so it can never match any expected 0, 1 or 2.
        exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        err = QString::fromUtf8(p.readAllStandardError());
    }

    // The PDF's text in reading order; skips the test where poppler's tools are not installed.
    static QString pdfText(const QString& path)
    {
        // The result is empty when pdftotext is not on the search path. The empty text returned
        // then tells the caller to skip; a PDF with no text at all would skip the same way.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return {};
        QProcess p;
        // -layout keeps the report's columns on their lines, and "-" sends the text to standard
        // output. pdftotext ends each page with a form feed, which the tests count as pages.
        p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(ReportCliTest, WritesTheOnePageReportOfTheSecondWorkedExample)
{
    run({QStringLiteral("--report"), pdf, QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv")});
    ASSERT_EQ(exitCode, 0) << err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks the PDF header before the optional text checks, so a missing pdftotext still leaves a
    // real check that the file is a PDF.
    ASSERT_TRUE(file.read(5).startsWith("%PDF-"));

    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    for (const char* expected : {"Heizlastberechnung",
                                 "über die Hüllfläche",
                                 "Gebäudeinformationen",
                                 "Beispiel 2 - Haus mit Keller",
                                 "Gebäudeangaben",
                                 "KELLER BEHEIZT",
                                 "DACHRAUM BEHEIZT",
                                 "Ergebnisse der Heizlastberechnung",
                                 "Flächen-/Volumenergebnisse",
                                 "0,40 W/(m²K)",
                                 "1,20 m²K/W",
                                 "7,67 kW",
                                 "4,19 kW",
                                 "QN = QT + 0,5 x QL =",
                                 "9,76 kW",
                                 "40,18 W/m²",
                                 "355 m²",
                                 "geschätzte Gebäudenutzfläche (75%):",
                                 "960 m³",
                                 "kvz Orvenna"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(ReportCliTest, AnalysisAddsTheSecondPage)
{
    // The heat-pump points are the 8 and 10 kW capacities that AnalysisFiguresTest solves by hand,
    // which give the bivalence point −8,1 °C and 66,0 % coverage expected below.
    run({QStringLiteral("--report"), pdf, QStringLiteral("--analysis"), QStringLiteral("--heat-pump"),
         QStringLiteral("-7:8,2:10"), QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv")});
    ASSERT_EQ(exitCode, 0) << err.toStdString();
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << "two pages";
    // Takes everything after the first form feed, that is, the second page and the empty remainder
    // after its closing form feed.
    const QString second = text.section(QLatin1Char('\f'), 1);
    for (const char* expected :
         {"Auswertung", "Verteilung der Wärmeverluste", "Heizlast über der Außentemperatur",
          "Bivalenzpunkt:", "-8,1 °C", "66,0 %", "Randbedingungen",
          "Normaußentemperatur θa:", "Heizgrenztemperatur θHG:", "kvz Orvenna"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(expected))) << expected;

    // Both capacity points are given at the same temperature, which the program refuses as a usage
    // error. The PDF from the first run still exists, so the file is not checked here.
    run({QStringLiteral("--report"), pdf, QStringLiteral("--heat-pump"), QStringLiteral("2:8,2:10"),
         QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv")});
    EXPECT_EQ(exitCode, 2);
}

TEST_F(ReportCliTest, SettingsGiveTheEditorAndTheIncrease)
{
    SettingsRecord settings = test::standardSettings();
    settings.EditorName = QStringLiteral("Erika Müller");
    settings.LoadIncreasePercent = 10;
    // The settings are encoded into their own file and handed over with --settings, in place of
    // the standard settings the other tests rely on.
    const QString settingsPath = write(QStringLiteral("DataSet.kvz"), encodeSettings(settings));
    const QString building = write(QStringLiteral("haus.orv"), encodeBuilding(test::workedExample1()));

    run({QStringLiteral("--settings"), settingsPath, QStringLiteral("--report"), pdf, building});
    ASSERT_EQ(exitCode, 0) << err.toStdString();
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Erika Müller")));
    EXPECT_TRUE(text.contains(QStringLiteral("6,56 kW"))) << "QN 5,962 kW raised by 10 %";
}

TEST_F(ReportCliTest, RefusesWhatCannotBeReported)
{
    BuildingRecord incomplete = test::workedExample1();
    // A window k-value of 0 counts as a missing input.
    incomplete.KWindow = 0;
    BuildingRecord implausible = test::workedExample1();
    // One above the limit of 10 that the message quotes.
    implausible.KOuterWall = 11;
    const QString incompletePath = write(QStringLiteral("leer.orv"), encodeBuilding(incomplete));
    const QString implausiblePath = write(QStringLiteral("hoch.orv"), encodeBuilding(implausible));
    // 100 zero bytes, too short to be read as a building file.
    const QString shortPath = write(QStringLiteral("kurz.orv"), QByteArray(100, '\0'));
    BuildingRecord warmOutside = test::workedExample1();
    // The room is colder than outside, so the program refuses the file.
    warmOutside.RoomTemperature = 10;
    warmOutside.OutsideTemperature = 20;
    const QString warmPath = write(QStringLiteral("warm.orv"), encodeBuilding(warmOutside));
    const QString good = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel1.orv");

    // Each row gives the arguments, the expected exit code and a piece of text that must appear in
    // the error output. Rows with 1 fail on a file or its content; rows with 2 fail on the
    // arguments alone.
    const struct
    {
        QStringList args;
        int exitCode;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--report"), pdf, incompletePath}, 1, "Eingaben unvollständig"},
        {{QStringLiteral("--report"), pdf, implausiblePath}, 1, "(> 10)"},
        {{QStringLiteral("--report"), pdf, shortPath}, 1, "zu kurz für eine Gebäudedatei"},
        {{QStringLiteral("--report"), pdf, dir.filePath(QStringLiteral("fehlt.orv"))}, 1, "nicht gefunden"},
        {{QStringLiteral("--report"), pdf, warmPath}, 1, "Raumtemperatur muss über"},
        {{QStringLiteral("--report"), pdf, good, good}, 2, "genau eine Gebäudedatei"},
        {{QStringLiteral("--text"), QStringLiteral("--report"), pdf, good}, 2, "nur --settings"},
        {{good, QStringLiteral("--report")}, 2, "--report braucht einen Dateinamen"},
        {{QStringLiteral("--report"), dir.filePath(QStringLiteral("fehlt/bericht.pdf")), good},
         1,
         "Fehler bei Datenträgerzugriff."},
    };
    for (const auto& c : cases) {
        run(c.args);
        EXPECT_EQ(exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        // Every row uses the same report path, and nothing in this test writes it. A run that left
        // a file behind would therefore also fail every later row.
        EXPECT_FALSE(QFile::exists(pdf)) << c.args.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(ReportCliTest, CompareWritesTheComparisonPage)
{
    const QString before = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel1.orv");
    const QString after = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    // The difference is 9,7625 − 5,962 = 3,8005 kW, which is +3,80 kW and +63,7 % of 5,962 kW.
    run({QStringLiteral("--report"), pdf, QStringLiteral("--compare"), before, after});
    ASSERT_EQ(exitCode, 0) << err.toStdString();
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    for (const char* expected :
         {"Variantenvergleich", "Beispiel 1 - Einfamilienhaus", "Beispiel 2 - Haus mit Keller",
          "Norm-Heizlast QN (kW)", "5,96", "9,76", "+3,80", "+63,7 %", "Wärmeverluste im Vergleich"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    const QString shortPath = write(QStringLiteral("kurz.orv"), QByteArray(100, '\0'));
    // A new output path is used because the first run's PDF exists, so only a fresh path can show
    // that a failed comparison writes nothing.
    const QString other = dir.filePath(QStringLiteral("anders.pdf"));
    run({QStringLiteral("--report"), other, QStringLiteral("--compare"), before, shortPath});
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(err.contains(QStringLiteral("kurz.orv: Die Datei ist zu kurz für eine Gebäudedatei.")));
    EXPECT_FALSE(QFile::exists(other));
    // --compare with a single building is an argument error.
    run({QStringLiteral("--report"), other, QStringLiteral("--compare"), before});
    EXPECT_EQ(exitCode, 2);
}

} // namespace
