// The road of one change: change handling, reading, completeness, AutoBerechnen, the calculate command and
// the result texts.

#include "core/building_editor.h"

#include "core/automatic_calculation.h"
#include "core/building_presentation.h"
#include "core/calculation.h"
#include "core/calculation_basis.h"
#include "core/checks.h"
#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/program_info.h"
#include "model/session.h"

namespace orv {

BuildingEditor::BuildingEditor(Session& session, Dialogs& dialogs, BuildingEditorView& view)
    : m_session(session), m_dialogs(dialogs), m_view(view)
{
}

void BuildingEditor::setSaveLastBuilding(std::function<void()> hook)
{
    m_saveLastBuilding = std::move(hook);
}

void BuildingEditor::setRoofFollower(RoofFollower follower)
{
    m_roofFollower = std::move(follower);
}

void BuildingEditor::setStartPending(bool pending)
{
    m_startPending = pending;
}

void BuildingEditor::start()
{
    writeBuildingHeader(m_session.building, shortDateToday());
    writeSettingsHeader(m_session.settings);
    m_flags.AutoCalcActive = m_session.settings.AutoCalcAtStart;
    applyAutoCalculation();
    showLoadIncrease();
    m_flags.StartingUp = true;
    resetBuilding();
    m_flags.StartingUp = false;
}

void BuildingEditor::inputChanged(InputId id, const QString& text)
{
    textOf(m_texts, id) = text;
    // A roof value typed by the user is no longer the calculator's: it stays when length or width change.
    if (id == InputId::RoofArea || id == InputId::RoofVolume || id == InputId::GableArea)
        m_session.building.RoofFromCalculator = false;
    changeHandling(id);
}

void BuildingEditor::changeHandling(InputId id)
{
    if (m_flags.LoadingBuilding)
        return;
    if (id == InputId::HeatedHeight) {
        if (const auto height = parseDecimal(text(id))) {
            m_session.building.HeatedHeight = *height;
            // Setting the storeys runs their own change handling first.
            if (*height != 0 && m_flags.StoreysFollowHeight)
                writeInput(InputId::Storeys, QString::number(suggestedStoreys(*height)));
        }
    }
    if (id == InputId::KOuterWall || id == InputId::KWindow || id == InputId::RFloor || id == InputId::KRoof)
        rememberComponentValues();
    if ((id == InputId::Length || id == InputId::Width) && m_session.building.RoofFromCalculator &&
        m_session.building.RoofSpaceHeated)
        followRoof();
    checkInputs(true);
}

// The roof calculated for other dimensions must not stay behind: its three values are replaced, or
// emptied when the new dimensions give no roof, and the status line tells which.
void BuildingEditor::followRoof()
{
    if (!m_roofFollower)
        return;
    BuildingRecord& b = m_session.building;
    const float length = parseDecimal(text(InputId::Length)).value_or(0);
    const float width = parseDecimal(text(InputId::Width)).value_or(0);
    const FollowedRoof roof = m_roofFollower(b, length, width);
    const auto show = [this](InputId id, const QString& text) {
        textOf(m_texts, id) = text;
        m_view.showInputText(id, text);
    };
    if (roof.computed) {
        b.RoofHeight = roof.height;
        b.RoofPitch = roof.pitch;
        show(InputId::RoofArea, formatNumber("%0.1f", roof.roofArea));
        show(InputId::RoofVolume, formatNumber("%0.1f", roof.volume));
        show(InputId::GableArea, formatNumber("%0.1f", roof.gableArea));
        m_view.setStatusText(
            QStringLiteral("Dachfläche, Dachvolumen und Giebelfläche für die neuen Maße neu berechnet."));
        return;
    }
    for (InputId id : {InputId::RoofArea, InputId::RoofVolume, InputId::GableArea})
        show(id, QString());
    QString reason = roof.refusal;
    reason.replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_view.setStatusText(QStringLiteral("Dachwerte geleert: ") + reason.simplified());
}

bool BuildingEditor::readInputsIntoRecord()
{
    ++m_counters.ReadCount;
    m_flags.InputsRead = readInputs(m_texts, m_session.building, m_session.results);
    if (!m_flags.InputsRead)
        m_dialogs.show({QString::fromUtf8(kInputErrorMessage), {}, MessageIcon::None, MessageButtons::Ok});
    return m_flags.InputsRead;
}

void BuildingEditor::checkInputs(bool saveLast)
{
    if (m_startPending)
        return;
    ++m_counters.CompletenessCheckCount;
    const bool read = readInputsIntoRecord();
    if (read) {
        if (saveLast)
            keepAsLastBuilding();
        m_session.file.BuildingModified = true;
        ++m_counters.ChangeCount;
    }
    if (read && inputsComplete(m_session.building)) {
        if (m_flags.AutoCalcActive)
            checkAutomaticCalculation();
        else
            m_view.enableCalculate(true);
    } else {
        showIncomplete();
    }
    updateResultsValidity();
}

void BuildingEditor::checkCompleteness()
{
    checkInputs(false);
}

void BuildingEditor::showIncomplete()
{
    if (m_flags.AutoCalcActive) {
        m_view.showAutoPanelIncomplete();
        clearResultsDisplay();
    }
    m_view.enableCalculate(false);
    updateResultsValidity();
}

void BuildingEditor::checkAutomaticCalculation()
{
    // Damaged values are refused before the plausibility checks, whose texts would quote them.
    if (const auto refusal = calculationRefusal(m_session.building, m_session.settings)) {
        refuseCalculation(*refusal);
        return;
    }
    const AutoCalcCheck check = autoCalcChecks(m_session.building, m_session.settings);
    if (!check.allowed) {
        m_view.showAutoPanel(false, check.firstLine, check.secondLine, {});
        clearResultsDisplay();
        return;
    }
    m_view.showAutoPanel(true, {}, {}, {});
    calculate();
}

void BuildingEditor::calculate()
{
    calculateAndShow();
    // A refused calculation may have reset a value in the record: the results shown no longer belong to it.
    updateResultsValidity();
}

void BuildingEditor::calculateAndShow()
{
    BuildingRecord& building = m_session.building;
    const SettingsRecord& settings = m_session.settings;
    if (const auto refusal = calculationRefusal(building, settings)) {
        refuseCalculation(*refusal);
        return;
    }
    const CommandCheck check = commandChecks(building, settings, m_flags.AutoCalcActive);
    for (const Message& message : check.messages)
        m_dialogs.show(message);
    if (check.focus)
        m_view.focusInput(*check.focus);
    if (!check.allowed)
        return;
    calculateBuilding(building, settings, m_session.results);
    if (const auto refusal = resultsRefusal(building, m_session.results)) {
        refuseCalculation(*refusal);
        return;
    }
    showResults();
    finishCalculation();
}

// Values no input can produce (a damaged file, unusable settings). With AutoBerechnen the panel says so
// instead of a message box at every keystroke; the full reason is its hint and the status line.
void BuildingEditor::refuseCalculation(const Message& reason)
{
    if (!m_flags.AutoCalcActive) {
        m_dialogs.show(reason);
        return;
    }
    QString text = reason.text;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_view.showAutoPanel(false, QStringLiteral("Berechnung nicht möglich"),
                         QStringLiteral("Gebäude-Werte prüfen (F8)"), text);
    m_view.setStatusText(text);
    clearResultsDisplay();
}

void BuildingEditor::showResults()
{
    if (m_session.settings.PlausibilityChecks && loadTooLarge(m_session.building)) {
        clearResultsDisplay();
        m_dialogs.show(tooLargeMessage());
        return;
    }
    showLoadIncrease();
    m_view.showResults(resultTexts(m_session.building, m_session.results));
}

void BuildingEditor::clearResults()
{
    clearResultsDisplay();
}

void BuildingEditor::clearResultsDisplay()
{
    m_view.clearResults();
    m_calculatedBasis.clear();
    updateResultsValidity();
}

void BuildingEditor::finishCalculation()
{
    // An absurd load shown with the checks off must not stay printable from an earlier calculation.
    if (loadTooLarge(m_session.building)) {
        m_calculatedBasis.clear();
        updateResultsValidity();
        return;
    }
    m_calculatedBasis = calculationBasis(m_session.building, m_session.results, m_session.settings);
    updateResultsValidity();
    rememberComponentValues();
}

void BuildingEditor::showLoadIncrease()
{
    m_view.showLoadIncrease(loadIncreaseNotice(m_session.settings.LoadIncreasePercent));
}

void BuildingEditor::setAutoCalculation(bool on)
{
    m_flags.AutoCalcActive = on;
    applyAutoCalculation();
}

void BuildingEditor::applyAutoCalculation()
{
    const bool on = m_flags.AutoCalcActive;
    m_view.showAutoCalculation(on);
    m_view.enableCalculate(!on);
    checkInputs(false);
}

// The one place that decides ResultsValid and with it printing (on paper or as a PDF): the results of
// the last calculation are valid exactly while the record still holds what they were computed from.
void BuildingEditor::updateResultsValidity()
{
    m_flags.ResultsValid =
        !m_calculatedBasis.isEmpty() &&
        m_calculatedBasis == calculationBasis(m_session.building, m_session.results, m_session.settings);
    m_view.showResultsValidity(m_flags.ResultsValid);
}

void BuildingEditor::keyTyped(QChar key, bool counted)
{
    m_counters.LastKey = QString(key);
    if (counted)
        ++m_counters.KeyPressCount;
}

void BuildingEditor::recordChangedBehindInputs()
{
    if (m_flags.AutoCalcActive && m_flags.InputsRead && inputsComplete(m_session.building))
        checkAutomaticCalculation();
    updateResultsValidity();
}

void BuildingEditor::buildingChangedOutsideInputs()
{
    m_session.file.BuildingModified = true;
    keepAsLastBuilding();
}

void BuildingEditor::keepAsLastBuilding()
{
    if (m_session.settings.AutoSave && !m_flags.StartingUp && m_saveLastBuilding)
        m_saveLastBuilding();
}

void BuildingEditor::resetCounters()
{
    m_counters = RoadCounters{.LastKey = m_counters.LastKey};
}

void BuildingEditor::resetBuilding()
{
    presentNewBuilding(m_session, *this);
}

void BuildingEditor::showBuilding()
{
    presentLoadedBuilding(m_session, *this);
}

} // namespace orv
