/*
 * Zooms the window by keys, by wheel and by setZoom, and checks the step reached, the sizes,
 * places and font, the parts the style draws, and that text, selection and scroll position
 * survive. init gives every test a new window at 100 % and cleanup destroys it. The expected
 * places are written out as numbers, so the rounding is held to constants; the style's sizes are
 * measured at 100 % and scaled with zoom::Scaled. Small helpers shared by the tests check the
 * centring and the inherited font.
 */
#include "window_fixture.h"
#include "window_parts/qt_definition.h"
#include "zoom/zoom.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

// Runs on a 1280 x 800 screen, a common projector's: the window fits up to
// 200 %.
class WindowZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

    QLabel* title() const { return open->control<QLabel>(u"Label1"_s); }
    // Title, list, box: the rectangles in everythingScales_data follow this order.
    QList<QWidget*> controls() const { return {title(), open->adverbList(), open->outputBox()}; }

    // For the box and the list this is the viewport, the widget that lies under the pointer there
    // and gets the wheel first. A name not listed gives the window itself.
    QWidget* wheelTarget(const QString& where) const {
        if (where == u"box"_s) {
            return open->outputBox()->viewport();
        }
        if (where == u"list"_s) {
            return open->adverbList()->viewport();
        }
        if (where == u"title"_s) {
            return title();
        }
        return open->window.get();
    }

    // A notch is 120; the window background is reached left of the list.
    static void turnWheel(QWidget* target, int angle, Qt::KeyboardModifiers modifiers) {
        // At 100 % the point (40, 60) lies below the title, which ends at y 24, left of the list,
        // which starts at x 168, and above the box, which starts at y 144. It is still background
        // at 200 %. The other targets are hit in their centre.
        const QPointF point = qobject_cast<main_window::MainWindow*>(target)
                                  ? QPointF(40, 60)
                                  : QRectF(target->rect()).center();
        QWheelEvent event(point, target->mapToGlobal(point), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // sendEvent returns after the event is handled, so the next turn starts from the zoom this
        // one left.
        QApplication::sendEvent(target, &event);
    }

    // Qt sets WA_SetFont when a widget is given a font of its own. Children without one inherit
    // the window's font, which is how a single font change reaches them all. A failed check leaves
    // this helper only; the test is marked as failed but its caller goes on.
    void checkNoControlHasAFontOfItsOwn() const {
        for (const QWidget* control : controls()) {
            QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
            QCOMPARE(control->font(), open->window->font());
        }
    }

    void checkCentred() const {
        const QPoint offset = open->window->frameGeometry().center() -
                              open->window->screen()->availableGeometry().center();
        // Centres are whole pixels, so one pixel of difference is allowed, in x or in y but not in
        // both. A height of 345 on a screen of 800 leaves 455: the top is at 227 or 228 and the
        // centre at 399 or 400, against the screen's 399.
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
    }

    // What the style draws, which follows the zoom: the scroll bars, the
    // frames and the focus ring over the box's frame.
    struct StyleSizes {
        int boxScrollBar;
        int listScrollBar;
        int boxFrame;
        int listFrame;
        int focusRing;
        // Compares member by member, so one changed size makes the whole unequal.
        bool operator==(const StyleSizes&) const = default;
    };
    // Moves the focus to the box as a side effect, because the ring shows only there with focus.
    // The bars and frames are asked of the widgets, while the ring is measured in a picture of the
    // box.
    StyleSizes styleSizes() const {
        QPlainTextEdit* box = open->outputBox();
        box->setFocus();
        // The ring is drawn in the text colour from the box's left edge in.
        const QImage drawn = box->grab().toImage();
        const QRgb ring = box->palette().color(QPalette::WindowText).rgb();
        int ringWidth = 0;
        // Walks in from the left edge at half height until the colour changes, so the result is 0
        // when no ring is drawn. The image's width ends the walk if the colour never changes. The
        // count is in image pixels.
        while (ringWidth < drawn.width() && drawn.pixel(ringWidth, drawn.height() / 2) == ring) {
            ++ringWidth;
        }
        return {box->verticalScrollBar()->width(), open->adverbList()->verticalScrollBar()->width(),
                box->frameWidth(), open->adverbList()->frameWidth(), ringWidth};
    }

private slots:
    void initTestCase() {
        // The expected limits depend on this screen. At 200 % the window is 940 x 690 and fits; at
        // 250 % it would be about 863 high, more than 800. If this fails, no test runs.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    }
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
        QCOMPARE(open->window->zoom(), 100);
    }
    void cleanup() { open.reset(); }

    void zoomKeys_data() {
        QTest::addColumn<bool>("inList");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("zoom");
        const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
        const QKeyCombination minus(Qt::ControlModifier, Qt::Key_Minus);
        // Keys on the keypad arrive with KeypadModifier besides Ctrl, so they are a different
        // combination from the same signs on the main keys.
        const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl+plus") << false << QList{plus} << 125;
        QTest::newRow("Ctrl+plus in the list") << true << QList{plus} << 125;
        // On many keyboards plus is Shift and =, so the key pressed without Shift has to zoom in
        // as well.
        QTest::newRow("Ctrl+=") << false
                                << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)}
                                << 125;
        QTest::newRow("Ctrl+keypad plus")
            << true << QList{QKeyCombination(keypad, Qt::Key_Plus)} << 125;
        // From 100 the steps are 125, 150 and back to 125.
        QTest::newRow("Ctrl+plus twice, Ctrl+minus") << false << QList{plus, plus, minus} << 125;
        QTest::newRow("Ctrl+keypad minus")
            << true << QList{plus, plus, QKeyCombination(keypad, Qt::Key_Minus)} << 125;
        QTest::newRow("Ctrl+minus at 100 %") << false << QList{minus} << 100;
        QTest::newRow("Ctrl+0") << true
                                << QList{plus, plus, plus,
                                         QKeyCombination(Qt::ControlModifier, Qt::Key_0)}
                                << 100;
        QTest::newRow("Ctrl+keypad 0")
            << false << QList{plus, QKeyCombination(keypad, Qt::Key_0)} << 100;
        // The first four presses give 125, 150, 175 and 200; the last two change nothing.
        QTest::newRow("no further than fits the screen")
            << false << QList<QKeyCombination>(6, plus) << 200;
        // One step down from 200 gives 175 at once, so the two presses beyond the limit must not
        // have been stored up.
        QTest::newRow("down from the largest that fits")
            << true << QList<QKeyCombination>(6, plus) + QList{minus} << 175;
    }
    void zoomKeys() {
        QFETCH(bool, inList);
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, zoom);
        if (inList) {
            QVERIFY(open->tabIntoTheList());
        }
        QWidget* focus = QApplication::focusWidget();
        for (const QKeyCombination key : keys) {
            // Sent to the focused widget and not to the window, so the list's search by letters
            // and the box's own keys get their chance to take them. The zoom has to work all the
            // same.
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        }
        QCOMPARE(open->window->zoom(), zoom);
        // Multiplied before it is divided, so rounding happens once: at 125 %, 58750 / 100 is
        // 587.5 and becomes 588, and 43125 / 100 becomes 431.
        QCOMPARE(open->window->size(), QSize(470, 345) * zoom / 100);
        QCOMPARE(QApplication::focusWidget(), focus);
        checkNoControlHasAFontOfItsOwn();
        checkCentred();
    }

    void zoomWheel_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("zoom");
        QTest::newRow("over the box") << u"box"_s << QList{120} << 125;
        QTest::newRow("over the list") << u"list"_s << QList{120} << 125;
        QTest::newRow("over the title") << u"title"_s << QList{120} << 125;
        QTest::newRow("over the window's background") << u"window"_s << QList{120} << 125;
        QTest::newRow("three notches up, one down")
            << u"box"_s << QList{120, 120, 120, -120} << 150;
        QTest::newRow("down at 100 %") << u"list"_s << QList{-120} << 100;
        // Two turns of 60 make up one notch of 120, so parts of a notch have to be added up
        // between events. The next row shows that one half alone does nothing.
        QTest::newRow("two half notches") << u"box"_s << QList{60, 60} << 125;
        QTest::newRow("half a notch") << u"box"_s << QList{60} << 100;
        // Each 600 is five notches in a single event. Ten notches would pass the limit, and the
        // zoom stops at 200.
        QTest::newRow("no further than fits the screen") << u"window"_s << QList{600, 600} << 200;
    }
    void zoomWheel() {
        QFETCH(QString, where);
        QFETCH(QList<int>, angles);
        QFETCH(int, zoom);
        for (const int angle : angles) {
            turnWheel(wheelTarget(where), angle, Qt::ControlModifier);
        }
        QCOMPARE(open->window->zoom(), zoom);
        QCOMPARE(open->window->size(), QSize(470, 345) * zoom / 100);
        checkNoControlHasAFontOfItsOwn();
        checkCentred();
    }

    void wheelWithoutCtrlScrollsTheBox() {
        QScrollBar* scroll = open->outputBox()->verticalScrollBar();
        // A negative angle turns the wheel towards the user, which scrolls down from the top, so
        // the bar's value grows from 0.
        turnWheel(open->outputBox()->viewport(), -120, Qt::NoModifier);
        QVERIFY(scroll->value() > 0);
        QCOMPARE(open->window->zoom(), 100);
    }

    // Places, sizes and the font at each step that fits, from 200 % down.
    void everythingScales_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QList<QRect>>("places"); // title, list, box
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("100 %") << 100 << QSize(470, 345)
                               << QList{QRect(80, 0, 305, 25), QRect(168, 32, 121, 99),
                                        QRect(8, 144, 449, 193)}
                               << 16;
        QTest::newRow("125 %") << 125 << QSize(588, 431)
                               << QList{QRect(100, 0, 381, 31), QRect(210, 40, 151, 124),
                                        QRect(10, 180, 561, 241)}
                               << 20;
        // Each number is the one at 100 % times the zoom, with halves rounded up: the list's width
        // is 121 * 1.5 = 181.5, so 182, and its height 99 * 1.5 = 148.5, so 149. The client height
        // is 345 * 1.5 = 517.5, so 518.
        QTest::newRow("150 %") << 150 << QSize(705, 518)
                               << QList{QRect(120, 0, 458, 38), QRect(252, 48, 182, 149),
                                        QRect(12, 216, 674, 290)}
                               << 24;
        QTest::newRow("175 %") << 175 << QSize(823, 604)
                               << QList{QRect(140, 0, 534, 44), QRect(294, 56, 212, 173),
                                        QRect(14, 252, 786, 338)}
                               << 28;
        QTest::newRow("200 %") << 200 << QSize(940, 690)
                               << QList{QRect(160, 0, 610, 50), QRect(336, 64, 242, 198),
                                        QRect(16, 288, 898, 386)}
                               << 32;
    }
    void everythingScales() {
        QFETCH(int, zoom);
        QFETCH(QSize, client);
        QFETCH(QList<QRect>, places);
        QFETCH(int, fontPixels);
        // Every step is reached from 200 %, the row for 100 % included. Sizes worked out from the
        // previous step's rounded ones could drift from the table.
        open->window->setZoom(200);
        open->window->setZoom(zoom);
        QCOMPARE(open->window->zoom(), zoom);
        QCOMPARE(open->window->size(), client);
        // Equal minimum and maximum keep the user from resizing the window. Both must move with
        // each step, or the old limits would hold the window at its old size.
        QCOMPARE(open->window->minimumSize(), client);
        QCOMPARE(open->window->maximumSize(), client);
        for (qsizetype index = 0; index < places.size(); ++index) {
            QCOMPARE(controls().at(index)->geometry(), places.at(index));
        }
        // 12 points are 16 pixels at 96 dots per inch; at 125 % it is 15 points and 20 pixels.
        QCOMPARE(QFontInfo(open->window->font()).pixelSize(), fontPixels);
        QCOMPARE(open->window->font().pointSizeF(), 12.0 * zoom / 100);
        checkNoControlHasAFontOfItsOwn();
        checkCentred();
    }

    void styleSizesScale_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {125, 150, 175, 200}) {
            QTest::addRow("%d %%", zoom) << zoom;
        }
    }
    void styleSizesScale() {
        QFETCH(int, zoom);
        const StyleSizes at100 = styleSizes();
        // A size of 0 would tell nothing about scaling, so the bar, the frame and the ring must be
        // there before they are compared.
        QVERIFY(at100.boxScrollBar > 1 && at100.boxFrame > 0 && at100.focusRing > 0);
        open->window->setZoom(zoom);
        const StyleSizes zoomed = styleSizes();
        QCOMPARE(zoomed.boxScrollBar, zoom::Scaled(at100.boxScrollBar, zoom));
        QCOMPARE(zoomed.listScrollBar, zoom::Scaled(at100.listScrollBar, zoom));
        QCOMPARE(zoomed.boxFrame, zoom::Scaled(at100.boxFrame, zoom));
        QCOMPARE(zoomed.listFrame, zoom::Scaled(at100.listFrame, zoom));
        // The ring has to cover the frame exactly, so it is held to the zoomed frame and not to
        // its own size at 100 %.
        QCOMPARE(zoomed.focusRing, zoomed.boxFrame);
        // The text area is what the frame and the scroll bar leave.
        QCOMPARE(open->outputBox()->viewport()->width(),
                 open->outputBox()->width() - 2 * zoomed.boxFrame - zoomed.boxScrollBar);
    }

    void backToTheDefinitionExactly() {
        const StyleSizes at100 = styleSizes();
        open->window->setZoom(200);
        // Goes back by the key, sent to the box, where setZoom(100) would leave that way untested.
        // From here everything must equal the definition itself, with no rounding left over from
        // 200 %.
        QTest::keyClick(open->outputBox(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(open->window->size(), window_parts::qt_definition::ClientSize);
        QCOMPARE(open->window->font(), window_parts::qt_definition::Font());
        QCOMPARE(title()->geometry(), window_parts::qt_definition::Label1Place);
        QCOMPARE(open->adverbList()->geometry(), window_parts::qt_definition::List1Place);
        QCOMPARE(open->outputBox()->geometry(), window_parts::qt_definition::Text1Place);
        QVERIFY(styleSizes() == at100);
        checkCentred();
    }

    void requestsSnapAndFit_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("zoom");
        QTest::newRow("a step that fits") << 175 << 175;
        // 160 lies between the steps 150 and 175 and settles on 150.
        QTest::newRow("between steps") << 160 << 150;
        QTest::newRow("a step too large for the screen") << 250 << 200;
        // 300 % would be 1410 wide on a screen of 1280, so this request too ends at the largest
        // step that fits.
        QTest::newRow("the largest step") << 300 << 200;
        QTest::newRow("below the first step") << 50 << 100;
    }
    void requestsSnapAndFit() {
        QFETCH(int, requested);
        QFETCH(int, zoom);
        open->window->setZoom(requested);
        QCOMPARE(open->window->zoom(), zoom);
        // frameGeometry includes the title bar and borders, so the whole window has to be on the
        // screen, not just its client area.
        QVERIFY(
            open->window->screen()->availableGeometry().contains(open->window->frameGeometry()));
    }

    // As the command line asks it: before the window is first shown.
    void zoomAskedBeforeShowing() {
        // Replaces the window init has already shown, since this test needs one that was never
        // visible. The zoom is set first and must outlast the showing, centring included.
        open = std::make_unique<OpenWindow>();
        open->window->setZoom(175);
        QVERIFY(open->open());
        QCOMPARE(open->window->zoom(), 175);
        QCOMPARE(open->window->size(), QSize(823, 604));
        QCOMPARE(open->outputBox()->geometry(), QRect(14, 252, 786, 338));
        checkCentred();
    }

    void selectionAndTextStay() {
        QListWidget* list = open->adverbList();
        open->clickRow(30);
        const QString report = open->window->outputText();
        QPlainTextEdit* output = open->outputBox();
        output->setFocus();
        QTest::keyClick(output, Qt::Key_Home, Qt::ControlModifier);
        // Selects from the start of the text to the end of its first line as wrapped at 100 %.
        // Other steps may wrap elsewhere, so the selection is compared by character positions, not
        // by lines.
        QTest::keyClick(output, Qt::Key_End, Qt::ShiftModifier);
        const QTextCursor selected = output->textCursor();
        QVERIFY(selected.hasSelection());
        // Two steps up and then one down, without going back to 100 % in between, so a loss at any
        // step would be carried into the next.
        for (const int zoom : {150, 200, 125}) {
            open->window->setZoom(zoom);
            QCOMPARE(list->selectedItems(), QList{list->item(30)});
            QCOMPARE(list->currentRow(), 30);
            QCOMPARE(open->window->outputText(), report);
            QCOMPARE(output->toPlainText(), ShownAs(report));
            QCOMPARE(output->textCursor().selectionStart(), selected.selectionStart());
            QCOMPARE(output->textCursor().selectionEnd(), selected.selectionEnd());
            QCOMPARE(QApplication::focusWidget(), output);
        }
    }

    // The character at the top of the box stays on its top line, though
    // every step wraps the text anew; back at 100 % the box is where it was.
    void boxKeepsItsTopLine_data() {
        QTest::addColumn<int>("topLine");
        QTest::newRow("in the first paragraph") << 1;
        QTest::newRow("in the middle") << 7;
        QTest::newRow("in the list of adverbs") << 12;
    }
    void boxKeepsItsTopLine() {
        QFETCH(int, topLine);
        QPlainTextEdit* output = open->outputBox();
        // The bar of a QPlainTextEdit counts wrapped lines, so a value of 7 puts the eighth line
        // at the top.
        output->verticalScrollBar()->setValue(topLine);
        const int top = output->cursorForPosition(QPoint(1, 1)).position();
        // At position 0 the box would not have scrolled, and keeping its place would prove
        // nothing.
        QVERIFY(top > 0);
        // top is taken once and used for all the steps, up, down and through 100 %, so small
        // shifts cannot add up unnoticed.
        for (const int zoom : {125, 200, 175, 100, 150}) {
            open->window->setZoom(zoom);
            QTextCursor cursor(output->document());
            cursor.setPosition(top);
            // cursorRect is relative to the viewport. A top from 0 to less than one line spacing
            // means the character is on the first visible line; a full spacing or more would put
            // it on the second or lower.
            const int lineTop = output->cursorRect(cursor).top();
            const QString where = u"%1 %: line top %2"_s.arg(zoom).arg(lineTop);
            QVERIFY2(lineTop >= 0 && lineTop < output->fontMetrics().lineSpacing(),
                     qPrintable(where));
        }
        open->window->setZoom(100);
        QCOMPARE(output->cursorForPosition(QPoint(1, 1)).position(), top);
    }
};

QTEST_MAIN(WindowZoomTest)
#include "window_zoom_test.moc"
