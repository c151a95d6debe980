// Labels name their inputs, accelerators reach them, results speak, the tab order follows the form,
// and hints are tool tips and status-bar texts that the hint switch can silence.

#include "main_window_fixture.h"

#include "ui/info/state_display.h"
#include "ui/results/single_results_window.h"
#include "ui/settings/sensitive_settings_window.h"
#include "ui/settings/settings_window.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolTip>

using namespace orv;
using namespace orv::test;

namespace {

// Adds helpers that read what the accessibility layer reports for a widget of the started main
// window.
class AccessibilityTest : public MainWindowTest
{
  protected:
    // Returns an empty string when Qt offers no accessible interface for the widget.
    QString accessible(QWidget* widget, QAccessible::Text what)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(what) : QString();
    }
    // The name of what assistive technology reports as the widget's label.
    static QString labelOf(QWidget* widget)
    {
        // Only the first label relation is used; a widget without one gives an empty name.
        const auto relations = QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
        return relations.isEmpty() ? QString() : relations.first().first->text(QAccessible::Name);
    }
};

TEST_F(AccessibilityTest, EveryInputIsNamedByItsLabel)
{
    start();
    // Each input's accessible name is its caption's text, including the colon, and each input must
    // also have a description.
    const struct
    {
        InputId id;
        const char* name;
    } cases[] = {{InputId::Length, "Länge:"},
                 {InputId::Width, "Breite:"},
                 {InputId::HeatedHeight, "beheizte Höhe:"},
                 {InputId::KOuterWall, "Außenwand:"},
                 {InputId::KWindow, "Fenster:"},
                 {InputId::RFloor, "R-Wert FB:"},
                 {InputId::KRoof, "Dach/Decke:"},
                 {InputId::Storeys, "beheizte Geschosse:"},
                 {InputId::WindowArea, "gesamte Fensterfläche:"},
                 {InputId::RoofArea, "Fläche Dach:"},
                 {InputId::RoofVolume, "Volumen:"},
                 {InputId::GableArea, "Fläche Giebel:"},
                 {InputId::RGroundWall, "R-Wert Wand:"},
                 {InputId::GroundWallHeight, "Höhe erdreichberührend:"}};
    for (const auto& c : cases) {
        EXPECT_EQ(accessible(edit(c.id), QAccessible::Name), QString::fromUtf8(c.name)) << c.name;
        EXPECT_FALSE(accessible(edit(c.id), QAccessible::Description).isEmpty()) << c.name;
    }
    EXPECT_EQ(accessible(control("designationInput"), QAccessible::Name), "Gebäudebezeichnung");
}

TEST_F(AccessibilityTest, AcceleratorsFocusTheirInputs)
{
    start();
    // The roof space is switched to heated before the keys are pressed, because the list includes
    // the roof volume input.
    control<QAbstractButton>("roofSpaceHeatedOption")->click();
    const struct
    {
        Qt::Key key;
        InputId id;
    } cases[] = {{Qt::Key_L, InputId::Length},       {Qt::Key_R, InputId::Width},
                 {Qt::Key_H, InputId::HeatedHeight}, {Qt::Key_W, InputId::RFloor},
                 {Qt::Key_C, InputId::KRoof},        {Qt::Key_G, InputId::Storeys},
                 {Qt::Key_M, InputId::WindowArea},   {Qt::Key_V, InputId::RoofVolume}};
    // Each key goes to whatever holds focus after the previous case, so the cases also show that
    // the accelerators work from any of these inputs.
    for (const auto& c : cases) {
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_TRUE(edit(c.id)->hasFocus()) << QKeySequence(c.key).toString().toStdString();
    }
}

// "beheiz&t" and "R-Wer&t Wand:" share Alt+T: the choice keeps it, also once the caption is enabled.
TEST_F(AccessibilityTest, AltTReachesTheHeatedCellarChoiceOnly)
{
    start();
    auto* heated = control<QAbstractButton>("cellarHeatedOption");
    QTest::keyClick(edit(InputId::Length), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(heated->isChecked()); // the only control with the letter: its click is animated
    EXPECT_TRUE(edit(InputId::RGroundWall)->hasFocus()) << "heating the cellar leads into its field";
    type(InputId::RGroundWall, "1,2");
    // Pressed again, Alt+T must neither uncheck the choice nor move focus into the cellar field,
    // and the value typed there stays.
    for (int press = 0; press < 3; ++press) {
        edit(InputId::Length)->setFocus();
        QTest::keyClick(edit(InputId::Length), Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(heated->isChecked()) << "press " << press;
        EXPECT_FALSE(edit(InputId::RGroundWall)->hasFocus()) << "press " << press;
    }
    EXPECT_EQ(edit(InputId::RGroundWall)->text(), "1,2");
}

TEST_F(AccessibilityTest, ResultPanelsExposeTheirTextAndHint)
{
    start();
    typeExample1();
    // The panel's name is the value it shows, and its hint is the description.
    EXPECT_EQ(accessible(control("buildingLoadPanel"), QAccessible::Name), "5,96 kW");
    EXPECT_EQ(accessible(control("buildingLoadPanel"), QAccessible::Description),
              "Heizlast (=Wärmebedarf) des gesamten Gebäudes");
    // The first line of the automatic calculation is still empty after example 1.
    EXPECT_EQ(accessible(control("autoCalcFirstLine"), QAccessible::Name), "");
}

// A screen reader announces a window only for a window or dialog role; a plain top-level widget is a
// "filler" to it. Being dialogs must not make Enter click a button.
TEST_F(AccessibilityTest, EveryOpenWindowIsAnnouncedAsAWindow)
{
    SettingsRecord settings = exampleSettings(programDir());
    settings.PresetPassword = "KORVELIN";
    start(settings);
    typeExample1();
    // Every key is sent to the length input, so each window is opened from the main form.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(edit(InputId::Length), key, modifiers);
    };
    press(Qt::Key_F2);
    // The two scripted entries are queued before the two Shift+F9 presses; the second matches the
    // preset password set above.
    dialogs.script.inputs = {QStringLiteral("qo#"), QStringLiteral("KORVELIN")};
    press(Qt::Key_F9, Qt::ShiftModifier);
    press(Qt::Key_F9, Qt::ShiftModifier);
    press(Qt::Key_F8);

    // Each of the four windows must exist, be visible and report the dialog role.
    const QList<QWidget*> windows = {
        window().findChild<SingleResultsWindow*>(), window().findChild<StateDisplay*>(),
        window().findChild<SensitiveSettingsWindow*>(), window().findChild<SettingsWindow*>()};
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Dialog)
            << w->objectName().toStdString();
    }
    // Counts every visible top-level widget, so any window other than these five would be caught
    // as well.
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        ++shown;
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(top)->role();
        EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog)
            << top->objectName().toStdString() << " has role " << role;
    }
    EXPECT_EQ(shown, 5) << "the main window and the four";

    // Enter in an input of the sensitive settings stores nothing and closes nothing.
    auto* sensitive = window().findChild<SensitiveSettingsWindow*>();
    // 7 is typed into the load increase field and Return is pressed; the stored setting must stay
    // 0 and the window must stay open.
    QLineEdit* increase = sensitive->edit(SensitiveField::LoadIncreasePercent);
    increase->setFocus();
    increase->selectAll();
    QTest::keyClicks(increase, "7");
    QTest::keyClick(increase, Qt::Key_Return);
    EXPECT_TRUE(sensitive->isVisible());
    EXPECT_EQ(session().settings.LoadIncreasePercent, 0);
}

// A value is read as what it shows, kept current, and its caption is announced as its label.
TEST_F(AccessibilityTest, ValuesAreReadAsShownWithTheirCaptionAsLabel)
{
    start();
    typeExample1();
    const struct
    {
        // The captions are compared exactly, including the trailing space after the ventilation
        // caption.
        const char* panel;
        const char* caption;
    } panels[] = {
        {"ventilationLoadPanel", "Lüftungsheizlast "}, {"transmissionLoadPanel", "Transmissionsheizlast"},
        {"buildingLoadPanel", "Gebäudeheizlast"},      {"specificLoadPanel", "spezifische Gebäudeheizlast"},
        {"baseAreaPanel", "Gebäudegrundfläche:"},      {"avRatioPanel", "A/V-Verhältnis:"}};
    // For each panel the accessible name must equal the panel's shown text, and its caption must
    // be announced as its label.
    for (const auto& c : panels) {
        EXPECT_EQ(accessible(control(c.panel), QAccessible::Name), text(c.panel)) << c.panel;
        EXPECT_EQ(labelOf(control(c.panel)), QString::fromUtf8(c.caption)) << c.panel;
    }

    QTest::keyClick(edit(InputId::Length), Qt::Key_F2);
    auto* single = window().findChild<SingleResultsWindow*>();
    ASSERT_NE(single, nullptr);
    const QList<QLabel*> labels = single->findChildren<QLabel*>();
    // A value label is recognised as one that shows the given text, has no buddy and is itself
    // labelled by a caption.
    const auto valueShowing = [&](const QString& shown) -> QLabel* {
        for (QLabel* label : labels)
            if (label->text() == shown && label->buddy() == nullptr && labelOf(label).size() > 0)
                return label;
        return nullptr;
    };
    // Values 4 and 7 are the window row and the transmission total.
    QLabel* windows = valueShowing(single->valueText(4));
    QLabel* total = valueShowing(single->valueText(7));
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(labelOf(windows), "Fenster:");
    EXPECT_EQ(labelOf(total), "Transmissionsheizlast QT:");
    EXPECT_EQ(accessible(total, QAccessible::Name), "5.119 W");
    const QString before = accessible(windows, QAccessible::Name);
    EXPECT_EQ(before, single->valueText(4));
    // Retyping the window k-value changes the shown value, and the accessible name must follow it.
    retype(InputId::KWindow, "2");
    EXPECT_NE(accessible(windows, QAccessible::Name), before);
    EXPECT_EQ(accessible(windows, QAccessible::Name), single->valueText(4));

    // The state display's counters likewise.
    dialogs.script.inputs = {QStringLiteral("qo#")};
    QTest::keyClick(edit(InputId::Length), Qt::Key_F9, Qt::ShiftModifier);
    auto* state = window().findChild<StateDisplay*>();
    ASSERT_NE(state, nullptr);
    // The current file's label must report its text as its name and be labelled by the "Name"
    // caption.
    auto* path = state->findChild<QLabel*>("CurrentFileName");
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->text().isEmpty());
    EXPECT_EQ(accessible(path, QAccessible::Name), path->text());
    EXPECT_EQ(labelOf(path), "Name");
}

TEST_F(AccessibilityTest, TabOrderFollowsTheForm)
{
    start();
    control<QAbstractButton>("roofSpaceHeatedOption")->click();
    control<QAbstractButton>("cellarHeatedOption")->click();
    edit(InputId::Length)->setFocus();
    QStringList order;
    // With both options switched on, 17 Tab presses pass through every input once, ending at the
    // automatic calculation check box.
    for (int i = 0; i < 17; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"lengthInput", "widthInput", "heatedHeightInput", "outerWallKInput",
                                  "windowKInput", "floorRInput", "roofKInput", "storeysInput",
                                  "windowAreaInput", "roofSpaceHeatedOption", "roofAreaInput",
                                  "roofVolumeInput", "gableAreaInput", "cellarHeatedOption",
                                  "groundWallRInput", "groundWallHeightInput", "autoCalcCheckBox"}));
}

TEST_F(AccessibilityTest, HintsAppearInTheStatusBarAndAsToolTipsUnlessSwitchedOff)
{
    // Hints are switched off from the start, so the status bar is checked first while the tool
    // tips are still silenced.
    SettingsRecord settings = exampleSettings(programDir());
    settings.ShowHelpTexts = false;
    start(settings);
    QWidget* wall = edit(InputId::KOuterWall);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(wall, &enter);
    EXPECT_EQ(control<QLabel>("statusText")->text(), "k-Wert der freistehenden Außenwand (b: Berechnen)");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wall, &leave);
    // Leaving the input keeps the hint in the status bar.
    EXPECT_EQ(control<QLabel>("statusText")->text(), "k-Wert der freistehenden Außenwand (b: Berechnen)");

    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), wall->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(wall, &help);
    // While hints are off, a tool-tip request shows nothing.
    EXPECT_FALSE(QToolTip::isVisible());

    // Changing the setting alone is not enough; the window must apply it before the next request
    // shows the tip.
    session().settings.ShowHelpTexts = true;
    window().applyHelpTextsSetting();
    QApplication::sendEvent(wall, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "k-Wert der freistehenden Außenwand (b: Berechnen)");
    // The tip is hidden again so that it cannot stay visible into later tests.
    QToolTip::hideText();
}

} // namespace
