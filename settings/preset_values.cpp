/*
 * Moves the preset page's texts to and from one slot of the SettingsRecord's preset arrays, which
 * are indexed by slot minus one. presetTextsFrom fills the page from a slot. takePresetInput
 * stores the page back, with 0 for unreadable numbers and an optional plausibility pass. Page
 * navigation follows the order of the button row in kPresetButtonOrder, not the slot numbers.
 */
#include "settings/preset_values.h"

#include "model/german_numbers.h"
#include "model/settings_record.h"
#include "settings/page_fields.h"

#include <algorithm>

namespace orv {

namespace {

// Name and construction texts are cut to this many characters when stored.
constexpr int kTextLength = 150;

// Pointers into the record's arrays at index i, in PresetNumber order; both callers clamp i into
// range first.
std::array<float*, kPresetNumbers> numbersOf(SettingsRecord& r, int i)
{
    return {&r.PresetKOuterWall[i], &r.PresetKWindow[i], &r.PresetKRoof[i], &r.PresetRFloor[i],
            &r.PresetRGroundWall[i]};
}

int buttonPosition(int slot)
{
    // A slot missing from the button row counts as position 0.
    const auto* it = std::find(kPresetButtonOrder.begin(), kPresetButtonOrder.end(), slot);
    return it == kPresetButtonOrder.end() ? 0 : static_cast<int>(it - kPresetButtonOrder.begin());
}

} // namespace

QString& PresetTexts::textOf(PresetNumber n)
{
    switch (n) {
    case PresetNumber::KOuterWall:
        return textOuterWall;
    case PresetNumber::KWindow:
        return textWindow;
    case PresetNumber::KRoof:
        return textRoof;
    case PresetNumber::RFloor:
        return textFloor;
    case PresetNumber::RGroundWall:
        return textGroundWall;
    }
    // Reached only with a value outside the enumeration.
    return textOuterWall;
}

PresetTexts presetTextsFrom(const SettingsRecord& record, int slot)
{
    // Slots outside 1..kPresetSlots are clamped, so slot 0 reads slot 1.
    const int i = std::clamp(slot, 1, kPresetSlots) - 1;
    PresetTexts t;
    const std::array<float, kPresetNumbers> values = {record.PresetKOuterWall[i], record.PresetKWindow[i],
                                                      record.PresetKRoof[i], record.PresetRFloor[i],
                                                      record.PresetRGroundWall[i]};
    for (int n = 0; n < kPresetNumbers; ++n)
        t.number[n] = formatNumber("%f", values[n]);
    t.textOuterWall = record.PresetTextOuterWall[i];
    t.textWindow = record.PresetTextWindow[i];
    t.textRoof = record.PresetTextRoof[i];
    t.textFloor = record.PresetTextFloor[i];
    t.textGroundWall = record.PresetTextGroundWall[i];
    t.name = record.PresetName[i];
    return t;
}

std::vector<PresetProblem> takePresetInput(const PresetTexts& texts, SettingsRecord& record, int slot,
                                           bool plausibilityChecks)
{
    const int i = std::clamp(slot, 1, kPresetSlots) - 1;
    std::vector<PresetProblem> problems;
    const auto values = numbersOf(record, i);
    std::array<PageNumber, kPresetNumbers> numbers;
    for (int n = 0; n < kPresetNumbers; ++n)
        numbers[n] = PageNumber{n, texts.number[n], values[n]};
    // Numbers here take no sign, and an unreadable number gets the extra-comma message.
    const PageNumberReading reading{.allowSign = false, .decimalRefusalNamesText = false};
    if (const auto problem = storePageNumbersOrZero(numbers, reading))
        problems.push_back({static_cast<PresetNumber>(problem->field), problem->message});
    // The name is stored only for slots 1..5; the other slots keep the name already in the record.
    if (presetNameEditable(slot))
        record.PresetName[i] = texts.name.left(kTextLength);
    if (plausibilityChecks) {
        static const char* const messages[kPresetNumbers] = {
            "Der k-Wert der Außenwand ist unrealistisch groß (>10)",
            "Der k-Wert der Fenster ist unrealistisch groß (>10)",
            "Der k-Wert des Dachs bzw. der Decke ist unrealistisch groß (>10)",
            "Der R-Wert des Fußbodens ist unrealistisch groß (>20)",
            "Der R-Wert der erdreichberührten Außenwand ist unrealistisch groß (>20)",
        };
        for (int n = 0; n < kPresetNumbers; ++n) {
            // The first three fields are k-values limited to 10, the last two R-values limited to
            // 20, and a value equal to its limit passes. The check reads the stored values, so a
            // number already zeroed as unreadable never fails it.
            const float limit = n < 3 ? 10.0f : 20.0f;
            if (*values[n] > limit) {
                *values[n] = 0;
                problems.push_back({static_cast<PresetNumber>(n), QString::fromUtf8(messages[n])});
            }
        }
    }
    // The construction texts are stored whatever problems were found.
    record.PresetTextOuterWall[i] = texts.textOuterWall.left(kTextLength);
    record.PresetTextWindow[i] = texts.textWindow.left(kTextLength);
    record.PresetTextRoof[i] = texts.textRoof.left(kTextLength);
    record.PresetTextFloor[i] = texts.textFloor.left(kTextLength);
    record.PresetTextGroundWall[i] = texts.textGroundWall.left(kTextLength);
    return problems;
}

int nextPresetSlot(int slot)
{
    // Example: slot 6 sits at position 1, so the next slot is the one at position 2, slot 1.
    return kPresetButtonOrder[(buttonPosition(slot) + 1) % kPresetSlots];
}

int previousPresetSlot(int slot)
{
    // Adding kPresetSlots - 1 steps back one position while keeping the sum non-negative for the
    // modulo; from slot 1 at position 2 this gives slot 6.
    return kPresetButtonOrder[(buttonPosition(slot) + kPresetSlots - 1) % kPresetSlots];
}

// Only the last slot's name in the record changes here. The returned texts have empty numbers and
// construction texts, which takePresetInput would later store as 0 and empty.
PresetTexts clearOwnPreset(SettingsRecord& record)
{
    PresetTexts t;
    t.name = ownPresetName();
    record.PresetName[kPresetSlots - 1] = t.name;
    return t;
}

} // namespace orv
