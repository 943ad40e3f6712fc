/*
 * Tests a table of sentences whose adverbs are marked in the text: square brackets for a word to
 * be found, braces for a lexicon word that is not asked. Hand-written rows first pin down how a
 * marked sentence is split into words, stripped of its marks and matched to the lexicon. Later
 * slots walk the whole table and hold it to its own rules of marking, order and count. The last
 * large check reads the teachers' document back into lists by adverb and compares them with lists
 * built from the table. Throughout, an adverb is known by its row in lexicon::Adverbs, and a
 * negative row means no adverb.
 */
#include "lexicon/lexicon.h"
#include "sentences/sentences.h"

#include <QFile>
#include <QTest>

#include <map>
#include <set>
#include <string>

using namespace Qt::StringLiterals;
using sentences::Sentence;
using sentences::Word;

namespace {

// The length is passed along because a view need not end in a zero byte.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Ends the whole run on an unknown adverb. A misspelt expectation would otherwise turn into a
// negative row, which the tests also use for "no adverb", and could match by accident.
int row(std::string_view adverb) {
    const int found = lexicon::RowOf(adverb);
    if (found < 0) {
        qFatal("no adverb %s", std::string(adverb).c_str());
    }
    return found;
}

// A sentence's words as "text/adverb" (the lexicon's word), "text" for
// no adverb, joined by " | ".
QString shown(const std::vector<Word>& words) {
    QStringList parts;
    for (const Word& word : words) {
        QString part = QString::fromStdString(word.text);
        if (word.row >= 0) {
            part += u'/' + fromView(lexicon::Adverbs.at(static_cast<std::size_t>(word.row)).adverb);
        }
        parts << part;
    }
    return parts.join(u" | "_s);
}

// Works on UTF-8 bytes. 0xd0 and 0xd1 are the lead bytes of U+0400 to U+047F, where the Bulgarian
// letters lie, and no continuation byte has these values. Quotes and dashes such as „ or – begin
// with 0xe2 and so do not count as letters.
bool holdsLetter(std::string_view text) {
    for (const char sign : text) {
        const auto byte = static_cast<unsigned char>(sign);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == 0xd0 ||
            byte == 0xd1) {
            return true;
        }
    }
    return false;
}

// The sentence's pieces between spaces, marks kept.
std::vector<std::string_view> pieces(std::string_view marked) {
    std::vector<std::string_view> found;
    // The views found point into the caller's text, which must outlive them.
    while (!marked.empty()) {
        const std::size_t space = marked.find(' ');
        // A space at position 0 means an empty piece, from a doubled or leading space, and is
        // skipped. With no space left, substr takes all the rest.
        if (space != 0) {
            found.push_back(marked.substr(0, space));
        }
        // The last piece is removed by its size, because npos + 1 wraps to 0: nothing would be
        // removed and the loop would not end.
        marked.remove_prefix(space == std::string_view::npos ? marked.size() : space + 1);
    }
    return found;
}

// docs/sentences.md: for each adverb asked, its heading and its sentences,
// each with the reason under it where it has one; the adverbs left out.
struct TeachersList {
    QString text;
    // By adverb: its sentences' texts, each followed by its reason or "".
    std::map<QString, QStringList> sentencesOf;
};

// Reads the document line by line, keeping the adverb of the latest "### " heading. Each sentence
// adds two entries, its text and its reason, so the lists have the same shape as those built from
// the data.
TeachersList teachersList() {
    QFile file(QStringLiteral(SENTENCES_DOC));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", SENTENCES_DOC);
    }
    TeachersList list{QString::fromUtf8(file.readAll()), {}};
    QString adverb;
    for (const QString& line : list.text.split(u'\n')) {
        // A "## " heading closes the adverb's section, so that list items under it are not taken
        // for sentences. It does not match "### ", whose third character is another #.
        if (line.startsWith(u"## "_s)) {
            adverb.clear();
        } else if (line.startsWith(u"### "_s)) {
            // Only the part before the first dash is the adverb; what follows it in the heading is
            // dropped.
            adverb = line.mid(4).section(u" — "_s, 0, 0);
        } else if (!adverb.isEmpty() && line.startsWith(u"- "_s)) {
            // The empty string holds the place of the reason, which a sentence may lack.
            list.sentencesOf[adverb] << line.mid(2).remove(u"**"_s).trimmed() << QString();
        } else if (!adverb.isEmpty() && line.startsWith(u"  *"_s) && line.endsWith(u'*')) {
            // The reason replaces the empty string added with the sentence above it. mid(3) drops
            // the indent and the opening star, chopped(1) the closing one.
            list.sentencesOf[adverb].last() = line.mid(3).chopped(1);
        }
    }
    return list;
}

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name ending in _data has added,
// and QFETCH reads that row's columns by name.
class SentencesTest : public QObject {
    Q_OBJECT

private slots:
    void words_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("words");
        QTest::newRow("one adverb, full stop after another word")
            << u"[Там] е спирката."_s << u"Там/там | е | спирката."_s;
        QTest::newRow("comma and capital kept on the adverb")
            << u"[Сега,] щом звънне, излизаме."_s << u"Сега,/сега | щом | звънне, | излизаме."_s;
        QTest::newRow("quotes and dash around the words")
            << u"„[Тука] ли да седна?“ – попита тя."_s
            << u"„Тука/тук(а) | ли | да | седна?“ | – | попита | тя."_s;
        QTest::newRow("punctuation outside the mark")
            << u"Ела „[насам]“!"_s << u"Ела | „насам“!/насам"_s;
        QTest::newRow("two adverbs") << u"[Някога] [тук] е имало езеро."_s
                                     << u"Някога/някога | тук/тук(а) | е | имало | езеро."_s;
        QTest::newRow("a lexicon word in braces is no adverb")
            << u"{Колко} деца има [там]?"_s << u"Колко | деца | има | там?/там"_s;
        QTest::newRow("spaces doubled and at the ends")
            << u" [Кога]  започва? "_s << u"Кога/кога | започва?"_s;
    }
    void words() {
        QFETCH(QString, marked);
        QFETCH(QString, words);
        const std::string text = marked.toStdString();
        QCOMPARE(shown(sentences::Words(Sentence{text, ""})), words);
    }

    void text_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("text");
        QTest::newRow("square brackets") << u"[Там] е [тук]."_s << u"Там е тук."_s;
        QTest::newRow("braces and punctuation")
            << u"„{Колко} деца има [там]?“"_s << u"„Колко деца има там?“"_s;
    }
    void text() {
        QFETCH(QString, marked);
        QFETCH(QString, text);
        const std::string marks = marked.toStdString();
        QCOMPARE(QString::fromStdString(sentences::Text(Sentence{marks, ""})), text);
    }

    void rowOfWord_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("adverb");
        QTest::newRow("as the lexicon writes it") << u"там"_s << u"там"_s;
        QTest::newRow("capital") << u"Сега"_s << u"сега"_s;
        QTest::newRow("all capitals") << u"НАВСЯКЪДЕ"_s << u"навсякъде"_s;
        QTest::newRow("тук") << u"тук"_s << u"тук(а)"_s;
        QTest::newRow("Тука with a comma") << u"Тука,"_s << u"тук(а)"_s;
        QTest::newRow("low and high quotes") << u"„Къде“"_s << u"къде"_s;
        QTest::newRow("straight quotes") << u"\"Кога\""_s << u"кога"_s;
        QTest::newRow("brackets") << u"(тогава)"_s << u"тогава"_s;
        QTest::newRow("question and exclamation") << u"Накъде?!"_s << u"накъде"_s;
        QTest::newRow("ellipsis and colon") << u"…така:"_s << u"така"_s;
        QTest::newRow("semicolon") << u"иначе;"_s << u"иначе"_s;
        QTest::newRow("dashes") << u"—никога–"_s << u"никога"_s;
        // This word begins with the adverb тук, so a match of the beginning alone would be wrong.
        QTest::newRow("another word") << u"тукашен"_s << QString();
        QTest::newRow("adverb inside a longer word") << u"Натамък"_s << QString();
        // The lexicon joins two spellings in one entry. Text has тук or тука, and both lead to
        // that entry, but the entry's own spelling does not.
        QTest::newRow("the list's тук(а) is no word of text") << u"тук(а)"_s << QString();
        // Letters are compared by their codes, not by their look.
        QTest::newRow("a Latin a that looks Cyrillic") << u"тaм"_s << QString();
        QTest::newRow("punctuation alone") << u"–"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void rowOfWord() {
        QFETCH(QString, word);
        QFETCH(QString, adverb);
        // An empty adverb in the table stands for "not found", and row() must not be asked for it,
        // since it would end the run.
        const int expected = adverb.isEmpty() ? -1 : row(adverb.toStdString());
        QCOMPARE(sentences::RowOfWord(word.toStdString()), expected);
    }

    // Each sentence as the data's rules want it.
    void data_data() {
        QTest::addColumn<int>("index");
        const std::span<const Sentence> all = sentences::All();
        for (std::size_t index = 0; index < all.size(); ++index) {
            // The marked sentence names the row, so a failure shows at once which one broke a
            // rule.
            QTest::newRow(qPrintable(fromView(all[index].marked))) << static_cast<int>(index);
        }
    }
    // Takes the sentence piece by piece. A piece without a mark must not be a lexicon word, and a
    // marked one must be. The rows in square brackets are gathered in a set, for the checks on
    // repeats and on their number at the end.
    void data() {
        QFETCH(int, index);
        const Sentence& sentence = sentences::All()[static_cast<std::size_t>(index)];
        bool braces = false;
        std::set<int> rows;
        for (const std::string_view piece : pieces(sentence.marked)) {
            const std::size_t open = piece.find_first_of("[{");
            if (open == std::string_view::npos) {
                QVERIFY2(sentences::RowOfWord(piece) < 0,
                         qPrintable(fromView(piece) + u" is a lexicon word, unmarked"_s));
                continue;
            }
            // The closing mark must be of the same kind as the opening one and come after it in
            // the same piece.
            const char closing = piece[open] == '[' ? ']' : '}';
            const std::size_t close = piece.find(closing, open);
            QVERIFY2(close != std::string_view::npos, qPrintable(fromView(piece)));
            // Positions are in bytes. In „{Колко} the low quote takes three, so open is 3, close
            // is 14 and the inside is the ten bytes from 4.
            const std::string_view inside = piece.substr(open + 1, close - open - 1);
            // The mark holds the whole word and the word only.
            QVERIFY2(!holdsLetter(piece.substr(0, open)) && !holdsLetter(piece.substr(close + 1)),
                     qPrintable(fromView(piece)));
            const int found = sentences::RowOfWord(inside);
            // Puts the piece together as the pupil sees it, with the punctuation outside the mark.
            // It must lead to the same row as the marked word alone, or the word would be found
            // with its mark and lost without it.
            const std::string unmarked = std::string(piece.substr(0, open)) + std::string(inside) +
                                         std::string(piece.substr(close + 1));
            QVERIFY2(found >= 0 && sentences::RowOfWord(unmarked) == found,
                     qPrintable(fromView(piece) + u" is no lexicon word whole"_s));
            QVERIFY2(lexicon::Adverbs.at(static_cast<std::size_t>(found)).adverb != "защото",
                     qPrintable(fromView(piece)));
            if (closing == '}') {
                braces = true;
            } else {
                // Repeats are judged by row, not by spelling, so [тук] and [тука] in one sentence
                // would count as the same adverb. Words in braces are not entered here.
                QVERIFY2(rows.insert(found).second, "the same adverb twice");
            }
        }
        QVERIFY2(rows.size() == 1 || rows.size() == 2, "one or two adverbs to find");
        // Works both ways: a word in braces needs a reason, and a reason needs a word in braces.
        QCOMPARE(braces, !sentence.why.empty());
    }

    // Compares the texts without their marks and in lower case, so two entries that differ only in
    // what they mark still count as one sentence.
    void noSentenceTwice() {
        std::set<QString> seen;
        for (const Sentence& sentence : sentences::All()) {
            const QString text = QString::fromStdString(sentences::Text(sentence)).toLower();
            QVERIFY2(seen.insert(text).second, qPrintable(text));
        }
    }

    // Grouped by the first adverb, in the lexicon's order.
    void groupedInTheLexiconsOrder() {
        // Equal rows may follow each other, since an adverb has several sentences, but the row may
        // not fall. A sentence without an adverb keeps -1 and fails once an earlier one has set a
        // row of 0 or more.
        int before = -1;
        for (const Sentence& sentence : sentences::All()) {
            int first = -1;
            for (const Word& word : sentences::Words(sentence)) {
                if (word.row >= 0) {
                    first = word.row;
                    break;
                }
            }
            QVERIFY2(first >= before, qPrintable(fromView(sentence.marked)));
            before = first;
        }
    }

    void sentencesOfARow_data() {
        QTest::addColumn<QString>("adverb");
        QTest::addColumn<QString>("marked");
        QTest::newRow("first of two") << u"някога"_s << u"[Някога] [тук] е имало езеро."_s;
        QTest::newRow("second of two") << u"тук(а)"_s << u"[Някога] [тук] е имало езеро."_s;
        QTest::newRow("written тука") << u"тук(а)"_s << u"„[Тука] ли да седна?“ – попита Мария."_s;
    }
    // Checks both directions: the wanted sentence is among those found, and each sentence found
    // does hold the adverb. The indices must also come in rising order.
    void sentencesOfARow() {
        QFETCH(QString, adverb);
        QFETCH(QString, marked);
        const std::string wanted = marked.toStdString();
        const std::vector<int> found = sentences::SentencesOf(row(adverb.toStdString()));
        QVERIFY(std::is_sorted(found.begin(), found.end()));
        const auto hit = std::find_if(found.begin(), found.end(), [&](int index) {
            return sentences::All()[static_cast<std::size_t>(index)].marked == wanted;
        });
        QVERIFY2(hit != found.end(), qPrintable(marked));
        for (const int index : found) {
            bool holds = false;
            for (const Word& word :
                 sentences::Words(sentences::All()[static_cast<std::size_t>(index)])) {
                holds = holds || word.row == row(adverb.toStdString());
            }
            QVERIFY(holds);
        }
    }

    // Every adverb has its three sentences, or is left out with a reason and
    // has none.
    void everyAdverbAskedOrLeftOut_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < lexicon::RowCount; ++row) {
            QTest::newRow(qPrintable(fromView(lexicon::Adverbs[row].adverb)))
                << static_cast<int>(row);
        }
    }
    // Splits the lexicon in two. An adverb not listed as left out needs at least three sentences;
    // one that is listed must be there once, with a reason, and have no sentences.
    void everyAdverbAskedOrLeftOut() {
        QFETCH(int, row);
        int leftOut = 0;
        for (const sentences::LeftOut& left : sentences::LeftOutAdverbs()) {
            if (lexicon::RowOf(left.adverb) == row) {
                ++leftOut;
                QVERIFY(!left.why.empty());
            }
        }
        const std::size_t count = sentences::SentencesOf(row).size();
        if (leftOut == 0) {
            QVERIFY2(count >= 3, qPrintable(QString::number(count)));
        } else {
            QCOMPARE(leftOut, 1);
            QCOMPARE(count, 0u);
        }
    }

    void leftOutAreLexiconWords() {
        for (const sentences::LeftOut& left : sentences::LeftOutAdverbs()) {
            QVERIFY2(lexicon::RowOf(left.adverb) >= 0, qPrintable(fromView(left.adverb)));
        }
        // School grammar calls it a conjunction: never asked in a sentence.
        const auto left = sentences::LeftOutAdverbs();
        QVERIFY(std::any_of(left.begin(), left.end(),
                            [](const sentences::LeftOut& out) { return out.adverb == "защото"; }));
    }

    // The teachers' list holds each adverb's sentences as the pupils see
    // them, with the reasons, and nothing else.
    void teachersListIsTrueToTheData() {
        const TeachersList list = teachersList();
        std::map<QString, QStringList> expected;
        for (std::size_t row = 0; row < lexicon::RowCount; ++row) {
            for (const int index : sentences::SentencesOf(static_cast<int>(row))) {
                const Sentence& sentence = sentences::All()[static_cast<std::size_t>(index)];
                // A sentence with two adverbs is entered under both. An adverb without sentences
                // gets no key at all, which the comparison of sizes below relies on.
                expected[fromView(lexicon::Adverbs[row].adverb)]
                    << QString::fromStdString(sentences::Text(sentence)) << fromView(sentence.why);
            }
        }
        for (const auto& [adverb, texts] : expected) {
            const auto found = list.sentencesOf.find(adverb);
            QVERIFY2(found != list.sentencesOf.end(), qPrintable(adverb));
            // Order counts here: sentences and reasons must stand in the document as they do in
            // the data.
            QVERIFY2(found->second == texts,
                     qPrintable(adverb + u": "_s + found->second.join(u" / "_s)));
        }
        // No heading for an adverb the data does not ask.
        QCOMPARE(list.sentencesOf.size(), expected.size());
        // Left-out adverbs are looked up in the raw text, as whole list items with the adverb in
        // bold.
        for (const sentences::LeftOut& left : sentences::LeftOutAdverbs()) {
            const QString line =
                u"- **"_s + fromView(left.adverb) + u"** — "_s + fromView(left.why);
            QVERIFY2(list.text.contains(line), qPrintable(line));
        }
        int withTwo = 0;
        for (const Sentence& sentence : sentences::All()) {
            const std::vector<Word> words = sentences::Words(sentence);
            // The comparison gives 0 or 1, so withTwo grows by one for a sentence with exactly two
            // adverbs.
            withTwo += std::count_if(words.begin(), words.end(),
                                     [](const Word& word) { return word.row >= 0; }) == 2;
        }
        // The document states both totals in words, so adding or removing a sentence means
        // changing that line too.
        const QString counts =
            u"Изреченията са %1; в %2 от тях"_s.arg(sentences::All().size()).arg(withTwo);
        QVERIFY2(list.text.contains(counts), qPrintable(counts));
    }

    // Rows on both sides of the valid range give an empty list, and so does a valid row whose
    // adverb is left out.
    void noSentencesForNoRow() {
        QVERIFY(sentences::SentencesOf(-1).empty());
        QVERIFY(sentences::SentencesOf(static_cast<int>(lexicon::RowCount)).empty());
        QVERIFY(sentences::SentencesOf(row("защото")).empty());
    }
};

// Runs on a core application, so no display is needed.
QTEST_GUILESS_MAIN(SentencesTest)
#include "sentences_test.moc"
