#pragma once

// The whole start-up: the application object, the main window, the event
// loop. main() calls this alone; the start-up benchmark calls it with a hook
// that watches the window before it is shown.

#include <functional>

class MainWindow;

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow = {});
