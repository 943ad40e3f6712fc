/*
 * Checks what becomes of a Lesson as it is written to a JSON file, carried in a page link, turned
 * into a practice setup and laid out as a worksheet. Round trips write a lesson, read it back and
 * compare the whole value; refusals compare the exact line that is shown. The readers return
 * either a Lesson or a Mistake, so the tests ask lineOf first and take the Lesson out only when
 * that line is empty. Small helpers build the JSON around the one member a case is about and find
 * adverbs by word, so that expected values do not depend on row numbers.
 */
#include "lesson/base64.h"
#include "lesson/lesson.h"
#include "lesson/picks.h"
#include "lesson/sheets.h"
#include "lexicon/lexicon.h"
#include "practice/practice.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <string>

using namespace Qt::StringLiterals;
using lesson::Lesson;

// QTest's tables and QFETCH need these types known to Qt's meta-type system. The declarations have
// to stand before the first addColumn that uses them.
Q_DECLARE_METATYPE(Lesson)
Q_DECLARE_METATYPE(std::string)

namespace {

// A string_view need not end in a zero byte, so its length is passed along. Strings and literals
// convert to a view, which lets the tests use this helper for them too.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Finds the table row of an adverb and stops the run if there is none. A typo in a test thus shows
// at once, and does not become row -1 in an expected lesson.
int row(std::string_view word) {
    const int found = lesson::RowOfWord(word);
    if (found < 0) {
        // The copy into a std::string gives %s the closing zero that a view does not promise.
        qFatal("no adverb %s", std::string(word).c_str());
    }
    return found;
}

// A lesson file with the given members after format and version 1.
std::string file(const std::string& members) {
    // The members are pasted in as they are, so they must come without a comma at the end. The
    // version is fixed at 1; cases about another version, or about none, spell out the whole file.
    return R"({"format": "bel-lesson", "version": 1, )" + members + "}";
}

// The letter comes as text and not as a char, because a Cyrillic letter takes two bytes in UTF-8.
std::string repeated(std::string_view letter, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) {
        text += letter;
    }
    return text;
}

// The list is pasted in raw, with the caller's own quotes, so a case can also pass a number, bad
// bytes or nothing at all. The default of one question fits a list of one adverb; a longer list
// may ask more.
std::string withAdverbs(const std::string& adverbs, int questions = 1) {
    return file(R"("title": "Т", "mode": "exercise", "questions": )" + std::to_string(questions) +
                R"(, "adverbs": [)" + adverbs + "]");
}

// Gives an empty line for a lesson that was read. Comparing with QString() is therefore the check
// for success, and when it fails the test's output shows the reader's reason.
QString lineOf(const std::variant<Lesson, lesson::Mistake>& read) {
    const auto* mistake = std::get_if<lesson::Mistake>(&read);
    return mistake ? QString::fromStdString(mistake->line) : QString();
}

} // namespace

// A slot ending in "_data" fills the table for the slot of the same name, which then runs once for
// each row. The two names have to change together.
class LessonTest : public QObject {
    Q_OBJECT

private slots:
    void readsALesson_data();
    void readsALesson();
    void refusesWhatIsNoLesson_data();
    void refusesWhatIsNoLesson();
    void writesWhatItReads_data();
    void writesWhatItReads();
    void writesTheFormatShown();
    void writesDirectionAsPlaceAsFormat2();
    void writesTheSentenceTask();
    void linkCarriesTheTask_data();
    void linkCarriesTheTask();
    void worksheetKeyFollowsTheMarking();
    void sheetRowsAsTheLessonAsks_data();
    void sheetRowsAsTheLessonAsks();
    void sheetDescribesItsPaper();
    void checksALessonBeforeWriting_data();
    void checksALessonBeforeWriting();
    void turnsIntoAPracticeSetup();
    void linkCarriesTheLessonShort_data();
    void linkCarriesTheLessonShort();
    void linkFragmentsOfEitherForm_data();
    void linkFragmentsOfEitherForm();
    void dataAddressesInPaddedBase64_data();
    void dataAddressesInPaddedBase64();
    void linkEndingInPartOfAGroup_data();
    void linkEndingInPartOfAGroup();
    void linkThatCarriesNoLesson_data();
    void linkThatCarriesNoLesson();
    void datesAsTheResultNamesThem();
    void picksTickOneKindOrOneMeaning_data();
    void picksTickOneKindOrOneMeaning();
    void worksheetHoldsEveryAdverbAndItsKey();
};

void LessonTest::readsALesson_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<Lesson>("expected");

    // The row numbers are expected in the order the file lists them, as the order of a lesson is
    // the teacher's.
    QTest::newRow("direction, test, all asked")
        << file(R"("title": "Наречия за посока", "mode": "test", "questions": 3,
                   "adverbs": ["насам", "накъде", "откъдето"])")
        << Lesson{"Наречия за посока",
                  {row("насам"), row("накъде"), row("откъдето")},
                  practice::Mode::Test,
                  3};
    // Three adverbs are listed and two are asked, so the list is kept whole and the count apart
    // from it. The longer raw string mark is needed because the text holds a bracket followed by a
    // quote, which would end a plain R"( string.
    QTest::newRow("the teacher's order, two drawn")
        << withAdverbs(R"~("тук(а)", "там", "всякак")~", 2)
        << Lesson{"Т", {row("тук(а)"), row("там"), row("всякак")}, practice::Mode::Exercise, 2};
    // As a teacher types them: capitals, spaces around, "тук" or "тука".
    QTest::newRow("capitals") << withAdverbs(R"~("Насам", "НАТАМ", "Тук(А)", "Защо")~", 4)
                              << Lesson{"Т",
                                        {row("насам"), row("натам"), row("тук(а)"), row("защо")},
                                        practice::Mode::Exercise,
                                        4};
    // The \t and \n stand in a raw string, so they reach the reader as JSON escapes. They become a
    // real tab and line break only in parsing, and are trimmed after that.
    QTest::newRow("spaces around")
        << withAdverbs(R"~(" насам", "натам ", "\tсега\n")~", 3)
        << Lesson{"Т", {row("насам"), row("натам"), row("сега")}, practice::Mode::Exercise, 3};
    // The table's word is "тук(а)"; "тук" here and "тука" in the next case both lead to that one
    // row.
    QTest::newRow("тук") << withAdverbs(R"~("тук")~")
                         << Lesson{"Т", {row("тук(а)")}, practice::Mode::Exercise, 1};
    QTest::newRow("Тука") << withAdverbs(R"~(" Тука ")~")
                          << Lesson{"Т", {row("тук(а)")}, practice::Mode::Exercise, 1};
    // Windows' Notepad starts a UTF-8 file with a byte order mark.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + withAdverbs(R"("сега")")
                                     << Lesson{"Т", {row("сега")}, practice::Mode::Exercise, 1};
    // The file is written out in full because the helper gives version 1, while direction taken as
    // place belongs to format 2.
    QTest::newRow("direction as place")
        << std::string(R"({"format": "bel-lesson", "version": 2, "title": "Т", "mode": "test",
               "questions": 2, "directionAsPlace": true, "adverbs": ["насам", "там"]})")
        << Lesson{"Т", {row("насам"), row("там")}, practice::Mode::Test, 2, true};
    // The member is also read in a file of version 1, where false means the same as leaving it
    // out.
    QTest::newRow("direction apart")
        << file(R"("title": "Т", "mode": "test", "questions": 1, "directionAsPlace": false,
                   "adverbs": ["насам"])")
        << Lesson{"Т", {row("насам")}, practice::Mode::Test, 1, false};
    // защото has no sentences, but там has, and one such adverb is enough for the task. Both rows
    // stay in the lesson.
    QTest::newRow("sentences")
        << file(R"("title": "Т", "mode": "exercise", "questions": 2, "task": "sentences",
                   "adverbs": ["там", "защото"])")
        << Lesson{"Т",   {row("там"), row("защото")}, practice::Mode::Exercise, 2,
                  false, practice::Task::Sentences};
    // Naming the words gives the same lesson as leaving the task out, and a test may name them.
    QTest::newRow("words, said")
        << file(R"("title": "Т", "mode": "test", "questions": 1, "task": "words",
                   "adverbs": ["там"])")
        << Lesson{"Т", {row("там")}, practice::Mode::Test, 1};
    // A member the reader does not know is passed over, not refused, so files with additions stay
    // readable.
    QTest::newRow("a member it does not know")
        << file(R"("title": "Т", "mode": "exercise", "questions": 1, "adverbs": ["кога"],
                   "teacher": "г-жа Петрова")")
        << Lesson{"Т", {row("кога")}, practice::Mode::Exercise, 1};
}

void LessonTest::readsALesson() {
    QFETCH(std::string, bytes);
    QFETCH(Lesson, expected);
    const auto read = lesson::Read(bytes);
    // The line is compared before std::get, which would throw on a mistake and hide the reason for
    // it.
    QCOMPARE(lineOf(read), QString());
    QCOMPARE(std::get<Lesson>(read), expected);
}

void LessonTest::refusesWhatIsNoLesson_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("line");

    // Two early refusals are kept apart: text that does not parse, and text that is sound JSON but
    // does not say it is a lesson.
    const QString noLesson = u"Файлът не е урок: в него няма „format“: „bel-lesson“."_s;
    const QString notJson = u"Файлът не е урок: текстът му не е JSON в UTF-8."_s;
    QTest::newRow("empty file") << std::string() << notJson;
    QTest::newRow("not JSON") << std::string("Урок: насам, натам") << notJson;
    // The first 40 bytes end just after the quote that opens "title", so the cut falls inside a
    // string.
    QTest::newRow("cut short") << withAdverbs(R"("насам")").substr(0, 40) << notJson;
    // The word is given in single bytes a letter: \xED is followed by \xE0, which cannot continue
    // a UTF-8 sequence, so the text fails before any member is looked at.
    QTest::newRow("not UTF-8") << withAdverbs("\"\xED\xE0\xF1\xE0\xEC\"") << notJson;
    // A list is valid JSON, so this gets the line about the format and not the one about JSON.
    QTest::newRow("a list") << std::string(R"(["насам"])") << noLesson;
    QTest::newRow("another format")
        << std::string(R"({"format": "quiz", "version": 1, "adverbs": ["насам"]})") << noLesson;
    QTest::newRow("no format") << std::string(R"({"version": 1, "adverbs": ["насам"]})")
                               << noLesson;
    QTest::newRow("no version")
        << std::string(R"({"format": "bel-lesson", "title": "Т", "adverbs": ["насам"]})")
        << u"Урокът няма версия на формата („version“)."_s;
    // A version in quotes is treated as if it were missing; it is not turned into a number.
    QTest::newRow("version as text") << std::string(R"({"format": "bel-lesson", "version": "1"})")
                                     << u"Урокът няма версия на формата („version“)."_s;
    // This file has no title, mode or adverbs either. The version has to be judged first, or the
    // teacher would hear of a missing title where an update is what helps.
    QTest::newRow("later version")
        << std::string(R"({"format": "bel-lesson", "version": 3, "lessons": []})")
        << u"Урокът е от по-нова версия на програмата (формат 3, а тази чете до формат 2): "
           u"обновете програмата."_s;
    // A text is not taken for true or false, whatever it says: the member decides which answers
    // count as right.
    QTest::newRow("direction as place not a flag")
        << file(R"("title": "Т", "mode": "test", "questions": 1, "directionAsPlace": "да",
                   "adverbs": ["насам"])")
        << u"Дали посоката се приема и като място („directionAsPlace“) е true или false."_s;
    QTest::newRow("no title") << file(R"("mode": "exercise", "questions": 1, "adverbs": ["насам"])")
                              << u"Урокът няма заглавие („title“)."_s;
    QTest::newRow("title of two lines")
        << file(R"("title": "Наречия\nза посока", "mode": "exercise", "questions": 1,
                   "adverbs": ["насам"])")
        << u"Заглавието на урока трябва да е на един ред."_s;
    // Here the escape is in an ordinary string, so the character itself is in the file and not a
    // JSON escape. U+0085 is a control that means a next line, and it gets the same refusal as a
    // plain line break.
    QTest::newRow("title with a C1 control")
        << file("\"title\": \"Наречия\u0085за посока\", \"mode\": \"exercise\", "
                "\"questions\": 1, \"adverbs\": [\"насам\"]")
        << u"Заглавието на урока трябва да е на един ред."_s;
    // The character cannot be seen in the title, so the message gives its number and says what it
    // does. JSON's own escape brings it in, which shows that the check works on the parsed text.
    QTest::newRow("title turned around")
        << file(R"("title": "\u202eакосоп аз", "mode": "exercise", "questions": 1,
                   "adverbs": ["насам"])")
        << u"Заглавието съдържа невидимия знак U+202E (обръщане на посоката на текста)."_s;
    QTest::newRow("title with an isolate")
        << file(R"("title": "Посока\u2066", "mode": "exercise", "questions": 1,
                   "adverbs": ["насам"])")
        << u"Заглавието съдържа невидимия знак U+2066 (изолиране отляво надясно)."_s;
    // One letter over the limit of 200. In UTF-8 these are 402 bytes, so the limit has to be
    // counted in letters; a title of exactly 200 is written and read back further down.
    QTest::newRow("title of 201 letters")
        << file(R"("title": ")" + repeated("я", 201) +
                R"(", "mode": "exercise", "questions": 1, "adverbs": ["насам"])")
        << u"Заглавието на урока е твърде дълго: до 200 знака."_s;
    // At two bytes a letter this is about 60,000 bytes, still below the 64 KB a file may have. It
    // therefore reaches the check of the title and not the one of the size.
    QTest::newRow("title of 30,000 letters")
        << file(R"("title": ")" + repeated("я", 30000) +
                R"(", "mode": "exercise", "questions": 1, "adverbs": ["насам"])")
        << u"Заглавието на урока е твърде дълго: до 200 знака."_s;
    QTest::newRow("unknown mode")
        << file(R"("title": "Т", "mode": "exam", "questions": 1, "adverbs": ["насам"])")
        << u"Режимът на урока („mode“) трябва да е „exercise“ или „test“."_s;
    // A missing list and an empty one get different lines; the next case is the empty one.
    QTest::newRow("no adverbs") << file(R"("title": "Т", "mode": "test", "questions": 1)")
                                << u"Урокът няма списък с наречия („adverbs“)."_s;
    QTest::newRow("empty list") << withAdverbs("") << u"В урока няма нито едно наречие."_s;
    QTest::newRow("unknown adverb")
        << withAdverbs(R"("насам", "оттук")") << u"Непознато наречие „оттук“."_s;
    // "нaсам" with a Latin "a": it looks right and is not.
    QTest::newRow("Latin look-alike letter") << withAdverbs("\"н\x61сам\"")
                                             << u"Непознато наречие „нaсам“: буквата „a“ в него е "
                                                u"латинска."_s;
    // Each Latin letter is named once in the order it first appears, so "kak" gives "k" and "a".
    // With more than one the sentence takes its plural form.
    QTest::newRow("all in Latin letters")
        << withAdverbs(R"("kak")")
        << u"Непознато наречие „kak“: в него има латински букви: „k“, „a“."_s;
    // The ending in brackets is either there or not: "тук" and "тука" are known, and nothing is
    // guessed for other endings.
    QTest::newRow("no other ending for тук(а)")
        << withAdverbs(R"("тута")") << u"Непознато наречие „тута“."_s;
    QTest::newRow("Latin look-alike capital")
        << withAdverbs("\"Н\x41СAМ\"")
        << u"Непознато наречие „НAСAМ“: буквата „A“ в него е латинска."_s;
    QTest::newRow("adverb with a newline and an escape")
        << withAdverbs(R"("на\nсам\u001b[2J")")
        << u"Непознато наречие „на\\u000Aсам\\u001B[2J“: буквата „J“ в него е латинска."_s;
    // The turning character is shown by its number, since printed as it is it would turn the rest
    // of the message around. It is no Latin letter, so no hint about letters follows.
    QTest::newRow("adverb turned around")
        << withAdverbs(R"("\u202eмасан")") << u"Непознато наречие „\\u202Eмасан“."_s;
    // The number is not read as a row of the table: an adverb in a file is a word.
    QTest::newRow("adverb as number") << withAdverbs("20")
                                      << u"Всяко наречие в списъка „adverbs“ трябва да е дума "
                                         u"в кавички."_s;
    QTest::newRow("duplicate") << withAdverbs(R"("насам", "натам", "насам")")
                               << u"Наречието „насам“ е в урока два пъти."_s;
    // Words are compared after trimming and lowering, so " Насам" is the same row as "насам", and
    // the message shows the table's spelling.
    QTest::newRow("duplicate in capitals")
        << withAdverbs(R"("насам", " Насам")") << u"Наречието „насам“ е в урока два пъти."_s;
    // Two spellings of one adverb lead to one row and count as a duplicate, although the texts
    // differ.
    QTest::newRow("тук and тука") << withAdverbs(R"("тук", "тука")")
                                  << u"Наречието „тук(а)“ е в урока два пъти."_s;
    // The range ends at the number of adverbs listed: two adverbs allow 1 to 2, so both 0 here and
    // 3 in the next case fall outside it.
    QTest::newRow("no questions") << withAdverbs(R"("насам", "натам")", 0)
                                  << u"Броят на въпросите („questions“) трябва да е от 1 до 2."_s;
    QTest::newRow("more questions than adverbs")
        << withAdverbs(R"("насам", "натам")", 3)
        << u"Броят на въпросите („questions“) трябва да е от 1 до 2."_s;
    QTest::newRow("questions missing")
        << file(R"("title": "Т", "mode": "exercise", "adverbs": ["насам", "натам"])")
        << u"Урокът няма брой на въпросите („questions“)."_s;
    // A missing count has a line of its own; text, a fraction and a list share the one that asks
    // for a whole number.
    QTest::newRow("questions as text")
        << file(R"("title": "Т", "mode": "exercise", "questions": "3",
                   "adverbs": ["насам", "натам", "как"])")
        << u"Броят на въпросите („questions“) трябва да е цяло число."_s;
    QTest::newRow("questions with a fraction")
        << file(R"("title": "Т", "mode": "exercise", "questions": 1.5,
                   "adverbs": ["насам", "натам"])")
        << u"Броят на въпросите („questions“) трябва да е цяло число."_s;
    QTest::newRow("questions as a list")
        << file(R"("title": "Т", "mode": "exercise", "questions": [1],
                   "adverbs": ["насам"])")
        << u"Броят на въпросите („questions“) трябва да е цяло число."_s;
    // Twenty nines do not fit into 64 bits. The reader has to answer with the range, not wrap the
    // number around or call it no integer.
    QTest::newRow("questions beyond any integer")
        << file(R"("title": "Т", "mode": "exercise", "questions": 99999999999999999999,
                   "adverbs": ["насам"])")
        << u"Броят на въпросите („questions“) трябва да е от 1 до 1."_s;
    // The file names the task by its English word; the Bulgarian word that people see is not
    // accepted.
    QTest::newRow("a task it does not know")
        << file(R"("title": "Т", "mode": "exercise", "questions": 1, "task": "изречения",
                   "adverbs": ["там"])")
        << u"Задачата на урока („task“) трябва да е „words“ или „sentences“."_s;
    QTest::newRow("a task that is no text")
        << file(R"("title": "Т", "mode": "exercise", "questions": 1, "task": true,
                   "adverbs": ["там"])")
        << u"Задачата на урока („task“) трябва да е „words“ или „sentences“."_s;
    // Each member is good by itself; it is the mode and the task together that are refused.
    QTest::newRow("a test of sentences")
        << file(R"("title": "Т", "mode": "test", "questions": 1, "task": "sentences",
                   "adverbs": ["там"])")
        << u"Проверката е с думи: изреченията са само за упражнение."_s;
    // защото is the only adverb and has no sentence, so the exercise would have nothing to ask.
    QTest::newRow("sentences for adverbs without any")
        << file(R"("title": "Т", "mode": "exercise", "questions": 1, "task": "sentences",
                   "adverbs": ["защото"])")
        << u"За избраните наречия няма изречения: изберете задача „Думи“ или други наречия."_s;
    // The lesson in front is sound, and blanks after it are valid JSON. Only the check of the size
    // can refuse this file.
    QTest::newRow("10 MB") << withAdverbs(R"("насам")") + std::string(10 * 1024 * 1024, ' ')
                           << u"Файлът е твърде голям за урок: урокът е до 64 KB."_s;
    // At 60,000 bytes the text is under the size limit and does reach the parser. That has to end
    // in a mistake, and not in a call stack used up by one level for each bracket.
    QTest::newRow("deeply nested") << std::string(60000, '[') << notJson;
}

void LessonTest::refusesWhatIsNoLesson() {
    QFETCH(std::string, bytes);
    QFETCH(QString, line);
    // A lesson that is read after all gives an empty line, which matches none of the rows, so a
    // refusal that got lost shows up as a failure.
    QCOMPARE(lineOf(lesson::Read(bytes)), line);
}

void LessonTest::writesWhatItReads_data() {
    QTest::addColumn<Lesson>("written");

    QTest::newRow("one adverb") << Lesson{"Един", {row("тук(а)")}, practice::Mode::Exercise, 1};
    std::vector<int> backwards(lexicon::RowCount);
    // The counter starts at the number of rows and is lowered before use, so the list runs from 36
    // down to 0. Each row is there once, in an order that no sorting would give.
    std::generate(backwards.begin(), backwards.end(),
                  [next = static_cast<int>(lexicon::RowCount)]() mutable { return --next; });
    // The backslash and the straight quotes in the title have to be escaped on writing and come
    // back as they were.
    QTest::newRow("all 37 backwards, ten drawn")
        << Lesson{"Всички „наопаки“ \\ \"в кавички\"", backwards, practice::Mode::Test, 10};
    // Both members that are left out at their defaults are set here, so the two are written and
    // read in one file.
    QTest::newRow("sentences") << Lesson{
        "Изречения", {row("там"), row("сега")}, practice::Mode::Exercise, 1,
        true,        practice::Task::Sentences};
    // The last character takes two units in UTF-16 and four bytes in UTF-8. Only a count of whole
    // characters gives 200; a count of UTF-16 units would give 201 and refuse the title.
    QTest::newRow("title of 200 letters, one of them beyond the BMP")
        << Lesson{repeated("я", 199) + "🙂", {row("насам")}, practice::Mode::Exercise, 1};
}

void LessonTest::writesWhatItReads() {
    QFETCH(Lesson, written);
    const std::string bytes = lesson::Write(written);
    // Far below the 64 KB the reader accepts, even for the lesson with the whole table in it.
    QVERIFY(bytes.size() < 2048);
    const auto read = lesson::Read(bytes);
    QCOMPARE(lineOf(read), QString());
    QCOMPARE(std::get<Lesson>(read), written);
}

void LessonTest::writesTheFormatShown() {
    const Lesson written{"Посока", {row("насам"), row("натам")}, practice::Mode::Test, 2};
    // The text is compared letter for letter: the order of the members, two spaces a level, one
    // adverb a line and a line break at the end. The task and the direction flag are absent
    // because both have their defaults.
    QCOMPARE(fromView(lesson::Write(written)), uR"({
  "format": "bel-lesson",
  "version": 1,
  "title": "Посока",
  "mode": "test",
  "questions": 2,
  "adverbs": [
    "насам",
    "натам"
  ]
}
)"_s);
}

// Taking direction as place changes what is right: a program that reads only
// format 1 must refuse such a lesson, not mark it by its own rules. Without
// it the file stays format 1.
void LessonTest::writesDirectionAsPlaceAsFormat2() {
    // The fifth value is directionAsPlace. It is the one thing that differs from a lesson of
    // format 1.
    Lesson written{"Посока", {row("насам")}, practice::Mode::Test, 1, true};
    QCOMPARE(fromView(lesson::Write(written)), uR"({
  "format": "bel-lesson",
  "version": 2,
  "title": "Посока",
  "mode": "test",
  "questions": 1,
  "directionAsPlace": true,
  "adverbs": [
    "насам"
  ]
}
)"_s);
    // The same lesson without the flag must go back to version 1 and drop the member altogether,
    // not write it as false.
    written.directionAsPlace = false;
    const QString formatOne = fromView(R"("version": 1,)");
    const QString apart = fromView(lesson::Write(written));
    QVERIFY(apart.contains(formatOne));
    QVERIFY(!apart.contains(u"directionAsPlace"_s));
}

// A program that knows no sentences asks the adverbs as words, which marks
// nothing otherwise: the file stays of format 1.
void LessonTest::writesTheSentenceTask() {
    Lesson written{"Изречения", {row("там")}, practice::Mode::Exercise,
                   1,           false,        practice::Task::Sentences};
    // The task stands between the questions and the adverbs, and the version is still 1.
    QCOMPARE(fromView(lesson::Write(written)), uR"({
  "format": "bel-lesson",
  "version": 1,
  "title": "Изречения",
  "mode": "exercise",
  "questions": 1,
  "task": "sentences",
  "adverbs": [
    "там"
  ]
}
)"_s);
    // Words are the default and are not written, so a lesson without sentences gives the same file
    // as before there was a task.
    written.task = practice::Task::Words;
    QVERIFY(!fromView(lesson::Write(written)).contains(u"task"_s));
}

void LessonTest::checksALessonBeforeWriting_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("line");

    // These lessons are made directly and not read from a file, so Check also meets states the
    // reader does not produce, such as a row number that is not in the table.
    const int here = row("тук(а)");
    QTest::newRow("fit") << Lesson{"Т", {here}, practice::Mode::Test, 1} << QString();
    QTest::newRow("no title") << Lesson{"", {here}, practice::Mode::Test, 1}
                              << u"Урокът няма заглавие („title“)."_s;
    QTest::newRow("nothing ticked")
        << Lesson{"Т", {}, practice::Mode::Test, 1} << u"В урока няма нито едно наречие."_s;
    QTest::newRow("a row twice") << Lesson{"Т", {here, here}, practice::Mode::Test, 1}
                                 << u"Наречието „тук(а)“ е в урока два пъти."_s;
    // The rows run from 0 to 36, which makes 37 the first one outside. There is no word to name,
    // so the message speaks of an unknown adverb without quoting it.
    QTest::newRow("no such row") << Lesson{"Т", {37}, practice::Mode::Test, 1}
                                 << u"Урокът назовава наречие, което програмата не познава."_s;
    QTest::newRow("more questions") << Lesson{"Т", {here}, practice::Mode::Test, 2}
                                    << u"Броят на въпросите („questions“) трябва да е от 1 "
                                       u"до 1."_s;
    const auto sentences = practice::Task::Sentences;
    // A row without a sentence does no harm as long as another has one, and the count may still be
    // as high as the number of rows, here 2.
    QTest::newRow("sentences, one row with none")
        << Lesson{"Т", {row("защото"), here}, practice::Mode::Exercise, 2, false, sentences}
        << QString();
    QTest::newRow("a test of sentences")
        << Lesson{"Т", {here}, practice::Mode::Test, 1, false, sentences}
        << u"Проверката е с думи: изреченията са само за упражнение."_s;
    QTest::newRow("sentences, no row with one")
        << Lesson{"Т", {row("защото")}, practice::Mode::Exercise, 1, false, sentences}
        << u"За избраните наречия няма изречения: изберете задача „Думи“ или други наречия."_s;
}

void LessonTest::checksALessonBeforeWriting() {
    QFETCH(Lesson, lesson);
    QFETCH(QString, line);
    // The local variable does not get in the way of the namespace: a name before :: is looked up
    // among namespaces and types only. Check gives an empty string for a lesson that is fit.
    QCOMPARE(QString::fromStdString(lesson::Check(lesson)), line);
}

void LessonTest::turnsIntoAPracticeSetup() {
    const Lesson direction{
        "Посока", {row("накъде"), row("насам"), row("натам")}, practice::Mode::Test, 2};
    // The date is handed over as ready text and comes out unchanged, so this step does not look at
    // the clock and the test does not depend on the day.
    const practice::Setup setup = lesson::ToSetup(direction, "18.12.2026");
    QCOMPARE(fromView(setup.title), u"Посока"_s);
    // The setup keeps the three rows and the count of two. Which two are asked is not settled at
    // this point.
    QCOMPARE(setup.rows, direction.rows);
    QCOMPARE(setup.questionCount, 2);
    QCOMPARE(setup.mode, practice::Mode::Test);
    QVERIFY(!setup.marking.directionAsPlace);
    Lesson textbook = direction;
    textbook.directionAsPlace = true;
    // The flag moves from the lesson into the setup's marking rules, which is how the practice
    // learns that both answers are right.
    QVERIFY(lesson::ToSetup(textbook, "18.12.2026").marking.directionAsPlace);
    QCOMPARE(fromView(setup.date), u"18.12.2026"_s);
    QCOMPARE(setup.task, practice::Task::Words);
    // A lesson's task is its own: the pupil does not switch it.
    Lesson inSentences = direction;
    // The mode is changed along with the task, because a test with sentences is not a fit lesson.
    inSentences.mode = practice::Mode::Exercise;
    inSentences.task = practice::Task::Sentences;
    const practice::Setup sentenceSetup = lesson::ToSetup(inSentences, "18.12.2026");
    QCOMPARE(sentenceSetup.task, practice::Task::Sentences);
    QVERIFY(!sentenceSetup.taskChosen);
    // The lesson of words leaves the choice closed as well, so it is having a lesson, not having
    // sentences, that closes it.
    QVERIFY(!setup.taskChosen);
}

void LessonTest::linkCarriesTheLessonShort_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("start");

    // Lengths of 0, 1 and 2 past a multiple of three: every padding case.
    const Lesson one{"Т", {row("сега")}, practice::Mode::Exercise, 1};
    const Lesson longer{"Тт", {row("сега")}, practice::Mode::Test, 1};
    const Lesson longest{"Ттт", {row("сега"), row("там")}, practice::Mode::Exercise, 1};
    QTest::newRow("page") << u"https://school.example/bel-adverbs.html"_s << one
                          << u"https://school.example/bel-adverbs.html#l="_s;
    // A fragment already on the address is replaced; two "#" in one link would leave the reader
    // with the old one in front.
    QTest::newRow("page with a fragment")
        << u"https://school.example/bel-adverbs.html#lesson=old"_s << longer
        << u"https://school.example/bel-adverbs.html#l="_s;
    // The path is carried over as typed, Cyrillic letters included, without being percent-encoded.
    QTest::newRow("a file") << u"file:///home/учител/bel-adverbs.html"_s << longest
                            << u"file:///home/учител/bel-adverbs.html#l="_s;
    std::vector<int> all(lexicon::RowCount);
    // Counting up from the back puts 0 in the last place and 36 in the first, so the link has to
    // keep an order that is not the table's.
    std::iota(all.rbegin(), all.rend(), 0);
    QTest::newRow("direction as place")
        << u"https://school.example/bel-adverbs.html"_s
        << Lesson{"Посока", {row("насам"), row("натам")}, practice::Mode::Test, 2, true}
        << u"https://school.example/bel-adverbs.html#l="_s;
    QTest::newRow("sentences")
        << u"https://school.example/bel-adverbs.html"_s
        << Lesson{"Изречения", {row("там"), row("сега")}, practice::Mode::Exercise, 2,
                  false,       practice::Task::Sentences}
        << u"https://school.example/bel-adverbs.html#l="_s;
    QTest::newRow("every adverb, the last first")
        << u"https://school.example/bel-adverbs.html"_s
        << Lesson{"Наречия: всички видове и значения", all, practice::Mode::Test, 30}
        << u"https://school.example/bel-adverbs.html#l="_s;
}

void LessonTest::linkCarriesTheLessonShort() {
    QFETCH(QString, page);
    QFETCH(Lesson, lesson);
    QFETCH(QString, start);
    const QString link = QString::fromStdString(lesson::Link(page.toStdString(), lesson));
    QVERIFY2(link.startsWith(start), qPrintable(link));
    // What is left after the expected start is the encoded lesson alone.
    const QString encoded = link.mid(start.size());
    // Only letters that can stand in a URL as they are may appear: "-" and "_" in place of "+" and
    // "/", and no "=" at the end.
    QVERIFY(!encoded.contains(QRegularExpression(u"[^A-Za-z0-9_-]"_s)));
    // A few bytes an adverb and the title's own, not the file's JSON.
    const qsizetype bytes = QByteArray::fromStdString(lesson.title).size() +
                            static_cast<qsizetype>(lesson.rows.size()) + 6;
    // Four letters carry three bytes, rounded up without padding. The title "Т" with one adverb
    // gives 2 + 1 + 6 = 9 bytes and 12 letters; "Тт" gives 11 bytes and (44 + 2) / 3 = 15 letters.
    QCOMPARE(encoded.size(), (bytes * 4 + 2) / 3);
    // The page reads back what the link carries.
    const auto read = lesson::ReadLinkFragment(link.mid(link.indexOf(u'#')).toStdString());
    QCOMPARE(lineOf(read), QString());
    QCOMPARE(std::get<Lesson>(read), lesson);
}

void LessonTest::linkFragmentsOfEitherForm_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QString>("line");
    const QString broken = u"Връзката към урока е непълна или сгрешена: поискайте я отново."_s;
    const Lesson made{"Посока", {row("насам"), row("натам")}, practice::Mode::Test, 2};
    // With an empty page the link is the fragment alone, from its "#" on.
    const QByteArray link = QByteArray::fromStdString(lesson::Link({}, made));
    // The longer form holds the JSON file itself in URL letters without padding. It still has to
    // be read, because links of that form may be in use.
    const QByteArray file =
        "#lesson=" + QByteArray::fromStdString(lesson::Write(made))
                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QTest::newRow("short") << link << QString();
    QTest::newRow("the file, as links were first written") << file << QString();
    QByteArray everyLetter;
    for (const char letter : link) {
        // The "#" stays as it is and everything after it is encoded, the "l" and the "=" too, so
        // decoding has to come before the form is recognised. toHex gives small letters; the next
        // case has capitals.
        everyLetter += letter == '#' ? QByteArray("#") : "%" + QByteArray(1, letter).toHex();
    }
    QTest::newRow("every letter %-encoded") << everyLetter << QString();
    QTest::newRow("%-encoded in capitals")
        << QByteArray(link).replace('-', "%2D").replace('_', "%5F").replace('=', "%3D")
        << QString();
    QTest::newRow("the file %-encoded") << QByteArray(file).replace('=', "%3d") << QString();
    // A "%" without two hex digits after it makes the link broken. It is not passed over or taken
    // for a letter of its own.
    QTest::newRow("a lone %") << link + "%" << broken;
    QTest::newRow("% and one digit") << link + "%4" << broken;
    // The bad escape goes in after "#l=" and two letters, so it stands in the middle of the lesson
    // and not at its end.
    QTest::newRow("% and no digits") << link.left(5) + "%zz" + link.mid(5) << broken;
    QTest::newRow("cut short by a letter") << link.chopped(1) << broken;
    // Inside the title, where no end mark would tell.
    QTest::newRow("cut short by a group") << link.chopped(4) << broken;
    QByteArray changed = link;
    // Place 5 is the third letter after "#l=". It is swapped for another valid letter, so the
    // alphabet and the length stay right and only the decoded bytes can give the change away.
    changed[5] = changed[5] == 'A' ? 'B' : 'A';
    QTest::newRow("a letter changed") << changed << broken;
    // Each of the next four cases lacks something before any lesson could start: the contents, a
    // known form, the "#", or the whole fragment. They share the line about a broken link.
    QTest::newRow("nothing after the form") << QByteArray("#l=") << broken;
    QTest::newRow("no form") << QByteArray("#practice") << broken;
    QTest::newRow("without its #") << link.mid(1) << broken;
    QTest::newRow("empty") << QByteArray() << broken;
    // The file form's own lines stay the reader's.
    QTest::newRow("the file naming an unknown adverb")
        << "#lesson=" +
               QByteArray::fromStdString(withAdverbs(R"("тyк")"))
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        << u"Непознато наречие „тyк“: буквата „y“ в него е латинска."_s;
}

void LessonTest::linkFragmentsOfEitherForm() {
    QFETCH(QByteArray, fragment);
    QFETCH(QString, line);
    const auto read = lesson::ReadLinkFragment(fragment.toStdString());
    QCOMPARE(lineOf(read), line);
    if (line.isEmpty()) {
        // The parentheses around the lesson are needed: QCOMPARE is a macro and would take the
        // commas inside the braces for its own arguments.
        QCOMPARE(std::get<Lesson>(read),
                 (Lesson{"Посока", {row("насам"), row("натам")}, practice::Mode::Test, 2}));
    }
}

void LessonTest::linkCarriesTheTask_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<Lesson>("expected");
    QTest::addColumn<QString>("line");
    // The three lessons differ only in task and mode, so a difference after reading comes from
    // those two alone.
    const Lesson words{"Посока", {row("насам"), row("натам")}, practice::Mode::Exercise, 2};
    Lesson sentences = words;
    sentences.task = practice::Task::Sentences;
    Lesson test = sentences;
    test.mode = practice::Mode::Test;
    // Written before the sentence task: its lessons are asked as words.
    QTest::newRow("a link of before")
        << QByteArray("#l=AQACAhQV0J_QvtGB0L7QutCwex4") << words << QString();
    // A link without a page is enough here, as the reader gets the fragment only.
    QTest::newRow("sentences") << QByteArray::fromStdString(lesson::Link({}, sentences))
                               << sentences << QString();
    // Link writes this lesson although Check would refuse it, so it is the reader that has to turn
    // it away. The empty Lesson just fills the column; it is not compared when a line is expected.
    QTest::newRow("a test of sentences")
        << QByteArray::fromStdString(lesson::Link({}, test)) << Lesson{}
        << u"Проверката е с думи: изреченията са само за упражнение."_s;
}

void LessonTest::linkCarriesTheTask() {
    QFETCH(QByteArray, fragment);
    QFETCH(Lesson, expected);
    QFETCH(QString, line);
    const auto read = lesson::ReadLinkFragment(fragment.toStdString());
    QCOMPARE(lineOf(read), line);
    if (line.isEmpty()) {
        QCOMPARE(std::get<Lesson>(read), expected);
    }
}

void LessonTest::dataAddressesInPaddedBase64_data() {
    QTest::addColumn<QByteArray>("bytes");

    // Nothing in gives nothing out, with no padding either.
    QTest::newRow("nothing") << QByteArray();
    // Bytes with many set bits, so that the two letters in which the standard and the URL alphabet
    // differ do appear: this one gives "+w==", the next two "+/8=" and "+/+/".
    QTest::newRow("one byte") << QByteArray("\xfb");
    QTest::newRow("two bytes") << QByteArray("\xfb\xff");
    QTest::newRow("three bytes") << QByteArray("\xfb\xff\xbf");
    // The length is given because the bytes hold zeros, at which a plain literal would be cut. Ten
    // bytes are three groups and one over, so the result ends in two "=".
    QTest::newRow("a gzip header") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
}

// The page's icon and program as data: the standard letters, padded.
void LessonTest::dataAddressesInPaddedBase64() {
    QFETCH(QByteArray, bytes);
    const std::string encoded =
        lesson::Base64(bytes.toStdString(), lesson::Base64Letters, lesson::Padding::ToFour);
    // Qt's own encoder is the measure here, which uses the standard letters and padding by
    // default.
    QCOMPARE(QByteArray::fromStdString(encoded), bytes.toBase64());
}

void LessonTest::linkEndingInPartOfAGroup_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QByteArray>("bytes");
    // The file as written ends in a line break, which a link's last letters
    // carry whenever the length is not a multiple of three: without it,
    // they carry the closing brace.
    for (const char* title : {"Т", "Тт", "Ттт"}) {
        // The titles take 2, 4 and 6 bytes and the rest of the file is the same, so the three
        // lengths leave three different remainders after division by 3.
        const Lesson lesson{title, {row("сега")}, practice::Mode::Test, 1};
        QByteArray bytes = QByteArray::fromStdString(lesson::Write(lesson));
        bytes.chop(1);
        // A length that divides evenly has no partial group and is left out, which leaves two of
        // the three titles. One byte over gives 2 letters and two bytes over give 3; that number
        // names the row and keeps the names apart.
        if (bytes.size() % 3 != 0) {
            QTest::addRow("%d letters past the groups", int(bytes.size() % 3 + 1))
                << lesson << bytes;
        }
    }
}

void LessonTest::linkEndingInPartOfAGroup() {
    QFETCH(Lesson, lesson);
    QFETCH(QByteArray, bytes);
    // Guards the preparation: if the file were to end in more than one line break, the case would
    // no longer test what it is meant to.
    QVERIFY(bytes.endsWith('}'));
    const QByteArray encoded =
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // ReadLink takes the letters alone, without the "#lesson=" that ReadLinkFragment looks for.
    const auto read = lesson::ReadLink(encoded.toStdString());
    QCOMPARE(lineOf(read), QString());
    QCOMPARE(std::get<Lesson>(read), lesson);
}

void LessonTest::linkThatCarriesNoLesson_data() {
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("line");
    const QString broken = u"Връзката към урока е непълна или сгрешена: поискайте я отново."_s;
    // Packs any text the way the longer link form does, so a case can carry JSON that is no
    // lesson.
    const auto url = [](const std::string& bytes) {
        return QByteArray::fromStdString(bytes).toBase64(QByteArray::Base64UrlEncoding |
                                                         QByteArray::OmitTrailingEquals);
    };
    const QByteArray good = url(lesson::Write({"Т", {row("сега")}, practice::Mode::Exercise, 1}));
    QTest::newRow("empty") << QByteArray() << broken;
    // Twenty-one letters are five groups and one letter. That last one holds six bits, less than a
    // byte, so no encoder could have made it.
    QTest::newRow("cut to one letter past a group") << good.left(4 * 5 + 1) << broken;
    // Twenty letters decode cleanly to 15 bytes, but the JSON in them is cut short. For a link
    // this is said as a broken link, not with the file reader's line about JSON, which a pupil
    // could do nothing with.
    QTest::newRow("cut between groups") << good.left(4 * 5) << broken;
    // The letters "+" and "/" belong to the other alphabet and are refused here, not quietly read
    // as "-" and "_".
    QTest::newRow("plain base64's letters") << "+/" + good.mid(2) << broken;
    // Padding is refused as well, so a lesson has one spelling in a link.
    QTest::newRow("padded") << url("{}") + "=" << broken;
    QTest::newRow("a space") << " " + good.mid(1) << broken;
    // Here the JSON arrived whole, so the link itself is sound and the reader's own line about the
    // contents is passed on.
    QTest::newRow("not a lesson") << url(R"({"format": "друго"})")
                                  << u"Файлът не е урок: в него няма „format“: „bel-lesson“."_s;
    QTest::newRow("an unknown adverb")
        << url(withAdverbs(R"("тyк")"))
        << u"Непознато наречие „тyк“: буквата „y“ в него е латинска."_s;
}

void LessonTest::linkThatCarriesNoLesson() {
    QFETCH(QByteArray, encoded);
    QFETCH(QString, line);
    QCOMPARE(lineOf(lesson::ReadLink(encoded.toStdString())), line);
}

void LessonTest::datesAsTheResultNamesThem() {
    // Year, month and day go in as numbers. Day and month come out with two digits, so 8 becomes
    // 08, and the text ends in "г.".
    QCOMPARE(fromView(lesson::DateText(2027, 1, 8)), u"08.01.2027 г."_s);
    QCOMPARE(fromView(lesson::DateText(2026, 12, 18)), u"18.12.2026 г."_s);
}

void LessonTest::picksTickOneKindOrOneMeaning_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // The words are compared in the order the pick lists them, since that is the order in which
    // they are ticked.
    QTest::newRow("negative") << u"всички отрицателни"_s
                              << QStringList{u"наникъде"_s, u"никак"_s, u"никога"_s, u"николко"_s,
                                             u"никъде"_s};
    QTest::newRow("generalising") << u"всички обобщителни"_s
                                  << QStringList{u"всякак"_s, u"всякога"_s, u"всяколко"_s,
                                                 u"всякъде"_s, u"навсякъде"_s};
    // Всякога and никога are also in the picks by kind above: an adverb belongs to a pick of its
    // kind and to one of its meaning, so picks overlap.
    QTest::newRow("time") << u"всички за време"_s
                          << QStringList{u"всякога"_s, u"кога"_s, u"когато"_s, u"никога"_s,
                                         u"някога"_s,  u"сега"_s, u"тогава"_s};
    QTest::newRow("direction") << u"всички за посока"_s
                               << QStringList{u"навсякъде"_s, u"накъде"_s, u"наникъде"_s,
                                              u"нанякъде"_s,  u"насам"_s,  u"натам"_s,
                                              u"откъдето"_s};
}

void LessonTest::picksTickOneKindOrOneMeaning() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const std::vector<lesson::Pick> picks = lesson::Picks();
    // Picks of kinds and of meanings are counted together; adding or dropping one has to be done
    // knowingly.
    QCOMPARE(picks.size(), 12u);
    const auto pick = std::find_if(picks.begin(), picks.end(), [&text](const lesson::Pick& each) {
        return QString::fromStdString(each.text) == text;
    });
    // Checked before the pick is used, because a label that is not found would leave an iterator
    // past the end.
    QVERIFY2(pick != picks.end(), qPrintable(text));
    QStringList picked;
    for (const int each : pick->rows) {
        picked.append(fromView(lexicon::Adverbs[static_cast<std::size_t>(each)].adverb));
    }
    QCOMPARE(picked, words);
}

void LessonTest::worksheetHoldsEveryAdverbAndItsKey() {
    const Lesson lesson{
        "Място", {row("тук(а)"), row("никъде"), row("там")}, practice::Mode::Exercise, 3};
    // The columns, the hints and each row of the key share one order: kind, meaning, then near or
    // far. The indexes 0, 1 and 2 below mean the same in all three.
    const lesson::Worksheet sheet = lesson::MakeWorksheet(lesson);
    QCOMPARE(fromView(sheet.title), u"Място"_s);
    QCOMPARE(fromView(sheet.columns[0]), u"Вид"_s);
    QCOMPARE(fromView(sheet.columns[2]), u"Близост или отдалеченост"_s);
    // A hint lists the possible answers of its column, parted by " / ", for the pupil to choose
    // from.
    QCOMPARE(fromView(sheet.hints[0]), u"показателно / въпросително / относително / "
                                       u"неопределително / отрицателно / обобщително"_s);
    QVERIFY(fromView(sheet.hints[2]).startsWith(u"близост / отдалеченост / "_s));
    QCOMPARE(sheet.adverbs.size(), 3u);
    QCOMPARE(fromView(sheet.adverbs[0]), u"тук(а)"_s);
    QCOMPARE(fromView(sheet.adverbs[1]), u"никъде"_s);
    // The key has one entry for each adverb, in the same order, so key[1] belongs to adverbs[1].
    QCOMPARE(sheet.key.size(), 3u);
    QCOMPARE(fromView(sheet.key[0][0]), u"показателно"_s);
    QCOMPARE(fromView(sheet.key[0][1]), u"място"_s);
    QCOMPARE(fromView(sheet.key[0][2]), u"близост"_s);
    QCOMPARE(fromView(sheet.key[1][0]), u"отрицателно"_s);
    // The third label is taken from the practice itself and not typed here, so the sheet and the
    // screen are held to the same words.
    QCOMPARE(fromView(sheet.key[1][2]),
             fromView(practice::OptionLabels(practice::Group::Proximity)[2]));
    QCOMPARE(fromView(sheet.key[2][2]), u"отдалеченост"_s);
    // Beside the practice only for an exercise: its key would give a test
    // away.
    QVERIFY(lesson::WorksheetBesidePractice(lesson));
    Lesson test = lesson;
    // Nothing but the mode changes, so the mode alone decides whether the sheet may stand beside
    // the practice.
    test.mode = practice::Mode::Test;
    QVERIFY(!lesson::WorksheetBesidePractice(test));
}

// Where the lesson takes direction as place, the key of a row of direction
// names both; a row of place and the other columns keep their one label.
void LessonTest::worksheetKeyFollowsTheMarking() {
    Lesson lesson{"Посока", {row("насам"), row("там")}, practice::Mode::Test, 2};
    // The plain marking first: one label, without "за" in front. The sheet is made anew after the
    // flag is set, as a finished sheet does not follow its lesson.
    QCOMPARE(fromView(lesson::MakeWorksheet(lesson).key[0][1]), u"посока"_s);
    lesson.directionAsPlace = true;
    const lesson::Worksheet sheet = lesson::MakeWorksheet(lesson);
    // A row of direction now lists both right answers. там is a row of place, so its key further
    // down stays as it was.
    QCOMPARE(fromView(sheet.key[0][1]), u"за посока / за място"_s);
    QCOMPARE(fromView(sheet.key[0][0]), u"показателно"_s);
    QCOMPARE(fromView(sheet.key[0][2]), u"близост"_s);
    QCOMPARE(fromView(sheet.key[1][1]), u"място"_s);
}

// Has to stand ahead of the table below, whose addColumn needs the type to be known.
Q_DECLARE_METATYPE(lesson::Variant)

// Which rows a sheet asks, and that a reprint asks the same.
void LessonTest::sheetRowsAsTheLessonAsks_data() {
    QTest::addColumn<Lesson>("asked");
    QTest::addColumn<lesson::Variant>("variant");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inOrder");
    // Rows 36 down to 17. The falling order lets the test tell the lesson's own order from a
    // sorted one.
    std::vector<int> twenty;
    for (int each = 0; each < 20; ++each) {
        twenty.push_back(36 - each);
    }
    const Lesson test{"Т", twenty, practice::Mode::Test, 10};
    const Lesson whole{"Т", twenty, practice::Mode::Test, 20};
    const Lesson exercise{"Т", twenty, practice::Mode::Exercise, 10};
    // inOrder says whether the sheet equals the first rows of the lesson, taken as they stand. A
    // test that asks 10 of 20 draws them, so it is false.
    QTest::newRow("a test of 10 from 20") << test << lesson::Variant::Only << 10 << false;
    // With nothing to leave out, the single sheet keeps the lesson's order.
    QTest::newRow("a test of all") << whole << lesson::Variant::Only << 20 << true;
    // An exercise sheet holds all 20 adverbs although the lesson asks 10 at a time; the count
    // applies to the sheets of a test.
    QTest::newRow("an exercise: every adverb") << exercise << lesson::Variant::Only << 20 << true;
    QTest::newRow("variant А of a test") << test << lesson::Variant::A << 10 << false;
    // Variants are mixed even when they hold all the adverbs, as in this case and the next, so
    // that neighbours do not have the same row in the same place.
    QTest::newRow("variant Б of a test of all") << whole << lesson::Variant::B << 20 << false;
    QTest::newRow("variant А of an exercise") << exercise << lesson::Variant::A << 20 << false;
}

void LessonTest::sheetRowsAsTheLessonAsks() {
    QFETCH(Lesson, asked);
    QFETCH(lesson::Variant, variant);
    QFETCH(int, count);
    QFETCH(bool, inOrder);
    const std::vector<int> rows = lesson::SheetRows(asked, variant);
    QCOMPARE(static_cast<int>(rows.size()), count);
    std::vector<int> sorted = rows;
    // Sorting a copy brings equal rows side by side, where adjacent_find can see them. The
    // original order is still needed below.
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    for (const int each : rows) {
        // Together with the check for duplicates, this makes the sheet a true selection from the
        // lesson.
        QVERIFY(std::find(asked.rows.begin(), asked.rows.end(), each) != asked.rows.end());
    }
    // The expected count is at most the number of rows in each case of the table, so the range
    // stays inside the lesson.
    const std::vector<int> first(asked.rows.begin(), asked.rows.begin() + count);
    QCOMPARE(rows == first, inOrder);
    // A second call must give the same rows: the draw follows from the lesson and the variant, not
    // from chance. Otherwise the key of a reprint would not fit the first print.
    QCOMPARE(lesson::SheetRows(asked, variant), rows);
    // The other variant draws otherwise.
    if (variant != lesson::Variant::Only) {
        // Only A and Б have a counterpart. The two are made from one lesson and still have to
        // differ, in their rows or in the order of them.
        const auto other = variant == lesson::Variant::A ? lesson::Variant::B : lesson::Variant::A;
        QVERIFY(lesson::SheetRows(asked, other) != rows);
    }
}

void LessonTest::sheetDescribesItsPaper() {
    const Lesson test{"Посока", {row("насам"), row("натам"), row("там")}, practice::Mode::Test, 2};
    // The flag asks for two variants. They come in a fixed order, А and then Б; without it there
    // is one sheet.
    const std::vector<lesson::Worksheet> sheets = lesson::MakeWorksheets(test, true);
    QCOMPARE(sheets.size(), 2u);
    QCOMPARE(fromView(sheets[0].variant), u"Вариант А"_s);
    QCOMPARE(fromView(sheets[1].variant), u"Вариант Б"_s);
    // The key's title names the variant as well, so that two printed keys can be told apart.
    QCOMPARE(fromView(sheets[1].keyTitle), u"Отговори: Посока, Вариант Б"_s);
    const lesson::Worksheet only = lesson::MakeWorksheets(test, false).front();
    // A single sheet has no variant name, and its key title ends after the lesson's title, with no
    // comma left over.
    QCOMPARE(fromView(only.variant), QString());
    QCOMPARE(fromView(only.keyTitle), u"Отговори: Посока"_s);
    QCOMPARE(fromView(only.task), u"Определете вида и значението на наречията и дали означават "
                                  u"близост или отдалеченост."_s);
    // Two of the three adverbs, as the lesson is a test that asks two. The key has to shrink with
    // them.
    QCOMPARE(only.adverbs.size(), 2u);
    QCOMPARE(only.key.size(), 2u);
    QCOMPARE(only.pupilFields.size(), 2u);
    QCOMPARE(fromView(only.pupilFields[0].label), u"Име:"_s);
    // Room to write a name by hand; the width is in millimetres of paper.
    QVERIFY(only.pupilFields[0].widthMm >= 60);
    QCOMPARE(fromView(only.pupilFields[1].label), u"Клас:"_s);
    // The number and the adverb come first and the three answer columns follow, so headings[4] is
    // the last of the three.
    QCOMPARE(fromView(only.headings[0]), u"№"_s);
    QCOMPARE(fromView(only.headings[1]), u"Наречие"_s);
    QCOMPARE(fromView(only.headings[4]), u"Близост или отдалеченост"_s);
    int whole = 0;
    for (const int share : only.sharesPercent) {
        // The shares are whole percents of the table's width. They have to add up to exactly 100,
        // so a change to one column must be taken from another.
        whole += share;
    }
    QCOMPARE(whole, 100);
}

// Runs without windows or a display. The moc include that follows is needed because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(LessonTest)
#include "lesson_test.moc"
