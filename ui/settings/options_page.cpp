/*
 * Holds the start and saving options of the settings window: five check boxes and the buildings
 * folder. fill copies a SettingsRecord into the widgets, and store writes them back.
 * setFactoryValues ticks every box and leaves the folder alone. Switching off the welcome window
 * or the automatic save is guarded by a question when the box is clicked, so a refusal is settled
 * before store is called.
 */
#include "ui/settings/options_page.h"

#include "model/dialogs.h"
#include "model/settings_record.h"
#include "ui/settings/guarded_check_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// Applied both as the edit's maximum length and again when the folder is stored.
constexpr int kFolderLength = 255;

const char* const kWelcomeQuestion =
    "Wenn Sie das Willkommensfenster deaktivieren, \rkann das letzte Gebäude nicht mehr zu Beginn eingelesen "
    "werden!\r(Button \"Letztes Gebäude öffnen\" im Willkommensfenster)\r\rTIP: Sie können das letzte "
    "Gebäude "
    "dennoch wieder einlesen, indem\r        Sie die Datei \"AutoSave\" öffnen, falls AutoSpeichern "
    "aktiviert "
    "ist.\r\rWollen Sie das Willkommensfenster wirklich nicht mehr anzeigen lassen?\r";
const char* const kAutoSaveQuestion =
    "Wenn Sie AutoSpeichern deaktivieren, kann das letzte \rGebäude nicht mehr eingelesen werden!\r(Button "
    "\"Letztes Gebäude öffnen\" im Willkommensfenster)\r\rBei sehr langsamen Computern kann sich die "
    "Berechnungsgeschwindigkeit\rallerdings erhöhen, da nicht nach jeder Eingabe gespeichert wird.\r\rWollen "
    "Sie die AutoSpeichern wirklich deaktivieren?";

} // namespace

OptionsPage::OptionsPage(Dialogs& dialogs, QString programDir, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_programDir(std::move(programDir))
{
    setObjectName("optionsPage");
    m_welcome =
        namedCheckBox(QStringLiteral("welcomeAtStartBox"), "&Willkommensfenster bei Programmstart anzeigen");
    m_autoCalc = namedCheckBox(QStringLiteral("autoCalcAtStartBox"),
                               "Automatisches &Berechnen von Beginn an aktiviert (Funktion AutoBerechnen)");
    m_askSave =
        namedCheckBox(QStringLiteral("askSaveBox"),
                      "\"Speichern?\"-Sicherheits&nachfrage bei den Aktionen Beenden, Neu und Öffnen");
    m_askSave->setToolTip("Wenn deaktiviert, erscheint keine Sicherheitsmeldung vor dem Beenden");
    m_autoSave = namedCheckBox(QStringLiteral("autoSaveBox"),
                               "A&utomatisches Speichern jeder Änderung (Funktion AutoSpeichern)");
    m_helpTexts =
        namedCheckBox(QStringLiteral("helpTextsBox"), "gelbe &Hilfetexte im Hauptformular anzeigen");

    // Only these two boxes ask before being switched off; the others switch off without a
    // question.
    askBeforeSwitchingOff(m_welcome, m_dialogs, "Willkommensfenster deaktivieren", kWelcomeQuestion);
    askBeforeSwitchingOff(m_autoSave, m_dialogs, "AutoSpeichern deaktivieren", kAutoSaveQuestion);

    auto* start = new QGroupBox("Startoptionen");
    auto* startLayout = new QVBoxLayout(start);
    startLayout->addWidget(m_welcome);
    startLayout->addWidget(m_autoCalc);

    auto* saving = new QGroupBox("Speichern");
    auto* savingLayout = new QGridLayout(saving);
    savingLayout->addWidget(m_askSave, 0, 0, 1, 3);
    savingLayout->addWidget(m_autoSave, 1, 0, 1, 3);
    m_folder = new QLineEdit;
    m_folder->setObjectName("buildingsFolderInput");
    m_folder->setMaxLength(kFolderLength);
    auto* folderCaption = new QLabel("S&peicherpfad der Gebäude:");
    folderCaption->setBuddy(m_folder);
    auto* current = new QToolButton;
    current->setObjectName("folderButton");
    current->setText("...");
    current->setToolTip("aktuellen Pfad einfügen");
    current->setAccessibleName("aktuellen Pfad einfügen");
    // The "..." button replaces any typed path with the program folder given at construction.
    connect(current, &QToolButton::clicked, this, [this] { m_folder->setText(m_programDir); });
    savingLayout->addWidget(folderCaption, 2, 0);
    savingLayout->addWidget(m_folder, 2, 1);
    savingLayout->addWidget(current, 2, 2);
    // Column 1 takes the spare width, so the folder edit grows while the caption and the button
    // keep their size.
    savingLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(start);
    layout->addWidget(saving);
    layout->addWidget(m_helpTexts);
    layout->addStretch();
}

void OptionsPage::fill(const SettingsRecord& s)
{
    m_welcome->setChecked(s.ShowWelcomeWindow);
    m_autoCalc->setChecked(s.AutoCalcAtStart);
    m_askSave->setChecked(s.AskSaveBeforeDiscard);
    m_autoSave->setChecked(s.AutoSave);
    m_helpTexts->setChecked(s.ShowHelpTexts);
    m_folder->setText(s.BuildingsFolder);
}

void OptionsPage::store(SettingsRecord& s) const
{
    s.ShowWelcomeWindow = m_welcome->isChecked();
    s.AutoCalcAtStart = m_autoCalc->isChecked();
    s.AskSaveBeforeDiscard = m_askSave->isChecked();
    s.AutoSave = m_autoSave->isChecked();
    s.ShowHelpTexts = m_helpTexts->isChecked();
    // Cut to at most kFolderLength characters before it reaches the record.
    s.BuildingsFolder = m_folder->text().left(kFolderLength);
}

void OptionsPage::setFactoryValues()
{
    // setChecked does not emit clicked, so restoring the factory values raises none of the
    // warnings.
    for (QCheckBox* box : {m_welcome, m_autoCalc, m_askSave, m_autoSave, m_helpTexts})
        box->setChecked(true);
}

QCheckBox* OptionsPage::checkBox(int number) const
{
    // Number 3 and any other number not listed give nullptr.
    switch (number) {
    case 1:
        return m_welcome;
    case 2:
        return m_autoCalc;
    case 4:
        return m_askSave;
    case 5:
        return m_autoSave;
    case 6:
        return m_helpTexts;
    default:
        return nullptr;
    }
}

} // namespace orv
