// The command table, the calculate command without AutoBerechnen, presets and the take-back, closing.

#include "main_window_fixture.h"

#include "model/german_numbers.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

using namespace orv;
using namespace orv::test;

namespace {

// Fixture for the main window's commands, adding one way to start the window with automatic
// calculation switched off.
class CommandsTest : public MainWindowTest
{
  protected:
    // Copies the example settings for the program directory and clears AutoCalcAtStart before
    // starting, so the window opens showing the calculate button instead of the auto-calc panel.
    // Call it in place of start(), not after it.
    void startWithoutAutoCalc()
    {
        SettingsRecord settings = exampleSettings(programDir());
        settings.AutoCalcAtStart = false;
        start(settings);
    }
};

// Flattens a menu into one string per action, so a whole menu can be compared with a single
// expected list. A separator becomes "-", and a submenu becomes its text plus " ›". Any other
// action becomes its text plus its shortcut in brackets, so an action without a shortcut ends in "
// []", as in "Seiten&ansicht []".
QStringList entries(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            result << "-";
        else if (action->menu())
            result << action->text() + " ›";
        else
            result << action->text() + " [" + action->shortcut().toString() + "]";
    }
    return result;
}

// The titles are checked first because the menus[0] to menus[5] lookups below rely on the menu bar
// keeping exactly this order.
TEST_F(CommandsTest, MenusListEveryCommandInOrder)
{
    start();
    const QList<QAction*> menus = window().menuBar()->actions();
    QStringList titles;
    for (const QAction* menu : menus)
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Einfügen", "&Berechnen", "&Ansicht", "E&instellungen", "&?"}));

    EXPECT_EQ(entries(menus[0]->menu()),
              (QStringList{"&Neu [Ctrl+N]", "Ö&ffnen [Ctrl+O]", "&Speichern [Ctrl+S]",
                           "Speichern &unter [F12]", "-", "&Drucken [Ctrl+P]", "Als &PDF speichern... []",
                           "Seiten&ansicht []", "Aus&wertung als zweite Seite []", "-", " []", " []", " []",
                           " []", "-", "&Beenden [Alt+F4]"}));
    EXPECT_EQ(entries(menus[1]->menu()), (QStringList{"&k-Wert ›", "&eigener k-Wert [Ctrl+E]", "-",
                                                      "alten k-Wert &zurückholen [Ctrl+Z]"}));
    // The k-value submenu is the first action of the Einfügen menu. Only its first three entries
    // are compared by text and the rest only by count, since the numbered captions can come from
    // the settings' preset names.
    const QMenu* kValue = menus[1]->menu()->actions()[0]->menu();
    EXPECT_EQ(entries(kValue).mid(0, 3),
              (QStringList{"nach &WSVO95 [Ctrl+W]", "-", "&1  sehr gute (Niedrigenergiehaus) [Ctrl+1]"}));
    EXPECT_EQ(kValue->actions().size(), 7);
    EXPECT_EQ(entries(menus[2]->menu()),
              (QStringList{"&HEIZLAST [F11]", "-", "&k/R-Wert [F3]", "k/&R-Umwandlung [F4]",
                           "&Fensterfläche [F5]", "&Dachfläche/-volumen [F6]"}));
    EXPECT_EQ(entries(menus[3]->menu()),
              (QStringList{"&Einzelergebnisse [F2]", "A&uswertung [Shift+F2]", "&Gebäudeinfo [F7]",
                           "&Willkommensfenster  [Ctrl+I]", "-", "&alle Fenster schließen [Ctrl+Y]", "-",
                           "&Symbolleiste anzeigen [Ctrl+A]"}));
    EXPECT_EQ(entries(menus[4]->menu()),
              (QStringList{"&Vorgaben / Gebäude-Werte [F8]", "&k-Wert Buttons [F10]", "-",
                           "&Programmoptionen [F9]", "-", "&Sensible Werte [Shift+F9]"}));
    EXPECT_EQ(entries(menus[5]->menu()), (QStringList{"&Programminfo [F1]", "-", "&Systeminfo [Ctrl+F1]"}));
}

// Right after start no file has been opened, so each of the four recent-file commands stays hidden
// while the other listed commands are enabled.
TEST_F(CommandsTest, EveryCommandIsOfferedAndRecentFilesWaitForAFile)
{
    start();
    for (const char* name : {"AVorgaben", "Ak_Buttons", "AAllgemein", "ANeu", "AOeffnen", "ASpeichern",
                             "ASpeichernUnter", "AEinzelergebnisse", "AGebaeudeinfo", "StartInfo", "Ak_Wert",
                             "AkRUmwandlung", "AFensterflaeche", "AInfo", "AUmgebungsinfo", "ASensibleEin"})
        EXPECT_TRUE(command(name)->isEnabled()) << name;
    for (const char* name : {"ADatei1", "ADatei2", "ADatei3", "ADatei4"})
        EXPECT_FALSE(command(name)->isVisible()) << name;
    const QList<QAction*> file = window().menuBar()->actions()[0]->menu()->actions();
    // Index size()-2 works only because the File menu ends with a separator followed by
    // "&Beenden", as the menu test above expects.
    EXPECT_FALSE(file[file.size() - 2]->isVisible()); // the separator above "Beenden"
    EXPECT_TRUE(command("ABeenden")->isEnabled());
}

// Toolbar actions are listed by object name, with "-" for separators. The single unnamed action
// after AGebaeudeinfo appears as an empty string.
TEST_F(CommandsTest, ToolBarShowsTheCommandsWithTheirHints)
{
    start();
    QStringList order;
    for (const QAction* action : control<QToolBar>("toolBar")->actions())
        order << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(order, (QStringList{"ANeu",
                                  "AOeffnen",
                                  "ASpeichern",
                                  "-",
                                  "ADrucken",
                                  "-",
                                  "Ak_Einfg_alter",
                                  "Ak_Einfg_eigener",
                                  "Ak_Einfg_wsvo",
                                  "Ak_Einfg_1",
                                  "Ak_Einfg_2",
                                  "Ak_Einfg_3",
                                  "Ak_Einfg_4",
                                  "Ak_Einfg_5",
                                  "-",
                                  "AkRUmwandlung",
                                  "Ak_Wert",
                                  "-",
                                  "AEinzelergebnisse",
                                  "AAuswertung",
                                  "-",
                                  "AGebaeudeinfo",
                                  "",
                                  "-",
                                  "AVorgaben",
                                  "AInfo",
                                  "ABeenden"}));
    EXPECT_EQ(command("Ak_Einfg_wsvo")->toolTip(), "k-Werte nach Wärmeschutzverordung95 einfügen");
    EXPECT_EQ(command("Ak_Einfg_1")->toolTip(), "sehr gute (Niedrigenergiehaus) k-Werte einfügen");
    EXPECT_EQ(command("Ak_Wert")->toolTip(), "k-Wert-Berechnung");
    // Every named, non-separator toolbar action must carry an icon. The unnamed action is exempt
    // because of the isEmpty check.
    for (QAction* action : control<QToolBar>("toolBar")->actions())
        EXPECT_TRUE(action->isSeparator() || action->objectName().isEmpty() || !action->icon().isNull())
            << action->objectName().toStdString();
}

// PresetName[0] drives Ak_Einfg_1 and PresetName[1] drives Ak_Einfg_2. Each caption becomes "&N
// name" and each hint becomes "name k-Werte einfügen".
TEST_F(CommandsTest, PresetNamesBecomeCaptionsAndHints)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.PresetName[0] = "Altbau";
    settings.PresetName[1] = "Fenster & Türen";
    start(settings);
    EXPECT_EQ(command("Ak_Einfg_1")->text(), "&1  Altbau");
    EXPECT_EQ(command("Ak_Einfg_1")->toolTip(), "Altbau k-Werte einfügen");
    // In the caption the "&" is doubled so Qt shows a literal ampersand instead of a mnemonic. The
    // tooltip keeps a single one.
    EXPECT_EQ(command("Ak_Einfg_2")->text(), "&2  Fenster && Türen"); // shows one "&"
    EXPECT_EQ(command("Ak_Einfg_2")->toolTip(), "Fenster & Türen k-Werte einfügen");
}

TEST_F(CommandsTest, PresetInsertsAndTakeBackRestoresTheTypedValues)
{
    start();
    typeExample1();
    // The take-back must start unavailable; otherwise the later check that the preset enabled it
    // would prove nothing.
    ASSERT_FALSE(command("Ak_Einfg_alter")->isEnabled());
    // Ctrl+4 from within an input reaches the window's command.
    QTest::keyClick(edit(InputId::Length), Qt::Key_4, Qt::ControlModifier);
    const SettingsRecord& s = session().settings;
    // Expected texts are built with the same "%0.2f" formatting from the settings' fourth preset
    // (index 3, chosen by Ctrl+4), so the test does not hard-code the preset numbers.
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), formatNumber("%0.2f", s.PresetKOuterWall[3]));
    EXPECT_EQ(edit(InputId::KRoof)->text(), formatNumber("%0.2f", s.PresetKRoof[3]));
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), formatNumber("%0.2f", s.PresetRGroundWall[3]));
    EXPECT_EQ(session().building.KWindow, s.PresetKWindow[3]);
    EXPECT_EQ(window().flags().InsertedPreset, 4);
    EXPECT_TRUE(command("Ak_Einfg_alter")->isEnabled());

    // Ctrl+Z triggers the take-back, which restores the example's typed values. The load goes back
    // to 5,96 kW, and the take-back is disabled again once used.
    QTest::keyClick(edit(InputId::Length), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit(InputId::KOuterWall)->text(), "0,50");
    EXPECT_EQ(edit(InputId::KWindow)->text(), "1,30");
    EXPECT_EQ(edit(InputId::RFloor)->text(), "1,00");
    EXPECT_EQ(edit(InputId::KRoof)->text(), "0,30");
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW");
    EXPECT_FALSE(command("Ak_Einfg_alter")->isEnabled());
}

TEST_F(CommandsTest, TypingAfterAPresetMakesTheTypedValuesTheOnesToReturnTo)
{
    start();
    typeExample1();
    command("Ak_Einfg_wsvo")->trigger();
    ASSERT_TRUE(command("Ak_Einfg_alter")->isEnabled());
    // Retyping a field after a preset disables the take-back. Index 1 of the remembered values
    // then holds the newly typed window k-value of 1.1.
    retype(InputId::KWindow, "1.1");
    EXPECT_FALSE(command("Ak_Einfg_alter")->isEnabled());
    EXPECT_EQ(window().rememberedValues()[1], 1.1f);
    // With the take-back unavailable, Ctrl+Z is the input's own undo again.
    QTest::keyClick(edit(InputId::KWindow), Qt::Key_Z, Qt::ControlModifier);
    // Because the window's take-back is disabled, Ctrl+Z reaches the line edit's own undo, so the
    // text changes away from "1,1".
    EXPECT_NE(edit(InputId::KWindow)->text(), "1,1");
}

// Only the dimensions are typed before Ak_Einfg_eigener is triggered. That sets InsertedPreset to
// 7 and moves focus to the window-area field, which is still empty.
TEST_F(CommandsTest, PresetMovesTheFocusToAnEmptyWindowArea)
{
    start();
    type(InputId::Length, "10");
    type(InputId::Width, "8");
    type(InputId::HeatedHeight, "5");
    command("Ak_Einfg_eigener")->trigger();
    EXPECT_TRUE(edit(InputId::WindowArea)->hasFocus());
    EXPECT_EQ(window().flags().InsertedPreset, 7);
}

// Without auto-calc, the button stays disabled until the inputs are complete. The result panel
// stays empty until the button is clicked.
TEST_F(CommandsTest, WithoutAutoCalcTheButtonCalculatesAndTheChecksSpeak)
{
    startWithoutAutoCalc();
    auto* button = control<QPushButton>("calculateButton");
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(control("autoCalcPanel")->isVisible());
    EXPECT_FALSE(button->isEnabled());
    typeExample1();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(text("buildingLoadPanel"), "");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW");
    EXPECT_TRUE(dialogs.script.shown.empty());

    // Window check and the first plausibility failure, both with their messages; the k-value is reset.
    retype(InputId::WindowArea, "200");
    // A window area of 200 exceeds the 198 m² outer wall area, and a k-value of 12 exceeds the
    // limit of 10. F11 runs the calculation, which shows both messages in that order and does not
    // report RFloor. The building's KWindow is reset to 0 while the field keeps "12" and takes
    // focus.
    retype(InputId::KWindow, "12");
    retype(InputId::RFloor, "25");
    QTest::keyClick(edit(InputId::RFloor), Qt::Key_F11);
    ASSERT_EQ(dialogs.script.shown.size(), 2u);
    EXPECT_EQ(dialogs.script.shown[0].text, "Die Fensterfläche ist größer als die Außenwandfläche (198 m²).");
    EXPECT_EQ(dialogs.script.shown[1].text, "Der k-Wert der Fenster ist unrealistisch groß (>10)");
    EXPECT_EQ(dialogs.script.shown[1].caption, "Eingabe überprüfen");
    EXPECT_EQ(session().building.KWindow, 0.0f);
    EXPECT_EQ(edit(InputId::KWindow)->text(), "12");
    EXPECT_TRUE(edit(InputId::KWindow)->hasFocus());
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW"); // earlier results stay
}

// While auto-calc is on, the AHLBerechnen command is disabled. Unchecking the box clears
// AutoCalcActive, shows the button and enables the command; checking it again brings the panel
// back with the same result.
TEST_F(CommandsTest, SwitchingAutoCalcSwapsPanelAndButton)
{
    start();
    typeExample1();
    auto* check = control<QAbstractButton>("autoCalcCheckBox");
    EXPECT_TRUE(check->isChecked());
    EXPECT_FALSE(command("AHLBerechnen")->isEnabled());
    check->click();
    EXPECT_FALSE(window().flags().AutoCalcActive);
    EXPECT_TRUE(control("calculateButton")->isVisible());
    EXPECT_TRUE(command("AHLBerechnen")->isEnabled());
    check->click();
    EXPECT_TRUE(control("autoCalcPanel")->isVisible());
    EXPECT_FALSE(control("calculateButton")->isVisible());
    EXPECT_EQ(text("buildingLoadPanel"), "5,96 kW");
}

TEST_F(CommandsTest, EscapeAsksBeforeClosing)
{
    start();
    int questions = 0;
    // The stub counts calls, requires the closing flag, and returns false so closing is refused at
    // the save question.
    window().setSafetyQuestion([&](bool closing) {
        ++questions;
        EXPECT_TRUE(closing);
        return false; // the user cancels the save question
    });
    // Scripted answers are used in order. The first Escape gets No, so the window stays and the
    // safety question is never reached. The second gets Yes, which reaches the stub, and its false
    // keeps the window open.
    dialogs.script.answers = {MessageAnswer::No, MessageAnswer::Yes};
    QTest::keyClick(edit(InputId::Length), Qt::Key_Escape);
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0],
              (Message{"Programm beenden?", "ESC gedrückt", MessageIcon::Warning, MessageButtons::YesNo}));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(window().isVisible());

    QTest::keyClick(edit(InputId::Length), Qt::Key_Escape);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(window().isVisible());

    // The stub is cleared so that close() can succeed at the end.
    window().setSafetyQuestion({});
    EXPECT_TRUE(window().close());
}

TEST_F(CommandsTest, ToolBarSwitchMovesTheInputsAndIsSaved)
{
    SettingsRecord settings = exampleSettings(programDir());
    start(settings);
    // Showing the window normally at its size hint, then processing events, gives a settled layout
    // against which toolbar-height shifts can be measured exactly.
    window().showNormal();
    window().resize(window().sizeHint());
    QApplication::processEvents();
    QWidget* inputs = control("inputPanel");
    const int top = inputs->mapTo(&window(), QPoint(0, 0)).y();
    const int height = window().height();
    const int toolBarHeight = control("toolBar")->height();

    // Ctrl+A hides the toolbar. The window shrinks by exactly the toolbar's height, and the inputs
    // move up by the same amount.
    QTest::keyClick(edit(InputId::Length), Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(control("toolBar")->isVisible());
    EXPECT_EQ(window().height(), height - toolBarHeight);
    EXPECT_EQ(inputs->mapTo(&window(), QPoint(0, 0)).y(), top - toolBarHeight);
    EXPECT_FALSE(command("ASymbolleisteAnzeigen")->isChecked());
    SettingsRecord saved;
    // The settings are read back from the program directory into a fresh record, proving the
    // switch was written to disk and not just kept in memory.
    loadSettings(saved, programDir(), dialogs);
    EXPECT_FALSE(saved.ShowToolbar);

    command("ASymbolleisteAnzeigen")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window().height(), height);
    EXPECT_EQ(inputs->mapTo(&window(), QPoint(0, 0)).y(), top);
}

TEST_F(CommandsTest, MaximisedOnANarrowScreenTheFormScrolls)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.StartMaximized = true;
    start(settings);
    const QSize screen = window().screen()->geometry().size();
    // This is a precondition: the test only means something when the screen is narrower than the
    // form's preferred width.
    ASSERT_LT(screen.width(),
              control("formScrollArea")->sizeHint().width()); // the offscreen screen is narrow
    window().hide();
    // The window is hidden and then shown through showPlaced, so the maximised placement is
    // applied again after start.
    window().showPlaced();
    // Layout settles asynchronously; slow (sanitizer) builds need more than a fixed pause.
    auto* scroll = control<QScrollArea>("formScrollArea");
    // The condition is polled for up to 5000 ms. It requires the window to be maximised, no wider
    // than the screen, and showing the horizontal scroll bar.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window().isMaximized() && window().width() <= screen.width() &&
                   scroll->horizontalScrollBar()->isVisible();
        },
        5000));
    EXPECT_TRUE(window().isMaximized());
    EXPECT_LE(window().width(), screen.width());
    // The form gives way down to its minimum, then scrolls.
    QWidget* form = scroll->widget();
    // The form may not shrink below its minimum size hint. Staying wider than the viewport is what
    // forces the horizontal scroll.
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    EXPECT_GT(form->width(), scroll->viewport()->width());
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
}

TEST_F(CommandsTest, CloseAllWindowsClosesTheRegisteredOnes)
{
    start();
    // These are two plain widgets owned by the test; only the first is shown, so the command must
    // also leave the hidden one closed.
    QWidget first, second;
    window().registerAuxiliaryWindow(&first);
    window().registerAuxiliaryWindow(&second);
    first.show();
    // Making the main window active lets the Ctrl+Y shortcut reach its command.
    QApplication::setActiveWindow(&window());
    QTest::keyClick(edit(InputId::Length), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(CommandsTest, WindowEnlargementAsksToEndTheProgram)
{
    start();
    // The single scripted No answer declines ending the program, so exactly one message appears
    // and the window stays open.
    dialogs.script.answers = {MessageAnswer::No};
    window().askToEndAfterEnlargementChange();
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].caption, "Formularvergrößerung");
    EXPECT_TRUE(window().isVisible());
}

} // namespace
