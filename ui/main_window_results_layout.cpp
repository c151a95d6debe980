// The result area of the main window: the loads with their formulas, the building quantities and the
// AutoBerechnen panel over the calculate button.

#include "ui/main_window.h"

#include "ui/hint_switch.h"
#include "ui/painted_icons.h"
#include "ui/preferred_mnemonic.h"
#include "ui/result_field.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// "Q̇" with its subscript, as rich text.
QString symbol(const char* letter, const char* index)
{
    // The combining dot above (U+0307) follows the letter so that it sits over it; the sub tags
    // only take effect in a label that renders rich text, which is why formulaLabel sets that
    // format.
    return QString::fromUtf8(letter) + QChar(0x0307) + "<sub>" + QString::fromUtf8(index) + "</sub>";
}

// The buddy ties the caption to its panel, so assistive technology reads the caption as the
// panel's name; the label gets no parent here, and the grid that receives it takes it over.
QLabel* captionOf(const char* caption, QWidget* panel)
{
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setBuddy(panel);
    return label;
}

QLabel* formulaLabel(const QString& richText)
{
    auto* label = new QLabel(richText);
    label->setTextFormat(Qt::RichText);
    // Right alignment keeps each formula's "=" against the value panel in the next column.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Creates m_panels[0] to m_panels[3] in the order ventilation, transmission, building and specific
// load; applyResultColours picks the building and specific panels by ResultPanel index, so the
// order must stay. The grid has two rows and seven columns: caption, formula and panel on the
// left, a spacer in column 3, and the same three columns again on the right.
QWidget* MainWindow::buildLoadResults()
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(12, 10, 12, 10);

    const char* names[] = {"ventilationLoadPanel", "transmissionLoadPanel", "buildingLoadPanel",
                           "specificLoadPanel"};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new ResultField(QString::fromLatin1(names[i]));
        // The panel's own font is copied so that only its weight changes.
        QFont bold = m_panels[i]->font();
        bold.setBold(true);
        m_panels[i]->setFont(bold);
    }
    // Unlike the other captions, this one is kept in a member, because fillResultPanels and
    // clearResultPanels set its hint.
    m_ventilationCaption = new QLabel("Lüftungsheizlast ");
    m_ventilationCaption->setObjectName("ventilationCaption");
    m_hintSwitch->watch(m_ventilationCaption);

    // The share in the QN formula is a label of its own: it shows the share the calculation used.
    m_shareLabel = new QLabel("0,5");
    m_shareLabel->setObjectName("ventilationShareLabel");
    // The building formula is three labels in one row, so fillResultPanels can put the share the
    // calculation used into the middle one without rebuilding the formula; the leading stretch
    // right-aligns the row like the other formulas.
    auto* buildingFormula = new QWidget;
    auto* formulaRow = new QHBoxLayout(buildingFormula);
    formulaRow->setContentsMargins(0, 0, 0, 0);
    // Zero spacing makes the three labels read as one formula.
    formulaRow->setSpacing(0);
    formulaRow->addStretch(1);
    formulaRow->addWidget(formulaLabel(symbol("Q", "N") + " = " + symbol("Q", "T") + " + "));
    formulaRow->addWidget(m_shareLabel);
    formulaRow->addWidget(formulaLabel(" · " + symbol("Q", "L") + " ="));

    // The fixed-width spacer column keeps the left and right blocks apart even when the window is
    // narrow.
    auto* spacer = new QWidget;
    spacer->setFixedWidth(18);
    // Each caption is its panel's label for assistive technology; the panel's text is its name.
    m_ventilationCaption->setBuddy(m_panels[0]);
    grid->addWidget(m_ventilationCaption, 0, 0);
    grid->addWidget(formulaLabel(symbol("Q", "L") + " ="), 0, 1);
    grid->addWidget(m_panels[0], 0, 2);
    grid->addWidget(captionOf("Transmissionsheizlast", m_panels[1]), 1, 0);
    grid->addWidget(formulaLabel(symbol("Q", "T") + " ="), 1, 1);
    grid->addWidget(m_panels[1], 1, 2);
    grid->addWidget(spacer, 0, 3);
    grid->addWidget(captionOf("Gebäudeheizlast", m_panels[2]), 0, 4);
    grid->addWidget(buildingFormula, 0, 5);
    grid->addWidget(m_panels[2], 0, 6);
    grid->addWidget(captionOf("spezifische Gebäudeheizlast", m_panels[3]), 1, 4);
    grid->addWidget(formulaLabel(symbol("q", "N") + " ="), 1, 5);
    grid->addWidget(m_panels[3], 1, 6);
    // Only the formula columns stretch, so extra width opens before each "=" while captions and
    // panels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    return frame;
}

// Creates m_panels[4] to m_panels[7] in two blocks of caption and panel. For example, i = 2
// (volume) gives row 0 and column 3, with its panel in column 4; column 2 is the spacer. Here the
// caption columns take the stretch.
QWidget* MainWindow::buildAreaResults()
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(12, 10, 12, 10);
    const char* names[] = {"baseAreaPanel", "wallAreaPanel", "volumePanel", "avRatioPanel"};
    const char* captions[] = {
        "Gebäudegrundfläche:", "Außenwand ohne Fenster:", "Gebäudevolumen:", "A/V-Verhältnis:"};
    for (int i = 0; i < 4; ++i) {
        m_panels[4 + i] = new ResultField(QString::fromLatin1(names[i]));
        const int row = i % 2;
        const int column = i < 2 ? 0 : 3;
        grid->addWidget(captionOf(captions[i], m_panels[4 + i]), row, column);
        grid->addWidget(m_panels[4 + i], row, column + 1);
    }
    auto* spacer = new QWidget;
    spacer->setFixedWidth(18);
    grid->addWidget(spacer, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

// The panel and the calculate button share grid cell (0, 0) and have the same minimum height.
// applyAutoCalculationSwitch makes exactly one of them visible, so switching does not move the
// check box below.
QWidget* MainWindow::buildAutoCalcArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);

    // The AutoBerechnen panel lies exactly over the calculate button: one of them is shown.
    m_autoPanel = new QFrame;
    m_autoPanel->setObjectName("autoCalcPanel");
    m_autoPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Without automatic background filling, the green or red Window colour set by setAutoPanel
    // would not be painted.
    m_autoPanel->setAutoFillBackground(true);
    m_autoPanel->setMinimumHeight(54);
    auto* lines = new QVBoxLayout(m_autoPanel);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(0);
    m_autoActive = new QLabel("AutoBerechnen aktiv");
    m_autoActive->setObjectName("autoCalcActiveLabel");
    m_autoFirstLine = new QLabel;
    m_autoFirstLine->setObjectName("autoCalcFirstLine");
    m_autoSecondLine = new QLabel;
    m_autoSecondLine->setObjectName("autoCalcSecondLine");
    for (QLabel* label : {m_autoActive, m_autoFirstLine, m_autoSecondLine}) {
        label->setAlignment(Qt::AlignCenter);
        // The labels use the BrightText role, so the white that setAutoPanel puts into that role
        // colours their text.
        label->setForegroundRole(QPalette::BrightText);
        lines->addWidget(label);
    }
    QFont bold = m_autoFirstLine->font();
    bold.setBold(true);
    m_autoActive->setFont(bold);
    m_autoFirstLine->setFont(bold);
    m_autoSecondLine->setFont(bold);

    m_calculateButton = new QPushButton("Heizlast &berechnen");
    m_calculateButton->setObjectName("calculateButton");
    m_calculateButton->setIcon(paintedIcon(IconKind::Calculator));
    m_calculateButton->setMinimumHeight(54);
    // A click triggers the Calculate action, so the button and the menu run the same handler. The
    // button copies the action's current enabled state once and then follows each change through
    // enabledChanged.
    connect(m_calculateButton, &QPushButton::clicked, command(Command::Calculate), &QAction::trigger);
    m_calculateButton->setEnabled(command(Command::Calculate)->isEnabled());
    connect(command(Command::Calculate), &QAction::enabledChanged, m_calculateButton, &QWidget::setEnabled);
    auto* altB = new PreferredMnemonic(m_calculateButton, this); // the menu "&Berechnen" shares the letter
    // The filter sits on both the button and the menu bar, so the shared letter presses the button
    // while it is visible and enabled.
    m_calculateButton->installEventFilter(altB);
    menuBar()->installEventFilter(altB);

    m_autoCheck = new QCheckBox("Aut&oBerechnen");
    m_autoCheck->setObjectName("autoCalcCheckBox");
    // Only clicked is connected, not toggled: applyAutoCalculationSwitch calls setChecked, which
    // does not emit clicked, so syncing the box does not loop back into the editor.
    connect(m_autoCheck, &QCheckBox::clicked, this, [this](bool on) { m_editor.setAutoCalculation(on); });

    grid->addWidget(m_autoPanel, 0, 0);
    grid->addWidget(m_calculateButton, 0, 0);
    grid->addWidget(m_autoCheck, 1, 0);
    // The empty stretching row keeps the panel, button and check box at the top of the area.
    grid->setRowStretch(2, 1);
    return area;
}

} // namespace orv
