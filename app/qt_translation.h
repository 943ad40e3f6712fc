#pragma once

// Qt's own texts, such as the box's context menu, in Bulgarian like the rest
// of the window, whatever the desktop's language. Qt's Bulgarian translation
// is built into the program, so every package has it. Call once the
// application object exists.
void installQtTranslation();
