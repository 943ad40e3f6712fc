#include "shell/console_output.h"
#include "shell/single_instance.h"
#include "shell/startup_guard.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

// After windows.h, whose declarations it uses.
#include <sddl.h>

namespace shell {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "bel-adverbs.instance", QtWarningMsg)

// How long a later start waits for the first copy to answer; a copy that
// does not is left alone and a window opens anyway. One that is still
// starting is looked for as long as a display may take.
constexpr DWORD AnswerTimeoutMs = 1000;
constexpr DWORD RetryMs = 20;
// Marks a WM_COPYDATA as a later start's command line.
constexpr ULONG_PTR RequestTag = 0x62656c61;
constexpr DWORD MaxRequestBytes = MaxHandOverBytes;

void say(const QString& line) {
    WriteOutput(stderr, QStringLiteral("bel-adverbs: ") + line + u'\n');
}

// The user's security identifier as text ("S-1-5-21-..."); empty if unknown.
std::wstring userSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    std::wstring text;
    LPWSTR sid = nullptr;
    if (GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
        text = sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return text;
}

// Names in the Local\ namespace and message-only windows belong to one
// session; the user's SID keeps apart users who share a session (Run as).
std::wstring channelName() {
    return std::wstring(L"" BEL_ADVERBS_APP_ID L".") + userSid();
}

std::optional<LaterStart> readRequest(const COPYDATASTRUCT& copy) {
    if (copy.dwData != RequestTag || copy.cbData > MaxRequestBytes) {
        return std::nullopt;
    }
    return ReadHandOver(
        QByteArray(static_cast<const char*>(copy.lpData), static_cast<qsizetype>(copy.cbData)));
}

// The first copy's receiver of later starts' command lines.
LRESULT CALLBACK receive(HWND receiver, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) {
        return DefWindowProcW(receiver, message, wParam, lParam);
    }
    auto* instance = reinterpret_cast<SingleInstance*>(GetWindowLongPtrW(receiver, GWLP_USERDATA));
    const std::optional<LaterStart> later =
        readRequest(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (instance == nullptr || !later) {
        return FALSE;
    }
    qCDebug(lcInstance).noquote() << "a later start asked for the window:"
                                  << later->arguments.join(u' ');
    // The later start is waiting for this answer: act once it has it.
    QMetaObject::invokeMethod(
        instance, [instance, start = *later] { emit instance->requested(start); },
        Qt::QueuedConnection);
    return TRUE;
}

} // namespace

struct SingleInstance::Channel {
    std::wstring name = channelName();
    HANDLE firstCopy = nullptr; // held while this copy is the user's first
    HWND receiver = nullptr;

    ~Channel() {
        if (receiver != nullptr) {
            DestroyWindow(receiver);
            // A later copy in this same process (the tests start several)
            // registers the class afresh.
            UnregisterClassW(name.c_str(), GetModuleHandleW(nullptr));
        }
        if (firstCopy != nullptr) {
            CloseHandle(firstCopy);
        }
    }
};

// One window per session on Windows, whatever the display.
SingleInstance::SingleInstance(const QString& displayArgument)
    : channel(std::make_unique<Channel>()) {
    Q_UNUSED(displayArgument);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::handOver(const LaterStart& start) {
    const std::wstring mutexName = L"Local\\" + channel->name;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {
        channel->firstCopy = mutex;
        return Outcome::OwnWindow;
    }
    if (mutex != nullptr) {
        CloseHandle(mutex);
    }

    // The first copy may still be building its window.
    HWND receiver = nullptr;
    for (DWORD waited = 0; waited < DWORD(DisplayTimeoutMs); waited += RetryMs) {
        receiver = FindWindowExW(HWND_MESSAGE, nullptr, channel->name.c_str(), nullptr);
        if (receiver != nullptr) {
            break;
        }
        Sleep(RetryMs);
    }
    if (receiver == nullptr) {
        say(QStringLiteral("прозорецът, който се отваря, не отговори за %1 с; отваря се нов")
                .arg(DisplayTimeoutMs / 1000));
        return Outcome::OwnWindow;
    }

    // This start was begun by the user, so it may let the first copy come
    // to the front.
    DWORD firstProcess = 0;
    GetWindowThreadProcessId(receiver, &firstProcess);
    AllowSetForegroundWindow(firstProcess);

    QByteArray bytes = HandOverBytes(start);
    COPYDATASTRUCT copy{RequestTag, static_cast<DWORD>(bytes.size()), bytes.data()};
    DWORD_PTR accepted = FALSE;
    if (SendMessageTimeoutW(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, AnswerTimeoutMs, &accepted) == 0) {
        say(QStringLiteral("отвореният прозорец не отговаря; отваря се нов"));
        return Outcome::OwnWindow;
    }
    if (accepted != TRUE) {
        say(QStringLiteral("отвореният прозорец отказа това стартиране"));
        return Outcome::Refused;
    }
    return Outcome::Taken;
}

void SingleInstance::listen() {
    if (channel->firstCopy == nullptr) {
        return;
    }
    WNDCLASSEXW receiverClass{};
    receiverClass.cbSize = sizeof receiverClass;
    receiverClass.lpfnWndProc = receive;
    receiverClass.hInstance = GetModuleHandleW(nullptr);
    receiverClass.lpszClassName = channel->name.c_str();
    if (RegisterClassExW(&receiverClass) != 0) {
        channel->receiver =
            CreateWindowExW(0, receiverClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, receiverClass.hInstance, nullptr);
    }
    if (channel->receiver == nullptr) {
        const DWORD error = GetLastError();
        qCWarning(lcInstance) << "later starts cannot reach this window: error" << error;
        return;
    }
    SetWindowLongPtrW(channel->receiver, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    qCDebug(lcInstance) << "listening at" << QString::fromStdWString(channel->name);
}

} // namespace shell
