#pragma once

#include "ui/input_edit.h"

#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

namespace orv {

// A table's cell editor that writes every keystroke into its cell, so a recalculation sees what is typed.
// Typed characters go through the key filter; the editor takes the cell's alignment and its column's caption
// as accessible name. With `advance`, Enter stores the cell and hands its row and column on (to open the
// next one) instead of only closing the editor.
class LiveCellDelegate final : public QStyledItemDelegate
{
  public:
    LiveCellDelegate(QAbstractItemView* view, InputEdit::KeyFilter filter,
                     std::function<void(int row, int column)> advance = {});

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    QAbstractItemView* m_view;
    InputEdit::KeyFilter m_filter;
    std::function<void(int, int)> m_advance;
};

} // namespace orv
