/*
 * Drives an open window with mouse and key events, then checks which report it holds, where the
 * focus goes, and that the user can neither clear the selection nor change the text. Qt Test calls
 * init() and cleanup() around each test function and each row of its data table, so every case
 * starts with a new window, no row selected and the opening text in the box. outputText() is
 * compared with its CR LF line ends; the box's own toPlainText() separates lines with a single
 * line feed, so it is compared through ShownAs.
 */
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// These five are the reports for rows 0, 1, 20, 21 and 36 of the list, in that order. Rows count
// from 0.
const QString FirstReport = u"Наречие: всякак\r\nВид: обобщително\r\n за начин\r\n"_s;
const QString SecondReport = u"Наречие: всякога\r\nВид: обобщително\r\n за време\r\n"_s;
const QString NearReport = u"Наречие: насам\r\nВид: показателно\r\n за посока и за близост\r\n"_s;
const QString FarReport =
    u"Наречие: натам\r\nВид: показателно\r\n за посока и за отдалеченост\r\n"_s;
const QString LastReport = u"Наречие: тук(а)\r\nВид: показателно\r\n за място и за близост\r\n"_s;

} // namespace

class WindowBehaviourTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;
    // Taken before any input, so a test can show that moving the focus left the text alone.
    QString initialText;

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        // If this fails, Qt Test skips the test function, so the tests can use the window without
        // checking again that it opened.
        QVERIFY(open->open());
        initialText = open->window->outputText();
    }
    void cleanup() { open.reset(); }

    void opensWithFocusAtTheStartOfTheOutputBox() {
        QPlainTextEdit* output = open->outputBox();
        QCOMPARE(QApplication::focusWidget(), output);
        QCOMPARE(output->textCursor().position(), 0);
        QCOMPARE(output->verticalScrollBar()->value(), 0);
        QVERIFY(open->adverbList()->selectedItems().isEmpty());
    }

    void tabMovesBetweenOutputBoxAndListOnly() {
        QVERIFY(open->tabIntoTheList());
        // Tab from the list must land directly on the box, and Backtab from the box directly on
        // the list, so no third control sits between them.
        QTest::keyClick(open->adverbList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->outputBox());
        QTest::keyClick(open->outputBox(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), open->adverbList());
        // Taking the focus selects nothing and leaves the initial text.
        QVERIFY(open->adverbList()->selectedItems().isEmpty());
        QCOMPARE(open->window->outputText(), initialText);
    }

    void selectByMouse_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("report");
        QTest::newRow("first row") << QList<int>{0} << FirstReport;
        QTest::newRow("near") << QList<int>{20} << NearReport;
        QTest::newRow("last row") << QList<int>{36} << LastReport;
        QTest::newRow("second replaces first") << QList<int>{20, 21} << FarReport;
        QTest::newRow("same row twice") << QList<int>{36, 36} << LastReport;
    }
    void selectByMouse() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, report);
        // The text is compared after the last click only. With rows 20 and 21 the result must be
        // row 21's report alone, not both reports one after the other.
        for (const int row : rows) {
            open->clickRow(row);
        }
        QCOMPARE(open->window->outputText(), report);
        QCOMPARE(open->outputBox()->toPlainText(), ShownAs(report));
    }

    void selectByKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("report");
        QTest::newRow("Home") << QList<int>{Qt::Key_Home} << FirstReport;
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << FirstReport;
        QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << FirstReport;
        QTest::newRow("Down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << SecondReport;
        QTest::newRow("End, then Down stays")
            << QList<int>{Qt::Key_End, Qt::Key_Down} << LastReport;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << LastReport;
        QTest::newRow("Up") << QList<int>{Qt::Key_Up} << FirstReport;
        QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp} << FirstReport;
        // Parentheses matter here: QList<int>(12, key) is twelve copies of the key, while braces
        // would give a list of two numbers. Twelve pages of at least 3 rows cover the 36 rows up
        // to row 0, where the final Up must stay.
        QTest::newRow("End, then Up past the top")
            << QList<int>{Qt::Key_End} + QList<int>(12, Qt::Key_PageUp) + QList<int>{Qt::Key_Up}
            << FirstReport;
        // End goes to row 36, and 16 steps up lead to 36 - 16 = 20, the row of NearReport.
        QTest::newRow("End, Up 16 times")
            << QList<int>{Qt::Key_End} + QList<int>(16, Qt::Key_Up) << NearReport;
        // From row 0, ten pages reach row 36 if each moves at least 4 rows; presses left over must
        // stay on the last row.
        QTest::newRow("Home, Page Down to the bottom")
            << QList<int>{Qt::Key_Home} + QList<int>(10, Qt::Key_PageDown) << LastReport;
    }
    void selectByKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, report);
        QVERIFY(open->tabIntoTheList());
        for (const int key : keys) {
            // The cast picks the Qt::Key overload; a plain int would convert to char and send
            // another key.
            QTest::keyClick(open->adverbList(), static_cast<Qt::Key>(key));
        }
        QCOMPARE(open->window->outputText(), report);
    }

    void arrowKeySelectsTheNextRow() {
        open->clickRow(20);
        QTest::keyClick(open->adverbList(), Qt::Key_Down);
        QCOMPARE(open->window->outputText(), FarReport);
    }

    void selectionCannotBeTakenAway() {
        open->clickRow(36);
        QListWidget* list = open->adverbList();
        // The rectangle is in the viewport's coordinates, so the Ctrl+click below goes to the
        // viewport. Ctrl+click and Ctrl+Space are the usual ways to deselect a row in a Qt view.
        const QRect lastRow = list->visualItemRect(list->item(36));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, lastRow.center());
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        // The rows fill the list's viewport; below them is only the strip the
        // rows leave.
        const QPoint belowLastRow =
            list->viewport()->mapTo(list, lastRow.bottomLeft()) + QPoint(lastRow.width() / 2, 1);
        // bottomLeft() is still inside the row, so one pixel further down is the first point below
        // it. This makes sure that the point has not run onto the list's frame, where a click
        // would prove nothing.
        QVERIFY(list->contentsRect().contains(belowLastRow));
        QTest::mouseClick(list, Qt::LeftButton, {}, belowLastRow);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(36)});
        QCOMPARE(open->window->outputText(), LastReport);
    }

    void outputBoxIgnoresEditing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("keys");
        // Each row fills one column and leaves the other empty; an empty string or key sequence
        // sends no keys.
        QTest::newRow("typing") << u"abc 1"_s << QKeySequence();
        QTest::newRow("Enter") << QString() << QKeySequence(Qt::Key_Return);
        QTest::newRow("Delete") << QString() << QKeySequence(Qt::Key_Delete);
        QTest::newRow("Backspace at the end")
            << QString() << QKeySequence(u"Ctrl+End, Backspace"_s);
        QTest::newRow("paste") << QString() << QKeySequence(QKeySequence::Paste);
        QTest::newRow("cut all") << QString() << QKeySequence(u"Ctrl+A, Ctrl+X"_s);
        // Undo must not bring back the text that the box held before the row was clicked.
        QTest::newRow("undo") << QString() << QKeySequence(QKeySequence::Undo);
    }
    void outputBoxIgnoresEditing() {
        QFETCH(QString, typed);
        QFETCH(QKeySequence, keys);
        open->clickRow(21);
        QPlainTextEdit* output = open->outputBox();
        output->setFocus();
        // Gives the paste row something to insert; with an empty clipboard it would pass even in
        // an editable box.
        QApplication::clipboard()->setText(u"вмъкнат текст"_s);
        QTest::keyClicks(output, typed);
        QTest::keySequence(output, keys);
        QCOMPARE(open->window->outputText(), FarReport);
        QCOMPARE(output->toPlainText(), ShownAs(FarReport));
    }

    void outputBoxCopiesItsText() {
        open->clickRow(36);
        QPlainTextEdit* output = open->outputBox();
        output->setFocus();
        // Emptied first, so text left by an earlier test cannot pass for the copied line.
        QApplication::clipboard()->clear();
        QTest::keyClick(output, Qt::Key_Home, Qt::ControlModifier);
        // Shift+End selects to the end of the displayed line, without the line break. This gives
        // the whole first line because it is short enough not to wrap.
        QTest::keyClick(output, Qt::Key_End, Qt::ShiftModifier);
        QTest::keySequence(output, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), u"Наречие: тук(а)"_s);
    }

    void longLinesWrapWithoutSidewaysScrolling() {
        QPlainTextEdit* output = open->outputBox();
        // No row is clicked here, so the box still shows the long opening text. A maximum of 0
        // means that there is nothing to scroll to sideways.
        QCOMPARE(output->horizontalScrollBar()->maximum(), 0);
        QVERIFY(output->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(output, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(output->verticalScrollBar()->value() > 0);
    }

    void reportReadableByScreenReaders() {
        open->clickRow(20);
        QAccessibleInterface* output = QAccessible::queryAccessibleInterface(open->outputBox());
        // The first half guards the second: a missing interface must fail the test, not crash it.
        QVERIFY(output && output->textInterface());
        QAccessibleTextInterface* text = output->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), ShownAs(NearReport));
    }
};

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
