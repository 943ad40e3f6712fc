/*
 * Drives a practice::Session through its sentence task and compares each screen with what the
 * sentence data and the lexicon say it should show. A question starts in Phase::Finding, where
 * words are picked and checked, then passes through Asking and Checked once for each adverb, and
 * ends in the next question or in Finished. The helpers at the top look up sentences by property
 * instead of fixed index, bring a session to a chosen sentence, and answer it rightly or wrongly.
 * The slots build sessions of their own, so no state passes from one test to another.
 */
#include "practice/session.h"
#include "sentences/sentences.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <functional>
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
using practice::Task;
using practice::Tone;

// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace. Task and Phase serve as column types in chooseTask_data.
Q_DECLARE_METATYPE(practice::Action)
Q_DECLARE_METATYPE(practice::Phase)
Q_DECLARE_METATYPE(practice::Task)

namespace {

// The length is passed along with the pointer because a string_view need not end in a null
// character.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The index must be one that All() has. The cast turns -1 into the largest std::size_t, so the -1
// by which firstSentence reports no match must not be passed on to here.
std::vector<sentences::Word> wordsOf(int sentence) {
    return sentences::Words(sentences::All()[static_cast<std::size_t>(sentence)]);
}

// Positions, within the sentence, of the words that have a lexicon row; a negative row marks a
// word that is no adverb. They come in ascending order, so front() is the first adverb of the
// sentence, which the tests rely on when they expect the groups to be asked in that order.
std::vector<int> adverbsOf(int sentence) {
    std::vector<int> adverbs;
    const auto words = wordsOf(sentence);
    for (std::size_t word = 0; word < words.size(); ++word) {
        if (words[word].row >= 0) {
            adverbs.push_back(static_cast<int>(word));
        }
    }
    return adverbs;
}

// The sentence of the data whose words the screen shows; -1 for none.
int shownSentence(const practice::Screen& screen) {
    // The screen carries no sentence index, so the sentence is recognised by its words: the texts
    // must agree in number, order and spelling, punctuation included. If two sentences had the
    // same words, the lower index would be returned.
    for (std::size_t sentence = 0; sentence < sentences::All().size(); ++sentence) {
        std::vector<std::string> texts;
        for (const auto& word : wordsOf(static_cast<int>(sentence))) {
            texts.push_back(word.text);
        }
        if (texts == screen.words) {
            return static_cast<int>(sentence);
        }
    }
    return -1;
}

// The first sentence of the data that `fits`; -1 where none does.
int firstSentence(const std::function<bool(int)>& fits) {
    for (std::size_t sentence = 0; sentence < sentences::All().size(); ++sentence) {
        if (fits(static_cast<int>(sentence))) {
            return static_cast<int>(sentence);
        }
    }
    return -1;
}

int rowOf(std::string_view word) {
    return lexicon::RowOf(word);
}

// An exercise of these rows in the sentence task, asked all, in order.
Setup sentenceLesson(std::vector<int> rows) {
    // The question count equals the number of rows, so the round has room for each of them. It has
    // to be read before the rows are moved away on the next line. With taskChosen false the task
    // is fixed by the lesson, and chooseTask leaves it as it is.
    Setup setup;
    setup.title = "Наречия в изречения";
    setup.questionCount = static_cast<int>(rows.size());
    setup.rows = std::move(rows);
    setup.task = Task::Sentences;
    setup.taskChosen = false;
    return setup;
}

// An answer that differs from the right one in its kind alone. The remainder keeps the kind within
// 0 to 5 and the step of one makes it differ: 2 becomes 3, and 5 wraps round to 0.
Answer wrongKind(int row) {
    Answer answer = practice::RightAnswer(row);
    answer.kind = (answer.kind + 1) % 6;
    return answer;
}

// Toggles, so a word that is already picked gets unpicked. To end with just these words picked,
// call it while nothing is picked.
void pick(Session& session, const std::vector<int>& words) {
    for (const int word : words) {
        session.toggleWord(word);
    }
}

// Finds the sentence's adverbs (or, where `findRight` is false, a word that
// is none), then answers each adverb's groups, right or not as `groupsRight`
// says, going on after each.
void answerSentence(Session& session, bool findRight, std::function<bool(int)> groupsRight) {
    // Must be called in Phase::Finding, at the start of a question. The sentence is read off the
    // screen first because a missed row returns in another sentence, so the caller need not know
    // which one is up. The function returns void because QVERIFY and QCOMPARE leave by a plain
    // return when they fail.
    const int sentence = shownSentence(session.screen());
    QVERIFY(sentence >= 0);
    const auto words = wordsOf(sentence);
    if (findRight) {
        pick(session, adverbsOf(sentence));
    } else {
        // One word without a row is enough to make the finding wrong, and none of the adverbs is
        // picked. The search needs a sentence with at least one such word.
        const auto other = std::find_if(words.begin(), words.end(),
                                        [](const sentences::Word& word) { return word.row < 0; });
        QVERIFY(other != words.end());
        session.toggleWord(static_cast<int>(other - words.begin()));
    }
    // The check is taken whether the finding was right or wrong, and the groups are asked in both
    // cases. That is why the loop below runs even after a wrong finding.
    session.press(Action::Check);
    // The number handed to groupsRight counts the adverbs from 0 and is not a word position. The
    // word itself comes from askedWord, read anew on each pass since Next moves it on. After the
    // last adverb, Next leaves the sentence for the next question or the end of the round.
    for (std::size_t adverb = 0; adverb < adverbsOf(sentence).size(); ++adverb) {
        QCOMPARE(session.screen().phase, Phase::Asking);
        const int row = words[static_cast<std::size_t>(session.screen().askedWord)].row;
        session.press(Action::Check, groupsRight(static_cast<int>(adverb))
                                         ? practice::RightAnswer(row)
                                         : wrongKind(row));
        QCOMPARE(session.screen().phase, Phase::Checked);
        session.press(Action::Next);
    }
}

// A session whose question shows `sentence`: a lesson of its first adverb,
// missed until the row's turn comes to it.
std::optional<Session> askingSentence(int sentence) {
    // A sentence cannot be asked for directly, only a row. A row takes its sentences in the order
    // of SentencesOf, moving on by one after each miss, so the wanted sentence's place in that
    // list is the number of misses needed: at place 2, the first two sentences are missed and the
    // third question shows it.
    const int row = wordsOf(sentence)[static_cast<std::size_t>(adverbsOf(sentence).front())].row;
    const std::vector<int> holding = sentences::SentencesOf(row);
    const auto turn = std::find(holding.begin(), holding.end(), sentence) - holding.begin();
    std::optional<Session> session;
    session.emplace(sentenceLesson({row}));
    // A wrong finding alone counts as a miss, so the groups can be answered rightly. A session
    // returned after such misses has a round with history: its question count and missed rows are
    // no longer those of a fresh one, and tests that look at them must allow for it.
    for (int miss = 0; miss < turn; ++miss) {
        answerSentence(*session, false, [](int) { return true; });
    }
    // An empty result tells the caller that the session did not arrive at the sentence. Tests
    // check it before using the session.
    if (shownSentence(session->screen()) != sentence) {
        return std::nullopt;
    }
    return session;
}

// Copied into a QList so that QCOMPARE compares element by element and can report the first index
// that differs.
QList<Sign> signsOf(const practice::Screen& screen) {
    return {screen.wordSigns.begin(), screen.wordSigns.end()};
}

// Exactly two, not at least two, because the tests built on it treat front() and back() as the
// whole set of adverbs. The result is -1 if the data has no such sentence.
int twoAdverbSentence() {
    return firstSentence([](int sentence) { return adverbsOf(sentence).size() == 2; });
}

// Exactly one, so that front() is the sentence's whole right finding and any other word is a wrong
// pick.
int oneAdverbSentence() {
    return firstSentence([](int sentence) { return adverbsOf(sentence).size() == 1; });
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending. QFETCH reads a column by name and
// type, so both must agree with the addColumn call.
class PracticeSentenceTest final : public QObject {
    Q_OBJECT

private slots:
    void opensOnFinding() {
        const int sentence = oneAdverbSentence();
        QVERIFY(sentence >= 0);
        const std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        // What must hold before any input: no groups and no adverb on the screen, askedWord at -1,
        // one unset pick for each word, and the words still open to picking. Check is offered
        // although nothing is picked; nothingPicked covers its refusal.
        const auto& screen = session->screen();
        QCOMPARE(screen.phase, Phase::Finding);
        QCOMPARE(screen.task, Task::Sentences);
        QVERIFY(!screen.groupsShown);
        QVERIFY(screen.adverb.empty());
        QCOMPARE(screen.askedWord, -1);
        QCOMPARE(screen.picked, std::vector<bool>(screen.words.size(), false));
        QVERIFY(!screen.wordsLocked);
        QVERIFY(screen.findingVerdict.empty());
        QCOMPARE(screen.actions, std::vector<Action>{Action::Check});
        // The last number in this Focus is a word's position, so the focus starts on the first
        // word. The finding test relies on this when it expects the focus to move to another one.
        QCOMPARE(screen.focus, (Focus{Focus::Target::Word, Group::Kind, Action::Check, 0}));
        QCOMPARE(session->enterPresses(), std::optional<Action>(Action::Check));
        // Heard as one utterance: where it is, what to do, the sentence.
        const QString text = q(sentences::Text(sentences::All()[std::size_t(sentence)]));
        QVERIFY2(q(screen.announcement).endsWith(text), screen.announcement.c_str());
        QVERIFY(q(screen.announcement).contains(u"Намерете наречието в изречението."_s));
    }

    // The three rows show that a finding is right only if the picks are exactly the adverbs: in
    // the last row the adverb is picked, yet one word too many makes it wrong.
    void finding_data() {
        QTest::addColumn<bool>("adverbPicked");
        QTest::addColumn<bool>("otherPicked");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<Tone>("tone");
        QTest::newRow("the adverb") << true << false << u"✓ Вярно."_s << Tone::Right;
        QTest::newRow("another word") << false << true << u"✗ Невярно."_s << Tone::Wrong;
        QTest::newRow("the adverb and another word")
            << true << true << u"✗ Невярно."_s << Tone::Wrong;
    }
    void finding() {
        QFETCH(bool, adverbPicked);
        QFETCH(bool, otherPicked);
        QFETCH(QString, verdict);
        QFETCH(Tone, tone);
        const int sentence = oneAdverbSentence();
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        const auto words = wordsOf(sentence);
        // The sentence has one adverb, so front() is the only position to find. If the last word
        // is that adverb, the word before it cannot be one: with five words and the adverb at 4,
        // the other word is 3.
        const int adverb = adverbsOf(sentence).front();
        // The last word that is no adverb: not the first, where the focus starts.
        const int other = words.back().row < 0 ? int(words.size()) - 1 : int(words.size()) - 2;
        if (adverbPicked) {
            session->toggleWord(adverb);
        }
        if (otherPicked) {
            session->toggleWord(other);
        }
        QCOMPARE(session->screen().picked[std::size_t(adverb)], adverbPicked);
        // The focus stays on the word picked last, and nothing more is said.
        if (adverbPicked || otherPicked) {
            QCOMPARE(session->screen().focus, (Focus{Focus::Target::Word, Group::Kind,
                                                     Action::Check, otherPicked ? other : adverb}));
            QVERIFY(session->screen().announcement.empty());
        }
        // Enter stands for Check in this phase. The answer is empty because the groups are not
        // asked yet.
        QVERIFY(session->enter({}));
        const auto& screen = session->screen();
        QCOMPARE(q(screen.findingVerdict), verdict);
        QCOMPARE(screen.findingTone, tone);
        QVERIFY(screen.wordsLocked);
        // The adverb is marked Right whether or not it was picked, and a wrong pick is marked
        // Chosen. In the "another word" row the screen therefore shows both: Chosen on the wrong
        // pick and Right on the adverb that was missed.
        QList<Sign> signs(qsizetype(words.size()), Sign::None);
        signs[adverb] = Sign::Right;
        if (otherPicked) {
            signs[other] = Sign::Chosen;
        }
        QCOMPARE(signsOf(screen), signs);
        // Straight on to the adverb's groups.
        const int row = words[std::size_t(adverb)].row;
        QCOMPARE(screen.phase, Phase::Asking);
        QVERIFY(screen.groupsShown);
        QCOMPARE(screen.askedWord, adverb);
        QCOMPARE(q(screen.adverb), q(lexicon::Adverbs[std::size_t(row)].adverb));
        QCOMPARE(screen.focus, (Focus{Focus::Target::Option, Group::Kind, Action::Check}));
        QCOMPARE(screen.actions, std::vector<Action>{Action::Check});
        // The announcement opens with the verdict without its mark. The mark and the space after
        // it take one QChar each, so mid(2) leaves just the word and its full stop.
        const QString said = q(screen.announcement);
        QVERIFY2(said.startsWith(verdict.mid(2)), screen.announcement.c_str());
        QVERIFY(said.contains(u"Наречието е „"_s + q(screen.adverb) + u"“."_s));
        QVERIFY(session->leavingAsks());
        // The finding stays as checked.
        const practice::Screen before = session->screen();
        // The words are locked once checked, so a toggle must change nothing. The earlier screen
        // is held as a value of its own, which lets the whole of it be compared, not just the
        // picks.
        session->toggleWord(other);
        QCOMPARE(session->screen(), before);
    }

    // Picking a word and taking it back must leave the session as if nothing had been touched, so
    // both rows expect the same refusal.
    void nothingPicked_data() {
        QTest::addColumn<bool>("pickedAndUnpicked");
        QTest::newRow("nothing touched") << false;
        QTest::newRow("a word picked and unpicked") << true;
    }
    void nothingPicked() {
        QFETCH(bool, pickedAndUnpicked);
        std::optional<Session> session = askingSentence(oneAdverbSentence());
        QVERIFY(session);
        if (pickedAndUnpicked) {
            session->toggleWord(0);
            session->toggleWord(0);
        }
        // A refused check keeps the phase, locks nothing and gives no verdict; the instruction in
        // the body changes and is announced. Since nothing was answered, leaving the practice
        // still asks no confirmation.
        session->press(Action::Check);
        const auto& screen = session->screen();
        QCOMPARE(screen.phase, Phase::Finding);
        QCOMPARE(q(screen.body), u"Изберете наречието в изречението."_s);
        QCOMPARE(q(screen.announcement), q(screen.body));
        QVERIFY(!screen.wordsLocked);
        QVERIFY(screen.findingVerdict.empty());
        QCOMPARE(screen.focus.target, Focus::Target::Word);
        QVERIFY(!session->leavingAsks());
        // A word picked then, the refusal goes and the check is taken.
        session->toggleWord(0);
        QCOMPARE(q(session->screen().body), u"Намерете наречието в изречението."_s);
        // Any pick is enough for the check to be taken. Word 0 may or may not be the adverb, so
        // the phase is tested here and the verdict is not.
        session->press(Action::Check);
        QCOMPARE(session->screen().phase, Phase::Asking);
    }

    // Where a sentence holds two adverbs, both are to be found, and each
    // one's groups are asked in turn; the question is right at the first
    // try only where all of it was.
    void twoAdverbs_data() {
        QTest::addColumn<bool>("findRight");
        QTest::addColumn<bool>("firstRight");
        QTest::addColumn<bool>("secondRight");
        QTest::newRow("all right") << true << true << true;
        QTest::newRow("the second's groups wrong") << true << true << false;
        QTest::newRow("the first's groups wrong") << true << false << true;
        QTest::newRow("found wrongly") << false << true << true;
    }
    void twoAdverbs() {
        QFETCH(bool, findRight);
        QFETCH(bool, firstRight);
        QFETCH(bool, secondRight);
        const int sentence = twoAdverbSentence();
        QVERIFY2(sentence >= 0, "the data has a sentence with two adverbs");
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        const auto words = wordsOf(sentence);
        const std::vector<int> adverbs = adverbsOf(sentence);
        if (findRight) {
            pick(*session, adverbs);
        } else {
            // One of the two adverbs is picked and nothing wrong beside it. An incomplete finding
            // has to count as wrong just as one with a false pick does.
            session->toggleWord(adverbs.front());
        }
        session->press(Action::Check);
        QCOMPARE(q(session->screen().findingVerdict), findRight ? u"✓ Вярно."_s : u"✗ Невярно."_s);
        // A word of the adverbs left unpicked is marked right all the same.
        QCOMPARE(session->screen().wordSigns[std::size_t(adverbs.back())], Sign::Right);
        QVERIFY(q(session->screen().announcement).contains(u"Наречията са „"_s));
        // True when askingSentence had to miss the row on earlier questions to reach this
        // sentence. The row is then in the missed list already, whatever is answered below, and
        // the first-try count can't be told from this sentence alone.
        const bool repeat = session->round().timesAskedBefore() > 0;
        // Copied now to show, inside the loop, that the second adverb belongs to the same
        // question: the progress text must not move between the two.
        const std::string progress = session->screen().progress;
        const bool rights[] = {firstRight, secondRight};
        for (std::size_t adverb = 0; adverb < 2; ++adverb) {
            const auto& asking = session->screen();
            QCOMPARE(asking.phase, Phase::Asking);
            QCOMPARE(asking.askedWord, adverbs[adverb]);
            QCOMPARE(asking.progress, progress);
            QCOMPARE(q(asking.findingVerdict), findRight ? u"✓ Вярно."_s : u"✗ Невярно."_s);
            const int row = words[std::size_t(adverbs[adverb])].row;
            QCOMPARE(q(asking.adverb), q(lexicon::Adverbs[std::size_t(row)].adverb));
            // Enter with an answer checks the groups; the empty enter at the foot of the loop
            // presses Next. The finding's verdict stays on the screen for both adverbs, while the
            // groups' verdict belongs to the one just answered.
            QVERIFY(session->enter(rights[adverb] ? practice::RightAnswer(row) : wrongKind(row)));
            const auto& checked = session->screen();
            QCOMPARE(checked.phase, Phase::Checked);
            QCOMPARE(q(checked.verdict), rights[adverb] ? u"✓ Вярно."_s : u"✗ Невярно."_s);
            QCOMPARE(checked.body, practice::RightReport(row));
            QCOMPARE(checked.actions, std::vector<Action>{Action::Next});
            QCOMPARE(session->enterPresses(), std::optional<Action>(Action::Next));
            // The round's question is settled with the last adverb only.
            QCOMPARE(session->round().checked(), adverb == 1);
            QVERIFY(session->enter({}));
        }
        // One fault in any of the three parts makes the whole question a miss. It is booked on the
        // first adverb's row, the row of the lesson, so with only the second adverb's groups wrong
        // it is still the first one's row that must be among the missed.
        const bool right = findRight && firstRight && secondRight;
        const int row = words[std::size_t(adverbs.front())].row;
        const auto& missed = session->round().missedRows();
        QCOMPARE(std::find(missed.begin(), missed.end(), row) != missed.end(), !right || repeat);
        // On a first asking, a right sentence ends the round, which has one row, and counts 1. A
        // wrong one counts 0 and brings the row back, so the session is in Finding again.
        if (!repeat) {
            QCOMPARE(session->round().firstTryRight(), right ? 1 : 0);
            QCOMPARE(session->screen().phase, right ? Phase::Finished : Phase::Finding);
        }
    }

    // A mistake brings the adverb back in the row's next sentence.
    void mistakeBroughtBackInAnotherSentence() {
        // What the search yields is a sentence index. The lexicon row is read from that sentence's
        // first adverb afterwards. Two sentences are needed, since with a single one the repeat
        // could not differ from the first asking.
        const int row = firstSentence([](int sentence) {
            const auto words = wordsOf(sentence);
            const int first = words[std::size_t(adverbsOf(sentence).front())].row;
            return sentences::SentencesOf(first).size() >= 2;
        });
        QVERIFY2(row >= 0, "the data has an adverb with two sentences");
        const int adverbRow = wordsOf(row)[std::size_t(adverbsOf(row).front())].row;
        Session session(sentenceLesson({adverbRow}));
        const int first = shownSentence(session.screen());
        QCOMPARE(first, sentences::SentencesOf(adverbRow).front());
        // The finding is right and only the first adverb's groups are wrong, so this covers the
        // miss that wrongFindingIsAMistake does not.
        answerSentence(session, true, [](int adverb) { return adverb != 0; });
        QCOMPARE(session.screen().phase, Phase::Finding);
        QCOMPARE(q(session.screen().progress), u"Въпрос 2 от 2"_s);
        const int again = shownSentence(session.screen());
        QVERIFY(again != first);
        QCOMPARE(again, sentences::SentencesOf(adverbRow)[1]);
        // The repeat is answered rightly, which ends the round but does not mend the score. The
        // progress counted two questions, while the heading counts rows by their first try: 0 of
        // 1.
        answerSentence(session, true, [](int) { return true; });
        QCOMPARE(session.screen().phase, Phase::Finished);
        QCOMPARE(q(session.screen().heading), u"Край на кръга. Верни от първия опит: 0 от 1."_s);
        // The end names the adverb and the sentence it was missed in.
        const QString body = q(session.screen().body);
        QVERIFY2(body.contains(q(lexicon::Adverbs[std::size_t(adverbRow)].adverb) + u" в „"_s +
                               q(sentences::Text(sentences::All()[std::size_t(first)]))),
                 session.screen().body.c_str());
    }

    // Each new round of the sitting asks a row first in its next sentence,
    // round after round through all of them, and the end of a round names
    // the sentence that round asked.
    void eachRoundTakesTheNextSentence() {
        const int row = rowOf("там");
        const std::vector<int> holding = sentences::SentencesOf(row);
        QVERIFY2(holding.size() >= 3, "the data has three sentences for the adverb");
        Session session(sentenceLesson({row}));
        // Runs one round more than there are sentences, to see the order wrap: with three
        // sentences the rounds start with those at 0, 1, 2 and then 0 again.
        for (std::size_t turn = 0; turn <= holding.size(); ++turn) {
            const int asked = holding[turn % holding.size()];
            QCOMPARE(shownSentence(session.screen()), asked);
            // The miss puts the sentence into the report at the end of the round. The row then
            // comes back within the same round, and the loop answers it rightly until the round is
            // over. Those repeats do not move the next round's start, which is still one place
            // after this round's.
            answerSentence(session, false, [](int) { return true; });
            while (session.screen().phase != Phase::Finished) {
                answerSentence(session, true, [](int) { return true; });
            }
            const QString body = q(session.screen().body);
            QVERIFY2(body.contains(q(sentences::Text(sentences::All()[std::size_t(asked)]))),
                     qPrintable(body));
            session.press(Action::NewRound);
        }
    }

    // A finding that was wrong while the groups were right is a mistake too.
    void wrongFindingIsAMistake() {
        const int sentence = oneAdverbSentence();
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        // Taken as a difference because the misses askingSentence may have made have already
        // lengthened the round. One wrong finding must add exactly one question.
        const int before = session->round().questionCount();
        answerSentence(*session, false, [](int) { return true; });
        QCOMPARE(session->round().questionCount(), before + 1);
        QCOMPARE(session->screen().phase, Phase::Finding);
        while (session->screen().phase != Phase::Finished) {
            answerSentence(*session, true, [](int) { return true; });
        }
        // The end says the groups were right and the finding was not.
        const QString body = q(session->screen().body);
        QVERIFY2(body.contains(u"(наречието не е намерено вярно)"_s), qPrintable(body));
        QVERIFY(!body.contains(u"вярно „"_s));
    }

    // The word as it stands in the sentence, its capital and punctuation
    // kept on the screen, is the lexicon's adverb.
    void punctuationAndCapitals_data() {
        // Two of the values, "capital" and "after", are keywords that the test tells apart; the
        // third is the literal text the word must begin with.
        QTest::addColumn<QString>("around");
        QTest::newRow("a capital") << u"capital"_s;
        QTest::newRow("a quotation mark before") << u"„"_s;
        QTest::newRow("a mark after") << u"after"_s;
    }
    void punctuationAndCapitals() {
        QFETCH(QString, around);
        const auto fits = [&around](const sentences::Word& word) {
            const QString text = q(word.text);
            if (around == u"capital"_s) {
                return text.front().isUpper();
            }
            // A closing bracket at the end is not taken for punctuation. It can be part of the
            // adverb's own spelling, as in "тук(а)", which roundOfRowsWithSentences looks up in
            // the lexicon.
            if (around == u"after"_s) {
                return !text.back().isLetter() && text.back() != u')';
            }
            return text.startsWith(around);
        };
        // The sentence qualifies only if one of its adverbs is written this way; a capital or a
        // mark on another word does not count. This also guarantees that the find_if further down
        // has a match to dereference.
        const int sentence = firstSentence([&fits](int each) {
            const auto words = wordsOf(each);
            return std::any_of(words.begin(), words.end(), [&fits](const sentences::Word& word) {
                return word.row >= 0 && fits(word);
            });
        });
        QVERIFY2(sentence >= 0, "the data has an adverb so written");
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        const auto words = wordsOf(sentence);
        const std::vector<int> adverbs = adverbsOf(sentence);
        const int word = *std::find_if(adverbs.begin(), adverbs.end(),
                                       [&](int each) { return fits(words[std::size_t(each)]); });
        QCOMPARE(session->screen().words[std::size_t(word)], words[std::size_t(word)].text);
        QVERIFY(fits(words[std::size_t(word)]));
        pick(*session, adverbs);
        session->press(Action::Check);
        QCOMPARE(session->screen().findingTone, Tone::Right);
        QCOMPARE(session->screen().wordSigns[std::size_t(word)], Sign::Right);
        // Its groups are asked of the lexicon's word, without the marks.
        while (session->screen().askedWord != word) {
            // Adverbs are asked in sentence order. If the wanted one comes second, the first is
            // answered rightly and passed, so that the screen reaches it.
            const int row = words[std::size_t(session->screen().askedWord)].row;
            session->press(Action::Check, practice::RightAnswer(row));
            session->press(Action::Next);
        }
        QCOMPARE(q(session->screen().adverb),
                 q(lexicon::Adverbs[std::size_t(words[std::size_t(word)].row)].adverb));
    }

    // Goes through one sentence with Enter alone, apart from the picks. Enter returns true even
    // where the check is refused: the key press was taken, though the phase stays as it was.
    void enterInEachPhase() {
        const int sentence = twoAdverbSentence();
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        const auto words = wordsOf(sentence);
        const std::vector<int> adverbs = adverbsOf(sentence);
        QCOMPARE(session->screen().phase, Phase::Finding);
        QVERIFY(session->enter({}));
        QCOMPARE(session->screen().phase, Phase::Finding); // refused: nothing picked
        pick(*session, adverbs);
        QVERIFY(session->enter({}));
        QCOMPARE(session->screen().phase, Phase::Asking);
        QVERIFY(session->enter({}));
        QCOMPARE(session->screen().phase, Phase::Asking); // refused: no groups
        const int row = words[std::size_t(adverbs.front())].row;
        QVERIFY(session->enter(practice::RightAnswer(row)));
        QCOMPARE(session->screen().phase, Phase::Checked);
        QVERIFY(session->enter({}));
        QCOMPARE(session->screen().phase, Phase::Asking);
        QCOMPARE(session->screen().askedWord, adverbs.back());
    }

    // A reload in the middle of a sentence gives back its screen, and both
    // go on alike.
    void savedAndRestored_data() {
        // How many entries of the step array are carried out before saving. They build on one
        // another, so a row with 4 has gone through the pick, the refusal, the right finding and
        // the wrong answer.
        QTest::addColumn<int>("steps");
        // A word picked says nothing of its own, and a refusal is not kept:
        // a reload says the question as it first was.
        QTest::addColumn<bool>("saidAnew");
        QTest::newRow("finding, nothing picked") << 0 << false;
        QTest::newRow("finding, a word picked") << 1 << true;
        QTest::newRow("finding refused") << 2 << true;
        QTest::newRow("the first adverb's groups") << 3 << false;
        QTest::newRow("the first adverb checked") << 4 << false;
        QTest::newRow("the second adverb's groups") << 5 << false;
        QTest::newRow("the sentence checked") << 6 << false;
    }
    void savedAndRestored() {
        QFETCH(int, steps);
        QFETCH(bool, saidAnew);
        const int sentence = twoAdverbSentence();
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        const auto words = wordsOf(sentence);
        const std::vector<int> adverbs = adverbsOf(sentence);
        // The second entry toggles the same word again, which unpicks it, so its Check is refused.
        // The third can therefore call pick on a clean sentence. From there the first adverb is
        // answered wrongly and the second rightly, so the saved states include both kinds of
        // verdict.
        const std::function<void()> step[] = {
            [&] { session->toggleWord(adverbs.front()); },
            [&] {
                session->toggleWord(adverbs.front());
                session->press(Action::Check);
            },
            [&] {
                pick(*session, adverbs);
                session->press(Action::Check);
            },
            [&] { session->press(Action::Check, wrongKind(words[std::size_t(adverbs[0])].row)); },
            [&] { session->press(Action::Next); },
            [&] {
                session->press(Action::Check,
                               practice::RightAnswer(words[std::size_t(adverbs[1])].row));
            },
        };
        const practice::Screen opening = session->screen();
        for (int each = 0; each < steps; ++each) {
            step[each]();
        }
        // Saved text is restored against a setup, so an equal one is built from the session's own
        // rows.
        const Setup setup = sentenceLesson(session->setup().rows);
        const std::string saved = session->save();
        const std::optional<Session> restored = Session::Restore(saved, setup);
        QVERIFY(restored);
        practice::Screen expected = session->screen();
        // Only the body and the announcement go back to those of the opening question. Picks,
        // focus and the rest must come back as they were when saved, hence the comparison of whole
        // screens.
        if (saidAnew) {
            expected.body = opening.body;
            expected.announcement = opening.announcement;
        }
        QCOMPARE(restored->screen(), expected);
        QCOMPARE(restored->save(), saved);
        Session again = *restored;
        // The same inputs go to both sessions from whatever phase the row stopped in, and some may
        // be ignored or refused there: locked words do not toggle, and a word picked before is
        // unpicked. The aim is not to answer well but to show that both react alike, down to the
        // text they save.
        for (Session* each : {&*session, &again}) {
            pick(*each, adverbs);
            each->press(Action::Check, practice::RightAnswer(words[std::size_t(adverbs[0])].row));
            each->press(Action::Next);
        }
        QCOMPARE(again.screen(), session->screen());
        QCOMPARE(again.save(), session->save());
    }

    // A text the word task saved restores where words are asked; a
    // sentence's text whose numbers do not fit its sentence does not.
    void restoresOnlyWhatFits() {
        const int sentence = oneAdverbSentence();
        std::optional<Session> session = askingSentence(sentence);
        QVERIFY(session);
        // Picks the first word, so that the saved text has a 1 straight after the number of words.
        // The search for that pair below depends on it.
        session->toggleWord(0);
        const Setup setup = sentenceLesson(session->setup().rows);
        const std::string saved = session->save();
        QVERIFY(Session::Restore(saved, setup));
        Setup words = setup;
        // Where the task is fixed to words, a sentence's text is refused. Once taskChosen is set
        // the same text restores, since such a practice may be in either task.
        words.task = Task::Words;
        QVERIFY(!Session::Restore(saved, words));
        words.taskChosen = true;
        QVERIFY(Session::Restore(saved, words));
        // Picks for a word more than the sentence has.
        const std::size_t name = saved.find('\n');
        std::string longer = saved;
        // The number of words and the first pick are replaced together, with a pick added: for
        // five words " 5 1" becomes " 6 1 0". The number and the picks still agree with each
        // other, so it is the sentence's own length that makes Restore refuse. The match must lie
        // in the first line, before any other text.
        const std::string count = " " + std::to_string(wordsOf(sentence).size()) + " 1";
        const std::size_t at = longer.find(count);
        QVERIFY(at != std::string::npos && at < name);
        longer.replace(at, count.size(),
                       " " + std::to_string(wordsOf(sentence).size() + 1) + " 1 0");
        QVERIFY(!Session::Restore(longer, setup));
        const std::string older = "bel-practice 2 0 0 0 -1 -1 -1 0 1 21 0 0 1 1 0 0 0\n";
        QVERIFY(!Session::Restore(older, sentenceLesson({21})));
        // Same row and same text as in the refusal above, with only the task changed, so the task
        // alone decides whether the text is taken.
        Setup wordLesson = sentenceLesson({21});
        wordLesson.task = Task::Words;
        const std::optional<Session> wordsRestored = Session::Restore(older, wordLesson);
        QVERIFY(wordsRestored);
        QCOMPARE(wordsRestored->screen().phase, Phase::Asking);
        QCOMPARE(wordsRestored->screen().task, Task::Words);
    }

    // The program's own practice offers both tasks; a lesson asks its own,
    // and a test asks words.
    void chooseTask_data() {
        QTest::addColumn<bool>("taskChosen");
        QTest::addColumn<Task>("chosen");
        QTest::addColumn<Task>("asked");
        QTest::addColumn<Phase>("phase");
        QTest::newRow("the practice, sentences")
            << true << Task::Sentences << Task::Sentences << Phase::Finding;
        QTest::newRow("the practice, words again")
            << true << Task::Words << Task::Words << Phase::Asking;
        // With taskChosen false the request for sentences has no effect, and the default setup
        // goes on asking words.
        QTest::newRow("a lesson") << false << Task::Sentences << Task::Words << Phase::Asking;
    }
    void chooseTask() {
        QFETCH(bool, taskChosen);
        QFETCH(Task, chosen);
        QFETCH(Task, asked);
        QFETCH(Phase, phase);
        Setup setup;
        setup.taskChosen = taskChosen;
        Session session(setup);
        QCOMPARE(session.screen().taskChoiceShown, taskChosen);
        QCOMPARE(session.screen().task, Task::Words);
        session.chooseTask(chosen);
        QCOMPARE(session.screen().task, asked);
        QCOMPARE(session.screen().phase, phase);
        QCOMPARE(session.screen().taskChoiceShown, taskChosen);
        // Counted from the data at run time, so the expected numbers stay right when sentences are
        // added. A sentence round is capped by it: if 7 adverbs had sentences the progress would
        // end in 7, and with 40 it would end in 10, the length a word round has here.
        const auto withSentence =
            std::count_if(lexicon::Adverbs.begin(), lexicon::Adverbs.end(), [](const auto& entry) {
                return !sentences::SentencesOf(rowOf(entry.adverb)).empty();
            });
        const auto count = asked == Task::Sentences ? std::min<qsizetype>(10, withSentence) : 10;
        QCOMPARE(q(session.screen().progress), u"Въпрос 1 от "_s + QString::number(count));
        QCOMPARE(qsizetype(session.round().rows().size()), count);
        if (asked == Task::Sentences) {
            for (const int row : session.round().rows()) {
                QVERIFY(!sentences::SentencesOf(row).empty());
            }
            // Going back to words must also clear the sentence from the screen, not just change
            // the phase.
            session.chooseTask(Task::Words);
            QCOMPARE(session.screen().phase, Phase::Asking);
            QVERIFY(session.screen().words.empty());
        }
    }

    void testsAskWords() {
        Setup setup = sentenceLesson({rowOf("там")});
        setup.mode = Mode::Test;
        // The braces matter: as a statement, Session(setup) would declare a new variable called
        // setup instead of constructing a session from the existing one.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Session{setup});
        setup.task = Task::Words;
        // Even a setup that allows choosing does not offer it in a test, and chooseTask after the
        // start is ignored.
        setup.taskChosen = true;
        Session session(setup);
        QVERIFY(!session.screen().taskChoiceShown);
        session.press(Action::Start, {}, "Ива");
        session.chooseTask(Task::Sentences);
        QCOMPARE(session.screen().task, Task::Words);
        QCOMPARE(session.screen().phase, Phase::Asking);
    }

    // The round of a lesson leaves out its rows without a sentence; one
    // with none at all is no sentence round.
    void roundOfRowsWithSentences() {
        const int none = rowOf("защото");
        // Guards the premise of the test: if the data gained a sentence for this adverb, the
        // checks below would no longer show that such rows are left out.
        QVERIFY(sentences::SentencesOf(none).empty());
        const int there = rowOf("там");
        const int here = rowOf("тук(а)");
        // Three rows are given and three questions asked for, yet the round holds two. The rows
        // that stay keep the order of the lesson.
        const Session session(sentenceLesson({none, there, here}));
        QCOMPARE(QList<int>(session.round().rows().begin(), session.round().rows().end()),
                 (QList<int>{there, here}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Session{sentenceLesson({none})});
        // The whole lexicon's sentence round draws only those with one.
        Setup whole;
        whole.task = Task::Sentences;
        // Asks for as many questions as the lexicon has rows, so that the round can draw every row
        // that qualifies, and one without a sentence would show up if it were let in.
        whole.questionCount = int(lexicon::RowCount);
        const Session all(whole);
        for (const int row : all.round().rows()) {
            QVERIFY(!sentences::SentencesOf(row).empty());
        }
        QVERIFY(std::find(all.round().rows().begin(), all.round().rows().end(), none) ==
                all.round().rows().end());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class has Q_OBJECT and is
// defined in a .cpp file, so moc's output must be included after it, as the last line does.
QTEST_GUILESS_MAIN(PracticeSentenceTest)

#include "practice_sentence_test.moc"
