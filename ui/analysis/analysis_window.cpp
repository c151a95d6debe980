/*
 * Builds the modeless analysis dialog: two charts, three groups of design inputs, and two
 * read-only tables that repeat every figure as text. Inputs go in through showInputs, which fills
 * the fields while m_showing makes the edit handlers ignore the resulting change signals. Each
 * handler parses its field into m_inputs and emits inputsChanged. Figures arrive only through
 * showFigures, which hands them to the charts and fills the tables, reusing existing cells. The
 * helpers at the top give the tables fixed column widths and a minimum width that keeps captions
 * and numbers whole.
 */
#include "ui/analysis/analysis_window.h"

#include "model/german_numbers.h"
#include "ui/analysis/analysis_chart.h"
#include "ui/input_edit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// What a header section needs to show its whole text.
int headerWidth(QTableWidget* table, int column)
{
    // Asks the header's style how wide this column's section must be to show its caption with the
    // style's margins.
    QHeaderView* header = table->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = table->horizontalHeaderItem(column)->text();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// What the first column needs to show each of its texts whole.
int widestFirstCell(QTableWidget* table)
{
    // Measures each first-column cell through the item delegate with the table's own font, as the
    // table would paint it.
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.font = table->font();
    option.fontMetrics = table->fontMetrics();
    int widest = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        widest =
            std::max(widest, table->itemDelegate()->sizeHint(option, table->model()->index(row, 0)).width());
    return widest;
}

QTableWidget* makeTable(const QStringList& headers, const QStringList& widest, const QString& name)
{
    // Created without a parent; adding it to a layout later reparents it.
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setAccessibleName(name);
    table->setObjectName(name);
    // Read-only tables with whole-row selection, and Tab leaves the table instead of moving from
    // cell to cell.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of the font's line height plus 6 pixels, so filling rows never
    // measures their contents.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Fixed widths: sizing columns to their contents measures every cell again at every keystroke. Only the
    // captions' column stretches: a second stretching column would take half of the room it needs.
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Each later column gets the larger of two widths: its sample text widest[column - 1] plus 16
    // pixels, or its header caption. widest therefore has one entry fewer than headers; in the
    // figures table, "100.000,00 kW" sizes Wert and "100,0 %" sizes Anteil.
    for (int column = 1; column < headers.size(); ++column)
        header->resizeSection(column,
                              std::max(table->fontMetrics().horizontalAdvance(widest[column - 1]) + 16,
                                       headerWidth(table, column)));
    return table;
}

void setRow(QTableWidget* table, int row, const QStringList& cells)
{
    // An item is created only where a cell is empty, and cells after the first are right aligned.
    // Text is written only when it differs, so showing unchanged figures again touches no item.
    for (int column = 0; column < cells.size(); ++column) {
        QTableWidgetItem* item = table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
        if (item->text() != cells[column]) {
            item->setText(cells[column]);
            if (column == 0)
                item->setToolTip(cells[column]); // the whole caption where the column is narrow
        }
    }
}

// The first column stretches; the table keeps wide enough that neither that column's texts nor its header
// is cut. It only grows, so the window does not twitch while the figures change.
void keepTextsWhole(QTableWidget* table, bool measureCells)
{
    // A cell paints inside its grid line: a text exactly as wide as the hint would still be elided.
    const int gridLine = table->showGrid() ? 2 : 0;
    // Example: header 0 needs 120, the widest caption 200 plus 2 for the grid gives 202. Adding a
    // frame of 1 on each side and a 16-pixel scroll bar makes 220, and then the fixed columns'
    // widths are added.
    int width = std::max(headerWidth(table, 0), measureCells ? widestFirstCell(table) + gridLine : 0) +
                2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int column = 1; column < table->columnCount(); ++column)
        width += table->horizontalHeader()->sectionSize(column);
    // The minimum width is only ever raised.
    if (width > table->minimumWidth())
        table->setMinimumWidth(width);
}

QGroupBox* group(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("analysisWindow");
    setWindowTitle(QStringLiteral("Auswertung"));
    setModal(false);

    // Each chart gets its frame constant and a function that draws the figures into that frame on
    // a ReportCanvas.
    m_bars = new AnalysisChart(kLossBarsFrame, [](ReportCanvas& c, const ReportFrame& f,
                                                  const AnalysisFigures& a) { drawLossBars(c, f, a); });
    m_bars->setObjectName("lossBars");
    // The accessible names point screen-reader users to the tables that repeat the charts' values.
    m_bars->setAccessibleName(
        QStringLiteral("Verteilung der Wärmeverluste (Werte in der Tabelle Kennwerte)"));
    m_chart = new AnalysisChart(kLoadChartFrame, [](ReportCanvas& c, const ReportFrame& f,
                                                    const AnalysisFigures& a) { drawLoadChart(c, f, a); });
    m_chart->setObjectName("loadChart");
    m_chart->setAccessibleName(QStringLiteral(
        "Heizlast über der Außentemperatur (Werte in der Tabelle Heizlast je Außentemperatur)"));

    auto* pictures = new QVBoxLayout;
    pictures->addWidget(group(QStringLiteral("Verteilung der Wärmeverluste"), m_bars));
    // Stretch factor 1 gives the load chart the height left over after the loss bars.
    pictures->addWidget(group(QStringLiteral("Heizlast über der Außentemperatur"), m_chart), 1);

    // The sample texts are the widest values expected in each column; makeTable sizes the fixed
    // columns from them.
    m_figuresTable =
        makeTable({QStringLiteral("Kennwert"), QStringLiteral("Wert"), QStringLiteral("Anteil")},
                  {QStringLiteral("100.000,00 kW"), QStringLiteral("100,0 %")}, QStringLiteral("Kennwerte"));
    m_loadTable = makeTable(
        {QStringLiteral("Außentemperatur"), QStringLiteral("Heizlast"), QStringLiteral("Bedarf WP"),
         QStringLiteral("Wärmepumpe")},
        {QStringLiteral("10.000,00 kW"), QStringLiteral("10.000,00 kW"), QStringLiteral("10.000,00 kW")},
        QStringLiteral("Heizlast je Außentemperatur"));

    // Through their buddies, the captions' mnemonics put focus on the tables.
    auto* figuresCaption = new QLabel(QStringLiteral("&Kennwerte"));
    figuresCaption->setBuddy(m_figuresTable);
    auto* loadCaption = new QLabel(QStringLiteral("&Heizlast je Außentemperatur"));
    loadCaption->setBuddy(m_loadTable);

    // The inputs in a column of their own, so that every figure stays in view while they are typed.
    auto* sheet = new QVBoxLayout;
    sheet->addWidget(buildDesignGroup());
    sheet->addWidget(buildPumpGroup());
    sheet->addWidget(buildConsumptionGroup());
    sheet->addStretch(1);

    auto* tables = new QVBoxLayout;
    tables->addWidget(figuresCaption);
    tables->addWidget(m_figuresTable, 3);
    tables->addWidget(loadCaption);
    tables->addWidget(m_loadTable, 2);

    auto* layout = new QHBoxLayout(this);
    // Charts, inputs and tables share the width 9 : 5 : 8; in the tables' column, the figures
    // table gets 3 parts of the height to the load table's 2.
    layout->addLayout(pictures, 9);
    layout->addLayout(sheet, 5);
    layout->addLayout(tables, 8);

    // The chain continues from the last design field through the four pump fields, the fuel choice
    // and the consumption fields to the two tables.
    QWidget* previous = m_fields[int(DesignField::Lockout)];
    for (QWidget* next : std::initializer_list<QWidget*>{
             m_pump[0], m_pump[1], m_pump[2], m_pump[3], m_fuel, m_fields[int(DesignField::Amount)],
             m_fields[int(DesignField::Efficiency)], m_fields[int(DesignField::Hours)],
             m_fields[int(DesignField::HotWaterShare)], m_figuresTable, m_loadTable}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The figures table is widened later, in fillTables, once its captions are there.
    keepTextsWhole(m_loadTable, false); // its first column holds only short temperatures
    // Starts from default inputs with empty charts and tables until figures arrive.
    showInputs(m_inputs);
    showFigures(nullptr);
}

QWidget* AnalysisWindow::buildPumpGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Wärmepumpe (Datenblatt)"));
    auto* form = new QFormLayout(box);
    const QString captions[4] = {
        QStringLiteral("Außentemperatur &1 (°C):"), QStringLiteral("Heiz&leistung bei Temperatur 1 (kW):"),
        QStringLiteral("Außentemperatur &2 (°C):"), QStringLiteral("Hei&zleistung bei Temperatur 2 (kW):")};
    // Accepts an optional minus sign, up to four digits and optionally a comma or dot with up to
    // three decimals, for example "-7" or "12,5". An empty text and a lone "-" also match, so a
    // field can be cleared or begun.
    const QRegularExpression number(QStringLiteral("-?[0-9]{0,4}([,.][0-9]{0,3})?"));
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("pumpEdit%1").arg(i + 1));
        edit->setValidator(new QRegularExpressionValidator(number, edit));
        // Even indexes are temperatures and odd ones capacities, following the t1, p1, t2, p2
        // order of m_pump.
        edit->setToolTip(i % 2 == 0
                             ? QStringLiteral("Außentemperatur eines Datenblattpunkts, z. B. -7 oder 2")
                             : QStringLiteral("Heizleistung der Wärmepumpe bei dieser Außentemperatur"));
        auto* caption = new QLabel(captions[i]);
        caption->setBuddy(edit);
        form->addRow(caption, edit);
        connect(edit, &QLineEdit::textChanged, this, [this, i] { pumpEdited(i); });
        m_pump[i] = edit;
    }
    m_pumpNote = new QLabel;
    m_pumpNote->setObjectName("pumpNote");
    m_pumpNote->setWordWrap(true);
    m_pumpNote->setStyleSheet(QStringLiteral("color: #b00000"));
    // Stays hidden until showPumpNote finds both temperatures set and equal.
    m_pumpNote->hide();
    form->addRow(m_pumpNote);
    return box;
}

void AnalysisWindow::showPumpNote()
{
    // Two points at one temperature give no line: the chart would simply lack it without a word.
    const bool sameTemperature = m_inputs.pumpT1 && m_inputs.pumpT2 && *m_inputs.pumpT1 == *m_inputs.pumpT2;
    m_pumpNote->setText(sameTemperature ? QStringLiteral("Beide Punkte haben dieselbe Außentemperatur: "
                                                         "daraus ergibt sich keine Kennlinie der Wärmepumpe. "
                                                         "Bitte zwei verschiedene Temperaturen eingeben.")
                                        : QString());
    m_pumpNote->setVisible(sameTemperature);
}

InputEdit* AnalysisWindow::addField(QFormLayout* form, DesignField field, QChar mnemonic)
{
    const DesignFieldInfo& info = designFieldInfo(field);
    // Keys typed into the edit are filtered by designFieldKey for this field.
    auto* edit = new InputEdit([field](QChar c) { return designFieldKey(field, c); });
    edit->setObjectName(QStringLiteral("designInput%1").arg(int(field) + 1));
    edit->setToolTip(QString::fromUtf8(info.hint));
    edit->setMaxLength(12);
    QString label = QString::fromUtf8(info.label);
    // The '&' goes before the first occurrence of the mnemonic letter in the label, which makes
    // that letter the shortcut.
    label.insert(label.indexOf(mnemonic), QLatin1Char('&'));
    // The unit is a C string; when its first character is the terminator, the label gets no
    // bracketed unit.
    if (*info.unit)
        label += QStringLiteral(" (") + QString::fromUtf8(info.unit) + QLatin1Char(')');
    auto* caption = new QLabel(label + QLatin1Char(':'));
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    connect(edit, &QLineEdit::textChanged, this, [this, field] { fieldEdited(field); });
    m_fields[static_cast<int>(field)] = edit;
    // The Amount caption is kept because its unit depends on the fuel, and showAmountUnit rewrites
    // it.
    if (field == DesignField::Amount)
        m_amountCaption = caption;
    return edit;
}

QWidget* AnalysisWindow::buildDesignGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Auslegung"));
    auto* form = new QFormLayout(box);
    addField(form, DesignField::HeatingLimit, QLatin1Char('g'));
    addField(form, DesignField::ThermalBridge, QLatin1Char('b'));
    addField(form, DesignField::HotWater, QLatin1Char('W'));
    addField(form, DesignField::Lockout, QLatin1Char('S'));
    return box;
}

QWidget* AnalysisWindow::buildConsumptionGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Verbrauchsabgleich"));
    auto* form = new QFormLayout(box);
    m_fuel = new QComboBox;
    m_fuel->setObjectName(QStringLiteral("fuelChoice"));
    // Items are added in Fuel order, so a combo index equals the Fuel value; fuelChosen and
    // showInputs rely on this.
    for (int i = 0; i < kFuels; ++i)
        m_fuel->addItem(QString::fromUtf8(fuelInfo(Fuel(i)).caption));
    m_fuel->setToolTip(QStringLiteral("Bisheriger Brennstoff, dessen Jahresverbrauch abgeglichen wird"));
    auto* fuelCaption = new QLabel(QStringLiteral("B&rennstoff:"));
    fuelCaption->setBuddy(m_fuel);
    form->addRow(fuelCaption, m_fuel);
    // Connected only after the items are added, so filling the list reports no choice.
    connect(m_fuel, &QComboBox::currentIndexChanged, this, &AnalysisWindow::fuelChosen);
    addField(form, DesignField::Amount, QLatin1Char('v'));
    addField(form, DesignField::Efficiency, QLatin1Char('u'));
    addField(form, DesignField::Hours, QLatin1Char('o'));
    addField(form, DesignField::HotWaterShare, QLatin1Char('a'));
    return box;
}

void AnalysisWindow::showAmountUnit()
{
    // The rewritten caption keeps the Amount field's mnemonic 'v'.
    m_amountCaption->setText(QStringLiteral("Jahres&verbrauch (") +
                             QString::fromUtf8(fuelInfo(m_inputs.fuel).unit) + QStringLiteral("):"));
}

void AnalysisWindow::showInputs(const DesignInputs& inputs)
{
    // setText and setCurrentIndex emit change signals; while m_showing is set, the handlers ignore
    // them.
    m_showing = true;
    m_inputs = inputs;
    for (int i = 0; i < kDesignFields; ++i)
        m_fields[i]->setText(designFieldText(inputs, DesignField(i)));
    const std::optional<double> points[4] = {inputs.pumpT1, inputs.pumpP1, inputs.pumpT2, inputs.pumpP2};
    for (int i = 0; i < 4; ++i)
        m_pump[i]->setText(points[i] ? sheetNumberText(*points[i]) : QString());
    m_fuel->setCurrentIndex(static_cast<int>(inputs.fuel));
    // Shown values count as taken, so any warning colour left from earlier typing is cleared.
    for (InputEdit* edit : m_fields)
        edit->setStyleSheet(QString());
    showAmountUnit();
    m_inputs = inputs; // the texts written above read back as the same values, but unknown keys stay
    showPumpNote();
    m_showing = false;
}

void AnalysisWindow::fieldEdited(DesignField field)
{
    if (m_showing)
        return;
    InputEdit* edit = m_fields[static_cast<int>(field)];
    // setDesignField writes the parsed text into m_inputs and returns whether the value was taken.
    const bool taken = setDesignField(m_inputs, field, edit->text());
    // A value that is not taken counts at its default; the field says so in its colour.
    const QString style = taken ? QString() : QStringLiteral("color: #b00000");
    // The style is compared first, so the edit is not restyled at every keystroke.
    if (edit->styleSheet() != style)
        edit->setStyleSheet(style);
    emit inputsChanged();
}

void AnalysisWindow::pumpEdited(int index)
{
    if (m_showing)
        return;
    std::optional<double>* points[4] = {&m_inputs.pumpT1, &m_inputs.pumpP1, &m_inputs.pumpT2,
                                        &m_inputs.pumpP2};
    // A text that does not parse, or lies outside the range for its kind, leaves the point empty.
    std::optional<double> value = parseSheetNumber(m_pump[index]->text());
    const InputRange& range = index % 2 == 0 ? kPumpTemperatureRange : kPumpCapacityRange;
    if (value && !range.contains(*value))
        value.reset();
    *points[index] = value;
    showPumpNote();
    emit inputsChanged();
}

void AnalysisWindow::fuelChosen(int index)
{
    // currentIndexChanged gives -1 when the combo has no current item.
    if (m_showing || index < 0)
        return;
    m_inputs.fuel = Fuel(index);
    showAmountUnit();
    emit inputsChanged();
}

void AnalysisWindow::showFigures(const AnalysisFigures* figures)
{
    m_bars->setFigures(figures);
    // The load chart needs the design figures; without them it stays empty while the bars still
    // show.
    m_chart->setFigures(figures && figures->design ? figures : nullptr);
    fillTables(figures);
}

void AnalysisWindow::fillTables(const AnalysisFigures* figures)
{
    if (!figures) {
        m_figuresTable->setRowCount(0);
        m_loadTable->setRowCount(0);
        return;
    }
    const std::vector<LossLine> losses = lossLines(*figures);
    const std::vector<FigureLine> lines = figureLines(*figures);
    // Loss lines come first, with value and share, then the other figure lines with an empty share
    // cell.
    m_figuresTable->setRowCount(int(losses.size() + lines.size()));
    int row = 0;
    for (const LossLine& loss : losses)
        setRow(m_figuresTable, row++, {loss.caption, loss.watts, loss.share});
    for (const FigureLine& line : lines)
        setRow(m_figuresTable, row++, {line.caption, line.value, QString()});
    // Measured after filling, so the widest caption now in the table can only widen it.
    keepTextsWhole(m_figuresTable, true);

    if (!figures->design) {
        m_loadTable->setRowCount(0);
        return;
    }
    const DesignFigures& d = *figures->design;
    m_loadTable->setRowCount(int(d.loadLine.size()));
    // One row per point of the load line: outside temperature, load, demand and, when a pump is
    // given, its capacity at that temperature.
    for (int i = 0; i < int(d.loadLine.size()); ++i) {
        const DesignPoint& p = d.loadLine[i];
        setRow(m_loadTable, i,
               {temperatureText(p.outside), loadText(p.load), loadText(p.demand),
                d.pump ? loadText(d.pump->capacityAt(p.outside)) : QString()});
    }
}

} // namespace orv
