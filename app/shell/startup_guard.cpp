#include "shell/startup_guard.h"

#include "shell/console_output.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// The watch on the application's construction: it ends the start unless
// the construction is over first.
std::mutex watchMutex;
std::condition_variable constructionOver;
bool constructed = false;
std::thread watchdog;

const QString CannotOpen = u"bel-adverbs: прозорецът не може да се отвори: "_s;

// Qt's plugin loader speaks under this category. A platform plugin that was
// loaded and then found no display says so under its own (qt.qpa.xcb: "could
// not connect to display").
constexpr QByteArrayView PluginLoaderCategory = "qt.qpa.plugin";

// The Wayland plugin says so without a category.
bool pluginFoundNoDisplay() {
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const HeldMessage& message) {
        return (message.category.startsWith("qt.qpa.") &&
                message.category != PluginLoaderCategory) ||
               message.text.startsWith(u"Failed to create wl_display");
    });
}

// A Wayland session, and Qt, which lists the plugins it has in its fatal
// message, has none for Wayland.
bool waylandPluginMissing(const HeldMessage& fatal) {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           fatal.text.contains(u"Available platform plugins are:") &&
           !fatal.text.contains(u"wayland");
}

// Qt's own lines as its default handler prints them, without blank lines.
// Written here rather than handed to that handler, which could be told to
// abort on warnings.
QString qtsLines(const HeldMessage& message) {
    const QString prefix = message.category.isEmpty() || message.category == "default"
                               ? QString()
                               : QString::fromLatin1(message.category) + u": "_s;
    QString lines;
    for (const QString& line : message.text.split(u'\n', Qt::SkipEmptyParts)) {
        lines += prefix + line.trimmed() + u'\n';
    }
    return lines;
}

[[noreturn]] void endStart(const QString& text) {
    WriteOutput(stderr, text);
    std::_Exit(EXIT_FAILURE);
}

const QString NoDisplay =
    CannotOpen + u"няма достъп до дисплей (зададени ли са DISPLAY или WAYLAND_DISPLAY?)\n"_s;

[[noreturn]] void failToStart(const HeldMessage& fatal) {
    if (waylandPluginMissing(fatal)) {
        endStart(CannotOpen +
                 u"липсва приставката на Qt за Wayland (инсталирайте qt6-wayland)\n"_s);
    }
    if (pluginFoundNoDisplay()) {
        endStart(NoDisplay);
    }
    QString text = CannotOpen + u"Qt не може да зареди приставката си за платформата:\n"_s;
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        text += qtsLines(message);
    }
    endStart(text + qtsLines(fatal));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessage message{type, QByteArray(context.category), text};
    if (type == QtFatalMsg) {
        failToStart(message);
    }
    heldMessages.append(std::move(message));
}

bool aboutTheRuntimeFolder(const HeldMessage& message) {
    return message.text.startsWith(u"QStandardPaths: ") &&
           (message.text.contains(u"XDG_RUNTIME_DIR") ||
            message.text.contains(u"runtime directory"));
}

} // namespace

void HoldStartupMessages() {
    previousHandler = qInstallMessageHandler(holdMessage);
    constructed = false;
    watchdog = std::thread([] {
        std::unique_lock lock(watchMutex);
        if (!constructionOver.wait_for(lock, std::chrono::milliseconds(DisplayTimeoutMs),
                                       [] { return constructed; })) {
            endStart(NoDisplay);
        }
    });
}

void ReleaseStartupMessages() {
    {
        const std::lock_guard lock(watchMutex);
        constructed = true;
    }
    constructionOver.notify_one();
    watchdog.join();
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        if (!aboutTheRuntimeFolder(message)) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
    }
    heldMessages.clear();
}

} // namespace shell
