#include "shell/console_output.h"

#include <windows.h>

namespace shell {

namespace {

bool writeToConsole(HANDLE console, const QString& text) {
    const auto* letters = reinterpret_cast<const wchar_t*>(text.utf16());
    auto left = static_cast<DWORD>(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, letters, left, &written, nullptr) || written == 0) {
            return false;
        }
        letters += written;
        left -= written;
    }
    return true;
}

bool writeToFile(HANDLE file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const char* data = bytes.constData();
    auto left = static_cast<DWORD>(bytes.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, left, &written, nullptr) || written == 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The console of the program that started this one (cmd, PowerShell), or
// none when it was started from Explorer or a shortcut.
HANDLE parentConsole() {
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
            return INVALID_HANDLE_VALUE;
        }
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

} // namespace

bool WriteOutput(std::FILE* stream, const QString& text) {
    // A program without a console of its own is handed a standard handle
    // only when its output is redirected, or by a parent that shares its own.
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        return GetConsoleMode(handle, &mode) ? writeToConsole(handle, text)
                                             : writeToFile(handle, text);
    }
    const HANDLE console = parentConsole();
    // Started where nobody reads it: nothing is lost.
    return console == INVALID_HANDLE_VALUE || writeToConsole(console, text);
}

} // namespace shell
