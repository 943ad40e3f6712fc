/*
 * Calls AppendKind, AppendMeaning and AppendProximity directly on one recording box and checks the
 * text each adds for a given code. The box keeps every text assigned to it, so the tests can
 * compare the steps as well as the final text. Tables hold the codes that select a label and some
 * that do not, and a loop runs through the rest of the 16-bit range. A new box is made for each
 * case, because the procedures add to whatever the box already holds.
 */
#include "fake_controls.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A box that marks every text it is given, as a box that reformats its text
// would: an append that reuses an earlier reading loses the marks.
struct MarkingTextBox final : RecordingTextBox {
    // The mark goes in before the base records the text, so the next reading of the box sees it.
    void SetText(std::string newText) override { RecordingTextBox::SetText(newText + "#"); }
};

// The report procedures on their own, working on one box.
struct Lines {
    FakeList unused;
    RecordingTextBox box;
    // Declared after the list and the box because members are initialised in declaration order and
    // the report is built from both. One list fills all four places, since the procedures tested
    // here get their code as an argument.
    report::AdverbReport report{{unused, unused, unused, unused}, {box}};

    QString text() const { return FromUtf8(box.text); }
};

} // namespace

class ReportLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Kind and meaning labels: one assignment each, the label chosen by code.
    void labelPiece_data() {
        QTest::addColumn<bool>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("piece");
        QTest::newRow("kind 0") << true << 0 << u"Вид: показателно\r\n"_s;
        QTest::newRow("kind 1") << true << 1 << u"Вид: въпросително\r\n"_s;
        QTest::newRow("kind 2") << true << 2 << u"Вид: относително\r\n"_s;
        QTest::newRow("kind 3") << true << 3 << u"Вид: неопределително\r\n"_s;
        QTest::newRow("kind 4") << true << 4 << u"Вид: отрицателно\r\n"_s;
        QTest::newRow("kind 5") << true << 5 << u"Вид: обобщително\r\n"_s;
        // A code past the labels still adds the fixed words and the line end; only the label is
        // empty.
        QTest::newRow("kind 6, past the table") << true << 6 << u"Вид: \r\n"_s;
        QTest::newRow("kind -1") << true << -1 << u"Вид: \r\n"_s;
        QTest::newRow("meaning 0") << false << 0 << u" за време"_s;
        QTest::newRow("meaning 1") << false << 1 << u" за начин"_s;
        QTest::newRow("meaning 2") << false << 2 << u" за място"_s;
        QTest::newRow("meaning 3") << false << 3 << u" за количество"_s;
        QTest::newRow("meaning 4") << false << 4 << u" за причина"_s;
        QTest::newRow("meaning 5") << false << 5 << u" за посока"_s;
        QTest::newRow("meaning 6, past the table") << false << 6 << u" за "_s;
        QTest::newRow("meaning -1") << false << -1 << u" за "_s;
    }
    void labelPiece() {
        QFETCH(bool, kind);
        QFETCH(int, code);
        QFETCH(QString, piece);
        Lines lines;
        const auto value = static_cast<std::int16_t>(code);
        if (kind) {
            lines.report.AppendKind(value);
        } else {
            lines.report.AppendMeaning(value);
        }
        QCOMPARE(lines.text(), piece);
        // Prefix, label and line end must reach the box joined. Setting them one by one would
        // leave the same text but fail here.
        QCOMPARE(lines.box.assignments.size(), 1);
    }

    void proximityEnding_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("assignments");
        // Each entry is the whole text of the box after one assignment, so the phrase appears
        // twice: first alone, then with the line end. A code without a phrase gives the line end
        // alone.
        QTest::newRow("near") << 0 << QStringList{u" и за близост"_s, u" и за близост\r\n"_s};
        QTest::newRow("far") << 1
                             << QStringList{u" и за отдалеченост"_s, u" и за отдалеченост\r\n"_s};
        QTest::newRow("neutral") << 2 << QStringList{u"\r\n"_s};
        QTest::newRow("-1") << -1 << QStringList{u"\r\n"_s};
        QTest::newRow("32767") << 32767 << QStringList{u"\r\n"_s};
    }
    void proximityEnding() {
        QFETCH(int, code);
        QFETCH(QStringList, assignments);
        Lines lines;
        lines.report.AppendProximity(static_cast<std::int16_t>(code));
        QCOMPARE(lines.box.assignments, assignments);
    }

    // The tables above cover the codes that select something; every other
    // 16-bit value must select nothing, in each of the three procedures.
    void everyOtherCodeSelectsNothing() {
        // The counter is an int because a 16-bit one could never exceed the upper limit, and the
        // loop would not end.
        for (int value = std::numeric_limits<std::int16_t>::min();
             value <= std::numeric_limits<std::int16_t>::max(); ++value) {
            const auto code = static_cast<std::int16_t>(value);
            Lines lines;
            // The two ranges differ: 0 to 5 have kind and meaning labels, but only 0 and 1 have a
            // proximity phrase. Code 0 calls nothing and expects an empty text, code 3 expects
            // only the line end, and code 6 calls all three.
            if (code < 0 || code > 5) {
                lines.report.AppendKind(code);
                lines.report.AppendMeaning(code);
            }
            if (code < 0 || code > 1) {
                lines.report.AppendProximity(code);
            }
            const QString expected = (code < 0 || code > 5 ? u"Вид: \r\n за "_s : QString()) +
                                     (code < 0 || code > 1 ? u"\r\n"_s : QString());
            QCOMPARE(lines.text(), expected);
        }
    }

    void appendsContinueWhateverTheBoxHolds() {
        Lines lines;
        // Text without a line end shows that the procedures add no separator of their own.
        lines.box.text = "без край";
        lines.report.AppendKind(0);
        lines.report.AppendMeaning(3);
        QCOMPARE(lines.text(), u"без крайВид: показателно\r\n за количество"_s);
    }

    void emptyMeaningThenNearPhraseKeepsBothSpaces() {
        Lines lines;
        lines.report.AppendMeaning(6);
        lines.report.AppendProximity(0);
        // The empty meaning ends in a space and the near phrase begins with one, so trimming
        // either piece would change the report.
        QCOMPARE(lines.text(), u" за  и за близост\r\n"_s);
    }

    void everyAppendReadsTheBoxAfresh() {
        FakeList unused;
        MarkingTextBox box;
        report::AdverbReport report{{unused, unused, unused, unused}, {box}};
        report.AppendKind(1);
        report.AppendMeaning(5);
        report.AppendProximity(1);
        // Four marks for four assignments: one for kind, one for meaning and two for proximity.
        // The mark between the far phrase and its line end shows that the box is read again even
        // within one procedure.
        QCOMPARE(FromUtf8(box.text),
                 u"Вид: въпросително\r\n# за посока# и за отдалеченост#\r\n#"_s);
    }
};

QTEST_GUILESS_MAIN(ReportLinesTest)
#include "report_lines_test.moc"
