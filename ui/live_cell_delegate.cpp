/*
 * Implements the live cell editor. Every user edit is committed at once through commitData, and
 * rewriting unchanged text is skipped. With an advance function, Enter is turned into commit,
 * close and advance.
 */
#include "ui/live_cell_delegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace orv {

LiveCellDelegate::LiveCellDelegate(QAbstractItemView* view, InputEdit::KeyFilter filter,
                                   std::function<void(int, int)> advance)
    : QStyledItemDelegate(view), m_view(view), m_filter(std::move(filter)), m_advance(std::move(advance))
{
}

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    auto* editor = new InputEdit(m_filter, parent);
    editor->setFrame(false);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        editor->setAlignment(Qt::Alignment(alignment.toInt()));
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    // createEditor is const but emitting commitData needs a non-const delegate.
    auto* self = const_cast<LiveCellDelegate*>(this);
    // textEdited fires only for user edits, not for setText, so the write-back in setEditorData
    // does not commit a second time.
    connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
    return editor;
}

void LiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The view writes the committed cell back into its editor: that must not put the cursor to the end.
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (edit->text() != text)
        edit->setText(text);
}

bool LiveCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (m_advance && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The index is read before commit and close, so the advance callback receives the cell
            // that was being edited.
            const QModelIndex index = m_view->currentIndex();
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            m_advance(index.row(), index.column());
            // Returning true keeps the base filter from handling Enter as its own
            // commit-and-close.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace orv
