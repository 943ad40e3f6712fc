// The lesson's dialog as plain C++: what a teacher's steps make of the
// ticks, the count, the page address and the message line. Each case is a
// list of steps, as a teacher takes them:
//   "+насам" ticks, "-насам" unticks, "всички за посока" presses a pick,
//   "нито едно" unticks all, "title=…", "count=N", "test", "exercise",
//   "address=…", "school=…" (the address the school set for the computer),
//   "attempt" (a save or a start), "address?" (the address field left),
//   "say=…" (a face's own note).

#include "lesson/editor.h"
#include "lesson/picks.h"
#include "lexicon/lexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;
using lesson::Field;

// addColumn refuses at compile time a type that Qt's meta-type system does not know, so both
// lesson enums are declared here, ahead of the tables and the QFETCH calls that use them.
Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(lesson::PageKind)

namespace {

// Tests name adverbs by word and turn them into table rows here. A word the lexicon lacks gives a
// negative row. Stopping the whole run at once keeps that number from being ticked or used as an
// index, and names the misspelt word.
int row(const QString& word) {
    const int found = lesson::RowOfWord(word.toStdString());
    if (found < 0) {
        qFatal("no adverb %s", qPrintable(word));
    }
    return found;
}

// Turns one step of text into one call on the editor. The tests are tried in order: the first
// character for a tick or an untick, fixed words and "name=" prefixes next, and the label of a
// pick last. "+насам" thus becomes tick(row of насам, true), and "-насам" the same call with
// false.
void take(lesson::Editor& editor, const QString& step) {
    const auto value = [&step] {
        // Section 1 runs from the first "=" to the end of the step, so a value may itself hold an
        // "=". "address=" gives an empty value, which is how a step empties a field.
        return step.section(u'=', 1).toStdString();
    };
    if (step.startsWith(u'+') || step.startsWith(u'-')) {
        editor.tick(row(step.mid(1)), step.startsWith(u'+'));
    } else if (step == u"нито едно"_s) {
        editor.untickAll();
    } else if (step.startsWith(u"title="_s)) {
        editor.setTitle(value());
    } else if (step.startsWith(u"count="_s)) {
        // toInt gives 0 for text that is no number, so a mistyped count step behaves like
        // "count=0" and does not stop the run.
        editor.setCount(step.section(u'=', 1).toInt());
    } else if (step == u"test"_s || step == u"exercise"_s) {
        editor.setMode(step == u"test"_s ? practice::Mode::Test : practice::Mode::Exercise);
    } else if (step == u"sentences"_s || step == u"words"_s) {
        editor.setTask(step == u"sentences"_s ? practice::Task::Sentences : practice::Task::Words);
    } else if (step.startsWith(u"address="_s)) {
        editor.setPageAddress(value());
    } else if (step.startsWith(u"school="_s)) {
        editor.setSchoolPageAddress(value());
    } else if (step == u"attempt"_s) {
        editor.attempt();
    } else if (step == u"address?"_s) {
        editor.leaveAddress();
    } else if (step.startsWith(u"say="_s)) {
        editor.say(value());
    } else {
        // What no branch above took must be the full label of a pick. The return on a match is
        // what keeps a good step from the qFatal below, which stops the run so that a mistyped
        // step cannot pass unnoticed.
        for (const lesson::Pick& pick : lesson::Picks()) {
            if (QString::fromStdString(pick.text) == step) {
                editor.tickAll(pick.rows);
                return;
            }
        }
        qFatal("no step %s", qPrintable(step));
    }
}

// Plays the steps in order on a fresh editor, so no case sees what another one left behind. It
// hands back the editor as the last step leaves it; what happened in between shows only through
// that final state.
lesson::Editor after(const QStringList& steps) {
    lesson::Editor editor;
    for (const QString& step : steps) {
        take(editor, step);
    }
    return editor;
}

// Turns rows back into words, so that a failed comparison prints adverbs rather than numbers. The
// rows are used as indexes without a check, and must come from an editor that was filled through
// row or the picks.
QStringList words(const std::vector<int>& rows) {
    QStringList list;
    for (const int each : rows) {
        list.append(QString::fromUtf8(lexicon::Adverbs[static_cast<std::size_t>(each)].adverb));
    }
    return list;
}

const QString Page = u"https://school.example/bel-adverbs.html"_s;

} // namespace

class LessonEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot of the same name with "_data" first to fill a table, then runs the
    // test once for each row of it. A test that is renamed must take its "_data" slot along, or
    // its QFETCH finds no columns.
    void ticksKeepTheTeachersOrder_data();
    void ticksKeepTheTeachersOrder();
    void countFollowsTheTicksUntilSetLower_data();
    void countFollowsTheTicksUntilSetLower();
    void pageAddressKinds_data();
    void pageAddressKinds();
    void messagesNameTheFieldAndGoWhenMended_data();
    void messagesNameTheFieldAndGoWhenMended();
    void anEmptiedAddressTakesTheSchoolsBack_data();
    void anEmptiedAddressTakesTheSchoolsBack();
    void knowsWhatIsUnsaved();
    void offersTheTaskForAnExercise();
};

void LessonEditorTest::ticksKeepTheTeachersOrder_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    // "тук(а)" is ticked before two words that come ahead of it in the alphabet, so an editor that
    // sorted its ticks would fail here.
    QTest::newRow("as ticked") << QStringList{u"+тук(а)"_s, u"+всякак"_s, u"+всякога"_s}
                               << QStringList{u"тук(а)"_s, u"всякак"_s, u"всякога"_s};
    // Unticking removes the row and ticking again appends it: насам, натам becomes натам, and then
    // натам, насам. The old place is not remembered.
    QTest::newRow("unticked leaves, ticked again comes last")
        << QStringList{u"+насам"_s, u"+натам"_s, u"-насам"_s, u"+насам"_s}
        << QStringList{u"натам"_s, u"насам"_s};
    // A second tick of a ticked row must change nothing, since a lesson that names a row twice is
    // refused by lesson::Check.
    QTest::newRow("ticked twice is once")
        << QStringList{u"+насам"_s, u"+насам"_s} << QStringList{u"насам"_s};
    // The pick holds seven adverbs and натам is already ticked, so six are appended in the pick's
    // own order. With сега and натам in front that makes eight.
    QTest::newRow("a pick keeps what was ticked in its place")
        << QStringList{u"+сега"_s, u"+натам"_s, u"всички за посока"_s}
        << QStringList{u"сега"_s,     u"натам"_s,    u"навсякъде"_s, u"накъде"_s,
                       u"наникъде"_s, u"нанякъде"_s, u"насам"_s,     u"откъдето"_s};
    QTest::newRow("none") << QStringList{u"всички за време"_s, u"нито едно"_s} << QStringList{};
}

void LessonEditorTest::ticksKeepTheTeachersOrder() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    const lesson::Editor editor = after(steps);
    // The order is read twice, from the ticks and from the lesson built out of them, because the
    // file and the link are made from the lesson and must not reorder it.
    QCOMPARE(words(editor.ticked()), order);
    QCOMPARE(words(editor.current().rows), order);
}

void LessonEditorTest::countFollowsTheTicksUntilSetLower_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("countOf");
    // Never "1 от 0".
    QTest::newRow("nothing ticked") << QStringList{} << 0 << 0 << u"от 0"_s;
    // The pick ticks seven adverbs. No count was set, so the count goes along to 7, and the
    // minimum rises from 0 to 1 as soon as something is ticked.
    QTest::newRow("all ticked") << QStringList{u"всички за време"_s} << 7 << 1 << u"от 7"_s;
    // Setting 5 of 7 is a choice of the teacher's. The second pick brings the ticks to 14, yet the
    // count stays at 5 and only the "от 14" beside it moves.
    QTest::newRow("fewer stays fewer as more are ticked")
        << QStringList{u"всички за време"_s, u"count=5"_s, u"всички за начин"_s} << 5 << 1
        << u"от 14"_s;
    // Setting the count to the number of ticks ends that choice: after 5 and then 7 of 7, one more
    // tick takes the count to 8 rather than leaving it at 7.
    QTest::newRow("fewer, then as many as ticked, follows again")
        << QStringList{u"всички за време"_s, u"count=5"_s, u"count=7"_s, u"+насам"_s} << 8 << 1
        << u"от 8"_s;
    // A count above the ticks is cut to them: 9 asked with two ticked becomes 2.
    QTest::newRow("no more than ticked")
        << QStringList{u"+как"_s, u"+сега"_s, u"count=9"_s} << 2 << 1 << u"от 2"_s;
    // With something ticked the lowest count is 1, so a 0 is raised to 1.
    QTest::newRow("at least one") << QStringList{u"+как"_s, u"+сега"_s, u"count=0"_s} << 1 << 1
                                  << u"от 2"_s;
    // Seven are ticked and 5 is set, then three are unticked. Four remain, so the count has to
    // come down from 5 to 4, or the lesson would ask more than it holds.
    QTest::newRow("unticked below fewer")
        << QStringList{u"всички за време"_s, u"count=5"_s, u"-сега"_s, u"-кога"_s, u"-никога"_s}
        << 4 << 1 << u"от 4"_s;
    // Clearing the ticks brings the count to 0. It must not stick there, nor at 1: the two ticks
    // that follow take it to 2.
    QTest::newRow("all unticked, then follows again")
        << QStringList{u"всички за време"_s, u"count=5"_s, u"нито едно"_s, u"+как"_s, u"+сега"_s}
        << 2 << 1 << u"от 2"_s;
}

void LessonEditorTest::countFollowsTheTicksUntilSetLower() {
    QFETCH(QStringList, steps);
    QFETCH(int, count);
    QFETCH(int, minimum);
    QFETCH(QString, countOf);
    const lesson::Editor editor = after(steps);
    // The count shown and the count in the lesson must agree, since it is the lesson that gets
    // saved and linked.
    QCOMPARE(editor.count(), count);
    QCOMPARE(editor.current().questionCount, count);
    QCOMPARE(editor.countMinimum(), minimum);
    // The maximum has no column of its own, being the number of ticks in each case. The cast is
    // there because QCOMPARE wants both sides of one type.
    QCOMPARE(editor.countMaximum(), static_cast<int>(editor.ticked().size()));
    QCOMPARE(QString::fromStdString(editor.countOf()), countOf);
}

void LessonEditorTest::pageAddressKinds_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<lesson::PageKind>("kind");
    using lesson::PageKind;
    QTest::newRow("https") << Page << PageKind::Web;
    // The scheme is matched without regard to case.
    QTest::newRow("http, capitals") << u"HTTP://school.example/a.html"_s << PageKind::Web;
    QTest::newRow("host alone") << u"https://school.example"_s << PageKind::Web;
    // The editor gets this address with its spaces still on. The test trims only what it hands to
    // KindOfPage and Link, so the editor has to leave the spaces out by itself for the two links
    // to match.
    QTest::newRow("spaces around") << u"  https://school.example/  "_s << PageKind::Web;
    // A page on the computer's own disk is a kind apart: it gives a link, but not one to show to
    // the class. Cyrillic letters in the path are allowed.
    QTest::newRow("file") << u"file:///home/ива/bel-adverbs.html"_s << PageKind::File;
    QTest::newRow("no scheme") << u"school.example/bel-adverbs.html"_s << PageKind::None;
    // Three slashes leave the host empty, and in the next case a port stands without a host. A
    // scheme alone is not enough for a web page.
    QTest::newRow("no host") << u"https:///bel-adverbs.html"_s << PageKind::None;
    QTest::newRow("port alone") << u"https://:8080/"_s << PageKind::None;
    // A space or a double quote cannot stand unencoded in a URL, and either one makes the whole
    // address unfit.
    QTest::newRow("space inside") << u"https://school example/"_s << PageKind::None;
    QTest::newRow("quote") << u"https://school.example/\"a"_s << PageKind::None;
    QTest::newRow("file without path") << u"file://"_s << PageKind::None;
    // Schemes other than http, https and file give no kind, and so no link is built from them.
    QTest::newRow("another scheme") << u"ftp://school.example/"_s << PageKind::None;
    QTest::newRow("script") << u"javascript:alert(1)"_s << PageKind::None;
}

// A link only from a page that can be one, and the projector only for one a
// phone can open.
void LessonEditorTest::pageAddressKinds() {
    QFETCH(QString, address);
    QFETCH(lesson::PageKind, kind);
    QCOMPARE(lesson::KindOfPage(address.trimmed().toStdString()), kind);
    // The title and the one tick make the lesson itself fit, which leaves the address as the only
    // thing that can stop the link.
    lesson::Editor editor = after({u"title=Посока"_s, u"+насам"_s, u"address="_s + address});
    // The kind settles three answers. Web gives a link, may be shown to the class and has no
    // fault; File gives a link and no fault but may not be shown; None gives no link and nothing
    // to show, and reports a fault.
    QCOMPARE(editor.pupilsLink().empty(), kind == lesson::PageKind::None);
    QCOMPARE(editor.canShowToClass(), kind == lesson::PageKind::Web);
    QCOMPARE(editor.addressFault().has_value(), kind == lesson::PageKind::None);
    if (kind != lesson::PageKind::None) {
        QCOMPARE(editor.pupilsLink(),
                 lesson::Link(address.trimmed().toStdString(), editor.current()));
    }
    // Nothing ticked: no lesson, no link.
    take(editor, u"нито едно"_s);
    // This holds for a good address too: a link needs both a page and a lesson that is fit.
    QVERIFY(editor.pupilsLink().empty());
    QVERIFY(!editor.canShowToClass());
}

void LessonEditorTest::messagesNameTheFieldAndGoWhenMended_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("field");
    const QString noTitle = u"Урокът няма заглавие."_s;
    const QString noAdverb = u"В урока няма нито едно наречие."_s;
    // An empty message comes with Field::Message in this table; a fault comes with the field that
    // has to be mended.
    QTest::newRow("no title") << QStringList{u"+насам"_s, u"attempt"_s} << noTitle << Field::Title;
    QTest::newRow("spaces are no title")
        << QStringList{u"+насам"_s, u"title=   "_s, u"attempt"_s} << noTitle << Field::Title;
    // The message goes at the change that mends it, without a second attempt.
    QTest::newRow("title mended") << QStringList{u"+насам"_s, u"attempt"_s, u"title=Посока"_s}
                                  << QString() << Field::Message;
    // Title and adverbs are both missing here. One fault is said at a time, and the title comes
    // first.
    QTest::newRow("title first") << QStringList{u"attempt"_s} << noTitle << Field::Title;
    QTest::newRow("no adverb") << QStringList{u"title=Посока"_s, u"attempt"_s} << noAdverb
                               << Field::Adverbs;
    QTest::newRow("adverbs mended by a pick")
        << QStringList{u"title=Посока"_s, u"attempt"_s, u"всички за посока"_s} << QString()
        << Field::Message;
    // The title mended, the adverbs still missing: the line said is gone;
    // the next attempt says the next.
    QTest::newRow("another fault now")
        << QStringList{u"attempt"_s, u"title=Посока"_s} << QString() << Field::Message;
    // Neither the switch to a test nor a new title ticks an adverb, so the message has to outlive
    // both changes.
    QTest::newRow("stays while not mended")
        << QStringList{u"title=Посока"_s, u"attempt"_s, u"test"_s, u"title=Наречия за посока"_s}
        << noAdverb << Field::Adverbs;
    QTest::newRow("title on two lines")
        << QStringList{u"title=а\nб"_s, u"+насам"_s, u"attempt"_s}
        << u"Заглавието на урока трябва да е на един ред."_s << Field::Title;
    QTest::newRow("fit lesson, nothing said")
        << QStringList{u"title=Посока"_s, u"+насам"_s, u"attempt"_s} << QString() << Field::Message;
    const QString noSentences =
        u"За избраните наречия няма изречения: изберете задача „Думи“ или други наречия."_s;
    // Shared start of three cases: защото has no sentences, so the attempt at its end fails. The
    // cases below each add the one step that mends it.
    const QStringList because{u"title=Защо"_s, u"+защото"_s, u"sentences"_s, u"attempt"_s};
    QTest::newRow("sentences for an adverb without any")
        << because << noSentences << Field::Adverbs;
    // One ticked adverb with a sentence is enough, even though защото stays ticked.
    QTest::newRow("sentences, an adverb with some ticked")
        << because + QStringList{u"+там"_s} << QString() << Field::Message;
    QTest::newRow("sentences, back to words")
        << because + QStringList{u"words"_s} << QString() << Field::Message;
    // A test asks words: its sentences' choice waits for an exercise.
    QTest::newRow("sentences, a test")
        << because + QStringList{u"test"_s} << QString() << Field::Message;
    // The sentences chosen before the switch to a test are remembered, so after the switch back
    // the attempt fails as if there had been no test between.
    QTest::newRow("sentences, a test again an exercise")
        << QStringList{u"title=Защо"_s, u"+защото"_s,  u"sentences"_s,
                       u"test"_s,       u"exercise"_s, u"attempt"_s}
        << noSentences << Field::Adverbs;
    const QString address = u"Адресът на уеб страницата трябва да започва с „https://“ или "
                            u"„http://“ и името на сайта (или с „file:“ за страница на този "
                            u"компютър)."_s;
    // The address is judged when its field is left, not at an attempt to save or start.
    QTest::newRow("address") << QStringList{u"address=school"_s, u"address?"_s} << address
                             << Field::PageAddress;
    QTest::newRow("address mended")
        << QStringList{u"address=school"_s, u"address?"_s, u"address="_s + Page} << QString()
        << Field::Message;
    // An emptied field counts as mended: a lesson can do without a page address.
    QTest::newRow("address emptied")
        << QStringList{u"address=school"_s, u"address?"_s, u"address="_s} << QString()
        << Field::Message;
    QTest::newRow("fit address, nothing said")
        << QStringList{u"address="_s + Page, u"address?"_s} << QString() << Field::Message;
    // A change to the lesson does not mend the address, so its message stays.
    QTest::newRow("address still wrong as the lesson changes")
        << QStringList{u"address=school"_s, u"address?"_s, u"title=Посока"_s} << address
        << Field::PageAddress;
    const QString schoolBack = u"Полето беше празно: върнат е адресът, зададен от училището за "
                               u"всички на този компютър."_s;
    // Leaving the emptied field puts the school's address back, and the message tells the teacher
    // so. It names the address field although nothing is wrong there.
    QTest::newRow("emptied with a school's address")
        << QStringList{u"school="_s + Page, u"address=https://other.example/"_s, u"address="_s,
                       u"address?"_s}
        << schoolBack << Field::PageAddress;
    // Unlike a fault, this notice is gone at the next change of any kind, here a new title.
    QTest::newRow("the school's address said once")
        << QStringList{u"school="_s + Page, u"address="_s, u"address?"_s, u"title=Посока"_s}
        << QString() << Field::Message;
    // The school's address fills only an empty field; a teacher's own fit address is kept in
    // silence.
    QTest::newRow("a teacher's own address over the school's")
        << QStringList{u"school="_s + Page, u"address=https://other.example/"_s, u"address?"_s}
        << QString() << Field::Message;
    // A note given by the caller belongs to no field, so Field::Message here comes with text.
    QTest::newRow("a note") << QStringList{u"say=Урокът е записан."_s} << u"Урокът е записан."_s
                            << Field::Message;
    // What was saved is no longer what the dialog shows.
    QTest::newRow("a note goes with the next change")
        << QStringList{u"say=Урокът е записан."_s, u"+насам"_s} << QString() << Field::Message;
}

void LessonEditorTest::anEmptiedAddressTakesTheSchoolsBack_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("address");
    const QString own = u"https://other.example/"_s;
    // The expected address is the one the field holds after the last step. "address=" empties it,
    // and "address?" is the moment at which the school's may come back.
    QTest::newRow("emptied, left")
        << QStringList{u"school="_s + Page, u"address="_s + own, u"address="_s, u"address?"_s}
        << Page;
    // Not while the teacher is still typing in the field.
    QTest::newRow("emptied, not yet left")
        << QStringList{u"school="_s + Page, u"address="_s + own, u"address="_s} << QString();
    QTest::newRow("own address kept")
        << QStringList{u"school="_s + Page, u"address="_s + own, u"address?"_s} << own;
    // Without a school's address there is nothing to put back, and the field stays empty.
    QTest::newRow("no school's address")
        << QStringList{u"address="_s + own, u"address="_s, u"address?"_s} << QString();
}

void LessonEditorTest::anEmptiedAddressTakesTheSchoolsBack() {
    QFETCH(QStringList, steps);
    QFETCH(QString, address);
    const lesson::Editor editor = after(steps);
    QCOMPARE(QString::fromStdString(editor.pageAddress()), address);
}

void LessonEditorTest::messagesNameTheFieldAndGoWhenMended() {
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(Field, field);
    const lesson::Editor editor = after(steps);
    // Only the message after the last step is looked at, so a row proves that a message went away
    // by ending in the step that mends it.
    QCOMPARE(QString::fromStdString(editor.message()), message);
    QCOMPARE(editor.messageField(), field);
}

void LessonEditorTest::knowsWhatIsUnsaved() {
    // One editor goes through the whole test, and each part starts from the state the part before
    // it left; the steps cannot be moved around freely.
    lesson::Editor editor;
    QVERIFY(!editor.hasUnsavedChanges());
    take(editor, u"title= "_s);
    // Spaces alone are nothing a teacher would lose.
    QVERIFY(!editor.hasUnsavedChanges());
    const lesson::Lesson opened{
        "Посока", {row(u"натам"_s), row(u"насам"_s)}, practice::Mode::Test, 1};
    // Loading also sets the state that hasUnsavedChanges compares with and that revert goes back
    // to.
    editor.load(opened);
    QVERIFY(!editor.hasUnsavedChanges());
    QCOMPARE(editor.current(), opened);
    // Loaded with fewer asked: fewer stays as more are ticked.
    take(editor, u"+накъде"_s);
    // One question of two was loaded, which counts as set lower: the third tick leaves the count
    // at 1.
    QCOMPARE(editor.count(), 1);
    QVERIFY(editor.hasUnsavedChanges());
    editor.revert();
    QCOMPARE(editor.current(), opened);
    QVERIFY(!editor.hasUnsavedChanges());
    take(editor, u"exercise"_s);
    QVERIFY(editor.hasUnsavedChanges());
    // Saving moves the point of return. The lesson was loaded as a test and saved as an exercise,
    // so the revert further down ends at the exercise, not at the test that was loaded.
    editor.markSaved();
    QVERIFY(!editor.hasUnsavedChanges());
    take(editor, u"test"_s);
    editor.revert();
    QCOMPARE(editor.mode(), practice::Mode::Exercise);
    // Direction taken as place is part of the lesson, loaded and kept.
    editor.setDirectionAsPlace(true);
    QVERIFY(editor.hasUnsavedChanges());
    QVERIFY(editor.current().directionAsPlace);
    editor.revert();
    QVERIFY(!editor.directionAsPlace());
    lesson::Lesson textbook = opened;
    textbook.directionAsPlace = true;
    // Loading puts the new lesson in place of both the current state and the one to go back to,
    // whatever was there before.
    editor.load(textbook);
    QVERIFY(editor.directionAsPlace());
    QCOMPARE(editor.current(), textbook);
}

// The task is the lesson's, offered for an exercise only: a test's lesson
// asks words, and the sentences chosen come back with an exercise.
void LessonEditorTest::offersTheTaskForAnExercise() {
    lesson::Editor editor = after({u"title=Т"_s, u"+там"_s, u"sentences"_s});
    QVERIFY(editor.taskOffered());
    QCOMPARE(editor.current().task, practice::Task::Sentences);
    QVERIFY(editor.hasUnsavedChanges());
    take(editor, u"test"_s);
    QVERIFY(!editor.taskOffered());
    // While a test is chosen the editor reports words, though the teacher's choice of sentences is
    // kept aside for the exercise.
    QCOMPARE(editor.task(), practice::Task::Words);
    QCOMPARE(editor.current().task, practice::Task::Words);
    // Check refuses a test of sentences, so a lesson that still carried the hidden choice would
    // fail here. An empty string means fit.
    QCOMPARE(lesson::Check(editor.current()), std::string());
    take(editor, u"exercise"_s);
    QCOMPARE(editor.current().task, practice::Task::Sentences);
    // The link carries it.
    take(editor, u"address="_s + Page);
    // The link is cut at its "#", which stays on the fragment because ReadLinkFragment refuses one
    // without it.
    const auto read =
        lesson::ReadLinkFragment(editor.pupilsLink().substr(editor.pupilsLink().find('#')));
    // std::get throws if the fragment was read as a mistake, which fails the test as well.
    QCOMPARE(std::get<lesson::Lesson>(read).task, practice::Task::Sentences);
    // Loaded, kept and reverted to.
    const lesson::Lesson opened{"Изречения", {row(u"там"_s)}, practice::Mode::Exercise,
                                1,           false,           practice::Task::Sentences};
    editor.load(opened);
    QCOMPARE(editor.task(), practice::Task::Sentences);
    QVERIFY(!editor.hasUnsavedChanges());
    take(editor, u"words"_s);
    QVERIFY(editor.hasUnsavedChanges());
    editor.revert();
    QCOMPARE(editor.current(), opened);
}

// The guiless main makes a core application without windows, so the test needs no display. The moc
// file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(LessonEditorTest)
#include "lesson_editor_test.moc"
