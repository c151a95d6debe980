// What the editor shows through the window of the road: the result panels, the AutoBerechnen panel and the
// commands that follow the road.

#include "ui/main_window.h"

#include "ui/hint_switch.h"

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

void setPanelColour(QFrame* panel, const QColor& colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::BrightText, Qt::white);
    panel->setPalette(palette);
}

} // namespace

void MainWindow::showResults(const ResultTexts& texts)
{
    for (int i = 0; i < kResultPanels; ++i)
        m_panels[i]->setText(texts.text[i]);
    m_shareLabel->setText(texts.share);
    setHint(m_ventilationCaption, texts.ventilationHint);
    for (int i = 0; i < kResultPanels; ++i)
        setHint(m_panels[i], texts.hint[i]);
    emit resultsShown();
}

void MainWindow::clearResults()
{
    for (QLabel* panel : m_panels) {
        panel->clear();
        setHint(panel, {});
    }
    setHint(m_ventilationCaption, {});
    emit resultsCleared();
}

void MainWindow::showResultsValidity(bool valid)
{
    m_resultsValid = valid;
    const bool enabled = m_printAvailable && valid;
    command(Command::Print)->setEnabled(enabled);
    command(Command::SavePdf)->setEnabled(enabled);
    applyResultColours();
}

void MainWindow::setPrintAvailable(bool available)
{
    m_printAvailable = available;
    showResultsValidity(m_resultsValid);
}

void MainWindow::showLoadIncrease(const QString& notice)
{
    m_loadIncreased = !notice.isEmpty();
    m_increaseNotice->setText(notice);
    m_increaseNotice->setVisible(m_loadIncreased);
    applyResultColours();
}

// Results that no longer belong to the inputs stay readable but grey; the increase makes QN and qN red.
void MainWindow::applyResultColours()
{
    for (int i = 0; i < kResultPanels; ++i) {
        const bool red = m_loadIncreased && (i == static_cast<int>(ResultPanel::Building) ||
                                             i == static_cast<int>(ResultPanel::Specific));
        QPalette palette = m_panels[i]->palette();
        palette.setColor(QPalette::WindowText,
                         !m_resultsValid ? kOutOfDate : (red ? QColor(Qt::red) : QColor(Qt::black)));
        m_panels[i]->setPalette(palette);
    }
}

void MainWindow::showAutoCalculation(bool on)
{
    m_calculateButton->setVisible(!on);
    m_autoPanel->setVisible(on);
    if (on) {
        m_autoActive->setVisible(true);
        m_autoFirstLine->setVisible(false);
        m_autoSecondLine->setVisible(false);
    }
    m_autoCheck->setChecked(on);
}

void MainWindow::showAutoPanel(bool allowed, const QString& firstLine, const QString& secondLine,
                               const QString& reason)
{
    setPanelColour(m_autoPanel, allowed ? kAutoCalcGreen : kAutoCalcRed);
    m_autoActive->setVisible(allowed);
    m_autoFirstLine->setText(firstLine);
    m_autoSecondLine->setText(secondLine);
    m_autoFirstLine->setVisible(!allowed);
    m_autoSecondLine->setVisible(!allowed);
    m_autoPanel->setToolTip(reason);
}

void MainWindow::showAutoPanelIncomplete()
{
    QPalette palette = m_autoPanel->palette();
    palette.setColor(QPalette::Window, kAutoCalcRed);
    m_autoPanel->setPalette(palette);
}

void MainWindow::enableCalculate(bool enabled)
{
    command(Command::Calculate)->setEnabled(enabled);
}

void MainWindow::enableTakeBack(bool enabled)
{
    command(Command::TakeBackValues)->setEnabled(enabled);
}

} // namespace orv
