/*
 * Carries out the building-file commands of the main window on the shared Session. Each command
 * first asks the safety question, which reads the window's inputs into the record, then reads or
 * writes the file, and only then updates the session's record, design inputs and FileState, and
 * the window through BuildingView. Opening reads a file whole before the record is replaced, and
 * reports a broken or foreign design block through Dialogs. A foreign file sets foreignFile, which
 * keeps saveAllowed false, so Save falls through to Save As. The last building is kept in an
 * automatic file in the program folder and reopened as an unnamed building.
 */
#include "files/building_files.h"

#include "core/building_presentation.h"
#include "core/building_view.h"
#include "core/results_display.h"
#include "files/building_file.h"
#include "files/recent_files.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/program_files.h"
#include "model/program_info.h"
#include "model/session.h"

namespace orv {

namespace {

// Shown when a building file cannot be written; kReadError is for a file picked in the file dialog
// that cannot be read.
const Message kWriteError{QStringLiteral("Fehler bei Datenträgerzugriff."), QStringLiteral("Fehler"),
                          MessageIcon::Error, MessageButtons::Ok};
const Message kReadError{QStringLiteral("Fehler bei Dateizugriff."), QStringLiteral("Fehler"),
                         MessageIcon::Error, MessageButtons::Ok};

// Used both when opening and by readBuildingBeside, through reportDesignBlock, for a file whose
// bytes after the record are no design block this program reads.
Message foreignFileMessage(const QString& path)
{
    return {QStringLiteral("Die Datei ") + path +
                QStringLiteral(" ist keine Gebäudedatei dieses Programms.\rSie wird nicht "
                               "überschrieben: Speichern fragt nach einem neuen Dateinamen."),
            QStringLiteral("Hinweis!"), MessageIcon::Information, MessageButtons::Ok};
}

// The read error for a file named by its path rather than picked in a dialog: a recent-file entry,
// the command line or the automatic file.
Message unreadableByPathMessage(const QString& path)
{
    return {QStringLiteral("FEHLER! Datei ") + path + QStringLiteral(" ist nicht lesbar."),
            QStringLiteral("Information"), MessageIcon::Information, MessageButtons::Ok};
}

// Tells what a building file carries beyond its record. Returns whether the file is foreign: read, but
// never written over.
bool reportDesignBlock(Dialogs& dialogs, const QString& path, const DesignBlock& design)
{
    // Shows at most one message. A broken or foreign block is reported as such, out-of-range
    // values only for a block that was read, and a clean block shows nothing.
    if (design.state == DesignBlockState::Broken)
        dialogs.show(
            {QStringLiteral("Die Auslegungsdaten (Wärmepumpe, Verbrauchsabgleich) der Datei ") + path +
                 QStringLiteral(" konnten nicht gelesen werden; es gelten die Vorgabewerte.\rSie wird "
                                "nicht überschrieben: Speichern fragt nach einem neuen Dateinamen."),
             QStringLiteral("Hinweis!"), MessageIcon::Information, MessageButtons::Ok});
    else if (design.state == DesignBlockState::Foreign)
        dialogs.show(foreignFileMessage(path));
    else if (design.valuesOutOfRange > 0)
        dialogs.show({QStringLiteral("Die Datei ") + path +
                          QStringLiteral(" enthält Auslegungswerte außerhalb ihres Bereichs; für sie "
                                         "gelten die Vorgabewerte."),
                      QStringLiteral("Hinweis!"), MessageIcon::Information, MessageButtons::Ok});
    // Agrees with BuildingFileContents::foreign(). Only the state counts, so a file with
    // out-of-range values may still be written over.
    return design.state == DesignBlockState::Broken || design.state == DesignBlockState::Foreign;
}

// The designation is proposed with its extension, so that a "." inside it is not taken for one,
// and without "/", which the dialog would take for a folder.
QString proposedFileName(const BuildingRecord& b)
{
    // Proposes nothing for a building without information or without a designation, or one still
    // named as the kept last building, so that the dialog starts without a name.
    if (!b.HasBuildingInfo || b.BuildingName.isEmpty() ||
        b.BuildingName == lastBuildingDesignation(b.LastBuildingDate))
        return QString();
    QString name = b.BuildingName;
    // For example, "Haus A/B" is proposed as "Haus A-B.orv".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".orv");
}

} // namespace

BuildingFiles::BuildingFiles(Session& session, Dialogs& dialogs, BuildingView& view)
    : m_session(session), m_dialogs(dialogs), m_view(view)
{
}

bool BuildingFiles::askSafetyQuestion(bool closing)
{
    // Reads the inputs first so that the modified flag and isEmptyBuilding see what is typed now.
    // The result is ignored: an input error does not stop the question.
    m_view.readInputsIntoRecord();
    if (!m_session.settings.AskSaveBeforeDiscard || !m_session.file.BuildingModified)
        return true;
    // An empty building has nothing worth keeping, even when it is marked modified.
    if (isEmptyBuilding(m_session.building))
        return true;
    const MessageAnswer answer =
        m_dialogs.show({QStringLiteral("Gebäudedaten wurden noch nicht gespeichert. Speichern?"),
                        closing ? QStringLiteral("Programm beenden...") : QStringLiteral("Hinweis!"),
                        MessageIcon::Warning, MessageButtons::YesNoCancel});
    switch (answer) {
    case MessageAnswer::Yes:
        // One attempt only: a failed quick save does not fall back to the dialog.
        saveBuilding();
        // saveBuilding may end in the Save As dialog. A cancelled or failed save leaves
        // BuildingSaved false, so the building is kept.
        return m_session.file.BuildingSaved;
    case MessageAnswer::No:
        return true;
    // Cancel, or any other answer, keeps the building.
    default:
        return false;
    }
}

void BuildingFiles::resetBuilding()
{
    presentNewBuilding(m_session, m_view);
}

void BuildingFiles::showBuilding()
{
    presentLoadedBuilding(m_session, m_view);
}

void BuildingFiles::startNewBuilding()
{
    if (askSafetyQuestion(false))
        resetBuilding();
}

OpenOutcome BuildingFiles::openWithFileDialog()
{
    if (!askSafetyQuestion(false))
        return OpenOutcome::Declined;
    const auto chosen = chooseBuildingFile(m_dialogs, m_session.settings.BuildingsFolder,
                                           QStringLiteral("Gebäudedatei öffnen"));
    if (!chosen)
        return OpenOutcome::Declined;
    // Resets before the read, so a failed read leaves the empty building shown, as
    // OpenOutcome::Failed says. The path and name set next stay set even when the read fails.
    resetBuilding();
    FileState& file = m_session.file;
    file.CurrentFilePath = *chosen;
    file.CurrentFileName = displayName(*chosen);
    // Read whole before anything is replaced: a short file leaves the reset record untouched.
    auto contents = readBuildingFileContents(*chosen);
    if (!contents) {
        m_dialogs.show(kReadError);
        return OpenOutcome::Failed;
    }
    // Replaces the design inputs even for a broken or foreign block. In that case they are the
    // inputs the decoder gave, which the messages call the default values.
    m_session.building = std::move(contents->record);
    m_session.design = std::move(contents->design.inputs);
    showBuilding();
    file.BuildingOpened = true;
    // Only this open adds to the recent files; openFileToOpen leaves the list as it is.
    addCurrentFileToRecentFiles();
    m_view.showFileNameInCaption(bracketed(file.CurrentFileName));
    showOpened(*chosen, contents->design);
    return OpenOutcome::Opened;
}

OpenOutcome BuildingFiles::openFileToOpen()
{
    if (!askSafetyQuestion(false))
        return OpenOutcome::Declined;
    // Unlike openWithFileDialog, the file state is set only after a successful read, so a failed
    // open keeps the previous CurrentFilePath.
    resetBuilding();
    FileState& file = m_session.file;
    const QString path = file.FileToOpen;
    auto contents = readBuildingFileContents(path);
    if (!contents) {
        m_dialogs.show(unreadableByPathMessage(path));
        return OpenOutcome::Failed;
    }
    m_session.building = std::move(contents->record);
    m_session.design = std::move(contents->design.inputs);
    showBuilding();
    file.BuildingOpened = true;
    file.CurrentFilePath = path;
    file.CurrentFileName = displayName(path);
    m_view.showFileNameInCaption(bracketed(file.CurrentFileName));
    showOpened(path, contents->design);
    return OpenOutcome::Opened;
}

bool BuildingFiles::saveAllowed() const
{
    const FileState& file = m_session.file;
    // Saves in place only to a file this session opened or saved, that is not foreign and is not
    // named as a new building; otherwise saveBuilding asks for a name.
    return (file.BuildingSaved || file.BuildingOpened) && !file.foreignFile &&
           !file.CurrentFilePath.isEmpty() && file.CurrentFileName != QString::fromUtf8(kNewBuildingName);
}

void BuildingFiles::saveBuilding()
{
    if (saveAllowed())
        saveToCurrentFile();
    else
        saveBuildingAs();
}

void BuildingFiles::saveBuildingAs()
{
    FileState& file = m_session.file;
    // An input error ends the save with BuildingSaved false, which askSafetyQuestion reads as not
    // saved.
    if (!m_view.readInputsIntoRecord()) {
        file.BuildingSaved = false;
        return;
    }
    const auto chosen = m_dialogs.saveFile(
        {QStringLiteral("Gebäudedatei speichern"), QStringLiteral("Gebäudedatei (*.orv)"),
         QStringLiteral("orv"), dialogStartFolder(m_session), proposedFileName(m_session.building)});
    if (!chosen) {
        file.BuildingSaved = false;
        return;
    }
    // Nothing of the file state changes before the file is written: a failed save must leave Ctrl+S,
    // the caption and the designation where they were.
    BuildingRecord saved = m_session.building;
    // A building without information takes its designation from the chosen name. For example,
    // "Haus.v2.orv" gives "Haus", because designationFromFileName cuts at the first dot.
    if (!saved.HasBuildingInfo) {
        saved.BuildingName = designationFromFileName(*chosen);
        saved.HasBuildingInfo = true;
    }
    if (!writeBuildingFile(*chosen, saved, m_session.design)) {
        m_dialogs.show(kWriteError);
        file.BuildingSaved = false;
        return;
    }
    // The session record is still unchanged here, so this tells whether the designation came from
    // the file name and must now appear in the toolbar.
    if (!m_session.building.HasBuildingInfo)
        m_view.setDesignation(saved.BuildingName);
    m_session.building = std::move(saved);
    file.CurrentFilePath = *chosen;
    file.CurrentFileName = displayName(*chosen);
    // A file saved under a new name is one of ours, so later saves may write over it.
    file.foreignFile = false;
    addCurrentFileToRecentFiles();
    showSaved();
}

void BuildingFiles::saveToCurrentFile()
{
    FileState& file = m_session.file;
    if (!m_view.readInputsIntoRecord()) {
        file.BuildingSaved = false;
        return;
    }
    if (!writeBuildingFile(file.CurrentFilePath, m_session.building, m_session.design)) {
        m_dialogs.show(kWriteError);
        file.BuildingSaved = false;
        return;
    }
    // Only the in-place save stores the settings here; Save As stores them through
    // addCurrentFileToRecentFiles when the list changes.
    storeSettings(m_session, m_dialogs);
    file.CurrentFileName = displayName(file.CurrentFilePath);
    showSaved();
}

void BuildingFiles::showSaved()
{
    FileState& file = m_session.file;
    // Both saves end here. From now on BuildingSaved lets saveAllowed write in place.
    file.BuildingSaved = true;
    file.BuildingModified = false;
    m_view.setStatusText(QStringLiteral(" Gespeichert: ") + file.CurrentFilePath);
    m_view.showFileNameInCaption(bracketed(file.CurrentFileName));
}

void BuildingFiles::showOpened(const QString& path, const DesignBlock& design)
{
    m_view.setStatusText(QStringLiteral(" Geöffnet: ") + path);
    // Replaced on each open, so a file of ours opened after a foreign one may be saved in place
    // again.
    m_session.file.foreignFile = reportDesignBlock(m_dialogs, path, design);
}

void BuildingFiles::addCurrentFileToRecentFiles()
{
    // addRecentFile reports whether the list changed; only then are the settings written and the
    // menu redrawn.
    if (!addRecentFile(m_session.settings, m_session.file.CurrentFilePath, m_session.file.CurrentFileName))
        return;
    storeSettings(m_session, m_dialogs);
    showRecentFileEntries();
}

void BuildingFiles::showRecentFileEntries()
{
    m_view.showRecentFiles(recentMenu(m_session.settings));
}

OpenOutcome BuildingFiles::openRecentFile(int slot)
{
    // Slot 1 reads index 0.
    m_session.file.FileToOpen = m_session.settings.RecentFiles.at(static_cast<std::size_t>(slot - 1));
    return openFileToOpen();
}

QString BuildingFiles::autoSavePath() const
{
    // The two are joined without a separator in between.
    return m_session.programDir + QString::fromLatin1(kAutoSaveFileName);
}

void BuildingFiles::saveLastBuildingAfterChange()
{
    // Keeps the empty building of the start from replacing the kept one.
    if (m_session.settings.AutoSave && !m_view.startingUp())
        writeLastBuilding();
}

bool BuildingFiles::writeLastBuilding()
{
    // Written into the session's record, not only the file, so that openLastBuilding can name the
    // building by this date.
    m_session.building.LastBuildingDate = shortDateToday().left(8);
    if (!writeBuildingFile(autoSavePath(), m_session.building, m_session.design)) {
        m_dialogs.show({QStringLiteral("Fehler beim automatischen Speichern der Berechnung. "
                                       "(Datenträgerzugriffsfehler)\rDas Auto-Speichern wird abgeschaltet "
                                       "(unter Einstellungen-Allgemein wieder anschaltbar)."),
                        QStringLiteral("Fehler"), MessageIcon::Error, MessageButtons::Ok});
        // Off for this run only: the settings file keeps its value until it is next written.
        m_session.settings.AutoSave = false;
        return false;
    }
    // Counts successful writes only.
    ++m_session.file.AutoSaveCount;
    return true;
}

OpenOutcome BuildingFiles::openLastBuilding()
{
    m_session.file.FileToOpen = autoSavePath();
    const OpenOutcome outcome = openFileToOpen();
    // Cancelled or unreadable: the building still shown is not renamed nor cut loose from its file.
    if (outcome != OpenOutcome::Opened)
        return outcome;
    BuildingRecord& b = m_session.building;
    // Only a building without information gets the date name, cut to the 60 characters of a
    // designation.
    if (!b.HasBuildingInfo)
        b.BuildingName = lastBuildingDesignation(b.LastBuildingDate).left(60);
    m_view.setDesignation(b.BuildingName);
    // With BuildingOpened cleared, saveAllowed depends on BuildingSaved alone.
    m_session.file.BuildingOpened = false;
    return outcome;
}

StartAction BuildingFiles::startTimerFired(const QStringList& arguments)
{
    const QString path = commandLineFile(arguments);
    if (!path.isEmpty()) {
        m_session.file.FileToOpen = path;
        // The outcome is not looked at. An unreadable file still returns OpenedFile, after its
        // message and with the empty building shown.
        openFileToOpen();
        return StartAction::OpenedFile;
    }
    if (m_session.settings.ShowWelcomeWindow)
        return StartAction::ShowWelcome;
    resetBuilding();
    return StartAction::NewBuilding;
}

std::optional<QString> chooseBuildingFile(Dialogs& dialogs, const QString& folder, const QString& title)
{
    // The filter also lists all files, so a file without the .orv extension can be picked and is
    // then judged by its contents.
    return dialogs.openFile({title, QStringLiteral("Gebäudedatei (*.orv);;Alle Dateien (*)"),
                             QStringLiteral("orv"), folder, QString()});
}

std::optional<BuildingRecord> readBuildingBeside(const QString& path, PickedFrom from, Dialogs& dialogs)
{
    auto contents = readBuildingFileContents(path);
    if (!contents) {
        dialogs.show(from == PickedFrom::FileDialog ? kReadError : unreadableByPathMessage(path));
        return std::nullopt;
    }
    // The foreign result is dropped: the session's foreign flag belongs only to the building that
    // is open.
    reportDesignBlock(dialogs, path, contents->design);
    return std::move(contents->record);
}

QString commandLineFile(const QStringList& arguments)
{
    // mid(1, 8) skips the program name in argument 0 and takes at most 8 arguments. For example,
    // {prog, "Mein", "Haus.orv"} gives "Mein Haus.orv"; no arguments give an empty string.
    QString joined = arguments.mid(1, 8).join(QLatin1Char(' '));
    // An empty last argument leaves a trailing blank. For example, {prog, "a.orv", ""} joins to
    // "a.orv " and ends as "a.orv".
    while (joined.endsWith(QLatin1Char(' ')))
        joined.chop(1);
    return joined;
}

} // namespace orv
