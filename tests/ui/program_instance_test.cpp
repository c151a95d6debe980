// One program per program directory: a later start hands its file to the running program and ends; a
// lock left by a program that has ended is taken over.

#include "main_window_fixture.h"

#include "files/building_file.h"
#include "model/program_files.h"
#include "support/worked_examples.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

using namespace orv;
using namespace orv::test;

namespace {

class ProgramInstanceTest : public MainWindowTest
{
  protected:
    QString lockPath() const { return programDir() + QString::fromLatin1(kLockFileName); }
};

TEST_F(ProgramInstanceTest, LaterStartHandsItsFileToTheRunningProgram)
{
    start();
    ProgramInstance running(programDir());
    ASSERT_TRUE(running.claim());
    EXPECT_TRUE(QFile::exists(lockPath()));
    running.listen([this](const QString& file) { app->startedAgain(file); });

    const QString file = programDir() + "Haus.orv";
    ASSERT_TRUE(writeBuildingFile(file, workedExample1()));
    type(InputId::Length, "7"); // a change: the safety question comes first
    window().showMinimized();

    ProgramInstance later(programDir());
    EXPECT_FALSE(later.claim());
    dialogs.script.answers = {MessageAnswer::No};
    ASSERT_TRUE(later.handOver(file));
    EXPECT_TRUE(QTest::qWaitFor([this, &file] { return session().file.CurrentFilePath == file; }, 5000));
    EXPECT_EQ(dialogs.script.shown.size(), 1u) << "the safety question";
    EXPECT_EQ(session().building.BuildingLength, workedExample1().BuildingLength);
    EXPECT_EQ(edit(InputId::Length)->text(), "10,00");
    EXPECT_FALSE(window().isMinimized());

    // Without a file the running program only comes to the front.
    window().showMinimized();
    ASSERT_TRUE(later.handOver(QString()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().isMinimized(); }, 5000));
    EXPECT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(session().file.CurrentFilePath, file);
}

TEST_F(ProgramInstanceTest, OnlyALockOfAnEndedProgramIsTakenOver)
{
    ASSERT_TRUE(dir.isValid());
    {
        ProgramInstance running(programDir());
        ASSERT_TRUE(running.claim());
        // However long it has run, the program that holds the lock keeps it.
        QFile lock(lockPath());
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lock.close();
        EXPECT_FALSE(ProgramInstance(programDir()).claim());
        // A directory of its own is a program of its own.
        QTemporaryDir other;
        EXPECT_TRUE(ProgramInstance(other.path() + QLatin1Char('/')).claim());
        EXPECT_NE(ProgramInstance::serverName(programDir()), ProgramInstance::serverName(other.path() + '/'));
    }
    EXPECT_FALSE(QFile::exists(lockPath())) << "an ended program leaves no lock";

    // A crashed program leaves its lock behind, naming a process that no longer runs.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    ProgramInstance next(programDir());
    EXPECT_TRUE(next.claim());
}

} // namespace
