#pragma once

#include <QObject>

class QWidget;

namespace orv {

// A control that shares its Alt letter with another control or a menu of the same window: Qt takes the
// letter as ambiguous and only moves the focus between them. While the preferred control can be used the
// letter reaches it alone (a button is pressed, a caption focuses its field); otherwise the letter is not
// ambiguous and works as usual. Install on every control that carries the letter (and the menu bar).
class PreferredMnemonic final : public QObject
{
    Q_OBJECT

  public:
    // `preferred`: a button, or a caption (QLabel) with its field as buddy.
    PreferredMnemonic(QWidget* preferred, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_preferred;
};

} // namespace orv
