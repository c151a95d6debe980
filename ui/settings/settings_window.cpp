/*
 * Builds the settings dialog from three pages in a tab widget and one shared row of four buttons.
 * The buttons' captions, tooltips and visibility follow the current page. The opener calls setUp
 * for a new window or raiseAgain for an existing one, then finishOpening. Every page change runs
 * adaptToCurrentPage, which first asks the preset page to take in its active slot and stops if it
 * refuses. save checks the values page and the preset page before writing the records and the
 * settings file, while cancel reloads the file; both end in closeForGood, which emits finished at
 * most once.
 */
#include "ui/settings/settings_window.h"

#include "core/results_display.h"
#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/session.h"
#include "ui/escape_key.h"
#include "ui/input_edit.h"
#include "ui/main_window.h"
#include "ui/plain_buttons.h"
#include "ui/preferred_mnemonic.h"
#include "ui/settings/defaults_page.h"
#include "ui/settings/options_page.h"
#include "ui/settings/preset_page.h"
#include "ui/tools/geometry_tool_support.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

// Pixels below the main window's top edge, passed to placeToolWindow in setUp.
constexpr int kTopOffset = 68;

// Used on the values and options pages; on the preset page that page supplies its own caption.
const char* const kFactoryCaption = "Stan&dardwerte";
const char* const kTransferHint = "voreingestellte Werte auf aktuelles Gebäude übertragen";
const char* const kCalculateHint = "k / R-Wert berechnen";

// autoDefault is off, so none of the bottom buttons becomes the default button that Enter would
// press.
QPushButton* bottomButton(const char* name, const char* caption, const char* hint)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// activeSlot is the caller's integer and is passed by reference to the preset page, so the slot
// outlives this window.
SettingsWindow::SettingsWindow(Session& session, Dialogs& dialogs, MainWindow& window, int& activeSlot)
    : QDialog(&window, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session), m_dialogs(dialogs), m_window(window)
{
    setObjectName("settingsWindow");
    // Unlike cancel, Esc does not reload the settings file. It only restores auto calculation and
    // ends the window.
    handleEscapeIn(*this, [this] { escape(); });
    setWindowTitle("Einstellungen von Orvenna");
    m_tabs = new QTabWidget;
    m_values = new DefaultsPage(dialogs);
    m_options = new OptionsPage(dialogs, session.programDir);
    m_presets = new PresetPage(session, dialogs, activeSlot);
    m_tabs->addTab(m_values, "  Werte  F8  ");
    m_tabs->addTab(m_options, "  Optionen  F9  ");
    m_tabs->addTab(m_presets, "  k-Wert Buttons  F10  ");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildButtons());

    // setUp and switchPageQuietly block this signal so they can change the tab without running
    // adaptToCurrentPage.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SettingsWindow::adaptToCurrentPage);
    // Every edit re-checks completeness, so Save stays disabled while a field is incomplete.
    connect(m_values, &DefaultsPage::edited, this, &SettingsWindow::updateSaveEnabled);
    // A refused take-in of the preset slot pulls the tabs back to the preset page.
    connect(m_presets, &PresetPage::refusing, this, [this] { switchPageQuietly(m_presets); });
    // The keys of the opening commands switch the pages here as well.
    const std::pair<Qt::Key, QWidget*> pageKeys[] = {
        {Qt::Key_F8, m_values}, {Qt::Key_F9, m_options}, {Qt::Key_F10, m_presets}};
    // The shortcuts belong to this window, so they switch pages while it is active, apart from the
    // main window's commands.
    for (const auto& [key, page] : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, target = page] { m_tabs->setCurrentWidget(target); });
    }
    // "&Button-Name:" and the fourth button's "&Berechnen" share Alt+B on the preset page: the name keeps it.
    auto* altB = new PreferredMnemonic(m_presets->nameCaption(), this);
    m_presets->nameCaption()->installEventFilter(altB);
    m_fourth->installEventFilter(altB);
    // The caption is copied onto the shared button only while the preset page is shown; the other
    // pages keep the fixed caption.
    connect(m_presets, &PresetPage::factoryCaptionChanged, this, [this] {
        if (m_tabs->currentWidget() == m_presets)
            m_factory->setText(m_presets->factoryButtonCaption());
    });
    keepButtonsPlain(*this);
}

SettingsWindow::~SettingsWindow() = default;

QWidget* SettingsWindow::buildButtons()
{
    m_save = bottomButton("saveButton", "&Speichern + Schließen",
                          "Speichern der Änderungen und schließen des Fensters");
    m_factory = bottomButton("FactoryButton", kFactoryCaption, "Standardwerte (Vorgaben) werden eingefügt ");
    m_fourth = bottomButton("FourthButton", "&Übertragen", kTransferHint);
    m_cancel = bottomButton("cancelButton", "&Abbruch", "Abbrechen OHNE die Änderungen zu speichern");
    connect(m_save, &QPushButton::clicked, this, &SettingsWindow::save);
    connect(m_factory, &QPushButton::clicked, this, &SettingsWindow::factoryClicked);
    connect(m_fourth, &QPushButton::clicked, this, &SettingsWindow::fourthClicked);
    connect(m_cancel, &QPushButton::clicked, this, &SettingsWindow::cancel);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_save, m_factory, m_fourth, m_cancel})
        layout->addWidget(button);
    return row;
}

// Page numbers 1, 2 and 4 map to tab indices 0, 1 and 2. Any other number gives -1, which callers
// take as "keep the current tab".
int SettingsWindow::pageIndex(int page) const
{
    switch (page) {
    case kValuesPage:
        return 0;
    case kOptionsPage:
        return 1;
    case kPresetsPage:
        return 2;
    default:
        return -1;
    }
}

// A refusal brings its page back without taking the pages in again.
void SettingsWindow::switchPageQuietly(QWidget* page)
{
    if (m_tabs->currentWidget() == page)
        return;
    // Blocking currentChanged keeps adaptToCurrentPage, and with it another take-in, from running.
    // The factory caption is therefore set by hand below.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentWidget(page);
    m_factory->setText(page == m_presets ? m_presets->factoryButtonCaption() : QString(kFactoryCaption));
}

void SettingsWindow::setUp(int page)
{
    // Placed before it is filled and shown, so the window first appears at its final position.
    placeToolWindow(*this, m_window, kTopOffset);
    if (const int index = pageIndex(page); index >= 0) {
        // The tab is set with signals blocked; adaptToCurrentPage then runs once, explicitly,
        // after show.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    // The animation starts here only when the window opens on the preset page. Otherwise
    // adaptToCurrentPage starts it later if the page reports one pending.
    if (m_tabs->currentWidget() == m_presets)
        m_presets->startAnimation();
    fillDefaults();
    show();
    adaptToCurrentPage();
}

void SettingsWindow::raiseAgain(int page)
{
    show();
    raiseToolWindow(*this);
    if (!m_presets->takeInActiveSlot())
        return;
    // A different index fires currentChanged, which runs adaptToCurrentPage and a second take-in.
    // The same index fires nothing, hence the explicit call.
    if (const int index = pageIndex(page); index >= 0 && index != m_tabs->currentIndex())
        m_tabs->setCurrentIndex(index); // runs adaptToCurrentPage
    else
        adaptToCurrentPage();
}

void SettingsWindow::finishOpening(bool focusRight)
{
    updateSaveEnabled();
    // adaptToCurrentPage has already focused DefaultRoomTemperature, so this moves the focus to
    // RoomTemperature instead.
    if (focusRight && m_tabs->currentWidget() == m_values)
        m_values->edit(DefaultsField::RoomTemperature)->setFocus();
}

void SettingsWindow::fillDefaults()
{
    // The values page is built from both the settings and the open building; showOpenBuilding
    // later refills it through fillBuilding from the same two records.
    m_values->fill(defaultsTextsFrom(m_session.settings, m_session.building));
    m_options->fill(m_session.settings);
    m_presets->showActiveSlot(false);
}

void SettingsWindow::showOpenBuilding()
{
    m_values->fillBuilding(defaultsTextsFrom(m_session.settings, m_session.building));
    updateSaveEnabled();
}

void SettingsWindow::adaptToCurrentPage()
{
    // Every caller passes through this take-in; a refusal leaves the buttons and the focus as they
    // were.
    if (!m_presets->takeInActiveSlot())
        return;
    QWidget* page = m_tabs->currentWidget();
    if (page == m_values) {
        m_factory->setText(kFactoryCaption);
        m_fourth->setText("&Übertragen");
        m_fourth->setToolTip(QString::fromUtf8(kTransferHint));
        m_fourth->setVisible(true);
        m_values->edit(DefaultsField::DefaultRoomTemperature)->setFocus();
    } else if (page == m_options) {
        m_factory->setText(kFactoryCaption);
        // The options page has no fourth action, so its button is hidden.
        m_fourth->setVisible(false);
    } else {
        m_factory->setText(m_presets->factoryButtonCaption());
        m_fourth->setText("&Berechnen");
        m_fourth->setToolTip(QString::fromUtf8(kCalculateHint));
        m_fourth->setVisible(true);
        m_presets->numberEdit(PresetNumber::KOuterWall)->setFocus();
        if (m_presets->animationPending())
            m_presets->startAnimation();
    }
}

void SettingsWindow::updateSaveEnabled()
{
    // Save is enabled exactly when firstIncompleteField finds nothing in the values page's texts.
    m_save->setEnabled(!firstIncompleteField(m_values->texts()).has_value());
}

void SettingsWindow::factoryClicked()
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_values)
        m_values->setFactoryValues();
    else if (page == m_options)
        m_options->setFactoryValues();
    else
        m_presets->setFactoryValues();
}

void SettingsWindow::fourthClicked()
{
    // On the options page the button is hidden, so neither branch applies.
    if (m_tabs->currentWidget() == m_values)
        m_values->transferToBuilding();
    else if (m_tabs->currentWidget() == m_presets)
        m_presets->calculateOuterWall();
}

// The range checks (when switched on) and the conversion of every field of the values page.
bool SettingsWindow::checkValuesPage()
{
    const DefaultsTexts texts = m_values->texts();
    // Every problem gets its own dialog and moves the focus to its field in turn, so the last
    // problem's field ends up focused.
    if (m_session.settings.PlausibilityChecks) {
        const std::vector<DefaultsProblem> problems = validateDefaults(texts);
        for (const DefaultsProblem& problem : problems) {
            switchPageQuietly(m_values);
            m_dialogs.show(Message{problem.message, {}, MessageIcon::Error});
            m_values->edit(problem.field)->setFocus();
        }
        if (!problems.empty())
            return false;
    }
    // Works on copies: this run only tests that every field converts, so the session records stay
    // untouched when one fails.
    SettingsRecord settings = m_session.settings;
    BuildingRecord building = m_session.building;
    if (const auto problem = storeDefaults(texts, settings, building)) {
        switchPageQuietly(m_values);
        // Fields with the decimal key filter get a warning with an extra line; all other fields
        // get an error.
        if (keyFilterOf(problem->field) == DefaultsKeyFilter::Decimal)
            m_dialogs.show(
                Message{problem->message, QStringLiteral("Eingabe überprüfen"), MessageIcon::Warning});
        else
            m_dialogs.show(Message{problem->message, {}, MessageIcon::Error});
        m_values->edit(problem->field)->setFocus();
        return false;
    }
    return true;
}

void SettingsWindow::save()
{
    // Every page is checked before anything is stored, so a refused save leaves the records as they were
    // (the preset page's own take-in aside, which every page change does as well).
    if (!checkValuesPage() || !m_presets->takeInActiveSlot())
        return;
    // The second run writes the same texts, now known to convert, into the real records.
    storeDefaults(m_values->texts(), m_session.settings, m_session.building);
    m_options->store(m_session.settings);
    saveSettings(m_session.settings, m_session.programDir, m_dialogs);
    m_window.updatePresetCaptions();
    // The window is ended first. The temperature line, the help texts and an input check then
    // follow from the stored records.
    closeForGood();
    m_window.setTemperatureLine(
        temperatureLine(m_session.building.RoomTemperature, m_session.building.OutsideTemperature));
    m_window.applyHelpTextsSetting();
    m_window.editor().checkInputs(true);
}

void SettingsWindow::cancel()
{
    // Reloading the settings from file replaces what the records hold now; the read errors are
    // kept in the session.
    m_session.SettingsReadErrors = loadSettings(m_session.settings, m_session.programDir, m_dialogs);
    escape();
}

void SettingsWindow::escape()
{
    // Auto calculation goes back to its start setting from the records.
    m_window.editor().setAutoCalculation(m_session.settings.AutoCalcAtStart);
    closeForGood();
}

void SettingsWindow::closeForGood()
{
    // Saving, cancel, Esc and closing with all windows may all reach here; the flag keeps finished
    // from being emitted more than once.
    if (m_finished)
        return;
    m_finished = true;
    m_presets->stopAnimation();
    // The window is only hidden here; SettingsCommands deletes it later on finished.
    hide();
    emit finished();
}

} // namespace orv
