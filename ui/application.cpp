/*
 * Starts the program and keeps one running instance per program directory. Application loads the
 * settings first, then creates the main window and the command objects in the order their
 * constructors need each other. startedAgain brings the window forward and opens a file handed
 * over by a later start. ProgramInstance holds a lock file in the program directory. Its local
 * server, named after that directory, receives file paths as single lines that handOver sends.
 */
#include "ui/application.h"

#include "files/settings_file.h"
#include "model/program_files.h"
#include "ui/main_window.h"
#include "ui/program_commands.h"
#include "ui/settings/settings_commands.h"
#include "ui/tools/layer_tool_commands.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace orv {

Application::Application(const QString& programDir, Dialogs& dialogs) : m_dialogs(dialogs)
{
    m_session.programDir = programDir;
}

Application::~Application() = default;

void Application::start(const QStringList& arguments)
{
    // Read errors are kept in the session, and a read-only settings location is warned about
    // before any window exists.
    m_session.SettingsReadErrors = loadSettings(m_session.settings, m_session.programDir, m_dialogs);
    warnIfSettingsReadOnly(m_session, m_dialogs);
    m_mainWindow = std::make_unique<MainWindow>(m_session, m_dialogs);
    m_commands = std::make_unique<ProgramCommands>(m_session, m_dialogs, *m_mainWindow, arguments);
    m_layerTool = std::make_unique<LayerToolCommands>(m_session, m_dialogs, *m_mainWindow);
    // SettingsCommands needs the layer tool and ProgramCommands' geometry tools, so it is created
    // last.
    m_settings = std::make_unique<SettingsCommands>(m_session, m_dialogs, *m_mainWindow, *m_layerTool,
                                                    m_commands->geometryTools());
}

void Application::startedAgain(const QString& file)
{
    // A question or file dialog is open: the file waits until it is answered.
    if (QApplication::activeModalWidget()) {
        // Retries every 300 ms until no modal dialog is open; the main window as context drops the
        // retry if the window is destroyed.
        QTimer::singleShot(300, m_mainWindow.get(), [this, file] { startedAgain(file); });
        return;
    }
    MainWindow& window = *m_mainWindow;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    // An empty file name only brings the window forward.
    if (!file.isEmpty())
        m_commands->openHandedOverFile(file);
}

namespace {

// How long a later start waits for the running program: it may still be starting up.
constexpr int kHandOverWaitMs = 5000;

} // namespace

ProgramInstance::ProgramInstance(const QString& programDir)
    : m_programDir(programDir), m_lock(programDir + QString::fromLatin1(kLockFileName))
{
    // Only a lock whose program has ended is stale, however long the running one has held it.
    m_lock.setStaleLockTime(0);
}

ProgramInstance::~ProgramInstance() = default;

QString ProgramInstance::serverName(const QString& programDir)
{
    const QByteArray dir = QDir(programDir).absolutePath().toUtf8();
    // The name is "orvenna-" plus the first 16 hex digits of the SHA-1 of the absolute directory,
    // so every program directory has its own server.
    return QStringLiteral("orvenna-") +
           QString::fromLatin1(QCryptographicHash::hash(dir, QCryptographicHash::Sha1).toHex().left(16));
}

bool ProgramInstance::claim()
{
    // A timeout of 0 returns at once: false while another program holds the lock.
    return m_lock.tryLock(0);
}

bool ProgramInstance::handOver(const QString& file)
{
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    // Each attempt waits up to 500 ms to connect, with a 100 ms pause between attempts, until more
    // than 5000 ms have passed.
    for (;;) {
        socket.connectToServer(serverName(m_programDir));
        if (socket.waitForConnected(500))
            break;
        if (waited.elapsed() > kHandOverWaitMs)
            return false;
        QThread::msleep(100);
    }
    socket.write(file.toUtf8() + '\n');
    const bool written = socket.waitForBytesWritten(kHandOverWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    // True means the bytes were written, not that the running program opened the file.
    return written;
}

void ProgramInstance::listen(std::function<void(const QString&)> received)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_programDir);
    // The lock is ours, so a socket of that name is left from a crashed program.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this, received = std::move(received)] {
        // Each connection reads every complete line with its newline chopped off. On disconnect it
        // reads what is left, then deletes itself.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            const auto readLines = [socket, received] {
                while (socket->canReadLine())
                    received(QString::fromUtf8(socket->readLine()).chopped(1));
            };
            connect(socket, &QLocalSocket::readyRead, socket, readLines);
            connect(socket, &QLocalSocket::disconnected, socket, [socket, readLines] {
                readLines();
                socket->deleteLater();
            });
            // Lines that arrived before readyRead was connected are read at once.
            readLines();
        }
    });
}

} // namespace orv
