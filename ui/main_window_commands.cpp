// The command table of the main window: menus, tool bar and shortcuts, the tool-bar switch and Escape.

#include "ui/main_window.h"

#include "files/settings_file.h"
#include "model/dialogs.h"
#include "model/session.h"
#include "ui/hint_switch.h"
#include "ui/input_edit.h"
#include "ui/painted_icons.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace orv {

namespace {

// Commands carried out beyond the window (ProgramCommands and the tool commands): off until connected there.
constexpr Command kConnectedLater[] = {Command::New,
                                       Command::Open,
                                       Command::Save,
                                       Command::SaveAs,
                                       Command::Print,
                                       Command::SavePdf,
                                       Command::BuildingInfo,
                                       Command::WelcomeWindow,
                                       Command::ProgramInfo,
                                       Command::EnvironmentInfo,
                                       Command::LayerCalculator,
                                       Command::KRConversion,
                                       Command::WindowArea,
                                       Command::RoofTool,
                                       Command::SensitiveValues};

} // namespace

QAction* MainWindow::addCommand(Command command, const QString& caption, const QKeySequence& shortcut,
                                const QString& hint)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(commandId(command)));
    action->setShortcut(shortcut);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    addAction(action); // shortcuts work with the tool bar hidden, too
    m_commands[static_cast<std::size_t>(command)] = action;
    return action;
}

void MainWindow::buildCommands()
{
    auto icon = [this](Command command, IconKind kind) {
        this->command(command)->setIcon(paintedIcon(kind));
    };

    addCommand(Command::New, "&Neu", Qt::CTRL | Qt::Key_N, "Neues Gebäude");
    addCommand(Command::Open, "Ö&ffnen", Qt::CTRL | Qt::Key_O, "Öffnen");
    addCommand(Command::Save, "&Speichern", Qt::CTRL | Qt::Key_S, "Speichern");
    addCommand(Command::SaveAs, "Speichern &unter", Qt::Key_F12, {});
    addCommand(Command::Print, "&Drucken", Qt::CTRL | Qt::Key_P, "Drucken...");
    addCommand(Command::SavePdf, "Als &PDF speichern...", {}, "Berechnung als PDF-Datei speichern");
    for (int slot = 1; slot <= kRecentSlots; ++slot)
        addCommand(recentFileCommand(slot), {}, {}, {})->setVisible(false);
    addCommand(Command::Exit, "&Beenden", Qt::ALT | Qt::Key_F4, "Beenden");

    addCommand(Command::InsertOrdinanceValues, "nach &WSVO95", Qt::CTRL | Qt::Key_W,
               "k-Werte nach Wärmeschutzverordung95 einfügen");
    for (int slot = 1; slot <= 5; ++slot)
        addCommand(presetCommand(slot), {}, QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + slot)), {});
    addCommand(Command::InsertOwnValues, "&eigener k-Wert", Qt::CTRL | Qt::Key_E, "Eigene k-Werte einfügen");
    addCommand(Command::TakeBackValues, "alten k-Wert &zurückholen", Qt::CTRL | Qt::Key_Z,
               "Eingegebene Werte zurückholen");

    addCommand(Command::Calculate, "&HEIZLAST", Qt::Key_F11, {});
    // The menu shows the short caption; the command's own caption is "&k/R-Wert berechnen".
    addCommand(Command::LayerCalculator, "&k/R-Wert", Qt::Key_F3, "k-Wert-Berechnung")
        ->setIconText("&k/R-Wert berechnen");
    addCommand(Command::KRConversion, "k/&R-Umwandlung", Qt::Key_F4,
               "k-Wert in R-Wert umwandeln und umgekehrt");
    addCommand(Command::WindowArea, "&Fensterfläche", Qt::Key_F5, {});
    addCommand(Command::RoofTool, "&Dachfläche/-volumen", Qt::Key_F6, {});

    addCommand(Command::SingleResults, "&Einzelergebnisse", Qt::Key_F2,
               "Ansicht Einzelergebnisse der Transmissionsheizlast");
    addCommand(Command::BuildingInfo, "&Gebäudeinfo", Qt::Key_F7, "zusätzliche Gebäudeinformationen");
    addCommand(Command::WelcomeWindow, "&Willkommensfenster ", Qt::CTRL | Qt::Key_I, {});
    addCommand(Command::CloseAllWindowsItem, "&alle Fenster schließen", Qt::CTRL | Qt::Key_Y, {});
    addCommand(Command::CloseAllWindows, "&alle Fenster schließen", {},
               "Schließt alle geöffneten Fenster außer dem Haupteingabefenster");
    addCommand(Command::ShowToolBar, "&Symbolleiste anzeigen", Qt::CTRL | Qt::Key_A, {})->setCheckable(true);

    addCommand(Command::BuildingValues, "&Vorgaben / Gebäude-Werte", Qt::Key_F8,
               "Vorgaben + Werte des Gebäudes einstellen");
    addCommand(Command::PresetButtons, "&k-Wert Buttons", Qt::Key_F10, {});
    addCommand(Command::ProgramOptions, "&Programmoptionen", Qt::Key_F9, {});
    addCommand(Command::SensitiveValues, "&Sensible Werte", Qt::SHIFT | Qt::Key_F9, {});
    addCommand(Command::ProgramInfo, "&Programminfo", Qt::Key_F1, "Programminformationen");
    addCommand(Command::EnvironmentInfo, "&Systeminfo", Qt::CTRL | Qt::Key_F1, {})
        ->setIconText("&Umgebungsinfo");

    // Escape asks before the program ends; not a menu item.
    addCommand(Command::Escape, {}, Qt::Key_Escape, {});

    icon(Command::New, IconKind::New);
    icon(Command::Open, IconKind::Open);
    icon(Command::Save, IconKind::Save);
    icon(Command::Print, IconKind::Print);
    icon(Command::Exit, IconKind::Exit);
    icon(Command::TakeBackValues, IconKind::TakeBack);
    icon(Command::InsertOwnValues, IconKind::OwnValues);
    icon(Command::InsertOrdinanceValues, IconKind::OrdinanceValues);
    for (int slot = 1; slot <= 5; ++slot)
        icon(presetCommand(slot), IconKind(int(IconKind::Preset1) + slot - 1));
    icon(Command::KRConversion, IconKind::KRConversion);
    icon(Command::LayerCalculator, IconKind::LayerCalculator);
    icon(Command::SingleResults, IconKind::SingleResults);
    icon(Command::BuildingInfo, IconKind::BuildingInfo);
    icon(Command::BuildingValues, IconKind::Settings);
    icon(Command::ProgramInfo, IconKind::ProgramInfo);
    icon(Command::WindowArea, IconKind::Calculator);
    icon(Command::RoofTool, IconKind::Calculator);

    for (Command later : kConnectedLater)
        command(later)->setEnabled(false);
    command(Command::TakeBackValues)->setEnabled(false);

    connect(command(Command::Exit), &QAction::triggered, this, &QWidget::close);
    connect(command(Command::Calculate), &QAction::triggered, this, [this] { m_editor.calculate(); });
    connect(command(Command::InsertOrdinanceValues), &QAction::triggered, this,
            [this] { m_editor.insertPreset(6); });
    for (int slot = 1; slot <= 5; ++slot)
        connect(command(presetCommand(slot)), &QAction::triggered, this,
                [this, slot] { m_editor.insertPreset(slot); });
    connect(command(Command::InsertOwnValues), &QAction::triggered, this,
            [this] { m_editor.insertPreset(7); });
    connect(command(Command::TakeBackValues), &QAction::triggered, this,
            [this] { m_editor.takeBackComponentValues(); });
    connect(command(Command::RoofTool), &QAction::triggered, this,
            [this] { requestTool(InputId::RoofArea, ToolKey::B); });
    connect(command(Command::WindowArea), &QAction::triggered, this,
            [this] { requestTool(InputId::WindowArea, ToolKey::B); });
    connect(command(Command::CloseAllWindowsItem), &QAction::triggered, this, &MainWindow::closeAllWindows);
    connect(command(Command::CloseAllWindows), &QAction::triggered, this, &MainWindow::closeAllWindows);
    connect(command(Command::ShowToolBar), &QAction::triggered, this, &MainWindow::toggleToolBar);
    connect(command(Command::Escape), &QAction::triggered, this, &MainWindow::confirmEscape);
}

void MainWindow::buildMenus()
{
    auto add = [this](QMenu* menu, Command command) { menu->addAction(this->command(command)); };

    QMenu* file = menuBar()->addMenu("&Datei");
    for (Command command : {Command::New, Command::Open, Command::Save, Command::SaveAs})
        add(file, command);
    file->addSeparator();
    add(file, Command::Print);
    add(file, Command::SavePdf);
    file->addSeparator();
    for (int slot = 1; slot <= kRecentSlots; ++slot)
        add(file, recentFileCommand(slot));
    m_recentSeparator = file->addSeparator();
    m_recentSeparator->setVisible(false); // shown only with a visible recent-file entry
    add(file, Command::Exit);

    QMenu* insert = menuBar()->addMenu("&Einfügen");
    QMenu* kValue = insert->addMenu("&k-Wert");
    add(kValue, Command::InsertOrdinanceValues);
    kValue->addSeparator();
    for (int slot = 1; slot <= 5; ++slot)
        add(kValue, presetCommand(slot));
    add(insert, Command::InsertOwnValues);
    insert->addSeparator();
    add(insert, Command::TakeBackValues);

    QMenu* calculate = menuBar()->addMenu("&Berechnen");
    add(calculate, Command::Calculate);
    calculate->addSeparator();
    for (Command command :
         {Command::LayerCalculator, Command::KRConversion, Command::WindowArea, Command::RoofTool})
        add(calculate, command);

    QMenu* view = menuBar()->addMenu("&Ansicht");
    for (Command command : {Command::SingleResults, Command::BuildingInfo, Command::WelcomeWindow})
        add(view, command);
    view->addSeparator();
    add(view, Command::CloseAllWindowsItem);
    view->addSeparator();
    add(view, Command::ShowToolBar);

    QMenu* settings = menuBar()->addMenu("E&instellungen");
    add(settings, Command::BuildingValues);
    add(settings, Command::PresetButtons);
    settings->addSeparator();
    add(settings, Command::ProgramOptions);
    settings->addSeparator();
    add(settings, Command::SensitiveValues);

    QMenu* help = menuBar()->addMenu("&?");
    add(help, Command::ProgramInfo);
    help->addSeparator();
    add(help, Command::EnvironmentInfo);

    for (QMenu* menu : {file, insert, kValue, calculate, view, settings, help})
        menu->setToolTipsVisible(false);
}

void MainWindow::buildToolBar()
{
    m_toolBar = new QToolBar("Symbolleiste", this);
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(22, 22));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto add = [this](Command command) { m_toolBar->addAction(this->command(command)); };

    add(Command::New);
    add(Command::Open);
    add(Command::Save);
    m_toolBar->addSeparator();
    add(Command::Print);
    m_toolBar->addSeparator();
    add(Command::TakeBackValues);
    add(Command::InsertOwnValues);
    add(Command::InsertOrdinanceValues);
    for (int slot = 1; slot <= 5; ++slot)
        add(presetCommand(slot));
    m_toolBar->addSeparator();
    add(Command::KRConversion);
    add(Command::LayerCalculator);
    m_toolBar->addSeparator();
    add(Command::SingleResults);
    m_toolBar->addSeparator();
    add(Command::BuildingInfo);

    m_designation = new InputEdit(InputEdit::Filter::None);
    m_designation->setObjectName("designationInput");
    m_designation->setMaxLength(60);
    m_designation->setFixedWidth(220);
    m_designation->setPlaceholderText("Gebäudebezeichnung");
    m_designation->setAccessibleName("Gebäudebezeichnung");
    m_designation->setWindowShortcutTest([this](const QKeySequence& s) { return isWindowShortcut(s); });
    setHint(m_designation,
            "Gebäudebezeichnung (Ändern: Direkteingabe oder Doppelklick oder F7). Unter diesem "
            "Namen wird auch Vorgeschlagen zu Speichern.");
    m_hintSwitch->watch(m_designation);
    connect(m_designation, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editor.designationEdited(text); });
    connect(m_designation, &InputEdit::doubleClicked, command(Command::BuildingInfo), &QAction::trigger);
    m_toolBar->addWidget(m_designation);

    m_toolBar->addSeparator();
    add(Command::BuildingValues);
    add(Command::ProgramInfo);
    add(Command::Exit);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

bool MainWindow::isWindowShortcut(const QKeySequence& sequence) const
{
    for (const QAction* action : m_commands)
        if (action->isEnabled() && action->isVisible() && action->shortcut() == sequence)
            return true;
    return false;
}

void MainWindow::toggleToolBar(bool show)
{
    m_session.settings.ShowToolbar = show;
    command(Command::ShowToolBar)->setChecked(show);
    if (m_toolBar->isHidden() != show)
        return;
    const int toolBarHeight = show ? m_toolBar->sizeHint().height() : m_toolBar->height();
    const int newHeight = height() + (show ? toolBarHeight : -toolBarHeight);
    m_toolBar->setVisible(show);
    layout()->activate(); // the window's minimum size follows the tool bar before it is resized
    if (!isMaximized() && !isFullScreen())
        resize(width(), newHeight);
    saveSettings(m_session.settings, m_session.programDir, m_dialogs);
}

void MainWindow::confirmEscape()
{
    const Message question{"Programm beenden?", "ESC gedrückt", MessageIcon::Warning, MessageButtons::YesNo};
    if (m_dialogs.show(question) == MessageAnswer::Yes)
        close();
}

} // namespace orv
