#pragma once

namespace shell {

// Qt's own texts, such as the box's context menu, in Bulgarian like the rest
// of the window, whatever the desktop's language. Qt's Bulgarian translation
// is read from the translations folder beside the program (the Windows
// folder) or else from Qt's own (Linux); the file dialog's kinds of file,
// which it holds under an older name, are found there too. Dates follow the
// system's locale. Call once the application object exists.
void InstallQtTranslation();

} // namespace shell
