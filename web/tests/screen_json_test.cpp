// The page's screen JSON read back as JSON.parse reads it: whatever a
// lesson's title or a pupil's name holds, the text parses, and gives back
// the same text, or U+FFFD where the bytes were no UTF-8.

#include "page_screen/json_text.h"
#include "page_screen/screen_json.h"

#include <QTest>

#include <nlohmann/json.hpp>
#include <string>

using namespace Qt::StringLiterals;

// Checks that the JSON text written by page_screen::ScreenJson parses and gives back the fields of
// a practice::Screen. Most tests fill a Screen by hand; one plays a practice::Session to its end
// and takes the screen from there. In each, the screen goes through ScreenJson, nlohmann::json
// reads the result, and the values found under the keys are compared with what went in. The
// declarations below make the column types known to Qt's meta-type system, which the data tables
// use to store and fetch them.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(practice::Phase)
Q_DECLARE_METATYPE(practice::Focus::Target)

namespace {

std::string allBelowSpace() {
    std::string text;
    // Appends 32 bytes, U+0000 to U+001F. Adding them one char at a time keeps the leading NUL,
    // which a C string would take for its end.
    for (char c = 0; c < 0x20; ++c) {
        text += c;
    }
    return text;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it fills the
// table for its namesake, which then runs once per row.
class ScreenJsonTest : public QObject {
    Q_OBJECT

private slots:
    void parsesBackAsTheText_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("parsed");
        QTest::newRow("plain") << std::string("Посока, 6 б") << std::string("Посока, 6 б");
        QTest::newRow("every control below U+0020") << allBelowSpace() << allBelowSpace();
        QTest::newRow("U+0001 in a name")
            << std::string("Ива\x01 Петрова") << std::string("Ива\x01 Петрова");
        // The length is needed, or the constructor would stop at the NUL: two bytes for each
        // Cyrillic letter and one for the NUL make 5.
        QTest::newRow("NUL inside") << std::string("а\0б", 5) << std::string("а\0б", 5);
        QTest::newRow("DEL and C1")
            << std::string("а\x7f\u0085\u009b") << std::string("а\x7f\u0085\u009b");
        QTest::newRow("line and paragraph separators")
            << std::string("а\u2028б\u2029в") << std::string("а\u2028б\u2029в");
        QTest::newRow("emoji beyond the BMP")
            << std::string("Ива 🙂👩‍🏫") << std::string("Ива 🙂👩‍🏫");
        // The input holds "</", which the test forbids in the JSON, so the row passes only if the
        // writer spells it another way that parses back to the same characters.
        QTest::newRow("quotes, backslash, a script's end")
            << std::string(R"("\"</script><b>)") << std::string(R"("\"</script><b>)");
        QTest::newRow("a byte that is no UTF-8")
            << std::string("Ива\xff") << std::string("Ива\uFFFD");
        // ED A0 80 would decode to U+D800, which UTF-8 does not allow. Each of the three bytes
        // gives its own U+FFFD, not one for the whole sequence.
        QTest::newRow("an encoded lone surrogate")
            << std::string("а\xed\xa0\x80") << std::string("а\uFFFD\uFFFD\uFFFD");
        // D0 opens a two-byte letter whose second byte is missing, so the end of the text must
        // yield one U+FFFD.
        QTest::newRow("cut inside a letter") << std::string("Ив\xd0") << std::string("Ив\uFFFD");
        // C8, E2 and E0 are all lead bytes and none is followed by a continuation byte, so three
        // replacements are expected.
        QTest::newRow("Windows-1251")
            << std::string("\xc8\xe2\xe0") << std::string("\uFFFD\uFFFD\uFFFD");
    }
    void parsesBackAsTheText() {
        QFETCH(std::string, text);
        QFETCH(std::string, parsed);
        practice::Screen screen;
        screen.title = text;
        screen.body = text;
        screen.announcement = text;
        const std::string json = page_screen::ScreenJson(screen);
        // Nothing raw that JSON.parse or a script element would stop at.
        for (const char c : json) {
            // Where char is signed, the bytes of Cyrillic letters are negative and would fail the
            // comparison without the cast.
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20, json.c_str());
        }
        // JSON allows these two separators raw inside a string, but older JavaScript ends a line
        // at them in a string literal.
        QVERIFY(json.find("\u2028") == std::string::npos);
        QVERIFY(json.find("\u2029") == std::string::npos);
        QVERIFY(json.find("</") == std::string::npos);
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception, so the next check can print the text that failed.
        const nlohmann::json read = nlohmann::json::parse(json, nullptr, false);
        QVERIFY2(!read.is_discarded(), json.c_str());
        QCOMPARE(read.at("title").get<std::string>(), parsed);
        QCOMPARE(read.at("body").get<std::string>(), parsed);
        QCOMPARE(read.at("announcement").get<std::string>(), parsed);
    }

    // The end of a test names the pupil: a name the session takes reaches
    // the page whole.
    void endOfATestNamesThePupil() {
        practice::Setup setup;
        setup.title = "Посока";
        setup.rows = {20};
        // With a single question, the one right answer below is enough to reach Finished.
        setup.questionCount = 1;
        setup.mode = practice::Mode::Test;
        setup.date = "02.01.2027";
        practice::Session session(setup);
        const std::string name = "Ива 🙂\u2028Петрова, 6 б";
        // The name goes in first, with an empty answer; the answer for row 20 follows in a second
        // call.
        QVERIFY(session.enter({}, name));
        QVERIFY(session.enter(practice::RightAnswer(20)));
        QCOMPARE(session.screen().phase, practice::Phase::Finished);
        const nlohmann::json read =
            nlohmann::json::parse(page_screen::ScreenJson(session.screen()), nullptr, false);
        QVERIFY(!read.is_discarded());
        QVERIFY(read.at("body").get<std::string>().find(name) != std::string::npos);
    }

    // The page tells each phase and each focus apart by its name alone.
    void eachPhaseAndFocusByItsName_data() {
        QTest::addColumn<practice::Phase>("phase");
        QTest::addColumn<std::string>("phaseName");
        QTest::addColumn<practice::Focus::Target>("target");
        QTest::addColumn<std::string>("targetName");
        using practice::Phase;
        using Target = practice::Focus::Target;
        // Phase and target share a row only to save a second table. The test sets them
        // independently, so a pairing does not say which focus belongs to which phase.
        QTest::newRow("naming") << Phase::Naming << std::string("naming") << Target::Name
                                << std::string("name");
        QTest::newRow("finding") << Phase::Finding << std::string("finding") << Target::Word
                                 << std::string("word");
        QTest::newRow("asking") << Phase::Asking << std::string("asking") << Target::Option
                                << std::string("option");
        QTest::newRow("checked") << Phase::Checked << std::string("checked") << Target::Button
                                 << std::string("button");
        QTest::newRow("finished") << Phase::Finished << std::string("finished") << Target::Body
                                  << std::string("body");
    }
    void eachPhaseAndFocusByItsName() {
        QFETCH(practice::Phase, phase);
        QFETCH(std::string, phaseName);
        QFETCH(practice::Focus::Target, target);
        QFETCH(std::string, targetName);
        practice::Screen screen;
        screen.phase = phase;
        screen.focus.target = target;
        // Exceptions stay on here, so malformed JSON throws out of the test.
        const nlohmann::json read = nlohmann::json::parse(page_screen::ScreenJson(screen));
        QCOMPARE(read.at("phase").get<std::string>(), phaseName);
        QCOMPARE(read.at("focus").at("target").get<std::string>(), targetName);
    }

    // A sentence's words reach the page as the session shows them: each
    // word's own punctuation and quotes whole, per word its pick and its
    // sign, the word the groups ask and the one to focus.
    void sentenceAsTheSessionShowsIt() {
        practice::Screen screen;
        screen.phase = practice::Phase::Asking;
        screen.task = practice::Task::Sentences;
        screen.taskChoiceShown = true;
        // words, picked and wordSigns run in parallel, five entries each, matched by index.
        screen.words = {"„Тука", "е", "\"хубаво\"</b>,", "а", "там?"};
        screen.picked = {true, false, true, false, false};
        screen.wordsLocked = true;
        using practice::Sign;
        screen.wordSigns = {Sign::Right, Sign::None, Sign::Chosen, Sign::None, Sign::Right};
        // Counted from zero, so 4 is "там?". The focus below is on word 3, "а"; the two differ so
        // that swapping them would show.
        screen.askedWord = 4;
        screen.findingVerdict = "✗ Невярно.";
        screen.findingTone = practice::Tone::Wrong;
        screen.focus = {practice::Focus::Target::Word, practice::Group::Kind,
                        practice::Action::Check, 3};
        const nlohmann::json read = nlohmann::json::parse(page_screen::ScreenJson(screen));
        QCOMPARE(read.at("task").get<std::string>(), std::string("sentences"));
        QCOMPARE(read.at("taskChoiceShown").get<bool>(), true);
        QCOMPARE(read.at("words").get<std::vector<std::string>>(), screen.words);
        QCOMPARE(read.at("picked").get<std::vector<bool>>(), screen.picked);
        QCOMPARE(read.at("wordsLocked").get<bool>(), true);
        // Right reads as ✓, Chosen as ✗ and None as an empty string. The outer parentheses keep
        // the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(read.at("wordSigns").get<std::vector<std::string>>(),
                 (std::vector<std::string>{"✓", "", "✗", "", "✓"}));
        QCOMPARE(read.at("askedWord").get<int>(), 4);
        QCOMPARE(read.at("findingVerdict").get<std::string>(), screen.findingVerdict);
        QCOMPARE(read.at("findingTone").get<std::string>(), std::string("wrong"));
        QCOMPARE(read.at("focus").at("word").get<int>(), 3);
    }
};

QTEST_APPLESS_MAIN(ScreenJsonTest)
#include "screen_json_test.moc"
