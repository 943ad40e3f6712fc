#include "lexicon/lexicon.h"
#include "practice/practice.h"
#include "practice/session.h"
#include "seeded_source.h"

#include <QTest>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using practice::Answer;
using practice::Group;
using practice::Marking;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The adverbs of direction, as a teacher would list them: the rows whose
// meaning "за място" may stand for.
const QStringList Direction{u"навсякъде"_s, u"накъде"_s, u"наникъде"_s, u"нанякъде"_s,
                            u"насам"_s,     u"натам"_s,  u"откъдето"_s};

constexpr int Place = 2;   // "място"
constexpr int Towards = 5; // "посока"

int rowOf(const QString& word) {
    for (std::size_t row = 0; row < lexicon::Adverbs.size(); ++row) {
        if (fromView(lexicon::Adverbs[row].adverb) == word) {
            return static_cast<int>(row);
        }
    }
    qFatal("no adverb %s", qPrintable(word));
}

// The row's own answer with another meaning.
Answer withMeaning(int row, int meaning) {
    Answer answer = practice::RightAnswer(row);
    answer.meaning = meaning;
    return answer;
}

// A test of the given rows, asked in their order, each answered `answerOf`.
template <typename AnswerOf>
practice::Session testOf(const std::vector<int>& rows, Marking marking, AnswerOf answerOf) {
    practice::Setup setup;
    setup.rows = rows;
    setup.questionCount = static_cast<int>(rows.size());
    setup.mode = practice::Mode::Test;
    setup.marking = marking;
    practice::Session session(setup, SeededSource(1));
    session.press(practice::Action::Start, {}, "Ива");
    while (session.screen().phase == practice::Phase::Asking) {
        session.press(practice::Action::Next, answerOf(session.round().currentRow()));
    }
    return session;
}

} // namespace

Q_DECLARE_METATYPE(Marking)

class PracticeMarkingTest : public QObject {
    Q_OBJECT

private slots:
    // Every row and every meaning: the row's own is right either way; with
    // direction taken as place, "място" is right for the rows of direction
    // and for no other row whose meaning is not place.
    void meaningsAcceptedForEveryRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("directionAsPlace");
        for (std::size_t row = 0; row < lexicon::Adverbs.size(); ++row) {
            const QString word = fromView(lexicon::Adverbs[row].adverb);
            for (const bool on : {false, true}) {
                QTest::addRow("%s %s", qPrintable(word), on ? "as place" : "apart")
                    << static_cast<int>(row) << on;
            }
        }
    }
    void meaningsAcceptedForEveryRow() {
        QFETCH(int, row);
        QFETCH(bool, directionAsPlace);
        const Marking marking{directionAsPlace};
        const int own = practice::RightAnswer(row).meaning;
        const bool direction =
            Direction.contains(fromView(lexicon::Adverbs[static_cast<std::size_t>(row)].adverb));
        QCOMPARE(own == Towards, direction);
        const auto meanings = practice::OptionLabels(Group::Meaning);
        for (int meaning = 0; meaning < static_cast<int>(meanings.size()); ++meaning) {
            const bool expected =
                meaning == own || (directionAsPlace && direction && meaning == Place);
            const Answer answer = withMeaning(row, meaning);
            QCOMPARE(practice::Accepts(Group::Meaning, meaning, row, marking), expected);
            QCOMPARE(practice::IsRight(answer, row, marking), expected);
            const auto checks = practice::CompareAnswer(answer, row, marking);
            QCOMPARE(checks[static_cast<std::size_t>(Group::Meaning)].isRight(), expected);
            QCOMPARE(checks[static_cast<std::size_t>(Group::Meaning)].right, own);
        }
        // The other groups keep their one right option.
        for (const Group group : {Group::Kind, Group::Proximity}) {
            const int right = practice::RightAnswer(row).choice(group);
            const auto options = practice::OptionLabels(group);
            for (int option = 0; option < static_cast<int>(options.size()); ++option) {
                QCOMPARE(practice::Accepts(group, option, row, marking), option == right);
            }
        }
    }

    // "насам" answered "за място": right in an exercise that follows the
    // textbook, marked right beside the program's own "посока", and the
    // round has no mistake to repeat; wrong where the meanings stay apart.
    void exerciseVerdict_data() {
        QTest::addColumn<bool>("directionAsPlace");
        QTest::newRow("apart") << false;
        QTest::newRow("as place") << true;
    }
    void exerciseVerdict() {
        QFETCH(bool, directionAsPlace);
        const int here = rowOf(u"насам"_s);
        practice::Setup setup;
        setup.rows = {here};
        setup.questionCount = 1;
        setup.marking.directionAsPlace = directionAsPlace;
        practice::Session session(setup, SeededSource(1));
        session.press(practice::Action::Check, withMeaning(here, Place));
        const practice::Screen& shown = session.screen();
        QCOMPARE(shown.tone, directionAsPlace ? practice::Tone::Right : practice::Tone::Wrong);
        const auto& signs = shown.signs[static_cast<std::size_t>(Group::Meaning)];
        QCOMPARE(signs[Towards], practice::Sign::Right);
        QCOMPARE(signs[Place], directionAsPlace ? practice::Sign::Right : practice::Sign::Chosen);
        session.press(practice::Action::Next);
        QCOMPARE(session.screen().phase,
                 directionAsPlace ? practice::Phase::Finished : practice::Phase::Asking);
    }

    // A test's score and its lines: the textbook's answers count where the
    // lesson follows the textbook, with no "вярно" line after them.
    void testScore_data() {
        QTest::addColumn<bool>("directionAsPlace");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::newRow("apart") << false << u"Край на проверката. Верни: 1 от 3."_s
                               << u"✗ натам: отговор „показателно, за място, за отдалеченост“, "
                                  u"вярно „показателно, за посока, за отдалеченост“"_s;
        QTest::newRow("as place") << true << u"Край на проверката. Верни: 3 от 3."_s
                                  << u"✓ натам: отговор „показателно, за място, "
                                     u"за отдалеченост“"_s;
    }
    void testScore() {
        QFETCH(bool, directionAsPlace);
        QFETCH(QString, heading);
        QFETCH(QString, line);
        const std::vector<int> rows{rowOf(u"насам"_s), rowOf(u"натам"_s), rowOf(u"там"_s)};
        const practice::Session session =
            testOf(rows, {directionAsPlace}, [](int row) { return withMeaning(row, Place); });
        QCOMPARE(fromView(session.screen().heading), heading);
        QVERIFY2(fromView(session.screen().body).contains(line + u"\r\n"_s),
                 qPrintable(fromView(session.screen().body)));
    }

    // A saved round comes back with the marking it was played by: a first
    // try taken as right stays right.
    void restoredWithItsMarking() {
        const int here = rowOf(u"насам"_s);
        practice::Setup setup;
        setup.rows = {here, rowOf(u"там"_s)};
        setup.questionCount = 2;
        setup.marking.directionAsPlace = true;
        practice::Session session(setup, SeededSource(1));
        session.press(practice::Action::Check, withMeaning(here, Place));
        const auto restored = practice::Session::Restore(session.save(), setup, SeededSource(1));
        QVERIFY(restored);
        QCOMPARE(restored->screen(), session.screen());
        QCOMPARE(restored->round().missedRows().size(), 0u);
        // By the program's own meanings that try was a mistake the saved
        // round does not hold.
        setup.marking = {};
        QVERIFY(!practice::Session::Restore(session.save(), setup, SeededSource(1)));
    }
};

QTEST_GUILESS_MAIN(PracticeMarkingTest)
#include "practice_marking_test.moc"
