/*
 * Converts the sensitive settings between a SettingsRecord and the texts and switches the window
 * edits, and decides what the password prompt's answer leads to. sensitiveTextsFrom fills a
 * SensitiveTexts from the record. applySensitiveStandard overwrites those texts with the standard
 * ones and writes the preset password straight into the record. storeSensitiveValues sends the
 * texts back through storePageNumbers before it touches any switch. A SensitiveField value is used
 * three ways: as the index into SensitiveTexts::text, as the field number handed to
 * storePageNumbers, and as the field number read back from a reported problem.
 */
#include "settings/sensitive_values.h"

#include "model/german_numbers.h"
#include "model/settings_record.h"
#include "settings/page_fields.h"

namespace orv {

namespace {

using F = SensitiveField;

} // namespace

// The text is cut to kPasswordAnswerLength characters before it is compared. The two codes are
// tested before emptiness. An empty text does nothing, whether it comes from an empty answer or
// from a cancelled prompt with an empty pre-fill. Any other text that matches neither code ends
// the program.
PasswordOutcome passwordOutcome(const std::optional<QString>& answer, const QString& prefilled)
{
    const QString text = answer.value_or(prefilled).left(kPasswordAnswerLength);
    if (text == QLatin1String(kSensitivePassword))
        return PasswordOutcome::OpenWindow;
    if (text == QLatin1String(kStateDisplayCode))
        return PasswordOutcome::StateDisplay;
    if (text.isEmpty())
        return PasswordOutcome::Nothing;
    return PasswordOutcome::EndProgram;
}

bool isIntegerField(SensitiveField field)
{
    // Only these three fields hold whole numbers. The other five fields are decimal constants.
    return field == F::LoadIncreasePercent || field == F::WindowGrowVertical ||
           field == F::WindowGrowHorizontal;
}

SensitiveTexts sensitiveTextsFrom(const SettingsRecord& s)
{
    SensitiveTexts t;
    // The three integer fields go through QString::number. The five constants go through
    // formatNumber with "%f".
    const auto dec = [](float v) { return formatNumber("%f", v); };
    t[F::LoadIncreasePercent] = QString::number(s.LoadIncreasePercent);
    t[F::WindowGrowVertical] = QString::number(s.WindowGrowVertical);
    t[F::WindowGrowHorizontal] = QString::number(s.WindowGrowHorizontal);
    t[F::AirDensity] = dec(s.AirDensity);
    t[F::AirHeatCapacity] = dec(s.AirHeatCapacity);
    t[F::GroundConductivity] = dec(s.GroundConductivity);
    t[F::InnerSurfaceResistance] = dec(s.InnerSurfaceResistance);
    t[F::OuterSurfaceResistance] = dec(s.OuterSurfaceResistance);
    t.startMaximized = s.StartMaximized;
    t.maximizeMainOnly = s.MaximizeMainOnly;
    t.plausibilityChecks = s.PlausibilityChecks;
    t.confirmDelete = s.ConfirmDelete;
    // The record keeps the password itself, but the window only shows whether one is set. So any
    // non-empty stored value checks the box.
    t.presetPassword = !s.PresetPassword.isEmpty();
    return t;
}

// Every text and switch is overwritten. The record changes in one place only: the preset password,
// which storeSensitiveValues would otherwise write only on a save.
void applySensitiveStandard(SensitiveTexts& t, SettingsRecord& settings)
{
    t[F::AirDensity] = QStringLiteral("1,22");
    t[F::AirHeatCapacity] = QStringLiteral("1,01");
    t[F::GroundConductivity] = QStringLiteral("1,2");
    t[F::LoadIncreasePercent] = QStringLiteral("0");
    t[F::WindowGrowHorizontal] = QStringLiteral("0");
    t[F::WindowGrowVertical] = QStringLiteral("0");
    t[F::InnerSurfaceResistance] = QStringLiteral("0,13");
    t[F::OuterSurfaceResistance] = QStringLiteral("0,04");
    t.startMaximized = false;
    t.maximizeMainOnly = false;
    t.plausibilityChecks = true;
    t.confirmDelete = true;
    // The box shows what the record now holds; left unchecked, the next save would clear the password again.
    t.presetPassword = true;
    settings.PresetPassword = QLatin1String(kSensitivePassword);
}

std::optional<SensitiveProblem> storeSensitiveValues(const SensitiveTexts& t, SettingsRecord& s)
{
    // The lambda captures s by reference, so each PageNumber targets a member of the caller's
    // record. Its field number is the same enum cast that SensitiveTexts::operator[] uses for its
    // index.
    const auto number = [&](F f, RecordNumber target) {
        return PageNumber{static_cast<int>(f), t[f], target};
    };
    // The order in which a bad input is reported.
    const PageNumber numbers[] = {
        number(F::AirDensity, &s.AirDensity),
        number(F::AirHeatCapacity, &s.AirHeatCapacity),
        number(F::GroundConductivity, &s.GroundConductivity),
        number(F::LoadIncreasePercent, &s.LoadIncreasePercent),
        number(F::WindowGrowHorizontal, &s.WindowGrowHorizontal),
        number(F::WindowGrowVertical, &s.WindowGrowVertical),
        number(F::InnerSurfaceResistance, &s.InnerSurfaceResistance),
        number(F::OuterSurfaceResistance, &s.OuterSurfaceResistance),
    };
    // A problem returns before the switches and the password are written, so a refused save leaves
    // all of them unchanged. The reported field number is cast back to a SensitiveField.
    if (const auto problem = storePageNumbers(numbers, PageNumberReading{}))
        return SensitiveProblem{static_cast<F>(problem->field), problem->message};
    s.StartMaximized = t.startMaximized;
    s.MaximizeMainOnly = t.maximizeMainOnly;
    s.PlausibilityChecks = t.plausibilityChecks;
    s.ConfirmDelete = t.confirmDelete;
    // An unchecked box clears the password. A checked box always stores the fixed password,
    // whatever value the record held before.
    s.PresetPassword = t.presetPassword ? QLatin1String(kSensitivePassword) : QString();
    return std::nullopt;
}

} // namespace orv
