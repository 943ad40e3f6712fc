// Opening and closing the practice (F5, Esc) 3,000 times on the real
// window: the resident size after the first 100 openings, after all of
// them, and the growth between the two. Each opening is painted and each
// closing carried out, as with a pupil at the keyboard.
//
//     practice_memory [openings]

#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "resident_size.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace {

// F5 to the practice painted, then Esc to it closed.
bool openAndClose(main_window::MainWindow& window) {
    QTest::keyClick(&window, Qt::Key_F5);
    auto* practice = window.findChild<practice_window::PracticeWindow*>();
    if (!practice || !QTest::qWaitForWindowExposed(practice)) {
        return false;
    }
    QCoreApplication::processEvents();
    QTest::keyClick(practice, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return !practice->isVisible();
}

// The offscreen platform says at every opening that it cannot raise a
// window; everything else is shown.
QtMessageHandler shownMessages = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QStringLiteral("does not support raise()"))) {
        shownMessages(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    shownMessages = qInstallMessageHandler(dropRaiseWarnings);
    const QApplication application(argc, argv);
    window_parts::zoom_style::Install();
    const QStringList arguments = QApplication::arguments();
    const int openings = arguments.size() > 1 ? arguments[1].toInt() : 3000;
    constexpr int warmUp = 100;

    main_window::MainWindow window;
    QObject::connect(&window, &main_window::MainWindow::practiceRequested, &window,
                     [&window] { practice_window::OpenPractice(window, window.zoom()); });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return 1;
    }
    long afterWarmUp = 0;
    for (int opening = 1; opening <= openings; ++opening) {
        if (!openAndClose(window)) {
            std::fprintf(stderr, "opening %d: the practice did not open and close\n", opening);
            return 1;
        }
        if (opening == warmUp) {
            afterWarmUp = ResidentSize();
        }
    }
    const long atEnd = ResidentSize();
    std::printf("resident after %d openings: %8.2f MiB\n", warmUp, afterWarmUp / 1048576.0);
    std::printf("resident after %d openings: %8.2f MiB\n", openings, atEnd / 1048576.0);
    std::printf("growth:                     %8.2f MiB (%.0f bytes an opening)\n",
                (atEnd - afterWarmUp) / 1048576.0,
                double(atEnd - afterWarmUp) / std::max(1, openings - warmUp));
    return 0;
}
