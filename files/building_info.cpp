/*
 * Converts between a building record and the building information dialog's form. buildingInfoForm
 * fills the form from the record and the settings, the acceptance checks decide whether OK may
 * store it, and applyBuildingInfo writes it back with each text cut to its field length.
 * keepEditorAsDefault puts the editor into the settings and writes the settings file.
 */
#include "files/building_info.h"

#include "files/settings_file.h"
#include "model/building_record.h"
#include "model/session.h"
#include "model/settings_record.h"

#include <QDate>
#include <QStringList>

namespace orv {

namespace {

constexpr int kTextLength = 60;
constexpr int kPostCodeLength = 7;
constexpr int kDateLength = 8;

bool hasDigit(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

BuildingInfoForm buildingInfoForm(const BuildingRecord& b, const SettingsRecord& s, const QString& today)
{
    BuildingInfoForm form;
    form.date = today;
    if (!b.HasBuildingInfo) {
        form.editor = s.EditorName;
        return form;
    }
    form.designation = b.BuildingName;
    // An empty stored editor falls back to the default editor.
    form.editor = b.Editor.isEmpty() ? s.EditorName : b.Editor;
    form.client = b.Client;
    form.street = b.Street;
    form.postCode = b.PostCode;
    form.town = b.Town;
    if (!b.InfoDate.isEmpty())
        form.date = b.InfoDate;
    // A type outside 1..7 keeps the form's default of 1.
    if (b.BuildingType >= 1 && b.BuildingType <= kBuildingTypes)
        form.buildingType = b.BuildingType;
    // Without building information okEnabled stays false, since the designation is empty.
    form.okEnabled = formAcceptable(form);
    return form;
}

bool designationAcceptable(const QString& text)
{
    // For example, "   " and an empty text are refused, while " A" is accepted.
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

bool dateAcceptable(const QString& text)
{
    if (!hasDigit(text))
        return true;
    QString digits = text;
    // Mask placeholders and blanks are dropped first. For example, "_1.02.24" becomes "1.02.24",
    // which gives 1 February 2024; "29.02.23" is refused, since 2023 has no leap day.
    digits.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    const QStringList parts = digits.split(QLatin1Char('.'));
    // The year must have exactly two digits, so "1.2.2024" is refused.
    if (parts.size() != 3 || parts[2].size() != 2)
        return false;
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    // Two-digit years: the leap days of 2000..2099 are those of the years a user will mean.
    return dayOk && monthOk && yearOk && QDate(2000 + year, month, day).isValid();
}

bool formAcceptable(const BuildingInfoForm& form)
{
    return designationAcceptable(form.designation) && dateAcceptable(form.date);
}

void applyBuildingInfo(BuildingRecord& b, const BuildingInfoForm& form)
{
    b.BuildingName = form.designation.left(kTextLength);
    b.Editor = form.editor.left(kTextLength);
    b.Client = form.client.left(kTextLength);
    b.Street = form.street.left(kTextLength);
    b.PostCode = form.postCode.left(kPostCodeLength);
    b.Town = form.town.left(kTextLength);
    // For example, "__.__.__" stores no date.
    b.InfoDate = hasDigit(form.date) ? form.date.left(kDateLength) : QString();
    b.BuildingType = form.buildingType;
    b.HasBuildingInfo = true;
}

std::optional<QString> keepEditorAsDefault(Session& session, Dialogs& dialogs, const QString& editor)
{
    // The settings in memory keep the new editor even when the file cannot be written.
    session.settings.EditorName = editor.left(kTextLength);
    if (!saveSettings(session.settings, session.programDir, dialogs))
        return std::nullopt;
    return QStringLiteral(" Bearbeiter ") + session.settings.EditorName +
           QStringLiteral(" als Standard gespeichert");
}

} // namespace orv
