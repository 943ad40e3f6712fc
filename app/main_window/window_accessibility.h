#pragma once

namespace main_window {

// How the main window looks to screen readers: a frame, named by its
// caption, that holds only the controls it shows, the output box without
// the parts it is built of. Installed once; later calls do nothing.
void InstallWindowAccessibility();

} // namespace main_window
