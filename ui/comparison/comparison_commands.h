#pragma once

#include "core/variant_comparison.h"
#include "files/building_files.h"
#include "ui/comparison/comparison_window.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QAction;
class QMenu;
class QPrinter;

namespace orv {

class Dialogs;
class ReportCanvas;
class MainWindow;
struct Session;

// The variant comparison of the main window: "Vergleichen mit …" (Datei, Ctrl+Shift+V) or an entry of
// "Vergleichen mit zuletzt geöffneter Datei" reads a second building file with the messages opening it
// would give and shows it beside the open building in the window
// "Variantenvergleich"; "Vergleich drucken" (Datei, while the window is open) prints its page. The file is
// never written and never becomes the open building; it is calculated with the settings in force at every
// refresh. The open building's side follows the main window's results like the analysis window does.
// Closing the window forgets the file.
class ComparisonCommands final : public QObject
{
    Q_OBJECT

  public:
    // "Vergleich drucken" goes after `printGroupEnd`, the last entry of the menu's printing group.
    ComparisonCommands(Session& session, Dialogs& dialogs, MainWindow& window, QAction* printGroupEnd,
                       QObject* parent = nullptr);
    ~ComparisonCommands() override;
    Q_DISABLE_COPY_MOVE(ComparisonCommands)

    // Null until the window was first opened.
    ComparisonWindow* comparisonWindow() const { return m_comparisonWindow; }
    // What the window shows; its rows are empty while there is no file to compare with.
    const VariantComparison& comparison() const { return m_comparison; }
    bool fileIsReference() const { return m_fileIsReference; }

    void chooseFileAndCompare();
    // Reads `path` (with the messages opening it would give) and shows the window; false when it cannot be
    // read.
    bool compareWithFile(const QString& path, PickedFrom from = PickedFrom::FileDialog);
    // The recent-file entry `slot` (counted from 1).
    bool compareWithRecentFile(int slot);
    void swapReference();
    void forgetFile();
    // Calculates the file anew and compares it with the open building as last shown; the main window's
    // results signals run it at every keystroke.
    void refresh();

    void printComparison();
    void saveComparisonAsPdf();
    void showPrintPreview();

  private:
    void fillRecentMenu();
    void resultsShown();
    void resultsCleared();
    ComparedBuilding openBuilding() const;
    void drawPage(ReportCanvas& canvas) const;

    Session& m_session;
    Dialogs& m_dialogs;
    MainWindow& m_window;
    QPointer<ComparisonWindow> m_comparisonWindow;
    QAction* m_compare = nullptr;
    QAction* m_print = nullptr;
    QMenu* m_recent = nullptr;

    std::optional<BuildingRecord> m_file; // as read, calculated anew at every refresh
    QString m_filePath;
    bool m_fileIsReference = true;
    // The open building as last calculated in the main window; nothing while it has no valid results.
    std::optional<ComparedBuilding> m_shown;
    VariantComparison m_comparison;
};

} // namespace orv
