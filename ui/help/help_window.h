#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QTextBrowser;

namespace orv {

// "Hilfe": the shipped German help in a text browser, with a list of its headings as the table of contents,
// a search field (Ctrl+F, Enter finds the next place, Shift+Enter the one before) and printing. Modeless;
// kept (hidden) once created.
class HelpWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

  public:
    // `helpFile` is the HTML file; an empty or unreadable one shows a short note instead.
    HelpWindow(const QString& helpFile, QWidget* parent);

    // Asks where to print; false when the user cancels. The print dialog unless a test replaces it.
    using PrinterQuestion = std::function<bool(QPrinter&)>;
    void setPrinterQuestion(PrinterQuestion question);

    // Selects the next place of `text` after the cursor (or before it), starting again at the other end
    // of the text when needed. False when the text does not occur at all.
    bool findText(const QString& text, bool backward = false);
    // Scrolls the heading at `row` of the table of contents to the top.
    void showHeading(int row);
    void printHelp();

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* contents() const { return m_contents; }
    QLineEdit* searchField() const { return m_search; }

  private:
    void load(const QString& helpFile);
    void fillContents();
    void focusSearch();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
    QLineEdit* m_search;
    QLabel* m_searchResult;
    PrinterQuestion m_printerQuestion;
};

} // namespace orv
