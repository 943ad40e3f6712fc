// The program's start-up, then F5 as soon as the window's first frame is
// drawn, ended right after the practice window's first frame. Its
// instructions less startup_probe's are the opening of the practice.

#include "first_frame.h"
#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "program/program.h"

#include <QKeyEvent>

namespace {

// Presses F5 in the main window after its first frame, and watches for the
// practice's first frame.
class OpenAfterFirstFrame final : public QObject {
public:
    explicit OpenAfterFirstFrame(MainWindow& mainWindow)
        : window(mainWindow) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == &window && !pressed) {
            pressed = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QGuiApplication::sync();
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
                    QCoreApplication::sendEvent(&window, &press);
                    QCoreApplication::sendEvent(&window, &release);
                    if (auto* practice = window.findChild<PracticeWindow*>()) {
                        exitAfterFirstFrame.watch(*practice);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow& window;
    FirstFrameExit exitAfterFirstFrame;
    bool pressed = false;
};

} // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<OpenAfterFirstFrame> opener;
    return runProgram(argc, argv, [&](MainWindow& window) {
        opener = std::make_unique<OpenAfterFirstFrame>(window);
    });
}
