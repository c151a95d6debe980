#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace orv {

class HelpWindow;
class MainWindow;

// "?" › "Hilfe" (Shift+F1): opens the help window beside the main window, or brings it back to the front.
class HelpCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpCommands)

  public:
    // `helpFile` is the shipped help (see helpFilePath).
    HelpCommands(MainWindow& window, QString helpFile, QObject* parent = nullptr);
    ~HelpCommands() override;

    void showHelp();
    // Null until the help was first opened.
    HelpWindow* helpWindow() const;

  private:
    MainWindow& m_window;
    QString m_helpFile;
    QAction* m_show = nullptr;
    QPointer<HelpWindow> m_helpWindow;
};

// The help file of the running program: the program directory's own copy, else the shipped one.
QString helpFilePath(const QString& programDir);

} // namespace orv
