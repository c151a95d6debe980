// Files per second of orvenna-calc: writes 10,000 building files and times one run over all of them. Then
// the program's file reader against a plain open/read/close loop over the same files in the same run: the
// reader may cost at most twice the plain loop (it did 2.6 times with a status call and a second read).
// Usage: bench_calc_cli [PATH-TO-orvenna-calc]

#include "files/building_file.h"
#include "model/building_record.h"
#include "model/design_inputs.h"
#include "model/example_buildings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The fastest of five passes in µs per file: the first pass of either brings the files into the cache.
template <typename Read> double microsecondsPerFile(const std::vector<QByteArray>& names, Read read)
{
    double best = 1e300;
    for (int pass = 0; pass < 5; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& name : names)
            if (!read(name))
                return -1;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e3 / double(names.size()));
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString calc = argc > 1
                             ? QString::fromLocal8Bit(argv[1])
                             : QCoreApplication::applicationDirPath() + QStringLiteral("/../orvenna-calc");
    constexpr int kFiles = 10000;
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        orv::BuildingRecord r = i % 2 == 0 ? orv::workedExample1() : orv::workedExample2();
        r.BuildingLength = 8 + float(i % 17);
        r.BuildingWidth = 7 + float(i % 5);
        r.BuildingName = QStringLiteral("Haus %1").arg(i);
        const QString path = dir.filePath(QStringLiteral("b%1.orv").arg(i));
        // Every third file carries a design sheet, as files kept by the program do once it is used.
        orv::DesignInputs sheet;
        if (i % 3 == 0) {
            sheet.hotWater = 0.5 + i % 4;
            sheet.pumpP1 = 8;
            sheet.pumpP2 = 10;
        }
        const QByteArray bytes = orv::encodeBuilding(r) + orv::encodeDesignBlock(sheet);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 1;
        files << path;
    }
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    p.start(calc, files);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "orvenna-calc failed\n");
        return 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("orvenna-calc: %d files in %.3f s = %.0f files/s\n", kFiles, seconds, kFiles / seconds);

    std::vector<QByteArray> names;
    for (const QString& path : files)
        names.push_back(QFile::encodeName(path));
    static char buffer[64 * 1024];
    const double plain = microsecondsPerFile(names, [](const QByteArray& name) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        return got > 0;
    });
    const double reader = microsecondsPerFile(
        names, [](const QByteArray& name) { return orv::readBuildingFileBytes(name).has_value(); });
    if (plain <= 0 || reader <= 0) {
        std::fprintf(stderr, "reading the files failed\n");
        return 1;
    }
    std::printf("plain open/read/close: %.2f µs a file; building file reader: %.2f µs a file (%.2f×)\n",
                plain, reader, reader / plain);
    return reader / plain <= 2.0 ? 0 : 1;
}
