// Starts the Windows program as Explorer would, waits for its window and
// checks its caption and client area, then closes it as a user would and
// checks that it ended cleanly.
//   window-probe PROGRAM.exe [SECONDS]
#include "window_parts/qt_definition.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

// What the enumeration below is given and gives back: found stays null until a window of that
// process matches.
struct Search {
    DWORD processId;
    HWND found = nullptr;
};

// Called by EnumWindows for each top-level window; FALSE ends the enumeration and TRUE goes on.
// Hidden windows and those owned by another window, such as dialogs, are passed over, so the
// program's main window is the one taken.
BOOL CALLBACK takeProgramWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        GetWindow(window, GW_OWNER) == nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string utf8(const std::wstring& text) {
    return QString::fromStdWString(text).toStdString();
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2) {
        std::fputs("usage: window-probe PROGRAM.exe [SECONDS]\n", stderr);
        return 2;
    }
    const std::wstring program = argv[1];
    // wcstol gives 0 for text that is no number; the deadline is then already reached and no
    // window is looked for.
    const int seconds = argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 30;
    std::wstring folder = program.substr(0, program.find_last_of(L"\\/"));
    // Quoted so that a space in the path does not split it. CreateProcessW may write to this
    // buffer, so it is a string of its own and not a constant.
    std::wstring commandLine = L"\"" + program + L"\"";

    // The program finds its DLLs as on a teacher's machine: beside it, or
    // among Windows' own, not in the folders this probe found Qt in.
    SetEnvironmentVariableW(L"PATH", L"C:\\windows\\system32;C:\\windows");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // With these handles, and inheritance turned on in CreateProcessW, the program's messages come
    // out where the probe's do.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        std::printf("cannot start %s (error %lu)\n", utf8(program).c_str(), GetLastError());
        return 1;
    }

    Search search{process.dwProcessId};
    const ULONGLONG deadline = GetTickCount64() + 1000ULL * seconds;
    // The wait is both the pause of 100 ms between looks and the check that the program still
    // runs; if it has ended, the search stops before the deadline.
    while (search.found == nullptr && GetTickCount64() < deadline &&
           WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
        EnumWindows(takeProgramWindow, reinterpret_cast<LPARAM>(&search));
    }
    bool good = search.found != nullptr;
    if (good) {
        wchar_t caption[256] = {};
        GetWindowTextW(search.found, caption, std::size(caption));
        RECT client{};
        GetClientRect(search.found, &client);
        const QSize size(client.right - client.left, client.bottom - client.top);
        std::printf("window \"%s\", client area %d x %d\n", utf8(caption).c_str(), size.width(),
                    size.height());
        good = caption == window_parts::qt_definition::Caption().toStdWString() &&
               size == QSize(470, 345);
        // Posted and not sent, so the probe does not hang on a program that is slow to answer.
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    } else {
        std::printf("no window within %d s\n", seconds);
    }

    // Also reached when no window was found; a program still running then gets the same ten
    // seconds before it is ended.
    if (WaitForSingleObject(process.hProcess, 10'000) == WAIT_TIMEOUT) {
        std::puts("the program did not end when its window was closed");
        TerminateProcess(process.hProcess, 1);
        good = false;
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    std::printf("the program ended with status %lu\n", status);
    // 0 needs both the right window and a clean exit status; a wrong use of the command line has
    // already returned 2.
    return good && status == 0 ? 0 : 1;
}
