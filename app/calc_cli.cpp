/*
 * Runs the command-line heat-load calculation. runCalcCli parses the arguments and loads the
 * settings from a file or the factory defaults. It then reads and calculates each building file
 * through readAndCalculate into a FileResult. Each result becomes one JSON line or a one-line
 * German text summary; with --compare, exactly two files give a single comparison instead.
 * Analysis figures from the design options are spliced into each line afterwards. Output goes to
 * out and errors to err, and the return value is the exit status: 0, 1 for an unreadable settings
 * or building file, 2 for a wrong call.
 */
#include "app/calc_cli.h"

#include "app/calc_cli_analysis.h"
#include "app/calc_cli_compare.h"
#include "app/native_file_name.h"
#include "app/unreadable_file.h"
#include "print/analysis_report.h"

#include "core/automatic_calculation.h"
#include "core/calculation.h"
#include "core/variant_comparison.h"
#include "files/building_file.h"
#include "files/settings_file.h"
#include "model/building_record.h"
#include "model/german_numbers.h"
#include "model/program_info.h"
#include "model/settings_record.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orv {

namespace {

// Printed to out for -h or --help, and to err after an unknown option, a missing settings file
// name or a call without building files.
const char* kUsage =
    "Aufruf: orvenna-calc [--settings DataSet.kvz] [--text] [--analysis [--heat-pump T1:P1,T2:P2]] "
    "DATEI.orv...\n"
    "       orvenna-calc [--settings DataSet.kvz] --report AUSGABE.pdf [--analysis] [--heat-pump T1:P1,T2:P2]"
    " DATEI.orv\n"
    "       orvenna-calc [--settings DataSet.kvz] [--text | --report AUSGABE.pdf] --compare REFERENZ.orv"
    " VARIANTE.orv\n"
    "Berechnet die Heizlast jeder Gebäudedatei und gibt je Datei eine Zeile JSON aus.\n"
    "\n"
    "  --settings DATEI         Konstanten, Erhöhung und Bearbeiter aus dieser Einstellungsdatei;\n"
    "                           ohne gelten die Werkseinstellungen\n"
    "  --text                   je Datei eine kurze Zusammenfassung statt JSON\n"
    "  --analysis               jede JSON-Zeile enthält die Auswertung (Verluste, Auslegungsblatt),\n"
    "                           mit --text folgen ihre Kennwerte als eingerückte Zeilen\n"
    "  --heat-pump T1:P1,T2:P2  zwei Datenblattpunkte einer Wärmepumpe (°C:kW, Dezimalpunkt)\n"
    "  --heating-limit T        Heizgrenztemperatur in °C (ganze Zahl)\n"
    "  --thermal-bridge U       Wärmebrückenzuschlag in W/(m²K)\n"
    "  --hot-water KW           Warmwasserzuschlag in kW\n"
    "  --lockout H              Sperrzeit des Netzbetreibers in Stunden am Tag\n"
    "  --consumption BRENNSTOFF:MENGE[:WIRKUNGSGRAD[:STUNDEN[:WARMWASSERANTEIL]]]\n"
    "                           Verbrauchsabgleich (gas-kwh, gas-m3, oil-l, lpg-l, pellets-kg,\n"
    "                           district-kwh, power-kwh)\n"
    "                           Diese Optionen ersetzen die Werte des Auslegungsblatts der Datei\n"
    "                           (Dezimalpunkt) und schließen --analysis ein.\n"
    "  --report AUSGABE.pdf     schreibt den Berechnungsbericht einer Gebäudedatei als PDF\n"
    "  --compare REF VAR        vergleicht zwei Gebäudedateien (ein JSON-Objekt mit den Unterschieden;\n"
    "                           mit --text eine Tabelle, mit --report die Seite Variantenvergleich)\n"
    "  -h, --help               zeigt diese Hilfe\n"
    "  --version                zeigt die Programmversion\n"
    "\n"
    "Exit-Status: 0 ohne Fehler, 1 wenn eine Datei nicht gelesen werden konnte, 2 bei falschem Aufruf.\n"
    "Mehr in der Handbuchseite orvenna-calc(1).\n";

void appendJsonString(std::string& out, const QString& text)
{
    out += '"';
    for (const char c : text.toStdString()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Always writes a leading comma, so it may only follow an existing member; in jsonObject the file
// and status members come first.
void appendNumber(std::string& out, const char* name, float value)
{
    out += ",\"";
    out += name;
    out += "\":";
    appendJsonNumber(out, value);
}

const char* statusName(CalcStatus status)
{
    switch (status) {
    case CalcStatus::Ok:
        return "ok";
    case CalcStatus::Incomplete:
        return "incomplete";
    case CalcStatus::Implausible:
        return "implausible";
    case CalcStatus::TooLarge:
        return "too-large";
    case CalcStatus::Invalid:
        return "invalid";
    }
    // Reached only for a value outside the listed enumerators.
    return "invalid";
}

// Everything known about one building file. record, results and design are filled only when
// readable is true; otherwise failure holds the reason.
struct FileResult
{
    QString path;
    bool readable = false;
    QString failure; // why the file could not be read
    CalcOutcome outcome;
    BuildingRecord record;
    CalculationResults results;
    DesignInputs design; // the sheet stored with the building
};

// Builds the object without a trailing newline so --compare can nest it. Members come in this
// order: file; status ("unreadable" when the file could not be read); message when non-empty,
// which is the calculation's message or the read failure; then one number per named result, only
// when the outcome says results are shown.
std::string jsonObject(const FileResult& f)
{
    std::string out = "{\"file\":";
    appendJsonString(out, f.path);
    out += ",\"status\":\"";
    out += f.readable ? statusName(f.outcome.status) : "unreadable";
    out += '"';
    const QString message = f.readable ? f.outcome.message : f.failure;
    if (!message.isEmpty()) {
        out += ",\"message\":";
        appendJsonString(out, message);
    }
    if (f.readable && f.outcome.resultsShown) {
        for (const NamedResult& result : namedResults(f.record, f.results))
            appendNumber(out, result.name, result.value);
    }
    out += '}';
    return out;
}

// One line per file; runCalcCli relies on it ending in "}\n" to insert the analysis member before
// the closing brace.
std::string jsonLine(const FileResult& f)
{
    return jsonObject(f) + '\n';
}

FileResult readAndCalculate(const QByteArray& path, const SettingsRecord& settings)
{
    FileResult f;
    f.path = QFile::decodeName(path); // bytes that are no valid text show as U+FFFD
    std::optional<BuildingFileContents> contents;
    // A failure to read the bytes and a failure to decode them both leave contents empty. Both end
    // in the same unreadable state, with the reason worked out from the path.
    if (const auto bytes = readBuildingFileBytes(path))
        contents = decodeBuildingFile(*bytes);
    if (!contents) {
        f.failure = unreadableFileReason(path);
    } else {
        f.readable = true;
        f.record = std::move(contents->record);
        f.design = contents->design.inputs;
        // The calculation runs only on a decoded file. Its outcome decides the status even though
        // the file already counts as readable.
        f.outcome = calculateStoredBuilding(f.record, settings, f.results);
    }
    return f;
}

// Only a readable file whose calculation finished Ok with valid results takes part in the numeric
// difference.
bool comparable(const FileResult& f)
{
    return f.readable && f.outcome.status == CalcStatus::Ok && f.outcome.resultsValid;
}

// An unreadable file carries its read failure. A readable file that is not comparable is still
// passed with its record and results, along with the refusal text for its outcome.
ComparedBuilding comparedBuilding(const FileResult& f)
{
    if (!f.readable)
        return {displayName(f.path), f.failure, {}, {}};
    return calculatedBuilding(f.record, f.results, comparedDesignation(f.record, displayName(f.path)),
                              comparable(f) ? std::nullopt
                                            : std::optional<QString>(calculationRefusalText(f.outcome)));
}

// One JSON object, or the table, for the two files.
std::string comparisonOutput(const FileResult& reference, const FileResult& variant, bool text)
{
    if (text)
        return comparisonTable(compareBuildings(comparedBuilding(reference), comparedBuilding(variant)),
                               reference.path, variant.path);
    std::string out = "{\"reference\":" + jsonObject(reference) + ",\"variant\":" + jsonObject(variant);
    // The difference member is added only when both sides are comparable; otherwise the two
    // objects alone tell why.
    if (comparable(reference) && comparable(variant))
        out += differenceJson(reference.record, reference.results, variant.record, variant.results);
    return out + "}\n";
}

// One line per file, in four cases: unreadable with the reason; shown results with the loads and
// volume, marked when they are not valid; incomplete input; or the outcome's message.
std::string textSummary(const FileResult& f)
{
    QString line = f.path + QStringLiteral(": ");
    if (!f.readable) {
        line += QStringLiteral("nicht lesbar – ") + f.failure;
    } else if (f.outcome.resultsShown) {
        const BuildingRecord& r = f.record;
        line += QStringLiteral("QT = ") + formatNumber("%-0.2n", r.TransmissionLoad) +
                QStringLiteral(" kW, QL = ") + formatNumber("%-0.2n", r.VentilationLoad) +
                QStringLiteral(" kW, QN = ") + formatNumber("%-0.2n", r.BuildingLoad) +
                QStringLiteral(" kW, qN = ") + formatNumber("%-0.2n", r.SpecificLoad) +
                QStringLiteral(" W/m², V = ") + formatNumber("%-0.0n", r.BuildingVolume) +
                QStringLiteral(" m³");
        if (!f.outcome.resultsValid)
            line += QStringLiteral(" (unrealistisch groß)");
    } else if (f.outcome.status == CalcStatus::Incomplete) {
        line += QStringLiteral("Eingaben unvollständig");
    } else {
        // Carriage returns in the message become spaces.
        line += QString(f.outcome.message).replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    return line.toStdString() + '\n';
}

} // namespace

// Arguments are read left to right and the first error ends the run. So "--bogus --help" exits 2,
// while "--help --bogus" prints the help and exits 0. Any argument not starting with "--", other
// than -h, is taken as a building file.
int runCalcCli(const QList<QByteArray>& arguments, std::FILE* out, std::FILE* err)
{
    QByteArray settingsPath;
    bool text = false;
    bool analysis = false;
    bool compare = false;
    DesignOptions design;
    QList<QByteArray> files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString a = QFile::decodeName(arguments[i]);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, out);
            return 0;
        } else if (a == QLatin1String("--version")) {
            std::fprintf(out, "orvenna-calc %s\n", kProgramVersion);
            return 0;
        } else if (a == QLatin1String("--settings")) {
            // The value is the next argument whatever it looks like, so "--settings --text" takes
            // "--text" as the file name.
            if (++i == arguments.size()) {
                std::fputs("orvenna-calc: --settings braucht einen Dateinamen\n", err);
                std::fputs(kUsage, err);
                return 2;
            }
            settingsPath = arguments[i];
        } else if (a == QLatin1String("--text")) {
            text = true;
        } else if (a == QLatin1String("--analysis")) {
            analysis = true;
        } else if (a == QLatin1String("--compare")) {
            compare = true;
        } else if (isDesignOption(a)) {
            // A design option at the end of the list is parsed with an empty value, which every
            // design option rejects, so a missing value is reported like a bad one. Each accepted
            // design option also switches analysis on.
            const std::optional<QString> error =
                ++i == arguments.size() ? parseDesignOption(a, QString(), design)
                                        : parseDesignOption(a, QFile::decodeName(arguments[i]), design);
            if (error) {
                std::fprintf(err, "orvenna-calc: %s\n", error->toUtf8().constData());
                return 2;
            }
            analysis = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            std::fprintf(err, "orvenna-calc: unbekannte Option %s\n", a.toLocal8Bit().constData());
            std::fputs(kUsage, err);
            return 2;
        } else {
            files << arguments[i];
        }
    }
    // Checked after the whole list, so the order of the options does not matter. Design options
    // count as --analysis here because they set it.
    if (compare && (analysis || files.size() != 2)) {
        std::fputs(analysis
                       ? "orvenna-calc: --analysis gibt es nicht mit --compare\n"
                       : "orvenna-calc: --compare braucht genau zwei Gebäudedateien: REFERENZ VARIANTE\n",
                   err);
        return 2;
    }
    if (files.isEmpty()) {
        std::fputs("orvenna-calc: keine Gebäudedatei angegeben\n", err);
        std::fputs(kUsage, err);
        return 2;
    }

    // A settings file that cannot be opened or decoded stops the run with status 1 before any
    // building is read. Only the first SettingsRecord::Size bytes are decoded.
    SettingsRecord settings;
    if (settingsPath.isEmpty()) {
        applyFactoryDefaults(settings, QString());
    } else {
        QFile file;
        std::optional<SettingsRecord> read;
        if (openByNativeName(file, settingsPath))
            read = decodeSettings(file.read(SettingsRecord::Size));
        if (!read) {
            std::fprintf(err, "orvenna-calc: Einstellungsdatei %s kann nicht gelesen werden\n",
                         QFile::decodeName(settingsPath).toLocal8Bit().constData());
            return 1;
        }
        settings = std::move(*read);
    }

    // Both files are calculated with the same settings. Only an unreadable file makes the status
    // 1; a calculation that fails still exits 0.
    if (compare) {
        const FileResult reference = readAndCalculate(files[0], settings);
        const FileResult variant = readAndCalculate(files[1], settings);
        const std::string output = comparisonOutput(reference, variant, text);
        std::fwrite(output.data(), 1, output.size(), out);
        return reference.readable && variant.readable ? 0 : 1;
    }

    // An unreadable file sets status 1 but the loop goes on, so every file still gets its line.
    int exitCode = 0;
    for (const QByteArray& path : files) {
        const FileResult f = readAndCalculate(path, settings);
        if (!f.readable)
            exitCode = 1;
        std::string line = text ? textSummary(f) : jsonLine(f);
        // Analysis figures are made only for Ok outcomes. The command-line options are laid over
        // the sheet stored in each file separately.
        if (analysis && f.readable && f.outcome.status == CalcStatus::Ok) {
            const AnalysisFigures figures =
                analysisFigures(f.record, settings, f.results, design.appliedTo(f.design));
            // With --text the indented figures follow the summary line. In JSON the member goes
            // before the final "}\n", so it ends up inside the object.
            if (text)
                line += analysisText(figures);
            else
                line.insert(line.size() - 2, analysisJson(figures));
        }
        std::fwrite(line.data(), 1, line.size(), out);
    }
    return exitCode;
}

} // namespace orv
