#pragma once

// The main window: the inputs of the one building, its results and the program's commands.
//
// The window is the view of the BuildingEditor (core/building_editor.h), which keeps the input texts and
// runs the road of one keystroke: an InputEdit runs the key filter (core/input_controls.h) and hands tool
// letters to the tool hook; its text change goes to the editor, which reads every input into the
// BuildingRecord, decides completeness, runs AutoBerechnen's checks and the calculation, and tells the
// window which texts, panels and commands to show. The window computes nothing and asks every question
// through Dialogs.
//
// Later windows hook in through the public methods and hooks below; their commands exist in the menus and on
// the tool bar but stay disabled until the window is there.

#include "core/building_editor.h"
#include "ui/command.h"
#include "ui/input_edit.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;

namespace orv {

class Dialogs;
class HintSwitch;
struct Session;

class MainWindow final : public QMainWindow, public BuildingEditorView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

  public:
    // The settings in the session have been read; the window runs its start routine and waits for the
    // start timer (500 ms) before the editor reacts to completeness checks.
    MainWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    BuildingEditor& editor() { return m_editor; }

    // Shows the window where the start routine placed it (maximised on small screens).
    void showPlaced();
    // Runs the start timer's action now, as the timer would after 500 ms.
    void finishStartup();

    // Hooks for the building files, tools and later windows. Unset hooks leave the default behaviour.
    // Closing: returns whether the building may be discarded (the safety question); unset, it may.
    void setSafetyQuestion(std::function<bool(bool closing)> hook);
    // The start timer's action; unset, the empty building stays.
    void setStartAction(std::function<void()> hook);
    // A tool letter or double-click asked for this component tool; each tool window registers its own.
    void setToolHook(ComponentTool tool, std::function<void(const ToolRequest&)> hook);
    // Printing exists: ADrucken and APdfSpeichern then follow the results' validity.
    void setPrintAvailable(bool available);
    // The roof tool exists: ADach then follows the roof-space choice.
    void setRoofToolAvailable(bool available);
    void askToEndAfterEnlargementChange();

    // What the editor shows through the window.
    void showInputText(InputId id, const QString& text) override;
    void focusInput(InputId id) override;
    void showRoofSpace(bool heated) override;
    void showCellar(bool heated) override;
    void showRoofComponentCaption(const QString& caption) override;
    void showResults(const ResultTexts& texts) override;
    void clearResults() override;
    void showResultsValidity(bool valid) override;
    void showLoadIncrease(const QString& notice) override;
    void showAutoCalculation(bool on) override;
    void showAutoPanel(bool allowed, const QString& firstLine, const QString& secondLine,
                       const QString& reason) override;
    void showAutoPanelIncomplete() override;
    void enableCalculate(bool enabled) override;
    void enableTakeBack(bool enabled) override;
    void setTemperatureLine(const QString& text) override;
    void setDesignation(const QString& name) override;
    void showFileNameInCaption(const QString& text) override;
    void setStatusText(const QString& text) override;
    void refreshToolWindows() override;
    void showRecentFiles(const RecentMenu& menu) override;

    // Auxiliary windows, closed together by "alle Fenster schließen" in the order registered.
    void registerAuxiliaryWindow(QWidget* window);
    void closeAllWindows();

    // After the settings changed: preset captions and hint switch.
    void updatePresetCaptions();
    void applyHelpTextsSetting();

    int extraWidth() const { return m_extraWidth; }
    int extraHeight() const { return m_extraHeight; }
    InputEdit* input(InputId id) const { return m_inputs[static_cast<int>(id)]; }
    QAction* command(Command command) const { return m_commands[static_cast<std::size_t>(command)]; }

  signals:
    // For the single-results window: the display was refilled or emptied.
    void resultsShown();
    void resultsCleared();
    // For the tool windows: a building was written into the inputs.
    void buildingShown();
    // The window became the active one (the welcome window closes then).
    void activated();
    // "alle Fenster schließen": windows that only hide on close end here.
    void allWindowsClosing();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // main_window_layout.cpp
    void buildCentralWidget();
    QWidget* buildDimensionsGroup();
    QWidget* buildComponentsGroup();
    QWidget* buildOtherGroup();
    QWidget* buildRoofGroup();
    QWidget* buildCellarGroup();
    QWidget* buildLoadResults();
    QWidget* buildAreaResults();
    QWidget* buildAutoCalcArea();
    InputEdit* makeInput(InputId id, InputEdit::Filter filter, const QString& hint);
    QLabel* makeCaption(const QString& text, QWidget* buddy, const QString& hint = {});
    void arrangeTabOrder();

    // main_window_commands.cpp
    void buildCommands();
    void buildMenus();
    void buildToolBar();
    QAction* addCommand(Command command, const QString& caption, const QKeySequence& shortcut,
                        const QString& hint);
    bool isWindowShortcut(const QKeySequence& sequence) const;
    void toggleToolBar(bool show);
    void confirmEscape();

    // main_window_road.cpp
    void applyResultColours();
    void selectRadio(int index);
    void requestTool(InputId id, ToolKey key);

    void placeAndFill();
    void placeWindow();

    Session& m_session;
    Dialogs& m_dialogs;
    BuildingEditor m_editor;
    int m_extraWidth = 0;
    int m_extraHeight = 0;
    bool m_printAvailable = false;
    bool m_roofToolAvailable = false;
    bool m_maximizeAtShow = false;
    bool m_resultsValid = false;
    bool m_loadIncreased = false;
    bool m_showingInput = false; // an input shows the editor's text: not a change of its own

    std::function<bool(bool)> m_safetyQuestion;
    std::function<void()> m_startAction;
    std::map<ComponentTool, std::function<void(const ToolRequest&)>> m_toolHooks;
    std::vector<QPointer<QWidget>> m_auxiliaryWindows;
    QTimer m_startTimer;
    HintSwitch* m_hintSwitch = nullptr;

    std::array<InputEdit*, kInputCount> m_inputs{};
    InputEdit* m_designation = nullptr;
    QLabel* m_heightCaption = nullptr;
    QLabel* m_heightSecondLine = nullptr;
    QLabel* m_roofComponentCaption = nullptr;
    std::vector<QWidget*> m_roofControls;
    std::vector<QWidget*> m_cellarControls;
    std::array<QRadioButton*, 4> m_radio{};
    QLabel* m_temperatureLine = nullptr;
    QWidget* m_inputPanel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    std::array<QLabel*, kResultPanels> m_panels{};
    QLabel* m_shareLabel = nullptr;
    QLabel* m_ventilationCaption = nullptr;
    QLabel* m_increaseNotice = nullptr;
    QFrame* m_autoPanel = nullptr;
    QLabel* m_autoActive = nullptr;
    QLabel* m_autoFirstLine = nullptr;
    QLabel* m_autoSecondLine = nullptr;
    QPushButton* m_calculateButton = nullptr;
    QCheckBox* m_autoCheck = nullptr;
    QLabel* m_statusText = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, kCommandCount> m_commands{};
};

} // namespace orv
