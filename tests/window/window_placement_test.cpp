#include "window_fixture.h"

#include <QLabel>
#include <QScreen>

using namespace Qt::StringLiterals;

// A screen too small for the window even at 100 % (800 x 600 at three times
// the scale): the window's top-left corner and its title stay on the
// available area, when it opens and after each zoom step.
class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
        const QRect available = open->window->screen()->availableGeometry();
        QVERIFY2(available.width() < open->window->frameGeometry().width(),
                 "the screen is large enough for the window");
    }
    void cleanup() { open.reset(); }

    void titleStaysInReach_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("opened") << QKeySequence();
        QTest::newRow("one step larger") << QKeySequence(u"Ctrl++"_s);
        QTest::newRow("one step smaller") << QKeySequence(u"Ctrl+-"_s);
        QTest::newRow("back to normal") << QKeySequence(u"Ctrl+0"_s);
    }
    void titleStaysInReach() {
        QFETCH(QKeySequence, keys);
        main_window::MainWindow& window = *open->window;
        if (!keys.isEmpty()) {
            window.setZoom(125); // so that each key has a step to change
            QTest::keySequence(&window, keys);
        }
        const QRect available = window.screen()->availableGeometry();
        QTRY_VERIFY2(
            available.contains(window.frameGeometry().topLeft()),
            qPrintable(u"%1,%2"_s.arg(window.frameGeometry().x()).arg(window.frameGeometry().y())));
        const auto* title = window.findChild<QLabel*>(u"Label1"_s);
        QVERIFY(title);
        QVERIFY(available.contains(title->mapToGlobal(QPoint(0, 0))));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
