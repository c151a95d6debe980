// orvenna-calc --compare.

#include "app/calc_cli_fixture.h"

using namespace calc_cli_test;

namespace {

// Two copies of worked example 1 differ only in the window k value. It is chosen so that the
// window loss drops from 832 to 416 W.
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
        // The tolerance is relative with a small absolute floor, so results that are zero still
        // compare.
        EXPECT_NEAR(row[QStringLiteral("change")].toDouble(), to - from, 1e-6 * std::abs(from) + 1e-9);
        // A zero reference has no percentage, so percent is null. The ground-wall row below shows
        // this case.
        if (from == 0)
            EXPECT_TRUE(row[QStringLiteral("percent")].isNull());
        else
            EXPECT_NEAR(row[QStringLiteral("percent")].toDouble(), (to - from) / from * 100, 1e-4);
    }
    const QJsonObject windows = difference[QStringLiteral("LossWindows")].toObject();
    EXPECT_EQ(windows[QStringLiteral("change")].toDouble(), -416);
    EXPECT_EQ(windows[QStringLiteral("percent")].toDouble(), -50);
    // Worked example 1 has no ground-wall loss, so this row's percent is null.
    EXPECT_TRUE(difference[QStringLiteral("LossGroundWall")].toObject()[QStringLiteral("percent")].isNull());

    const CliRun text = run({QStringLiteral("--text"), QStringLiteral("--compare"), before, after});
    EXPECT_EQ(text.exitCode, 0);
    // The text form names the reference by its base name without extension, followed by the full
    // path in parentheses.
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Variantenvergleich\nReferenz: Bestand (") + before))
        << text.out.toStdString();
    // The columns are reference, variant, change and percent, all written with a decimal comma.
    const QRegularExpression windowRow(QStringLiteral("\nFenster \\(W\\) +832 +416 +-416 +-50,0 %\n"));
    EXPECT_TRUE(text.out.contains(windowRow)) << text.out.toStdString();
}

// An incomplete side still gives a line, but that line has no difference. An unreadable side makes
// the exit code 1.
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

    // The bad file sits on a different side in each pair: a 100-byte file as the variant, and a
    // missing file as the reference.
    for (const QStringList& files : {QStringList{ok, shortFile}, QStringList{dir.filePath("none.orv"), ok}}) {
        const CliRun unreadable = run(QStringList{QStringLiteral("--compare")} + files);
        EXPECT_EQ(unreadable.exitCode, 1);
        ASSERT_EQ(unreadable.lines.size(), 1);
        // The side to check follows from which position holds the good file.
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

    // --compare takes exactly two files and cannot be combined with --analysis.
    EXPECT_EQ(run({QStringLiteral("--compare"), ok}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--compare"), ok, ok, ok}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--compare"), QStringLiteral("--analysis"), ok, ok}).exitCode, 2);
}

} // namespace
