// The help window through the main window: Shift+F1, its links and table of contents, the search, printing,
// and its command table against the program's commands.

#include "ui/main_window_fixture.h"

#include "ui/help/help_commands.h"
#include "ui/help/help_window.h"
#include "ui/program_commands.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <map>

namespace orv::test {
namespace {

class HelpWindowTest : public MainWindowTest
{
  protected:
    HelpWindow* openHelpWithShiftF1()
    {
        QTest::keyClick(edit(InputId::Length), Qt::Key_F1, Qt::ShiftModifier);
        HelpWindow* help = app->commands().help().helpWindow();
        if (help) {
            QApplication::setActiveWindow(help);
            QApplication::processEvents();
        }
        return help;
    }

    // Where the block that starts with `heading` is drawn in the browser's viewport.
    static int headingTop(QTextBrowser* browser, const QString& heading)
    {
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() > 0 && b.text().startsWith(heading))
                return browser->cursorRect(QTextCursor(b)).top();
        ADD_FAILURE() << "no heading " << heading.toStdString();
        return -1;
    }
};

TEST_F(HelpWindowTest, ShiftF1OpensTheHelpWhoseLinksAndContentsJump)
{
    start();
    HelpWindow* help = openHelpWithShiftF1();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    QTextBrowser* browser = help->browser();
    ASSERT_TRUE(browser->toPlainText().contains(QStringLiteral("Rechenbeispiel 1")))
        << "help file not loaded";
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

    // "?" › "Hilfe" is the menu's first item.
    QMenu* questionMenu = nullptr;
    for (QAction* menu : window().menuBar()->actions())
        if (menu->text() == QStringLiteral("&?"))
            questionMenu = menu->menu();
    ASSERT_NE(questionMenu, nullptr);
    EXPECT_EQ(questionMenu->actions().value(0), command("AHilfe"));

    // A click on the introduction's link to the worked examples scrolls their heading to the top.
    QTextCursor link = browser->document()->find(QStringLiteral("Rechenbeispiele"));
    ASSERT_FALSE(link.isNull());
    ASSERT_TRUE(link.charFormat().isAnchor());
    link.setPosition(link.selectionStart() + 3);
    const QPoint at = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(headingTop(browser, QStringLiteral("Rechenbeispiel 1")), 0, 8);

    // The table of contents is made of the headings; choosing one shows it at the top.
    QListWidget* contents = help->contents();
    const QList<QListWidgetItem*> ventilation =
        contents->findItems(QStringLiteral("Lüftung"), Qt::MatchEndsWith);
    ASSERT_EQ(ventilation.size(), 1);
    EXPECT_GT(contents->count(), 15);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(ventilation[0]).center());
    EXPECT_NEAR(headingTop(browser, QStringLiteral("Lüftung")), 0, 8);
}

TEST_F(HelpWindowTest, CtrlFSearchesTheHelp)
{
    start();
    HelpWindow* help = openHelpWithShiftF1();
    ASSERT_NE(help, nullptr);
    QTextBrowser* browser = help->browser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), help->searchField());

    QTest::keyClicks(help->searchField(), QStringLiteral("Grundwasser"));
    QTest::keyClick(help->searchField(), Qt::Key_Return);
    EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("Grundwasser"));
    const int first = browser->textCursor().position();
    if (const QString path = qEnvironmentVariable("ORVENNA_SCREENSHOT_HELP"); !path.isEmpty()) {
        help->resize(1000, 680);
        QApplication::processEvents();
        EXPECT_TRUE(help->grab().save(path));
    }
    QTest::keyClick(help->searchField(), Qt::Key_Return);
    EXPECT_EQ(browser->textCursor().selectedText().toLower(), QStringLiteral("grundwasser"));
    EXPECT_GT(browser->textCursor().position(), first);

    // Backwards from the second place comes back to the first.
    QTest::keyClick(help->searchField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(browser->textCursor().position(), first);

    // A word the help does not hold leaves the place as it was and says so.
    help->searchField()->selectAll();
    QTest::keyClicks(help->searchField(), QStringLiteral("Photovoltaik"));
    QTest::keyClick(help->searchField(), Qt::Key_Return);
    EXPECT_EQ(browser->textCursor().position(), first);
    EXPECT_EQ(help->findChild<QLabel*>("helpSearchResult")->text(), QStringLiteral("nicht gefunden"));

    // Esc closes the help and leaves the program running.
    QTest::keyClick(help->searchField(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(HelpWindowTest, PrintsThroughThePrintDialogOrNotAtAll)
{
    start();
    HelpWindow* help = openHelpWithShiftF1();
    ASSERT_NE(help, nullptr);
    const QString pdf = dir.filePath(QStringLiteral("hilfe.pdf"));
    bool accept = false;
    int asked = 0;
    help->setPrinterQuestion([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    });
    auto* print = help->findChild<QPushButton*>("helpPrint");
    ASSERT_NE(print, nullptr);

    print->click(); // cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    accept = true;
    print->click();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The whole help, not one page: every page of a PDF carries a /Type /Page object.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3);
}

// German key names as menus show them.
QString germanKeys(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText)
        .replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"))
        .replace(QStringLiteral("Shift+"), QStringLiteral("Umschalt+"));
}

TEST_F(HelpWindowTest, TheCommandTableNamesEveryCommandWithItsKey)
{
    start();
    const QString path = helpFilePath(programDir());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(file.readAll());

    std::map<QString, QString> table; // command -> key as the help shows it
    static const QRegularExpression row(QString::fromLatin1(
        R"re(<tr data-command="([^"]+)"><td>[^<]*</td><td class="taste">([^<]*)</td>)re"));
    for (auto it = row.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        table[m.captured(1)] = m.captured(2);
    }
    ASSERT_GT(table.size(), 30u);

    for (const auto& [name, key] : table) {
        // Menu-only items are the window's children; shortcut-only ones may belong to their commands' object.
        const QAction* action = window().findChild<QAction*>(name);
        for (const QAction* a : window().actions())
            if (a->objectName() == name)
                action = a;
        if (!action) {
            ADD_FAILURE() << "the help names a command the program does not have: " << name.toStdString();
            continue;
        }
        EXPECT_EQ(key.toStdString(), germanKeys(action->shortcut()).toStdString()) << name.toStdString();
    }
    for (const QAction* action : window().actions()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_TRUE(table.count(action->objectName()))
            << "missing in the help: " << action->objectName().toStdString() << " "
            << germanKeys(action->shortcut()).toStdString();
    }
}

TEST(HelpWindowWithoutFileTest, SaysWhereTheHelpBelongs)
{
    HelpWindow help(QString(), nullptr);
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("help/hilfe.html")));
    EXPECT_EQ(help.contents()->count(), 0);
}

} // namespace
} // namespace orv::test
