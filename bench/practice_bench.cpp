// The practice: opening it from the main window (F5 to its first frame
// drawn), and one check (Enter to the verdict, the marks and the report in
// the feedback box, the window drawn again), in the units QtTest measures.
// bench/selection gives one selection to set them against.

#include "main_window/main_window.h"
#include "practice_window/practice_window.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class PracticeBench : public QObject {
    Q_OBJECT

    MainWindow window;
    QImage canvas;

    void draw(QWidget* drawn) {
        if (canvas.size() != drawn->size()) {
            canvas = QImage(drawn->size(), QImage::Format_ARGB32_Premultiplied);
        }
        drawn->render(&canvas);
    }

private slots:
    void initTestCase() {
        QObject::connect(&window, &MainWindow::practiceRequested, &window,
                         [this] { OpenPractice(window, window.zoom()); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void opening() {
        QBENCHMARK {
            QTest::keyClick(&window, Qt::Key_F5);
            auto* practice = window.findChild<PracticeWindow*>();
            draw(practice);
            delete practice;
        }
    }

    // One check: the right answer already chosen, Enter to the verdict,
    // the marks and the report shown and the window drawn again.
    void check() {
        PracticeWindow asking(practice::Setup{}, 100, nullptr,
                              [](std::size_t) { return std::size_t{0}; });
        asking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asking));
        draw(&asking);
        const std::array<const char*, practice::GroupCount> groups{"kindGroup", "meaningGroup",
                                                                   "proximityGroup"};
        const auto chooseTheRightAnswer = [&] {
            const practice::Answer right = practice::RightAnswer(asking.round().currentRow());
            for (const practice::Group group : practice::Groups) {
                asking.findChild<QWidget*>(QString::fromLatin1(groups[std::size_t(group)]))
                    ->findChildren<QRadioButton*>()
                    .at(right.choice(group))
                    ->setChecked(true);
            }
            draw(&asking);
        };
        // The first question once through, so that what only the first check
        // pays (the marks' glyphs looked up in a fallback font, the bold
        // face) stays out of the figure.
        chooseTheRightAnswer();
        QTest::keyClick(&asking, Qt::Key_Return);
        draw(&asking);
        QTest::keyClick(&asking, Qt::Key_Return);
        chooseTheRightAnswer();
        // A question is checked once: the measured block runs once too.
        QBENCHMARK_ONCE {
            QTest::keyClick(&asking, Qt::Key_Return);
            draw(&asking);
        }
        QVERIFY(asking.round().checked());
    }
};

QTEST_MAIN(PracticeBench)
#include "practice_bench.moc"
