#include "contrast.h"
#include "window_fixture.h"

#include <QApplication>
#include <QImage>

namespace {

// What the focus adds to the window: the pixels of an area that differ
// between the window drawn with the focus on a control and drawn with it
// elsewhere, counted as clear (at least 3:1 between the two) or faint.
struct FocusSign {
    int clear = 0;
    int faint = 0;
};

FocusSign compare(const QImage& focused, const QImage& unfocused, const QRect& area) {
    FocusSign sign;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb now = focused.pixel(x, y);
            const QRgb before = unfocused.pixel(x, y);
            if (now == before || !area.contains(x, y)) {
                continue;
            }
            ++(Contrast(QColor(now), QColor(before)) >= 3.0 ? sign.clear : sign.faint);
        }
    }
    return sign;
}

QImage drawn(QWidget* window) {
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class WindowFocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

    QList<QRect> places() const {
        QList<QRect> rects;
        for (const QWidget* control :
             open->window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            rects.append(control->geometry());
        }
        return rects;
    }

    void pressTab(Qt::Key key, QWidget* expected) const {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), expected);
    }

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
        // No caret blinking in the pictures.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { open.reset(); }

    // The focus on the list, with or without a selected row, against the
    // same window with the focus on the box; then the other way round.
    void focusIsPlainToSee_data() {
        QTest::addColumn<bool>("onTheList");
        QTest::addColumn<int>("selectedRow");
        QTest::newRow("list, no row selected") << true << -1;
        QTest::newRow("list, a row selected") << true << 20;
        QTest::newRow("list, last row selected") << true << 36;
        QTest::newRow("output box") << false << 20;
    }
    void focusIsPlainToSee() {
        QFETCH(bool, onTheList);
        QFETCH(int, selectedRow);
        QListWidget* list = open->adverbList();
        QPlainTextEdit* box = open->outputBox();
        QVERIFY(open->tabIntoTheList());
        if (selectedRow >= 0) {
            QTest::keyClick(list, Qt::Key_End);
            for (int row = 36; row > selectedRow; --row) {
                QTest::keyClick(list, Qt::Key_Up);
            }
            QCOMPARE(list->currentRow(), selectedRow);
        }
        const QList<QRect> before = places();
        const QImage listFocused = drawn(open->window.get());
        pressTab(Qt::Key_Tab, box);
        const QImage boxFocused = drawn(open->window.get());
        QCOMPARE(places(), before);

        QWidget* control = onTheList ? static_cast<QWidget*>(list) : box;
        const QImage& focused = onTheList ? listFocused : boxFocused;
        const QImage& unfocused = onTheList ? boxFocused : listFocused;
        const QRect area = control->geometry();
        const FocusSign sign = compare(focused, unfocused, area);
        // At least as many clear pixels as a line all round the control.
        QVERIFY2(sign.clear >= 2 * (area.width() + area.height()),
                 qPrintable(QStringLiteral("%1 clear, %2 faint").arg(sign.clear).arg(sign.faint)));

        if (onTheList) {
            // The current row has a sign of its own: a clear line round at
            // least three quarters of it (the text may cross the rest).
            const QRect row =
                list->visualItemRect(list->currentItem())
                    .translated(list->viewport()->mapTo(open->window.get(), QPoint()));
            const FocusSign rowSign = compare(focused, unfocused, row);
            QVERIFY2(2 * rowSign.clear >= 3 * (row.width() + row.height()),
                     qPrintable(QStringLiteral("%1 clear, %2 faint in %3 by %4")
                                    .arg(rowSign.clear)
                                    .arg(rowSign.faint)
                                    .arg(row.width())
                                    .arg(row.height())));
        }
    }
};

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
