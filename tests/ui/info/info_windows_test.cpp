// The information windows through the real program: the environment information, the state display,
// the program information and the about box, and closing them all together.

#include "ui/main_window_fixture.h"

#include "core/environment_info.h"
#include "core/state_display.h"
#include "ui/info/info_commands.h"
#include "ui/info/program_info_window.h"
#include "ui/info/state_display.h"
#include "ui/program_commands.h"

#include <QFile>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

using namespace orv;
using namespace orv::test;

namespace {

// Each helper goes through `app`, so a test must first create the application, either with start()
// or with its own make_unique as the damaged-settings test does.
class InfoWindowsTest : public MainWindowTest
{
  protected:
    InfoCommands& info() { return app->commands().info(); }
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions work only in void functions;
    // a missing display is recorded as a failure and a null pointer is returned.
    StateDisplay* openStateDisplay()
    {
        info().showStateDisplay();
        StateDisplay* display = info().stateDisplay();
        EXPECT_NE(display, nullptr);
        return display;
    }
    // The label is looked up by object name, decoded as UTF-8 so names with umlauts such as
    // "Länge" or "BerechnetZähler" match; a missing label fails the test and yields an empty
    // string to compare.
    static QString shown(StateDisplay* display, const char* name)
    {
        auto* label = display->findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // Every shortcut is sent to the Length input, so it arrives through a focused widget of the
    // main window as a real keystroke would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(edit(InputId::Length), key, modifiers);
    }
};

// The settings file is filled with 100 'x' bytes and the application is built by hand, because
// start() would first save valid settings over it.
TEST_F(InfoWindowsTest, EnvironmentInformationOfADamagedSettingsFile)
{
    ASSERT_TRUE(dir.isValid());
    QFile damaged(settingsFilePath(programDir()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(100, 'x'));
    damaged.close();
    app = std::make_unique<Application>(programDir(), dialogs);
    app->start();
    // The read error count of 10 is the same code the environment information must later report as
    // "Fehlercode: 10".
    ASSERT_EQ(session().SettingsReadErrors, 10);
    window().show();
    QApplication::setActiveWindow(&window());
    // Clearing here makes the size check below count only the message opened by Ctrl+F1.
    dialogs.script.shown.clear(); // the read error's own message

    press(Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    const Message& message = dialogs.script.shown[0];
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    // The message separates its lines with '\r', so each whole line, spacing included, can be
    // matched exactly.
    const QStringList lines = message.text.split(QLatin1Char('\r'));
    EXPECT_TRUE(lines.contains("Datei korrekt?                              NEIN - Fehlercode: 10"))
        << message.text.toStdString();
    EXPECT_TRUE(lines.contains("Aktueller Programmpfad:              " + programDir()));
    // The expected lines pair the screen height with the "Horizontale" caption and the width with
    // the "Vertikale" caption, and the test pins that pairing.
    const QSize screen = window().screen()->geometry().size();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Horizontale Bildschirmgröße:        %1 Pixel").arg(screen.height())));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Vertikale Bildschirmgröße:            %1 Pixel").arg(screen.width())));
    // Its mount point, or in a chroot without a mount table the folder itself.
    EXPECT_TRUE(lines.last().startsWith("Frei auf Laufwerk " + diskFigures(programDir()).name + ":"))
        << lines.last().toStdString();
}

// After example 1 is typed, the building is changed and calculated but not yet saved; the display
// must show all three states before the save.
TEST_F(InfoWindowsTest, StateDisplayFollowsASaveWithinOneRefresh)
{
    start();
    typeExample1();
    StateDisplay* display = openStateDisplay();
    EXPECT_EQ(shown(display, "Gespeichert"), "NICHT GESPEICHERT");
    EXPECT_EQ(shown(display, "Geaendert"), "GEÄNDERT");
    EXPECT_EQ(shown(display, "Berechnet"), "BERECHNET");

    // programDir() ends in '/', so the file lands in the temporary directory; the scripted file
    // name answers the save dialog, and TearDown fails if it is left unused.
    const QString file = programDir() + "Haus.orv";
    dialogs.script.files = {file};
    press(Qt::Key_S, Qt::ControlModifier);
    // No refresh() is called here: waiting for one timeout of the 300 ms timer (up to 1000 ms)
    // proves the display picks up the save on its own.
    ASSERT_EQ(display->refreshTimer().interval(), 300);
    ASSERT_TRUE(display->refreshTimer().isActive());
    QSignalSpy tick(&display->refreshTimer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(1000));
    EXPECT_EQ(shown(display, "Gespeichert"), "GESPEICHERT");
    EXPECT_EQ(shown(display, "Geaendert"), "NICHT GEÄNDERT");
    EXPECT_EQ(shown(display, "CurrentFilePath"), session().file.CurrentFilePath);
    EXPECT_FALSE(session().file.CurrentFilePath.isEmpty());
}

// Typing example 1 leaves each of the five counters above zero, so the reset has something to
// clear.
TEST_F(InfoWindowsTest, ResetZeroesTheCountersAndTheyCountOn)
{
    start();
    typeExample1();
    StateDisplay* display = openStateDisplay();
    for (const char* counter :
         {"BerechnetZähler", "VollständigZähler", "StringpressZähler", "GeaendertZähler", "EinlesenZähler"})
        EXPECT_GT(shown(display, counter).toInt(), 0) << counter;
    // AutoSaveCount is set directly so that this counter is nonzero too before the reset;
    // refresh() is needed because the labels change only on a refresh or a timer tick.
    session().file.AutoSaveCount = 4; // whether the option is on is not this test's concern
    display->refresh();

    QTest::mouseClick(display->findChild<QPushButton*>("resetButton"), Qt::LeftButton);
    for (const char* counter : kStateCounterCaptions)
        EXPECT_EQ(shown(display, counter), "0") << counter;

    // One typed key is one read, one change, one calculation and so on, so each counter goes from
    // 0 to exactly 1.
    type(InputId::Length, "1");
    display->refresh();
    for (const char* counter :
         {"BerechnetZähler", "VollständigZähler", "StringpressZähler", "GeaendertZähler", "EinlesenZähler"})
        EXPECT_EQ(shown(display, counter), "1") << counter;
    EXPECT_EQ(session().results.CalculationCount, 1);
}

// The display opens to the left of the main window: x is the frame's left minus 170, but never
// left of the screen's available area (frame at 100, screen at 0: max(-70, 0) = 0), and y is the
// frame's top.
TEST_F(InfoWindowsTest, StateDisplayPlacesItselfCollapsesAndShowsTheLiveValues)
{
    start();
    StateDisplay* display = openStateDisplay();
    EXPECT_TRUE(display->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect main = window().frameGeometry();
    EXPECT_EQ(display->pos(),
              QPoint(std::max(main.left() - 170, window().screen()->availableGeometry().left()), main.top()));
    EXPECT_EQ(display->width(), StateDisplay::kCollapsedWidth);
    auto* expand = display->findChild<QPushButton*>("expandButton");
    EXPECT_FALSE(expand->isChecked());
    // Collapsed, the value labels such as "Länge" are hidden; expanding both widens the window and
    // shows them.
    EXPECT_FALSE(display->findChild<QLabel*>("Länge")->isVisible());

    QTest::mouseClick(expand, Qt::LeftButton);
    EXPECT_EQ(display->width(), StateDisplay::kExpandedWidth);
    EXPECT_TRUE(expand->isChecked());
    EXPECT_TRUE(display->findChild<QLabel*>("Länge")->isVisible());

    // Each refresh appends the current key to the trace, so "1" then "2" gives "12"; 50 is the
    // ASCII code of '2', and the length is shown with two decimals and a comma.
    type(InputId::Length, "1");
    display->refresh();
    type(InputId::Length, "2");
    display->refresh();
    display->refresh(); // an unchanged key is not added again
    EXPECT_EQ(shown(display, "Eingabefolge"), "12");
    EXPECT_EQ(shown(display, "AktuelleZiffer"), "2");
    EXPECT_EQ(shown(display, "AktuellerASCII"), "50");
    EXPECT_EQ(shown(display, "Länge"), "12,00");

    // Each counter is a label beside its caption.
    for (const char* counter : kStateCounterCaptions) {
        // Each counter's value label carries the caption text as its object name, and the form
        // layout's label for that field must show the same text.
        auto* value = display->findChild<QLabel*>(QString::fromUtf8(counter));
        auto* form = qobject_cast<QFormLayout*>(value->parentWidget()->layout());
        ASSERT_NE(form, nullptr);
        auto* caption = qobject_cast<QLabel*>(form->labelForField(value));
        ASSERT_NE(caption, nullptr) << counter;
        EXPECT_EQ(caption->text(), QString::fromUtf8(counter));
    }

    QTest::mouseClick(expand, Qt::LeftButton);
    EXPECT_EQ(display->width(), StateDisplay::kCollapsedWidth);
    EXPECT_FALSE(expand->isChecked());

    // Opened again, it starts afresh: the trace holds only the current key.
    openStateDisplay();
    QApplication::processEvents(); // the first one deletes itself
    StateDisplay* second = info().stateDisplay();
    // Only one StateDisplay child is left, which shows the first one was deleted after the events
    // were processed.
    EXPECT_EQ(window().findChildren<StateDisplay*>().size(), 1);
    EXPECT_EQ(shown(second, "Eingabefolge"), "2");
    EXPECT_FALSE(second->isExpanded());
}

// F1 opens the program information, Alt+F1 the about box and Ctrl+Y closes every information
// window together.
TEST_F(InfoWindowsTest, ProgramInformationAndAboutBoxCloseWithAllWindows)
{
    start();
    press(Qt::Key_F1, Qt::NoModifier);
    ProgramInfoWindow* programInfo = info().programInfoWindow();
    ASSERT_NE(programInfo, nullptr);
    EXPECT_TRUE(programInfo->isVisible());
    auto paragraph = [&](const char* name) { return programInfo->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(paragraph("ProgramName"), "kvz Orvenna");
    EXPECT_EQ(paragraph("ProgramVersion"), "Version 1.2");
    EXPECT_TRUE(paragraph("Summary").contains("Hüllfläche"));
    EXPECT_TRUE(paragraph("Limits").contains("raumweise"));
    EXPECT_TRUE(paragraph("Licence").contains("GPL-3.0-or-later"));
    EXPECT_EQ(paragraph("SettingsFile"), programDir() + "DataSet.kvz");
    EXPECT_EQ(paragraph("LastBuildingFile"), programDir() + "AutoSave.orv");
    EXPECT_EQ(paragraph("CatalogueFile"), programDir() + "Baustoff.kvz");
    // A second F1 reuses the open window instead of adding another.
    press(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(window().findChildren<ProgramInfoWindow*>().size(), 1);

    press(Qt::Key_F1, Qt::AltModifier);
    QMessageBox* about = info().aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "kvz Orvenna");
    EXPECT_FALSE(about->iconPixmap().isNull());
    EXPECT_TRUE(about->informativeText().contains("Musterstadt"));

    StateDisplay* display = openStateDisplay();
    EXPECT_TRUE(display->isVisible());
    // Ctrl+Y hides the program information and the about box; the state display is deleted only
    // once the event loop runs.
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(programInfo->isVisible());
    EXPECT_FALSE(about->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(info().stateDisplay(), nullptr); // closed and deleted, its timer with it
}

} // namespace
