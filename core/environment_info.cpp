/*
 * Gathers the file-system and file-date facts and formats the program's environment information as
 * one message text. diskFigures and lastChange read the system through QStorageInfo and QFileInfo.
 * environmentInformation only formats an EnvironmentFacts value. A missing date or an unknown disk
 * size becomes a fixed text instead of a number.
 */
#include "core/environment_info.h"

#include "model/german_numbers.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace orv {

DiskFigures diskFigures(const QString& path)
{
    const QStorageInfo storage(path);
    // The path stands in as the name so the message still names what was asked about.
    if (!storage.isValid() || !storage.isReady() || storage.bytesTotal() <= 0)
        return {path, 0, 0};
    return {storage.rootPath(), storage.bytesTotal(), storage.bytesAvailable()};
}

std::optional<QDateTime> lastChange(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return info.lastModified();
}

QString environmentInformation(const EnvironmentFacts& f)
{
    // The blanks inside the labels line the values up in the program's message font.
    const QString changed = f.settingsChanged
                                ? f.settingsChanged->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                : QStringLiteral("(Datei fehlt)");
    const QString disk = QStringLiteral("Laufwerk ") + f.disk.name + QLatin1Char(':');
    // The totalBytes value doubles as the marker for an unknown disk. It also keeps the free-space
    // percentage from dividing by zero.
    const bool measured = f.disk.totalBytes > 0;
    const QString unknown = QStringLiteral("unbekannt");

    QStringList lines;
    lines << QStringLiteral("PROGRAMM- UND SYSTEMINFORMATIONEN:") << QString()
          << QStringLiteral("Programmversion:                       ") + f.version;
    lines << QString() << QStringLiteral("EINSTELLUNGSDATEI: ")
          << QStringLiteral("Datei korrekt?                              ") +
                 (f.settingsReadErrors == 0 ? QStringLiteral("JA - Fehlercode: ")
                                            : QStringLiteral("NEIN - Fehlercode: ")) +
                 QString::number(f.settingsReadErrors);
    lines << QStringLiteral("Letzte Änderung an dieser:          ") + changed;
    lines << QString() << QStringLiteral("Aktueller Programmpfad:              ") + f.programDir
          << QStringLiteral("Eingestellter Dateipfad:                ") + f.buildingsFolder;
    // The program calls the vertical extent horizontal, as its window-enlargement settings do.
    lines << QString()
          << QStringLiteral("Horizontale Bildschirmgröße:        ") + QString::number(f.screen.height()) +
                 QStringLiteral(" Pixel")
          << QStringLiteral("Vertikale Bildschirmgröße:            ") + QString::number(f.screen.width()) +
                 QStringLiteral(" Pixel");
    lines << QString()
          << QStringLiteral("Gesamt ") + disk + QStringLiteral("                     ") +
                 (measured
                      ? formatNumber("%-0.0n", double(f.disk.totalBytes) / 1000.0) + QStringLiteral(" KByte")
                      : unknown)
          << QStringLiteral("Frei auf ") + disk + QStringLiteral("                     ") +
                 (measured ? formatNumber("%-0.0n", double(f.disk.freeBytes) / 1000.0) +
                                 QStringLiteral(" KByte  = ") +
                                 formatNumber("%-0.1n",
                                              double(f.disk.freeBytes) / double(f.disk.totalBytes) * 100.0) +
                                 QLatin1Char('%')
                           : unknown);
    // The lines are joined with a carriage return, not a newline.
    return lines.join(QLatin1Char('\r'));
}

} // namespace orv
