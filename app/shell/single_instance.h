#pragma once

// One window per user and session. The first start listens under a name
// private to its user and session; a later start hands its command
// line to that first copy and ends, and the first copy announces it through
// requested(), so that the program can bring its window to the front.

#include <QObject>
#include <QStringList>

#include <memory>

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    SingleInstance();
    ~SingleInstance() override;

    // True when a copy already running took `arguments`: this start is done.
    // When no copy runs this costs one failed connection attempt, no wait.
    bool handOver(const QStringList& arguments);

    // From now on, later starts reach this copy. If this user has a copy
    // running already, the name stays that copy's and listen() does nothing.
    void listen();

signals:
    void requested(const QStringList& arguments);

private:
    struct Channel;
    std::unique_ptr<Channel> channel;
};

#ifndef Q_OS_WIN
// Where one user's copies on one display meet: inside the user's own runtime
// directory when the session has one; otherwise a name with the user's id,
// which Qt places in the shared temporary folder. The display keeps apart
// sessions of one user on several displays, as on a terminal server.
QString localServerName(const QString& runtimeDirectory, unsigned userId, const QString& display);
#endif
