// The variant comparison through the main window: choosing the file, following every keystroke, swapping
// the reference, closing, and the page as a PDF.

#include "../main_window_fixture.h"
#include "model/building_record.h"
#include "support/worked_examples.h"
#include "ui/comparison/comparison_commands.h"
#include "ui/comparison/comparison_window.h"
#include "ui/program_commands.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace orv::test {
namespace {

class ComparisonWindowTest : public MainWindowTest
{
  protected:
    ComparisonCommands& commands() { return app->commands().comparison(); }
    ComparisonWindow* comparisonWindow() { return commands().comparisonWindow(); }

    QString writeBuilding(const QString& name, const QByteArray& bytes)
    {
        const QString path = programDir() + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Ctrl+Shift+V in the main window, the file dialog answered with `path`.
    void compareWith(const QString& path)
    {
        dialogs.script.files = {path};
        QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The cells of the row whose caption starts with `caption`: reference, variant, change, percent.
    QStringList row(const QString& caption)
    {
        QTableWidget* table = comparisonWindow()->table();
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text().startsWith(caption))
                return {table->item(r, 1)->text(), table->item(r, 2)->text(), table->item(r, 3)->text(),
                        table->item(r, 4)->text()};
        ADD_FAILURE() << "no row " << caption.toStdString();
        return {};
    }
};

TEST_F(ComparisonWindowTest, TypingInTheMainWindowUpdatesTheVariantColumn)
{
    start();
    QAction* print = window().findChild<QAction*>("AVergleichDrucken");
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());

    compareWith(writeBuilding("Bestand.orv", encodeBuilding(withInformation(workedExample1()))));
    ASSERT_NE(comparisonWindow(), nullptr);
    ASSERT_TRUE(comparisonWindow()->isVisible());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(dialogs.script.fileRequests.back().title, "Gebäudedatei zum Vergleich öffnen");
    EXPECT_EQ(comparisonWindow()->referenceField()->text(), "Haus Meier");
    EXPECT_EQ(comparisonWindow()->variantField()->text(), "Neues Gebäude – Eingaben unvollständig");
    EXPECT_EQ(row("Norm-Heizlast"), QStringList({"5,96", "–", "", ""}));

    typeExample1();
    EXPECT_EQ(comparisonWindow()->variantField()->text(), "Neues Gebäude");
    EXPECT_EQ(row("Norm-Heizlast"), QStringList({"5,96", "5,96", "0,00", "0,0 %"}));
    EXPECT_EQ(row("Fenster"), QStringList({"832", "832", "0", "0,0 %"}));

    // New windows: k 1,3 -> 0,65 halves their loss, and the row moves to the top of the parts.
    retype(InputId::KWindow, "0.65");
    EXPECT_EQ(row("Fenster"), QStringList({"832", "416", "-416", "-50,0 %"}));
    EXPECT_EQ(row("Transmissionsheizlast"), QStringList({"5,12", "4,70", "-0,42", "-8,1 %"}));
    EXPECT_TRUE(comparisonWindow()->table()->item(4, 0)->text().startsWith("Fenster"));
    if (const QString path = qEnvironmentVariable("ORVENNA_SCREENSHOT_COMPARISON"); !path.isEmpty()) {
        comparisonWindow()->resize(comparisonWindow()->sizeHint());
        QApplication::processEvents();
        EXPECT_TRUE(comparisonWindow()->grab().save(path));
        dialogs.script.files = {path + ".pdf"};
        commands().saveComparisonAsPdf();
    }

    // One key more and the variant has no results: the reason shows and the differences go.
    retype(InputId::KWindow, "");
    EXPECT_EQ(comparisonWindow()->variantField()->text(), "Neues Gebäude – Eingaben unvollständig");
    EXPECT_EQ(row("Fenster"), QStringList({"832", "–", "", ""}));
    // The file is only looked at: the open building stays the one typed.
    EXPECT_EQ(session().file.CurrentFileName, "Neues Gebäude");
}

TEST_F(ComparisonWindowTest, SwapMakesTheOpenBuildingTheReferenceAndClosingForgetsTheFile)
{
    start();
    typeExample1();
    BuildingRecord newWindows = workedExample1();
    newWindows.KWindow = 0.65f;
    const QString file = writeBuilding("Fenster neu.orv", encodeBuilding(newWindows));
    compareWith(file);
    ASSERT_NE(comparisonWindow(), nullptr);
    EXPECT_EQ(comparisonWindow()->referenceField()->text(), "Fenster neu");
    EXPECT_EQ(row("Fenster"), QStringList({"416", "832", "+416", "+100,0 %"}));

    QTest::mouseClick(comparisonWindow()->swapButton(), Qt::LeftButton);
    EXPECT_FALSE(commands().fileIsReference());
    EXPECT_EQ(comparisonWindow()->referenceField()->text(), "Neues Gebäude");
    EXPECT_EQ(comparisonWindow()->variantField()->text(), "Fenster neu");
    EXPECT_EQ(row("Fenster"), QStringList({"832", "416", "-416", "-50,0 %"}));
    // Typing still goes to the open building, now the reference.
    retype(InputId::KWindow, "1.95");
    EXPECT_EQ(row("Fenster"), QStringList({"1.248", "416", "-832", "-66,7 %"}));

    // The page as a PDF, then Escape closes the window and the file is forgotten.
    const QString pdf = programDir() + "vergleich.pdf";
    dialogs.script.files = {pdf};
    for (QPushButton* button : comparisonWindow()->findChildren<QPushButton*>())
        if (button->text() == "Als &PDF speichern …")
            QTest::mouseClick(button, Qt::LeftButton);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));

    QTest::keyClick(comparisonWindow(), Qt::Key_Escape);
    EXPECT_FALSE(comparisonWindow()->isVisible());
    EXPECT_TRUE(commands().comparison().rows.empty());
    EXPECT_FALSE(window().findChild<QAction*>("AVergleichDrucken")->isEnabled());
    retype(InputId::KWindow, "1.3"); // nothing to follow any more
    EXPECT_TRUE(commands().comparison().rows.empty());

    // Opened again, it asks for a file and compares from the start, the file as the reference.
    compareWith(file);
    EXPECT_TRUE(comparisonWindow()->isVisible());
    EXPECT_TRUE(commands().fileIsReference());
    EXPECT_EQ(row("Fenster"), QStringList({"416", "832", "+416", "+100,0 %"}));
}

TEST_F(ComparisonWindowTest, FilesAreReadWithTheMessagesOfOpen)
{
    start();
    QAction* compare = window().findChild<QAction*>("AVergleichen");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QMenu* file = window().menuBar()->actions().front()->menu();
    const QList<QAction*> entries = file->actions();
    ASSERT_TRUE(entries.contains(compare));
    EXPECT_EQ(entries[entries.indexOf(compare) - 1], command("AOeffnen"));

    // Too short: the read error of "Öffnen", and no window.
    compareWith(writeBuilding("kurz.orv", QByteArray(100, '\0')));
    EXPECT_EQ(dialogs.script.texts(), QStringList{"Fehler bei Dateizugriff."});
    EXPECT_EQ(comparisonWindow(), nullptr);
    // Cancelled: nothing.
    dialogs.script.files = {std::nullopt};
    compare->trigger();
    EXPECT_EQ(comparisonWindow(), nullptr);

    // Longer than a building file: the notice of "Öffnen", then compared all the same.
    const QString foreign =
        writeBuilding("fremd.orv", encodeBuilding(workedExample1()) + QByteArray(10, 'x'));
    compareWith(foreign);
    ASSERT_EQ(dialogs.script.shown.size(), 2u);
    EXPECT_TRUE(dialogs.script.shown.back().text.startsWith("Die Datei " + foreign +
                                                            " ist keine Gebäudedatei dieses Programms."));
    ASSERT_NE(comparisonWindow(), nullptr);
    EXPECT_EQ(row("Norm-Heizlast")[0], "5,96");
    EXPECT_EQ(session().file.CurrentFileName, "Neues Gebäude");
}

TEST_F(ComparisonWindowTest, RecentFilesAreOfferedAndReadAsTheirEntriesRead)
{
    start();
    const QString good = writeBuilding("Bestand.orv", encodeBuilding(workedExample1()));
    const QString damaged = writeBuilding("kurz.orv", QByteArray(100, '\0'));
    SettingsRecord& s = session().settings;
    s.RecentFiles = {good, damaged, "LEER", "LEER"};
    s.RecentCaptions = {"Bestand", "kurz", "", ""};

    auto* recent = window().findChild<QMenu*>("compareRecentMenu");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    QStringList texts;
    for (QAction* entry : recent->actions())
        texts << entry->text();
    EXPECT_EQ(texts, QStringList({"&1  Bestand", "&2  kurz"}));

    // The recent entry's own message for a file that cannot be read.
    recent->actions()[1]->trigger();
    EXPECT_EQ(dialogs.script.texts(), QStringList{"FEHLER! Datei " + damaged + " ist nicht lesbar."});
    EXPECT_EQ(comparisonWindow(), nullptr);

    recent->actions()[0]->trigger();
    ASSERT_NE(comparisonWindow(), nullptr);
    EXPECT_EQ(comparisonWindow()->referenceField()->text(), "Bestand");
    EXPECT_EQ(row("Fenster")[0], "832");
}

} // namespace
} // namespace orv::test
