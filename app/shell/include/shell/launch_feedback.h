#pragma once

// The first copy's side of a later start's launch, after Qt has been asked
// to raise and activate the window: on X11 the window is activated with the
// time in the startup id, so that a window manager that keeps windows from
// stealing the focus lets it come forward, and the launcher is told that
// the launch is over (its busy cursor or spinner ends); on Wayland the
// activation token is handed to Qt's Wayland plugin, which asks the
// compositor with it. Without a token, nothing is added.

#include "shell/later_start.h"

class QWindow;

namespace shell {

void FinishLaunch(QWindow* window, const LaterStart& start);

} // namespace shell
