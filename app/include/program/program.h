#pragma once

// The whole start-up, where the process shell and the windows meet: the
// command line is read (shell/command_line.h); help, the version, a
// worksheet and a mistake are answered without a display; the application object is made under the
// start-up guard (shell/startup_guard.h); a copy already running is handed
// the command line (shell/single_instance.h); otherwise the main window
// (main_window/main_window.h) is built at the asked zoom, later starts are wired
// to it, and the event loop runs. main() calls this alone; the start-up
// benchmark calls it with a hook that watches the window before it is shown.

#include <functional>

namespace main_window {
class MainWindow;
}

namespace program {

int RunProgram(int& argc, char* argv[],
               const std::function<void(main_window::MainWindow&)>& beforeShow = {});

} // namespace program
