#pragma once

class QAction;

namespace orv {

// Commands added by a part of the program after the main window built its menus take their place beside
// an anchor command, wherever the anchor appears: in every menu, and on the tool bar where asked.
enum class AlsoOnToolBar
{
    No,
    Yes
};
void insertAfter(QAction* anchor, QAction* action, AlsoOnToolBar toolBar = AlsoOnToolBar::No);
void insertBefore(QAction* anchor, QAction* action);

} // namespace orv
