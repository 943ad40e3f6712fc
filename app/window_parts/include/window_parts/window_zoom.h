#pragma once

// What every window of the program shares about its size: a fixed frame,
// the zoom keys (Ctrl+plus, Ctrl+minus, Ctrl+0) and Ctrl+mouse wheel that
// step it through zoom::Steps, and its place in the middle of the screen.

#include <QFont>
#include <QObject>
#include <QSize>
#include <QWidget>

#include <functional>

namespace window_parts::window_zoom {

// A title bar with its system menu and a close button only; on Windows a
// frame that cannot be dragged to another size.
Qt::WindowFlags FixedWindowFlags();

// The zoom keys and Ctrl+wheel anywhere in `window` ask `zoomTo` for the step
// after, before or at the start of `current()`. The wheel is taken before
// any control sees it: a text box would zoom its own text.
void InstallZoomKeys(QWidget* window, std::function<int()> current,
                     std::function<void(int step)> zoomTo);

// The largest step not above `percent` at which `window`, `client` pixels
// large at 100 %, fits its screen together with its frame.
int FittingStep(const QWidget* window, QSize client, int percent);

// The window's font from its definition, its size multiplied by `step`.
QFont ScaledFont(int step);

// Centres the window's frame on its screen, placed from `client`, the size
// just set: the platform may report the new geometry later.
void CentreOnScreen(QWidget* window, QSize client);

} // namespace window_parts::window_zoom
