/*
 * Prefers the process's UTF-16 command line, which keeps characters the local code page cannot
 * hold.
 */
#include "shell/start_arguments.h"

#include <cstdlib>
#include <windows.h>

// After windows.h, whose declarations it uses.
#include <shellapi.h>

namespace shell {

QStringList StartArguments(int argc, char* argv[]) {
    QStringList arguments;
    int count = 0;
    // Only the process's own argc and argv match that command line; a caller's other array is
    // decoded itself.
    LPWSTR* words =
        argc == __argc && argv == __argv ? CommandLineToArgvW(GetCommandLineW(), &count) : nullptr;
    if (words == nullptr) {
        for (int index = 0; index < argc; ++index) {
            arguments.append(QString::fromLocal8Bit(argv[index]));
        }
        return arguments;
    }
    for (int index = 0; index < count; ++index) {
        arguments.append(QString::fromWCharArray(words[index]));
    }
    LocalFree(words);
    return arguments;
}

} // namespace shell
