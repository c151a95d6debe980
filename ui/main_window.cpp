/*
 * Sets up the main window and handles start-up, placement, the stored hooks and window-level
 * events. The constructor builds commands, menus, tool bar and central widget before filling them.
 * It then arms a single-shot start timer whose timeout runs the start action, or resets the
 * building when none is set. Hooks stay empty until other windows provide them, and each use
 * checks for an empty hook first.
 */
#include "ui/main_window.h"

#include "core/window_placement.h"
#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/program_info.h"
#include "model/session.h"
#include "ui/hint_switch.h"
#include "ui/input_edit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace orv {

MainWindow::MainWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_dialogs(dialogs), m_hintSwitch(new HintSwitch(this))
{
    setObjectName("mainWindow");
    buildCommands();
    buildMenus();
    buildToolBar();
    buildCentralWidget();
    statusBar()->setSizeGripEnabled(false);
    m_statusText = new QLabel(" WILLKOMMEN BEI ORVENNA. ");
    m_statusText->setObjectName("statusText");
    statusBar()->addWidget(m_statusText, 1);

    // Completeness checks wait for the start timer: until then the start action may still replace the
    // building.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(500);
    connect(&m_startTimer, &QTimer::timeout, this, &MainWindow::finishStartup);
    m_startTimer.start();
    // placeAndFill uses the tool bar, commands and inputs built above, so it must come last.
    placeAndFill();
}

MainWindow::~MainWindow() = default;

void MainWindow::placeAndFill()
{
    SettingsRecord& settings = m_session.settings;
    // With MaximizeMainOnly the extra size is 0; otherwise the width takes WindowGrowVertical and
    // the height WindowGrowHorizontal, the same pairing placeWindow uses.
    m_extraWidth = settings.MaximizeMainOnly ? 0 : settings.WindowGrowVertical;
    m_extraHeight = settings.MaximizeMainOnly ? 0 : settings.WindowGrowHorizontal;
    // At start the tool bar only follows the setting; the settings file is written when the user switches it.
    m_toolBar->setVisible(settings.ShowToolbar);
    command("ASymbolleisteAnzeigen")->setChecked(settings.ShowToolbar);

    writeBuildingHeader(m_session.building, shortDateToday());
    writeSettingsHeader(settings);
    m_flags.AutoCalcActive = settings.AutoCalcAtStart;
    applyAutoCalculationSwitch();
    showLoadIncrease();
    updatePresetCaptions();
    applyHelpTextsSetting();

    // The flag is set only for the duration of this reset, so code running inside it can tell the
    // start routine from a user's new building.
    m_flags.StartingUp = true;
    resetBuilding();
    m_flags.StartingUp = false;
    input(InputId::Length)->setFocus();
    placeWindow();
}

void MainWindow::placeWindow()
{
    const SettingsRecord& settings = m_session.settings;
    const QSize natural = sizeHint();
    // Example: a size hint of 800×600 with WindowGrowVertical 40 and WindowGrowHorizontal 20 gives
    // 840×620; mainWindowPlacement then chooses the offsets and whether to maximise.
    const int width = natural.width() + settings.WindowGrowVertical;
    const int height = natural.height() + settings.WindowGrowHorizontal;
    const QRect screenArea = screen()->geometry();
    const WindowPlacement placement =
        mainWindowPlacement(screenArea.width(), screenArea.height(), width, height, settings.StartMaximized);
    resize(width, height);
    // The placement's offsets are relative to the screen, so the screen's own origin is added.
    move(screenArea.x() + placement.left, screenArea.y() + placement.top);
    // Maximising is only remembered here; showPlaced applies it when the window is shown.
    m_maximizeAtShow = placement.maximized;
}

void MainWindow::showPlaced()
{
    if (m_maximizeAtShow)
        showMaximized();
    else
        show();
}

void MainWindow::finishStartup()
{
    // Stopping first means a direct call is not followed by a second run when the timer would have
    // fired.
    m_startTimer.stop();
    if (m_startAction)
        m_startAction();
    else
        resetBuilding();
}

void MainWindow::setSafetyQuestion(std::function<bool(bool)> hook)
{
    m_safetyQuestion = std::move(hook);
}

void MainWindow::setSaveLastBuilding(std::function<void()> hook)
{
    m_saveLastBuilding = std::move(hook);
}

void MainWindow::setStartAction(std::function<void()> hook)
{
    m_startAction = std::move(hook);
}

void MainWindow::setToolHook(ComponentTool tool, std::function<void(const ToolRequest&)> hook)
{
    m_toolHooks[tool] = std::move(hook);
}

void MainWindow::setRoofToolAvailable(bool available)
{
    m_roofToolAvailable = available;
    // ADach is enabled only while both the roof tool exists and the building's roof space is
    // heated.
    command("ADach")->setEnabled(available && m_session.building.RoofSpaceHeated);
}

void MainWindow::showFileNameInCaption(const QString& text)
{
    setWindowTitle(windowCaption(text));
}

void MainWindow::setStatusText(const QString& text)
{
    m_statusText->setText(text);
}

void MainWindow::askToEndAfterEnlargementChange()
{
    const Message question{
        "Sie haben die Formularvergrösserung verändert.\rDiese Änderungen werden erst nach "
        "dem\rNEU-Start des Programmes wirksam.\r\rMöchten Sie das Programm beenden?",
        "Formularvergrößerung", MessageIcon::Warning, MessageButtons::YesNo};
    if (m_dialogs.show(question) == MessageAnswer::Yes)
        close();
}

void MainWindow::registerAuxiliaryWindow(QWidget* window)
{
    // Windows created anew each time (the welcome window) would otherwise leave a trail of dead entries.
    std::erase_if(m_auxiliaryWindows, [](const QPointer<QWidget>& w) { return w.isNull(); });
    m_auxiliaryWindows.push_back(window);
}

void MainWindow::closeAllWindows()
{
    emit allWindowsClosing();
    // QPointer entries become null once their window is destroyed, so deleted windows are skipped
    // and hidden ones are left alone.
    for (const QPointer<QWidget>& window : m_auxiliaryWindows)
        if (window && window->isVisible())
            window->close();
}

void MainWindow::resetCounters()
{
    // The designated initialiser sets every count back to 0 and carries over only LastKey.
    m_counters = RoadCounters{.LastKey = m_counters.LastKey};
}

void MainWindow::applyHelpTextsSetting()
{
    m_hintSwitch->setShown(m_session.settings.ShowHelpTexts);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The hook is asked with closing set to true, and a false answer keeps the window open;
    // without a hook the window always closes.
    if (m_safetyQuestion && !m_safetyQuestion(true)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::event(QEvent* event)
{
    // The hint of the control under the pointer stays in the status bar until the next text replaces it.
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // An empty tip is consumed without touching the label, so the last hint stays visible.
        if (!tip.isEmpty())
            setStatusText(tip);
        // Returning true keeps QMainWindow from showing the tip as a status bar message over the
        // label.
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The temperature line and its frame: a double-click opens the building values.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Any double-click that reaches this filter triggers AVorgaben, so the filter only suits
        // the objects named above; all other events pass on unchanged.
        command("AVorgaben")->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orv
