/*
 * Checks the adverb table and the lookups built on it, using Qt Test. Some tests walk the table
 * directly for spelling, order and length, while others pin chosen rows and the frequency of each
 * code. The column texts are then compared with the table cell by cell, so the two views must
 * agree on row order. The last tests cover the two word lookups, a lenient one for written words
 * and an exact one, and the column bounds. Row numbers are written out as literals, so inserting
 * or moving an adverb means updating them.
 */
#include "lexicon/lexicon.h"

#include <QString>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;
using lexicon::Adverbs;

namespace {

// Passes the view's length explicitly, so the conversion doesn't depend on a terminating null. The
// result counts UTF-16 units, one per Cyrillic letter, where UTF-8 takes two bytes.
QString adverbAt(std::size_t row) {
    const std::string_view adverb = Adverbs.at(row).adverb;
    return QString::fromUtf8(adverb.data(), static_cast<qsizetype>(adverb.size()));
}

// Position in the Bulgarian alphabet; the brackets of "тук(а)" sort first.
const QString Alphabet = u"()абвгдежзийклмнопрстуфхцчшщъьюя"_s;

// Strictly less, so equal words give false and a duplicate neighbour fails the order test. "насам"
// precedes "натам" because с has index 19 and т has 20. A character outside Alphabet would get -1
// and sort before everything.
bool alphabeticallyBefore(const QString& left, const QString& right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(),
        [](QChar a, QChar b) { return Alphabet.indexOf(a) < Alphabet.indexOf(b); });
}

} // namespace

class LexiconTest : public QObject {
    Q_OBJECT

private slots:
    void adverbsAreLowerCaseCyrillicInAlphabeticalOrder() {
        for (std::size_t row = 0; row < Adverbs.size(); ++row) {
            const QString adverb = adverbAt(row);
            QVERIFY2(adverb.size() >= 3 && adverb.size() <= 9, qPrintable(adverb));
            for (const QChar letter : adverb) {
                const bool bracket = letter == u'(' || letter == u')';
                // Brackets are accepted in the last row only. Checking membership here also means
                // both words have known letters by the time they are compared below.
                QVERIFY2(Alphabet.contains(letter) && (!bracket || row == Adverbs.size() - 1),
                         qPrintable(adverb));
            }
            if (row > 0) {
                QVERIFY2(alphabeticallyBefore(adverbAt(row - 1), adverb), qPrintable(adverb));
            }
        }
    }

    // Qt Test pairs this with rows() by name and runs that once per newRow. Values must be
    // streamed in the order and with the types of the addColumn calls.
    void rows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("adverb");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("meaning");
        QTest::addColumn<int>("proximity");
        QTest::newRow("first") << 0 << u"всякак"_s << 5 << 1 << 2;
        QTest::newRow("shortest, как") << 8 << u"как"_s << 1 << 1 << 2;
        QTest::newRow("longest") << 16 << u"навсякъде"_s << 5 << 5 << 2;
        QTest::newRow("натам") << 21 << u"натам"_s << 0 << 5 << 1;
        QTest::newRow("shortest, там") << 33 << u"там"_s << 0 << 2 << 1;
        QTest::newRow("last, with brackets") << 36 << u"тук(а)"_s << 0 << 2 << 0;
    }
    void rows() {
        QFETCH(int, row);
        const lexicon::AdverbEntry& entry = Adverbs.at(static_cast<std::size_t>(row));
        QFETCH(QString, adverb);
        QFETCH(int, kind);
        QFETCH(int, meaning);
        QFETCH(int, proximity);
        QCOMPARE(adverbAt(static_cast<std::size_t>(row)), adverb);
        QCOMPARE(entry.kindCode, kind);
        QCOMPARE(entry.meaningCode, meaning);
        QCOMPARE(entry.proximityCode, proximity);
    }

    // How often each code occurs; a mistyped code shifts these counts.
    void codeDistribution_data() {
        QTest::addColumn<int>("member");
        QTest::addColumn<QList<int>>("occurrences");
        // List position is the code and the value its count, so code 0 occurs 10 times here. Each
        // list sums to 37, the number of rows, and must be adjusted when an adverb is added.
        QTest::newRow("kind") << 1 << QList<int>{10, 6, 6, 5, 5, 5};
        QTest::newRow("meaning") << 2 << QList<int>{7, 7, 7, 6, 3, 7};
        QTest::newRow("proximity") << 3 << QList<int>{4, 4, 29};
    }
    void codeDistribution() {
        QFETCH(int, member);
        QFETCH(QList<int>, occurrences);
        std::map<std::string, int> counted;
        for (const std::string& text : lexicon::ColumnTexts(member)) {
            ++counted[text];
        }
        std::map<std::string, int> expected;
        for (int code = 0; code < occurrences.size(); ++code) {
            expected[std::to_string(code)] = occurrences.at(code);
        }
        // Comparing whole maps also catches a code outside the expected range, since it would add
        // an extra key.
        QVERIFY(counted == expected);
    }

    void columnsHoldTheRowsInTableOrder() {
        const std::vector<std::string> adverbs = lexicon::ColumnTexts(0);
        // A failed QCOMPARE leaves the test function, so the loop below never runs on a column of
        // the wrong length.
        QCOMPARE(adverbs.size(), lexicon::RowCount);
        for (std::size_t row = 0; row < adverbs.size(); ++row) {
            QCOMPARE(adverbs[row], std::string(Adverbs[row].adverb));
        }
        for (int member = 1; member < lexicon::ColumnCount; ++member) {
            const std::vector<std::string> codes = lexicon::ColumnTexts(member);
            QCOMPARE(codes.size(), lexicon::RowCount);
            for (std::size_t row = 0; row < codes.size(); ++row) {
                const lexicon::AdverbEntry& entry = Adverbs[row];
                const std::int16_t code = member == 1   ? entry.kindCode
                                          : member == 2 ? entry.meaningCode
                                                        : entry.proximityCode;
                // Must come before front(), which is undefined on an empty string. The next check
                // relies on one-digit codes: code 5 becomes '0' + 5, which is '5'.
                QCOMPARE(codes[row].size(), 1u);
                QCOMPARE(codes[row].front(), static_cast<char>('0' + code));
            }
        }
    }

    // A written word, alone, to its row: the rule a typed lesson and a
    // sentence's words share.
    void rowOfWritten_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("row");
        QTest::newRow("as the list shows it") << u"насам"_s << 20;
        QTest::newRow("first capital") << u"Кога"_s << 10;
        QTest::newRow("all capitals") << u"НАВСЯКЪДЕ"_s << 16;
        // Three spellings lead to row 36: the short form, the long form and the bracketed form
        // itself.
        QTest::newRow("тук") << u"тук"_s << 36;
        QTest::newRow("Тука") << u"Тука"_s << 36;
        QTest::newRow("the list's тук(а) in capitals") << u"ТУК(А)"_s << 36;
        QTest::newRow("тука with a Latin capital A") << u"тукA"_s << -1;
        QTest::newRow("a Latin o that looks Cyrillic") << u"кoга"_s << -1;
        QTest::newRow("a space is no part of a word") << u" там"_s << -1;
        QTest::newRow("a longer word") << u"тамошен"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void rowOfWritten() {
        QFETCH(QString, word);
        QFETCH(int, row);
        QCOMPARE(lexicon::RowOfWritten(word.toStdString()), row);
    }

    // Unlike RowOfWritten, this lookup takes neither a variant spelling nor a different case:
    // "тук" gives -1 here but 36 there.
    void rowOfTheListsWordOnly() {
        QCOMPARE(lexicon::RowOf("тук(а)"), 36);
        QCOMPARE(lexicon::RowOf("всякак"), 0);
        QCOMPARE(lexicon::RowOf("тук"), -1);
        QCOMPARE(lexicon::RowOf("Там"), -1);
    }

    // Valid columns are 0 to 3, the adverb and its three codes, so 4 and -1 are the nearest values
    // outside.
    void noColumnBeyondTheFour() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, lexicon::ColumnTexts(4));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, lexicon::ColumnTexts(-1));
    }
};

QTEST_GUILESS_MAIN(LexiconTest)
#include "lexicon_test.moc"
