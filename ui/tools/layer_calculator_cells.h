#pragma once

// The layer calculator's table cells, shared by its layout and its actions.

#include <QTableWidgetItem>

namespace orv {

inline constexpr int kNumberColumn = 0; // the layer table's "Nr."; the layer columns follow it

inline QTableWidgetItem* textItem(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace orv
