/*
 * Queues Qt's non-fatal messages while its handler is installed, then replays them in order
 * through the handler that was there before.
 */
#include "startup_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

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

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("bel-adverbs: cannot open the window: no display is reachable "
                   "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
        // _Exit runs no cleanup and need not flush stdio, so the line is pushed out first.
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

void holdStartupMessages() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseStartupMessages() {
    // Restored before the replay: otherwise qt_message_output would call holdMessage again,
    // appending to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
