// GUI tests run headless: offscreen platform, German Qt texts as in the program.

#include "model/program_info.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Offscreen is only a default; a QT_QPA_PLATFORM already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The temporary runtime directory lives until main returns, so it outlasts every test.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication application(argc, argv);
    // The application name is set before any test runs, since lock files written in the tests
    // contain applicationName().
    QApplication::setApplicationName(QString::fromUtf8(orv::kApplicationTitle));
    orv::installGermanTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
