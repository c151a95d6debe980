/*
 * Shows the breakdown of the transmission heat load in its own window: value panels and share
 * labels indexed as in SingleResultTexts, grouped into ground rows, outside-air rows and totals.
 * fillFromRecords reads the session's building and results through singleResultTexts each time,
 * and clearSingleResults empties and greys the labels. The close button and Esc set m_closing
 * before closing, so closeEvent emits closedForGood. Any other close only hides the window.
 */
#include "ui/results/single_results_window.h"

#include "core/single_results.h"
#include "model/session.h"
#include "ui/escape_key.h"
#include "ui/main_window.h"
#include "ui/plain_buttons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

QLabel* valuePanel()
{
    // A sunken, right-aligned panel, so each value reads like a read-only field.
    auto* panel = new QLabel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setMinimumWidth(90);
    return panel;
}

QLabel* shareLabel()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(55);
    return label;
}

} // namespace

SingleResultsWindow::SingleResultsWindow(Session& session, MainWindow& window)
    : QDialog(&window, Qt::Window), m_session(session), m_window(window)
{
    setObjectName("singleResultsWindow");
    handleEscapeIn(*this, [this] { closeForGood(); });
    setWindowTitle("Einzelergebnisse Transmissionsheizlast");
    for (int i = 0; i < SingleResultTexts::kValues; ++i)
        m_values[i] = valuePanel();
    for (int i = 0; i < SingleResultTexts::kShares; ++i)
        m_shares[i] = shareLabel();

    // Each row puts the caption, the value and the share of the same index in columns 0 to 2; for
    // example, index 5 is the roof row of the outside-air group.
    auto row = [this](QGridLayout* grid, int line, QLabel* caption, int index) {
        // The caption is the value's label; the value's own text stays its accessible name.
        caption->setBuddy(m_values[index]);
        grid->addWidget(caption, line, 0);
        grid->addWidget(m_values[index], line, 1);
        grid->addWidget(m_shares[index], line, 2);
    };

    auto* ground = new QGroupBox("Wärmeabgabe an das Erdreich");
    auto* groundGrid = new QGridLayout(ground);
    row(groundGrid, 0, new QLabel("Außenwand erdreichber.:"), 0);
    row(groundGrid, 1, new QLabel("Kellerboden/Fußboden:"), 1);
    row(groundGrid, 2, new QLabel("GESAMT:"), 2);
    m_groundGroup = ground;

    auto* air = new QGroupBox("Wärmeabgabe an die Außenluft ");
    auto* airGrid = new QGridLayout(air);
    row(airGrid, 0, new QLabel("Außenwand über Erdreich:"), 3);
    row(airGrid, 1, new QLabel("Fenster:"), 4);
    // The roof caption depends on whether the roof space is heated, so fillFromRecords sets it
    // again on each fill.
    m_roofCaption = new QLabel(singleResultsRoofCaption(false));
    row(airGrid, 2, m_roofCaption, 5);
    row(airGrid, 3, new QLabel("GESAMT:"), 6);
    m_airGroup = air;

    auto* totals = new QGridLayout;
    auto* qtCaption = new QLabel("Transmissionsheizlast Q<sub>T</sub>:");
    qtCaption->setTextFormat(Qt::RichText);
    row(totals, 0, qtCaption, 7);
    m_values[7]->setToolTip("Gesamte Transmissionsheizlast");
    // The mean k-value has no share, so its third column holds the unit and the buddy is set by
    // hand instead of through row.
    auto* meanCaption = new QLabel("mittlerer k-Wert Gebäude:");
    meanCaption->setBuddy(m_values[8]);
    totals->addWidget(meanCaption, 1, 0);
    totals->addWidget(m_values[8], 1, 1);
    totals->addWidget(new QLabel("W/(m²K)"), 1, 2);

    m_close = new QPushButton("&Schließen");
    m_close->setObjectName("closeButton");
    connect(m_close, &QPushButton::clicked, this, &SingleResultsWindow::closeForGood);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ground);
    layout->addWidget(air);
    layout->addLayout(totals);
    layout->addStretch(1); // the extra height of the placement stays below the rows
    layout->addWidget(m_close, 0, Qt::AlignRight);
    keepButtonsPlain(*this);
}

void SingleResultsWindow::place()
{
    const QRect main = m_window.frameGeometry();
    // The width is the ground group's preferred width plus a 30 px margin and the enlargement
    // setting. Neither width nor height goes below the minimum size hint.
    const int width = m_groundGroup->sizeHint().width() + 30 + m_session.settings.WindowGrowVertical;
    const int height = m_groundGroup->sizeHint().height() + m_airGroup->sizeHint().height() +
                       m_close->sizeHint().height() + 150 + m_session.settings.WindowGrowHorizontal;
    resize(std::max(width, minimumSizeHint().width()), std::max(height, minimumSizeHint().height()));
    // The window is centred over the main window's frame and placed 68 px below its top. For
    // example, a main frame 1000 px wide at x 100 and a frame here 400 px wide give x = 100 + 300
    // = 400.
    move(main.left() + (main.width() - frameGeometry().width()) / 2, main.top() + 68);
}

void SingleResultsWindow::fillFromRecords()
{
    m_roofCaption->setText(singleResultsRoofCaption(m_session.building.RoofSpaceHeated));
    const auto texts = singleResultTexts(m_session.building, m_session.results);
    // With no texts, the labels are cleared rather than left showing the previous results.
    if (!texts) {
        clearSingleResults();
        return;
    }
    for (int i = 0; i < SingleResultTexts::kValues; ++i) {
        m_values[i]->setText(texts->values[i]);
        // The labels are enabled again because a previous clear greyed them.
        m_values[i]->setEnabled(true);
    }
    for (int i = 0; i < SingleResultTexts::kShares; ++i) {
        m_shares[i]->setText(texts->shares[i]);
        m_shares[i]->setEnabled(true);
    }
}

void SingleResultsWindow::clearSingleResults()
{
    // Greyed as well as empty, so nobody mistakes the window for a result of the current inputs.
    for (QLabel* value : m_values) {
        value->clear();
        value->setEnabled(false);
    }
    for (QLabel* share : m_shares) {
        share->clear();
        share->setEnabled(false);
    }
}

QString SingleResultsWindow::valueText(int row) const
{
    // A row outside the array gives an empty string instead of reading past its end.
    return row >= 0 && row < SingleResultTexts::kValues ? m_values[row]->text() : QString();
}

QString SingleResultsWindow::shareText(int row) const
{
    return row >= 0 && row < SingleResultTexts::kShares ? m_shares[row]->text() : QString();
}

QString SingleResultsWindow::roofCaption() const
{
    return m_roofCaption->text();
}

bool SingleResultsWindow::isEmptied() const
{
    // Only the values are checked; the shares are always cleared together with them.
    for (QLabel* value : m_values)
        if (!value->text().isEmpty())
            return false;
    return true;
}

void SingleResultsWindow::closeForGood()
{
    // The flag is set before close(), so closeEvent can tell this close from the title bar's.
    m_closing = true;
    close();
}

void SingleResultsWindow::closeEvent(QCloseEvent* event)
{
    // The close is accepted in every case. Without WA_DeleteOnClose, an accepted close only hides
    // the window.
    event->accept();
    if (m_closing)
        emit closedForGood();
}

} // namespace orv
