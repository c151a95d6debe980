/*
 * Shows an HTML help file in a text browser inside a modeless dialog. After loading, it walks the
 * document's blocks to collect level-2 and level-3 headings into a contents list, and each item
 * stores its heading's character position for showHeading to scroll to. Search wraps around at
 * either end of the text and restores the previous selection when nothing matches. Printing asks
 * first through a replaceable question function. The constructor must load the file before filling
 * the contents, because the list reads the loaded document.
 */
#include "ui/help/help_window.h"

#include "ui/escape_key.h"
#include "ui/report_printer.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {

namespace {

// The item data role that holds a heading block's character position within the document.
constexpr int kHeadingBlockRole = Qt::UserRole;

} // namespace

HelpWindow::HelpWindow(const QString& helpFile, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser), m_contents(new QListWidget), m_search(new QLineEdit),
      m_searchResult(new QLabel)
{
    setObjectName("helpWindow");
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(false);
    resize(960, 720);

    m_browser->setObjectName("helpText");
    m_browser->setAccessibleName(QStringLiteral("Hilfetext"));
    // Links to external targets open outside the browser.
    m_browser->setOpenExternalLinks(true);
    m_contents->setObjectName("helpContents");
    m_contents->setAccessibleName(QStringLiteral("Inhalt"));
    // Long headings end in "…"; their tool tip shows them whole.
    m_contents->setTextElideMode(Qt::ElideRight);
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemActivated covers Enter and double-click, and itemClicked covers a single click; both
    // lead to the same row.
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showHeading(m_contents->row(item)); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showHeading(m_contents->row(item)); });

    m_search->setObjectName("helpSearch");
    m_search->setPlaceholderText(QStringLiteral("Suchbegriff"));
    m_search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("&Suchen:"));
    searchLabel->setBuddy(m_search);
    m_searchResult->setObjectName("helpSearchResult");
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Shift is read when Enter is pressed, so Shift+Enter searches backward.
        const bool backward = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
        findText(m_search->text(), backward);
    });
    // Editing the term clears any earlier "nicht gefunden" message.
    connect(m_search, &QLineEdit::textEdited, m_searchResult, &QLabel::clear);
    auto* next = new QPushButton(QStringLiteral("&Weitersuchen"));
    next->setObjectName("helpFindNext");
    next->setAutoDefault(false);
    // The button always searches forward.
    connect(next, &QPushButton::clicked, this, [this] { findText(m_search->text()); });

    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // WindowShortcut makes Ctrl+F work wherever focus is in this window.
    find->setShortcutContext(Qt::WindowShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, &HelpWindow::focusSearch);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(next);
    searchRow->addWidget(m_searchResult);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The splitter starts at 300 and 700 pixels, and the stretch factor gives later extra width to
    // the browser.
    splitter->setSizes({300, 700});

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(QStringLiteral("&Drucken..."), QDialogButtonBox::ActionRole);
    print->setObjectName("helpPrint");
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &HelpWindow::printHelp);
    QPushButton* closeButton = buttons->addButton(QStringLiteral("S&chließen"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName("helpClose");
    closeButton->setAutoDefault(false);
    // Closing goes through QWidget::close rather than reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // Esc closes the help, never the program behind it.
    handleEscapeIn(*this, [this] { close(); });

    // By default the question shows the print dialog; setPrinterQuestion replaces it.
    m_printerQuestion = [this](QPrinter& printer) { return askForPrinter(printer, this); };
    load(helpFile);
    fillContents();
}

void HelpWindow::setPrinterQuestion(PrinterQuestion question)
{
    m_printerQuestion = std::move(question);
}

void HelpWindow::load(const QString& helpFile)
{
    // An empty or unreadable path skips loading. The search path lets relative references in the
    // help resolve against the file's folder.
    if (!helpFile.isEmpty() && QFileInfo(helpFile).isReadable()) {
        m_browser->setSearchPaths({QFileInfo(helpFile).absolutePath()});
        m_browser->setSource(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()));
    }
    // This also covers a file that loads as an empty document. The note has only a level-1
    // heading, so the contents list stays empty.
    if (m_browser->document()->isEmpty())
        m_browser->setHtml(
            QStringLiteral("<h1>Hilfe</h1><p>Die Hilfedatei <b>help/hilfe.html</b> wurde "
                           "nicht gefunden. Sie gehört in den Datenordner des Programms.</p>"));
}

void HelpWindow::fillContents()
{
    m_contents->clear();
    for (QTextBlock block = m_browser->document()->begin(); block.isValid(); block = block.next()) {
        // Level 1 and deeper levels are skipped, as are headings that are blank after trimming.
        const int level = block.blockFormat().headingLevel();
        if (level < 2 || level > 3 || block.text().trimmed().isEmpty())
            continue;
        auto* item =
            new QListWidgetItem(QString(level == 3 ? 4 : 0, QLatin1Char(' ')) + block.text().trimmed());
        // The position is stored rather than the block, and showHeading moves a cursor to it.
        item->setData(kHeadingBlockRole, block.position());
        item->setToolTip(block.text().trimmed());
        m_contents->addItem(item);
    }
}

void HelpWindow::showHeading(int row)
{
    // An out-of-range row gives a null item and does nothing.
    const QListWidgetItem* item = m_contents->item(row);
    if (!item)
        return;
    QTextCursor cursor(m_browser->document());
    cursor.setPosition(item->data(kHeadingBlockRole).toInt());
    // To the end first, so that the heading lands at the top rather than at the bottom edge.
    m_browser->verticalScrollBar()->setValue(m_browser->verticalScrollBar()->maximum());
    m_browser->setTextCursor(cursor);
    // Coming from the end, ensureCursorVisible scrolls back only as far as needed, which leaves
    // the heading's line at the top.
    m_browser->ensureCursorVisible();
}

bool HelpWindow::findText(const QString& text, bool backward)
{
    if (text.isEmpty()) {
        m_searchResult->clear();
        return false;
    }
    // Without flags, QTextDocument searches forward and ignores case.
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_browser->find(text, flags);
    // No match from the cursor: the search starts again from the start, or from the end when going
    // backward, to wrap around.
    if (!found) {
        QTextCursor restart(m_browser->document());
        restart.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        // The previous cursor is saved so that a failed second search can restore the selection
        // instead of leaving the cursor at the document's edge.
        const QTextCursor before = m_browser->textCursor();
        m_browser->setTextCursor(restart);
        found = m_browser->find(text, flags);
        if (!found)
            m_browser->setTextCursor(before);
    }
    m_searchResult->setText(found ? QString() : QStringLiteral("nicht gefunden"));
    return found;
}

void HelpWindow::focusSearch()
{
    const QString selected = m_browser->textCursor().selectedText();
    // A selection spanning paragraphs contains a paragraph separator and is not copied, so only a
    // single-paragraph selection pre-fills the field.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_search->setText(selected);
    m_search->setFocus(Qt::ShortcutFocusReason);
    // Selecting all means typing replaces the previous term.
    m_search->selectAll();
}

void HelpWindow::printHelp()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Hilfe"));
    // A missing question, or one that returns false, ends printing without output.
    if (!m_printerQuestion || !m_printerQuestion(printer))
        return;
    // The whole document is printed on A4 at high resolution.
    m_browser->document()->print(&printer);
}

} // namespace orv
