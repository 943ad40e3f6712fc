#pragma once

// A probe's steps run in the real program: from its own start, behind the
// main window's first frame flushed (marked "start-up"), then `steps`,
// whose result ends the program. Returns the program's status; a probe
// whose steps failed says `failure` on stderr.

#include "main_window/main_window.h"
#include "program/program.h"
#include "step_marks.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace program_steps {

inline int RunAfterFirstFrame(int& argc, char* argv[], const char* failure,
                              const std::function<bool(main_window::MainWindow&)>& steps) {
    bool done = false;
    const int status = program::RunProgram(argc, argv, [&](main_window::MainWindow& window) {
        // The first paint comes before its frame is flushed: the steps
        // begin behind it.
        auto* firstPaint = new step_marks::PaintWatch<main_window::MainWindow>;
        QTimer::singleShot(0, &window, [&window, &done, &steps, firstPaint] {
            firstPaint->waitForPaint();
            delete firstPaint;
            QGuiApplication::sync();
            step_marks::Mark("start-up");
            done = steps(window);
            QCoreApplication::exit(done ? 0 : 1);
        });
    });
    if (!done) {
        std::fprintf(stderr, "%s\n", failure);
    }
    return status;
}

} // namespace program_steps
