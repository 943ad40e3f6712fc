/*
 * Checks the zoom functions on plain numbers and rectangles. Each test slot has a partner ending
 * in _data that fills a table, and Qt Test runs the slot once per row, with QFETCH reading the
 * columns by name and type. Together the rows fix the steps as 100, 125, 150, 175, 200, 250 and
 * 300. A change to those steps must be carried through all four tables.
 */
#include "zoom/zoom.h"

#include <QTest>

// Steps, scaling and fitting, away from any window.
class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void stepAtOrBelow_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("step");
        QTest::newRow("nothing") << 0 << 100;
        QTest::newRow("below the first") << 99 << 100;
        QTest::newRow("the first") << 100 << 100;
        QTest::newRow("just short of a step") << 124 << 100;
        QTest::newRow("a step") << 175 << 175;
        QTest::newRow("between steps") << 160 << 150;
        // The steps are 25 apart up to 200 and 50 apart after it, so 249 falls back to 200; there
        // is no 225 to stop at.
        QTest::newRow("between the wide steps") << 249 << 200;
        QTest::newRow("the last") << 300 << 300;
        QTest::newRow("beyond the last") << 1000 << 300;
    }
    void stepAtOrBelow() {
        QFETCH(int, percent);
        QFETCH(int, step);
        QCOMPARE(zoom::StepAtOrBelow(percent), step);
    }

    void neighbours_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        // At either end the step is its own neighbour: 100 has no smaller one and 300 no larger
        // one, so callers get a valid step back.
        QTest::newRow("first") << 100 << 125 << 100;
        QTest::newRow("middle") << 175 << 200 << 150;
        QTest::newRow("where the steps widen") << 200 << 250 << 175;
        QTest::newRow("last") << 300 << 300 << 250;
    }
    void neighbours() {
        QFETCH(int, step);
        QFETCH(int, next);
        QFETCH(int, previous);
        QCOMPARE(zoom::NextStep(step), next);
        QCOMPARE(zoom::PreviousStep(step), previous);
    }

    void scaledPlaces_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("scaled");
        QTest::newRow("100 % is the place itself")
            << QRect(168, 32, 121, 99) << 100 << QRect(168, 32, 121, 99);
        // The right edge is 168 + 121 = 289, which scales to 361.25 and rounds to 361; less the
        // left edge, 210, that leaves a width of 151.
        QTest::newRow("list at 125 %")
            << QRect(168, 32, 121, 99) << 125 << QRect(210, 40, 151, 124);
        QTest::newRow("box at 175 %") << QRect(8, 144, 449, 193) << 175 << QRect(14, 252, 786, 338);
        QTest::newRow("box at 300 %")
            << QRect(8, 144, 449, 193) << 300 << QRect(24, 432, 1347, 579);
        // 3.75 rounds up: the first ends where the second starts.
        QTest::newRow("left of a meeting pair") << QRect(0, 0, 3, 1) << 125 << QRect(0, 0, 4, 1);
        // The outer edge, 6 * 1.25 = 7.5, rounds up to 8, so the width from 4 is 4.
        QTest::newRow("right of a meeting pair") << QRect(3, 0, 3, 1) << 125 << QRect(4, 0, 4, 1);
    }
    void scaledPlaces() {
        QFETCH(QRect, place);
        QFETCH(int, step);
        QFETCH(QRect, scaled);
        QCOMPARE(zoom::Scaled(place, step), scaled);
    }

    // The wanted zoom is an upper limit: the result is the largest step not above it at which the
    // scaled 470 x 345 area plus the frame still fits the available size.
    void largestFitting_data() {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("step");
        const QSize thin(4, 4);
        QTest::newRow("all fits on a large screen") << 300 << thin << QSize(1920, 1200) << 300;
        QTest::newRow("less than fits is kept") << 175 << thin << QSize(1920, 1200) << 175;
        QTest::newRow("between steps") << 260 << thin << QSize(1920, 1200) << 250;
        QTest::newRow("a projector's 1280 x 800") << 300 << thin << QSize(1280, 800) << 200;
        QTest::newRow("800 x 600") << 300 << thin << QSize(800, 600) << 150;
        QTest::newRow("1080 lines without a frame")
            << 300 << QSize(0, 0) << QSize(1920, 1080) << 300;
        // At 300 % the area is 1410 x 1035; with 48 lines of frame it needs 1083 of the 1080.
        QTest::newRow("1080 lines, a title bar tips it over")
            << 300 << QSize(16, 48) << QSize(1920, 1080) << 250;
        // 250 % is 1175 x 863 (862.5 rounded up).
        QTest::newRow("exactly fits") << 300 << thin << QSize(1179, 867) << 250;
        QTest::newRow("one pixel short") << 300 << thin << QSize(1178, 867) << 200;
        // Even 470 x 345 is too large here, yet 100 comes back as the lowest step.
        QTest::newRow("nothing fits") << 300 << thin << QSize(400, 300) << 100;
    }
    void largestFitting() {
        QFETCH(int, wanted);
        QFETCH(QSize, frame);
        QFETCH(QSize, available);
        QFETCH(int, step);
        QCOMPARE(zoom::LargestFitting(wanted, QSize(470, 345), frame, available), step);
    }
};

QTEST_GUILESS_MAIN(ZoomTest)
#include "zoom_test.moc"
