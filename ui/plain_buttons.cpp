/*
 * Turns off default and auto-default on each push button that exists in the window when this is
 * called.
 */
#include "ui/plain_buttons.h"

#include <QPushButton>

namespace orv {

void keepButtonsPlain(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

} // namespace orv
