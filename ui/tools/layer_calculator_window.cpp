/*
 * Builds the layer calculator's window from top to bottom: the layer table with its component-kind
 * buttons and row commands, a read-only line for k, R and total thickness, the material catalogue
 * with its group buttons, and the hand-over and close buttons. The constructor only lays out
 * widgets, and placeAndFill fills them. Edits in the layer table recalculate and renumber unless
 * m_filling is set. Current-cell changes keep 1-based selected rows for both tables, and the
 * catalogue's F key and double click both insert the selected material. The button groups' ids
 * 1..n are the kind and group numbers the actions receive.
 */
#include "ui/tools/layer_calculator_window.h"

#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/program_files.h"
#include "model/session.h"
#include "ui/live_cell_delegate.h"
#include "ui/tools/copy_layers_dialog.h"
#include "ui/tools/layer_calculator_cells.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The catalogue's row count before any group is listed; listMaterialGroup replaces it with the
// group's size.
constexpr int kCatalogRowsBeforeFilling = 50;
// The number of rows the catalogue's minimum height is sized for.
constexpr int kCatalogVisibleRows = 10;

// Returns a table with headers and no rows. widths needs an entry for every column, so at most
// four columns are possible.
QTableWidget* makeTable(int columns, const QStringList& headers, const std::array<int, 4>& widths)
{
    auto* table = new QTableWidget(0, columns);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->setTabKeyNavigation(false); // Tab leaves the table, as from every other control
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The given widths, but never narrower than a header's caption.
    const QFontMetrics metrics(table->horizontalHeader()->font());
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, std::max(widths[c], metrics.horizontalAdvance(headers[c]) + 16));
    return table;
}

// Adds up the column widths, both frame sides and extra (a callers' allowance for a vertical
// scroll bar), giving a fixed width that needs no horizontal scrolling.
int tableWidth(const QTableWidget* table, int extra)
{
    int width = 2 * table->frameWidth() + extra;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    return width;
}

// Not auto-default, so a button does not become the dialog's default just by taking focus; Enter
// stays with the close button made default in buildBottomButtons.
QPushButton* makeButton(const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

// A column of exclusive toggle buttons with the ids 1..n, named prefix + id.
QVBoxLayout* toggleColumn(QButtonGroup* group, const QStringList& captions, const char* namePrefix)
{
    // The group stays exclusive, as QButtonGroup is by default, so checking one id unchecks the
    // others; the trailing stretch keeps the buttons at the top.
    auto* column = new QVBoxLayout;
    for (int id = 1; id <= captions.size(); ++id) {
        auto* button = makeButton(captions[id - 1], {});
        button->setObjectName(QLatin1String(namePrefix) + QString::number(id));
        button->setCheckable(true);
        group->addButton(button, id);
        column->addWidget(button);
    }
    column->addStretch();
    return column;
}

} // namespace

// The main window becomes the parent, so Qt deletes this dialog with it; the data is filled in
// later by placeAndFill.
LayerCalculatorWindow::LayerCalculatorWindow(Session& session, Dialogs& dialogs, QWidget* mainWindow)
    : QDialog(mainWindow), m_session(session), m_dialogs(dialogs)
{
    setObjectName("layerCalculator");
    buildLayout();
}

LayerCalculatorWindow::~LayerCalculatorWindow() = default;

void LayerCalculatorWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildLayerArea());
    layout->addWidget(buildResultLine());
    layout->addSpacing(6);
    // Stretch factor 1 gives any extra height to the catalogue, while the layer table keeps its
    // fixed height.
    layout->addWidget(buildCatalogArea(), 1);
    layout->addWidget(buildBottomButtons());
}

QWidget* LayerCalculatorWindow::buildLayerArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    // Nr. plus the three layer columns; the given widths are minimums that are raised where a
    // header caption is wider.
    m_table = makeTable(4, {"Nr.", "Baustoff", "DICKE [cm]", "Lambda"}, {20, 289, 70, 50});
    m_table->setObjectName("layerTable");
    m_table->setAccessibleName("Schichten des Bauteils");
    m_table->setRowCount(kLayerRows);
    for (int r = 0; r < kLayerRows; ++r)
        for (int c = 0; c < 4; ++c)
            m_table->setItem(r, c, textItem({}, c != kNumberColumn));
    // Every printable character the cells cannot hold is swallowed; Enter moves on to the next cell.
    const auto layerCellKey = [](QChar c) {
        return FilteredKey{acceptsLayerCellCharacter(c) ? std::optional(c) : std::nullopt};
    };
    // The delegate's second callback is advanceFromCell, so the key that ends a cell edit opens
    // the next layer cell.
    m_table->setItemDelegate(new LiveCellDelegate(
        m_table, layerCellKey, [this](int row, int column) { advanceFromCell(row, column); }));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Moving through the table with the arrows opens no editor; typing, F2 or a click does.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The fixed size fits exactly the header and all kLayerRows rows, which is why the vertical
    // scroll bar is turned off.
    m_table->setFixedWidth(tableWidth(m_table, 0));
    m_table->setFixedHeight(2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height() +
                            kLayerRows * m_table->verticalHeader()->defaultSectionSize());
    // Each user edit is recalculated and then renumbered; programmatic fills set m_filling and run
    // these steps themselves.
    connect(m_table, &QTableWidget::cellChanged, this, [this] {
        if (m_filling)
            return;
        recalculateLayers();
        numberLayerRows();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_selectedLayerRow = row >= 0 ? row + 1 : m_selectedLayerRow; });

    m_tableLabel = new QLabel;
    m_tableLabel->setObjectName("tableLabel");
    // The label's mnemonic focuses the table; its text comes from showKindTexts for the current
    // kind.
    m_tableLabel->setBuddy(m_table);
    m_inputError = new QLabel("EINGABEFEHLER!");
    m_inputError->setObjectName("inputError");
    m_inputError->setStyleSheet("color: red; font-weight: bold;");
    m_inputError->hide();
    m_surfaceResistances = new QLabel;
    m_surfaceResistances->setObjectName("surfaceResistances");
    m_surfaceResistances->setToolTip("Ändern nur in den \"sensiblen Einstellungen\" (Umsch+F9) möglich");
    auto* top = new QHBoxLayout;
    top->addWidget(m_tableLabel, 1);
    top->addWidget(m_inputError);
    top->addSpacing(12);
    top->addWidget(m_surfaceResistances);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(m_table, 1, 0);

    m_kindButtons = new QButtonGroup(this);
    QStringList kinds;
    for (int kind = 1; kind <= kLayerKinds; ++kind)
        kinds << layerKindTexts(kind).kindButton;
    grid->addLayout(toggleColumn(m_kindButtons, kinds, "kindButton"), 1, 1);
    // The ids are the component kinds 1..kLayerKinds, so a click passes its kind straight to
    // selectComponentKind.
    connect(m_kindButtons, &QButtonGroup::idClicked, this, &LayerCalculatorWindow::selectComponentKind);

    auto* rowButtons = new QHBoxLayout;
    auto* insert = makeButton("Ein&fügen der Schicht", "Einfügen der unten ausgewählten Schicht");
    auto* remove = makeButton("Schicht &löschen", "einzelne Schicht löschen");
    auto* removeAll = makeButton("Alles l&öschen", "alle Schichten des k-Wertes löschen");
    auto* copy = makeButton("K&opieren", "Kopieren von Schichten in das aktuelle Bauteil");
    insert->setObjectName("insertButton");
    remove->setObjectName("deleteButton");
    removeAll->setObjectName("deleteAllButton");
    copy->setObjectName("copyButton");
    for (QPushButton* b : {insert, remove, removeAll, copy})
        rowButtons->addWidget(b);
    rowButtons->addStretch();
    connect(insert, &QPushButton::clicked, this, &LayerCalculatorWindow::insertSelectedMaterial);
    connect(remove, &QPushButton::clicked, this, &LayerCalculatorWindow::deleteLayer);
    connect(removeAll, &QPushButton::clicked, this, &LayerCalculatorWindow::deleteAllLayers);
    connect(copy, &QPushButton::clicked, this, &LayerCalculatorWindow::openCopyDialog);
    grid->addLayout(rowButtons, 2, 0, 1, 2);
    // An empty third column takes the extra width, so the table and buttons stay at the left.
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* LayerCalculatorWindow::buildResultLine()
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    // Builds a read-only, right-aligned 70 px field with its caption label (returned through
    // label) and unit. The k and R labels are kept so showKindTexts can make them bold.
    auto field = [line, row](const char* name, const char* caption, const char* unit, const char* hint,
                             QLabel*& label) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(70);
        edit->setToolTip(QString::fromUtf8(hint));
        label = new QLabel(QString::fromUtf8(caption), line);
        label->setBuddy(edit);
        label->setToolTip(edit->toolTip());
        row->addWidget(label);
        row->addWidget(edit);
        row->addWidget(new QLabel(QString::fromUtf8(unit), line));
        row->addSpacing(16);
        return edit;
    };
    // The thickness label is never changed later, so it is not stored in a member.
    QLabel* thicknessLabel = nullptr;
    m_kField = field("KField", "k-Wert:", "W/(m²K)",
                     "k-Wert bzw. äquivalenter k-Wert (für erdreichberührte Bauteile)", m_kLabel);
    m_rField = field("RField", "R-Wert:", "m²K/W", "R-Wert (für erdreichberührte Bauteile)", m_rLabel);
    m_thicknessField = field("ThicknessField", "Dicke:", "cm", "Gesamtdicke aller Schichten", thicknessLabel);
    row->addStretch();
    return line;
}

QWidget* LayerCalculatorWindow::buildCatalogArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    m_catalogList = makeTable(4, {"Nr.", "Baustoff", "Dichte", "Lambda"}, {20, 296, 50, 50});
    m_catalogList->setObjectName("catalogList");
    m_catalogList->setAccessibleName("Baustoffe");
    m_catalogList->setToolTip("Taste F zum schnellen Einfügen der markierten Schicht drücken");
    m_catalogList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_catalogList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_catalogList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The scroll bar is always shown, and its width is included in the fixed table width so the
    // columns never get narrower.
    m_catalogList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_catalogList->setRowCount(kCatalogRowsBeforeFilling);
    m_catalogList->setFixedWidth(
        tableWidth(m_catalogList, m_catalogList->verticalScrollBar()->sizeHint().width()));
    m_catalogList->setMinimumHeight(
        2 * m_catalogList->frameWidth() + m_catalogList->horizontalHeader()->sizeHint().height() +
        kCatalogVisibleRows * m_catalogList->verticalHeader()->defaultSectionSize());
    // The event filter is installed so eventFilter can turn the F key into an insertion.
    m_catalogList->installEventFilter(this);
    connect(m_catalogList, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_selectedCatalogRow = row >= 0 ? row + 1 : 0; });
    // A double click also makes the clicked cell current first, so insertSelectedMaterial uses the
    // row that was clicked.
    connect(m_catalogList, &QTableWidget::cellDoubleClicked, this,
            &LayerCalculatorWindow::insertSelectedMaterial);

    auto* label = new QLabel("Schichten / &Baustoffe zum Einfügen in das Bauteil:");
    label->setBuddy(m_catalogList);
    label->setToolTip(m_catalogList->toolTip());
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_catalogList, 1, 0);

    m_groupButtons = new QButtonGroup(this);
    QStringList groups;
    for (int group = 1; group <= kMaterialGroups; ++group)
        groups << materialGroupCaption(group);
    // The ids are the material group numbers 1..kMaterialGroups, which are passed on to
    // selectMaterialGroup and m_catalog.group.
    grid->addLayout(toggleColumn(m_groupButtons, groups, "groupButton"), 1, 1);
    connect(m_groupButtons, &QButtonGroup::idClicked, this, &LayerCalculatorWindow::selectMaterialGroup);
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* LayerCalculatorWindow::buildBottomButtons()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 6, 0, 0);
    m_handOverButton =
        makeButton({}, "den berechneten k-Wert (bzw. R-Wert) in das Gebäude/Vorgaben eintragen ");
    m_handOverButton->setObjectName("handOverButton");
    m_handOverCloseButton = makeButton({}, "k/R-Wert eintragen und Schließen diese Fensters");
    m_handOverCloseButton->setObjectName("handOverCloseButton");
    auto* close =
        makeButton("S&chließen", "Schließen ohne Eintragen (die eingegebenen Schichten bleiben erhalten!)");
    close->setObjectName("closeButton");
    // As the only default button, close takes Enter pressed outside a cell editor and closes
    // without handing anything over.
    close->setDefault(true);
    row->addWidget(m_handOverButton);
    row->addWidget(m_handOverCloseButton);
    row->addStretch();
    row->addWidget(close);
    connect(m_handOverButton, &QPushButton::clicked, this, [this] { handOverLayerResult(false); });
    connect(m_handOverCloseButton, &QPushButton::clicked, this, [this] { handOverLayerResult(true); });
    // Closing rejects the dialog. The layers are already stored by each recalculation, so they
    // stay for the next opening, and done also closes the catalogue.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

} // namespace orv
