/*
 * Helpers shared by the tool windows: handing a value into a main-window input, and placing and
 * raising a tool window relative to the main window.
 */
#include "ui/tools/geometry_tool_support.h"

#include "ui/input_edit.h"
#include "ui/main_window.h"

#include <QLayout>

#include <cmath>

namespace orv {

void handOverToInput(MainWindow& window, InputId id, const QString& text)
{
    InputEdit* input = window.input(id);
    // An equal text would start no change handling, so the reading and completeness check is
    // called directly.
    if (input->text() == text)
        window.readAndCheckCompleteness(true);
    else
        input->setText(text); // the change handling runs the road
}

void placeToolWindow(QWidget& tool, const MainWindow& window, int top)
{
    if (QLayout* layout = tool.layout())
        layout->activate();
    const QSize size = tool.sizeHint() + QSize(window.extraWidth(), window.extraHeight());
    // Example: a main window at x 100 and 800 wide, with a tool 400 wide, puts the tool's left
    // edge at 100 + 200 = 300.
    tool.resize(size.expandedTo(tool.minimumSizeHint()));
    const QRect main = window.frameGeometry();
    tool.move(main.left() + static_cast<int>(std::lround((main.width() - tool.width()) / 2.0)),
              main.top() + top);
}

void raiseToolWindow(QWidget& tool)
{
    if (tool.isMinimized())
        tool.showNormal();
    tool.raise();
    tool.activateWindow();
}

} // namespace orv
