/*
 * Shows a building through the BuildingView interface, so the same steps serve the file commands
 * and the start routine. Both presentNewBuilding and presentLoadedBuilding wrap their writes in
 * setLoadingBuilding(true) and setLoadingBuilding(false), and both end by refreshing the tool
 * windows. inputTextsOf formats a record for the inputs, and dialogStartFolder picks where file
 * dialogs open.
 */
#include "core/building_presentation.h"

#include "core/building_view.h"
#include "core/results_display.h"
#include "model/german_numbers.h"
#include "model/session.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace orv {

QString bracketed(const QString& name)
{
    return QStringLiteral("[") + name + QStringLiteral("]");
}

// Roof area, gable area and roof volume get one decimal and the other real numbers two. The storey
// count is written as an integer.
InputTexts inputTextsOf(const BuildingRecord& r)
{
    using enum InputId;
    InputTexts t;
    // A damaged file's infinity or NaN is no number to show: its input stays empty.
    const auto two = [](float v) { return std::isfinite(v) ? formatNumber("%0.2f", v) : QString(); };
    const auto one = [](float v) { return std::isfinite(v) ? formatNumber("%0.1f", v) : QString(); };
    textOf(t, Length) = two(r.BuildingLength);
    textOf(t, Width) = two(r.BuildingWidth);
    textOf(t, HeatedHeight) = two(r.HeatedHeight);
    textOf(t, RoofArea) = one(r.RoofArea);
    textOf(t, KOuterWall) = two(r.KOuterWall);
    textOf(t, KWindow) = two(r.KWindow);
    textOf(t, RFloor) = two(r.RFloor);
    textOf(t, KRoof) = two(r.KRoof);
    textOf(t, Storeys) = QString::number(r.Storeys);
    textOf(t, GableArea) = one(r.GableArea);
    textOf(t, WindowArea) = two(r.WindowArea);
    textOf(t, RGroundWall) = two(r.RGroundWall);
    textOf(t, RoofVolume) = one(r.RoofVolume);
    textOf(t, GroundWallHeight) = two(r.GroundWallHeight);
    return t;
}

InputTexts newBuildingInputTexts()
{
    InputTexts t;
    textOf(t, InputId::Storeys) = QStringLiteral("1");
    // Shown as a suggestion; the record keeps 0 until the inputs are next read.
    textOf(t, InputId::GroundWallHeight) = QStringLiteral("2,75");
    return t;
}

// The view is emptied and given the default texts before the record is reset. Then all four file
// flags are cleared, so the empty building counts as neither opened, saved, modified nor foreign.
void presentNewBuilding(Session& session, BuildingView& view)
{
    FileState& file = session.file;
    const SettingsRecord& settings = session.settings;
    view.setLoadingBuilding(true);
    view.clearResults();
    view.showNewBuildingInputs(newBuildingInputTexts());
    view.setTemperatureLine(
        temperatureLine(settings.DefaultRoomTemperature, settings.DefaultOutdoorTemperature));
    file.CurrentFileName = QString::fromUtf8(kNewBuildingName);
    view.showFileNameInCaption(bracketed(file.CurrentFileName));
    resetToNewBuilding(session.building, settings);
    session.design = {};
    file.BuildingOpened = file.BuildingSaved = file.BuildingModified = file.foreignFile = false;
    view.setStoreysFollowHeight(true);
    view.setLoadingBuilding(false);
    // The focus is left alone while the program is starting up.
    if (!view.startingUp())
        view.focusLength();
    view.refreshToolWindows(); // an open tool must not keep the previous building's values
}

void presentLoadedBuilding(Session& session, BuildingView& view)
{
    const BuildingRecord& b = session.building;
    view.setLoadingBuilding(true);
    // The storey-following flag is switched off before the texts are written, so the loaded storey
    // count stays as it was stored.
    view.setStoreysFollowHeight(false);
    view.showBuildingInputs(inputTextsOf(b), b.RoofSpaceHeated, b.CellarHeated);
    view.setTemperatureLine(temperatureLine(b.RoomTemperature, b.OutsideTemperature));
    // Completeness is checked once, after all inputs are written. BuildingModified is cleared
    // afterwards, so whatever the writes set, a loaded building ends unmodified.
    view.checkCompleteness();
    if (b.HasBuildingInfo)
        view.setDesignation(b.BuildingName);
    view.focusLength();
    session.file.BuildingModified = false;
    view.setLoadingBuilding(false);
    view.refreshToolWindows();
}

QString dialogStartFolder(const Session& session)
{
    const FileState& file = session.file;
    // For a new building, a building without a path, or a folder that is gone, the settings'
    // folder is used. Otherwise the result is the cleaned absolute folder with a trailing slash:
    // /a/b/../c/h.orv gives /a/c/.
    if (file.CurrentFilePath.isEmpty() || file.CurrentFileName == QString::fromUtf8(kNewBuildingName))
        return session.settings.BuildingsFolder;
    const QFileInfo folder(QFileInfo(file.CurrentFilePath).absolutePath());
    if (!folder.isDir())
        return session.settings.BuildingsFolder;
    const QString path = QDir::cleanPath(folder.absoluteFilePath());
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace orv
