// The road of one keystroke: change handling, reading, completeness, AutoBerechnen, the calculate command
// and the results display.

#include "ui/main_window.h"

#include "core/automatic_calculation.h"
#include "core/calculation.h"
#include "core/calculation_basis.h"
#include "core/checks.h"
#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "ui/hint_switch.h"
#include "ui/input_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace orv {

namespace {

const QColor kAutoCalcGreen(0, 128, 0);
const QColor kAutoCalcRed(Qt::red);
const QColor kOutOfDate(Qt::gray);

} // namespace

// Copies each input's text, index by index, into the array that readInputs expects.
InputTexts MainWindow::inputTexts() const
{
    InputTexts texts;
    for (int i = 0; i < kInputCount; ++i)
        texts[i] = m_inputs[i]->text();
    return texts;
}

// While a building is being loaded, filling the fields must not count as an edit. A heated height
// that does not parse leaves the stored value unchanged, and a height of zero suggests no storeys.
void MainWindow::handleInputChange(InputId id)
{
    if (m_flags.LoadingBuilding)
        return;
    if (id == InputId::HeatedHeight) {
        if (const auto height = parseDecimal(input(id)->text())) {
            m_session.building.HeatedHeight = *height;
            // Setting the storeys runs their own change handling first.
            if (*height != 0 && m_flags.StoreysFollowHeight)
                input(InputId::Storeys)->setText(QString::number(suggestedStoreys(*height)));
        }
    }
    // Only changes to these four component values call rememberComponentValues.
    if (id == InputId::KOuterWall || id == InputId::KWindow || id == InputId::RFloor || id == InputId::KRoof)
        rememberComponentValues();
    // Passing true lets an edit save the last building, which switching AutoBerechnen does not do.
    readAndCheckCompleteness(true);
}

bool MainWindow::readInputsAndReportErrors()
{
    // ReadCount counts every attempt. InputsRead keeps the outcome for other code, and a failed
    // read shows one message box.
    ++m_counters.ReadCount;
    m_flags.InputsRead = readInputs(inputTexts(), m_session.building, m_session.results);
    if (!m_flags.InputsRead)
        m_dialogs.show({QString::fromUtf8(kInputErrorMessage), {}, MessageIcon::None, MessageButtons::Ok});
    return m_flags.InputsRead;
}

// Nothing happens while the start timer runs. The order is: read, optionally save the last
// building, mark the file modified, then decide. A save needs saveLast, the AutoSave setting, a
// finished start-up and a callback that is set. A failed read also ends in showIncomplete.
void MainWindow::readAndCheckCompleteness(bool saveLast)
{
    if (m_startTimer.isActive())
        return;
    ++m_counters.CompletenessCheckCount;
    const bool read = readInputsAndReportErrors();
    if (read) {
        if (saveLast && m_session.settings.AutoSave && !m_flags.StartingUp && m_saveLastBuilding)
            m_saveLastBuilding();
        m_session.file.BuildingModified = true;
        ++m_counters.ChangeCount;
    }
    if (read && inputsComplete(m_session.building)) {
        if (m_flags.AutoCalcActive)
            runAutomaticCalculation();
        else
            setCalculateEnabled(true);
    } else {
        showIncomplete();
    }
    updateResultsValidity();
}

void MainWindow::showIncomplete()
{
    // With AutoBerechnen the panel turns red and the results are cleared; without it the results
    // stay, and updateResultsValidity turns them grey.
    if (m_flags.AutoCalcActive) {
        QPalette palette = m_autoPanel->palette();
        palette.setColor(QPalette::Window, kAutoCalcRed);
        m_autoPanel->setPalette(palette);
        clearResultPanels();
    }
    setCalculateEnabled(false);
    updateResultsValidity();
}

// When allowed, only "AutoBerechnen aktiv" shows on green; when refused, that line hides and the
// two given lines show on red. The tooltip is emptied here; refuseCalculation sets it again
// afterwards.
void MainWindow::setAutoPanel(bool allowed, const QString& firstLine, const QString& secondLine)
{
    QPalette palette = m_autoPanel->palette();
    palette.setColor(QPalette::Window, allowed ? kAutoCalcGreen : kAutoCalcRed);
    palette.setColor(QPalette::BrightText, Qt::white);
    m_autoPanel->setPalette(palette);
    m_autoActive->setVisible(allowed);
    m_autoFirstLine->setText(firstLine);
    m_autoSecondLine->setText(secondLine);
    m_autoFirstLine->setVisible(!allowed);
    m_autoSecondLine->setVisible(!allowed);
    m_autoPanel->setToolTip({});
}

void MainWindow::runAutomaticCalculation()
{
    // Damaged values are refused before the plausibility checks, whose texts would quote them.
    if (const auto refusal = calculationRefusal(m_session.building, m_session.settings)) {
        refuseCalculation(*refusal);
        return;
    }
    // Failed plausibility checks fill the panel instead of opening dialogs, since this runs at
    // every keystroke.
    const AutoCalcCheck check = autoCalcChecks(m_session.building, m_session.settings);
    if (!check.allowed) {
        setAutoPanel(false, check.firstLine, check.secondLine);
        clearResultPanels();
        return;
    }
    setAutoPanel(true, {}, {});
    calculateHeatingLoad();
}

void MainWindow::calculateHeatingLoad()
{
    calculate();
    // A refused calculation may have reset a value in the record: the results shown no longer belong to it.
    updateResultsValidity();
}

// There are three gates in turn: a refusal of the record, the command checks, and a refusal of the
// computed results. The check messages are shown even when the calculation is allowed, and the
// focus moves to the field a check names.
void MainWindow::calculate()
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
        input(*check.focus)->setFocus();
    if (!check.allowed)
        return;
    calculateBuilding(building, settings, m_session.results);
    if (const auto refusal = resultsRefusal(building, m_session.results)) {
        refuseCalculation(*refusal);
        return;
    }
    fillResultPanels();
    finishCalculation();
}

// Values no input can produce (a damaged file, unusable settings). With AutoBerechnen the panel says so
// instead of a message box at every keystroke; the full reason is its hint and the status line.
void MainWindow::refuseCalculation(const Message& reason)
{
    if (!m_flags.AutoCalcActive) {
        m_dialogs.show(reason);
        return;
    }
    setAutoPanel(false, "Berechnung nicht möglich", "Gebäude-Werte prüfen (F8)");
    QString text = reason.text;
    // Carriage returns become spaces so the reason reads as one line in the tooltip and the status
    // line.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_autoPanel->setToolTip(text);
    setStatusText(text);
    clearResultPanels();
}

void MainWindow::fillResultPanels()
{
    // With plausibility checks on, a load that is too large clears the panels instead of showing
    // numbers. With the checks off, the numbers are shown, and finishCalculation keeps them from
    // being printed.
    if (m_session.settings.PlausibilityChecks && loadTooLarge(m_session.building)) {
        clearResultPanels();
        m_dialogs.show(tooLargeMessage());
        return;
    }
    const ResultTexts texts = resultTexts(m_session.building, m_session.results);
    for (int i = 0; i < kResultPanels; ++i)
        m_panels[i]->setText(texts.text[i]);
    m_shareLabel->setText(texts.share);
    setHint(m_ventilationCaption, texts.ventilationHint);
    for (int i = 0; i < kResultPanels; ++i)
        setHint(m_panels[i], texts.hint[i]);
    showLoadIncrease();
    emit resultsShown();
}

void MainWindow::clearResultPanels()
{
    // Clearing the basis makes the results invalid, which disables printing through
    // updateResultsValidity.
    for (QLabel* panel : m_panels) {
        panel->clear();
        setHint(panel, {});
    }
    setHint(m_ventilationCaption, {});
    m_calculatedBasis.clear();
    updateResultsValidity();
    emit resultsCleared();
}

void MainWindow::finishCalculation()
{
    // An absurd load shown with the checks off must not stay printable from an earlier calculation.
    if (loadTooLarge(m_session.building)) {
        m_calculatedBasis.clear();
        updateResultsValidity();
        return;
    }
    // The basis is a snapshot of the record, results and settings; updateResultsValidity compares
    // the current state with it. The component values are remembered only after a calculation that
    // went through.
    m_calculatedBasis = calculationBasis(m_session.building, m_session.results, m_session.settings);
    updateResultsValidity();
    rememberComponentValues();
}

void MainWindow::showLoadIncrease()
{
    const QString notice = loadIncreaseNotice(m_session.settings.LoadIncreasePercent);
    m_increaseNotice->setText(notice);
    m_increaseNotice->setVisible(!notice.isEmpty());
    applyResultColours();
}

// Results that no longer belong to the inputs stay readable but grey; the increase makes QN and qN red.
void MainWindow::applyResultColours()
{
    // Grey for out-of-date results wins over red. With an increase of 10 % and valid results, the
    // building and specific panels are red and the others black.
    const bool increased = m_session.settings.LoadIncreasePercent != 0;
    const bool outOfDate = !m_flags.ResultsValid;
    for (int i = 0; i < kResultPanels; ++i) {
        const bool red = increased && (i == static_cast<int>(ResultPanel::Building) ||
                                       i == static_cast<int>(ResultPanel::Specific));
        QPalette palette = m_panels[i]->palette();
        palette.setColor(QPalette::WindowText,
                         outOfDate ? kOutOfDate : (red ? QColor(Qt::red) : QColor(Qt::black)));
        m_panels[i]->setPalette(palette);
    }
}

void MainWindow::autoCalcBoxClicked()
{
    // The check box and setAutoCalculation both end in applyAutoCalculationSwitch, so the flag,
    // button, panel and box always change together.
    m_flags.AutoCalcActive = m_autoCheck->isChecked();
    applyAutoCalculationSwitch();
}

void MainWindow::setAutoCalculation(bool on)
{
    m_flags.AutoCalcActive = on;
    applyAutoCalculationSwitch();
}

void MainWindow::applyAutoCalculationSwitch()
{
    const bool on = m_flags.AutoCalcActive;
    m_calculateButton->setVisible(!on);
    // Turning AutoBerechnen off enables the command first; the completeness check that follows
    // disables it again if inputs are missing.
    setCalculateEnabled(!on);
    m_autoPanel->setVisible(on);
    if (on) {
        // Switching on resets the panel to its "aktiv" line; a refusal found by the following
        // check replaces it.
        m_autoActive->setVisible(true);
        m_autoFirstLine->setVisible(false);
        m_autoSecondLine->setVisible(false);
    }
    m_autoCheck->setChecked(on);
    // Re-reads without saving, so that toggling the mode alone does not save the last building.
    readAndCheckCompleteness(false);
}

void MainWindow::setCalculateEnabled(bool enabled)
{
    command("AHLBerechnen")->setEnabled(enabled);
}

void MainWindow::setPrintAvailable(bool available)
{
    m_printAvailable = available;
    updateResultsValidity();
}

// The one place that decides ResultsValid and with it printing (on paper or as a PDF): the results of
// the last calculation are valid exactly while the record still holds what they were computed from.
void MainWindow::updateResultsValidity()
{
    // Example: right after a calculation the snapshot equals the current state, so results are
    // valid. Editing a value makes them differ, which greys the panels and disables printing;
    // typing the old value back makes them equal and valid again.
    m_flags.ResultsValid =
        !m_calculatedBasis.isEmpty() &&
        m_calculatedBasis == calculationBasis(m_session.building, m_session.results, m_session.settings);
    const bool enabled = m_printAvailable && m_flags.ResultsValid;
    command("ADrucken")->setEnabled(enabled);
    command("APdfSpeichern")->setEnabled(enabled);
    applyResultColours();
}

} // namespace orv
