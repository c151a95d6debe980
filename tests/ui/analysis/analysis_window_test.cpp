// The analysis window through the main window: its commands, following every keystroke, the heat pump's
// points, and the analysis as the report's optional second page.

#include "../main_window_fixture.h"
#include "ui/analysis/analysis_commands.h"
#include "ui/analysis/analysis_window.h"
#include "ui/program_commands.h"

#include "files/building_file.h"
#include "ui/input_edit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>

namespace orv::test {
namespace {

// Fixture whose helpers reach the analysis window only through the main window's commands, then
// read its two tables and type into its fields key by key.
class AnalysisWindowTest : public MainWindowTest
{
  protected:
    // Triggering the command and then asking the analysis commands for the window also checks that
    // the command registered it. EXPECT_NE records a failure without stopping the test, so callers
    // that dereference the result at once guard it with ASSERT_NE themselves.
    AnalysisWindow* open()
    {
        command("AAuswertung")->trigger();
        AnalysisWindow* w = app->commands().analysis().analysisWindow();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // A missing item reads as an empty string, so a cell that was never filled and a cell that was
    // emptied compare alike against "".
    static QString cell(QTableWidget* table, int row, int column)
    {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // The value beside a caption in the figures table; empty when the caption is not there.
    static QString figure(AnalysisWindow* w, const QString& caption)
    {
        // Scans column 0 from the top, so the first row with that caption wins; rows of other
        // captions are skipped.
        for (int row = 0; row < w->figuresTable()->rowCount(); ++row)
            if (cell(w->figuresTable(), row, 0) == caption)
                return cell(w->figuresTable(), row, 1);
        return {};
    }
    // Clears and retypes the four heat-pump fields in index order, each by Backspace over a full
    // selection and then single key clicks, so the window reacts to every keystroke as it would to
    // a user. Fields 0 and 2 take the two temperatures and fields 1 and 3 the two outputs, as the
    // tests below show. values needs at least four entries, because it is indexed without a check.
    void typePump(AnalysisWindow* w, const QStringList& values)
    {
        for (int i = 0; i < 4; ++i) {
            w->pumpEdit(i)->setFocus();
            w->pumpEdit(i)->selectAll();
            QTest::keyClick(w->pumpEdit(i), Qt::Key_Backspace);
            QTest::keyClicks(w->pumpEdit(i), values[i]);
        }
    }
    // An unreadable or missing file gives an empty array, so a comparison fails instead of
    // throwing.
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Sets the second-page option, saves a PDF through the scripted file dialog and counts the
    // page objects in the written bytes.
    int pdfPages(bool secondPage)
    {
        // Called only for its effect; the returned object is not used here.
        app->commands().analysis();
        window().findChild<QAction*>(QStringLiteral("AAuswertungSeite"))->setChecked(secondPage);
        // Each setting writes its own file, so the second call in one test never reads the first
        // call's output.
        const QString pdf = programDir() + (secondPage ? "zwei.pdf" : "eins.pdf");
        dialogs.script.files = {pdf};
        command("APdfSpeichern")->trigger();
        QFile written(pdf);
        // -1 stands for "nothing was written" and cannot be mistaken for a page count.
        if (!written.open(QIODevice::ReadOnly))
            return -1;
        // The pattern matches "/Type /Page" but not "/Type /Pages", the node that holds the pages.
        // A one-page file has one of each and so counts 1. Latin-1 maps each byte to one
        // character, so the binary parts of the PDF do not stop the search.
        return int(QString::fromLatin1(written.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    }
};

TEST_F(AnalysisWindowTest, CommandsSitInTheMenusAndOnTheToolBar)
{
    start();
    QAction* show = command("AAuswertung");
    // The same key combination opens the window in NoTextIsCutAtTheSmallestSize.
    EXPECT_EQ(show->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    EXPECT_TRUE(show->isEnabled());
    // Matches the menu title exactly, ampersand mnemonic included, and gives nullptr when no
    // top-level menu has that text.
    const auto menuOf = [this](const QString& title) -> QMenu* {
        for (QAction* a : window().menuBar()->actions())
            if (a->text() == title)
                return a->menu();
        return nullptr;
    };
    const QList<QAction*> view = menuOf("&Ansicht")->actions();
    ASSERT_TRUE(view.contains(show));
    // The analysis command must come directly after AEinzelergebnisse in the Ansicht menu. The
    // ASSERT above ensures that indexOf finds it.
    EXPECT_EQ(view[view.indexOf(show) - 1], command("AEinzelergebnisse"));
    EXPECT_TRUE(control<QToolBar>("toolBar")->actions().contains(show));

    const QList<QAction*> file = menuOf("&Datei")->actions();
    QAction* preview = command("ASeitenansicht");
    ASSERT_TRUE(file.contains(preview));
    // In the Datei menu the page preview comes directly after the PDF command, and the second-page
    // option is in the same menu.
    EXPECT_EQ(file[file.indexOf(preview) - 1], command("APdfSpeichern"));
    EXPECT_TRUE(file.contains(window().findChild<QAction*>("AAuswertungSeite")));

    // Seitenansicht is offered exactly while printing is.
    EXPECT_FALSE(preview->isEnabled());
    typeExample1();
    EXPECT_TRUE(command("ADrucken")->isEnabled());
    EXPECT_TRUE(preview->isEnabled());
    // An empty Länge makes the inputs incomplete, and the preview goes off together with printing.
    retype(InputId::Length, "");
    EXPECT_FALSE(preview->isEnabled());
}

TEST_F(AnalysisWindowTest, FollowsEveryKeystrokeAndIsEmptyWithoutResults)
{
    start(example2Settings(programDir()));
    AnalysisWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Without results both tables have no rows at all, not rows of empty cells.
    EXPECT_EQ(w->figuresTable()->rowCount(), 0);
    EXPECT_EQ(w->loadTable()->rowCount(), 0);

    typeExample2();
    // 30 rows are the whole degrees from -14 °C to 15 °C inclusive, one row per degree, as the
    // first and last rows show.
    ASSERT_EQ(w->loadTable()->rowCount(), 30);
    EXPECT_EQ(cell(w->loadTable(), 0, 0), "-14 °C");
    EXPECT_EQ(cell(w->loadTable(), 0, 1), "9,76 kW");
    EXPECT_EQ(cell(w->loadTable(), 29, 0), "15 °C");
    EXPECT_EQ(cell(w->figuresTable(), 0, 0), "Außenwände");
    // The design load figure is the value of the first row, the load at -14 °C.
    EXPECT_EQ(figure(w, "Gebäudeheizlast bei -14 °C"), "9,76 kW");

    // One more digit in Länge (12 -> 121 m) and the window has followed.
    type(InputId::Length, "1");
    // After the extra digit the table's load equals what the main window's panel shows, so both
    // follow the same calculation.
    EXPECT_EQ(cell(w->loadTable(), 0, 1), text("buildingLoadPanel"));
    EXPECT_NE(cell(w->loadTable(), 0, 1), "9,76 kW");
    // Deleting the digit again restores 12 m, and the table returns to the first value without any
    // other command.
    QTest::keyClick(edit(InputId::Length), Qt::Key_Backspace);
    EXPECT_EQ(cell(w->loadTable(), 0, 1), "9,76 kW");

    // Once the inputs no longer give results, both tables are emptied again.
    retype(InputId::Length, "");
    EXPECT_EQ(w->figuresTable()->rowCount(), 0);
    EXPECT_EQ(w->loadTable()->rowCount(), 0);
}

TEST_F(AnalysisWindowTest, HeatPumpPointsGiveTheBivalencePointAndStayForTheRun)
{
    start(example2Settings(programDir()));
    typeExample2();
    AnalysisWindow* w = open();
    // Before any pump data there is no bivalence point, and the pump column of the load table
    // stays empty.
    EXPECT_EQ(figure(w, "Bivalenzpunkt"), "");
    EXPECT_EQ(cell(w->loadTable(), 0, 3), "");

    typePump(w, {"-7", "8", "2", "10"});
    EXPECT_EQ(figure(w, "Bivalenzpunkt"), "-8,1 °C");
    // The figure matches a straight pump line through (-7 °C, 8 kW) and (2 °C, 10 kW) taken to -14
    // °C: 8 − 7 · 2/9 ≈ 6,44 kW, and 6,44 / 9,76 ≈ 66,0 %.
    EXPECT_EQ(figure(w, "Deckung bei -14 °C"), "66,0 %");
    // Row 7 is -14 + 7 = -7 °C, the first point's temperature, so the column shows that point's 8
    // kW unchanged.
    EXPECT_EQ(cell(w->loadTable(), 7, 3), "8,00 kW"); // -7 °C

    // Equal temperatures are no heat pump; a decimal point is taken like a comma.
    typePump(w, {"2", "8", "2", "10"});
    EXPECT_EQ(figure(w, "Bivalenzpunkt"), "");
    // The point in "7.5" is still read as a decimal separator. The edit keeps the point as typed,
    // as the check after reopening shows.
    typePump(w, {"-7", "7.5", "2", "10"});
    EXPECT_NE(figure(w, "Bivalenzpunkt"), "");

    // Ctrl+Y only hides the window. open() then gives back the same object, and the typed pump
    // values and their result are still there.
    QTest::keyClick(edit(InputId::Length), Qt::Key_Y, Qt::ControlModifier); // alle Fenster schließen
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(open(), w);
    EXPECT_EQ(w->pumpEdit(1)->text(), "7.5");
    EXPECT_NE(figure(w, "Bivalenzpunkt"), "");
}

// At its smallest the window still shows every caption and header whole, the longest ones included.
TEST_F(AnalysisWindowTest, NoTextIsCutAtTheSmallestSize)
{
    start(example2Settings(programDir()));
    typeExample2();
    // Opened by its shortcut this time, so the window is fetched directly instead of through
    // open().
    QTest::keyClick(edit(InputId::Length), Qt::Key_F2, Qt::ShiftModifier);
    AnalysisWindow* w = app->commands().analysis().analysisWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // The combo index is taken from the Fuel value, so this relies on the combo listing the fuels
    // in that enum's order.
    w->fuelChoice()->setCurrentIndex(int(Fuel::OilL));
    // These sheet values bring in the long captions that are asserted below, so the width check
    // measures them too.
    const std::pair<DesignField, const char*> sheet[] = {
        {DesignField::ThermalBridge, "0,05"}, {DesignField::Lockout, "2"}, {DesignField::Amount, "2400"}};
    for (const auto& [field, text] : sheet) {
        // Without a focus call, selectAll followed by key clicks still replaces the whole field,
        // because QTest sends the keys straight to the widget.
        w->designEdit(field)->selectAll();
        QTest::keyClicks(w->designEdit(field), text);
    }
    typePump(w, {"-7", "8", "2", "10"});
    // Asserted first, so the width check below cannot pass only because the longest captions are
    // missing.
    ASSERT_FALSE(figure(w, "Summe der Verluste (QT + f x QL + QWB)").isEmpty());
    ASSERT_FALSE(figure(w, "Abweichung von der Gebäudeheizlast").isEmpty());

    // A 1 × 1 request is clamped to the layout's minimum size, the smallest size a user could drag
    // the window to.
    w->resize(1, 1); // as small as its layout lets it be
    // The layout is applied and pending events are processed before any width is read, so the
    // measured columns belong to the final size.
    w->layout()->activate();
    QCoreApplication::processEvents();
    for (QTableWidget* table : {w->figuresTable(), w->loadTable()}) {
        // the text margins on both sides, and the grid line the cell paints inside of
        const int margin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
        int columns = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            // Each header must fit its column whole; on failure the header text is printed to name
            // the column.
            EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(header) + margin)
                << header.toStdString();
            columns += table->columnWidth(column);
        }
        // The columns together must fit the viewport, so no part of the table needs horizontal
        // scrolling.
        EXPECT_LE(columns, table->viewport()->width()) << "no column beyond the visible width";
        // Only column 0 is checked against the row captions; it holds the longest texts of the
        // rows.
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString caption = cell(table, row, 0);
            EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(caption) + margin)
                << caption.toStdString();
        }
    }
}

// Two data-sheet points at one temperature draw no line; the window says why.
TEST_F(AnalysisWindowTest, EqualPumpTemperaturesSayWhyThereIsNoLine)
{
    start(example2Settings(programDir()));
    typeExample2();
    AnalysisWindow* w = open();
    // With no pump points yet, the note stays hidden.
    EXPECT_FALSE(w->pumpNote()->isVisible());
    typePump(w, {"2", "8", "2", "10"});
    // The note appears as soon as both temperatures are equal, and no bivalence point is given.
    EXPECT_TRUE(w->pumpNote()->isVisible());
    EXPECT_EQ(w->pumpNote()->text(),
              "Beide Punkte haben dieselbe Außentemperatur: daraus ergibt sich keine "
              "Kennlinie der Wärmepumpe. Bitte zwei verschiedene Temperaturen eingeben.");
    EXPECT_EQ(figure(w, "Bivalenzpunkt"), "");
    typePump(w, {"-7", "8", "2", "10"});
    // Two different temperatures hide the note again and bring back the bivalence point.
    EXPECT_FALSE(w->pumpNote()->isVisible());
    EXPECT_NE(figure(w, "Bivalenzpunkt"), "");

    // A building whose sheet has equal temperatures shows the note on opening.
    typePump(w, {"5", "8", "5", "9"});
    // After closing and reopening, the note shows again with no new typing. Its visibility
    // therefore comes from the stored points and not only from the last keystroke.
    QTest::keyClick(edit(InputId::Length), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(open(), w);
    EXPECT_TRUE(w->pumpNote()->isVisible());
}

TEST_F(AnalysisWindowTest, SecondExampleHasNoNegativeLoad)
{
    start(example2Settings(programDir()));
    typeExample2();
    AnalysisWindow* w = open();
    // The test checks both the computed figures and the table, so a negative load cannot hide
    // behind rounding in the display.
    const AnalysisFigures* figures = app->commands().analysis().figures();
    ASSERT_TRUE(figures && figures->design);
    // On failure the outside temperature of the offending point is printed.
    for (const DesignPoint& p : figures->design->loadLine)
        EXPECT_GE(p.load, 0.0) << p.outside;
    for (int row = 0; row < w->loadTable()->rowCount(); ++row)
        EXPECT_FALSE(cell(w->loadTable(), row, 1).startsWith('-')) << row;
    // The last row, 15 °C, shows exactly zero rather than a small negative value.
    EXPECT_EQ(cell(w->loadTable(), w->loadTable()->rowCount() - 1, 1), "0,00 kW");
}

TEST_F(AnalysisWindowTest, TypedSheetMarksTheBuildingAndTravelsWithItsFile)
{
    start(example2Settings(programDir()));
    typeExample2();
    const QString file = programDir() + "Haus.orv";
    dialogs.script.files = {file};
    // The building is saved first, so the change flag seen below can only come from the design
    // sheet.
    command("ASpeichern")->trigger();
    ASSERT_FALSE(session().file.BuildingModified);

    AnalysisWindow* w = open();
    // The sheet starts from its defaults, 15 and 0,85.
    EXPECT_EQ(w->designEdit(DesignField::HeatingLimit)->text(), "15");
    EXPECT_EQ(w->designEdit(DesignField::Efficiency)->text(), "0,85");
    // Keys go through the field's filter: a point is the decimal comma, letters are swallowed.
    InputEdit* bridge = w->designEdit(DesignField::ThermalBridge);
    bridge->setFocus();
    bridge->selectAll();
    // "0x.1": the x is dropped and the point becomes a comma, which leaves "0,1".
    QTest::keyClicks(bridge, "0x.1");
    EXPECT_EQ(bridge->text(), "0,1");
    // An edit in the design sheet marks the building as changed, just like an edit in the main
    // inputs.
    EXPECT_TRUE(session().file.BuildingModified);
    EXPECT_EQ(session().design.thermalBridge, 0.1);
    EXPECT_FALSE(figure(w, "Wärmebrückenzuschlag QWB").isEmpty());
    // Kept as the last building at once.
    EXPECT_EQ(decodeBuildingFile(bytesOf(programDir() + "AutoSave.orv"))->design.inputs.thermalBridge, 0.1);

    typePump(w, {"-7", "8", "2", "10"});
    // The fuel is chosen before the amount, so the load from consumption is computed with pellets.
    w->fuelChoice()->setCurrentIndex(int(Fuel::PelletsKg));
    InputEdit* amount = w->designEdit(DesignField::Amount);
    amount->setFocus();
    QTest::keyClicks(amount, "4000");
    EXPECT_EQ(figure(w, "Heizlast aus dem Verbrauch"), "8,33 kW"); // 4000 · 4,9 · 0,85 / 2000
    // Out of range: not taken, the default counts.
    InputEdit* lockout = w->designEdit(DesignField::Lockout);
    lockout->setFocus();
    // "13" is rejected. The session keeps the default 0, and the field gets a style sheet that
    // marks it.
    QTest::keyClicks(lockout, "13");
    EXPECT_EQ(session().design.lockout, 0.0);
    EXPECT_FALSE(lockout->styleSheet().isEmpty());
    // A snapshot of every sheet input, the rejected lockout included, to compare with after the
    // file is reopened.
    const DesignInputs typed = session().design;

    command("ASpeichern")->trigger(); // over the known file, no dialog
    EXPECT_FALSE(session().file.BuildingModified);
    // The file must be larger than the 5044 bytes of the saved example buildings in
    // BuildingFilesWindowTest.
    EXPECT_GT(bytesOf(file).size(), 5044);

    // The building was just saved, so ANeu asks nothing. The sheet and the pump fields return to
    // their defaults in the open window.
    command("ANeu")->trigger(); // saved: no question
    EXPECT_EQ(session().design, DesignInputs());
    EXPECT_EQ(w->designEdit(DesignField::ThermalBridge)->text(), "0");
    EXPECT_EQ(w->pumpEdit(1)->text(), "");

    dialogs.script.files = {file};
    command("AOeffnen")->trigger();
    // Reopening restores every sheet input, equal to the snapshot, and the visible fields show
    // them again.
    EXPECT_EQ(session().design, typed);
    EXPECT_EQ(w->designEdit(DesignField::ThermalBridge)->text(), "0,1");
    EXPECT_EQ(w->designEdit(DesignField::Amount)->text(), "4000");
    EXPECT_EQ(w->fuelChoice()->currentIndex(), int(Fuel::PelletsKg));
    EXPECT_EQ(w->pumpEdit(3)->text(), "10");
    EXPECT_FALSE(session().file.BuildingModified) << "showing the file's sheet is no change";
    EXPECT_EQ(figure(w, "Bivalenzpunkt").isEmpty(), false);
}

TEST_F(AnalysisWindowTest, SecondPageOnlyWithTheOption)
{
    start(example2Settings(programDir()));
    typeExample2();
    // The second page is off until the option is set.
    EXPECT_FALSE(app->commands().analysis().reportSecondPage());
    EXPECT_EQ(pdfPages(false), 1);
    EXPECT_EQ(pdfPages(true), 2);
    // With no results the second page is no longer reported, even though the option was switched
    // on in the call before.
    retype(InputId::Length, "");
    EXPECT_FALSE(app->commands().analysis().reportSecondPage());

    // Screenshots: ORVENNA_SHOW_MS keeps the window with a heat pump on screen for an outside grab, or
    // ORVENNA_SHOW_GRAB names a PNG the window is grabbed into; with ORVENNA_SHOW_SHEET set, the design
    // sheet is filled in as well.
    if (const int ms = qEnvironmentVariableIntValue("ORVENNA_SHOW_MS"); ms > 0) {
        // Länge was emptied above; typing 12 brings back the example 2 results before the window
        // opens.
        type(InputId::Length, "12");
        AnalysisWindow* w = open();
        typePump(w, {"-7", "8", "2", "10"});
        if (qEnvironmentVariableIsSet("ORVENNA_SHOW_SHEET")) {
            const std::pair<DesignField, const char*> sheet[] = {{DesignField::ThermalBridge, "0,05"},
                                                                 {DesignField::HotWater, "1"},
                                                                 {DesignField::Lockout, "2"},
                                                                 {DesignField::Amount, "2400"}};
            w->fuelChoice()->setCurrentIndex(int(Fuel::OilL));
            for (const auto& [field, text] : sheet) {
                w->designEdit(field)->selectAll();
                QTest::keyClicks(w->designEdit(field), text);
            }
        }
        // The window is placed at the top-left corner, so an outside grab finds it at a known
        // place.
        w->move(0, 0);
        if (const QString png = qEnvironmentVariable("ORVENNA_SHOW_GRAB"); !png.isEmpty()) {
            // The short wait lets the window paint before it is grabbed.
            QTest::qWait(200);
            EXPECT_TRUE(w->grab().save(png));
        }
        QTest::qWait(ms);
    }
}

} // namespace
} // namespace orv::test
