/*
 * Connects the layer calculator window to the main window. The component tool hook and the menu
 * command open it for the building, and openForPreset opens it for a preset slot. Each opening
 * passes a sink that decides where a hand-over goes. open creates the window only when none
 * exists, and the window deletes itself once it finishes. When the main window shows another
 * building, a visible building-targeted window is refreshed. Changes the window makes to the
 * building's layers are reported to the editor as changes outside the inputs.
 */
#include "ui/tools/layer_tool_commands.h"

#include "model/session.h"
#include "ui/main_window.h"
#include "ui/tools/geometry_tool_support.h"
#include "ui/tools/layer_calculator_window.h"

#include <QAction>
#include <QTableWidget>

namespace orv {

LayerToolCommands::LayerToolCommands(Session& session, Dialogs& dialogs, MainWindow& window)
    : m_session(session), m_dialogs(dialogs), m_window(window)
{
    // The component tool passes its component kind, while the menu command below always opens the
    // calculator for kind 1.
    m_window.setToolHook(ComponentTool::LayerCalculator,
                         [this](const ToolRequest& request) { openForBuilding(request.componentKind); });
    QAction* command = m_window.command(Command::LayerCalculator);
    command->setEnabled(true);
    connect(command, &QAction::triggered, this, [this] { openForBuilding(1); });

    // Another building in the inputs: the table shows its layers, so the next keystroke cannot store the
    // previous building's layers into it.
    connect(&m_window, &MainWindow::buildingShown, this, [this] {
        // Only a visible window that works on the building is refreshed; a window working for a
        // preset slot keeps its table.
        if (m_calculator && m_calculator->isVisible() && m_calculator->target().isBuilding())
            m_calculator->showStoredLayers();
    });
}

LayerToolCommands::~LayerToolCommands()
{
    delete m_calculator; // it refers to the session and the dialogs
    // Both lambdas capture this, so clearing the hook and disabling the command leave nothing that
    // could call openForBuilding on a destroyed object.
    m_window.setToolHook(ComponentTool::LayerCalculator, {});
    m_window.command(Command::LayerCalculator)->setEnabled(false);
}

LayerCalculatorWindow* LayerToolCommands::calculator() const
{
    return m_calculator;
}

void LayerToolCommands::openForBuilding(int kind)
{
    open(LayerTarget::building(), kind, [this](const LayerHandOver& h) { handOverToBuilding(h); });
}

void LayerToolCommands::openForPreset(int slot, int kind, PresetReceiver receiver)
{
    // The receiver is moved into the sink. After the receiver has taken the hand-over, the status
    // line reports it, as handOverToBuilding does for the building.
    open(LayerTarget::preset(slot), kind, [this, receiver = std::move(receiver)](const LayerHandOver& h) {
        receiver(h);
        m_window.setStatusText(QString::fromUtf8(kLayerHandedOverStatus));
    });
}

void LayerToolCommands::presetFieldsClosed()
{
    // Only a preset-targeted window loses its hand-over; a window working on the building is left
    // as it is.
    if (m_calculator && !m_calculator->target().isBuilding())
        m_calculator->dropHandOver();
}

void LayerToolCommands::closeForPreset()
{
    if (m_calculator && !m_calculator->target().isBuilding()) {
        m_calculator->dropHandOver();
        // Closing through done also closes the catalogue, and the finished signal then schedules
        // the window's deletion.
        m_calculator->done(QDialog::Rejected);
    }
}

void LayerToolCommands::open(LayerTarget target, int kind, std::function<void(const LayerHandOver&)> sink)
{
    // Only a newly created window is placed; a window that is already open keeps its position and
    // only takes the new target, kind and sink.
    const bool created = !m_calculator;
    if (created) {
        m_calculator = new LayerCalculatorWindow(m_session, m_dialogs, &m_window);
        // Any way of closing emits finished, so the window deletes itself and the next open
        // creates a new one.
        connect(m_calculator, &QDialog::finished, m_calculator, &QObject::deleteLater);
        connect(m_calculator, &LayerCalculatorWindow::buildingLayersChanged, this,
                [this] { m_window.editor().buildingChangedOutsideInputs(); });
        m_window.registerAuxiliaryWindow(m_calculator);
    }
    // placeAndFill returns false when the catalogue is missing; by then the message has been shown
    // and the window has closed, so it is deleted at once.
    if (!m_calculator->placeAndFill(target, kind, std::move(sink))) {
        delete m_calculator;
        return;
    }
    if (created)
        placeToolWindow(*m_calculator, m_window, 20);
    m_calculator->show();
    raiseToolWindow(*m_calculator);
    m_calculator->catalogList()->setFocus(); // a hidden window cannot take it in placeAndFill
}

void LayerToolCommands::handOverToBuilding(const LayerHandOver& handOver)
{
    // The value goes into the main input field named by the kind's texts, and the building is
    // marked modified so it counts as changed.
    m_window.editor().handOver(layerKindTexts(handOver.kind).mainField, handOver.value);
    m_session.file.BuildingModified = true;
    m_window.setStatusText(QString::fromUtf8(kLayerHandedOverStatus));
}

} // namespace orv
