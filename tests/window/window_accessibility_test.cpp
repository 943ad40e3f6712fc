/*
 * Opens a real window for each test and reads it back through Qt's accessibility interfaces,
 * comparing names, roles, descriptions and text with what the widgets and the lexicon hold. The
 * tests share nothing but the open window, which is rebuilt around each run, so a selection made
 * in one data row can't reach the next. Input goes in as clicks on list rows or as key presses in
 * the output box. Interfaces are then queried afresh from the widgets.
 */
#include "lexicon/lexicon.h"
#include "window_fixture.h"
#include "window_parts/qt_definition.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>

using namespace Qt::StringLiterals;

// What screen readers are given: the window's tree, the answer carried by
// the selected row, and the output box's text by drawn lines.
class WindowAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

    // The interface belongs to Qt's accessibility cache, so callers neither delete it nor keep it
    // beyond the window.
    QAccessibleInterface* adverbs() const {
        return QAccessible::queryAccessibleInterface(open->adverbList());
    }
    // The text interface is used unchecked: an output box without one would crash the test, not
    // fail it.
    QAccessibleTextInterface* boxText() const {
        return QAccessible::queryAccessibleInterface(open->outputBox())->textInterface();
    }

private slots:
    // QtTest calls this before each test function and again for each of its data rows. A failed
    // open skips the test body.
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
    }
    void cleanup() { open.reset(); }

    void windowIsAFrameOfItsShownControls() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(open->window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), window_parts::qt_definition::Caption());
        QList<std::pair<QAccessible::Role, QString>> controls;
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface* control = window->child(index);
            QVERIFY(!control->state().invisible);
            QCOMPARE(window->indexOfChild(control), index);
            QCOMPARE(control->parent(), window);
            controls.append({control->role(), control->text(QAccessible::Name)});
        }
        // Both lists are sorted by role and then name, so the comparison ignores the order in
        // which the window gives its children.
        std::sort(controls.begin(), controls.end());
        QList<std::pair<QAccessible::Role, QString>> shown{
            {QAccessible::StaticText, u"БЕЛ - наречие, видове"_s},
            {QAccessible::List, u"Наречия"_s},
            {QAccessible::EditableText, u"Вид на наречието"_s},
        };
        std::sort(shown.begin(), shown.end());
        QCOMPARE(controls, shown);
        // The box is one control, not its viewport and scroll-bar holders.
        QCOMPARE(QAccessible::queryAccessibleInterface(open->outputBox())->childCount(), 0);
    }

    void rowsAreNamedByTheirAdverbs() {
        QAccessibleInterface* list = adverbs();
        QCOMPARE(list->childCount(), int(lexicon::Adverbs.size()));
        for (int row = 0; row < list->childCount(); ++row) {
            QCOMPARE(list->child(row)->text(QAccessible::Name),
                     QString::fromUtf8(lexicon::Adverbs[std::size_t(row)].adverb));
        }
    }

    void selectedRowCarriesKindAndMeaning_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("description");
        QTest::newRow("first row") << QList<int>{0} << u"обобщително, за начин"_s;
        QTest::newRow("near") << QList<int>{20} << u"показателно, за посока и за близост"_s;
        // Row 20 is clicked first, so this case also shows that its description goes away once row
        // 21 is selected.
        QTest::newRow("far, after near")
            << QList<int>{20, 21} << u"показателно, за посока и за отдалеченост"_s;
        QTest::newRow("last row") << QList<int>{36} << u"показателно, за място и за близост"_s;
    }
    void selectedRowCarriesKindAndMeaning() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, description);
        for (const int row : rows) {
            open->clickRow(row);
        }
        QAccessibleInterface* list = adverbs();
        for (int row = 0; row < list->childCount(); ++row) {
            // Every row but the last one clicked must have an empty description.
            const QString expected = row == rows.last() ? description : QString();
            QCOMPARE(list->child(row)->text(QAccessible::Description), expected);
        }
        QCOMPARE(list->child(rows.last())->text(QAccessible::Name),
                 open->adverbList()->item(rows.last())->text());
    }

    void boxIsReadByDrawnLines_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("report on near")
            << 20
            << QStringList{u"Наречие: насам\n"_s, u"Вид: показателно\n"_s,
                           u" за посока и за близост\n"_s};
        // Row -1 means no click, and the empty list means that no exact lines are compared, only
        // how many there are.
        QTest::newRow("initial text") << -1 << QStringList();
    }
    void boxIsReadByDrawnLines() {
        QFETCH(int, row);
        QFETCH(QStringList, lines);
        if (row >= 0) {
            open->clickRow(row);
        }
        QAccessibleTextInterface* text = boxText();
        const QString whole = text->text(0, text->characterCount());
        QStringList read;
        int start = 0;
        int end = 0;
        QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, 0);
        while (!line.isEmpty()) {
            read.append(line);
            int nextStart = 0;
            // Asking from the start of the current line gives the line after it. For row 20 the
            // first line has 15 characters with its line break, so the next starts at 15, and
            // stepping back from 15 must return the first line with start 0.
            const QString next =
                text->textAfterOffset(start, QAccessible::LineBoundary, &nextStart, &end);
            if (!next.isEmpty()) {
                int backStart = 0;
                int backEnd = 0;
                QCOMPARE(text->textBeforeOffset(nextStart, QAccessible::LineBoundary, &backStart,
                                                &backEnd),
                         line);
                QCOMPARE(backStart, start);
            }
            start = nextStart;
            line = next;
        }
        // The joined lines must equal the whole text, so none is skipped, repeated or cut short.
        QCOMPARE(read.join(QString()), whole);
        if (!lines.isEmpty()) {
            QCOMPARE(read, lines);
        } else {
            // The long lines of the initial text wrap: more lines are drawn
            // than the text has.
            QVERIFY(read.size() > whole.count(u'\n'));
        }
    }

    // A screen reader that asks to see a passage scrolls the box; the
    // pupil's selection stays as it was.
    void scrollingToAPassageKeepsTheSelection_data() {
        QTest::addColumn<bool>("fromTheEnd");
        QTest::addColumn<bool>("passageAtTheEnd");
        QTest::newRow("down to the last line") << false << true;
        QTest::newRow("back up to the first line") << true << false;
    }
    void scrollingToAPassageKeepsTheSelection() {
        QFETCH(bool, fromTheEnd);
        QFETCH(bool, passageAtTheEnd);
        QPlainTextEdit* box = open->outputBox();
        QScrollBar* lines = box->verticalScrollBar();
        // Without a scroll range the value could not change, and the later check would fail for
        // the wrong reason.
        QVERIFY(lines->maximum() > 0);
        // Control with Home or End puts the cursor at the end of the text away from the passage.
        // The second key press then selects a word there, so the passage starts out of view.
        QTest::keyClick(box, fromTheEnd ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(box, fromTheEnd ? Qt::Key_Left : Qt::Key_Right,
                        Qt::ShiftModifier | Qt::ControlModifier);
        const QTextCursor selected = box->textCursor();
        QVERIFY(selected.hasSelection());
        const int before = lines->value();

        QAccessibleTextInterface* text = boxText();
        const int count = text->characterCount();
        // The passage is ten characters long, so the text must have at least ten: with 500 the
        // last passage runs from 490 to 500.
        const int start = passageAtTheEnd ? count - 10 : 0;
        text->scrollToSubstring(start, start + 10);

        QCOMPARE(box->textCursor().anchor(), selected.anchor());
        QCOMPARE(box->textCursor().position(), selected.position());
        QVERIFY(lines->value() != before);
        // A separate cursor measures the passage, leaving the box's own cursor and selection
        // alone. Only the passage's first position is checked against the viewport.
        QTextCursor passage(box->document());
        passage.setPosition(start);
        QVERIFY(box->viewport()->rect().contains(box->cursorRect(passage)));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
