#pragma once

#include "model/session.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;

namespace orv {

class Dialogs;
class LayerToolCommands;
class MainWindow;
class ProgramCommands;
class SettingsCommands;

// The program: owns the session, reads the settings and creates the main window with its commands. The
// program directory (with its trailing separator) holds the settings file; tests hand in a temporary one.
class Application final
{
  public:
    Application(const QString& programDir, Dialogs& dialogs);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

    // `arguments` is the command line (program name first), whose file the start timer opens.
    void start(const QStringList& arguments = {});

    // A later start of the program has handed over its command line's file (empty: none): the window comes
    // to the front and, after the safety question, opens the file. Waits while a modal dialog is open.
    void startedAgain(const QString& file);

    Session& session() { return m_session; }
    MainWindow& mainWindow() { return *m_mainWindow; }
    ProgramCommands& commands() { return *m_commands; }
    LayerToolCommands& layerTool() { return *m_layerTool; }
    SettingsCommands& settingsCommands() { return *m_settings; }

  private:
    Session m_session;
    Dialogs& m_dialogs;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ProgramCommands> m_commands; // destroyed before the window: it unhooks itself from it
    std::unique_ptr<LayerToolCommands> m_layerTool;
    std::unique_ptr<SettingsCommands> m_settings; // uses both commands above: destroyed first
};

// One program per program directory, so that two never write the same settings and kept building. The
// first start holds a lock file in the directory (a lock left by a crashed program is taken over) and
// listens on a local socket named after the directory; a later start hands its file over and ends.
class ProgramInstance final : public QObject
{
    Q_OBJECT

  public:
    explicit ProgramInstance(const QString& programDir);
    ~ProgramInstance() override;
    Q_DISABLE_COPY_MOVE(ProgramInstance)

    // True when this start is the program of the directory; false when another one runs.
    bool claim();
    // A later start: hands `file` (absolute or empty) to the running program. False when it does not answer.
    bool handOver(const QString& file);
    // The program of the directory: `received` gets every file a later start hands over.
    void listen(std::function<void(const QString&)> received);

    // The local socket's name: the same for every start on one directory, distinct for others.
    static QString serverName(const QString& programDir);

  private:
    QString m_programDir;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace orv
