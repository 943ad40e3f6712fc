#pragma once

// The program's own text on standard output or standard error: the usage,
// the version and the mistakes. On Linux as the locale's bytes (UTF-8). On
// Windows, where the program has no console of its own, into the console it
// was started from as UTF-16, so Cyrillic letters show whatever that
// console's code page; redirected to a file or a pipe, as UTF-8.

#include <QString>

#include <cstdio>

namespace shell {

// False when the text could not be written where it was to go.
bool WriteOutput(std::FILE* stream, const QString& text);

} // namespace shell
