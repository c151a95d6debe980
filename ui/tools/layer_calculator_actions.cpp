// What the layer calculator does: filling it for a component, recalculating, the catalogue, the edit
// commands and the hand-over.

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

// Works on a copy of the widget's font and assigns it back, so only the weight changes and the
// widget's other font settings stay as they were.
void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// A plain notice with an empty caption, no icon and a single OK button, used for the calculator's
// short messages such as a full table or no selected material.
Message notice(const char* text)
{
    return {QString::fromUtf8(text), {}, MessageIcon::None, MessageButtons::Ok};
}

} // namespace

// Each call sets this opening's target and hand-over sink. The catalogue is opened only on the
// first successful call. If it cannot be opened, the error is shown, the dialog ends as rejected
// and false is returned, so the caller must not go on to show the window.
bool LayerCalculatorWindow::placeAndFill(LayerTarget target, int kind, HandOverSink sink)
{
    m_target = target;
    m_handOver = std::move(sink);
    if (!m_initialised) {
        if (!m_catalog.open(m_session.programDir + QLatin1String(kCatalogFileName))) {
            m_dialogs.show(
                {QString::fromUtf8(kCatalogMissingMessage), {}, MessageIcon::Error, MessageButtons::Ok});
            done(QDialog::Rejected);
            return false;
        }
        // The catalogue starts on group 1 only once; later openings keep whichever group the user
        // last picked.
        selectMaterialGroup(1);
        m_initialised = true;
    }
    // Rewritten on every opening because the settings' surface resistances may have changed since
    // the last one.
    m_surfaceResistances->setText(surfaceResistanceText(m_session.settings));
    selectComponentKind(kind);
    m_catalogList->setFocus();
    return true;
}

void LayerCalculatorWindow::selectComponentKind(int kind)
{
    // Out-of-range kinds are clamped into 1..kLayerKinds (0 becomes 1), so button(m_kind) always
    // finds one of the ids toggleColumn gave the group.
    m_kind = std::clamp(kind, 1, kLayerKinds);
    m_kindButtons->button(m_kind)->setChecked(true);
    showKindTexts();
    showStoredLayers();
}

void LayerCalculatorWindow::showKindTexts()
{
    const LayerKindTexts texts = layerKindTexts(m_kind);
    m_tableLabel->setText(texts.tableLabel);
    m_handOverButton->setText(texts.handOver);
    m_handOverCloseButton->setText(texts.handOverAndClose);
    setWindowTitle(layerWindowCaption(m_kind, m_target, m_session.settings));
    // The value this kind hands over is shown bold and the other is shown normal: k with its label
    // when handsOverK is set, otherwise R.
    for (QWidget* w : std::initializer_list<QWidget*>{m_kLabel, m_kField})
        setBold(w, texts.handsOverK);
    for (QWidget* w : std::initializer_list<QWidget*>{m_rLabel, m_rField})
        setBold(w, !texts.handsOverK);
}

void LayerCalculatorWindow::showStoredLayers()
{
    // The stored table for this target and kind is shown; recalculating then writes it back and
    // shows the result, and the Nr. column is renumbered last.
    showTable(layerStore(m_session.building, m_session.settings, m_target, m_kind));
    recalculateLayers();
    numberLayerRows();
}

void LayerCalculatorWindow::showTable(const LayerTable& layers)
{
    // m_filling makes the table's cellChanged handler ignore these programmatic writes, so the
    // caller recalculates once instead of once per cell.
    m_filling = true;
    for (int r = 0; r < kLayerRows; ++r)
        for (int c = 0; c < kLayerColumns; ++c)
            m_table->item(r, c + 1)->setText(layers[c][r]);
    m_filling = false;
}

LayerTable LayerCalculatorWindow::tableTexts() const
{
    LayerTable layers;
    for (int r = 0; r < kLayerRows; ++r)
        for (int c = 0; c < kLayerColumns; ++c)
            layers[c][r] = m_table->item(r, c + 1)->text();
    return layers;
}

void LayerCalculatorWindow::recalculateLayers()
{
    const LayerTable layers = tableTexts();
    LayerTable& store = layerStore(m_session.building, m_session.settings, m_target, m_kind);
    // Compared before the store is overwritten, so buildingLayersChanged is emitted only when a
    // building target's stored layers really differ; preset targets never emit it.
    const bool buildingChanged = m_target.isBuilding() && store != storedLayers(layers);
    store = storedLayers(layers);
    m_result = calculateLayers(layers, m_session.settings.InnerSurfaceResistance,
                               m_session.settings.OuterSurfaceResistance);

    // The table counts as refused on an input error or on a non-empty refusal text; the label
    // shows EINGABEFEHLER! for the first and the refusal text otherwise.
    const bool refused = m_result.inputError || !m_result.refusal.isEmpty();
    m_inputError->setText(m_result.inputError ? QStringLiteral("EINGABEFEHLER!") : m_result.refusal);
    m_inputError->setVisible(refused);
    const QColor base = refused ? QColor(Qt::red) : palette().color(QPalette::Base);
    // The palette is only replaced when the base colour has to switch between red and the dialog's
    // normal base colour.
    if (m_table->palette().color(QPalette::Base) != base) {
        QPalette tablePalette = m_table->palette();
        tablePalette.setColor(QPalette::Base, base);
        m_table->setPalette(tablePalette);
    }

    if (m_result.valid) {
        // k and R are shown with two decimals and the thickness with one; an invalid result clears
        // all three fields instead.
        m_kField->setText(formatNumber("%-0.2n", m_result.k));
        m_rField->setText(formatNumber("%-0.2n", m_result.R));
        m_thicknessField->setText(formatNumber("%-0.1n", m_result.thickness));
    } else {
        m_kField->clear();
        m_rField->clear();
        m_thicknessField->clear();
    }
    updateHandOverButtons();
    if (buildingChanged)
        emit buildingLayersChanged();
}

void LayerCalculatorWindow::updateHandOverButtons()
{
    // Hand-over needs a valid result and a sink; after dropHandOver the buttons stay disabled
    // until placeAndFill brings a new sink.
    const bool available = m_result.valid && m_handOver;
    m_handOverButton->setEnabled(available);
    m_handOverCloseButton->setEnabled(available);
}

void LayerCalculatorWindow::dropHandOver()
{
    m_handOver = nullptr;
    updateHandOverButtons();
}

void LayerCalculatorWindow::numberLayerRows()
{
    const LayerTable layers = tableTexts();
    m_filling = true;
    // Rows are 1-based here; layerRowNumber decides each row's Nr. text from the whole table, and
    // m_filling keeps these writes from triggering a recalculation.
    for (int r = 1; r <= kLayerRows; ++r)
        m_table->item(r - 1, kNumberColumn)->setText(layerRowNumber(layers, r));
    m_filling = false;
}

void LayerCalculatorWindow::selectMaterialGroup(int group)
{
    // Checking a button in code does not emit idClicked, so the group is listed directly here.
    m_groupButtons->button(group)->setChecked(true);
    listMaterialGroup(group);
}

void LayerCalculatorWindow::listMaterialGroup(int group)
{
    const std::vector<CatalogMaterial> materials = m_catalog.group(group);
    // clearContents drops the items but keeps the row count, so the count is then set to exactly
    // the group's size.
    m_catalogList->clearContents();
    m_catalogList->setRowCount(static_cast<int>(materials.size()));
    for (int r = 0; r < static_cast<int>(materials.size()); ++r) {
        const CatalogRow row = catalogRow(materials[r]);
        m_catalogList->setItem(r, 0, textItem(row.number, false));
        m_catalogList->setItem(r, 1, textItem(row.name, false));
        m_catalogList->setItem(r, 2, textItem(row.density, false));
        m_catalogList->setItem(r, 3, textItem(row.lambda, false));
        for (int c : {0, 2, 3})
            m_catalogList->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // After a new listing no row is current, so the selection is reset to 0 (none) and inserting
    // reports that nothing is selected until a row is picked.
    m_catalogList->setCurrentItem(nullptr);
    m_selectedCatalogRow = 0;
    m_catalogList->setFocus();
}

void LayerCalculatorWindow::insertSelectedMaterial()
{
    // The loop repeats only after a thickness that does not parse or is negative: the notice is
    // shown and the prompt is asked again. Every other path returns.
    for (;;) {
        const auto row = firstEmptyRow(tableTexts());
        if (!row) {
            m_dialogs.show(notice(kLayerTableFullMessage));
            return;
        }
        // m_selectedCatalogRow is 1-based with 0 for none; the upper bound stops a row number
        // beyond the current listing from being used.
        if (m_selectedCatalogRow == 0 || m_selectedCatalogRow > m_catalogList->rowCount()) {
            m_dialogs.show(notice(kNoMaterialSelectedMessage));
            return;
        }
        const QString name = m_catalogList->item(m_selectedCatalogRow - 1, 1)->text();
        const QString lambda = m_catalogList->item(m_selectedCatalogRow - 1, 3)->text();
        const auto answer = m_dialogs.inputBox(name, QString::fromUtf8(kThicknessPrompt), {});
        // Cancelling or leaving the answer empty ends the insertion without a message.
        if (!answer || answer->isEmpty())
            return;
        const auto thickness = parseDecimal(*answer, true);
        if (!thickness || *thickness < 0) {
            m_dialogs.show(notice(kBadThicknessMessage));
            continue;
        }
        // With plausibility checks on, a high thickness asks for confirmation; any answer but Yes
        // drops the material without prompting again.
        if (asksHighThickness(*thickness, m_session.settings.PlausibilityChecks) &&
            m_dialogs.show({QString::fromUtf8(kHighThicknessQuestion),
                            QString::fromUtf8(kHighThicknessCaption), MessageIcon::Warning,
                            MessageButtons::YesNo}) != MessageAnswer::Yes)
            return;
        // The whole row is written under m_filling and then recalculated once; the thickness is
        // kept exactly as the user typed it.
        m_filling = true;
        m_table->item(*row - 1, kNumberColumn)->setText(QString::number(*row));
        m_table->item(*row - 1, 1)->setText(name);
        m_table->item(*row - 1, 2)->setText(*answer);
        m_table->item(*row - 1, 3)->setText(lambda);
        m_filling = false;
        recalculateLayers();
        m_catalogList->setFocus();
        return;
    }
}

bool LayerCalculatorWindow::confirmed(const char* caption, const char* question)
{
    // With ConfirmDelete off, every delete goes ahead without asking.
    if (!m_session.settings.ConfirmDelete)
        return true;
    return m_dialogs.show({QString::fromUtf8(question), QString::fromUtf8(caption), MessageIcon::Warning,
                           MessageButtons::YesNo}) == MessageAnswer::Yes;
}

void LayerCalculatorWindow::deleteLayer()
{
    if (!confirmed(kDeleteLayerCaption, kDeleteLayerQuestion))
        return;
    LayerTable layers = tableTexts();
    // If no layer cell has ever been current (row 0), the first row is deleted.
    deleteLayerRow(layers, m_selectedLayerRow == 0 ? 1 : m_selectedLayerRow);
    showTable(layers);
    numberLayerRows();
    recalculateLayers();
}

void LayerCalculatorWindow::deleteAllLayers()
{
    if (!confirmed(kDeleteAllCaption, kDeleteAllQuestion))
        return;
    // An empty LayerTable clears every cell; the recalculation then stores that empty table for
    // this target and kind.
    showTable(LayerTable{});
    numberLayerRows();
    recalculateLayers();
}

void LayerCalculatorWindow::openCopyDialog()
{
    // The dialog is a child of this window, so Qt deletes it together with the window at the
    // latest. Its copyRequested signal carries the chosen source kind.
    auto* dialog = new CopyLayersDialog(m_kind, this);
    connect(dialog, &CopyLayersDialog::copyRequested, this, &LayerCalculatorWindow::copyLayersFromKind);
    dialog->placeAndFill(geometry());
}

void LayerCalculatorWindow::copyLayersFromKind(int sourceKind)
{
    // Copies from the building's tables by 1-based kind, whatever the current target is. The
    // recalculation then stores the copy under the current target and kind.
    showTable(m_session.building.LayerTables.at(sourceKind - 1));
    recalculateLayers();
    numberLayerRows();
}

void LayerCalculatorWindow::handOverLayerResult(bool closeAfter)
{
    // Checks the buttons' conditions again, since the sink may have been dropped after the buttons
    // were enabled.
    if (!m_result.valid || !m_handOver)
        return;
    const LayerTable layers = tableTexts();
    // handedOverValue picks k or R by kind. Only non-building targets get a summary of the layers;
    // building hand-overs leave it empty.
    LayerHandOver handOver{m_target, m_kind, handedOverValue(m_result, m_kind), {}};
    if (!m_target.isBuilding())
        handOver.summary = layerSummary(layers);
    m_handOver(handOver);
    if (closeAfter)
        close();
}

// Columns 1..kLayerColumns are the layer cells. For example, with three layer columns, Enter in
// row 0, column 3 goes to row 1, column 1, and Enter in the last row's last column opens no
// further editor.
void LayerCalculatorWindow::advanceFromCell(int row, int column)
{
    // Row by row through the three layer columns; the last cell ends the editing.
    if (row >= kLayerRows - 1 && column >= kLayerColumns)
        return;
    const int nextColumn = column >= kLayerColumns ? 1 : column + 1;
    const int nextRow = column >= kLayerColumns ? row + 1 : row;
    m_table->setCurrentCell(nextRow, nextColumn);
    m_table->editItem(m_table->item(nextRow, nextColumn));
}

bool LayerCalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F or f in the catalogue inserts the selected material and consumes the key; all other keys
    // and widgets go on to the default handling.
    if (watched == m_catalogList && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0) {
            insertSelectedMaterial();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LayerCalculatorWindow::done(int result)
{
    // Closes the catalogue whenever the dialog finishes through done, including the failed opening
    // in placeAndFill.
    m_catalog.close();
    QDialog::done(result);
}

} // namespace orv
