#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

// Ends the event loop right after a top-level's first frame: the paint
// event comes before the frame is flushed, so the exit is queued behind
// it, and sync() waits until the window system has taken the frame.
class FirstFrameExit final : public QObject {
public:
    void watch(QWidget& topLevel) { topLevel.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    QGuiApplication::sync();
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted = false;
};
