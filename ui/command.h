/*
 * Lists the main window's commands and pairs each with its object-name id in a table kept in enum
 * order. A compile-time check proves the table has one row per command in that order, which lets
 * commandId look an id up by plain indexing. recentFileCommand and presetCommand turn 1-based slot
 * numbers into consecutive enum values, so those groups must stay contiguous.
 */
#pragma once

#include <cstddef>
#include <iterator>

namespace orv {

// The main window's commands. Each action carries its command id as its object name, so that tests and
// the accessibility tree find it; the program itself reaches an action only through this enum.
enum class Command
{
    New,
    Open,
    Save,
    SaveAs,
    Print,
    SavePdf,
    // The four recent-file commands must stay consecutive: recentFileCommand counts from
    // RecentFile1.
    RecentFile1,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    Exit,
    InsertOrdinanceValues,
    // The five preset commands must stay consecutive: presetCommand counts from InsertPreset1.
    InsertPreset1,
    InsertPreset2,
    InsertPreset3,
    InsertPreset4,
    InsertPreset5,
    InsertOwnValues,
    TakeBackValues,
    Calculate,
    LayerCalculator,
    KRConversion,
    WindowArea,
    RoofTool,
    SingleResults,
    BuildingInfo,
    WelcomeWindow,
    CloseAllWindowsItem, // the menu item
    CloseAllWindows,     // the command bound to no menu item or button
    ShowToolBar,
    BuildingValues,
    PresetButtons,
    ProgramOptions,
    SensitiveValues,
    ProgramInfo,
    EnvironmentInfo,
    Escape,
};

// Escape must stay last, as the count is derived from it: Escape has value 36, giving 37 commands.
inline constexpr std::size_t kCommandCount = std::size_t(Command::Escape) + 1;

// One table row; `id` points to a string literal, which lives for the whole program.
struct CommandId
{
    Command command;
    const char* id;
};

// A new command needs its row at the same position as in the enum, or the static_assert below
// fails the build.
inline constexpr CommandId kCommandIds[] = {
    {Command::New, "ANeu"},
    {Command::Open, "AOeffnen"},
    {Command::Save, "ASpeichern"},
    {Command::SaveAs, "ASpeichernUnter"},
    {Command::Print, "ADrucken"},
    {Command::SavePdf, "APdfSpeichern"},
    {Command::RecentFile1, "ADatei1"},
    {Command::RecentFile2, "ADatei2"},
    {Command::RecentFile3, "ADatei3"},
    {Command::RecentFile4, "ADatei4"},
    {Command::Exit, "ABeenden"},
    {Command::InsertOrdinanceValues, "Ak_Einfg_wsvo"},
    {Command::InsertPreset1, "Ak_Einfg_1"},
    {Command::InsertPreset2, "Ak_Einfg_2"},
    {Command::InsertPreset3, "Ak_Einfg_3"},
    {Command::InsertPreset4, "Ak_Einfg_4"},
    {Command::InsertPreset5, "Ak_Einfg_5"},
    {Command::InsertOwnValues, "Ak_Einfg_eigener"},
    {Command::TakeBackValues, "Ak_Einfg_alter"},
    {Command::Calculate, "AHLBerechnen"},
    {Command::LayerCalculator, "Ak_Wert"},
    {Command::KRConversion, "AkRUmwandlung"},
    {Command::WindowArea, "AFensterflaeche"},
    {Command::RoofTool, "ADach"},
    {Command::SingleResults, "AEinzelergebnisse"},
    {Command::BuildingInfo, "AGebaeudeinfo"},
    {Command::WelcomeWindow, "StartInfo"},
    {Command::CloseAllWindowsItem, "AlleFensterschlieen1"},
    {Command::CloseAllWindows, "AFensterSchliessen"},
    {Command::ShowToolBar, "ASymbolleisteAnzeigen"},
    {Command::BuildingValues, "AVorgaben"},
    {Command::PresetButtons, "Ak_Buttons"},
    {Command::ProgramOptions, "AAllgemein"},
    {Command::SensitiveValues, "ASensibleEin"},
    {Command::ProgramInfo, "AInfo"},
    {Command::EnvironmentInfo, "AUmgebungsinfo"},
    {Command::Escape, "AEscape"},
};

// Evaluated at compile time: the table must be exactly as long as the enum and row i must hold
// command i.
constexpr bool commandIdsInOrder()
{
    if (std::size(kCommandIds) != kCommandCount)
        return false;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (kCommandIds[i].command != Command(i))
            return false;
    return true;
}
static_assert(commandIdsInOrder(), "one id per command, in the order of the enum");

// Plain indexing by the enum value is correct only because the static_assert proves that row i
// holds command i.
constexpr const char* commandId(Command command)
{
    return kCommandIds[std::size_t(command)].id;
}

// Recent-file entry and preset slot, counted from 1.
constexpr Command recentFileCommand(int slot)
{
    // Valid for slots 1 to 4: slot 3 gives RecentFile1's value plus 2, which is RecentFile3.
    return Command(int(Command::RecentFile1) + slot - 1);
}
constexpr Command presetCommand(int slot)
{
    // Valid for slots 1 to 5: slot 5 gives InsertPreset1's value plus 4, which is InsertPreset5.
    return Command(int(Command::InsertPreset1) + slot - 1);
}

} // namespace orv
