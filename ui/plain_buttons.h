#pragma once

class QWidget;

namespace orv {

// The program's non-modal windows are dialogs so that assistive technology announces them as windows.
// A dialog would make its push buttons defaults that Enter clicks; these windows keep Enter as a plain
// window has it. Call once the window's buttons exist.
void keepButtonsPlain(QWidget& window);

} // namespace orv
