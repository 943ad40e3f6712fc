/*
 * Checks how the adverb list lays out and paints its rows, using geometry and pixels read from a
 * real window. Qt Test calls init before each data row and cleanup after it, so zoom, font and
 * scroll position do not carry over from one case to the next. The layout test compares item
 * rectangles with the viewport, first at rest and then after each key. The painting test grabs the
 * viewport twice, with the list's own delegate and with a plain style one, and wants equal images.
 */
#include "window_fixture.h"
#include "window_parts/qt_definition.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyledItemDelegate>

// Like a Windows list box, the adverb list shows whole rows only, wherever it
// is scrolled, at the window's own size and font and at larger ones. Its rows
// look as the style draws them.
class WindowRowsTest : public QObject {
    Q_OBJECT

    // The style's own drawing of each row, at the size the list gives it.
    class StyleRows final : public QStyledItemDelegate {
    public:
        explicit StyleRows(const QAbstractItemDelegate* sized)
            : sized(sized) {}
        // Sizes come from the list's own delegate, so swapping delegates changes the painting
        // alone. With the plain style's size hint the rows could shift and the images differ for
        // that reason.
        QSize sizeHint(const QStyleOptionViewItem& option,
                       const QModelIndex& index) const override {
            return sized->sizeHint(option, index);
        }

    private:
        // Borrowed, not owned; it must outlive this object.
        const QAbstractItemDelegate* sized;
    };

    std::unique_ptr<OpenWindow> open;

    // Rows the viewport cuts: partly inside it, partly out.
    static QStringList cutRows(const QListWidget* list) {
        QStringList cut;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QRect place = list->visualItemRect(list->item(row));
            // A row scrolled wholly out of view does not intersect and is not counted. In a
            // viewport 95 high with rows of 19, a row at y 76 ends at 94 and is whole, while one
            // at y 86 would be cut.
            if (place.intersects(shown) && !shown.contains(place)) {
                cut.append(list->item(row)->text());
            }
        }
        return cut;
    }

    static int wholeRows(const QListWidget* list) {
        int whole = 0;
        for (int row = 0; row < list->count(); ++row) {
            whole += list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
        }
        return whole;
    }

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        // When init fails, Qt Test does not run the test function, so no key is sent to a window
        // that never became active.
        QVERIFY(open->open());
    }
    void cleanup() { open.reset(); }

    void wholeRowsOnly_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<qreal>("listFontPoints"); // 0 for the window's own
        QTest::newRow("100 %") << 100 << 0.0;
        QTest::newRow("125 %") << 125 << 0.0;
        QTest::newRow("150 %") << 150 << 0.0;
        QTest::newRow("175 %") << 175 << 0.0;
        QTest::newRow("200 %") << 200 << 0.0;
        QTest::newRow("larger font, same list") << 100 << 17.0;
        QTest::newRow("smaller font, same list") << 100 << 8.0;
    }
    void wholeRowsOnly() {
        QFETCH(int, zoom);
        QFETCH(qreal, listFontPoints);
        QListWidget* list = open->adverbList();
        open->window->setZoom(zoom);
        // setZoom may settle on a smaller step than asked, so the step reached is read back before
        // anything is measured.
        if (open->window->zoom() != zoom) {
            QSKIP("the screen, at this display scale, is too small for the step");
        }
        if (listFontPoints > 0) {
            QFont font = list->font();
            font.setPointSizeF(listFontPoints);
            list->setFont(font);
        }
        // Item views may put off their layout to the event loop; row rectangles are read only
        // after it has run.
        QApplication::processEvents();
        const int rowHeight = list->visualItemRect(list->item(0)).height();
        QVERIFY(rowHeight >= list->fontMetrics().height());
        const int whole = wholeRows(list);
        QVERIFY(whole >= 1);
        // The rows fill the list but for less than a pixel a row, and what
        // they leave is blank like the rows' own background.
        const QRect inside = list->contentsRect();
        // With 5 rows of 19 in a height of 99, 4 pixels are left and 4 < 5 passes. With 5 left,
        // each row could have been a pixel taller.
        QVERIFY2(inside.height() - whole * rowHeight < whole,
                 qPrintable(QStringLiteral("%1 rows of %2 in %3")
                                .arg(whole)
                                .arg(rowHeight)
                                .arg(inside.height())));
        // Looked at in the middle of each pixel, whatever the display's scale.
        const QImage drawn = list->grab().toImage();
        // The grabbed image is in device pixels, the rectangles in widget ones. At a scale of 1.5,
        // y = 100 is read at int(100.5 * 1.5) = 150.
        const qreal scale = drawn.devicePixelRatio();
        const int rowsEnd = list->viewport()->geometry().bottom();
        for (int y = rowsEnd + 1; y <= inside.bottom(); ++y) {
            QCOMPARE(drawn.pixelColor(int((inside.left() + 1.5) * scale), int((y + 0.5) * scale)),
                     list->palette().color(QPalette::Base));
        }

        QVERIFY(open->tabIntoTheList());
        // Where five rows show, six steps down go past the last of them, so the list has to
        // scroll. The page and end keys then make larger jumps in both directions.
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
              Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}) {
            QTest::keyClick(list, key);
            QCOMPARE(cutRows(list), QStringList());
            QCOMPARE(wholeRows(list), whole);
        }
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QCOMPARE(cutRows(list), QStringList());
    }

    void rowsLookAsTheStyleDrawsThem_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("selected"); // -1 for none
        QTest::addColumn<bool>("closed");
        QTest::newRow("none selected") << 100 << -1 << false;
        QTest::newRow("one selected") << 100 << 2 << false;
        // Row 36 is the last of 37, so making it current scrolls the list.
        QTest::newRow("scrolled to the end") << 100 << 36 << false;
        QTest::newRow("closed for a test") << 100 << 1 << true;
        QTest::newRow("150 %") << 150 << 7 << false;
        QTest::newRow("200 %") << 200 << 0 << false;
    }
    void rowsLookAsTheStyleDrawsThem() {
        QFETCH(int, zoom);
        QFETCH(int, selected);
        QFETCH(bool, closed);
        open->window->setZoom(zoom);
        if (open->window->zoom() != zoom) {
            QSKIP("the screen, at this display scale, is too small for the step");
        }
        QListWidget* list = open->adverbList();
        if (selected >= 0) {
            list->setCurrentRow(selected);
        }
        if (closed) {
            open->window->setLookupClosed(QStringLiteral("Тест"));
        }
        QVERIFY(!list->hasFocus());
        QApplication::processEvents();
        const QImage drawn = list->viewport()->grab().toImage();
        // The view does not own its delegate, so this one survives while the other stands in.
        QAbstractItemDelegate* own = list->itemDelegate();
        StyleRows style(own);
        list->setItemDelegate(&style);
        const QImage expected = list->viewport()->grab().toImage();
        // Put back before the comparison, which returns from the function on failure, and before
        // the local style is destroyed.
        list->setItemDelegate(own);
        QCOMPARE(drawn, expected);
    }

    void listKeepsItsPlaceAtOneHundredPercent() {
        QCOMPARE(open->adverbList()->geometry(), window_parts::qt_definition::List1Place);
        QCOMPARE(wholeRows(open->adverbList()), 5);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included after it.
QTEST_MAIN(WindowRowsTest)
#include "window_rows_test.moc"
