#pragma once

// The command line as the program was given it, its name first, before the
// application object exists: on Linux the locale's bytes, as Qt reads them;
// on Windows, as Qt does there, the wide command line when `argv` is the one
// the C runtime made, so that a Cyrillic file name arrives whole whatever
// the code page.

#include <QStringList>

namespace shell {

QStringList StartArguments(int argc, char* argv[]);

} // namespace shell
