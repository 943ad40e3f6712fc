/*
 * Plays practice::Round from first question to last and checks the order asked, the numbering, the
 * score and the missed rows, along with the answers, labels and texts that the practice functions
 * give. A question is answered with check and left with next; a wrong answer puts its row at the
 * end of the queue, and a refused one changes nothing. playRound runs that loop and records what
 * was asked, for the tests to compare. Rows are written as plain indexes into the lexicon, 0 to
 * 36, so reordering the lexicon breaks the expected tables.
 */
#include "fake_controls.h"
#include "practice/practice.h"
#include "practice/session.h"
#include "seeded_source.h"

#include <QList>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using practice::Answer;
using practice::Group;
using practice::Round;
using practice::Verdict;

// Needed before these types can be table columns. QList<int> and the QMap behind WrongTimes need
// no such line, since Qt registers its own containers when their element types are known.
Q_DECLARE_METATYPE(practice::Answer)
Q_DECLARE_METATYPE(practice::Group)
Q_DECLARE_METATYPE(practice::Verdict)

namespace {

// The size is passed along because a string_view need not end in a NUL.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The right answer with one group's option moved on by one.
Answer wrongIn(Group group, int row) {
    Answer answer = practice::RightAnswer(row);
    // `choice` gives a reference into `answer`, so the assignment below changes the answer itself.
    // The remainder keeps the option valid: row 0 has kind 5 of six options, and (5 + 1) % 6 gives
    // 0. The result is therefore complete but wrong, and is never refused as incomplete.
    int& option = answer.choice(group);
    option = (option + 1) % static_cast<int>(practice::OptionLabels(group).size());
    return answer;
}

// A round as a practice draws it: `count` rows of the whole lexicon.
Round drawn(int count, const practice::RandomSource& random) {
    // Only the count is set; the tests that draw 37 rely on the default rows being the whole
    // lexicon. The round is returned by value, so it outlives the temporary session.
    practice::Setup setup;
    setup.questionCount = count;
    return practice::Session(setup, random).round();
}

// How many times each row is answered wrongly before it is answered right.
using WrongTimes = QMap<int, int>;

// Both lists get one entry for each question asked, repeats included, so the same index in each
// means the same question.
struct Played {
    QList<int> asked;
    QStringList progress;
};

// Answers every question to the end of the round.
Played playRound(Round& round, WrongTimes wrongTimes = {}) {
    Played played;
    while (!round.finished()) {
        const int row = round.currentRow();
        played.asked.append(row);
        // The text is taken before the check, because a wrong answer lengthens the round: with the
        // first of three rows missed, question 1 reads "1 от 3" and question 2 "2 от 4".
        played.progress.append(QString::fromStdString(practice::ProgressText(round)));
        // qFail only records the failure and does not leave the function, hence the return after
        // it.
        if (round.questionNumber() > round.questionCount()) {
            QTest::qFail("the question's number exceeds the count", __FILE__, __LINE__);
            return played;
        }
        // `value` gives 0 for a row that is not in the map, so unlisted rows are answered right.
        // The map is this function's own copy: counting it down leaves the caller's map whole, and
        // endOfRound and repeatTheMissed read theirs again after the round.
        const bool wrong = wrongTimes.value(row) > 0;
        if (wrong) {
            --wrongTimes[row];
        }
        const Verdict verdict =
            round.check(wrong ? wrongIn(Group::Kind, row) : practice::RightAnswer(row));
        // An unexpected verdict or a refused `next` ends the play here; otherwise the loop could
        // stay on the same question for ever.
        if (verdict != (wrong ? Verdict::Wrong : Verdict::Right) || !round.next()) {
            QTest::qFail("a complete answer was not checked", __FILE__, __LINE__);
            return played;
        }
    }
    return played;
}

// Sorts its own copy, so the caller keeps the order in which the rows were asked.
QList<int> sorted(QList<int> rows) {
    std::ranges::sort(rows);
    return rows;
}

QList<int> toList(const std::vector<int>& rows) {
    return QList<int>(rows.begin(), rows.end());
}

std::vector<int> toVector(const QList<int>& rows) {
    return std::vector<int>(rows.begin(), rows.end());
}

} // namespace

// Each slot is a test, and a slot named with `_data` fills the table for the slot it is named
// after. QCOMPARE and QVERIFY leave the current function with a plain return when they fail, so
// they fit these void slots but not helpers that return a value; playRound reports through qFail
// instead.
class PracticeRoundTest : public QObject {
    Q_OBJECT

private slots:
    void groupsAndTheirOptions_data() {
        QTest::addColumn<Group>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("options");
        // The order of the labels matters, not only their words: an option's place in this list is
        // the number an Answer stores. In the meaning group "посока" is 5, in the proximity group
        // "неутрално" is 2.
        QTest::newRow("kind") << Group::Kind << u"Вид"_s
                              << QStringList{u"показателно"_s, u"въпросително"_s,
                                             u"относително"_s, u"неопределително"_s,
                                             u"отрицателно"_s, u"обобщително"_s};
        QTest::newRow("meaning") << Group::Meaning << u"Значение"_s
                                 << QStringList{u"време"_s,      u"начин"_s,   u"място"_s,
                                                u"количество"_s, u"причина"_s, u"посока"_s};
        QTest::newRow("proximity") << Group::Proximity << u"Близост или отдалеченост"_s
                                   << QStringList{u"близост"_s, u"отдалеченост"_s, u"неутрално"_s};
    }
    void groupsAndTheirOptions() {
        QFETCH(Group, group);
        QFETCH(QString, title);
        QFETCH(QStringList, options);
        QCOMPARE(fromView(practice::GroupTitle(group)), title);
        QStringList labels;
        for (const std::string_view label : practice::OptionLabels(group)) {
            labels.append(fromView(label));
        }
        QCOMPARE(labels, options);
    }

    void rightAnswer_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Answer>("answer");
        // The numbers are kind, meaning and proximity, in that order: {5, 1, 2} reads
        // "обобщително", "начин", "неутрално".
        QTest::newRow("всякак, neither") << 0 << Answer{5, 1, 2};
        QTest::newRow("иначе, far") << 7 << Answer{0, 1, 1};
        QTest::newRow("насам, near") << 20 << Answer{0, 5, 0};
        QTest::newRow("никъде, negative") << 25 << Answer{4, 2, 2};
        QTest::newRow("тук(а), last") << 36 << Answer{0, 2, 0};
    }
    void rightAnswer() {
        QFETCH(int, row);
        QFETCH(Answer, answer);
        QVERIFY(practice::RightAnswer(row) == answer);
    }

    // The options the practice calls right are the words of the window's
    // report, for every row.
    void rightOptionsAreTheReportsWords() {
        FakeForm form;
        for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
            const Answer right = practice::RightAnswer(row);
            // Checked before `label` is used, because an option that is not chosen would index
            // outside the labels.
            QVERIFY(right.complete());
            const auto label = [&](Group group) {
                return fromView(
                    practice::OptionLabels(group)[static_cast<std::size_t>(right.choice(group))]);
            };
            QString meaningLine = u" за "_s + label(Group::Meaning);
            // Proximity 2 is "неутрално", which the report leaves out. Row 20, {0, 5, 0}, gives "
            // за посока и за близост", while row 0 ends after " за начин".
            if (right.proximity != 2) {
                meaningLine += u" и за "_s + label(Group::Proximity);
            }
            const QStringList lines = form.clickRow(row).split(u"\r\n"_s);
            QCOMPARE(lines.at(1), u"Вид: "_s + label(Group::Kind));
            QCOMPARE(lines.at(2), meaningLine);
        }
    }

    void rightReportIsTheWindowsReport() {
        FakeForm form;
        for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
            QCOMPARE(QString::fromStdString(practice::RightReport(row)), form.clickRow(row));
        }
    }

    void rightReportOfNoRowThrows() {
        // -1 and 37 lie just outside the valid rows 0 to 36, so both ends of the range check are
        // covered.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, practice::RightReport(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, practice::RightReport(37));
    }

    void allRightRound_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("one adverb") << QList<int>{25};
        QTest::newRow("near, far and neither") << QList<int>{20, 33, 0};
        QTest::newRow("ten") << QList<int>{36, 1, 9, 14, 22, 3, 30, 17, 5, 28};
    }
    void allRightRound() {
        QFETCH(QList<int>, rows);
        Round round(toVector(rows));
        const Played played = playRound(round);
        // A round built straight from rows asks them in the order given; only Round::Shuffled and
        // a session's draw mix them. The tables of expected orders below depend on this.
        QCOMPARE(played.asked, rows);
        QCOMPARE(played.progress.size(), rows.size());
        // `arg` replaces both places of %1, so three rows give "Въпрос 3 от 3".
        QCOMPARE(played.progress.last(), u"Въпрос %1 от %1"_s.arg(rows.size()));
        const int count = static_cast<int>(rows.size());
        QCOMPARE(round.firstTryRight(), count);
        QCOMPARE(round.distinctCount(), count);
        QCOMPARE(round.questionCount(), count);
        QVERIFY(round.missedRows().empty());
        // A finished round has no current row and says so with -1, which must not be used as an
        // index.
        QCOMPARE(round.currentRow(), -1);
    }

    // Each mistake comes back after all the others, until answered right;
    // only answers right at the first try count.
    void mistakesComeBackUntilRight_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<WrongTimes>("wrongTimes");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QStringList>("progress");
        QTest::addColumn<QList<int>>("missed");
        QTest::addColumn<int>("score");
        // Missing 20 makes the queue 20, 33, 0, 20, so the count goes from 3 to 4 after the first
        // check. Answering 20 right later does not mend the score, which stays at 2 of 3.
        QTest::newRow("first wrong once")
            << QList<int>{20, 33, 0} << WrongTimes{{20, 1}} << QList<int>{20, 33, 0, 20}
            << QStringList{u"Въпрос 1 от 3"_s, u"Въпрос 2 от 4"_s, u"Въпрос 3 от 4"_s,
                           u"Въпрос 4 от 4"_s}
            << QList<int>{20} << 2;
        // Nothing waits behind 36, so it comes straight back, twice. The count grows from 2 to 3
        // to 4, yet the missed rows name 36 once.
        QTest::newRow("last wrong twice, asked at once again")
            << QList<int>{5, 36} << WrongTimes{{36, 2}} << QList<int>{5, 36, 36, 36}
            << QStringList{u"Въпрос 1 от 2"_s, u"Въпрос 2 от 2"_s, u"Въпрос 3 от 3"_s,
                           u"Въпрос 4 от 4"_s}
            << QList<int>{36} << 1;
        // Rows 1 and 2 are missed and queue up behind 3; row 1 is missed again at question 4 and
        // queues behind 2. That makes three repeats and 3 + 3 = 6 questions, and only row 3
        // scores.
        QTest::newRow("two wrong, behind each other")
            << QList<int>{1, 2, 3} << WrongTimes{{1, 2}, {2, 1}} << QList<int>{1, 2, 3, 1, 2, 1}
            << QStringList{u"Въпрос 1 от 3"_s, u"Въпрос 2 от 4"_s, u"Въпрос 3 от 5"_s,
                           u"Въпрос 4 от 5"_s, u"Въпрос 5 от 6"_s, u"Въпрос 6 от 6"_s}
            << QList<int>{1, 2} << 1;
        // The map sorts its keys as 4, 12, 30, whereas the missed rows must follow the order
        // asked: 30, 4, 12.
        QTest::newRow("all wrong once, missed in the order asked")
            << QList<int>{30, 4, 12} << WrongTimes{{4, 1}, {12, 1}, {30, 1}}
            << QList<int>{30, 4, 12, 30, 4, 12}
            << QStringList{u"Въпрос 1 от 3"_s, u"Въпрос 2 от 4"_s, u"Въпрос 3 от 5"_s,
                           u"Въпрос 4 от 6"_s, u"Въпрос 5 от 6"_s, u"Въпрос 6 от 6"_s}
            << QList<int>{30, 4, 12} << 0;
    }
    void mistakesComeBackUntilRight() {
        QFETCH(QList<int>, rows);
        QFETCH(WrongTimes, wrongTimes);
        QFETCH(QList<int>, asked);
        QFETCH(QStringList, progress);
        QFETCH(QList<int>, missed);
        QFETCH(int, score);
        Round round(toVector(rows));
        const Played played = playRound(round, wrongTimes);
        QCOMPARE(played.asked, asked);
        QCOMPARE(played.progress, progress);
        QCOMPARE(toList(round.missedRows()), missed);
        QCOMPARE(round.firstTryRight(), score);
        // Repeats lengthen questionCount but not distinctCount, which stays the number the score
        // is measured against.
        QCOMPARE(round.distinctCount(), static_cast<int>(rows.size()));
    }

    // One group wrong makes the whole answer wrong; the comparison names it.
    void oneGroupWrong_data() {
        QTest::addColumn<Group>("group");
        QTest::addColumn<int>("row");
        QTest::newRow("kind of никъде") << Group::Kind << 25;
        QTest::newRow("meaning of насам") << Group::Meaning << 20;
        // wrongIn moves the option on by one, which gives the rows their names: "там" goes from
        // far, 1, to neither, 2, and "всякак" from neither, 2, round to near, 0.
        QTest::newRow("neither for там") << Group::Proximity << 33;
        QTest::newRow("near for всякак") << Group::Proximity << 0;
    }
    void oneGroupWrong() {
        QFETCH(Group, group);
        QFETCH(int, row);
        Round round({row, 5});
        const Answer answer = wrongIn(group, row);
        QCOMPARE(round.check(answer), Verdict::Wrong);
        QCOMPARE(toList(round.missedRows()), QList<int>{row});
        const Answer right = practice::RightAnswer(row);
        const auto checks = practice::CompareAnswer(answer, row);
        // The groups' enum values serve as indexes into the checks. All the groups are looked at,
        // so a mistake in one must leave the others marked right.
        for (const Group each : practice::Groups) {
            const practice::GroupCheck& check = checks[static_cast<std::size_t>(each)];
            QCOMPARE(check.right, right.choice(each));
            QCOMPARE(check.chosen, answer.choice(each));
            QCOMPARE(check.isRight(), each != group);
        }
    }

    // A question that asks more than the row's groups (the sentence task)
    // is wrong where the rest was, its groups right or not; it comes back,
    // counted as asked once more, and its state restores only as such.
    void restOfTheQuestion_data() {
        QTest::addColumn<bool>("groupsRight");
        QTest::addColumn<bool>("restRight");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("all right") << true << true << Verdict::Right;
        QTest::newRow("the rest wrong") << true << false << Verdict::Wrong;
        QTest::newRow("the groups wrong") << false << true << Verdict::Wrong;
    }
    void restOfTheQuestion() {
        QFETCH(bool, groupsRight);
        QFETCH(bool, restRight);
        QFETCH(Verdict, verdict);
        constexpr int Row = 33;
        Round round({Row, 5});
        QCOMPARE(round.timesAskedBefore(), 0);
        // The two flags are kept apart: the groups go in through the answer and the rest through
        // the second argument of `check`. Either one being wrong is enough for a Wrong verdict.
        const Answer answer = groupsRight ? practice::RightAnswer(Row) : wrongIn(Group::Kind, Row);
        QCOMPARE(round.check(answer, restRight), verdict);
        const bool right = verdict == Verdict::Right;
        QCOMPARE(round.missedRows().empty(), right);
        // Two rows make two questions; a miss adds the repeat as a third.
        QCOMPARE(round.questionCount(), right ? 2 : 3);
        QVERIFY(round.next());
        QCOMPARE(round.check(practice::RightAnswer(5)), Verdict::Right);
        QVERIFY(round.next());
        // After both rows are answered, a round without a miss is over, while the others stand at
        // the repeated row, not yet checked. So the state below is taken from a finished round in
        // one case and from an open one in the rest.
        QCOMPARE(round.finished(), right);
        if (!right) {
            QCOMPARE(round.currentRow(), Row);
            QCOMPARE(round.timesAskedBefore(), 1);
        }
        const std::vector<int> state = round.state();
        // The last argument tells that the questions ask more than the groups, which is what makes
        // a miss with a right groups answer acceptable.
        const auto restored = Round::FromState(state, {}, true);
        QVERIFY(restored);
        QCOMPARE(restored->state(), state);
        QCOMPARE(restored->timesAskedBefore(), round.timesAskedBefore());
        // Without more asked, a miss with its groups right cannot be.
        QCOMPARE(bool(Round::FromState(state)), !groupsRight || restRight);
    }

    void incompleteAnswerRefused_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("kind empty")
            << Answer{practice::NoChoice, 5, 0} << u"Изберете отговор в група „Вид“."_s;
        QTest::newRow("meaning empty")
            << Answer{0, practice::NoChoice, 0} << u"Изберете отговор в група „Значение“."_s;
        QTest::newRow("proximity empty")
            << Answer{0, 5, practice::NoChoice}
            << u"Изберете отговор в група „Близост или отдалеченост“."_s;
        QTest::newRow("two empty")
            << Answer{practice::NoChoice, 5, practice::NoChoice}
            << u"Изберете отговор в групите „Вид“ и „Близост или отдалеченост“."_s;
        // A default Answer has nothing chosen, so every group is named. The wording follows the
        // number: one group takes "група", more take "групите", with "и" before the last.
        QTest::newRow("nothing chosen")
            << Answer{}
            << u"Изберете отговор в групите „Вид“, „Значение“ и „Близост или отдалеченост“."_s;
        // Proximity has options 0 to 2, so 3 counts as no choice and is refused, not marked wrong.
        QTest::newRow("no such option")
            << Answer{0, 5, 3} << u"Изберете отговор в група „Близост или отдалеченост“."_s;
    }
    void incompleteAnswerRefused() {
        QFETCH(Answer, answer);
        QFETCH(QString, refusal);
        Round round({20, 33});
        QVERIFY(!answer.complete());
        QCOMPARE(QString::fromStdString(practice::MissingGroupsText(answer)), refusal);
        // A refusal is not a try: the question stays current and unchecked, nothing is queued
        // again, and the score is still open, as the last two checks show.
        QCOMPARE(round.check(answer), Verdict::Refused);
        QVERIFY(!round.checked());
        QVERIFY(!round.next());
        QCOMPARE(round.currentRow(), 20);
        QCOMPARE(round.questionCount(), 2);
        QVERIFY(round.missedRows().empty());
        // The same question takes a complete answer afterwards, at the first try.
        QCOMPARE(round.check(practice::RightAnswer(20)), Verdict::Right);
        QCOMPARE(round.firstTryRight(), 1);
    }

    void completeAnswerNeedsNoRefusal() {
        // An empty text means that no group is missing.
        QCOMPARE(practice::MissingGroupsText(practice::RightAnswer(0)), std::string());
    }

    // After a check the answer is fixed: another check of the same question
    // changes nothing.
    void secondCheckRefused_data() {
        QTest::addColumn<bool>("firstRight");
        QTest::newRow("right, then wrong") << true;
        QTest::newRow("wrong, then right") << false;
    }
    void secondCheckRefused() {
        QFETCH(bool, firstRight);
        Round round({21, 7});
        const Answer right = practice::RightAnswer(21);
        const Answer wrong = wrongIn(Group::Meaning, 21);
        QCOMPARE(round.check(firstRight ? right : wrong),
                 firstRight ? Verdict::Right : Verdict::Wrong);
        // The second answer is always the opposite of the first, so if it were taken, the score,
        // the missed rows or the count below would change. With the wrong one first, the count
        // stays 3: a late right answer does not take back the queued repeat.
        QCOMPARE(round.check(firstRight ? wrong : right), Verdict::Refused);
        QVERIFY(round.checked());
        QCOMPARE(round.firstTryRight(), firstRight ? 1 : 0);
        QCOMPARE(round.missedRows().size(), std::size_t(firstRight ? 0 : 1));
        QCOMPARE(round.questionCount(), firstRight ? 2 : 3);
        QVERIFY(round.next());
        QCOMPARE(round.currentRow(), 7);
        QVERIFY(!round.checked());
    }

    void finishedRoundRefusesMore() {
        Round round({9});
        // `next` is refused until the current question has been checked.
        QVERIFY(!round.next());
        QCOMPARE(round.check(practice::RightAnswer(9)), Verdict::Right);
        // The check alone does not end the round, even on its last question; the `next` after it
        // does.
        QVERIFY(!round.finished());
        QVERIFY(round.next());
        QVERIFY(round.finished());
        QCOMPARE(round.currentRow(), -1);
        // The number stays at the last question asked and does not run on to 2, past the count.
        QCOMPARE(round.questionNumber(), 1);
        QCOMPARE(round.check(practice::RightAnswer(9)), Verdict::Refused);
        QVERIFY(!round.next());
        QCOMPARE(round.firstTryRight(), 1);
    }

    void repeatTheMissed() {
        const auto random = SeededSource(7);
        Round first = drawn(practice::DefaultRoundSize, random);
        WrongTimes wrongTimes;
        // The first drawn row is certain to be asked, so at least one mistake is made whatever the
        // draw. Rows 4, 11 and 25 count only if they were drawn.
        for (const int row : {first.currentRow(), 4, 11, 25}) {
            wrongTimes[row] = 1;
        }
        const Played played = playRound(first, wrongTimes);
        QList<int> missed;
        // Repeats queue behind all the first askings, so the first DefaultRoundSize entries hold
        // each drawn row once, in the order asked. That is also the order missedRows must have.
        for (const int row : played.asked.first(practice::DefaultRoundSize)) {
            if (wrongTimes.contains(row)) {
                missed.append(row);
            }
        }
        QVERIFY(!missed.isEmpty());
        QCOMPARE(toList(first.missedRows()), missed);

        Round repeat = Round::Shuffled(first.missedRows(), random);
        const int missedCount = static_cast<int>(missed.size());
        QCOMPARE(repeat.distinctCount(), missedCount);
        QCOMPARE(repeat.questionCount(), missedCount);
        const Played again = playRound(repeat);
        // The repeat round is shuffled, so only the set of rows can be compared, not their order.
        QCOMPARE(sorted(again.asked), sorted(missed));
        // The new round keeps its own score: a row missed earlier can be right at the first try
        // here.
        QCOMPARE(repeat.firstTryRight(), missedCount);
    }

    void roundOfAllAsksEachOnce() {
        Round round = drawn(static_cast<int>(lexicon::RowCount), SeededSource(3));
        QCOMPARE(round.questionCount(), 37);
        const Played played = playRound(round);
        QList<int> everyRow;
        for (int row = 0; row < 37; ++row) {
            everyRow.append(row);
        }
        // Equal to 0 to 36 once sorted means that no row was left out or asked twice; the next
        // check makes sure they were not simply asked in the lexicon's order.
        QCOMPARE(sorted(played.asked), everyRow);
        QVERIFY(played.asked != everyRow);
        QCOMPARE(round.firstTryRight(), 37);
    }

    // Distinct rows, and another order on the next draw.
    void drawsDistinctRowsInNewOrders_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<uint>("seed");
        QTest::newRow("ten, seed 1") << 10 << 1u;
        QTest::newRow("ten, seed 2024") << 10 << 2024u;
        QTest::newRow("two") << 2 << 5u;
        QTest::newRow("all") << 37 << 11u;
    }
    void drawsDistinctRowsInNewOrders() {
        QFETCH(int, count);
        QFETCH(uint, seed);
        // Made once, outside the loop, so that the draws follow one another from the same source
        // and can differ.
        const auto random = SeededSource(seed);
        QList<QList<int>> draws;
        for (int draw = 0; draw < 3; ++draw) {
            Round round = drawn(count, random);
            const Played played = playRound(round);
            QCOMPARE(played.asked.size(), qsizetype(count));
            QList<int> rows = sorted(played.asked);
            // Sorting brings equal rows side by side, so looking at neighbours finds any
            // duplicate; the first and last row then bound all the rest.
            QVERIFY(std::ranges::adjacent_find(rows) == rows.end());
            QVERIFY(rows.first() >= 0 && rows.last() < 37);
            draws.append(played.asked);
        }
        QVERIFY(draws[0] != draws[1] && draws[1] != draws[2]);
    }

    void defaultSourceStaysInBounds() {
        // This source is not seeded here, so only what holds for any run is checked. Its argument
        // is an exclusive bound: `random(5)` gives 0 to 4.
        const practice::RandomSource random = practice::DefaultRandomSource();
        QList<int> seen(5, 0);
        for (int draw = 0; draw < 500; ++draw) {
            const std::size_t value = random(5);
            QVERIFY(value < 5);
            ++seen[static_cast<qsizetype>(value)];
        }
        // With evenly spread values, the chance that a given one is missing after 500 draws is 0.8
        // to the power of 500, about 10 to the power of -48, so this does not fail by bad luck.
        QVERIFY(std::ranges::none_of(seen, [](int times) { return times == 0; }));
        QCOMPARE(random(1), std::size_t{0});
    }

    void badRoundsThrow() {
        // An empty list and a repeated row are invalid arguments, while a row outside 0 to 36 is
        // out of range. Neither exception type derives from the other, so mixing them up fails the
        // test.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Round({}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Round({3, 8, 3}));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Round({3, 37}));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Round({-1}));
    }

    // The end's score, its missed rows in the order missed, and each row's
    // first answer in the order asked.
    void endOfRound_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<WrongTimes>("wrongTimes");
        QTest::addColumn<int>("rightFirst");
        QTest::addColumn<QList<int>>("missed");
        QTest::newRow("none missed") << QList<int>{0, 1, 2} << WrongTimes{} << 3 << QList<int>{};
        // The questions run 7, 33, 25, 20, then 33, 25 and 25 again. Row 33 is missed before 25,
        // so it is listed first, although 25 is missed more often.
        QTest::newRow("two missed, in the order missed")
            << QList<int>{7, 33, 25, 20} << WrongTimes{{25, 2}, {33, 1}} << 2 << QList<int>{33, 25};
    }
    void endOfRound() {
        QFETCH(QList<int>, rows);
        QFETCH(WrongTimes, wrongTimes);
        QFETCH(int, rightFirst);
        QFETCH(QList<int>, missed);
        Round round(toVector(rows));
        playRound(round, wrongTimes);
        QVERIFY(round.finished());
        QCOMPARE(round.firstTryRight(), rightFirst);
        QCOMPARE(QList<int>(round.missedRows().begin(), round.missedRows().end()), missed);
        // One entry for each distinct row, however often it was asked: the second table row has
        // seven questions but four first tries.
        QCOMPARE(round.firstTries().size(), std::size_t(rows.size()));
        for (std::size_t index = 0; index < round.firstTries().size(); ++index) {
            const Round::FirstTry& first = round.firstTries()[index];
            QCOMPARE(first.row, rows[qsizetype(index)]);
            // A listed row's first answer was wrong, and the later right one must not overwrite
            // it.
            QCOMPARE(first.answer == practice::RightAnswer(first.row),
                     !wrongTimes.contains(first.row));
        }
    }

    void texts() {
        QCOMPARE(fromView(practice::WindowTitle), u"Упражнение: видове наречия"_s);
        QCOMPARE(fromView(practice::EntryText), u"Упражнение"_s);
        const QStringList buttons{
            fromView(practice::CheckButtonText),        fromView(practice::NextButtonText),
            fromView(practice::NewRoundButtonText),     fromView(practice::AllRowsButtonText),
            fromView(practice::RepeatMissedButtonText),
        };
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments. The 37 in the label is the size of the lexicon and has to change with it.
        QCOMPARE(buttons, (QStringList{u"Провери"_s, u"Следващ въпрос"_s, u"Нов кръг"_s,
                                       u"Всички 37 наречия"_s, u"Повтори сгрешените"_s}));
    }
};

QTEST_GUILESS_MAIN(PracticeRoundTest)
#include "practice_round_test.moc"
