/*
 * Converts between the five component values and their text fields, and builds the captions of the
 * numbered preset slots. Slots are 1-based: each function subtracts one before indexing the
 * settings' preset arrays.
 */
#include "core/component_values.h"

#include "model/german_numbers.h"
#include "model/settings_record.h"

namespace orv {

void rememberComponentTexts(const ComponentTexts& texts, ComponentValues& remembered)
{
    for (int i = 0; i < kComponentValues; ++i) {
        const QString& text = texts[i];
        // An empty field or a plain "0" leaves the remembered value untouched, as does a text that
        // does not parse.
        if (text.isEmpty() || text == QLatin1String("0"))
            continue;
        if (const auto value = parseDecimal(text))
            remembered[i] = *value;
    }
}

ComponentValues presetValues(const SettingsRecord& s, int slot)
{
    const int i = slot - 1;
    return {s.PresetKOuterWall[i], s.PresetKWindow[i], s.PresetRFloor[i], s.PresetKRoof[i],
            s.PresetRGroundWall[i]};
}

ComponentTexts componentTexts(const ComponentValues& values)
{
    ComponentTexts texts;
    for (int i = 0; i < kComponentValues; ++i)
        texts[i] = formatNumber("%0.2f", values[i]);
    return texts;
}

QString presetMenuCaption(const SettingsRecord& s, int slot)
{
    QString name = s.PresetName[slot - 1];
    // A single "&" would mark a mnemonic in a menu, so it is doubled to show literally. The
    // leading "&" then makes the slot digit the mnemonic.
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The caption is cut to 154 characters after the escaping, which can split a doubled "&".
    return (QLatin1Char('&') + QString::number(slot) + QLatin1String("  ") + name).left(154);
}

QString presetHint(const SettingsRecord& s, int slot)
{
    return s.PresetName[slot - 1] + " k-Werte einfügen";
}

} // namespace orv
