/*
 * Makes results of a lesson, writes them as a file or as a short code, and checks what comes back
 * from reading them. results::Read takes either form and gives a Result or a Mistake with one line
 * for the user; lineOf turns that into text, empty when the reading succeeded. The other tests
 * cover scoring, the identity that ties a result to its lesson, and finding codes in pasted chat
 * text. Most of them start from the constant lesson Directions and copy it before changing
 * anything.
 */
#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "lexicon/lexicon.h"
#include "results/class_table.h"
#include "results/code.h"
#include "results/handing_in.h"
#include "results/result.h"
#include "results/score.h"

#include <QTest>

#include <string>

using namespace Qt::StringLiterals;
using results::Question;
using results::Result;

Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(lesson::Lesson)
Q_DECLARE_METATYPE(std::string)

namespace {

// Gives the row of an adverb that must exist. A misspelt word ends the run with its name, so a
// negative row never gets into a lesson as an index.
int row(std::string_view word) {
    const int found = lesson::RowOfWord(word);
    if (found < 0) {
        qFatal("no adverb %s", std::string(word).c_str());
    }
    return found;
}

// A lesson in test mode over the given rows. A count of 0 or less asks every row, so four rows
// without a count give four questions.
lesson::Lesson testLesson(std::vector<int> rows, int count = 0) {
    lesson::Lesson made;
    made.title = "Наречия за посока";
    made.rows = std::move(rows);
    made.mode = practice::Mode::Test;
    // The size is taken from made.rows because the parameter has already been moved from.
    made.questionCount = count > 0 ? count : static_cast<int>(made.rows.size());
    return made;
}

std::vector<int> allRows() {
    std::vector<int> rows;
    for (int index = 0; index < static_cast<int>(lexicon::RowCount); ++index) {
        rows.push_back(index);
    }
    return rows;
}

// Every question of the lesson answered right, but the rows in `wrong`,
// whose kind is answered one past the right one.
Result resultOf(const lesson::Lesson& taken, std::string pupil, std::vector<int> wrong = {}) {
    Result result;
    result.lesson = lesson::IdentityOf(taken);
    result.pupil = std::move(pupil);
    result.time = {2027, 1, 8, 10, 15};
    result.program = "1.00";
    for (int index = 0; index < taken.questionCount; ++index) {
        // Takes the first questionCount rows in the lesson's own order, so the count must not
        // exceed the number of rows.
        const int asked = taken.rows[static_cast<std::size_t>(index)];
        practice::Answer answer = practice::RightAnswer(asked);
        if (std::find(wrong.begin(), wrong.end(), asked) != wrong.end()) {
            // The remainder keeps the wrong kind among the six valid codes: 2 becomes 3 and 5
            // becomes 0. The answer is therefore wrong but still one that can be written and read.
            answer.kind = (answer.kind + 1) % 6;
        }
        result.questions.push_back({results::QuestionKind::Groups, asked, answer});
    }
    return result;
}

// The letter is a string view because a Cyrillic letter takes two bytes in UTF-8: 60 times "я" is
// 120 bytes but 60 characters.
std::string repeated(std::string_view letter, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) {
        text += letter;
    }
    return text;
}

// Gives the refusal line, or an empty text when a result was read. Tests that go on to take the
// result compare this with the empty text first, because std::get throws when the variant holds a
// Mistake.
QString lineOf(const std::variant<Result, results::Mistake>& read) {
    const auto* mistake = std::get_if<results::Mistake>(&read);
    return mistake ? QString::fromStdString(mistake->line) : QString();
}

// Built during static initialisation, before main runs, so the word lookup in row must already
// work then.
const lesson::Lesson Directions =
    testLesson({row("накъде"), row("насам"), row("натам"), row("откъдето")});

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

private slots:
    // Either form gives back the result it was made from.
    void readBack_data() {
        QTest::addColumn<Result>("result");
        QTest::newRow("all right") << resultOf(Directions, "Иван Петров, 6 б");
        QTest::newRow("two wrong")
            << resultOf(Directions, "Мая, 6 а", {row("насам"), row("откъдето")});
        Result empty = resultOf(Directions, "Ана, 6 в");
        // Every question stays in the list with a default answer, so the number of questions is
        // the same as in a full result.
        for (Question& question : empty.questions) {
            question.answer = {};
        }
        QTest::newRow("nothing answered") << empty;
        Result partial = resultOf(Directions, "Ана, 6 в");
        // One group is left empty in each of two questions while their other groups stay answered,
        // so each group must be kept on its own.
        partial.questions[1].answer.meaning = practice::NoChoice;
        partial.questions[2].answer.proximity = practice::NoChoice;
        QTest::newRow("groups left empty") << partial;
        // Only text: read back as written, never as markup.
        QTest::newRow("markup in the name")
            << resultOf(Directions, R"(<b>Иво</b> & "Ко" <script>)");
        // The longest name that is accepted; refusedFiles has the same name with one letter more.
        QTest::newRow("60 characters") << resultOf(Directions, repeated("я", 60));
        // The whole lexicon with its first and last rows answered wrong, so a slip at either end
        // of the question list would show.
        QTest::newRow("37 questions")
            << resultOf(testLesson(allRows()), "Петя Иванова, 6 г", {0, 36});
    }
    void readBack() {
        QFETCH(Result, result);
        const auto fromFile = results::Read(results::WriteFile(result));
        // A refused reading fails here with its line shown, and the test returns before std::get
        // could throw.
        QCOMPARE(lineOf(fromFile), QString());
        QVERIFY(std::get<Result>(fromFile) == result);
        const auto fromCode = results::Read(results::WriteCode(result));
        QCOMPARE(lineOf(fromCode), QString());
        QVERIFY(std::get<Result>(fromCode) == result);
    }

    // The session's end makes the result: the lesson's identity, the name
    // as written and each answer in the order asked; read back from either
    // form, it scores as the session did.
    void madeBySession() {
        lesson::Lesson taken = Directions;
        taken.questionCount = 3;
        // The function given to the session always returns 0, which leaves nothing to chance
        // between runs.
        practice::Session session(lesson::ToSetup(taken, "08.01.2027"),
                                  [](std::size_t) { return std::size_t{0}; });
        session.press(practice::Action::Start, {}, "<i>Ива</i> & Ко, 6 б");
        std::vector<int> asked;
        while (session.screen().phase == practice::Phase::Asking) {
            // The row is noted before the press, since Next moves the session on. The test records
            // the order asked instead of assuming the lesson's order.
            const int now = session.round().currentRow();
            asked.push_back(now);
            practice::Answer answer = practice::RightAnswer(now);
            // The row has just been added, so size 2 means the second question. Its meaning is
            // moved to another of the six codes, which leaves two right answers out of three.
            if (asked.size() == 2) {
                answer.meaning = (answer.meaning + 1) % 6;
            }
            session.press(practice::Action::Next, answer);
        }
        QCOMPARE(session.screen().phase, practice::Phase::Finished);
        const results::Moment ended{2027, 1, 8, 10, 15};
        const Result result = results::ResultOf(session, ended, "1.00");
        QCOMPARE(result.lesson, lesson::IdentityOf(taken));
        QCOMPARE(result.pupil, std::string("<i>Ива</i> & Ко, 6 б"));
        QCOMPARE(result.questions.size(), std::size_t{3});
        for (std::size_t index = 0; index < asked.size(); ++index) {
            QCOMPARE(result.questions[index].row, asked[index]);
        }
        // The name to hand in under joins pupil, title and moment. The pupil's text must come
        // through unchanged, signs of markup included.
        QCOMPARE(QString::fromStdString(results::HandInName(session, ended)),
                 u"<i>Ива</i> & Ко, 6 б - Наречия за посока - 2027-01-08 10-15"_s);
        // Each form goes alone into a class table for the same lesson. It must give one scored row
        // with nothing set apart, which also shows that the file and the code carry the same
        // answers.
        for (const std::string& form : {results::WriteFile(result), results::WriteCode(result)}) {
            const results::HandedIn handed[]{{"ива", form}};
            const auto table = results::MakeTable(taken, handed);
            QCOMPARE(table.apart.size(), std::size_t{0});
            QCOMPARE(table.rows.size(), std::size_t{1});
            QCOMPARE(table.rows[0].score.right, session.round().firstTryRight());
            // The fixed number guards against the session and the table both being wrong in the
            // same way.
            QCOMPARE(table.rows[0].score.right, 2);
        }
    }

    // A code is letters and digits only, and short enough for a chat.
    void codeShape() {
        const std::string code =
            results::WriteCode(resultOf(testLesson(allRows()), "Петя Иванова, 6 г"));
        // All rows of the lexicon with a name make a long code, so the limit is tested with many
        // questions. The code is plain ASCII, so bytes and letters are the same count.
        QVERIFY2(code.size() <= 210, code.c_str());
        QVERIFY(code.starts_with(results::CodePrefix));
        // The search starts after the prefix, which is not held to this alphabet.
        QCOMPARE(
            code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ", results::CodePrefix.size()),
            std::string::npos);
        // Crockford's reading: lower case, O for 0, I and L for 1.
        std::string typed = code;
        for (std::size_t index = results::CodePrefix.size(); index < typed.size(); ++index) {
            const char sign = typed[index];
            // Retypes the code as a person might: 0 becomes o, 1 becomes l and the other letters
            // go to lower case, so "1A0" would become "lao". The prefix stays as written.
            typed[index] = sign == '0'   ? 'o'
                           : sign == '1' ? 'l'
                                         : static_cast<char>(std::tolower(sign));
        }
        QCOMPARE(lineOf(results::Read(typed)), QString());
    }

    // Every code broken on its way is refused with its own line.
    void brokenCodes_data() {
        QTest::addColumn<std::string>("code");
        QTest::addColumn<QString>("line");
        const std::string code = results::WriteCode(resultOf(Directions, "Иван, 6 б"));
        QTest::newRow("last letter cut")
            << code.substr(0, code.size() - 1) << u"Кодът е непълен: копирайте го целия."_s;
        QTest::newRow("cut in half")
            << code.substr(0, code.size() / 2) << u"Кодът е непълен: копирайте го целия."_s;
        QTest::newRow("prefix only")
            << std::string(results::CodePrefix) << u"Кодът е непълен: копирайте го целия."_s;
        for (const std::size_t at : {std::size_t{5}, code.size() / 2, code.size() - 1}) {
            std::string mistyped = code;
            // A letter that is already X becomes Y, so the code really changes in every row.
            // Otherwise a row could hold a good code and expect a refusal.
            mistyped[at] = mistyped[at] == 'X' ? 'Y' : 'X';
            QTest::addRow("letter %zu mistyped", at)
                << mistyped << u"Кодът е сгрешен: буква в него е пропусната или променена."_s;
        }
        std::string swapped = code;
        std::swap(swapped[10], swapped[11]);
        // When the two neighbours are equal, the swap leaves a good code, so the row is added only
        // if something changed.
        if (swapped != code) {
            QTest::newRow("two letters swapped")
                << swapped << u"Кодът е сгрешен: буква в него е пропусната или променена."_s;
        }
        // U is missing from the alphabet checked in codeShape. It replaces one letter, so the
        // length stays right and the code must be called changed, not incomplete.
        QTest::newRow("a letter not in the alphabet")
            << code.substr(0, 8) + "U" + code.substr(9)
            << u"Кодът е сгрешен: буква в него е пропусната или променена."_s;
    }
    void brokenCodes() {
        QFETCH(std::string, code);
        QFETCH(QString, line);
        QCOMPARE(lineOf(results::Read(code)), line);
    }

    // Cut anywhere, a code is refused as cut short or as changed, never
    // read as another result.
    void everyCut() {
        const std::string code = results::WriteCode(resultOf(Directions, "Иван, 6 б"));
        // Runs from the bare prefix up to one letter short of the whole code. Both lines are
        // accepted, because the test asks only that no cut passes as a result.
        for (std::size_t length = results::CodePrefix.size(); length < code.size(); ++length) {
            const QString line = lineOf(results::Read(code.substr(0, length)));
            // The length goes into the message, since a loop has no row names to tell which cut
            // failed.
            QVERIFY2(line == u"Кодът е непълен: копирайте го целия."_s ||
                         line == u"Кодът е сгрешен: буква в него е пропусната или променена."_s,
                     qPrintable(QString::number(length) + u": "_s + line));
        }
    }

    // What a file holds that this program cannot score, or that no pupil
    // wrote, is refused in one line.
    void refusedFiles_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QString>("line");
        // Most rows below change one place in this good file, so the refusal can come only from
        // that change.
        const std::string good = results::WriteFile(resultOf(Directions, "Иван, 6 б"));
        const auto replaced = [&](std::string_view from, std::string_view to) {
            std::string file = good;
            const std::size_t at = file.find(from);
            // If the format no longer contains the text, the run stops and names it. Without this
            // check, replace would be called with npos and throw.
            if (at == std::string::npos) {
                qFatal("no %s", std::string(from).c_str());
            }
            return file.replace(at, from.size(), to);
        };
        QTest::newRow("later format")
            << replaced(R"("version": 1)", R"("version": 2)")
            << u"Резултатът е от по-нова версия на програмата (формат 2, а тази "
               u"чете до формат 1): обновете програмата."_s;
        // Only the first match is replaced, so one unknown question among four is enough to refuse
        // the whole result.
        QTest::newRow("later kind of question")
            << replaced(R"("kind": "groups")", R"("kind": "pairs")")
            << u"Резултатът съдържа въпрос, който тази версия на програмата не познава: обновете "
               u"програмата."_s;
        QTest::newRow("not JSON") << good.substr(0, good.size() / 2)
                                  << u"Това не е резултат от проверка."_s;
        // Well-formed output of the lesson writer, so the refusal must come from what the file
        // holds and not from broken syntax.
        QTest::newRow("a lesson") << lesson::Write(Directions)
                                  << u"Това не е резултат от проверка."_s;
        // The real questions move under the key "x", which keeps the file valid JSON while the
        // list under "questions" is empty.
        QTest::newRow("no questions") << replaced(R"("questions": [)", R"("questions": [], "x": [)")
                                      << u"В резултата няма въпроси."_s;
        // WriteFile does not stop the long name; the limit is applied when the file is read.
        QTest::newRow("61 characters")
            << results::WriteFile(resultOf(Directions, repeated("я", 61)))
            << u"Името е твърде дълго: до 60 знака."_s;
        // In the raw string the escape stays six plain characters. It becomes the control
        // character only when the JSON is parsed, so the check has to look at the parsed name.
        QTest::newRow("control in the name")
            << replaced("Иван, 6 б", R"(Иван\u001b[2J)")
            << u"Името в резултата съдържа управляващия знак U+001B."_s;
        QTest::newRow("direction sign in the name")
            << replaced("Иван, 6 б", R"(\u202eб 6 ,навИ)")
            << u"Името в резултата съдържа невидимия знак U+202E (обръщане на посоката на текста)."_s;
        // A name of spaces alone counts as no name.
        QTest::newRow("no name") << replaced("Иван, 6 б", "  ") << u"В резултата липсва име."_s;
        QTest::newRow("unknown answer")
            << replaced("показателно", "хубаво") << u"Непознат отговор „хубаво“ в резултата."_s;
        // Turns the second adverb into the first, so the lesson's other rows stay as they were and
        // one row is asked twice.
        QTest::newRow("adverb twice")
            << replaced("насам", "накъде") << u"Наречието „накъде“ е в резултата два пъти."_s;
        QTest::newRow("no time") << replaced("2027-01-08 10:15", "вчера")
                                 << u"Датата и часът в резултата са неверни."_s;
        QTest::newRow("program no version")
            << replaced(R"("program": "1.00")", R"("program": "1A00")")
            << u"Версията на програмата в резултата (\"program\") е неверна."_s;
        QTest::newRow("program with a leading zero")
            << replaced(R"("program": "1.00")", R"("program": "01.00")")
            << u"Версията на програмата в резултата (\"program\") е неверна."_s;
        // The shape of the date is right but the day does not exist, so a check of digits and
        // separators alone would let it through.
        QTest::newRow("31 February")
            << replaced("2027-01-08", "2027-02-31") << u"Датата и часът в резултата са неверни."_s;
    }
    void refusedFiles() {
        QFETCH(std::string, file);
        QFETCH(QString, line);
        QCOMPARE(lineOf(results::Read(file)), line);
    }

    // A code of a later format: its layout may differ, so only its version
    // is read.
    void laterCode() {
        // As a five-bit value the letter 4 is 00100, and its upper four bits 0010 give version 2.
        // The other letters are not adjusted to the change, so the line about the version must win
        // over the one about a changed letter.
        std::string code = results::WriteCode(resultOf(Directions, "Иван, 6 б"));
        // The first letter holds the version's four bits and one more.
        code[results::CodePrefix.size()] = '4';
        QCOMPARE(
            lineOf(results::Read(code)),
            u"Резултатът е от по-нова версия на програмата (формат 2, а тази чете до формат 1): "
            u"обновете програмата."_s);
    }

    // A chat's paste: codes among words, punctuation, emoji and line breaks,
    // one broken; each found once, in order.
    void codesInChat() {
        std::vector<std::string> codes;
        for (const char* name : {"Иван, 6 б", "Мая, 6 б", "Петя, 6 б"}) {
            codes.push_back(results::WriteCode(resultOf(Directions, name)));
        }
        // The first 20 letters of the third code, which later appears whole in the same chat. The
        // two must be found as separate entries.
        const std::string broken = codes[2].substr(0, 20);
        // The codes stand right after a colon, before an emoji, before an ellipsis and inside
        // brackets. The last one is joined to "ABELR", so its prefix is not at the start of a word
        // and it must not be found again.
        const std::string chat = "[10:15] Иван: " + codes[0] +
                                 "\r\n[10:16] Мая: ето го:" + codes[1] + "🙂\n\n> " + broken +
                                 "… ще го пратя пак\n(" + codes[2] +
                                 "), abelr и BELRAN не са кодове, ABELR" + codes[0] + " също";
        const auto found = results::FindCodes(chat);
        QCOMPARE(found.size(), std::size_t{5});
        QCOMPARE(std::string(found[0]), codes[0]);
        QCOMPARE(std::string(found[1]), codes[1]);
        QCOMPARE(std::string(found[2]), broken);
        QCOMPARE(std::string(found[3]), codes[2]);
        // An ordinary word that begins like a code is still listed, as the broken code is. Finding
        // goes by the look of the word, and whether it holds a result is left to Read.
        QCOMPARE(std::string(found[4]), std::string("BELRAN"));
        QCOMPARE(lineOf(results::Read(found[2])), u"Кодът е непълен: копирайте го целия."_s);
        QCOMPARE(lineOf(results::Read(found[3])), QString());
    }

    // The score is made from the answers alone: a score or a verdict added
    // to a file changes nothing.
    void rescoring() {
        const Result result = resultOf(Directions, "Иван, 6 б", {row("натам")});
        std::string file = results::WriteFile(result);
        // The false score goes in just before the "pupil" key and ends in a comma, so the file
        // stays valid JSON. It claims 4 right and 100 percent, while the answers give 3 of 4,
        // which is 75.
        file.insert(file.find(R"("pupil")"), R"("score": 4, "percent": 100, "right": true, )");
        const auto read = results::Read(file);
        QCOMPARE(lineOf(read), QString());
        const results::Score score = results::ScoreOf(std::get<Result>(read), {});
        QCOMPARE(score.right, 3);
        QCOMPARE(score.of, 4);
        QCOMPARE(score.percent, 75);
        // Each group counts: a wrong nearness alone makes the answer wrong.
        Result nearness = resultOf(Directions, "Иван, 6 б");
        // The remainder keeps the nearness among its three codes, so 2 becomes 0. Kind and meaning
        // stay right, and still the question is lost and the score drops from 4 to 3.
        nearness.questions[0].answer.proximity = (nearness.questions[0].answer.proximity + 1) % 3;
        QCOMPARE(results::ScoreOf(nearness, {}).right, 3);
        QVERIFY(!results::IsRight(nearness.questions[0], {}));
    }

    // The identity follows what is asked and how it is scored, not the title
    // or the teacher's order.
    void identity_data() {
        QTest::addColumn<lesson::Lesson>("changed");
        QTest::addColumn<bool>("same");
        lesson::Lesson title = Directions;
        title.title = "Посока (поправено заглавие)";
        QTest::newRow("title mended") << title << true;
        lesson::Lesson order = Directions;
        // The same four rows the other way round, so the identity cannot depend on the order in
        // which they are listed.
        std::reverse(order.rows.begin(), order.rows.end());
        QTest::newRow("order changed") << order << true;
        lesson::Lesson adverb = Directions;
        // One row is exchanged and the number of rows stays four, so the difference must come from
        // which adverbs are asked.
        adverb.rows[1] = row("тук(а)");
        QTest::newRow("adverb changed") << adverb << false;
        lesson::Lesson count = Directions;
        // The rows stay the same and only the number asked drops from four to three.
        count.questionCount = 3;
        QTest::newRow("fewer asked") << count << false;
        lesson::Lesson mode = Directions;
        mode.mode = practice::Mode::Exercise;
        QTest::newRow("mode changed") << mode << false;
        lesson::Lesson marking = Directions;
        marking.directionAsPlace = true;
        QTest::newRow("direction counted as place") << marking << false;
    }
    void identity() {
        QFETCH(lesson::Lesson, changed);
        QFETCH(bool, same);
        QCOMPARE(lesson::IdentityOf(changed) == lesson::IdentityOf(Directions), same);
    }
    // Sentences ask other questions than words of the same adverbs.
    void identityOfTheTask() {
        lesson::Lesson words = Directions;
        // Both lessons are in exercise mode and differ only in the task, so nothing else can
        // explain different identities.
        words.mode = practice::Mode::Exercise;
        lesson::Lesson inSentences = words;
        inSentences.task = practice::Task::Sentences;
        QVERIFY(lesson::IdentityOf(inSentences) != lesson::IdentityOf(words));
    }
};

// Runs the tests with a core application and no GUI. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(ResultsTest)
#include "results_test.moc"
