/*
 * Reads and writes the settings file DataSet.kvz in the program directory as one fixed-size record
 * image. loadSettings turns a missing or undecodable file into code 1 or 10 and lays the factory
 * defaults over the record after the read-error message. saveSettings reports every write failure.
 * storeSettings and warnIfSettingsReadOnly share one warning, which a Session flag limits to a
 * single showing per run.
 */
#include "files/settings_file.h"

#include "files/atomic_write.h"
#include "files/program_location.h"
#include "model/dialogs.h"
#include "model/program_files.h"
#include "model/session.h"
#include "model/settings_record.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

QString settingsFilePath(const QString& programDir)
{
    // programDir must already end with a separator, as ProgramLocation provides, because the name
    // is appended directly.
    return programDir + QLatin1String(kSettingsFileName);
}

QString readErrorMessage(const QString& programDir, int readErrors)
{
    // Lines are broken with \r, and the message names whichever code it is given, 1 or 10 from
    // loadSettings.
    return QStringLiteral("FEHLER! Datei DataSet.kvz (Einstellungen/Vorgaben) im Verzeichnis \r") +
           programDir + QStringLiteral(" fehlt oder ist beschädigt.  (Fehlercode: ") +
           QString::number(readErrors) + QStringLiteral(")") + QStringLiteral("\r\r") +
           QStringLiteral("Bitte UNBEDINGT Programm bzw. o.g. Datei neu von Diskette installieren") +
           QStringLiteral("\r") +
           QStringLiteral("Erledigen Sie das umgehend, da das Programm sonst falsch rechnet !");
}

void applyFactorySettingsAfterReadError(SettingsRecord& settings, const QString& programDir, int readErrors,
                                        bool showMessage, Dialogs& dialogs)
{
    if (showMessage)
        dialogs.show(
            {readErrorMessage(programDir, readErrors), QString(), MessageIcon::None, MessageButtons::Ok});
    // Runs whether or not the message was shown, and always after it.
    applyFactoryDefaults(settings, programDir);
}

int loadSettings(SettingsRecord& settings, const QString& programDir, Dialogs& dialogs)
{
    QFile file(settingsFilePath(programDir));
    // A missing file is code 1. The record's values are replaced by the defaults without anything
    // being read.
    if (!file.exists()) {
        applyFactorySettingsAfterReadError(settings, programDir, 1, true, dialogs);
        return 1;
    }
    // Opened for reading only: a write-protected settings file is still good settings.
    std::optional<SettingsRecord> read;
    // A failed open leaves read empty and leads to code 10, the same as a read that decodeSettings
    // refuses.
    if (file.open(QIODevice::ReadOnly))
        read = decodeSettings(file.read(SettingsRecord::Size));
    if (!read) {
        // A short file's bytes still land in the record; the defaults then go over them.
        if (file.isOpen() && file.seek(0)) {
            // For example, a 100-byte file replaces the first 100 bytes of the record's own
            // encoding. The rest keeps the record's previous values until the defaults below go
            // over them.
            QByteArray bytes = encodeSettings(settings);
            const QByteArray partial = file.read(SettingsRecord::Size);
            // Replacing partial.size() bytes with as many keeps bytes at its full encoded length.
            bytes.replace(0, partial.size(), partial);
            settings = *decodeSettings(bytes);
        }
        applyFactorySettingsAfterReadError(settings, programDir, 10, true, dialogs);
        return 10;
    }
    // Moved in only on success, so a failed read leaves the record to the overlay and the defaults
    // above.
    settings = std::move(*read);
    return 0;
}

bool saveSettings(const SettingsRecord& settings, const QString& programDir, Dialogs& dialogs)
{
    // Every failure shows the message, unlike storeSettings, which warns only once per run.
    if (writeFileAtomically(settingsFilePath(programDir), encodeSettings(settings)))
        return true;
    dialogs.show({QStringLiteral("Fehler bei Datenträgerzugriff."), QStringLiteral("Fehler"),
                  MessageIcon::Error, MessageButtons::Ok});
    return false;
}

namespace {

void warnSettingsNotStored(Session& session, Dialogs& dialogs)
{
    // The flag is shared by storeSettings and warnIfSettingsReadOnly, so a read-only file reported
    // at start is not reported again at the first failed store.
    if (session.settingsWriteWarned)
        return;
    session.settingsWriteWarned = true;
    dialogs.show({QStringLiteral("Die Einstellungsdatei ") + settingsFilePath(session.programDir) +
                      QStringLiteral(" kann nicht geschrieben werden.\rGeänderte Einstellungen werden "
                                     "nicht gespeichert."),
                  QStringLiteral("Hinweis!"), MessageIcon::Warning, MessageButtons::Ok});
}

} // namespace

bool storeSettings(Session& session, Dialogs& dialogs)
{
    if (writeFileAtomically(settingsFilePath(session.programDir), encodeSettings(session.settings)))
        return true;
    warnSettingsNotStored(session, dialogs);
    return false;
}

void warnIfSettingsReadOnly(Session& session, Dialogs& dialogs)
{
    const QFileInfo file(settingsFilePath(session.programDir));
    // A missing file gets no warning here, because loadSettings already reports it.
    if (file.exists() && !file.isWritable())
        warnSettingsNotStored(session, dialogs);
}

std::optional<SettingsRecord> readSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A refused record yields nullopt, and no defaults are applied; the caller decides what to do.
    return decodeSettings(file.read(SettingsRecord::Size));
}

void installShippedSettings(const QString& programDir, const QString& shippedSettingsPath)
{
    const QString target = settingsFilePath(programDir);
    // An existing settings file is never overwritten, so this only fills a program directory that
    // has no settings yet.
    if (QFile::exists(target) || !QFile::exists(shippedSettingsPath))
        return;
    auto settings = readSettingsFile(shippedSettingsPath);
    if (!settings)
        return;
    // Only the buildings folder is changed. All other values are written as shipped.
    settings->BuildingsFolder =
        factoryBuildingsFolder(programDir); // the shipped file cannot know where it was installed
    writeFileAtomically(target, encodeSettings(*settings));
}

} // namespace orv
