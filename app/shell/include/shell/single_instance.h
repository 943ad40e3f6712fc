#pragma once

// One window per user and session. The first start listens under a name
// private to its user and session; a later start hands its command
// line and its launcher's tokens (later_start.h) to that first copy and
// ends, and the first copy announces them through requested(), so that the
// program can bring its window to the front.

#include "shell/later_start.h"

#include <QObject>

#include <memory>

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    SingleInstance();
    ~SingleInstance() override;

    // True when a copy already running took `start`: this start is done.
    // Otherwise this copy is the first, and later starts queue up for it.
    // When no copy runs this costs one failed connection attempt, no wait.
    bool handOver(const LaterStart& start);

    // From now on, later starts are answered, as requested().
    void listen();

signals:
    void requested(const LaterStart& start);

private:
    struct Channel;
    std::unique_ptr<Channel> channel;
};

#ifndef Q_OS_WIN
// The name of the socket through which one user's copies on one display
// meet, in a folder only that user can reach (private_folder.h). The display
// keeps apart sessions of one user on several displays, as on a terminal
// server.
QString channelFileName(const QString& display);
#endif
