#include "ui/tools/window_area_window.h"

#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "ui/live_cell_delegate.h"
#include "ui/main_window.h"
#include "ui/tools/geometry_tool_support.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace orv {

namespace {

// Offset passed to placeToolWindow when the window is placed.
constexpr int kTopOffset = 68;
// The area column is computed and read-only; changes to it never start a recalculation.
constexpr int kAreaColumn = 3;
constexpr int kRowHeaderWidth = 80;
// Widths of the four columns; summed with the row header width, they give the list's fixed width.
constexpr int kColumnWidths[] = {50, 75, 75, 80};

// What this window keeps in the building record.
auto windowEntries(const BuildingRecord& b)
{
    return std::make_tuple(b.WindowCount, b.WindowWidth, b.WindowHeight, b.HasWindowList, b.WindowFraction,
                           b.WindowAreaEstimated);
}

} // namespace

// Modeless dialog for the building's window area, entered either as a list of kWindowRows rows
// (count, width, height) or estimated as a percentage of the free-standing wall area.
// refillFromBuilding computes the wall area from the main window's current texts and shows the
// stored entries. Each edit recalculates, and when the record's window entries changed as a
// result, the editor is told the building changed outside the inputs. m_filling stops the list's
// itemChanged signal from reacting to cells the code writes itself. The hand-over sends m_total to
// the main window's window area input.
WindowAreaWindow::WindowAreaWindow(Session& session, Dialogs& dialogs, MainWindow& window)
    : QDialog(&window), m_session(session), m_dialogs(dialogs), m_window(window)
{
    setObjectName(QStringLiteral("windowAreaWindow"));
    setWindowTitle(QString::fromUtf8("Fensterfläche berechnen "));
    setModal(false);
    buildLayout();

    // Skips cells written while filling and the computed area column, so only user edits of count,
    // width and height recalculate.
    connect(m_list, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() != kAreaColumn)
            windowEntriesEdited();
    });
    // estimateBoxClicked can change the record's estimate flag; only a real change is reported to
    // the editor.
    connect(m_estimate, &QCheckBox::clicked, this, [this](bool ticked) {
        const auto before = windowEntries(m_session.building);
        estimateBoxClicked(ticked);
        if (windowEntries(m_session.building) != before)
            m_window.editor().buildingChangedOutsideInputs();
    });
    // Typing a percentage recalculates just like a list edit.
    connect(m_percent, &QLineEdit::textEdited, this, &WindowAreaWindow::windowEntriesEdited);
    connect(m_handOver, &QPushButton::clicked, this, &WindowAreaWindow::handOverWindowArea);
    connect(m_cancel, &QPushButton::clicked, this, &WindowAreaWindow::reject);
}

void WindowAreaWindow::buildLayout()
{
    m_list = new QTableWidget(kWindowRows, 4);
    m_list->setObjectName(QStringLiteral("windowList"));
    m_list->setAccessibleName(QStringLiteral("Fensterliste"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("Anzahl"), QStringLiteral("Breite [m]"),
                                       QString::fromUtf8("Höhe [m]"), QString::fromUtf8("Fläche [m²]")});
    QStringList rowNames;
    for (int row = 1; row <= kWindowRows; ++row)
        rowNames << QStringLiteral("Fenster %1").arg(row);
    m_list->setVerticalHeaderLabels(rowNames);
    m_list->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < 4; ++column)
        m_list->setColumnWidth(column, kColumnWidths[column]);
    // Cells are typed through the key filter of the real-number inputs and counted at every key, not only
    // when the cell is left.
    m_list->setItemDelegate(new LiveCellDelegate(m_list, filterRealKey));
    // Typing in a cell starts editing it, so entries can be made without a double-click.
    m_list->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTabKeyNavigation(false); // Tab leaves the list; the arrows move within it
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < kWindowRows; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Area cells can be selected but not edited.
            if (column == kAreaColumn)
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_list->setItem(row, column, item);
        }
    // Fixed size: row header plus column widths plus frames across, and header plus kWindowRows
    // rows plus frames down, so every row shows without scroll bars.
    int width = kRowHeaderWidth + 2 * m_list->frameWidth();
    for (int w : kColumnWidths)
        width += w;
    m_list->setFixedSize(width, m_list->horizontalHeader()->sizeHint().height() +
                                    kWindowRows * m_list->verticalHeader()->defaultSectionSize() +
                                    2 * m_list->frameWidth());

    auto* estimateFrame = new QFrame;
    estimateFrame->setFrameShape(QFrame::StyledPanel);
    m_estimate = new QCheckBox(QString::fromUtf8("&Fensterfläche Abschätzen"));
    m_percent = new QLineEdit;
    m_percent->setObjectName(QStringLiteral("percentEdit"));
    m_percent->setAlignment(Qt::AlignRight);
    m_percent->setFixedWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 16);
    m_percentCaption = new QLabel(QString::fromUtf8("Fenster&anteil an der freistehenden Wand:"));
    m_percentCaption->setBuddy(m_percent);
    m_percentUnit = new QLabel(QStringLiteral("%"));
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(m_percentCaption);
    percentRow->addWidget(m_percent);
    percentRow->addWidget(m_percentUnit);
    percentRow->addStretch(1);
    auto* estimateLayout = new QVBoxLayout(estimateFrame);
    estimateLayout->addWidget(m_estimate);
    estimateLayout->addLayout(percentRow);

    auto* resultPanel = new QFrame;
    resultPanel->setFrameShape(QFrame::Panel);
    resultPanel->setFrameShadow(QFrame::Sunken);
    m_firstLine = new QLabel;
    m_secondLine = new QLabel;
    m_firstLine->setObjectName(QStringLiteral("firstLine"));
    m_secondLine->setObjectName(QStringLiteral("secondLine"));
    const int lineHeight = m_firstLine->fontMetrics().height();
    for (QLabel* line : {m_firstLine, m_secondLine}) {
        line->setMinimumHeight(lineHeight);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    auto* resultLayout = new QVBoxLayout(resultPanel);
    resultLayout->addWidget(m_firstLine);
    resultLayout->addWidget(m_secondLine);

    auto* buttons = new QDialogButtonBox;
    m_handOver =
        buttons->addButton(QString::fromUtf8("&Übernehmen und Schließen"), QDialogButtonBox::AcceptRole);
    m_handOver->setDefault(true);
    m_handOver->setEnabled(false);
    m_cancel = buttons->addButton(QStringLiteral("&Abbruch"), QDialogButtonBox::RejectRole);
    m_cancel->setToolTip(
        QString::fromUtf8("Abbrechen ohne die Fläche zu übernehmen (Angaben bleiben erhalten)"));
    // Removes every connection from the button box to this dialog, so the two buttons act only
    // through the slots connected in the constructor.
    disconnect(buttons, nullptr, this, nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 0, Qt::AlignHCenter);
    layout->addWidget(estimateFrame);
    layout->addWidget(resultPanel);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The window starts in list mode until a fill reads the record.
    setEstimateMode(false);
}

void WindowAreaWindow::placeAndFill()
{
    placeToolWindow(*this, m_window, kTopOffset);
    // Shown before the refill, because the refill moves the focus into the list or the percentage
    // field.
    show();
    refillFromBuilding();
    raiseToolWindow(*this);
}

void WindowAreaWindow::determineWallArea()
{
    // The wall area comes from the main window's current texts, not from the record. It stays
    // empty when it cannot be derived, and an estimate is then impossible.
    const auto text = [this](InputId id) { return m_window.editor().text(id); };
    m_wallArea =
        freeStandingWallArea({text(InputId::Length), text(InputId::Width), text(InputId::HeatedHeight),
                              text(InputId::GableArea), m_session.building.RoofSpaceHeated});
}

void WindowAreaWindow::refillFromBuilding()
{
    determineWallArea();
    fillList();
}

// The stored list is shown in either way, so a refill never leaves another building's rows behind.
void WindowAreaWindow::fillList()
{
    BuildingRecord& b = m_session.building;
    m_filling = true;
    // A stored estimate without a wall area is switched off in the record, but its percentage
    // stays in the field, so turning the estimate on again does not need it retyped.
    if (b.WindowAreaEstimated && !m_wallArea) {
        m_percent->setText(windowPercentText(b));
        b.WindowAreaEstimated = false;
    }
    const WindowListTexts rows = windowListTexts(b);
    for (int row = 0; row < kWindowRows; ++row)
        for (int column = 0; column < 3; ++column)
            m_list->item(row, column)->setText(rows[row][column]);
    setEstimateMode(b.WindowAreaEstimated);
    // In estimate mode the percentage is reloaded and takes the focus. In list mode the list takes
    // it, with a current cell set when none exists, so the arrow keys work at once.
    if (b.WindowAreaEstimated) {
        m_percent->setFocus();
        m_percent->setText(windowPercentText(b));
    } else {
        m_list->setFocus();
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentCell(0, 0);
    }
    // Cleared before the recalculation, which sets m_filling itself while it writes the area
    // column.
    m_filling = false;
    recalculateWindowArea();
}

void WindowAreaWindow::setEstimateMode(bool estimate)
{
    m_estimate->setChecked(estimate);
    for (QWidget* w : std::initializer_list<QWidget*>{m_percentCaption, m_percent, m_percentUnit})
        w->setEnabled(estimate);
    m_list->setEnabled(!estimate);
}

void WindowAreaWindow::estimateBoxClicked(bool ticked)
{
    BuildingRecord& b = m_session.building;
    // An estimate needs the wall area. The flag stays off and the message asks whether to go and
    // enter the dimensions.
    if (ticked && !m_wallArea) {
        b.WindowAreaEstimated = false;
        showLines(estimateNeedsDimensionsLines());
        if (m_dialogs.show(estimateNeedsDimensions()) == MessageAnswer::Yes) {
            // The base reject is used on purpose, so this class's reject does not set
            // HasWindowList. The focus goes to the first of length, width or heated height that is
            // empty, unparsable or zero.
            QDialog::reject();
            m_window.activateWindow();
            for (InputId id : {InputId::Length, InputId::Width, InputId::HeatedHeight}) {
                if (parseDecimal(m_window.editor().text(id)).value_or(0) == 0) {
                    m_window.focusInput(id);
                    break;
                }
            }
            return;
        }
        // When the answer is not Yes, the checkbox is unticked again and the list takes the focus.
        setEstimateMode(false);
        m_list->setFocus();
        return;
    }
    // Ticked with a known wall area, or unticked: the flag is stored and fillList shows the
    // matching mode and recalculates.
    b.WindowAreaEstimated = ticked;
    if (!ticked)
        showLines({});
    fillList();
}

WindowListTexts WindowAreaWindow::listTexts() const
{
    WindowListTexts rows;
    for (int row = 0; row < kWindowRows; ++row)
        for (int column = 0; column < 3; ++column)
            rows[row][column] = m_list->item(row, column)->text();
    return rows;
}

void WindowAreaWindow::recalculateWindowArea()
{
    BuildingRecord& b = m_session.building;
    if (m_estimate->isChecked()) {
        // An unknown wall area counts as 0 here; estimateWindowArea decides what that yields.
        const WindowEstimateResult result = estimateWindowArea(m_percent->text(), m_wallArea.value_or(0), b);
        m_total = result.total;
        showLines(result.lines);
        return;
    }
    const WindowListResult result = calculateWindowList(listTexts(), m_wallArea, b);
    m_total = result.total;
    m_filling = true;
    // Written under m_filling, so the itemChanged handler ignores these writes even apart from the
    // column check.
    for (int row = 0; row < kWindowRows; ++row)
        m_list->item(row, kAreaColumn)->setText(formatNumber("%0.2n", result.rowAreas[row]));
    m_filling = false;
    showLines(result.lines);
}

void WindowAreaWindow::windowEntriesEdited()
{
    const auto before = windowEntries(m_session.building);
    recalculateWindowArea();
    if (windowEntries(m_session.building) != before)
        m_window.editor().buildingChangedOutsideInputs();
}

void WindowAreaWindow::showLines(const WindowAreaLines& lines)
{
    m_firstLine->setText(lines.first);
    m_secondLine->setText(lines.second);
    // The palette is taken from the second line, which is never coloured, so the first line loses
    // its red once it no longer shows an error.
    QPalette palette = m_secondLine->palette();
    if (lines.firstIsError)
        palette.setColor(QPalette::WindowText, Qt::red);
    m_firstLine->setPalette(palette);
    m_handOver->setEnabled(lines.handOver);
}

void WindowAreaWindow::handOverWindowArea()
{
    m_session.building.HasWindowList = true;
    // The total is kept in a local before done closes the window, and is then handed over and
    // focused in the main window.
    const float total = m_total;
    done(QDialog::Accepted);
    m_window.activateWindow();
    m_window.editor().handOver(InputId::WindowArea, formatNumber("%f", total));
    m_window.focusInput(InputId::WindowArea);
}

void WindowAreaWindow::reject()
{
    // Cancelling with a positive total still marks the window list as kept, in line with the
    // tooltip saying the entries stay.
    if (m_total > 0)
        m_session.building.HasWindowList = true;
    QDialog::reject();
}

} // namespace orv
