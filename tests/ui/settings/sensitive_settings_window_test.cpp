// The sensitive settings through the real program: the password prompt, the window, saving and cancelling.

#include "ui/main_window_fixture.h"

#include "ui/info/info_commands.h"
#include "ui/program_commands.h"
#include "ui/settings/sensitive_settings_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;
using namespace orv::test;
using F = SensitiveField;

namespace {

// Drives the sensitive settings window through the main window's key handling. Password answers
// and message box replies come from the queued entries in dialogs.script, which are taken in the
// order the dialogs appear.
class SensitiveSettingsTest : public MainWindowTest
{
  protected:
    // Shift+F9 with `answer` typed into the prompt; no answer: the prompt is cancelled.
    void askPassword(std::optional<QString> answer)
    {
        // The answer has to be queued before the key press, because the prompt opens and reads its
        // reply while keyClick is being handled.
        dialogs.script.inputs.push_back(std::move(answer));
        // Shift+F9 goes to the Length input, so the main window handles the shortcut as it would a
        // key pressed in a focused field.
        QTest::keyClick(edit(InputId::Length), Qt::Key_F9, Qt::ShiftModifier);
    }
    SensitiveSettingsWindow* openWindow()
    {
        // The later tests show that a lowercase answer or one with a trailing space does not open
        // the window, so only an exact match opens it.
        askPassword(QStringLiteral("KORVELIN"));
        // findChild gives nullptr when no window opened. The EXPECT records that failure, and
        // callers still ASSERT before they use the pointer.
        auto* w = window().findChild<SensitiveSettingsWindow*>();
        EXPECT_NE(w, nullptr);
        return w;
    }
    void retypeIn(QLineEdit* edit, const QString& keys)
    {
        // Focus and selectAll come first so that keyClicks replaces the whole text instead of
        // appending, and the field's key filter sees each character as it is typed.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    // Runs the deletion of a closed window.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QByteArray settingsFile() const
    {
        // The raw bytes let tests prove the file is unchanged. A file that cannot be opened yields
        // an empty array, which differs from any non-empty snapshot.
        QFile file(settingsFilePath(programDir()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SensitiveSettingsTest, PresetPasswordOpensTheWindowAndAnotherPromptOnlyRaisesIt)
{
    // The preset password and an increase of 3 let the test check both the text pre-filled in the
    // prompt and the window's first field.
    SettingsRecord settings = exampleSettings(programDir());
    settings.PresetPassword = "KORVELIN";
    settings.LoadIncreasePercent = 3;
    start(settings);

    SensitiveSettingsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    // The script records one title and one default for each prompt shown, so single-entry lists
    // prove that exactly one prompt appeared.
    EXPECT_EQ(dialogs.script.inputPrompts, QStringList{"Sensible Funktionen - Version 1.2"});
    EXPECT_EQ(dialogs.script.inputDefaults, QStringList{"KORVELIN"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Sensible Einstellungen");
    const QRect main = window().frameGeometry();
    // The window sits 68 pixels below the main window's frame top and is centred on it
    // horizontally. The tolerance of 1 allows for rounding when the width difference is odd.
    EXPECT_EQ(w->frameGeometry().top(), main.top() + 68);
    EXPECT_LE(std::abs(w->frameGeometry().center().x() - main.center().x()), 1);
    EXPECT_EQ(w->focusWidget(), w->edit(F::LoadIncreasePercent));
    EXPECT_EQ(w->edit(F::LoadIncreasePercent)->text(), "3");
    // Air density is shown with a decimal comma and two decimals, while the increase is shown as a
    // plain integer.
    EXPECT_EQ(w->edit(F::AirDensity)->text(), "1,22");
    EXPECT_TRUE(w->passwordBox()->isChecked());
    EXPECT_TRUE(w->plausibilityBox()->isChecked());

    // Every input is announced by its label.
    for (int i = 0; i < kSensitiveFieldCount; ++i) {
        // F(i) turns the loop index into a field, so the fields must be numbered from 0 to
        // kSensitiveFieldCount - 1.
        QLineEdit* input = w->edit(F(i));
        bool labelled = false;
        for (const QLabel* label : w->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == input;
        EXPECT_TRUE(labelled) << input->objectName().toStdString();
    }

    // The increase takes digits only.
    retypeIn(w->edit(F::LoadIncreasePercent), "a1-,x2");
    // The key filter drops the letters, the minus and the comma, so "a1-,x2" leaves "12".
    EXPECT_EQ(w->edit(F::LoadIncreasePercent)->text(), "12");

    // The screenshot is taken only when the environment variable names a path. The field goes back
    // to "12" afterwards, so the check on the raised window below still holds.
    if (const QString path = qEnvironmentVariable("ORVENNA_SCREENSHOT_SENSITIVE"); !path.isEmpty()) {
        w->edit(F::LoadIncreasePercent)->setText("0");
        w->edit(F::LoadIncreasePercent)->selectAll();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(path));
        w->edit(F::LoadIncreasePercent)->setText("12");
    }

    // A second correct password while the window exists must reuse that window and not build
    // another.
    askPassword(QStringLiteral("KORVELIN"));
    EXPECT_EQ(window().findChildren<SensitiveSettingsWindow*>().size(), 1);
    EXPECT_EQ(w->edit(F::LoadIncreasePercent)->text(), "12"); // the same window, not set up again

    // Esc cancels the window and leaves the main window's question to the main window.
    QPointer<SensitiveSettingsWindow> gone = w;
    // Esc is sent to a field inside the window so that the window handles it. The main window must
    // not see the key, or it would start its own closing question.
    QTest::keyClick(w->edit(F::AirDensity), Qt::Key_Escape);
    // The window is deleted through a posted deferred-delete event, so that event has to run
    // before the QPointer can turn null.
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(window().isVisible());
    // Cancelling leaves the stored increase at 3, not the 12 typed into the field.
    EXPECT_EQ(session().settings.LoadIncreasePercent, 3);
    EXPECT_TRUE(dialogs.script.shown.empty());
}

TEST_F(SensitiveSettingsTest, OtherAnswersDoNothingOpenTheStateDisplayOrEndTheProgram)
{
    start();
    // With no preset password, the prompt's default is empty both times. An empty answer and a
    // cancelled prompt both leave everything as it was.
    askPassword(QString());    // empty
    askPassword(std::nullopt); // cancelled with nothing pre-filled
    EXPECT_EQ(dialogs.script.inputDefaults, (QStringList{"", ""}));
    EXPECT_EQ(window().findChild<SensitiveSettingsWindow*>(), nullptr);
    EXPECT_TRUE(window().isVisible());

    // This answer opens the state display, not the settings window.
    askPassword(QStringLiteral("qo#"));
    EXPECT_NE(app->commands().info().stateDisplay(), nullptr);
    EXPECT_EQ(window().findChild<SensitiveSettingsWindow*>(), nullptr);

    // A wrong password closes the window the normal way: the unsaved building is asked about first.
    typeExample1();
    // typeExample1 left unsaved building data, so the wrong password runs the normal close and
    // raises one save question. Cancel on that question keeps the program running.
    dialogs.script.answers = {MessageAnswer::Cancel};
    askPassword(QStringLiteral("korvelin"));
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, "Gebäudedaten wurden noch nicht gespeichert. Speichern?");
    EXPECT_TRUE(window().isVisible());

    dialogs.script.answers = {MessageAnswer::No};
    // The trailing space makes this a wrong password too. Answering No to saving lets the close
    // finish and hides the main window.
    askPassword(QStringLiteral("KORVELIN "));
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().findChild<SensitiveSettingsWindow*>(), nullptr);
}

TEST_F(SensitiveSettingsTest, SwitchingASafetyOffAsksFirst)
{
    start();
    SensitiveSettingsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    // Answers are used in order: No for the plausibility question, then Yes for the
    // delete-confirmation question.
    dialogs.script.answers = {MessageAnswer::No, MessageAnswer::Yes};
    w->plausibilityBox()->click();
    // Answering No takes the click back, so the box stays checked.
    EXPECT_TRUE(w->plausibilityBox()->isChecked());
    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    // The message text is split into lines by \r. The message carries a warning icon and Yes/No
    // buttons, with No as the default answer.
    EXPECT_EQ(
        dialogs.script.shown[0],
        (Message{"ACHTUNG!\rEs wird NICHT empfohlen, die Plausibilitätskontrolle abzuschalten,\rda sonst "
                 "unrealistische Eingaben zu falschen bzw. unrealistischen\rErgebnissen führen "
                 "können.\r\rWollen Sie die Plausibilitätskontrolle wirklich deaktivieren?",
                 "Plausibilitätskontrolle deaktivieren", MessageIcon::Warning, MessageButtons::YesNo,
                 MessageAnswer::No}));

    w->confirmDeleteBox()->click();
    // With Yes the click stands, so the box ends up unchecked.
    EXPECT_FALSE(w->confirmDeleteBox()->isChecked());
    ASSERT_EQ(dialogs.script.shown.size(), 2u);
    EXPECT_EQ(dialogs.script.shown[1].caption, "Sicherheitsabfrage deaktivieren");
    EXPECT_TRUE(
        dialogs.script.shown[1].text.endsWith("Wollen Sie die Sicherheitsabfrage wirklich abschalten?"));

    // Switching on, and the password box either way, ask nothing.
    w->confirmDeleteBox()->click();
    // Two clicks return the password box to its start state. The count still at two shows that
    // neither click asked anything.
    w->passwordBox()->click();
    w->passwordBox()->click();
    EXPECT_EQ(dialogs.script.shown.size(), 2u);
    EXPECT_TRUE(w->confirmDeleteBox()->isChecked());
}

TEST_F(SensitiveSettingsTest, StandardThenCancelKeepsOnlyThePresetPassword)
{
    // Clearing the preset password makes the window start with the password box unchecked.
    SettingsRecord settings = exampleSettings(programDir());
    settings.PresetPassword.clear();
    settings.AirDensity = 1.3f;
    settings.StartMaximized = true;
    start(settings);
    const QByteArray file = settingsFile();

    SensitiveSettingsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->passwordBox()->isChecked());
    // 1.3f is shown with two decimals, as "1,30".
    EXPECT_EQ(w->edit(F::AirDensity)->text(), "1,30");
    w->standardButton()->click();
    EXPECT_EQ(w->edit(F::AirDensity)->text(), "1,22");
    EXPECT_EQ(w->edit(F::GroundConductivity)->text(), "1,2");
    EXPECT_EQ(w->edit(F::OuterSurfaceResistance)->text(), "0,04");
    EXPECT_FALSE(w->findChild<QCheckBox*>("startMaximizedBox")->isChecked());
    EXPECT_TRUE(w->passwordBox()->isChecked());
    EXPECT_EQ(w->focusWidget(), w->edit(F::LoadIncreasePercent));
    // The standard button writes the preset password into the session settings immediately, not on
    // save.
    EXPECT_EQ(session().settings.PresetPassword, "KORVELIN"); // at once

    QPointer<SensitiveSettingsWindow> gone = w;
    // Cancel drops the other restored values (air density, start maximized), but the preset
    // password written earlier stays in the session. The file on disk is still byte-for-byte the
    // same as before.
    w->cancelButton()->click();
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(session().settings.PresetPassword, "KORVELIN");
    EXPECT_EQ(session().settings.AirDensity, 1.3f);
    EXPECT_TRUE(session().settings.StartMaximized);
    EXPECT_EQ(settingsFile(), file);

    // The next prompt offers it.
    askPassword(QString());
    // The preset password kept from the standard button is now offered as the prompt's default.
    EXPECT_EQ(dialogs.script.inputDefaults.last(), "KORVELIN");
}

TEST_F(SensitiveSettingsTest, SavingAnIncreaseRecalculatesAndShowsTheNoticeAtOnce)
{
    start();
    typeExample1();
    ASSERT_TRUE(window().flags().ResultsValid);
    // This is the load before the increase; the saved percentage must scale it.
    const float before = session().building.BuildingLoad;
    EXPECT_FALSE(control("loadIncreaseNotice")->isVisible());

    SensitiveSettingsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    QPointer<SensitiveSettingsWindow> gone = w;
    retypeIn(w->edit(F::LoadIncreasePercent), "5");
    w->saveButton()->click();
    settle();
    EXPECT_TRUE(gone.isNull());

    EXPECT_EQ(session().settings.LoadIncreasePercent, 5);
    EXPECT_EQ(readSettingsFile(settingsFilePath(programDir()))->LoadIncreasePercent, 5);
    // The whole building load is multiplied by 1 + 5/100. For example, 5,962 kW × 1,05 gives 6,26
    // kW in the panel after rounding to two decimals.
    EXPECT_NEAR(session().building.BuildingLoad, before * 1.05, 1e-4);
    EXPECT_EQ(text("buildingLoadPanel"), "6,26 kW"); // 5,962 · 1,05
    EXPECT_TRUE(control("loadIncreaseNotice")->isVisible());
    EXPECT_EQ(text("loadIncreaseNotice"), "Erhöhung der gesamten Gebäudeheizlast um 5 %");
    // The load panel turns red to show that the value has been raised.
    EXPECT_EQ(control("buildingLoadPanel")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(window().flags().ResultsValid);
    // No enlargement question appears, because the window-growth values did not change.
    EXPECT_TRUE(dialogs.script.shown.empty()); // no enlargement question
}

TEST_F(SensitiveSettingsTest, AConstantThatDoesNotConvertSavesNothing)
{
    start();
    typeExample1();
    // These snapshots of the encoded record, the file and the panel text show that a refused save
    // changes none of them, even though the first two fields were valid.
    const QByteArray record = encodeSettings(session().settings);
    const QByteArray file = settingsFile();
    const QString load = text("buildingLoadPanel");

    SensitiveSettingsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    retypeIn(w->edit(F::LoadIncreasePercent), "5");
    retypeIn(w->edit(F::AirDensity), "1,3");
    // "1,2,2" has two commas and cannot be converted, so the whole save is refused.
    retypeIn(w->edit(F::GroundConductivity), "1,2,2");
    w->saveButton()->click();
    settle();

    ASSERT_EQ(dialogs.script.shown.size(), 1u);
    EXPECT_EQ(dialogs.script.shown[0].text, "'1,2,2' ist kein gültiger Gleitkommawert");
    // The same window stays open, and focus moves to the field that failed to convert.
    EXPECT_EQ(window().findChild<SensitiveSettingsWindow*>(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->edit(F::GroundConductivity));
    EXPECT_EQ(encodeSettings(session().settings), record);
    EXPECT_EQ(settingsFile(), file);
    EXPECT_EQ(text("buildingLoadPanel"), load);
    EXPECT_FALSE(control("loadIncreaseNotice")->isVisible());
}

TEST_F(SensitiveSettingsTest, ChangedEnlargementOffersToEndTheProgram)
{
    start();
    // There are two rounds with different values, so each save counts as a change. No keeps the
    // program running, and Yes ends it.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SensitiveSettingsWindow* w = openWindow();
        ASSERT_NE(w, nullptr);
        retypeIn(w->edit(F::WindowGrowVertical), answer == MessageAnswer::No ? "20" : "30");
        // Earlier messages are cleared so that each round checks only its own question.
        dialogs.script.shown.clear();
        dialogs.script.answers = {answer};
        w->saveButton()->click();
        settle();
        ASSERT_EQ(dialogs.script.shown.size(), 1u);
        EXPECT_EQ(
            dialogs.script.shown[0],
            (Message{"Sie haben die Formularvergrösserung verändert.\rDiese Änderungen werden erst nach "
                     "dem\rNEU-Start des Programmes wirksam.\r\rMöchten Sie das Programm beenden?",
                     "Formularvergrößerung", MessageIcon::Warning, MessageButtons::YesNo}));
        // Answering Yes hides the main window; answering No leaves it visible.
        EXPECT_EQ(window().isVisible(), answer == MessageAnswer::No);
    }
    // The file holds the second round's value, so the save is written even when the answer ends
    // the program.
    EXPECT_EQ(readSettingsFile(settingsFilePath(programDir()))->WindowGrowVertical, 30);
}

} // namespace
