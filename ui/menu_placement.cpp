/*
 * Inserts extra actions next to an anchor action in each menu that already shows the anchor, and
 * on tool bars when asked. The places are found through the anchor's associated objects.
 */
#include "ui/menu_placement.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace orv {

namespace {

// The menus (and tool bars) that show `anchor`; the window itself only carries its shortcut.
QList<QWidget*> placesOf(QAction* anchor, AlsoOnToolBar toolBar)
{
    QList<QWidget*> places;
    // Associated objects also include widgets that only carry the shortcut, such as the window;
    // these are filtered out.
    for (QObject* owner : anchor->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(owner);
        if (qobject_cast<QMenu*>(widget) ||
            (toolBar == AlsoOnToolBar::Yes && qobject_cast<QToolBar*>(widget)))
            places << widget;
    }
    return places;
}

} // namespace

void insertAfter(QAction* anchor, QAction* action, AlsoOnToolBar toolBar)
{
    for (QWidget* place : placesOf(anchor, toolBar)) {
        const QList<QAction*> actions = place->actions();
        const qsizetype at = actions.indexOf(anchor);
        // The action goes before the anchor's successor, or at the end (nullptr) when the anchor
        // is last.
        place->insertAction(at + 1 < actions.size() ? actions[at + 1] : nullptr, action);
    }
}

void insertBefore(QAction* anchor, QAction* action)
{
    for (QWidget* place : placesOf(anchor, AlsoOnToolBar::No))
        place->insertAction(anchor, action);
}

} // namespace orv
