/*
 * Builds the page for the seven component-value presets: a row of picture buttons that choose the
 * slot, a name row, and one number field plus one text field per preset number, split into a
 * k-value group and an R-value group. The int behind m_activeSlot is shared with the caller. Every
 * slot change goes through moveToSlot, which first takes the page's texts into the old slot and
 * stops there if they are refused. Number fields turn "b" and "k" into requests for the layer
 * calculator and the k/R conversion, whose results come back through takeLayerHandOver. A timer
 * scrolls the padded hint line in once per startAnimation.
 */
#include "ui/settings/preset_page.h"

#include "model/dialogs.h"
#include "model/german_numbers.h"
#include "model/session.h"
#include "settings/calculation_defaults.h"
#include "tools/layer_calculation.h"
#include "ui/input_edit.h"
#include "ui/painted_icons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

using N = PresetNumber;

// Spaces put in front of the hint so that it scrolls in from the right as tick rotates the text.
constexpr int kHintLeadingSpaces = 100;
// Tick count at which the timer stops; at the 25 ms interval set in the constructor, 100 ticks
// take 2.5 seconds.
constexpr int kAnimationTicks = 100;
// Slot 7 holds the own values: it has its own icon, and its bottom button clears the slot instead
// of restoring factory values.
constexpr int kOwnSlot = 7;

const char* const kHint = "<= Klicken zum Verändern der Werte (Bild auf/ab)";

// Slots 6 and 7 have their own icons, and slots 1 to 5 count up from Preset1, so slot 3 gives
// Preset1 + 2. This relies on the preset icons being consecutive in IconKind.
IconKind slotIcon(int slot)
{
    if (slot == kOwnSlot)
        return IconKind::OwnValues;
    if (slot == 6)
        return IconKind::OrdinanceValues;
    return IconKind(int(IconKind::Preset1) + slot - 1);
}

// The component kind of the layer calculator that computes a number field; 0: none (the windows).
int calculatorKind(N n)
{
    switch (n) {
    case N::KOuterWall:
        return 1;
    case N::KRoof:
        return 2;
    case N::RGroundWall:
        return 3;
    case N::RFloor:
        return 4;
    case N::KWindow:
        return 0;
    }
    return 0;
}

// Inverse of calculatorKind for kinds 1 to 4. Any other kind is clamped first, so 0 gives the
// outer wall and 9 gives the floor.
N numberOfKind(int kind)
{
    static constexpr N numbers[] = {N::KOuterWall, N::KRoof, N::RGroundWall, N::RFloor};
    return numbers[std::clamp(kind, 1, 4) - 1];
}

Message presetWarning(const QString& text)
{
    return Message{text, QStringLiteral("Eingabe überprüfen"), MessageIcon::Warning};
}

} // namespace

PresetPage::PresetPage(Session& session, Dialogs& dialogs, int& activeSlot, QWidget* parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs), m_activeSlot(activeSlot)
{
    setObjectName("presetPage");
    m_slots = new QButtonGroup(this);
    m_slots->setExclusive(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    // Buttons are added in kPresetButtonOrder but carry their slot number as id, so idClicked and
    // button(slot) work with slot numbers whatever the visual order.
    for (int slot : kPresetButtonOrder) {
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("slotButton%1").arg(slot));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(paintedIcon(slotIcon(slot)));
        button->setIconSize(QSize(24, 24));
        m_slots->addButton(button, slot);
        buttonRow->addWidget(button);
    }
    // idClicked arrives with the clicked button already checked; if moveToSlot refuses,
    // takeInActiveSlot checks the old slot's button again.
    connect(m_slots, &QButtonGroup::idClicked, this, &PresetPage::moveToSlot);
    m_hint = new QLabel(QString(kHintLeadingSpaces, QLatin1Char(' ')) + QString::fromUtf8(kHint));
    m_hint->setObjectName("hintLine");
    m_hint->setTextFormat(Qt::PlainText);
    // Ignored horizontally so the hundred leading spaces never widen the row; the label shows only
    // what fits.
    m_hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette navy = m_hint->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_hint->setPalette(navy);
    buttonRow->addWidget(m_hint, 1);

    m_nameCaption = new QLabel;
    m_name = new InputEdit(InputEdit::Filter::None);
    m_name->setObjectName("presetNameInput");
    m_name->setToolTip("Hier können Sie einen eigenen Namen festlegen");
    m_nameUnit = new QLabel("k-Werte");
    // Shown instead of the name input for slots whose name cannot be edited; its text can be
    // selected but not changed.
    m_namePanel = new QLabel;
    m_namePanel->setObjectName("namePanel");
    m_namePanel->setFrameShape(QFrame::Panel);
    m_namePanel->setFrameShadow(QFrame::Sunken);
    m_namePanel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameCaption);
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(m_namePanel, 1);
    nameRow->addWidget(m_nameUnit);

    struct Row
    {
        N number;
        const char* caption;
        const char* hint;
        const char* numberName;
        const char* textName;
    };
    const Row kRows[] = {
        {N::KOuterWall, "A&ußenwand:", "k-Wert der freistehenden Außenwand (b: Berechnen)",
         "presetOuterWallKInput", "presetOuterWallText"},
        {N::KWindow, "&Fenster:",
         "nach DIN4701 darf eine Sonnenkorrektur abgezogen werden (beträgt z.B. für Klarglas-Fenster 0,3 "
         "W/(m²K) ) ",
         "presetWindowKInput", "presetWindowText"},
        {N::KRoof, "De&cke bzw. Dach:", "k-Wert der Decke zum Dach bzw. des Flachdachs (b: Berechnen)",
         "presetRoofKInput", "presetRoofText"},
        {N::RFloor, "Fu&ßboden:", "R-Wert des Fußbodens zum Erdreich (b: Berechnen)", "presetFloorRInput",
         "presetFloorText"},
        {N::RGroundWall, "Außen&wand:", "R-Wert der erdreichberührten Außenwand (b: Berechnen)",
         "presetGroundWallRInput", "presetGroundWallText"},
    };
    auto* kGroup = new QGroupBox("k-Werte in W/(m²K)");
    auto* rGroup = new QGroupBox("R-Werte (erdreichberührte Bauteile) in m²K/W");
    auto* kGrid = new QGridLayout(kGroup);
    auto* rGrid = new QGridLayout(rGroup);
    kGrid->addWidget(new QLabel("Aufbau:"), 0, 2);
    for (const Row& row : kRows) {
        const int n = static_cast<int>(row.number);
        const bool ground = row.number == N::RFloor || row.number == N::RGroundWall;
        // "b" opens the layer calculator where there is one, "k" the k/R conversion of a ground part.
        const bool calculated = calculatorKind(row.number) != 0;
        // The filter returns no character for the tool keys, so "b" or "k" opens a tool instead of
        // being typed, and every other key goes through the decimal filter. The window row has no
        // calculator, so its "b" goes to the decimal filter too.
        auto* number = new InputEdit([calculated, ground](QChar c) {
            const QChar lower = c.toLower();
            if (calculated && lower == QLatin1Char('b'))
                return FilteredKey{std::nullopt, ToolKey::B};
            if (ground && lower == QLatin1Char('k'))
                return FilteredKey{std::nullopt, ToolKey::K};
            return FilteredKey{filterTypedCharacter(DefaultsKeyFilter::Decimal, c)};
        });
        number->setObjectName(QString::fromLatin1(row.numberName));
        number->setMaximumWidth(70);
        // Only ground rows emit K, so any key other than B here means a conversion for the floor
        // or the ground wall.
        connect(number, &InputEdit::toolKeyPressed, this, [this, row](ToolKey key) {
            if (key == ToolKey::B)
                emit calculatorRequested(calculatorKind(row.number));
            else
                emit conversionRequested(row.number == N::RFloor ? KRTarget::PresetFloor
                                                                 : KRTarget::PresetWall);
        });
        auto* text = new QLineEdit;
        text->setObjectName(QString::fromLatin1(row.textName));
        auto* caption = new QLabel(QString::fromUtf8(row.caption));
        caption->setToolTip(QString::fromUtf8(row.hint));
        number->setToolTip(QString::fromUtf8(row.hint));
        caption->setBuddy(number);
        caption->setMinimumWidth(130); // both groups line up
        // The caption without its mnemonic and colon names the text field; for example,
        // "A&ußenwand:" gives "Aufbau Außenwand".
        const QString plain = caption->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
        text->setAccessibleName(QStringLiteral("Aufbau ") + plain);
        QGridLayout* grid = ground ? rGrid : kGrid;
        // The k grid keeps row 0 for the "Aufbau:" heading, so k numbers move down one row. The R
        // grid has no heading, and a ground number n sits in row n - 3, so a ground number of 3
        // lands in row 0.
        const int line = ground ? n - 3 : n + 1;
        grid->addWidget(caption, line, 0);
        grid->addWidget(number, line, 1);
        grid->addWidget(text, line, 2);
        grid->setColumnStretch(2, 1);
        // Both arrays are indexed by the preset number, which is how numberEdit, textEdit,
        // showTexts and texts find the fields.
        m_numbers[n] = number;
        m_texts[n] = text;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow);
    layout->addLayout(nameRow);
    layout->addWidget(kGroup);
    layout->addWidget(rGroup);
    layout->addStretch();

    // With WidgetWithChildrenShortcut the keys act only while the focus is inside this page. Like
    // a click, they go through moveToSlot and so can be refused.
    auto* down =
        new QShortcut(QKeySequence(Qt::Key_PageDown), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(down, &QShortcut::activated, this, [this] { moveToSlot(nextPresetSlot(m_activeSlot)); });
    auto* up =
        new QShortcut(QKeySequence(Qt::Key_PageUp), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(up, &QShortcut::activated, this, [this] { moveToSlot(previousPresetSlot(m_activeSlot)); });

    // One rotation step every 25 ms; the timer runs only from startAnimation until the last tick
    // or stopAnimation.
    m_timer.setInterval(25);
    connect(&m_timer, &QTimer::timeout, this, &PresetPage::tick);
}

QLineEdit* PresetPage::nameEdit() const
{
    return m_name;
}

QAbstractButton* PresetPage::slotButton(int slot) const
{
    return m_slots->button(slot);
}

QString PresetPage::factoryButtonCaption() const
{
    // Matches setFactoryValues: slot 7's bottom button clears the slot, and every other slot's
    // button restores factory values.
    return m_activeSlot == kOwnSlot ? QStringLiteral("&Löschen") : QStringLiteral("Stan&dardwerte");
}

void PresetPage::showTexts(const PresetTexts& t)
{
    // Each preset number has both a number field and a text field, filled from the same index.
    for (int n = 0; n < kPresetNumbers; ++n) {
        m_numbers[n]->setText(t.number[n]);
        m_texts[n]->setText(t.textOf(PresetNumber(n)));
    }
    m_name->setText(t.name);
    // Cursor at the start so that a long name shows from its beginning.
    m_name->setCursorPosition(0);
    m_namePanel->setText(QStringLiteral(" ") + t.name);
}

PresetTexts PresetPage::texts() const
{
    PresetTexts t;
    for (int n = 0; n < kPresetNumbers; ++n) {
        t.number[n] = m_numbers[n]->text();
        t.textOf(PresetNumber(n)) = m_texts[n]->text();
    }
    t.name = m_name->text();
    return t;
}

void PresetPage::showActiveSlot(bool moveFocus)
{
    const int slot = m_activeSlot;
    // Checks the button also when the change came from Page Up or Page Down rather than from a
    // click.
    m_slots->button(slot)->setChecked(true);
    // The buttons carry pictures only: their names speak and show as hints.
    for (int s = 1; s <= kPresetSlots; ++s) {
        m_slots->button(s)->setAccessibleName(m_session.settings.PresetName[s - 1]);
        m_slots->button(s)->setToolTip(m_session.settings.PresetName[s - 1]);
    }
    // The editable input and the read-only panel swap places. Only the editable caption carries
    // the mnemonic, and the buddy follows whichever widget is visible.
    const bool editable = presetNameEditable(slot);
    m_name->setVisible(editable);
    m_nameUnit->setVisible(editable);
    m_namePanel->setVisible(!editable);
    m_nameCaption->setText(editable ? QStringLiteral("&Button-Name:") : QStringLiteral("Button-Name:"));
    m_nameCaption->setBuddy(editable ? static_cast<QWidget*>(m_name) : m_namePanel);
    showTexts(presetTextsFrom(m_session.settings, slot));
    emit factoryCaptionChanged();
    if (moveFocus)
        numberEdit(N::KOuterWall)->setFocus();
}

bool PresetPage::takeInActiveSlot()
{
    const int slot = m_activeSlot;
    // Hands the page's texts and the plausibility switch to takePresetInput, which returns the
    // problems it found; an empty list means the slot took the texts.
    const std::vector<PresetProblem> problems =
        takePresetInput(texts(), m_session.settings, slot, m_session.settings.PlausibilityChecks);
    // Focus goes back to the outer wall first; a refusal below moves it on to the problem fields.
    if (isVisible())
        numberEdit(N::KOuterWall)->setFocus();
    if (problems.empty())
        return true;
    emit refusing();
    // One warning per problem; the focus ends on the last problem's field.
    for (const PresetProblem& problem : problems) {
        m_dialogs.show(presetWarning(problem.message));
        numberEdit(problem.field)->setFocus();
    }
    // A click on another slot has already pushed that one down.
    m_slots->button(slot)->setChecked(true);
    emit factoryCaptionChanged();
    return false;
}

void PresetPage::moveToSlot(int slot)
{
    if (!takeInActiveSlot())
        return;
    // Reached only after the old slot accepted the texts. The shared int changes here, so the
    // choice outlives the page.
    m_activeSlot = slot;
    showActiveSlot();
}

void PresetPage::setFactoryValues()
{
    const int slot = m_activeSlot;
    // Slots 1 to 6: the factory values go straight into the settings and are shown again.
    if (slot != kOwnSlot) {
        applyPresetFactoryValues(m_session.settings, slot);
        showTexts(presetTextsFrom(m_session.settings, slot));
        numberEdit(N::KOuterWall)->setFocus();
        return;
    }
    // With ConfirmDelete off, slot 7 is cleared without asking; any answer but Yes leaves it
    // unchanged.
    if (m_session.settings.ConfirmDelete) {
        const Message question{
            QStringLiteral("Alle Werte dieses k-Wertes werden gelöscht.\rSind Sie Sicher?"),
            QStringLiteral("Eigenen k-Wert löschen?"), MessageIcon::Warning, MessageButtons::YesNo};
        if (m_dialogs.show(question) != MessageAnswer::Yes)
            return;
    }
    // clearOwnPreset hands back the emptied slot's texts for the page.
    showTexts(clearOwnPreset(m_session.settings));
    numberEdit(N::KOuterWall)->setFocus();
}

void PresetPage::takeLayerHandOver(int slot, const LayerHandOver& handOver)
{
    const N number = numberOfKind(handOver.kind);
    // Same slot: the result goes into the fields only and reaches the settings with the next
    // take-in. The number field gets the focus so the value can be checked.
    if (slot == m_activeSlot) {
        numberEdit(number)->setText(handOver.value);
        textEdit(number)->setText(handOver.summary);
        numberEdit(number)->setFocus();
        return;
    }
    // The page shows another slot by now: the result belongs to the slot it was computed for.
    PresetTexts t = presetTextsFrom(m_session.settings, slot);
    t[number] = handOver.value;
    t.textOf(number) = handOver.summary;
    takePresetInput(t, m_session.settings, slot, false);
}

void PresetPage::startAnimation()
{
    // Marks the animation as done for animationPending, even if it is stopped early, and counts
    // from tick 0 on the text as it stands.
    m_animated = true;
    m_ticks = 0;
    m_timer.start();
}

void PresetPage::stopAnimation()
{
    // Leaves the hint where it has scrolled to.
    m_timer.stop();
}

QString PresetPage::hintText() const
{
    return m_hint->text();
}

void PresetPage::tick()
{
    ++m_ticks;
    // Each tick moves the first character to the end, which scrolls the hint left. Rotations
    // happen on ticks 1 to 99, so 99 of the 100 leading spaces move behind the hint and one stays
    // in front. Tick 100 stops the timer.
    if (m_ticks < kAnimationTicks) {
        const QString text = m_hint->text();
        m_hint->setText(text.mid(1) + text.left(1));
    } else {
        m_timer.stop();
    }
}

} // namespace orv
