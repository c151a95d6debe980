#pragma once

#include "core/input_controls.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <utility>

namespace orv {

// A filtered text input: typed characters go through its key filter, which may change them, swallow them or
// report them as tool letters. Up and Down can step a whole number, double-clicks are handed on, and window
// shortcuts that a line edit would keep for itself (Ctrl+Z, Ctrl+A, ...) can be let through to the window.
class InputEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputEdit)

  public:
    // The key filters of the main window's inputs; Integer also asks for a step at Up and Down.
    enum class Filter
    {
        Real,
        Integer,
        None
    };
    // What a typed character becomes. Backspace always passes and never reaches the filter.
    using KeyFilter = std::function<FilteredKey(QChar)>;

    explicit InputEdit(Filter filter, QWidget* parent = nullptr);
    explicit InputEdit(KeyFilter filter, QWidget* parent = nullptr);

    void setWindowShortcutTest(std::function<bool(const QKeySequence&)> isWindowShortcut);
    // Up and Down step the text within low..high themselves; a text that is no number steps to low.
    void setSpinRange(int low, int high);

  signals:
    void characterTyped(QChar key); // before the filter decides
    void toolKeyPressed(orv::ToolKey key);
    void doubleClicked();
    // Up or Down; with a spin range the text changes right after this.
    void stepRequested(int delta);
    void keyReleased();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void typeFiltered(QKeyEvent* event, QChar typed);

    KeyFilter m_filter;
    bool m_steps = false;
    std::optional<std::pair<int, int>> m_spin;
    std::function<bool(const QKeySequence&)> m_isWindowShortcut;
};

} // namespace orv
