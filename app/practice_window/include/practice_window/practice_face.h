#pragma once

// The practice's largest text, the asked adverb, is in a face of its own:
// the window's font, larger and bold. Loading a face (fontconfig's match,
// FreeType's file, HarfBuzz's plan for the script) costs the practice's
// first opening a fifth of its work, so the program loads it ahead, while
// the pupil reads the main window.

#include <QFont>
#include <QWidget>

#include <functional>

namespace practice_window {

// The window's font at `step` (one of zoom::Steps), `scale` times as large
// and bold: the asked adverb's and the verdict's.
QFont LargeFont(int step, double scale);
// The window's font at `step`, as large as the sentence's words are.
QFont SentenceFont(int step);

// A moment after `owner`'s first frame is shown, loads the asked adverb's
// face at the step the practice would open at over `owner` at
// `zoomPercent()`. Once only; an opening before then loads it itself.
void LoadLargeFaceAfterFirstFrame(QWidget& owner, std::function<int()> zoomPercent);

} // namespace practice_window
