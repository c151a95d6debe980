// The controls of the main window and their arrangement: the input groups on top, the results heading, then
// the result area (main_window_results_layout.cpp).

#include "ui/main_window.h"

#include "ui/hint_switch.h"
#include "ui/input_edit.h"
#include "ui/preferred_mnemonic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// The fixed width of every input created by makeInput.
constexpr int kInputWidth = 76;

// The object names of the inputs; an id not listed here gets an empty name.
const char* controlName(InputId id)
{
    switch (id) {
    case InputId::Length:
        return "lengthInput";
    case InputId::Width:
        return "widthInput";
    case InputId::HeatedHeight:
        return "heatedHeightInput";
    case InputId::KOuterWall:
        return "outerWallKInput";
    case InputId::KWindow:
        return "windowKInput";
    case InputId::RFloor:
        return "floorRInput";
    case InputId::KRoof:
        return "roofKInput";
    case InputId::Storeys:
        return "storeysInput";
    case InputId::WindowArea:
        return "windowAreaInput";
    case InputId::RoofArea:
        return "roofAreaInput";
    case InputId::RoofVolume:
        return "roofVolumeInput";
    case InputId::GableArea:
        return "gableAreaInput";
    case InputId::RGroundWall:
        return "groundWallRInput";
    case InputId::GroundWallHeight:
        return "groundWallHeightInput";
    }
    return "";
}

QLabel* unitLabel(const QString& unit)
{
    auto* label = new QLabel(unit);
    // The minimum width lines up the unit columns of all groups.
    label->setMinimumWidth(52);
    return label;
}

// A grid row "caption  [input]  unit".
void addInputRow(QGridLayout* grid, int row, QLabel* caption, QWidget* input, const QString& unit)
{
    // A row with an empty unit gets no unit label.
    grid->addWidget(caption, row, 0);
    grid->addWidget(input, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(unitLabel(unit), row, 2);
}

QGridLayout* inputGrid(QWidget* group)
{
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Column 0 takes the spare width, so the inputs and units stay together at the right of the
    // captions.
    grid->setColumnStretch(0, 1);
    return grid;
}

// Prefers the whole form, but lets the window become smaller than it, with scroll bars.
class FormScrollArea final : public QScrollArea
{
  public:
    QSize sizeHint() const override
    {
        // The hint adds the frame on both sides to the form's own hint; without a widget the base
        // hint is used.
        return widget() ? widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth())
                        : QScrollArea::sizeHint();
    }
};

} // namespace

InputEdit* MainWindow::makeInput(InputId id, InputEdit::Filter filter, const QString& hint)
{
    // Registers the input in m_inputs at its InputId index, which input(), writeInputs and
    // arrangeTabOrder rely on.
    auto* edit = new InputEdit(filter);
    edit->setObjectName(QString::fromLatin1(controlName(id)));
    edit->setFixedWidth(kInputWidth);
    edit->setAlignment(Qt::AlignRight);
    edit->setWindowShortcutTest([this](const QKeySequence& s) { return isWindowShortcut(s); });
    setHint(edit, hint);
    m_hintSwitch->watch(edit);
    m_inputs[static_cast<int>(id)] = edit;

    // Programmatic writes while m_showingInput is set do not reach the editor.
    connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) {
        if (!m_showingInput)
            m_editor.inputChanged(id, text);
    });
    // The editor learns for each typed character whether the field takes real numbers, from the
    // Real filter.
    connect(edit, &InputEdit::characterTyped, this,
            [this, filter](QChar key) { m_editor.keyTyped(key, filter == InputEdit::Filter::Real); });
    connect(edit, &InputEdit::toolKeyPressed, this, [this, id](ToolKey key) { requestTool(id, key); });
    // A double-click makes the same tool request as pressing B.
    connect(edit, &InputEdit::doubleClicked, this, [this, id] { requestTool(id, ToolKey::B); });
    return edit;
}

QLabel* MainWindow::makeCaption(const QString& text, QWidget* buddy, const QString& hint)
{
    auto* label = new QLabel(text);
    // The buddy lets the caption's mnemonic move focus to its input.
    label->setBuddy(buddy);
    // A caption without a hint is still watched by the hint switch.
    if (!hint.isEmpty())
        setHint(label, hint);
    m_hintSwitch->watch(label);
    return label;
}

QWidget* MainWindow::buildDimensionsGroup()
{
    auto* group = new QGroupBox("Abmessungen (Innenmaße)");
    auto* grid = inputGrid(group);
    const QString heightHint = "Höhe von Oberkante Erdreich bis Unterkante Dach";
    auto* length = makeInput(InputId::Length, InputEdit::Filter::Real, "Innere Länge des Gebäudes");
    auto* width = makeInput(InputId::Width, InputEdit::Filter::Real, "Innere Breite des Gebäudes");
    auto* height = makeInput(InputId::HeatedHeight, InputEdit::Filter::Real, heightHint);
    addInputRow(grid, 0, makeCaption("&Länge:", length), length, "m");
    addInputRow(grid, 1, makeCaption("B&reite:", width), width, "m");
    m_heightCaption = makeCaption("beheizte &Höhe:", height, heightHint);
    addInputRow(grid, 2, m_heightCaption, height, "m");
    // The second line of the height caption, shown while the cellar is heated; its room is kept so that
    // nothing moves when the cellar is switched.
    m_heightSecondLine = new QLabel("über Erdreich!");
    // The second line sits in row 3, column 0, under the caption; the stretch in row 4 keeps the
    // rows at the top of the group.
    m_heightSecondLine->setObjectName("heightSecondLine");
    setHint(m_heightSecondLine, heightHint);
    m_hintSwitch->watch(m_heightSecondLine);
    QSizePolicy keepRoom = m_heightSecondLine->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_heightSecondLine->setSizePolicy(keepRoom);
    grid->addWidget(m_heightSecondLine, 3, 0);
    grid->setRowStretch(4, 1);
    return group;
}

QWidget* MainWindow::buildComponentsGroup()
{
    auto* group = new QGroupBox("k-Werte / R-Wert");
    auto* grid = inputGrid(group);
    auto* wall = makeInput(InputId::KOuterWall, InputEdit::Filter::Real,
                           "k-Wert der freistehenden Außenwand (b: Berechnen)");
    auto* window = makeInput(InputId::KWindow, InputEdit::Filter::Real, "k-Wert der Fenster");
    auto* floor = makeInput(InputId::RFloor, InputEdit::Filter::Real,
                            "R-Wert des Fußbodens zum Erdreich (k: k/R-Umwandlung, b: Berechnen)");
    auto* roof = makeInput(InputId::KRoof, InputEdit::Filter::Real,
                           "k-Wert der Decke zum Dach bzw. des Flachdachs (b: Berechnen)");
    addInputRow(grid, 0, makeCaption("Au&ßenwand:", wall), wall, "W/(m²K)");
    addInputRow(grid, 1, makeCaption("&Fenster:", window), window, "W/(m²K)");
    addInputRow(grid, 2, makeCaption("R-&Wert FB:", floor), floor, "m²K/W");
    // This caption is kept because the heating choices rename it; "Dach/Decke" is its neutral
    // form.
    m_roofComponentCaption = makeCaption("Da&ch/Decke:", roof);
    m_roofComponentCaption->setObjectName("roofComponentCaption");
    addInputRow(grid, 3, m_roofComponentCaption, roof, "W/(m²K)");
    grid->setRowStretch(4, 1);
    return group;
}

QWidget* MainWindow::buildOtherGroup()
{
    auto* column = new QWidget;
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);

    auto* group = new QGroupBox("Sonstiges");
    auto* grid = inputGrid(group);
    auto* storeys = makeInput(
        InputId::Storeys, InputEdit::Filter::Integer,
        "Anzahl der beheizten Geschosse einschließlich beheiztem Dach- und Kellergeschoss (1 bis 50)");
    // Only user typing counts as typing the storeys; stepRequested comes from the input's arrow
    // keys.
    connect(storeys, &QLineEdit::textEdited, this, [this] { m_editor.storeysTyped(); });
    connect(storeys, &InputEdit::stepRequested, this, [this](int delta) { m_editor.stepStoreys(delta); });

    // The up-down control of the storeys; the arrow keys in the input do the same.
    auto* upDown = new QWidget;
    upDown->setObjectName("storeysUpDown");
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // The up arrow (+1) is added above the down arrow (-1); auto-repeat keeps stepping while a
    // button is held, and NoFocus leaves focus in the input.
    for (const int delta : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(18, 12);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAccessibleName(delta > 0 ? "Geschosse erhöhen" : "Geschosse verringern");
        arrow->setAutoRepeat(true);
        connect(arrow, &QToolButton::clicked, this, [this, delta] { m_editor.stepStoreys(delta); });
        arrows->addWidget(arrow);
    }
    // Input and up-down sit in the group's own grid, so that the caption stays the input's buddy for
    // screen readers.
    grid->addWidget(makeCaption("beheizte &Geschosse:", storeys), 0, 0);
    grid->addWidget(storeys, 0, 1);
    grid->addWidget(upDown, 0, 2, Qt::AlignLeft);

    auto* windows = makeInput(InputId::WindowArea, InputEdit::Filter::Real,
                              "Gesamte Fläche aller Fenster in den Außenwänden (b: Berechnen)");
    auto* windowTool = new QToolButton;
    windowTool->setObjectName("windowAreaButton");
    // The button takes the command as its default action, so it shares the command's enabled
    // state, icon and trigger.
    windowTool->setDefaultAction(command(Command::WindowArea));
    windowTool->setFocusPolicy(Qt::NoFocus);
    addInputRow(grid, 1, makeCaption("gesa&mte Fensterfläche:", windows), windows, "m²");
    grid->addWidget(windowTool, 1, 3);
    box->addWidget(group, 1);

    // The temperature line; a double-click opens the building values.
    auto* temperatures = new QFrame;
    temperatures->setObjectName("temperaturePanel");
    temperatures->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* temperatureBox = new QHBoxLayout(temperatures);
    temperatureBox->setContentsMargins(8, 4, 8, 4);
    m_temperatureLine = new QLabel;
    m_temperatureLine->setObjectName("temperatureLine");
    setHint(m_temperatureLine, "Festlegung der Temperaturen: Doppelklick");
    m_hintSwitch->watch(m_temperatureLine);
    temperatureBox->addWidget(m_temperatureLine);
    // Both the frame and the label get the window as event filter, so a double-click on any part
    // of the panel reaches it.
    temperatures->installEventFilter(this);
    m_temperatureLine->installEventFilter(this);
    box->addWidget(temperatures);
    return column;
}

QWidget* MainWindow::buildRoofGroup()
{
    auto* group = new QGroupBox("Dachraum beheizt?");
    auto* row = new QHBoxLayout(group);
    auto* choices = new QVBoxLayout;
    // Radios 0 and 1 are the roof-space pair that selectRadio and heatingChoiceClicked index.
    m_radio[0] = new QRadioButton("&unbeheizt/Flachdach");
    m_radio[1] = new QRadioButton("behei&zt");
    m_radio[0]->setObjectName("roofSpaceUnheatedOption");
    m_radio[1]->setObjectName("roofSpaceHeatedOption");
    choices->addWidget(m_radio[0]);
    choices->addWidget(m_radio[1]);
    choices->addStretch(1);
    row->addLayout(choices);
    row->addSpacing(16);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    auto* area = makeInput(InputId::RoofArea, InputEdit::Filter::Real,
                           "Gesamte Fläche des Dachs über dem beheizten Dachraum (b: Berechnen)");
    auto* volume = makeInput(InputId::RoofVolume, InputEdit::Filter::Real,
                             "Volumen des beheizten Dachraums (b: Berechnen)");
    auto* gable = makeInput(InputId::GableArea, InputEdit::Filter::Real,
                            "Fläche der beiden Giebelwände (b: Berechnen)");
    const struct
    {
        const char* caption;
        InputEdit* edit;
        const char* unit;
    } rows[] = {{"Fl&äche Dach:", area, "m²"}, {"&Volumen:", volume, "m³"}, {"Fläche Giebel:", gable, "m²"}};
    // Each row adds its caption, input and unit to m_roofControls, nine widgets in all, which the
    // roof-space switch enables or disables together.
    for (int i = 0; i < 3; ++i) {
        auto* caption = makeCaption(QString::fromUtf8(rows[i].caption), rows[i].edit);
        auto* unit = unitLabel(QString::fromUtf8(rows[i].unit));
        grid->addWidget(caption, i, 0);
        grid->addWidget(rows[i].edit, i, 1);
        grid->addWidget(unit, i, 2);
        m_roofControls.insert(m_roofControls.end(), {caption, rows[i].edit, unit});
    }
    // The roof tool button is not in m_roofControls; its enabled state comes from the command it
    // carries.
    auto* roofTool = new QToolButton;
    roofTool->setObjectName("roofToolButton");
    roofTool->setDefaultAction(command(Command::RoofTool));
    roofTool->setToolTip("Dachfläche, -volumen und -giebel berechnen");
    roofTool->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(roofTool, 0, 3);
    grid->setColumnStretch(4, 1);
    row->addLayout(grid, 1);

    // A click selects the radio and its tab stop first, then passes the choice, true for heated,
    // to the editor.
    for (int i = 0; i < 2; ++i)
        connect(m_radio[i], &QRadioButton::clicked, this, [this, i] {
            selectRadio(i);
            m_editor.chooseRoofSpace(i == 1);
        });
    return group;
}

QWidget* MainWindow::buildCellarGroup()
{
    auto* group = new QGroupBox("Keller beheizt?");
    auto* grid = inputGrid(group);
    // Radios 2 and 3 are the cellar pair, matching the indices used by selectRadio.
    m_radio[2] = new QRadioButton("u&nbeheizt/nicht vorhanden");
    m_radio[3] = new QRadioButton("beheiz&t");
    m_radio[2]->setObjectName("cellarUnheatedOption");
    m_radio[3]->setObjectName("cellarHeatedOption");
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_radio[2]);
    choices->addWidget(m_radio[3]);
    choices->addStretch(1);
    grid->addLayout(choices, 0, 0, 1, 3);

    auto* resistance = makeInput(InputId::RGroundWall, InputEdit::Filter::Real,
                                 "R-Wert der erdreichberührten Außenwand (k: k/R-Umwandlung, b: Berechnen)");
    auto* height =
        makeInput(InputId::GroundWallHeight, InputEdit::Filter::Real,
                  "Höhe der erdreichberührten Außenwand (Unterkante Gebäude bis Oberkante Erdreich)");
    auto* resistanceCaption = makeCaption("R-Wer&t Wand:", resistance);
    auto* heightCaption = makeCaption("H&öhe erdreichberührend:", height);
    // "beheiz&t" shares Alt+T with the caption and keeps it: heating the cellar leads into its field anyway.
    auto* altT = new PreferredMnemonic(m_radio[3], this);
    // The mnemonic filter watches both the radio and the caption that share Alt+T.
    m_radio[3]->installEventFilter(altT);
    resistanceCaption->installEventFilter(altT);
    auto* resistanceUnit = unitLabel("m²K/W");
    auto* heightUnit = unitLabel("m");
    grid->addWidget(resistanceCaption, 1, 0);
    grid->addWidget(resistance, 1, 1);
    grid->addWidget(resistanceUnit, 1, 2);
    grid->addWidget(heightCaption, 2, 0);
    grid->addWidget(height, 2, 1);
    grid->addWidget(heightUnit, 2, 2);
    grid->setRowStretch(3, 1);
    // These six widgets, the caption, input and unit of both ground-wall rows, are what the cellar
    // switch enables or disables.
    m_cellarControls = {resistanceCaption, resistance, resistanceUnit, heightCaption, height, heightUnit};

    // As with the roof space, the radio is selected before the editor hears of the choice.
    for (int i = 2; i < 4; ++i)
        connect(m_radio[i], &QRadioButton::clicked, this, [this, i] {
            selectRadio(i);
            m_editor.chooseCellar(i == 3);
        });
    return group;
}

void MainWindow::buildCentralWidget()
{
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 14, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);

    // The input panel: three groups, the roof space and the cellar below them.
    m_inputPanel = buildDimensionsGroup();
    // The grid rows are: 0 three input groups, 2 the roof space over two columns and the cellar, 4
    // the heading, 6 the load results, 8 the area results and the automatic-calculation area, with
    // spacer rows between and row 9 taking the spare height.
    m_inputPanel->setObjectName("inputPanel");
    grid->addWidget(m_inputPanel, 0, 0);
    grid->addWidget(buildComponentsGroup(), 0, 1);
    grid->addWidget(buildOtherGroup(), 0, 2);
    grid->setRowMinimumHeight(1, 14);
    grid->addWidget(buildRoofGroup(), 2, 0, 1, 2);
    grid->addWidget(buildCellarGroup(), 2, 2);
    grid->setRowMinimumHeight(3, 10);

    // Results heading with its divider and the increase notice beside it.
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel("Ergebnisse der Heizlastberechnung");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* divider = new QFrame;
    divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_increaseNotice = new QLabel;
    m_increaseNotice->setObjectName("loadIncreaseNotice");
    m_increaseNotice->setFont(bold);
    QPalette red = m_increaseNotice->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_increaseNotice->setPalette(red);
    setHint(m_increaseNotice, "Ändern: Strg+Shift+F1, Paßwort: KORVELIN");
    headingRow->addWidget(title);
    headingRow->addWidget(divider, 1);
    headingRow->addWidget(m_increaseNotice);
    grid->addWidget(heading, 4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 8);

    grid->addWidget(buildLoadResults(), 6, 0, 1, 3);
    grid->setRowMinimumHeight(7, 14);
    grid->addWidget(buildAreaResults(), 8, 0, 1, 2);
    grid->addWidget(buildAutoCalcArea(), 8, 2);
    grid->setRowStretch(9, 1);
    // The three columns share spare width equally.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    // Scroll bars appear only where the screen is smaller than the form (800 × 600 opens maximised).
    m_scrollArea = new FormScrollArea;
    m_scrollArea->setObjectName("formScrollArea");
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the form fill a window larger than itself; scroll bars appear only
    // when the window is smaller.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(central);
    setCentralWidget(m_scrollArea);
    // Runs last, when every widget in the chain exists, including the designation from the tool
    // bar, so buildToolBar must run before this.
    arrangeTabOrder();
}

void MainWindow::arrangeTabOrder()
{
    using enum InputId;
    // Both radios of each pair are in the chain, but only the checked one accepts Tab focus,
    // because selectRadio gives the other ClickFocus.
    const QList<QWidget*> chain = {
        input(Length), input(Width),       input(HeatedHeight),     input(KOuterWall), input(KWindow),
        input(RFloor), input(KRoof),       input(Storeys),          input(WindowArea), m_radio[0],
        m_radio[1],    input(RoofArea),    input(RoofVolume),       input(GableArea),  m_radio[2],
        m_radio[3],    input(RGroundWall), input(GroundWallHeight), m_calculateButton, m_autoCheck,
        m_designation};
    // Each widget is linked to its predecessor, so the chain runs from the length input to the
    // designation.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace orv
