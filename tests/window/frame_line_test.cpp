/*
 * Draws one widget twice, first under the application-wide style left by initTestCase, then under
 * a Fusion style of its own, and compares the two images. The rows of looksAsFusion_data pick the
 * widget's kind, size, palette and enabled state.
 */
#include "window_parts/qt_definition.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The zoom style draws the frame of a list or a box itself, as fills:
// Fusion strokes its line with a pen that takes Qt's slow path for wide
// lines. Every pixel is Fusion's.
class FrameLineTest : public QObject {
    Q_OBJECT

    static QImage drawn(QWidget& widget) {
        // One format for both pictures, so that the comparison turns on pixels and not on how grab
        // stored them.
        return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Only these three roles change; the rest keep the default palette's colours.
    static QPalette dark() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(40, 44, 52));
        palette.setColor(QPalette::Base, QColor(30, 30, 30));
        palette.setColor(QPalette::Text, QColor(230, 230, 230));
        return palette;
    }

private slots:
    void initTestCase() {
        QApplication::setStyle(u"fusion"_s);
        window_parts::zoom_style::Install();
    }

    void looksAsFusion_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("enabled");
        const QPalette program = window_parts::qt_definition::Palette();
        QTest::newRow("a frame") << u"frame"_s << QSize(120, 80) << QPalette() << true;
        QTest::newRow("the program's list") << u"list"_s << QSize(121, 99) << program << true;
        QTest::newRow("the program's box") << u"box"_s << QSize(449, 193) << program << true;
        QTest::newRow("a disabled box") << u"box"_s << QSize(200, 90) << program << false;
        QTest::newRow("on a dark palette") << u"list"_s << QSize(150, 60) << dark() << true;
        // Leaves a single row between the top and bottom pixel rows.
        QTest::newRow("three pixels high") << u"frame"_s << QSize(40, 3) << QPalette() << true;
    }
    void looksAsFusion() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QPalette, palette);
        QFETCH(bool, enabled);
        std::unique_ptr<QWidget> widget;
        if (kind == u"list"_s) {
            widget = std::make_unique<QListWidget>();
        } else if (kind == u"box"_s) {
            widget = std::make_unique<QPlainTextEdit>();
        } else {
            auto frame = std::make_unique<QFrame>();
            // A bare QFrame has no frame by default, while the list and the box come with this
            // one.
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            widget = std::move(frame);
        }
        widget->setPalette(palette);
        widget->setEnabled(enabled);
        widget->resize(size);
        // Must come before setStyle: without a style of its own the widget draws with the
        // application's.
        const QImage zoomed = drawn(*widget);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
        widget->setStyle(fusion.get());
        const QImage plain = drawn(*widget);
        // setStyle takes no ownership, and fusion, declared after widget, is destroyed before it.
        // The reset also precedes QCOMPARE, which returns at once on a mismatch.
        widget->setStyle(nullptr);
        QCOMPARE(zoomed, plain);
    }
};

QTEST_MAIN(FrameLineTest)
#include "frame_line_test.moc"
