#pragma once

// What a later start hands the first copy: its command line, and the tokens
// its launcher gave it for bringing a window to the front (the X startup id,
// DESKTOP_STARTUP_ID, and Wayland's XDG_ACTIVATION_TOKEN; empty when it had
// none), and the bytes that carry them between the two.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct LaterStart {
    QStringList arguments;
    QString startupId;
    QString activationToken;
};

// This start's tokens, read before the application object exists: Qt takes
// DESKTOP_STARTUP_ID out of the environment once it has a display. The
// arguments are the caller's to fill in, once Qt has taken out its own.
LaterStart ThisStart();

QByteArray HandOverBytes(const LaterStart& start);

// Nothing for bytes that are not exactly one hand-over, however they came.
std::optional<LaterStart> ReadHandOver(const QByteArray& bytes);
