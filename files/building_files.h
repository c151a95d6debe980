#pragma once

#include "model/building_record.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

class BuildingView;
struct DesignBlock;
class Dialogs;
struct Session;

enum class OpenOutcome
{
    Opened,
    Declined, // the safety question or the file dialog was cancelled: nothing changed
    Failed,   // the file could not be read: the empty building is shown
};

enum class StartAction
{
    OpenedFile,
    ShowWelcome,
    NewBuilding
};

// The building-file commands of the main window: new, open, save, the safety question before a
// building is discarded, the recent-file list and the automatically kept last building.
// Works on the session's record, settings and file state, and on the window through BuildingView.
class BuildingFiles
{
  public:
    BuildingFiles(Session& session, Dialogs& dialogs, BuildingView& view);

    // ProceedAfterQuestion: true when the current building may be discarded. `closing` only changes
    // the question's caption.
    bool askSafetyQuestion(bool closing);
    void resetBuilding();
    void showBuilding();

    void startNewBuilding();
    OpenOutcome openWithFileDialog();
    // Opens the session's FileToOpen; the recent-file list stays as it is.
    OpenOutcome openFileToOpen();
    void saveBuilding();
    void saveBuildingAs();
    void saveToCurrentFile();

    void addCurrentFileToRecentFiles();
    void showRecentFileEntries();
    // ADatei1..ADatei4, slot counted from 1.
    OpenOutcome openRecentFile(int slot);

    // The hook of the completeness check after inputs were read without error: keeps the last
    // building while AutoSave is on, never while the program starts.
    void saveLastBuildingAfterChange();
    bool writeLastBuilding();
    QString autoSavePath() const;

    // The welcome window's "Letztes Gebäude öffnen": the kept building, named by its date when it has
    // no designation, and not tied to the automatic file so that Save asks for a name.
    OpenOutcome openLastBuilding();

    // The main window's one-shot start timer: a file named on the command line, else the welcome
    // window (shown by the caller), else an empty building.
    StartAction startTimerFired(const QStringList& arguments);

    BuildingView& view() { return m_view; }

  private:
    bool saveAllowed() const;
    void showSaved();
    // After a successful open: the status line, and a file that is no building file of ours.
    void showOpened(const QString& path, const DesignBlock& design);

    Session& m_session;
    Dialogs& m_dialogs;
    BuildingView& m_view;
};

// The file dialog of "Öffnen" with another title, for a building that is only looked at.
std::optional<QString> chooseBuildingFile(Dialogs& dialogs, const QString& folder, const QString& title);

// Where a building file to look at was picked: the message for a file that cannot be read differs.
enum class PickedFrom
{
    FileDialog,
    RecentFiles
};

// Reads a building file that is looked at beside the open one (the variant comparison) with the messages
// opening it would give: the file cannot be read, or is no building file of ours. The session stays as it
// is.
std::optional<BuildingRecord> readBuildingBeside(const QString& path, PickedFrom from, Dialogs& dialogs);

// Arguments 1 to 8 joined with blanks, trailing blanks removed: a desktop that passes a path with
// blanks unquoted splits it into several arguments.
QString commandLineFile(const QStringList& arguments);

} // namespace orv
