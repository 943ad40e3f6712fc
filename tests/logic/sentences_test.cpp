#include "lexicon/lexicon.h"
#include "sentences/sentences.h"

#include <QTest>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using sentences::Sentence;
using sentences::Word;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    while (!marked.empty()) {
        const std::size_t space = marked.find(' ');
        if (space != 0) {
            found.push_back(marked.substr(0, space));
        }
        marked.remove_prefix(space == std::string_view::npos ? marked.size() : space + 1);
    }
    return found;
}

} // namespace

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
        QTest::newRow("another word") << u"тукашен"_s << QString();
        QTest::newRow("adverb inside a longer word") << u"Натамък"_s << QString();
        QTest::newRow("the list's тук(а) is no word of text") << u"тук(а)"_s << QString();
        QTest::newRow("a Latin a that looks Cyrillic") << u"тaм"_s << QString();
        QTest::newRow("punctuation alone") << u"–"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void rowOfWord() {
        QFETCH(QString, word);
        QFETCH(QString, adverb);
        const int expected = adverb.isEmpty() ? -1 : row(adverb.toStdString());
        QCOMPARE(sentences::RowOfWord(word.toStdString()), expected);
    }

    // Each sentence as the data's rules want it.
    void data_data() {
        QTest::addColumn<int>("index");
        const std::span<const Sentence> all = sentences::All();
        for (std::size_t index = 0; index < all.size(); ++index) {
            QTest::newRow(qPrintable(fromView(all[index].marked))) << static_cast<int>(index);
        }
    }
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
            const char closing = piece[open] == '[' ? ']' : '}';
            const std::size_t close = piece.find(closing, open);
            QVERIFY2(close != std::string_view::npos, qPrintable(fromView(piece)));
            const std::string_view inside = piece.substr(open + 1, close - open - 1);
            // The mark holds the whole word and the word only.
            QVERIFY2(!holdsLetter(piece.substr(0, open)) && !holdsLetter(piece.substr(close + 1)),
                     qPrintable(fromView(piece)));
            const int found = sentences::RowOfWord(inside);
            const std::string unmarked = std::string(piece.substr(0, open)) + std::string(inside) +
                                         std::string(piece.substr(close + 1));
            QVERIFY2(found >= 0 && sentences::RowOfWord(unmarked) == found,
                     qPrintable(fromView(piece) + u" is no lexicon word whole"_s));
            QVERIFY2(lexicon::Adverbs.at(static_cast<std::size_t>(found)).adverb != "защото",
                     qPrintable(fromView(piece)));
            if (closing == '}') {
                braces = true;
            } else {
                QVERIFY2(rows.insert(found).second, "the same adverb twice");
            }
        }
        QVERIFY2(rows.size() == 1 || rows.size() == 2, "one or two adverbs to find");
        QCOMPARE(braces, !sentence.why.empty());
    }

    void noSentenceTwice() {
        std::set<QString> seen;
        for (const Sentence& sentence : sentences::All()) {
            const QString text = QString::fromStdString(sentences::Text(sentence)).toLower();
            QVERIFY2(seen.insert(text).second, qPrintable(text));
        }
    }

    // Grouped by the first adverb, in the lexicon's order.
    void groupedInTheLexiconsOrder() {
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

    void noSentencesForNoRow() {
        QVERIFY(sentences::SentencesOf(-1).empty());
        QVERIFY(sentences::SentencesOf(static_cast<int>(lexicon::RowCount)).empty());
        QVERIFY(sentences::SentencesOf(row("защото")).empty());
    }
};

QTEST_GUILESS_MAIN(SentencesTest)
#include "sentences_test.moc"
