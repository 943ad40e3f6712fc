#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The zoom style draws a group box's frame itself: Fusion's picture of it,
// read as the first picture in a process, makes Qt load every image plugin
// installed, which cost the practice's first opening more than all its
// layout. The frame looks as Fusion's did.
class GroupBoxFrameTest : public QObject {
    Q_OBJECT

    static QImage drawn(QGroupBox& box) {
        return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    static int channelDifference(QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }

private slots:
    void initTestCase() {
        // The frame is Fusion's, whichever style the platform would give.
        QApplication::setStyle(u"fusion"_s);
        window_parts::zoom_style::Install();
    }

    // First in the process: no picture read before it.
    void loadsNoImagePlugin() {
#ifdef Q_OS_LINUX
        QGroupBox box(u"Вид"_s);
        box.resize(200, 120);
        drawn(box);
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
#else
        QSKIP("the mapped libraries are read from Linux's /proc");
#endif
    }

    void looksAsFusion_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("titled") << u"Степен"_s << QSize(200, 160);
        QTest::newRow("untitled") << QString() << QSize(120, 60);
        QTest::newRow("small") << u"Вид"_s << QSize(40, 50);
    }
    // Against Fusion's own drawing: the line and the shade where they were,
    // the corners within a few levels of 255.
    void looksAsFusion() {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QGroupBox box(title);
        box.resize(size);
        const QImage zoomed = drawn(box);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
        box.setStyle(fusion.get());
        const QImage plain = drawn(box);
        QCOMPARE(zoomed.size(), plain.size());
        int differing = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const int difference = channelDifference(zoomed.pixel(x, y), plain.pixel(x, y));
                QVERIFY2(difference <= 8,
                         qPrintable(u"%1 at %2,%3"_s.arg(difference).arg(x).arg(y)));
                differing += difference > 1 ? 1 : 0;
            }
        }
        // Only the corners' few pixels differ by more than rounding.
        QVERIFY2(differing <= 4 * 12, qPrintable(QString::number(differing)));
        box.setStyle(nullptr);
    }
};

QTEST_MAIN(GroupBoxFrameTest)
#include "group_box_frame_test.moc"
