// Any bytes as a settings file: decoded, round-tripped with the read image, and then used as the program
// uses settings: the worked examples calculated, shown and drawn with them, and orvenna-calc --settings.

#include "fuzz_checks.h"

#include "files/settings_file.h"
#include "model/example_buildings.h"
#include "model/settings_record.h"
#include "print/calculation_report.h"

#include <cstdint>

using namespace orv;
using namespace orv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both worked examples are written to scratch files once per process. They serve as the
    // building arguments of the calculator run below.
    static const QString example1 = [] {
        const QString path = scratchPath(QStringLiteral("example1.orv"));
        writeScratch(path, encodeBuilding(workedExample1()));
        return path;
    }();
    static const QString example2 = [] {
        const QString path = scratchPath(QStringLiteral("example2.orv"));
        writeScratch(path, encodeBuilding(workedExample2()));
        return path;
    }();

    // The raw input also goes to a scratch file, so the file reader and the command line see the
    // same bytes that decodeSettings gets.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = scratchPath(QStringLiteral("DataSet.kvz"));
    writeScratch(path, bytes);

    const auto decoded = decodeSettings(bytes);
    // Decoding succeeds exactly when at least SettingsRecord::Size bytes are given. Longer inputs
    // are accepted too.
    require(decoded.has_value() == (bytes.size() >= SettingsRecord::Size),
            "decode accepts exactly the long files");
    const auto read = readSettingsFile(path);
    require(read.has_value() == decoded.has_value(), "file reader and decoder disagree");
    // The calculator runs before the decode result is looked at, so a file it cannot read also
    // goes through the command-line path.
    runCalc({QStringLiteral("--settings"), path, QStringLiteral("--analysis"), example1, example2});
    if (!decoded)
        return 0;

    const QByteArray encoded = encodeSettings(*decoded);
    // Re-encoding must give the canonical image of the input under the settings layout. That image
    // must then come back unchanged through a second decode and encode, and through the file
    // reader.
    requireSameBytes(encoded, canonicalImage(bytes, settingsLayout()), "encode(decode(bytes))");
    requireSameBytes(encodeSettings(*decodeSettings(encoded)), encoded, "decode(encode(record))");
    requireSameBytes(encodeSettings(*read), encoded, "read file");
    SettingsRecord settings = *decoded;
    // Texts are scrubbed on a copy before they are shown or drawn.
    scrubTexts(settings);
    requireFiniteText(loadIncreaseNotice(settings.LoadIncreasePercent), "load increase notice");
    requireFiniteText(temperatureLine(settings.DefaultRoomTemperature, settings.DefaultOutdoorTemperature),
                      "temperature line");
    for (BuildingRecord building : {workedExample1(), workedExample2()}) {
        CalculationResults results;
        // A worked example that fails under these settings is skipped; only valid results are
        // drawn.
        const CalcOutcome outcome = calculateAndCheck(building, settings, results);
        if (!outcome.resultsValid)
            continue;
        RecordingCanvas canvas;
        drawCalculationReport(canvas, building, results, settings, QStringLiteral("11.12.26"));
        checkDrawing(canvas, "report text");
    }
    return 0;
}
