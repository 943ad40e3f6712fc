// The teacher's window of the class's results: opened from the main window
// (Ctrl+R and the list's menu), a lesson and its results from a folder,
// dropped files and codes pasted from a chat; the table's cells carry the
// answer for a screen reader, the misses and the results apart are listed,
// and the table copies as tabs and saves as a spreadsheet.

#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "results/class_table.h"
#include "results/code.h"
#include "results_window/results_window.h"
#include "window_fixture.h"
#include "written_file.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;
using results_window::ResultsWindow;

namespace {

// Its two rows become the table's word columns, 2 and 3, between the name and time before them and
// the two score columns after, which makes the six columns checked below. Its name, "Място", is
// the one the suggested spreadsheet's file name must carry.
const lesson::Lesson Place{
    "Място", {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")}, practice::Mode::Test, 2};

// Right but the kind of "там" where `missesThere`.
results::Result resultOf(const lesson::Lesson& taken, const std::string& pupil, int minute,
                         bool missesThere) {
    // The identity ties the result to the lesson it was taken from: a result made from a changed
    // copy of Place no longer matches Place and is set apart. Results of one pupil differ in time
    // only by `minute`.
    results::Result result{lesson::IdentityOf(taken), pupil, {2027, 1, 8, 10, minute}, "1.00", {}};
    for (const int row : taken.rows) {
        practice::Answer answer = practice::RightAnswer(row);
        if (missesThere && row == lesson::RowOfWord("там")) {
            // One step on in the kinds, 5 wrapping round to 0, so the answer stays in range and
            // yet is never the right one. The other groups stay right, and the question counts as
            // missed by its kind alone.
            answer.kind = (answer.kind + 1) % 6;
        }
        result.questions.push_back({results::QuestionKind::Groups, row, answer});
    }
    return result;
}

// A cell's text for a screen reader: its name or its description.
QString accessibleText(QTableWidget* grid, int row, int column, QAccessible::Text which) {
    // Either interface may be null; the text is then empty, so the caller's comparison fails
    // instead of the test crashing. Row and column are numbered as in the grid's own item(),
    // headers not counted.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell =
        table && table->tableInterface() ? table->tableInterface()->cellAt(row, column) : nullptr;
    return cell ? cell->text(which) : QString();
}

} // namespace

// Qt Test calls init before each test slot, so every test finds the same lesson file and the same
// three results in the shared folder, and makes its own windows.
class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(WriteWholeFile(folder.filePath(u"място.bel-lesson"_s),
                               QByteArray::fromStdString(lesson::Write(Place))));
        QDir(folder.path()).mkpath(u"6б"_s);
        // A QVERIFY that fails in here returns from the lambda only: the test is marked failed,
        // but init still goes on to the next file.
        const auto write = [&](const QString& name, const results::Result& result) {
            QVERIFY(WriteWholeFile(folder.filePath(u"6б/"_s + name),
                                   QByteArray::fromStdString(results::WriteFile(result))));
        };
        write(u"ива.bel-result"_s, resultOf(Place, "Ива, 6 б", 10, true));
        write(u"петър.bel-result"_s, resultOf(Place, "Петър, 6 б", 11, false));
        // Same name, but "къде" in place of "там", so its identity differs from Place's. Of the
        // three files in the class's folder two therefore count and one is set apart: "Резултати:
        // 2, отделени: 1."
        lesson::Lesson other = Place;
        other.rows[1] = lesson::RowOfWord("къде");
        write(u"друг.bel-result"_s, resultOf(other, "Ана, 6 б", 12, false));
    }

    void openedFromTheMainWindow() {
        OpenWindow main;
        // The main window only signals that the results are wanted; the test makes the connection
        // that opens them.
        QObject::connect(main.window.get(), &main_window::MainWindow::resultsRequested,
                         main.window.get(), [&main] { results_window::OpenResults(*main.window); });
        QVERIFY(main.open());
        QTest::keyClick(main.window.get(), Qt::Key_R, Qt::ControlModifier);
        // Found as a child of the main window. The pointer is used again after close(), so closing
        // must hide the window and not delete it.
        auto* window = main.window->findChild<ResultsWindow*>();
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(window->windowTitle(), u"Резултати на класа"_s);
        window->close();

        QMenu* menu = main.openListMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().at(2)->text(), u"Резултати…"_s);
        QCOMPARE(menu->actions().at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        // Nothing in the menu is highlighted at first, so the first Down lands on entry 0 and the
        // third on entry 2, the one checked above.
        for (int down = 0; down < 3; ++down) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(window->isVisible());
        // One window, however often asked for.
        QCOMPARE(main.window->findChildren<ResultsWindow*>().size(), 1);
    }

    // For the projector: opened at the main window's zoom, then zoomed with
    // its own keys, as the other windows are.
    void zoomsAsTheOtherWindows() {
        OpenWindow main;
        QObject::connect(main.window.get(), &main_window::MainWindow::resultsRequested,
                         main.window.get(), [&main] { results_window::OpenResults(*main.window); });
        QVERIFY(main.open());
        QTest::keyClick(main.window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(main.window->zoom(), 125);
        QTest::keyClick(main.window.get(), Qt::Key_R, Qt::ControlModifier);
        auto* window = main.window->findChild<ResultsWindow*>();
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(window->zoom(), 125);
        // The size at 125 % is the middle mark: at 150 % the font must be larger, and at 100 %
        // smaller. Ctrl+0 goes to 100 %, not back to the zoom the window opened with.
        const qreal atOpening = window->font().pointSizeF();
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 150);
        QVERIFY(window->font().pointSizeF() > atOpening);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 100);
        QVERIFY(window->font().pointSizeF() < atOpening);
    }

    void classFromAFolderAndAChat() {
        OpenedWindow<ResultsWindow> open(std::make_unique<ResultsWindow>());
        QVERIFY(open.open());
        ResultsWindow* window = open.window.get();
        // Results before the lesson wait for it.
        window->addPaths({folder.filePath(u"6б"_s)});
        QCOMPARE(window->said(), u"Отворете урока, за да видите таблицата на класа."_s);
        window->openLesson(folder.filePath(u"място.bel-lesson"_s));
        QCOMPARE(window->said(), u"Резултати: 2, отделени: 1."_s);

        // A chat pasted into the box and added with the button.
        const std::string code = results::WriteCode(resultOf(Place, "Ива, 6 б", 20, false));
        // The code stands among a chat's time, name, message and emoji, so it has to be picked out
        // of the text around it.
        QApplication::clipboard()->setText(u"[10:20] Ива: пращам пак\n"_s +
                                           QString::fromStdString(code) + u" 🙂"_s);
        auto* pasted = open.control<QPlainTextEdit>(u"pastedCodes"_s);
        pasted->setFocus();
        QTest::keyClick(pasted, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(open.control<QPushButton>(u"addCodesButton"_s), Qt::LeftButton);
        // Two results from the folder and the pasted one make three; the one from another lesson
        // still stands apart.
        QCOMPARE(window->said(), u"Резултати: 3, отделени: 1."_s);
        QVERIFY(pasted->toPlainText().isEmpty());

        // By name: the two of one name both shown, marked.
        auto* grid = open.control<QTableWidget>(u"classTable"_s);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), u"тук(а)"_s);
        // Ива's two results stand in order of time: row 0 is the one of 10:10, which misses "там",
        // as its ✗ and its score show, and row 1 the pasted one of 10:20, all right.
        QCOMPARE(grid->item(0, 0)->text(), u"Ива, 6 б (името е два пъти)"_s);
        QCOMPARE(grid->item(1, 0)->text(), u"Ива, 6 б (името е два пъти)"_s);
        QCOMPARE(grid->item(2, 0)->text(), u"Петър, 6 б"_s);
        QCOMPARE(grid->item(0, 3)->text(), u"✗"_s);
        // The answer in the tooltip, the description and, as Orca reads it, the name.
        const QString answer =
            u"✗ Вид: въпросително; Значение: място; Близост или отдалеченост: отдалеченост"_s;
        // The tooltip is rich text, so it is turned into plain text before it is compared.
        QCOMPARE(QTextDocumentFragment::fromHtml(grid->item(0, 3)->toolTip()).toPlainText(),
                 answer);
        QCOMPARE(accessibleText(grid, 0, 3, QAccessible::Description), answer);
        QCOMPARE(accessibleText(grid, 0, 3, QAccessible::Name), answer);
        QCOMPARE(accessibleText(grid, 0, 0, QAccessible::Name), u"Ива, 6 б (името е два пъти)"_s);
        // One of the two words right: 1 point, and 50 in the last column.
        QCOMPARE(grid->item(0, 4)->text(), u"1"_s);
        QCOMPARE(grid->item(0, 5)->text(), u"50"_s);

        auto* misses = open.control<QListWidget>(u"misses"_s);
        // Three results count, and only Ива's first misses "там". The result set apart is not
        // among the three.
        QCOMPARE(misses->item(0)->text(), u"там: пропуснали 1 от 3"_s);
        auto* apart = open.control<QListWidget>(u"apart"_s);
        QCOMPARE(apart->count(), 1);
        QCOMPARE(apart->item(0)->text(), u"друг.bel-result: Резултатът е от друг урок."_s);

        // By score, from the keyboard: the best first.
        auto* sortBy = open.control<QComboBox>(u"sortBy"_s);
        sortBy->setFocus();
        // One Down on the closed box moves to its next entry and sorts at once. The two results
        // with 2 points come before the one with 1, so rows 0 and 2 show both ends.
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(sortBy->currentText(), u"точки"_s);
        QCOMPARE(grid->item(0, 4)->text(), u"2"_s);
        QCOMPARE(grid->item(2, 4)->text(), u"1"_s);

        // The same chat pasted again adds nothing.
        window->addCodes(QString::fromStdString(code));
        QCOMPARE(grid->rowCount(), 3);

        QTest::mouseClick(open.control<QPushButton>(u"copyTableButton"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(results::TabSeparated(window->table())));
        // The comparison above takes its text from the program's own function; this one fixes the
        // header's words and their order independently.
        QVERIFY(QApplication::clipboard()->text().startsWith(u"Име и клас\tВреме\tтук(а)\tтам"_s));
        QCOMPARE(window->said(),
                 u"Таблицата е копирана: поставете я в електронна таблица или в дневника."_s);

        QString offered;
        const QString sheet = folder.filePath(u"6б.xlsx"_s);
        // Stands in for the save dialog, which would wait for a person. It notes the name
        // suggested but returns another, so the message below shows that the path chosen is the
        // one used.
        window->setSavePathAsker([&](const QString&, const QString& suggested, const QString&) {
            offered = suggested;
            return sheet;
        });
        QTest::mouseClick(open.control<QPushButton>(u"saveTableButton"_s), Qt::LeftButton);
        QVERIFY2(offered.endsWith(u"/Място.xlsx"_s), qPrintable(offered));
        QCOMPARE(window->said(),
                 u"Таблицата е записана в „%1“."_s.arg(QDir::toNativeSeparators(sheet)));
        QFile saved(sheet);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An .xlsx file is a ZIP archive, and these four bytes open its first entry. Only the
        // start is checked, not the sheet's contents.
        QVERIFY(saved.readAll().startsWith("PK\x03\x04"));
    }

    // Files dropped on the window: a lesson among them is its lesson.
    void droppedFiles() {
        OpenedWindow<ResultsWindow> open(std::make_unique<ResultsWindow>());
        QVERIFY(open.open());
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(folder.filePath(u"място.bel-lesson"_s)),
                         QUrl::fromLocalFile(folder.filePath(u"6б/петър.bel-result"_s))});
        // Both events are made by hand and hold only a pointer to `dropped`, which must outlive
        // them. In a real drag Qt sends the drop only where the drag was accepted, hence the check
        // between the two.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(open.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(open.window.get(), &drop);
        // sendEvent returns once the event is handled, so the table can be read straight away.
        // Only the file dropped is in it, not the others of its folder.
        QCOMPARE(open.window->table().rows.size(), std::size_t{1});
        QCOMPARE(open.window->said(), u"Резултати: 1, отделени: 0."_s);
    }

private:
    // One folder for all the tests, removed with its files when the test object is destroyed.
    QTemporaryDir folder;
};

// Makes the QApplication that widgets need and runs the slots. The .moc is included after it
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
