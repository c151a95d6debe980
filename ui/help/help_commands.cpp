/*
 * Adds a Shift+F1 help action and places it at the top of the "?" menu, ahead of the program
 * information command. The help window is created on the first trigger, registered as an auxiliary
 * window of the main window and offset from it; later triggers show and raise the same window.
 * helpFilePath resolves which help file to load.
 */
#include "ui/help/help_commands.h"

#include "files/program_location.h"
#include "ui/help/help_window.h"
#include "ui/main_window.h"
#include "ui/menu_placement.h"
#include "ui/tools/geometry_tool_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace orv {

HelpCommands::HelpCommands(MainWindow& window, QString helpFile, QObject* parent)
    : QObject(parent), m_window(window), m_helpFile(std::move(helpFile))
{
    // The action is parented to the main window, so the destructor deletes it explicitly.
    m_show = new QAction(QStringLiteral("&Hilfe"), &m_window);
    m_show->setObjectName("AHilfe");
    m_show->setShortcut(Qt::SHIFT | Qt::Key_F1);
    m_show->setStatusTip(QStringLiteral("Hilfe: Berechnungsverfahren, Formeln, Rechner, Dateien und Tasten"));
    m_window.addAction(m_show);
    // First item of the "?" menu, above the program information.
    insertBefore(m_window.command(Command::ProgramInfo), m_show);
    connect(m_show, &QAction::triggered, this, &HelpCommands::showHelp);
}

HelpCommands::~HelpCommands()
{
    // The pointer is null once the window has been destroyed elsewhere, and deleting null does
    // nothing.
    delete m_helpWindow;
    delete m_show;
}

HelpWindow* HelpCommands::helpWindow() const
{
    return m_helpWindow;
}

void HelpCommands::showHelp()
{
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(m_helpFile, &m_window);
        m_window.registerAuxiliaryWindow(m_helpWindow);
        const QRect main = m_window.geometry();
        // The offset is applied only on creation, so later triggers leave the window where the
        // user put it.
        m_helpWindow->move(main.left() + 60, main.top() + 40);
    }
    m_helpWindow->show();
    raiseToolWindow(*m_helpWindow);
}

QString helpFilePath(const QString& programDir)
{
    const ProgramLocation location{programDir, findSharedDataDir(QCoreApplication::applicationDirPath())};
    return findDataFile(location, QStringLiteral("help/hilfe.html"));
}

} // namespace orv
