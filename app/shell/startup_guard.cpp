#include "shell/startup_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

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
void printQtsLines(const HeldMessage& message) {
    const QByteArray prefix = message.category.isEmpty() || message.category == "default"
                                  ? QByteArray()
                                  : message.category + ": ";
    for (const QString& line : message.text.split(u'\n', Qt::SkipEmptyParts)) {
        const QByteArray text = prefix + line.trimmed().toLocal8Bit() + '\n';
        std::fputs(text.constData(), stderr);
    }
}

[[noreturn]] void failToStart(const HeldMessage& fatal) {
    if (waylandPluginMissing(fatal)) {
        std::fputs("bel-adverbs: cannot open the window: Qt's Wayland plugin is missing "
                   "(install qt6-wayland)\n",
                   stderr);
    } else if (pluginFoundNoDisplay()) {
        std::fputs("bel-adverbs: cannot open the window: no display is reachable "
                   "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
    } else {
        std::fputs("bel-adverbs: cannot open the window: Qt cannot load its platform plugin:\n",
                   stderr);
        for (const HeldMessage& message : std::as_const(heldMessages)) {
            printQtsLines(message);
        }
        printQtsLines(fatal);
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessage message{type, QByteArray(context.category), text};
    if (type == QtFatalMsg) {
        failToStart(message);
    }
    heldMessages.append(std::move(message));
}

} // namespace

void holdStartupMessages() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
