/*
 * Connects the main window's three settings commands to a single settings window and removes that
 * wiring again in the destructor. Each command calls openSettingsWindow, which raises the existing
 * window or creates one. A new window is connected to the layer and geometry tools and hands them
 * the preset page's two number fields. When the window emits finished, windowFinished closes the
 * tools that work for a preset, clears those fields and schedules the window's deletion. From then
 * until the next opening, m_window is null.
 */
#include "ui/settings/settings_commands.h"

#include "ui/input_edit.h"
#include "ui/main_window.h"
#include "ui/settings/preset_page.h"
#include "ui/settings/settings_window.h"
#include "ui/tools/geometry_tool_commands.h"
#include "ui/tools/layer_tool_commands.h"

#include <QAction>

namespace orv {

SettingsCommands::SettingsCommands(Session& session, Dialogs& dialogs, MainWindow& window,
                                   LayerToolCommands& layerTool, GeometryToolCommands& geometryTools,
                                   QObject* parent)
    : QObject(parent), m_session(session), m_dialogs(dialogs), m_main(window), m_layerTool(layerTool),
      m_geometryTools(geometryTools)
{
    // Pairs each command with the page it opens. Only the values command asks for focus in the
    // open building's column.
    const std::pair<Command, int> commands[] = {{Command::BuildingValues, SettingsWindow::kValuesPage},
                                                {Command::ProgramOptions, SettingsWindow::kOptionsPage},
                                                {Command::PresetButtons, SettingsWindow::kPresetsPage}};
    for (const auto& [command, page] : commands) {
        QAction* action = m_main.command(command);
        // The commands stay enabled only while this object lives; the destructor disables the same
        // three.
        action->setEnabled(true);
        connect(action, &QAction::triggered, this,
                [this, page] { openSettingsWindow(page, page == SettingsWindow::kValuesPage); });
    }
    // Saving would otherwise write the previous building's values into the one now open.
    connect(&m_main, &MainWindow::buildingShown, this, [this] {
        if (m_window)
            m_window->showOpenBuilding();
    });
    // Ending the window here stores and reloads nothing. It still emits finished, so
    // windowFinished runs as after a save.
    connect(&m_main, &MainWindow::allWindowsClosing, this, [this] {
        if (m_window)
            m_window->closeForGood();
    });
}

SettingsCommands::~SettingsCommands()
{
    // The QPointer is null when no window exists, and deleting null does nothing.
    delete m_window;
    for (Command command : {Command::BuildingValues, Command::ProgramOptions, Command::PresetButtons})
        m_main.command(command)->setEnabled(false);
}

bool SettingsCommands::SettingsWindowOpen() const
{
    return !m_window.isNull();
}

SettingsWindow* SettingsCommands::window() const
{
    return m_window;
}

void SettingsCommands::openSettingsWindow(int page, bool focusRight)
{
    // An existing window, shown or hidden, is only brought back, and its pages are not refilled.
    if (m_window) {
        m_window->raiseAgain(page);
    } else {
        m_window = new SettingsWindow(m_session, m_dialogs, m_main, m_activeSlot);
        PresetPage* presets = m_window->presetPage();
        connect(m_window, &SettingsWindow::finished, this, &SettingsCommands::windowFinished);
        // The result goes into the slot that was active when the calculator was requested, even if
        // the page has moved on. The QPointer drops it once the preset page is gone.
        connect(presets, &PresetPage::calculatorRequested, this, [this, presets](int kind) {
            const int slot = presets->activeSlot();
            m_layerTool.openForPreset(slot, kind,
                                      [presets = QPointer(presets), slot](const LayerHandOver& h) {
                                          if (presets)
                                              presets->takeLayerHandOver(slot, h);
                                      });
        });
        connect(presets, &PresetPage::conversionRequested, this,
                [this](KRTarget target) { m_geometryTools.openKRConversion(target); });
        // windowFinished resets these fields to null, so the conversion tool never writes into a
        // deleted page.
        m_geometryTools.setPresetFields(presets->numberEdit(PresetNumber::RFloor),
                                        presets->numberEdit(PresetNumber::RGroundWall));
        m_window->setUp(page);
    }
    // Both a new window (after setUp) and a raised one (after raiseAgain) end here.
    m_window->finishOpening(focusRight);
}

void SettingsCommands::windowFinished()
{
    // A tool still working for a preset would hand its result into nowhere: it closes with the window.
    m_layerTool.closeForPreset();
    m_geometryTools.closePresetConversion();
    m_geometryTools.setPresetFields(nullptr, nullptr);
    // deleteLater rather than delete, because this runs from the window's own finished signal.
    if (m_window)
        m_window->deleteLater();
    // Cleared at once, so SettingsWindowOpen reports false before the deferred deletion runs.
    m_window = nullptr;
}

} // namespace orv
