/*
 * Shows an always-on-top window beside the main window, with four status words, the counters and,
 * when expanded, the current file, the last key and three groups of computed values. The window is
 * built once with all captions; a timer started by placeAndFill calls refresh, which reads the
 * session and the main window's editor and rewrites every value label, until closeEvent stops it.
 * refresh fills m_values by walking the value groups in the same order buildValueGroup created
 * them, skipping headings, so both rely on that order. Closing deletes the window.
 */
#include "ui/info/state_display.h"

#include "core/state_display.h"
#include "model/session.h"
#include "ui/escape_key.h"
#include "ui/main_window.h"
#include "ui/plain_buttons.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orv {

namespace {

// The caption becomes the accessible description, and the label is right-aligned and selectable
// with the mouse.
QLabel* valueLabel(const QString& caption, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setAccessibleDescription(caption); // the caption stays the label beside it
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A form row whose caption assistive technology reports as the value's label.
void addValueRow(QFormLayout* form, QLabel* caption, QLabel* value)
{
    caption->setBuddy(value);
    form->addRow(caption, value);
}

// A form with tight margins and no vertical spacing, whose fields take all available width.
QFormLayout* compactForm(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    form->setContentsMargins(4, 2, 4, 2);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

} // namespace

StateDisplay::StateDisplay(Session& session, MainWindow& window)
    : QDialog(&window, Qt::Window | Qt::WindowStaysOnTopHint), m_session(session), m_window(window)
{
    setObjectName("stateDisplay");
    setWindowTitle("VariablenAnzeige");
    // With this attribute, closing deletes the window, and InfoCommands' pointer to it becomes
    // null.
    setAttribute(Qt::WA_DeleteOnClose);
    // It only watches the work in the main window: Esc, which would hide a dialog, leaves it as it is.
    handleEscapeIn(*this, [] {});
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    // The smaller font is set on the dialog itself, so its child widgets inherit it.
    setFont(small);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(buildStatusAndCounters(), 0, Qt::AlignTop);
    m_details = buildDetails();
    layout->addWidget(m_details, 1, Qt::AlignTop);

    m_timer.setInterval(kRefreshInterval);
    connect(&m_timer, &QTimer::timeout, this, &StateDisplay::refresh);
    keepButtonsPlain(*this);
}

QWidget* StateDisplay::buildStatusAndCounters()
{
    auto* column = new QWidget;
    // The column is the collapsed width minus the layout's 3-pixel margins on both sides.
    column->setFixedWidth(kCollapsedWidth - 6);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    auto* booleans = new QGroupBox("BOOLEANS:");
    auto* words = new QVBoxLayout(booleans);
    words->setContentsMargins(4, 2, 4, 2);
    words->setSpacing(0);
    const char* names[] = {"Geoeffnet", "Gespeichert", "Geaendert", "Berechnet"};
    // Four status labels whose texts refresh takes from statusWords.
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setObjectName(QString::fromLatin1(names[i]));
        words->addWidget(m_status[i]);
    }
    layout->addWidget(booleans);

    auto* counters = new QGroupBox("Zähler:");
    QFormLayout* form = compactForm(counters);
    // One caption and value row per counter. refresh fills them in the order of the counter
    // captions.
    for (int i = 0; i < kStateCounters; ++i) {
        const QString caption = QString::fromUtf8(kStateCounterCaptions[i]);
        m_counters[i] = valueLabel(caption, kStateCounterCaptions[i]);
        addValueRow(form, new QLabel(caption), m_counters[i]);
    }
    layout->addWidget(counters);

    auto* reset = new QPushButton("&Reset");
    reset->setObjectName("resetButton");
    reset->setToolTip("Setzt die sechs Zähler auf 0");
    connect(reset, &QPushButton::clicked, this, &StateDisplay::resetCounters);
    m_expand = new QPushButton("&Erweitert");
    m_expand->setObjectName("expandButton");
    m_expand->setCheckable(true);
    m_expand->setToolTip("Alle Werte anzeigen oder nur Status und Zähler");
    // The button's checked state is the expanded state that isExpanded reports.
    connect(m_expand, &QPushButton::toggled, this, &StateDisplay::setExpanded);
    auto* close = new QPushButton("&Schließen");
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* button : {reset, m_expand, close})
        layout->addWidget(button);
    return column;
}

QWidget* StateDisplay::buildDetails()
{
    auto* details = new QWidget;
    // The widths add up: 3 + (collapsed − 6) + 4 spacing + (expanded − collapsed − 4) + 3 equals
    // the expanded width.
    details->setFixedWidth(kExpandedWidth - kCollapsedWidth - 4);
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);

    auto* file = new QGroupBox("Datei:");
    QFormLayout* fileForm = compactForm(file);
    m_fileName = valueLabel("CurrentFileName", "CurrentFileName");
    m_filePath = valueLabel("CurrentFilePath", "CurrentFilePath");
    for (QLabel* label : {m_fileName, m_filePath}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(true);
    }
    addValueRow(fileForm, new QLabel("Name"), m_fileName);
    addValueRow(fileForm, new QLabel("Pfad"), m_filePath);
    grid->addWidget(file, 0, 0, 1, 2);

    auto* keys = new QGroupBox("Eingabe:");
    QFormLayout* keyForm = compactForm(keys);
    m_character = valueLabel("AktuelleZiffer", "AktuelleZiffer");
    m_code = valueLabel("Aktueller ASCII", "AktuellerASCII");
    m_trace = new QLabel;
    m_trace->setObjectName("Eingabefolge");
    m_trace->setAccessibleDescription("Eingabefolge");
    m_trace->setFrameShape(QFrame::StyledPanel);
    addValueRow(keyForm, new QLabel("AktuelleZiffer"), m_character);
    addValueRow(keyForm, new QLabel("Aktueller ASCII"), m_code);
    keyForm->addRow(m_trace);
    grid->addWidget(keys, 1, 0, 1, 2);

    auto* left = new QVBoxLayout;
    // Groups 0 and 1 are stacked in the left column and group 2 stands on the right.
    left->addWidget(buildValueGroup(0));
    left->addWidget(buildValueGroup(1));
    left->addStretch();
    grid->addLayout(left, 2, 0);
    grid->addWidget(buildValueGroup(2), 2, 1, Qt::AlignTop);
    return details;
}

QWidget* StateDisplay::buildValueGroup(int index)
{
    // Only the titles, captions and headings are used here; refresh fills in the values later.
    const StateValueGroup group = stateValueGroups(m_session.building, m_session.results)[index];
    auto* box = new QGroupBox(QString::fromUtf8(group.title));
    QFormLayout* form = compactForm(box);
    for (const StateValue& line : group.values) {
        auto* caption = new QLabel(QString::fromUtf8(line.caption));
        // A heading becomes a bold row with no value label and does not enter m_values.
        if (line.heading) {
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
            form->addRow(caption);
            continue;
        }
        QLabel* value = valueLabel(caption->text(), line.caption);
        m_values.push_back(value);
        addValueRow(form, caption, value);
    }
    return box;
}

void StateDisplay::placeAndFill()
{
    // Left of the main window, but never beyond the screen's left edge where the main window stands close to
    // it.
    const QRect main = m_window.frameGeometry();
    const QRect screen = m_window.screen()->availableGeometry();
    // The window stands 170 pixels left of the main window's frame, but never left of the screen's
    // available area, at the same top.
    move(std::max(main.left() - 170, screen.left()), main.top());
    // The key trace starts empty each time the display is placed.
    m_trace->clear();
    setExpanded(false);
    refresh();
    // From now on, refresh runs at every interval until closeEvent stops the timer.
    m_timer.start();
}

void StateDisplay::refresh()
{
    const FileState& file = m_session.file;
    const RoadCounters& road = m_window.editor().counters();
    const auto words = statusWords(file, m_window.editor().flags().ResultsValid);
    for (int i = 0; i < 4; ++i)
        m_status[i]->setText(words[i]);

    // This order must match the counter captions the labels were built with.
    const StateCounters counters = {m_session.results.CalculationCount,
                                    road.CompletenessCheckCount,
                                    road.KeyPressCount,
                                    road.ChangeCount,
                                    road.ReadCount,
                                    file.AutoSaveCount};
    for (int i = 0; i < kStateCounters; ++i)
        m_counters[i]->setText(QString::number(counters[i]));

    m_character->setText(currentCharacter(road.LastKey));
    m_code->setText(characterCode(road.LastKey));
    // Each refresh extends the trace shown so far with the last key, so the trace grows while the
    // timer runs.
    m_trace->setText(extendTrace(m_trace->text(), road.LastKey));
    m_fileName->setText(file.CurrentFileName);
    m_filePath->setText(file.CurrentFilePath);

    // next walks m_values in build order, advancing only on non-heading values.
    std::size_t next = 0;
    for (const StateValueGroup& group : stateValueGroups(m_session.building, m_session.results))
        for (const StateValue& line : group.values)
            if (!line.heading)
                m_values[next++]->setText(line.value);
}

void StateDisplay::resetCounters()
{
    // The editor's counters, the calculation count and the autosave count are reset, and refresh
    // shows the zeros at once.
    m_window.editor().resetCounters();
    m_session.results.CalculationCount = 0;
    m_session.file.AutoSaveCount = 0;
    refresh();
}

void StateDisplay::setExpanded(bool expanded)
{
    // The blocker keeps setChecked from emitting toggled, which would call setExpanded again when
    // this is called from placeAndFill.
    const QSignalBlocker quiet(m_expand);
    m_expand->setChecked(expanded);
    m_details->setVisible(expanded);
    setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
    // The layout is activated so that its size hint reflects the shown or hidden details before
    // the height is fixed.
    layout()->activate();
    setFixedHeight(layout()->sizeHint().height());
}

bool StateDisplay::isExpanded() const
{
    return m_expand->isChecked();
}

void StateDisplay::closeEvent(QCloseEvent* event)
{
    // Stopping the timer first means no refresh runs after the window closes.
    m_timer.stop();
    QDialog::closeEvent(event);
}

} // namespace orv
