/*
 * Provides the BuildingFilesTest fixture for the building-file tests. Each test gets a fresh
 * temporary directory as program folder and a session seeded with the shipped default settings,
 * with 20 °C inside and -12 °C outside. It also gets a BuildingFiles object wired to the fake view
 * and the scripted dialogs, and the constructor then resets to a new building as at start-up.
 * Dialog answers are queued before the command that asks for them, as saveAs and openWithDialog do
 * with file names. kHouse pairs each typed input with the text shown after the building is saved
 * and reopened.
 */
#pragma once

// The building-file commands against a fake view, scripted dialogs and a temporary program directory.

#include "files/building_file.h"
#include "files/building_files.h"
#include "files/settings_file.h"
#include "model/design_inputs.h"
#include "model/german_numbers.h"
#include "support/fake_building_view.h"
#include "support/file_size_limit.h"
#include "support/scripted_dialogs.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace orv;
using enum InputId;

namespace building_files_test {

inline const QString kUnsaved = QStringLiteral("Gebäudedaten wurden noch nicht gespeichert. Speichern?");

// What the user types and what the window shows after the building was saved and opened again.
struct InputCase
{
    InputId id;
    const char* typed;
    const char* shown;
};
// The shown texts reveal each field's decimals: the length 12,3 shows as 12,30, while the roof
// area 140,5 keeps one decimal.
inline const InputCase kHouse[] = {
    {Length, "12,3", "12,30"},     {Width, "8,75", "8,75"},
    {HeatedHeight, "5,5", "5,50"}, {KOuterWall, "0,35", "0,35"},
    {KWindow, "1,3", "1,30"},      {RFloor, "2,1", "2,10"},
    {KRoof, "0,22", "0,22"},       {Storeys, "3", "3"},
    {WindowArea, "24", "24,00"},   {RoofArea, "140,5", "140,5"},
    {RoofVolume, "210", "210,0"},  {GableArea, "38,2", "38,2"},
    {RGroundWall, "1,75", "1,75"}, {GroundWallHeight, "2,4", "2,40"},
};

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, which any later size or content check
    // then fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class BuildingFilesTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    // Built after dir, since members are initialised in declaration order. It ends with a slash so
    // that file names can be appended directly.
    QString folder = dir.path() + QLatin1Char('/');
    Session session;
    test::ScriptedDialogs dialogs;
    // view and files hold session and dialogs, which are declared earlier and so exist before
    // them.
    test::FakeBuildingView view{session, dialogs};
    BuildingFiles files{session, dialogs, view};

    BuildingFilesTest()
    {
        session.programDir = folder;
        session.settings = shippedDefaultSettings(folder);
        session.settings.DefaultRoomTemperature = 20;
        session.settings.DefaultOutdoorTemperature = -12;
        // The fake view gets the files object before the reset, because commands it triggers
        // itself go through it.
        view.files = &files;
        // The start routine's reset.
        view.starting = true;
        files.resetBuilding();
        view.starting = false;
    }

    QString path(const char* name) const { return folder + QString::fromUtf8(name); }

    void typeHouse()
    {
        view.chooseRoofSpace(true);
        view.chooseCellar(true);
        for (const InputCase& c : kHouse)
            view.type(c.id, QString::fromUtf8(c.typed));
        session.building.RoomTemperature = 22;
        session.building.OutsideTemperature = -14;
        // Sets one layer-table cell directly, so the round trip also covers table texts beside the
        // typed inputs.
        session.building.LayerTables[3][2][4] = QStringLiteral("0,04");
    }

    void saveAs(const QString& target)
    {
        // The queued name answers the file dialog that saveBuildingAs opens.
        dialogs.files.push_back(target);
        files.saveBuildingAs();
    }

    void openWithDialog(const QString& target)
    {
        dialogs.files.push_back(target);
        files.openWithFileDialog();
    }

    void expectNewBuildingShown()
    {
        EXPECT_EQ(view.inputs, newBuildingInputTexts());
        // A new building shows 2,75 as the ground-wall height while its record holds 0.
        EXPECT_EQ(textOf(view.inputs, GroundWallHeight), QStringLiteral("2,75"));
        EXPECT_EQ(session.building.GroundWallHeight, 0.0f);
        EXPECT_FALSE(view.roofSpaceHeated);
        EXPECT_FALSE(view.cellarHeated);
        EXPECT_EQ(view.caption, QStringLiteral("[Neues Gebäude]"));
    }
};

} // namespace building_files_test
