/*
 * Drives practice::Session from setup to end screen and compares the Screen it exposes, with its
 * phase, texts, buttons and focus, against exact Bulgarian wording. Input goes in through press(),
 * which names a button, or enter(), which lets the session pick one. An exercise goes from Asking
 * to Checked and back for each question and asks mistakes again, while a test begins at Naming,
 * gives no verdicts and ends with a result to hand in. Further cases cover save() and Restore(),
 * the questions put before leaving, and refused names, setups and saved texts. Each case builds
 * its own sessions, and a SeededSource fixes the draw wherever rows are drawn at random.
 */
#include "practice/session.h"
#include "seeded_source.h"

#include <QList>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using practice::Action;
using practice::Answer;
using practice::Focus;
using practice::Group;
using practice::Mode;
using practice::Phase;
using practice::Session;
using practice::Setup;
using practice::Sign;

// addColumn and QFETCH pass values through the test table by metatype, so the practice types used
// as columns are declared here. A column's type and the type streamed into it must match exactly.
Q_DECLARE_METATYPE(practice::Action)
Q_DECLARE_METATYPE(std::optional<practice::Action>)
Q_DECLARE_METATYPE(practice::Answer)
Q_DECLARE_METATYPE(practice::Face)
Q_DECLARE_METATYPE(practice::Group)
Q_DECLARE_METATYPE(practice::Mode)
Q_DECLARE_METATYPE(practice::Sign)
Q_DECLARE_METATYPE(practice::Tone)

namespace {

// Takes the length from the view instead of looking for a terminating NUL, since a string_view
// need not have one. An empty view compares equal to QString(), which is how some rows below
// expect no text.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int Kak = 8;    // как: въпросително, начин, неутрално
constexpr int Nasam = 20; // насам: показателно, посока, близост
constexpr int Natam = 21; // натам: показателно, посока, отдалеченост

// A lesson of these rows, asked all, in this order.
Setup lesson(std::vector<int> rows, Mode mode = Mode::Exercise) {
    // questionCount equals the number of rows, which makes the session ask them all in the given
    // order; a smaller count would have it draw some of them (see lessonRows). The size has to be
    // read before rows is moved from.
    Setup setup;
    setup.title = "Посока";
    setup.questionCount = static_cast<int>(rows.size());
    setup.rows = std::move(rows);
    setup.mode = mode;
    setup.date = "18.12.2026";
    return setup;
}

Answer right(int row) {
    return practice::RightAnswer(row);
}

// The right answer but for the kind, taken as the next kind.
Answer wrongKind(int row) {
    Answer answer = practice::RightAnswer(row);
    // The modulo keeps the kind within 0 to 5 and still different from the right one. For Natam
    // kind 0 becomes 1, so the answer reads „въпросително“ instead of „показателно“; a kind of 5
    // would wrap to 0. Meaning and proximity stay right.
    answer.kind = (answer.kind + 1) % 6;
    return answer;
}

// Copies the buttons into a QList so that they can be compared with a literal list, order
// included. Begin and end come from two calls, so this relies on screen() returning a reference to
// one and the same screen.
QList<Action> actions(const Session& session) {
    return {session.screen().actions.begin(), session.screen().actions.end()};
}

// Answers the current question and goes on.
void answer(Session& session, const Answer& given) {
    // An exercise needs two Enters for a question, Check and then Next; a test goes on after the
    // first and skips the branch below. QVERIFY returns from this helper only, so after a failure
    // here the calling test still runs on, though it is marked as failed.
    QVERIFY(session.enter(given));
    if (session.screen().phase == Phase::Checked) {
        QVERIFY(session.enter(given));
    }
}

} // namespace

// QtTest runs the private slots in turn and calls a slot once for each row of the slot with the
// same name and _data at the end. The class has no fields, so nothing is carried from one case to
// the next.
class PracticeSessionTest final : public QObject {
    Q_OBJECT

private slots:
    // The constructor alone must prepare the first screen, as nothing is pressed here. Progress
    // counts from 1, and the announcement joins the progress and the adverb for a screen reader.
    // With no answer given yet, leaving asks nothing.
    void opensOnTheFirstQuestion() {
        const Session session(lesson({Natam, Nasam}));
        const auto& screen = session.screen();
        QCOMPARE(screen.phase, Phase::Asking);
        QCOMPARE(q(screen.title), u"Посока"_s);
        QCOMPARE(q(screen.progress), u"Въпрос 1 от 2"_s);
        QCOMPARE(q(screen.adverb), u"натам"_s);
        QVERIFY(screen.groupsShown);
        QVERIFY(!screen.optionsLocked);
        QCOMPARE(actions(session), QList<Action>{Action::Check});
        QCOMPARE(screen.focus, (Focus{Focus::Target::Option, Group::Kind, Action::Check}));
        QCOMPARE(q(screen.announcement), u"Въпрос 1 от 2. натам."_s);
        QVERIFY(screen.verdict.empty());
        QVERIFY(screen.body.empty());
        QVERIFY(!session.leavingAsks());
    }

    // Answer lists kind, meaning and proximity in that order, and an empty Answer has no choice in
    // any of them. The expected focus is the first group left empty: Kind when all three are,
    // though the message names all three.
    void refusedCheck_data() {
        QTest::addColumn<Answer>("given");
        QTest::addColumn<Group>("focused");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing chosen")
            << Answer{} << Group::Kind
            << u"Изберете отговор в групите „Вид“, „Значение“ и „Близост или отдалеченост“."_s;
        QTest::newRow("meaning left out") << Answer{0, practice::NoChoice, 1} << Group::Meaning
                                          << u"Изберете отговор в група „Значение“."_s;
        QTest::newRow("proximity left out")
            << Answer{0, 5, practice::NoChoice} << Group::Proximity
            << u"Изберете отговор в група „Близост или отдалеченост“."_s;
    }
    void refusedCheck() {
        QFETCH(Answer, given);
        QFETCH(Group, focused);
        QFETCH(QString, said);
        Session session(lesson({Natam}));
        // enter() returns true although the check is refused: the result says that Enter pressed a
        // button, not that the answer was accepted.
        QVERIFY(session.enter(given));
        const auto& screen = session.screen();
        QCOMPARE(screen.phase, Phase::Asking);
        QCOMPARE(q(screen.body), said);
        QCOMPARE(q(screen.announcement), said);
        QCOMPARE(screen.focus.target, Focus::Target::Option);
        QCOMPARE(screen.focus.group, focused);
        // The choices made stay chosen.
        QCOMPARE(screen.answer, given);
        QVERIFY(!session.leavingAsks());
        // A refused check must leave the round untouched, or an incomplete answer would count as
        // the first try.
        QVERIFY(!session.round().checked());
    }

    void check_data() {
        QTest::addColumn<Answer>("given");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<practice::Tone>("tone");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QList<Sign>>("kindSigns");
        // The signs follow the six kinds. The right kind is marked Right whether or not it was
        // chosen, and a wrong choice is marked Chosen: for Natam with kind 1 chosen, index 0 is
        // Right and index 1 is Chosen.
        QTest::newRow("right") << right(Natam) << u"✓ Вярно."_s << practice::Tone::Right
                               << u"Вярно. Наречие: натам. Вид: показателно. за посока и за "
                                  u"отдалеченост."_s
                               << QList<Sign>{Sign::Right, Sign::None, Sign::None,
                                              Sign::None,  Sign::None, Sign::None};
        QTest::newRow("wrong kind")
            << wrongKind(Natam) << u"✗ Невярно."_s << practice::Tone::Wrong
            << u"Невярно. Наречие: натам. Вид: показателно. за посока и за отдалеченост."_s
            << QList<Sign>{Sign::Right, Sign::Chosen, Sign::None,
                           Sign::None,  Sign::None,   Sign::None};
    }
    void check() {
        QFETCH(Answer, given);
        QFETCH(QString, verdict);
        QFETCH(practice::Tone, tone);
        QFETCH(QString, said);
        QFETCH(QList<Sign>, kindSigns);
        Session session(lesson({Natam, Nasam}));
        // Presses Check once rather than calling answer(), which would go on to the next question
        // and lose the Checked screen.
        session.press(Action::Check, given);
        const auto& screen = session.screen();
        QCOMPARE(screen.phase, Phase::Checked);
        QCOMPARE(q(screen.verdict), verdict);
        QCOMPARE(screen.tone, tone);
        // The report is the same for a right and a wrong answer, so only the verdict and tone tell
        // them apart. The announcement is the verdict without its mark, followed by these lines
        // joined into sentences.
        QCOMPARE(q(screen.body),
                 u"Наречие: натам\r\nВид: показателно\r\n за посока и за отдалеченост\r\n"_s);
        QCOMPARE(q(screen.announcement), said);
        QVERIFY(screen.optionsLocked);
        QCOMPARE(screen.answer, given);
        // Index 0 is the Kind group, the only group in which the two data rows differ.
        const auto& signs = screen.signs[0];
        QCOMPARE(QList<Sign>(signs.begin(), signs.end()), kindSigns);
        QCOMPARE(actions(session), QList<Action>{Action::Next});
        QCOMPARE(screen.focus, (Focus{Focus::Target::Button, Group::Kind, Action::Next}));
        // One checked answer is enough to make leaving ask, even before Next is pressed.
        QVERIFY(session.leavingAsks());
    }

    // A button that is not shown, and Enter at the end, do nothing.
    void onlyTheShownButtonsWork() {
        Session session(lesson({Natam}));
        // A copy, not a reference: screen() shows the session's current state, so a reference
        // would be compared with itself and the check could not fail.
        const practice::Screen before = session.screen();
        session.press(Action::Next, right(Natam));
        session.press(Action::NewRound);
        QCOMPARE(session.screen(), before);
        answer(session, right(Natam));
        QCOMPARE(session.screen().phase, Phase::Finished);
        // With no focused button passed, Enter has nothing to press on the end screen and says so
        // by returning false.
        QVERIFY(!session.enter(right(Natam)));
        session.press(Action::Check, right(Natam));
        QCOMPARE(session.screen().phase, Phase::Finished);
    }

    // A mistake in an exercise is put at the end of the queue. Three rows with Natam and Kak
    // missed make five questions, so after the third answer the progress reads 4 of 5. The score
    // counts first tries alone: just Nasam was right, hence 1 of 3 even though both repeats are
    // answered correctly.
    void endOfRound() {
        Session session(lesson({Natam, Nasam, Kak}));
        answer(session, wrongKind(Natam));
        answer(session, right(Nasam));
        Answer kakWrong = right(Kak);
        // Kak is neutral, so proximity 0, „за близост“, is wrong while kind and meaning stay
        // right. The list of mistakes below shows that one wrong group makes the whole answer
        // wrong.
        kakWrong.proximity = 0;
        answer(session, kakWrong);
        // The two mistakes come again, and are answered right.
        QCOMPARE(q(session.screen().progress), u"Въпрос 4 от 5"_s);
        answer(session, right(Natam));
        answer(session, right(Kak));
        const auto& screen = session.screen();
        QCOMPARE(screen.phase, Phase::Finished);
        QVERIFY(screen.progress.empty());
        QVERIFY(screen.adverb.empty());
        QVERIFY(!screen.groupsShown);
        QCOMPARE(q(screen.heading), u"Край на кръга. Верни от първия опит: 1 от 3."_s);
        // The mistakes are listed in the order they were made, each with the first answer given
        // and the right one; the later right repeats do not remove them.
        QCOMPARE(q(screen.body),
                 u"Сгрешени:\r\n"
                 u"натам: отговор „въпросително, за посока, за отдалеченост“, вярно "
                 u"„показателно, за посока, за отдалеченост“\r\n"
                 u"как: отговор „въпросително, за начин, за близост“, вярно „въпросително, за "
                 u"начин, неутрално“\r\n"_s);
        QCOMPARE(q(screen.rounds), u"Кръг 1: 1 от 3."_s);
        // A lesson keeps to its adverbs: no round of all 37.
        QCOMPARE(actions(session), (QList<Action>{Action::NewRound, Action::RepeatMissed}));
        QCOMPARE(screen.focus, (Focus{Focus::Target::Button, Group::Kind, Action::NewRound}));
        // The announcement runs on through the whole list of mistakes, so only its start is
        // compared: the heading and then the body with its line breaks turned into spaces.
        QVERIFY(screen.announcement.starts_with("Край на кръга. Верни от първия опит: 1 от 3. "
                                                "Сгрешени: натам: отговор"));
        QVERIFY(!session.leavingAsks());
    }

    void nextRounds() {
        // A default Setup names no rows, so the session draws DefaultRoundSize of them; seed 7
        // makes the draw repeatable. The first row is noted before it is answered, because
        // currentRow() moves on with the round.
        Session session(Setup{}, SeededSource(7));
        QCOMPARE(session.round().distinctCount(), practice::DefaultRoundSize);
        const int firstRow = session.round().currentRow();
        answer(session, wrongKind(firstRow));
        // Everything after the one mistake is answered right, including its repeat at the end.
        // That leaves a score of 9 of 10 and exactly one row to repeat.
        while (session.screen().phase != Phase::Finished) {
            answer(session, right(session.round().currentRow()));
        }
        QCOMPARE(actions(session),
                 (QList<Action>{Action::NewRound, Action::AllRows, Action::RepeatMissed}));
        session.press(Action::RepeatMissed);
        QCOMPARE(session.round().distinctCount(), 1);
        QCOMPARE(session.round().currentRow(), firstRow);
        answer(session, right(firstRow));
        QCOMPARE(q(session.screen().rounds), u"Кръг 1: 9 от 10. Кръг 2: 1 от 1."_s);
        // RepeatMissed is gone because the round just finished had no mistakes. It goes by the
        // last round, not by all the rounds played.
        QCOMPARE(actions(session), (QList<Action>{Action::NewRound, Action::AllRows}));
        session.press(Action::AllRows);
        QCOMPARE(session.round().distinctCount(), 37);
        // The rounds so far stay on the screen through the next round.
        QCOMPARE(q(session.screen().rounds), u"Кръг 1: 9 от 10. Кръг 2: 1 от 1."_s);
        // Leaving did not ask at the end of the earlier round; a single checked answer in the new
        // one makes it ask again.
        session.press(Action::Check, right(session.round().currentRow()));
        QVERIFY(session.leavingAsks());
    }

    // The lesson has four rows. Asking for 4 or 9 takes them all in the given order, as a count
    // that is too high is cut to 4; asking for 2 draws a random pair, whose order is not fixed.
    void lessonRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("all, in the teacher's order") << 4 << true;
        QTest::newRow("more than there are") << 9 << true;
        QTest::newRow("two drawn") << 2 << false;
    }
    void lessonRows() {
        QFETCH(int, count);
        QFETCH(bool, inOrder);
        const std::vector<int> rows{Natam, Nasam, Kak, 0};
        Setup setup = lesson(rows);
        setup.questionCount = count;
        // Twenty seeds are tried so that an order kept, or a draw staying within the lesson, does
        // not hang on one lucky shuffle.
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            const Session session(setup, SeededSource(seed));
            const auto asked = session.round().rows();
            // Must come before std::equal below, which takes no end for its second range: with
            // sizes known to be equal it cannot read past the end of rows.
            QCOMPARE(asked.size(), std::min<std::size_t>(std::size_t(count), rows.size()));
            if (inOrder) {
                QVERIFY(std::equal(asked.begin(), asked.end(), rows.begin()));
            }
            for (const int row : asked) {
                QVERIFY(std::find(rows.begin(), rows.end(), row) != rows.end());
            }
        }
    }

    // An empty list of rows is not a fault in itself, since a default Setup has one and works; it
    // is the count of 0 that is refused in the first case. Rows are numbered 0 to 36, so 37 is the
    // first number past the end.
    void badSetups_data() {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<int>("count");
        QTest::newRow("no question") << std::vector<int>{} << 0;
        QTest::newRow("a row twice") << std::vector<int>{1, 1} << 2;
        QTest::newRow("no such row") << std::vector<int>{37} << 1;
    }
    void badSetups() {
        QFETCH(std::vector<int>, rows);
        QFETCH(int, count);
        Setup setup;
        setup.rows = rows;
        setup.questionCount = count;
        // The constructor itself must throw, so that no session exists over a bad setup.
        // Exceptions derived from std::logic_error pass too.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Session{setup});
    }

    // Walks through a test from start to end: a blank name is refused, a good one starts the
    // questions, and each complete answer leads straight to the next question or the end.
    void testMode() {
        Session session(lesson({Natam, Kak}, Mode::Test));
        QCOMPARE(session.screen().phase, Phase::Naming);
        QCOMPARE(session.screen().focus.target, Focus::Target::Name);
        QCOMPARE(q(session.screen().announcement), u"Посока. Име и клас:"_s);
        QVERIFY(!session.screen().groupsShown);
        // A name made of spaces counts as no name. As with a refused answer, enter() returns true
        // and the phase stays as it was.
        QVERIFY(session.enter({}, "  "));
        QCOMPARE(session.screen().phase, Phase::Naming);
        QCOMPARE(q(session.screen().body), u"Напишете името и класа си."_s);
        QVERIFY(session.enter({}, "Ива Петрова, 6 б"));
        QCOMPARE(session.screen().phase, Phase::Asking);
        // A test offers Next where an exercise offers Check, because it does not show whether an
        // answer was right until the end.
        QCOMPARE(actions(session), QList<Action>{Action::Next});
        // An empty group is still refused; a wrong answer gets no verdict.
        QVERIFY(session.enter(Answer{}));
        QCOMPARE(q(session.screen().adverb), u"натам"_s);
        QVERIFY(session.enter(wrongKind(Natam)));
        QCOMPARE(session.screen().phase, Phase::Asking);
        QVERIFY(session.screen().verdict.empty());
        QVERIFY(session.screen().body.empty());
        QCOMPARE(q(session.screen().progress), u"Въпрос 2 от 2"_s);
        QVERIFY(session.leavingAsks());
        // With two rows, the second answer ends the test at once: there is no Checked phase to
        // pass through.
        QVERIFY(session.enter(right(Kak)));
        // The mistake is not asked again.
        const auto& screen = session.screen();
        QCOMPARE(screen.phase, Phase::Finished);
        QCOMPARE(q(screen.heading), u"Край на проверката. Верни: 1 от 2."_s);
        // The result lists every question, not just the mistakes. A wrong answer is followed by
        // the right one, while a right answer stands alone.
        QCOMPARE(q(screen.body),
                 u"Име и клас: Ива Петрова, 6 б\r\nУрок: Посока\r\nДата: 18.12.2026\r\n\r\n"
                 u"✗ натам: отговор „въпросително, за посока, за отдалеченост“, вярно "
                 u"„показателно, за посока, за отдалеченост“\r\n"
                 u"✓ как: отговор „въпросително, за начин, неутрално“\r\n"_s);
        // The result is the front end's to keep; the session stays as it is.
        QCOMPARE(actions(session), QList<Action>{Action::SaveResult});
        QCOMPARE(screen.focus.target, Focus::Target::Body);
        QVERIFY(session.leavingAsks());
        const practice::Screen end = screen;
        // Pressing the button changes nothing in the session, not even the announcement; the
        // screen changes only once resultKept() or resultNotKept() reports what came of it.
        session.press(Action::SaveResult);
        QCOMPARE(session.screen(), end);
        QVERIFY(!session.enter({}));
    }

    // Each face hands a test's result in its own way, labelled by the
    // practice's texts; the session only offers it and waits to hear.
    void handInByFace_data() {
        QTest::addColumn<practice::Face>("face");
        QTest::addColumn<Action>("handIn");
        QTest::addColumn<QString>("label");
        QTest::newRow("desktop saves")
            << practice::Face::Desktop << Action::SaveResult << u"Запази като PDF…"_s;
        QTest::newRow("page prints") << practice::Face::Page << Action::PrintResult << u"Печат"_s;
    }
    // Runs a test of one question for each face and checks that its hand-in button appears only at
    // the end. Telling the front end what to do, and recording that it was done, are separate
    // steps: enterPresses() names the action, and resultKept() reports it done.
    void handInByFace() {
        QFETCH(practice::Face, face);
        QFETCH(Action, handIn);
        QFETCH(QString, label);
        Setup setup = lesson({Natam}, Mode::Test);
        setup.face = face;
        Session session(setup);
        QVERIFY(session.enter({}, "Ива, 6 б"));
        QVERIFY(!actions(session).contains(handIn));
        QVERIFY(session.enter(right(Natam)));
        QCOMPARE(actions(session), QList<Action>{handIn});
        QCOMPARE(q(practice::ActionText(handIn)), label);
        QVERIFY(practice::HandsIn(handIn));
        // Enter on it names it for the front end to perform; the session
        // itself keeps the result as it is until told what came of it.
        QCOMPARE(session.enterPresses(handIn), std::optional<Action>(handIn));
        const practice::Screen end = session.screen();
        // enter() returns false here although enterPresses() names the button, because the session
        // has not carried out the action itself. A front end that looked only at the result of
        // enter() would miss the hand-in.
        QVERIFY(!session.enter({}, {}, handIn));
        session.press(handIn);
        QCOMPARE(session.screen(), end);
        QVERIFY(!session.handedIn());
        // An empty place is accepted: a printed result has no file path, yet it counts as handed
        // in.
        session.resultKept({});
        QVERIFY(session.handedIn());
    }

    // At the end no button is the phase's own: Enter presses the focused
    // one, and nothing where the focus is on no button shown.
    void enterAtTheEnd_data() {
        QTest::addColumn<std::optional<Action>>("focused");
        QTest::addColumn<std::optional<Action>>("pressed");
        QTest::addColumn<int>("asked");
        // A named empty optional of the column's own type; std::nullopt has another type and would
        // not match the column. The 0 in rows with nothing pressed is not read.
        const std::optional<Action> none;
        QTest::newRow("new round") << std::optional(Action::NewRound)
                                   << std::optional(Action::NewRound) << practice::DefaultRoundSize;
        QTest::newRow("all rows") << std::optional(Action::AllRows)
                                  << std::optional(Action::AllRows) << 37;
        QTest::newRow("repeat missed")
            << std::optional(Action::RepeatMissed) << std::optional(Action::RepeatMissed) << 1;
        QTest::newRow("the box") << none << none << 0;
        QTest::newRow("a button not shown") << std::optional(Action::Check) << none << 0;
    }
    void enterAtTheEnd() {
        QFETCH(std::optional<Action>, focused);
        QFETCH(std::optional<Action>, pressed);
        QFETCH(int, asked);
        Session session(Setup{}, SeededSource(7));
        // One deliberate mistake, so that the end screen offers RepeatMissed and all three buttons
        // can be tried. The repeat round then has 1 row, against 37 for AllRows.
        answer(session, wrongKind(session.round().currentRow()));
        while (session.screen().phase != Phase::Finished) {
            answer(session, right(session.round().currentRow()));
        }
        QCOMPARE(session.enterPresses(focused), pressed);
        // For buttons that start a round, enter() does the work itself, so its result agrees with
        // whether enterPresses() named a button. The hand-in buttons differ, as handInByFace
        // shows.
        QCOMPARE(session.enter({}, {}, focused), pressed.has_value());
        if (pressed) {
            QCOMPARE(session.screen().phase, Phase::Asking);
            QCOMPARE(session.round().distinctCount(), asked);
        } else {
            QCOMPARE(session.screen().phase, Phase::Finished);
        }
    }

    // Before the end Enter is the phase's own button wherever the focus is.
    void enterBeforeTheEnd_data() {
        // The columns say how far the session is taken before Enter is asked about. Only a test
        // has a name to give, so for an exercise the named column changes nothing.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Action>("pressed");
        QTest::newRow("naming") << Mode::Test << false << false << Action::Start;
        QTest::newRow("test asking") << Mode::Test << true << false << Action::Next;
        QTest::newRow("exercise asking") << Mode::Exercise << true << false << Action::Check;
        QTest::newRow("checked") << Mode::Exercise << true << true << Action::Next;
    }
    void enterBeforeTheEnd() {
        QFETCH(Mode, mode);
        QFETCH(bool, named);
        QFETCH(bool, checked);
        QFETCH(Action, pressed);
        Session session(lesson({Natam, Kak}, mode));
        if (named && mode == Mode::Test) {
            session.press(Action::Start, {}, "Ива, 6 б");
        }
        if (checked) {
            session.press(Action::Check, right(Natam));
        }
        QCOMPARE(session.enterPresses(), std::optional(pressed));
        // NewRound is not on any of these screens, yet passing it as the focused button does not
        // change the answer. At the end the same kind of stray focus makes Enter press nothing.
        QCOMPARE(session.enterPresses(Action::NewRound), std::optional(pressed));
    }

    // A name goes onto the end screen, its paper and the page: one line,
    // nothing invisible that turns it around.
    void refusedNames_data() {
        // The names are std::string so that they can hold a NUL and raw control bytes. Each
        // message names the code point, because the character itself cannot be seen.
        QTest::addColumn<std::string>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("C0") << std::string("Ива\x01, 6 б")
                            << u"Името съдържа управляващия знак U+0001."_s;
        // The length is given so that the string goes on past the NUL; built from the bare literal
        // it would stop there and hold just Ива. The 10 bytes are six for the three Cyrillic
        // letters, one for the NUL and three for the comma, space and digit.
        QTest::newRow("NUL") << std::string("Ива\0, 6 б", 10)
                             << u"Името съдържа управляващия знак U+0000."_s;
        QTest::newRow("newline") << std::string("Ива\n6 б")
                                 << u"Името съдържа управляващия знак U+000A."_s;
        // In UTF-8 this character is the two bytes C2 85, and 85 is also the second byte of the
        // ordinary letter х. The check therefore has to look at decoded characters, not at single
        // bytes.
        QTest::newRow("C1") << std::string("Ива\u0085")
                            << u"Името съдържа управляващия знак U+0085."_s;
        QTest::newRow("override")
            << std::string("б 6 ,авИ\u202e")
            << u"Името съдържа невидимия знак U+202E (обръщане на посоката на текста)."_s;
        QTest::newRow("isolate")
            << std::string("\u2068Ива")
            << u"Името съдържа невидимия знак U+2068 (изолиране по първата буква)."_s;
    }
    // A refused name leaves the session at Naming with the focus on the name, ready for another
    // try. The name accepted afterwards holds an emoji and U+2028, so neither of those is among
    // the refused characters.
    void refusedNames() {
        QFETCH(std::string, name);
        QFETCH(QString, line);
        Session session(lesson({Natam, Kak}, Mode::Test));
        QVERIFY(session.enter({}, name));
        QCOMPARE(session.screen().phase, Phase::Naming);
        QCOMPARE(q(session.screen().body), line);
        QCOMPARE(session.screen().focus.target, Focus::Target::Name);
        // Mended, the name is taken.
        QVERIFY(session.enter({}, "Ива 🙂\u2028, 6 б"));
        QCOMPARE(session.screen().phase, Phase::Asking);
    }

    // What is asked before a session is thrown away, by the pupil and with
    // the window it goes with, at each point of an exercise and a test.
    void leavingQuestion_data() {
        // An answers value of -1 leaves a test at its name, 0 only starts it, and 2 finishes the
        // lesson of two rows. The asked column is the question before leaving the session, and
        // closing is the one before closing the window.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("closing");
        const QString unsaved = u"Резултатът не е запазен. Да се затвори ли?"_s;
        // A null kept value means that no result was reported, while the empty but non-null one in
        // the printed row means it was kept without a path. The two must stay distinct, as the
        // test tells them apart with isNull().
        const QString none;
        QTest::newRow("exercise, nothing answered")
            << Mode::Exercise << 0 << none << false << none << none;
        QTest::newRow("exercise, mid-round")
            << Mode::Exercise << 1 << none << false << u"Да се прекъсне ли упражнението?"_s << none;
        QTest::newRow("exercise, end") << Mode::Exercise << 2 << none << false << none << none;
        QTest::newRow("exercise, end, kept")
            << Mode::Exercise << 2 << u"x.pdf"_s << false << none << none;
        QTest::newRow("test, naming") << Mode::Test << -1 << none << false << none << none;
        QTest::newRow("test, nothing answered") << Mode::Test << 0 << none << false << none << none;
        QTest::newRow("test, mid-round")
            << Mode::Test << 1 << none << false << u"Да се прекъсне ли проверката?"_s << none;
        // A result reported before the test is finished does not count: leaving still asks whether
        // to break off the test.
        QTest::newRow("test, mid-round, kept too early")
            << Mode::Test << 1 << u"x.pdf"_s << false << u"Да се прекъсне ли проверката?"_s << none;
        // The only state, restored or not, in which closing the window asks: a finished test whose
        // result has not been handed in.
        QTest::newRow("test, end unsaved")
            << Mode::Test << 2 << none << false << unsaved << unsaved;
        QTest::newRow("test, end saved") << Mode::Test << 2 << u"x.pdf"_s << false << none << none;
        QTest::newRow("test, end printed") << Mode::Test << 2 << u""_s << false << none << none;
        QTest::newRow("test, end unsaved, restored")
            << Mode::Test << 2 << none << true << unsaved << unsaved;
        QTest::newRow("test, end saved, restored")
            << Mode::Test << 2 << u"x.pdf"_s << true << none << none;
        QTest::newRow("test, mid-round, restored")
            << Mode::Test << 1 << none << true << u"Да се прекъсне ли проверката?"_s << none;
    }
    void leavingQuestion() {
        QFETCH(Mode, mode);
        QFETCH(int, answers);
        QFETCH(QString, kept);
        QFETCH(bool, restored);
        QFETCH(QString, asked);
        QFETCH(QString, closing);
        const Setup setup = lesson({Natam, Nasam}, mode);
        Session session(setup);
        if (answers >= 0) {
            // An exercise has no Start button, so there the press does nothing and both modes can
            // share this line.
            session.press(Action::Start, {}, "Ива, 6 б");
        }
        for (int done = 0; done < answers; ++done) {
            answer(session, right(session.round().currentRow()));
        }
        if (!kept.isNull()) {
            session.resultKept(kept.toStdString());
        }
        // The saved text is restored against the same setup, and the questions must come out as
        // they would have without the reload. In particular, a result already handed in stays so.
        if (restored) {
            std::optional<Session> again = Session::Restore(session.save(), setup);
            QVERIFY(again);
            session = *again;
        }
        QCOMPARE(q(session.leavingQuestion()), asked);
        // leavingAsks() must be true exactly when leavingQuestion() has text; a front end may use
        // either.
        QCOMPARE(session.leavingAsks(), !asked.isEmpty());
        QCOMPARE(q(session.closingQuestion()), closing);
    }

    // The end's line about the result: where it went, or why not, in red;
    // said once, on its own. A failure after a save leaves it handed in.
    void resultKeptLine() {
        Session session(lesson({Natam}, Mode::Test));
        session.press(Action::Start, {}, "Ива, 6 б");
        answer(session, right(Natam));
        // A copy, to show later that a message about keeping the result leaves the heading and the
        // body alone.
        const practice::Screen end = session.screen();
        QVERIFY(end.kept.empty());
        session.resultNotKept("Папката „/няма“ не съществува.");
        QCOMPARE(q(session.screen().kept), u"Папката „/няма“ не съществува."_s);
        QCOMPARE(session.screen().keptTone, practice::Tone::Wrong);
        QCOMPARE(q(session.screen().announcement), u"Папката „/няма“ не съществува."_s);
        QVERIFY(!session.handedIn());
        QCOMPARE(session.screen().heading, end.heading);
        QCOMPARE(session.screen().body, end.body);
        // resultKept() takes a path and builds the sentence around it, whereas resultNotKept()
        // shows the reason word for word. The success replaces the earlier failure and clears its
        // red tone.
        session.resultKept("/дом/Посока.pdf");
        QCOMPARE(q(session.screen().kept), u"Резултатът е записан в „/дом/Посока.pdf“."_s);
        QCOMPARE(session.screen().keptTone, practice::Tone::None);
        QCOMPARE(q(session.screen().announcement), u"Резултатът е записан в „/дом/Посока.pdf“."_s);
        QVERIFY(session.handedIn());
        session.resultNotKept("Дискът е пълен.");
        QCOMPARE(session.screen().keptTone, practice::Tone::Wrong);
        QVERIFY(session.handedIn());
        QVERIFY(!session.leavingAsks());
    }

    // What a reload gives back: the same screen, and the same round after it.
    void savedAndRestored_data() {
        // A step is one press of Enter, not one question. In the exercise Natam is missed at step
        // 1, left at 2, and five steps end with Kak checked and Natam's repeat still to come;
        // eight are two presses for each of four questions. In a test the first step gives the
        // name, and three more finish it.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("steps");
        QTest::newRow("at the start") << Mode::Exercise << 0;
        QTest::newRow("checked wrong") << Mode::Exercise << 1;
        QTest::newRow("after a mistake") << Mode::Exercise << 2;
        QTest::newRow("repeat asked") << Mode::Exercise << 5;
        QTest::newRow("finished") << Mode::Exercise << 8;
        QTest::newRow("test, naming") << Mode::Test << 0;
        QTest::newRow("test, first question") << Mode::Test << 1;
        QTest::newRow("test, finished") << Mode::Test << 4;
        QTest::newRow("test, finished and printed") << Mode::Test << 5; // 4 steps, then printed
    }
    void savedAndRestored() {
        QFETCH(Mode, mode);
        QFETCH(int, steps);
        const Setup setup = lesson({Natam, Nasam, Kak}, mode);
        Session session(setup);
        for (int step = 0; step < steps && !session.round().finished(); ++step) {
            // Natam is answered wrong only in the first three steps, so its repeat, which comes
            // later, is answered right and the exercise can end. The name is passed each time but
            // matters only at Naming; its emoji and U+2028 check that the saved text brings back
            // more than plain letters.
            const int row = session.round().currentRow();
            session.enter(row == Natam && step < 3 ? wrongKind(row) : right(row),
                          "Ива, 6 б\u2028нов ред 🙂");
        }
        if (mode == Mode::Test && steps == 5) {
            session.resultKept({});
            QVERIFY(session.handedIn());
        }
        // Plays a second round as well, so that the saved text has to carry the score of more than
        // one round.
        if (mode == Mode::Exercise && steps == 8) {
            session.press(Action::RepeatMissed);
            answer(session, right(Natam));
        }
        const std::string saved = session.save();
        const std::optional<Session> restored = Session::Restore(saved, setup);
        QVERIFY(restored);
        QCOMPARE(restored->screen(), session.screen());
        // Saving the restored session must give the same text byte for byte, which also compares
        // state that the screen does not show.
        QCOMPARE(restored->save(), saved);
        // Both go on alike.
        const int row = session.round().currentRow();
        // A finished round has no current row, so there is nothing more to answer. In the naming
        // case the answer comes without a name, and both sessions must refuse it in the same way.
        if (row >= 0) {
            Session again = *restored;
            session.enter(right(row));
            again.enter(right(row));
            QCOMPARE(again.screen(), session.screen());
        }
    }

    void refusedRestores_data() {
        // Most rows are a text that Restore would accept with one thing changed, as the row's name
        // says. Later rows hold well-formed numbers that contradict each other, since a text that
        // parses may still describe a round that could not have been played.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("empty") << QString() << Mode::Exercise;
        QTest::newRow("the format before")
            << u"bel-practice 1 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        // The same numbers as in the accepted text, but without the line break at the end; the
        // name's line must be there even when it is empty.
        QTest::newRow("no name line")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 0 0"_s << Mode::Exercise;
        QTest::newRow("cut short")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0\n"_s << Mode::Exercise;
        QTest::newRow("not a number")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 2x 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        QTest::newRow("no such row")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 99 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        // Row 5 exists, but this lesson holds only 21 and 20, so a text saved for one lesson
        // cannot be opened in another.
        QTest::newRow("a row not in the lesson")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 5 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        // The text itself is the one accepted for an exercise below; only the setup's mode
        // differs.
        QTest::newRow("saved for a test")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n"_s << Mode::Test;
        QTest::newRow("position past the end")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 5 0 1 1 0 0 0\n"_s << Mode::Exercise;
        QTest::newRow("more right than asked")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 4 0 0\n"_s << Mode::Exercise;
        QTest::newRow("checked without an answer")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 1 1 1 0 0 1 21 0 5 1\n"_s << Mode::Exercise;
        QTest::newRow("handed in, a flag of 2")
            << u"bel-practice 2 0 0 2 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        // Only a finished test can have been handed in, so the flag is refused for an exercise
        // and, in the next row, for a test still under way.
        QTest::newRow("handed in, an exercise")
            << u"bel-practice 2 0 0 1 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n"_s << Mode::Exercise;
        QTest::newRow("handed in, a test in the middle")
            << u"bel-practice 2 1 1 1 -1 -1 -1 0 1 21 0 0 0 1 0 0 0\n"_s << Mode::Test;
        QTest::newRow("a first try before its question")
            << u"bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 1 21 1 21 1 5 1\n"_s
            << Mode::Exercise;
        QTest::newRow("a first try of another row")
            << u"bel-practice 2 0 0 0 1 5 1 0 2 21 21 0 1 1 1 0 1 21 1 20 1 5 1\n"_s
            << Mode::Exercise;
        // This row and those after it, up to the repeat in a test, hold the lists to the rules of
        // play: in an exercise a row is missed and repeated exactly when its first try was wrong,
        // and a test repeats nothing.
        QTest::newRow("missed though right at the first try")
            << u"bel-practice 2 0 0 0 0 5 1 0 1 21 0 1 1 1 0 1 21 1 21 0 5 1\n"_s << Mode::Exercise;
        QTest::newRow("a repeat of a row right at the first try")
            << u"bel-practice 2 0 0 0 0 5 1 0 2 21 21 1 0 1 1 1 0 1 21 0 5 1\n"_s << Mode::Exercise;
        QTest::newRow("a mistake without its repeat")
            << u"bel-practice 2 0 0 0 1 5 1 0 1 21 1 0 1 1 0 1 21 1 21 1 5 1\n"_s << Mode::Exercise;
        QTest::newRow("a repeat in a test")
            << u"bel-practice 2 1 1 0 -1 -1 -1 0 2 21 21 1 0 0 1 0 1 21 1 21 1 5 1\n"_s
            << Mode::Test;
        // The text claims two billion entries and ends right after. The count must be refused
        // against what is really there, not trusted for a loop or an allocation.
        QTest::newRow("a huge count")
            << u"bel-practice 2 0 0 0 -1 -1 -1 2000000000 1 21\n"_s << Mode::Exercise;
    }
    void refusedRestores() {
        QFETCH(QString, saved);
        QFETCH(Mode, mode);
        const Setup setup = lesson({Natam, Nasam}, mode);
        // The frames of the rows above are sound: only the fault refuses them.
        QVERIFY(Session::Restore("bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n",
                                 lesson({Natam, Nasam})));
        QVERIFY(Session::Restore("bel-practice 2 1 1 0 -1 -1 -1 0 1 21 0 0 0 1 0 0 0\n",
                                 lesson({Natam, Nasam}, Mode::Test)));
        // A fault must come back as an empty optional; an exception would fail the test as well.
        QVERIFY(!Session::Restore(saved.toStdString(), setup));
    }

    void answerTexts_data() {
        QTest::addColumn<Answer>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("near") << right(Nasam) << u"показателно, за посока, за близост"_s;
        QTest::newRow("far") << right(Natam) << u"показателно, за посока, за отдалеченост"_s;
        QTest::newRow("neutral") << right(Kak) << u"въпросително, за начин, неутрално"_s;
    }
    // The same wording appears in the lists of mistakes and in a test's result, so a change to it
    // shows up in those tests too.
    void answerTexts() {
        QFETCH(Answer, given);
        QFETCH(QString, text);
        QCOMPARE(q(practice::AnswerText(given)), text);
    }

    // A test closes the lookup from the name to its end, and opens it again
    // there; an exercise never closes it.
    void lookupClosedForATestOnly_data() {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("exercise") << Mode::Exercise;
        QTest::newRow("test") << Mode::Test;
    }
    void lookupClosedForATestOnly() {
        QFETCH(Mode, mode);
        const bool test = mode == Mode::Test;
        Session session(lesson({Nasam, Natam}, mode));
        QCOMPARE(session.screen().lookupClosed, test);
        // Start takes a test from its name to the first question; an exercise is already asking,
        // and the press does nothing.
        session.press(Action::Start, {}, "Ива Петрова");
        QCOMPARE(session.screen().phase, Phase::Asking);
        QCOMPARE(session.screen().lookupClosed, test);
        answer(session, right(Nasam));
        QCOMPARE(session.screen().lookupClosed, test);
        answer(session, wrongKind(Natam));
        // In an exercise the missed Natam is asked once more before the end; a test is already
        // finished here, and one more answer would fail in enter().
        if (!test) {
            answer(session, right(Natam));
        }
        QCOMPARE(session.screen().phase, Phase::Finished);
        QVERIFY(!session.screen().lookupClosed);
        // A restored test under way is closed again.
        Session asking(lesson({Nasam, Natam}, mode));
        asking.press(Action::Start, {}, "Ива Петрова");
        const auto restored = Session::Restore(asking.save(), lesson({Nasam, Natam}, mode));
        QVERIFY(restored);
        QCOMPARE(restored->screen().lookupClosed, test);
    }

    // The line of rounds follows an exercise's rounds; a test, one round
    // with its score as the heading, has none.
    void roundsLineForAnExerciseOnly_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("rounds");
        QTest::newRow("exercise") << Mode::Exercise << u"Кръг 1: 1 от 2."_s;
        QTest::newRow("test") << Mode::Test << QString();
    }
    void roundsLineForAnExerciseOnly() {
        QFETCH(Mode, mode);
        QFETCH(QString, rounds);
        Session session(lesson({Nasam, Natam}, mode));
        session.press(Action::Start, {}, "Ива Петрова");
        answer(session, right(Nasam));
        answer(session, wrongKind(Natam));
        if (mode == Mode::Exercise) {
            answer(session, right(Natam));
        }
        QCOMPARE(session.screen().phase, Phase::Finished);
        // Both modes put the score in the heading, 1 of 2 here, and the exercise's right repeat
        // does not raise it. Only the line of rounds tells the modes apart.
        QCOMPARE(q(session.screen().heading).contains(u"1 от 2"_s), true);
        QCOMPARE(q(session.screen().rounds), rounds);
    }

    // Each line is trimmed, and gets a full stop unless it already ends in a stop or a colon;
    // blank lines are dropped and the rest joined with spaces. So „Сгрешени:“ followed by „как“
    // becomes „Сгрешени: как.“, and text with only blanks gives nothing to say.
    void spoken_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("report") << u"Наречие: как\r\nВид: въпросително\r\n за начин\r\n"_s
                                << u"Наречие: как. Вид: въпросително. за начин."_s;
        QTest::newRow("empty lines, a colon, a full stop")
            << u"Край.\r\n\r\nСгрешени:\r\nкак\r\n"_s << u"Край. Сгрешени: как."_s;
        QTest::newRow("blank") << u"  \r\n"_s << QString();
    }
    void spoken() {
        QFETCH(QString, lines);
        QFETCH(QString, said);
        QCOMPARE(q(practice::Spoken(lines.toStdString())), said);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// after the class because Q_OBJECT is used in a .cpp file, and the code moc generates needs the
// full class definition above it.
QTEST_GUILESS_MAIN(PracticeSessionTest)

#include "practice_session_test.moc"
