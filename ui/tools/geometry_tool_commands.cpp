/*
 * Connects the main window's roof, window-area and k/R conversion tools to their windows, each
 * created on first use and kept in a QPointer. Opening goes through toStart, which raises a
 * visible window or creates a missing one and reports whether it must be placed and filled. The
 * k/R window also receives the preset page's floor and ground-wall fields, which SettingsCommands
 * sets and clears through setPresetFields. closePresetConversion ends a conversion aimed at those
 * fields. The main window's editor also gets a roof follower, and refill updates the open windows
 * when another building is shown.
 */
#include "ui/tools/geometry_tool_commands.h"

#include "model/dialogs.h"
#include "model/session.h"
#include "tools/roof_geometry.h"
#include "ui/input_edit.h"
#include "ui/main_window.h"
#include "ui/tools/geometry_tool_support.h"
#include "ui/tools/kr_conversion_window.h"
#include "ui/tools/roof_window.h"
#include "ui/tools/window_area_window.h"

#include <QAction>

namespace orv {

namespace {

// The k key of the floor (kind 4) and of the ground-contact wall (kind 3).
KRTarget targetOf(const ToolRequest& request)
{
    // Any kind other than 3 goes to the floor.
    return request.componentKind == 3 ? KRTarget::Wall : KRTarget::Floor;
}

// An open window is brought back (false); otherwise it is created at the first opening, kept hidden
// between openings, and is to be started (true).
template <typename Window, typename Make> bool toStart(QPointer<Window>& tool, MainWindow& window, Make make)
{
    // A hidden window falls through and is reused, so the caller fills it again.
    if (tool && tool->isVisible()) {
        raiseToolWindow(*tool);
        return false;
    }
    if (!tool) {
        tool = make();
        window.registerAuxiliaryWindow(tool);
    }
    return true;
}

} // namespace

GeometryToolCommands::GeometryToolCommands(Session& session, Dialogs& dialogs, MainWindow& window,
                                           QObject* parent)
    : QObject(parent), m_session(session), m_dialogs(dialogs), m_window(window)
{
    // Each hook receives the request, but only the k/R hook uses it, to choose the field.
    m_window.setToolHook(ComponentTool::Roof, [this](const ToolRequest&) { openRoof(); });
    m_window.setToolHook(ComponentTool::WindowArea, [this](const ToolRequest&) { openWindowArea(); });
    m_window.setToolHook(ComponentTool::KRConversion,
                         [this](const ToolRequest& request) { openKRConversion(targetOf(request)); });
    m_window.setRoofToolAvailable(true);
    m_window.command(Command::WindowArea)->setEnabled(true);
    QAction* conversion = m_window.command(Command::KRConversion);
    conversion->setEnabled(true);
    // The menu command targets FloorThenWall, unlike the hook, which picks one field from the
    // component kind.
    connect(conversion, &QAction::triggered, this, [this] { openKRConversion(KRTarget::FloorThenWall); });
    connect(&m_window, &MainWindow::buildingShown, this, &GeometryToolCommands::refill);
    // The follower returns either a refusal text or all the roof values. The plausibility setting
    // is passed on to the recalculation.
    m_window.editor().setRoofFollower([this](const BuildingRecord& b, float length, float width) {
        const RoofOutcome outcome = recalculateRoof(b, length, width, m_session.settings.PlausibilityChecks);
        if (!outcome.roof)
            return FollowedRoof{.refusal = outcome.refusal.text};
        const RoofValues& roof = *outcome.roof;
        return FollowedRoof{true, roof.roofArea, roof.volume, roof.gableArea, roof.height, roof.pitch, {}};
    });
}

GeometryToolCommands::~GeometryToolCommands()
{
    // Windows never opened leave their QPointer null, and deleting null does nothing.
    delete m_roof;
    delete m_windowArea;
    delete m_kr;
    for (ComponentTool tool : {ComponentTool::Roof, ComponentTool::WindowArea, ComponentTool::KRConversion})
        m_window.setToolHook(tool, {});
    m_window.setRoofToolAvailable(false);
    m_window.editor().setRoofFollower({});
    m_window.command(Command::WindowArea)->setEnabled(false);
    m_window.command(Command::KRConversion)->setEnabled(false);
}

RoofWindow* GeometryToolCommands::roofWindow() const
{
    return m_roof;
}

WindowAreaWindow* GeometryToolCommands::windowAreaWindow() const
{
    return m_windowArea;
}

KRConversionWindow* GeometryToolCommands::krConversionWindow() const
{
    return m_kr;
}

void GeometryToolCommands::openRoof()
{
    if (const auto refusal = roofOpeningRefusal(m_session.building)) {
        m_dialogs.show(*refusal);
        // The focus goes to Length when it is 0, otherwise to Width.
        m_window.focusInput(m_session.building.BuildingLength == 0 ? InputId::Length : InputId::Width);
        return;
    }
    if (toStart(m_roof, m_window, [this] { return new RoofWindow(m_session, m_dialogs, m_window); }))
        m_roof->placeAndFill();
}

void GeometryToolCommands::openWindowArea()
{
    if (toStart(m_windowArea, m_window,
                [this] { return new WindowAreaWindow(m_session, m_dialogs, m_window); }))
        m_windowArea->placeAndFill();
}

void GeometryToolCommands::openKRConversion(KRTarget target)
{
    // The preset fields are handed over on every start, because the settings window may have
    // opened or closed since the k/R window was made.
    if (!toStart(m_kr, m_window, [this] { return new KRConversionWindow(m_session, m_window); }))
        return;
    m_kr->setPresetFields(m_presetFloor, m_presetWall);
    m_kr->placeAndFill(target);
}

void GeometryToolCommands::setPresetFields(QLineEdit* floor, QLineEdit* groundWall)
{
    m_presetFloor = floor;
    m_presetWall = groundWall;
    // An existing k/R window, shown or hidden, takes the new fields at once.
    if (m_kr)
        m_kr->setPresetFields(floor, groundWall);
}

void GeometryToolCommands::closePresetConversion()
{
    // Only a visible conversion whose target writes to the presets is rejected; conversions into
    // the main window's inputs stay open.
    if (m_kr && m_kr->isVisible() && krHandOver(m_kr->target()).toPresets)
        m_kr->done(QDialog::Rejected);
}

void GeometryToolCommands::refill()
{
    // A building without length or width leaves the roof calculator nothing to span.
    if (m_roof && m_roof->isVisible()) {
        // The roof window is hidden while the new building is refused, rather than keep values
        // from the previous one.
        if (roofOpeningRefusal(m_session.building))
            m_roof->hide();
        else
            m_roof->fillRoofFromBuilding();
    }
    if (m_windowArea && m_windowArea->isVisible())
        m_windowArea->refillFromBuilding();
}

} // namespace orv
