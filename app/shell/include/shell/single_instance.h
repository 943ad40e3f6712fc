#pragma once

// One window per user and session. The first start listens under a name
// private to its user and session; a later start hands its command
// line and its launcher's tokens (later_start.h) to that first copy and
// ends, and the first copy announces them through requested(), so that the
// program can bring its window to the front.

#include "shell/later_start.h"

#include <QObject>

#include <memory>

namespace shell {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // `displayArgument`: Qt's -display, if the command line has one.
    explicit SingleInstance(const QString& displayArgument = {});
    ~SingleInstance() override;

    enum class Outcome {
        Taken,     // a copy already running took the start: this start is done
        Refused,   // that copy refused it, and this start ends with status 1
        OwnWindow, // this start opens its window
    };

    // Whether a copy already running takes `start`. When this copy is the
    // first, later starts queue up for it from now on. Whatever goes wrong
    // (no copy answers within a second, no lock, no private folder) is said
    // in one line on stderr; a first copy that is still starting is waited
    // for as long as a display is (startup_guard.h).
    Outcome handOver(const LaterStart& start);

    // From the event loop's first turn on, later starts are answered, as
    // requested().
    void listen();

signals:
    void requested(const LaterStart& start);

private:
    struct Channel;
    std::unique_ptr<Channel> channel;
};

#ifndef Q_OS_WIN
// The name of the socket through which one user's copies on one display
// meet. The display keeps apart sessions of one user on several displays, as
// on a terminal server; the spellings of one local X display (":0", ":0.1",
// "unix:0") are one.
QString ChannelFileName(const QString& display);

// Where that socket is, in a folder only this user can reach
// (private_folder.h); empty when there is no such folder.
QByteArray ChannelPath(const QString& display);
#endif

} // namespace shell
