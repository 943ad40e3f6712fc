#include "shell/launch_feedback.h"

namespace shell {

// Windows lets the later start's AllowSetForegroundWindow bring the window
// forward (single_instance_win.cpp); no launcher waits to be told.
void FinishLaunch(QWindow* window, const LaterStart& start) {
    Q_UNUSED(window);
    Q_UNUSED(start);
}

} // namespace shell
