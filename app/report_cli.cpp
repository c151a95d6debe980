/*
 * Runs the --report command line. It parses the arguments and loads settings from a file, or the
 * factory defaults without one. It then either writes the variant comparison of two building
 * files, or calculates one building file and writes its report, with an analysis page when asked.
 * The QGuiApplication that drawing needs is created only after all files have been read and
 * calculated. Returns 0 when the PDF was written, 1 after a read, calculation or write failure
 * reported on err, and 2 after a usage error.
 */
#include "app/report_cli.h"

#include "app/calc_cli_analysis.h"
#include "app/unreadable_file.h"
#include "print/analysis_report.h"
#include "print/comparison_report.h"

#include "core/automatic_calculation.h"
#include "core/variant_comparison.h"
#include "files/atomic_write.h"
#include "files/building_file.h"
#include "files/settings_file.h"
#include "model/german_numbers.h"
#include "model/program_info.h"
#include "model/session.h"
#include "print/qt/report_pdf.h"

#include <QFile>
#include <QGuiApplication>

namespace orv {

namespace {

const char* kReportUsage =
    "Aufruf: orvenna-calc [--settings DataSet.kvz] --report AUSGABE.pdf DATEI.orv\n"
    "Schreibt den Berechnungsbericht einer Gebäudedatei als PDF (A4, eine Seite).\n"
    "--settings liefert Konstanten, Erhöhung und Bearbeiter; ohne gelten die "
    "Werkseinstellungen.\n"
    "--analysis fügt die Auswertung mit dem Auslegungsblatt der Datei als zweite Seite "
    "an;\nihre Optionen (--heat-pump usw.) wie bei --analysis ohne --report.\n"
    "       orvenna-calc [--settings DataSet.kvz] --report AUSGABE.pdf --compare "
    "REFERENZ.orv VARIANTE.orv\n"
    "Schreibt die Seite Variantenvergleich der beiden Gebäudedateien als PDF.\n";

// The returned 2 is the exit code of every usage error; the reason is printed first, then the
// whole usage text.
int usageError(std::FILE* err, const char* reason)
{
    std::fprintf(err, "orvenna-calc: %s\n", reason);
    std::fputs(kReportUsage, err);
    return 2;
}

void printError(std::FILE* err, const QString& text)
{
    std::fprintf(err, "orvenna-calc: %s\n", text.toLocal8Bit().constData());
}

QString unreadable(const QString& path)
{
    return path + QStringLiteral(": ") + unreadableFileReason(QFile::encodeName(path));
}

// Fonts and the PDF painter need a GUI application, but never a display.
void useOffscreenUnlessSet()
{
    // The platform is set only when the variable is unset or empty, so a caller's choice stands;
    // it must run before the QGuiApplication is constructed, since Qt reads the variable there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool writePdf(std::FILE* err, const QString& path, const QByteArray& pdf)
{
    // An empty PDF counts as a failure and gets the same disk error message as a failed write.
    if (!pdf.isEmpty() && writeFileAtomically(path, pdf))
        return true;
    printError(err, path + QStringLiteral(": Fehler bei Datenträgerzugriff."));
    return false;
}

// The page "Variantenvergleich" of two files; a side without results says why on the page.
int writeComparisonReport(int& argc, char** argv, const QStringList& files, const SettingsRecord& settings,
                          const QString& reportPath, std::FILE* err)
{
    std::vector<ComparedBuilding> sides;
    // Each file is read and calculated in turn; the first unreadable file ends the run with 1
    // before any drawing starts.
    for (const QString& path : files) {
        auto record = readBuildingFile(path);
        if (!record) {
            printError(err, unreadable(path));
            return 1;
        }
        const QString designation = comparedDesignation(*record, displayName(path));
        sides.push_back(calculateForComparison(std::move(*record), settings, designation));
    }
    // sides holds exactly two entries here, because runReportCli only comes here with two files:
    // the reference first, then the variant.
    const VariantComparison comparison = compareBuildings(sides[0], sides[1]);
    useOffscreenUnlessSet();
    // argc is passed by reference because QGuiApplication keeps it for its lifetime; the
    // application must live until the PDF below is built.
    QGuiApplication application(argc, argv);
    const QByteArray pdf =
        pagePdf([&](ReportCanvas& canvas) { drawComparisonPage(canvas, comparison, shortDateToday()); },
                QStringLiteral("Variantenvergleich"));
    return writePdf(err, reportPath, pdf) ? 0 : 1;
}

} // namespace

int runReportCli(int& argc, char** argv, const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    QString settingsPath;
    QString reportPath;
    QStringList files;
    bool analysis = false;
    bool compare = false;
    DesignOptions design;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kReportUsage, out);
            return 0;
        } else if (a == QLatin1String("--version")) {
            std::fprintf(out, "orvenna-calc %s\n", kProgramVersion);
            return 0;
        } else if (a == QLatin1String("--settings") || a == QLatin1String("--report")) {
            // Both options take the next argument as their file name, and the increment skips past
            // it; a missing name is a usage error naming the option.
            if (++i == arguments.size())
                return usageError(err, a == QLatin1String("--report")
                                           ? "--report braucht einen Dateinamen"
                                           : "--settings braucht einen Dateinamen");
            (a == QLatin1String("--report") ? reportPath : settingsPath) = arguments[i];
        } else if (a == QLatin1String("--analysis")) {
            analysis = true;
        } else if (a == QLatin1String("--compare")) {
            compare = true;
        } else if (isDesignOption(a)) {
            // A design option takes the next argument as its value, or an empty string when it is
            // the last argument; parseDesignOption judges either.
            const auto error =
                parseDesignOption(a, ++i == arguments.size() ? QString() : arguments[i], design);
            if (error)
                return usageError(err, error->toUtf8().constData());
            // Any design option turns the analysis page on, so --analysis need not be given with
            // it.
            analysis = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usageError(
                err,
                "mit --report sind nur --settings, --analysis mit seinen Optionen und --compare erlaubt");
        } else {
            files << a;
        }
    }
    // For example, --compare a.orv fails on the file count, while --compare --analysis a.orv b.orv
    // fails on the analysis.
    if (compare && (analysis || files.size() != 2))
        return usageError(err, analysis ? "--analysis gibt es nicht mit --compare"
                                        : "--compare braucht genau zwei Gebäudedateien: REFERENZ VARIANTE");
    if (!compare && files.size() != 1)
        return usageError(err, "--report braucht genau eine Gebäudedatei");

    Session session;
    // Without --settings the factory defaults apply; an unreadable settings file ends the run
    // before any building file is opened.
    if (settingsPath.isEmpty()) {
        applyFactoryDefaults(session.settings, QString());
    } else {
        auto read = readSettingsFile(settingsPath);
        if (!read) {
            printError(err,
                       QStringLiteral("Einstellungsdatei %1 kann nicht gelesen werden").arg(settingsPath));
            return 1;
        }
        session.settings = std::move(*read);
    }

    if (compare)
        return writeComparisonReport(argc, argv, files, session.settings, reportPath, err);

    const QString& buildingPath = files.front();
    auto record = readBuildingFileContents(buildingPath);
    if (!record) {
        printError(err, unreadable(buildingPath));
        return 1;
    }
    session.building = std::move(record->record);
    // The design inputs stored in the file, with the command line's design options applied over
    // them.
    session.design = design.appliedTo(std::move(record->design.inputs));
    const CalcOutcome outcome = calculateStoredBuilding(session.building, session.settings, session.results);
    // A report is written only when the calculation ended with Ok and left valid results;
    // otherwise the refusal text says why.
    if (outcome.status != CalcStatus::Ok || !outcome.resultsValid) {
        printError(err, buildingPath + QStringLiteral(": kein Bericht, ") + calculationRefusalText(outcome));
        return 1;
    }

    useOffscreenUnlessSet();
    QGuiApplication application(argc, argv);
    ReportPage secondPage;
    // The analysis figures are computed once, here, and kept by value in the page; the page reads
    // the building through the session by reference, which lives past the PDF call.
    if (analysis)
        secondPage =
            [figures = analysisFigures(session.building, session.settings, session.results, session.design),
             &session](ReportCanvas& canvas) { drawAnalysisPage(canvas, session.building, figures); };
    const QByteArray pdf = calculationReportPdf(session, shortDateToday(), secondPage);
    return writePdf(err, reportPath, pdf) ? 0 : 1;
}

} // namespace orv
