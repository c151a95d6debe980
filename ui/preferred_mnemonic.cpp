/*
 * Filters ambiguous shortcut events so that a shared Alt letter reaches one preferred control. The
 * event's key is compared with the mnemonic in the control's text, and the filter acts only while
 * the control is visible and enabled.
 */
#include "ui/preferred_mnemonic.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QShortcutEvent>

namespace orv {

PreferredMnemonic::PreferredMnemonic(QWidget* preferred, QObject* parent)
    : QObject(parent), m_preferred(preferred)
{
}

bool PreferredMnemonic::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(m_preferred);
        auto* label = qobject_cast<QLabel*>(m_preferred);
        QWidget* field = label ? label->buddy() : nullptr;
        const QString text = button ? button->text() : label ? label->text() : QString();
        if (shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(text) &&
            m_preferred->isVisible() && m_preferred->isEnabled()) {
            if (button) {
                button->click();
                // Returning true consumes the event, so Qt does not just move the focus between
                // the controls that share the letter.
                return true;
            }
            // A caption whose buddy is missing, hidden or disabled lets the event pass on
            // unchanged.
            if (field && field->isVisible() && field->isEnabled()) {
                field->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
