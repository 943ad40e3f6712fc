/*
 * Clicks rows of a fake form and checks the report that ends up in its text box. The form has four
 * lists, the adverbs at index 0 and the codes for kind, meaning and proximity at 1 to 3, and a box
 * that records every assignment. clickRow selects a row, sends the click from a given list and
 * returns the text of the box. Each case builds its own form, so no selection or text carries
 * over.
 */
#include "fake_controls.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void wholeReport_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("report");
        // Rows are positions in the adverb list, counted from 0, so adding or moving an adverb
        // shifts the numbers here.
        QTest::newRow("first row, всякак")
            << 0 << u"Наречие: всякак\r\nВид: обобщително\r\n за начин\r\n"_s;
        QTest::newRow("нанякъде")
            << 19 << u"Наречие: нанякъде\r\nВид: неопределително\r\n за посока\r\n"_s;
        QTest::newRow("near, насам")
            << 20 << u"Наречие: насам\r\nВид: показателно\r\n за посока и за близост\r\n"_s;
        QTest::newRow("far, натам")
            << 21 << u"Наречие: натам\r\nВид: показателно\r\n за посока и за отдалеченост\r\n"_s;
        QTest::newRow("far, там")
            << 33 << u"Наречие: там\r\nВид: показателно\r\n за място и за отдалеченост\r\n"_s;
        QTest::newRow("last row, тук(а)")
            << 36 << u"Наречие: тук(а)\r\nВид: показателно\r\n за място и за близост\r\n"_s;
    }
    void wholeReport() {
        QFETCH(int, row);
        QFETCH(QString, report);
        FakeForm form;
        QCOMPARE(form.clickRow(row), report);
    }

    void everyRowGivesThreeFullLines() {
        FakeForm form;
        for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
            const QStringList lines = form.clickRow(row).split(u"\r\n"_s);
            // Every line ends in a line break, so splitting three lines gives four parts, the last
            // of them empty.
            QCOMPARE(lines.size(), 4);
            QCOMPARE(lines[0], u"Наречие: "_s + FromUtf8(form.lists[0].rows.at(row)));
            // A kind code without a label would leave the bare prefix, so the line must be longer
            // than that.
            QVERIFY2(lines[1].size() > u"Вид: "_s.size(), qPrintable(lines[1]));
            // The prefix has 4 characters, so a longer line means that a meaning follows it.
            QVERIFY2(lines[2].startsWith(u" за "_s) && lines[2].size() > 4, qPrintable(lines[2]));
            QVERIFY(lines[3].isEmpty());
        }
    }

    // The box is emptied, then given the adverb line, then one assignment per
    // piece of the kind and meaning lines.
    void assignmentsInOrder_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("near") << 20 << QStringList{QString(),
                                                   u"Наречие: насам\r\n"_s,
                                                   u"Вид: показателно\r\n"_s,
                                                   u" за посока"_s,
                                                   u" и за близост"_s,
                                                   u"\r\n"_s};
        QTest::newRow("far")
            << 33 << QStringList{QString(),      u"Наречие: там\r\n"_s,   u"Вид: показателно\r\n"_s,
                                 u" за място"_s, u" и за отдалеченост"_s, u"\r\n"_s};
        QTest::newRow("neutral") << 0
                                 << QStringList{QString(), u"Наречие: всякак\r\n"_s,
                                                u"Вид: обобщително\r\n"_s, u" за начин"_s,
                                                u"\r\n"_s};
    }
    void assignmentsInOrder() {
        QFETCH(int, row);
        QFETCH(QStringList, pieces);
        FakeForm form;
        // Put into the box directly, so it is not among the recorded assignments. It must be gone
        // from the first assignment on.
        form.box.text = "предишен текст";
        form.clickRow(row);
        QStringList expected;
        QString text;
        for (const QString& piece : pieces) {
            // The box records its whole text each time, so the pieces are summed: the first entry
            // is empty, the second is the adverb line, the third is that line with the kind line
            // after it.
            text += piece;
            expected.append(text);
        }
        QCOMPARE(form.box.assignments, expected);
    }

    void clickFromACodeListGivesOnlyTheAdverbLine_data() {
        QTest::addColumn<int>("member");
        QTest::newRow("kind codes") << 1;
        QTest::newRow("meaning codes") << 2;
        QTest::newRow("proximity codes") << 3;
    }
    void clickFromACodeListGivesOnlyTheAdverbLine() {
        QFETCH(int, member);
        FakeForm form;
        // The clicked code list has row 4 selected while the adverb list has row 21. The line must
        // still name the adverb of row 21.
        form.lists[static_cast<std::size_t>(member)].selected = 4;
        QCOMPARE(form.clickRow(21, static_cast<std::int16_t>(member)), u"Наречие: натам\r\n"_s);
        // One assignment empties the box and one adds the adverb line; no kind or meaning piece
        // follows.
        QCOMPARE(form.box.assignments.size(), 2);
    }

    void rowComesFromTheAdverbListOnly() {
        FakeForm form;
        for (std::size_t member = 1; member < form.lists.size(); ++member) {
            // Every code list points at row 0. If their own selections were used, the kind would
            // be that of "всякак", "обобщително", instead of the one for row 33.
            form.lists[member].selected = 0;
        }
        QCOMPARE(form.clickRow(33),
                 u"Наречие: там\r\nВид: показателно\r\n за място и за отдалеченост\r\n"_s);
    }

    void sameRowTwiceGivesTheSameReport() {
        FakeForm form;
        const QString once = form.clickRow(26);
        // The second click must empty the box first, or the report would stand in it twice.
        QCOMPARE(form.clickRow(26), once);
    }

    void noSuchRowLeavesTheBoxEmpty_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("nothing selected") << -1;
        // The last row is 36, so 37 is the first number with no adverb.
        QTest::newRow("one past the end") << 37;
        QTest::newRow("far past the end") << std::numeric_limits<int>::max();
        QTest::newRow("far below") << std::numeric_limits<int>::min();
    }
    void noSuchRowLeavesTheBoxEmpty() {
        QFETCH(int, row);
        FakeForm form;
        form.box.text = "начален текст";
        QCOMPARE(form.clickRow(row), QString());
        // The box is emptied even when the row does not exist, and nothing is written after that.
        QCOMPARE(form.box.assignments, QStringList{QString()});
    }

    // Code lists that lack the row or hold texts other than single digits.
    void unusualCodeTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("proximity");
        QTest::addColumn<QString>("lines");
        // A marker for a list without the row. An empty text cannot serve, because it is itself
        // one of the texts tested.
        const QString missing = u"<no row>"_s;
        QTest::newRow("rows missing") << missing << missing << missing << u"Вид: \r\n за \r\n"_s;
        // Blanks around the number are ignored, "2.5" gives meaning 2 and "1.0" gives proximity 1.
        QTest::newRow("blanks and fraction")
            << u" 1 "_s << u"2.5"_s << u"1.0"_s
            << u"Вид: въпросително\r\n за място и за отдалеченост\r\n"_s;
        // Cut to 16 bits, these would become 3, 5 and 0 and pick real labels. They must select
        // nothing instead.
        QTest::newRow("would wrap")
            << u"65539"_s << u"65541"_s << u"65536"_s << u"Вид: \r\n за \r\n"_s;
        // A text that is not a number must not be read as 0, which would select the first label of
        // each table.
        QTest::newRow("not numbers") << QString() << u"abc"_s << u"0x"_s << u"Вид: \r\n за \r\n"_s;
        QTest::newRow("negative zero")
            << u"-0"_s << u"-0"_s << u"-0"_s << u"Вид: показателно\r\n за време и за близост\r\n"_s;
    }
    void unusualCodeTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, meaning);
        QFETCH(QString, proximity);
        QFETCH(QString, lines);
        FakeForm form;
        const QStringList texts{kind, meaning, proximity};
        for (int member = 1; member <= 3; ++member) {
            const QString& text = texts.at(member - 1);
            // Each code list is cut down to one row or none, so row 0 is the only one that can be
            // clicked here. The adverb list is untouched, which is why the first line stays the
            // same.
            form.lists[static_cast<std::size_t>(member)].rows = {};
            if (text != u"<no row>"_s) {
                form.lists[static_cast<std::size_t>(member)].rows = {text.toStdString()};
            }
        }
        QCOMPARE(form.clickRow(0), u"Наречие: всякак\r\n"_s + lines);
    }
};

QTEST_GUILESS_MAIN(SelectionTest)
#include "selection_test.moc"
