/*
 * Implements the filtered line edit. Key presses fall into three paths: Up/Down steps, keys
 * QLineEdit handles unchanged, and single typed characters run through the key filter, which may
 * pass, replace or swallow them and may report a tool key. ShortcutOverride events are checked
 * first, so Ctrl/Alt combinations that belong to the window reach it instead of the edit.
 */
#include "ui/input_edit.h"

#include <QKeyEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr char16_t kBackspace = 8;

// Maps the built-in choice to its function; None yields an empty KeyFilter, which keyPressEvent
// treats as no filtering at all.
InputEdit::KeyFilter keyFilterOf(InputEdit::Filter filter)
{
    switch (filter) {
    case InputEdit::Filter::Real:
        return filterRealKey;
    case InputEdit::Filter::Integer:
        return filterIntegerKey;
    case InputEdit::Filter::None:
        break;
    }
    return {};
}

} // namespace

// Only Integer switches stepping on here; the KeyFilter constructor leaves it off until
// setSpinRange is called.
InputEdit::InputEdit(Filter filter, QWidget* parent)
    : QLineEdit(parent), m_filter(keyFilterOf(filter)), m_steps(filter == Filter::Integer)
{
}

InputEdit::InputEdit(KeyFilter filter, QWidget* parent) : QLineEdit(parent), m_filter(std::move(filter)) {}

void InputEdit::setWindowShortcutTest(std::function<bool(const QKeySequence&)> isWindowShortcut)
{
    m_isWindowShortcut = std::move(isWindowShortcut);
}

void InputEdit::setSpinRange(int low, int high)
{
    m_spin = std::pair{low, high};
    // A spin range turns on stepping even for edits built with Real or a custom filter.
    m_steps = true;
}

bool InputEdit::event(QEvent* event)
{
    // Ignoring the override tells Qt the edit does not want the combination, so it fires as the
    // window's shortcut; returning true keeps QLineEdit from claiming it.
    if (event->type() == QEvent::ShortcutOverride && m_isWindowShortcut) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            m_isWindowShortcut(QKeySequence(key->keyCombination()))) {
            event->ignore(); // not ours: let the window's shortcut fire
            return true;
        }
    }
    return QLineEdit::event(event);
}

void InputEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_steps && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers() == Qt::NoModifier) {
        const int delta = event->key() == Qt::Key_Up ? 1 : -1;
        emit stepRequested(delta);
        if (m_spin) {
            const auto [low, high] = *m_spin;
            bool ok = false;
            const int value = text().toInt(&ok);
            // Clamped before stepping so that a huge typed number cannot overflow.
            const int next = ok ? std::clamp(value, low - 1, high + 1) + delta : low;
            // Example with range 1..9: "5" and Up gives 6; "50" and Up clamps to 10, adds 1 and
            // ends at 9; "abc" fails toInt and becomes 1 in either direction.
            setText(QString::number(std::clamp(next, low, high)));
        }
        // Up/Down are consumed even without a spin range, so the line edit's own handling of those
        // keys never runs.
        return;
    }
    const QString text = event->text();
    // Only characters are filtered; editing and navigation keys and Ctrl shortcuts keep their meaning.
    const bool character = text.size() == 1 && (text[0].isPrint() || text[0].unicode() == kBackspace);
    if (!m_filter || !character || (event->modifiers() & Qt::ControlModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // An Alt+letter that no mnemonic took still carries its letter: it is neither typed nor a tool key.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        event->accept();
        return;
    }
    // Backspace is reported as well, but it skips the filter and always deletes as usual.
    emit characterTyped(text[0]);
    if (text[0].unicode() == kBackspace)
        QLineEdit::keyPressEvent(event);
    else
        typeFiltered(event, text[0]);
}

void InputEdit::typeFiltered(QKeyEvent* event, QChar typed)
{
    const FilteredKey result = m_filter(typed);
    if (result.tool != ToolKey::None)
        emit toolKeyPressed(result.tool);
    // The key is consumed, though a tool key may already have been reported above.
    if (!result.character) {
        event->accept();
        return;
    }
    if (*result.character == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A copy of the event carrying the filter's character goes to QLineEdit, so the replacement is
    // inserted instead of the typed one while key code, modifiers and repeat state stay the same.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(*result.character),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
}

void InputEdit::keyReleaseEvent(QKeyEvent* event)
{
    // Emitted after base handling, so listeners see the text as it stands after the key.
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void InputEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace orv
