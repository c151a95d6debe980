/*
 * Modeless dialog that computes a gable roof's area, roof-space volume and two-gable wall area
 * from either the roof height or the pitch, together with the building's length and width.
 * fillRoofFromBuilding shows a result stored by an earlier hand-over, or otherwise the default
 * pitch. Berechnen passes the entry to calculateRoof, keeps the outcome in m_result, fills the
 * derived field, the results and the sketch, and enables the hand-over. A refusal, a refill or a
 * swap of length and width forgets m_result, so only a result computed from the current entry and
 * dimensions can be handed over. handOverRoof writes m_result into the record and hands the main
 * window's inputs over in one call.
 */
#include "ui/tools/roof_window.h"

#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "ui/input_edit.h"
#include "ui/main_window.h"
#include "ui/tools/geometry_tool_support.h"
#include "ui/tools/roof_sketch.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kTopOffset = 68;
// Held as text because it is typed into the pitch field; the sketch has its own drawing default.
const char* const kDefaultPitch = "38";

// Read-only result field that takes focus by Tab but not by click, so it can be reached and read
// from the keyboard. Its minimum width fits a sample of the widest expected value plus 16 px.
QLineEdit* displayField()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::TabFocus);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00.000,0 m²")) + 16);
    return field;
}

// Ties the caption to its field with setBuddy, so the label's mnemonic and accessible relation
// point at the field.
QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

RoofWindow::RoofWindow(Session& session, Dialogs& dialogs, MainWindow& window)
    : QDialog(&window), m_session(session), m_dialogs(dialogs), m_window(window)
{
    setObjectName(QStringLiteral("roofWindow"));
    setWindowTitle(QString::fromUtf8("Berechnung der Dachfläche"));
    setModal(false);
    buildLayout();

    // Clicking an option switches the mode; selectMode clears and disables the other field.
    connect(m_pitchOption, &QRadioButton::clicked, this, [this] { selectMode(false); });
    connect(m_heightOption, &QRadioButton::clicked, this, [this] { selectMode(true); });
    // textEdited fires only on user edits, not on setText, so the fill and the calculation do not
    // count as edits. The button is used as the context object, which ties each connection to its
    // lifetime.
    for (InputEdit* edit : {m_pitch, m_height})
        connect(edit, &QLineEdit::textEdited, m_calculate, [this] { m_calculate->setEnabled(true); });
    connect(m_swap, &QPushButton::clicked, this, &RoofWindow::swapLengthAndWidth);
    connect(m_calculate, &QPushButton::clicked, this, &RoofWindow::calculateFromEntry);
    connect(m_handOver, &QPushButton::clicked, this, &RoofWindow::handOverRoof);
    connect(m_cancel, &QPushButton::clicked, this, &RoofWindow::reject);
}

void RoofWindow::buildLayout()
{
    // The pitch takes whole degrees and the height a real number. This matches how they are
    // written back: QString::number for the pitch and formatNumber for the height.
    m_pitch = new InputEdit(InputEdit::Filter::Integer);
    m_pitch->setObjectName(QStringLiteral("pitchEdit"));
    m_height = new InputEdit(InputEdit::Filter::Real);
    m_height->setObjectName(QStringLiteral("heightEdit"));
    m_pitchOption = new QRadioButton(QString::fromUtf8("Dach&neigung:"));
    m_heightOption = new QRadioButton(QString::fromUtf8("Dach&höhe:"));
    m_pitchUnit = new QLabel(QString::fromUtf8("°"));
    m_heightUnit = new QLabel(QStringLiteral("m"));
    const QString pitchHint = QStringLiteral("Innenwinkel");
    const QString heightHint =
        QString::fromUtf8("Höhe des Dachgeschosses (von UK Dachfußboden bis Spitzgiebel)");
    // Option, field and unit all carry the same tooltip, so the hint appears wherever the pointer
    // rests on that row.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pitchOption, m_pitch, m_pitchUnit})
        w->setToolTip(pitchHint);
    for (QWidget* w : std::initializer_list<QWidget*>{m_heightOption, m_height, m_heightUnit})
        w->setToolTip(heightHint);
    // The option carries the caption; the field is announced by it.
    m_pitch->setAccessibleName(QStringLiteral("Dachneigung"));
    m_height->setAccessibleName(QString::fromUtf8("Dachhöhe"));
    // Both entry fields get the same fixed width, sized from a sample text plus 16 px.
    const int fieldWidth = m_pitch->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 16;
    for (InputEdit* edit : {m_pitch, m_height}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(fieldWidth);
    }

    auto* input = new QGroupBox(QString::fromUtf8("Dachhöhe oder Neigung angeben"));
    auto* inputGrid = new QGridLayout(input);
    inputGrid->addWidget(m_pitchOption, 0, 0);
    inputGrid->addWidget(m_pitch, 0, 1);
    inputGrid->addWidget(m_pitchUnit, 0, 2);
    inputGrid->addWidget(m_heightOption, 1, 0);
    inputGrid->addWidget(m_height, 1, 1);
    inputGrid->addWidget(m_heightUnit, 1, 2);
    inputGrid->setColumnStretch(3, 1);

    auto* check = new QGroupBox(QString::fromUtf8("Angaben überprüfen!"));
    m_length = new QLabel;
    m_width = new QLabel;
    m_length->setObjectName(QStringLiteral("lengthLabel"));
    m_width->setObjectName(QStringLiteral("widthLabel"));
    m_swap = new QPushButton(QStringLiteral("&Tauschen"));
    m_swap->setToolTip(QString::fromUtf8("Länge und Breite tauschen"));
    // With autoDefault off, the button does not take over Enter from the default button Berechnen
    // after it has had the focus.
    m_swap->setAutoDefault(false);
    auto* checkGrid = new QGridLayout(check);
    checkGrid->addWidget(buddyLabel(QString::fromUtf8("Länge:"), m_length), 0, 0);
    checkGrid->addWidget(m_length, 0, 1);
    checkGrid->addWidget(buddyLabel(QStringLiteral("Breite:"), m_width), 1, 0);
    checkGrid->addWidget(m_width, 1, 1);
    checkGrid->addWidget(m_swap, 0, 2, 2, 1, Qt::AlignVCenter);
    checkGrid->setColumnStretch(1, 1);

    auto* result = new QGroupBox(QStringLiteral("Ergebnis"));
    m_roofArea = displayField();
    m_volume = displayField();
    m_gableArea = displayField();
    auto* resultForm = new QFormLayout(result);
    resultForm->addRow(buddyLabel(QString::fromUtf8("Dachfläche:"), m_roofArea), m_roofArea);
    resultForm->addRow(buddyLabel(QStringLiteral("Dachvolumen:"), m_volume), m_volume);
    resultForm->addRow(buddyLabel(QString::fromUtf8("Gesamtaußenwandfläche der 2 Dachgiebel:"), m_gableArea),
                       m_gableArea);

    m_sketch = new RoofSketch;

    // In the order of the work: calculate, then hand over; the platform's button order would swap them.
    m_calculate = new QPushButton(QStringLiteral("&Berechnen"));
    m_calculate->setDefault(true);
    m_handOver = new QPushButton(QString::fromUtf8("&Übernehmen + Schließen"));
    // Stays disabled until a calculation succeeds; see forgetResult.
    m_handOver->setEnabled(false);
    m_cancel = new QPushButton(QStringLiteral("&Abbruch"));
    m_cancel->setToolTip(QString::fromUtf8("Abbrechen, ohne die Werte zu übernehmen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_calculate, m_handOver, m_cancel})
        buttons->addWidget(button);

    auto* groups = new QVBoxLayout;
    groups->addWidget(input);
    groups->addWidget(check);
    groups->addWidget(result);
    auto* body = new QHBoxLayout;
    body->addLayout(groups);
    body->addWidget(m_sketch, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Tab goes from each option to its own field, then on to Tauschen.
    setTabOrder(m_pitchOption, m_pitch);
    setTabOrder(m_pitch, m_heightOption);
    setTabOrder(m_heightOption, m_height);
    setTabOrder(m_height, m_swap);
}

void RoofWindow::placeAndFill()
{
    // The window is placed before the fill, because the fill picks the field that takes the focus.
    placeToolWindow(*this, m_window, kTopOffset);
    fillRoofFromBuilding();
    show();
    raiseToolWindow(*this);
    // The fill chose the field to type in; showing the window must not move the focus elsewhere.
    (m_heightOption->isChecked() ? m_height : m_pitch)->setFocus();
}

void RoofWindow::fillRoofFromBuilding()
{
    const BuildingRecord& b = m_session.building;
    showDimensions();
    // Dropping the old result first means a result from before a refill, possibly of another
    // building, can never be handed over.
    forgetResult();
    // Set only by handOverRoof. selectMode runs first because it clears the derived field; the two
    // setText calls that follow show both stored values, the derived one in its disabled field.
    if (b.RoofFromCalculator) {
        selectMode(b.RoofByHeight);
        m_height->setText(formatNumber("%f", b.RoofHeight));
        m_pitch->setText(QString::number(b.RoofPitch));
        m_gableArea->setText(roofAreaText(b.GableArea));
        m_roofArea->setText(roofAreaText(b.RoofArea));
        m_volume->setText(roofVolumeText(b.RoofVolume));
        m_sketch->setRoof(b.BuildingWidth, b.RoofHeight, b.RoofPitch);
    } else {
        selectMode(false);
        m_pitch->setText(QString::fromLatin1(kDefaultPitch));
        clearResults();
        m_sketch->setRoof(b.BuildingWidth, std::nullopt, std::nullopt);
    }
    // Berechnen is enabled in both cases, so the shown entry can be recalculated at once.
    m_calculate->setEnabled(true);
}

void RoofWindow::showDimensions()
{
    m_length->setText(formatNumber("%f", m_session.building.BuildingLength) + QStringLiteral(" m"));
    m_width->setText(formatNumber("%f", m_session.building.BuildingWidth) + QStringLiteral(" m"));
}

void RoofWindow::selectMode(bool byHeight)
{
    m_heightOption->setChecked(byHeight);
    m_pitchOption->setChecked(!byHeight);
    // The active field is typed in; the derived field is cleared and disabled, and
    // calculateFromEntry later fills it from the result.
    InputEdit* active = byHeight ? m_height : m_pitch;
    InputEdit* derived = byHeight ? m_pitch : m_height;
    active->setEnabled(true);
    (byHeight ? m_heightUnit : m_pitchUnit)->setEnabled(true);
    derived->clear();
    derived->setEnabled(false);
    (byHeight ? m_pitchUnit : m_heightUnit)->setEnabled(false);
    active->setFocus();
}

void RoofWindow::calculateFromEntry()
{
    const bool byHeight = m_heightOption->isChecked();
    // The fields go in as raw text for calculateRoof to parse, together with the record's
    // dimensions and the plausibility setting. The mode is read from the radio button, not from
    // the record.
    const RoofInput in{byHeight,
                       m_height->text(),
                       m_pitch->text(),
                       m_session.building.BuildingLength,
                       m_session.building.BuildingWidth,
                       m_session.settings.PlausibilityChecks};
    const RoofOutcome outcome = calculateRoof(in);
    // A refusal names the field to correct, and the focus goes there after the message.
    if (!outcome.roof) {
        // The results shown stay, but they no longer belong to the entry: no hand-over of either.
        forgetResult();
        m_dialogs.show(roofError(outcome.refusal.text));
        (outcome.refusal.field == RoofField::Height ? m_height : m_pitch)->setFocus();
        return;
    }
    m_result = outcome.roof;
    // Only the derived field is overwritten: the pitch as a whole number, or the height with two
    // decimals.
    if (byHeight)
        m_pitch->setText(QString::number(m_result->pitch));
    else
        m_height->setText(formatNumber("%0.2f", m_result->height));
    showResults(*m_result);
    m_handOver->setEnabled(true);
    // The focus moves on to the next step of the work, the hand-over.
    m_handOver->setFocus();
}

void RoofWindow::showResults(const RoofValues& roof)
{
    m_gableArea->setText(roofAreaText(roof.gableArea));
    m_roofArea->setText(roofAreaText(roof.roofArea));
    m_volume->setText(roofVolumeText(roof.volume));
    // The sketch takes the width from the record and height and pitch from the result, so it shows
    // exactly what would be handed over.
    m_sketch->setRoof(m_session.building.BuildingWidth, roof.height, roof.pitch);
}

void RoofWindow::clearResults()
{
    m_gableArea->clear();
    m_roofArea->clear();
    m_volume->clear();
}

// Only the stored result and the button are reset; any results on screen stay until clearResults
// runs.
void RoofWindow::forgetResult()
{
    m_result.reset();
    m_handOver->setEnabled(false);
}

void RoofWindow::swapLengthAndWidth()
{
    BuildingRecord& b = m_session.building;
    // The record itself is swapped and the editor is told. Closing without the hand-over re-reads
    // the main window's fields, which undoes the swap.
    std::swap(b.BuildingLength, b.BuildingWidth);
    m_window.editor().recordChangedBehindInputs();
    showDimensions();
    (m_heightOption->isChecked() ? m_pitch : m_height)->clear();
    clearResults();
    forgetResult();
    m_sketch->setRoof(b.BuildingWidth, std::nullopt, std::nullopt);
    m_calculate->setFocus();
}

void RoofWindow::handOverRoof()
{
    // Guards against a click while no result matches the entry.
    if (!m_result)
        return;
    BuildingRecord& b = m_session.building;
    const RoofValues roof = *m_result;
    b.RoofArea = roof.roofArea;
    b.RoofVolume = roof.volume;
    b.GableArea = roof.gableArea;
    b.RoofHeight = roof.height;
    b.RoofByHeight = roof.byHeight;
    b.RoofPitch = roof.pitch;
    // Set before the re-reading so that the last building saved by it already knows where the roof came from.
    b.RoofFromCalculator = true;

    // Length and width are read from the record, which a swap may have changed. They are handed
    // over in the same call as the roof values, so the main window's fields agree with the record.
    const float length = b.BuildingLength;
    const float width = b.BuildingWidth;
    m_window.editor().handOverTogether({{InputId::RoofArea, formatNumber("%0.1f", roof.roofArea)},
                                        {InputId::RoofVolume, formatNumber("%0.1f", roof.volume)},
                                        {InputId::GableArea, formatNumber("%0.1f", roof.gableArea)},
                                        {InputId::Length, formatNumber("%f", length)},
                                        {InputId::Width, formatNumber("%f", width)}});

    // The window closes before the main window is activated and its roof area input takes the
    // focus.
    done(QDialog::Accepted);
    m_window.activateWindow();
    m_window.focusInput(InputId::RoofArea);
}

void RoofWindow::reject()
{
    QDialog::reject();
    // Brings a swap of length and width in the record back to the main window's fields.
    m_window.editor().checkInputs(true);
}

} // namespace orv
