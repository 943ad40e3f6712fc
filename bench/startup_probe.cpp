// The program's own start-up, ended right after the window's first frame.

#include "first_frame.h"
#include "main_window/main_window.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
    FirstFrameExit exitAfterFirstFrame;
    return program::RunProgram(
        argc, argv, [&](main_window::MainWindow& window) { exitAfterFirstFrame.watch(window); });
}
