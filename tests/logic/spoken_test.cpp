#include "lexicon/lexicon.h"
#include "report/report.h"
#include "report/spoken.h"

#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString spoken(std::int16_t kind, std::int16_t meaning, std::int16_t proximity) {
    return QString::fromStdString(report::SpokenKindAndMeaning(kind, meaning, proximity));
}

QString spokenFor(const lexicon::AdverbEntry& entry) {
    return spoken(entry.kindCode, entry.meaningCode, entry.proximityCode);
}

} // namespace

class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    // What the screen reader says after the adverb, as the Orca test hears it.
    void rowAsHeard_data() {
        QTest::addColumn<QString>("adverb");
        QTest::addColumn<QString>("heard");
        QTest::newRow("neutral") << u"всякак"_s << u"обобщително, за начин"_s;
        QTest::newRow("neutral, of time") << u"всякога"_s << u"обобщително, за време"_s;
        QTest::newRow("neutral, of quantity") << u"толкова"_s << u"показателно, за количество"_s;
        QTest::newRow("near") << u"тук(а)"_s << u"показателно, за място и за близост"_s;
        QTest::newRow("far") << u"тогава"_s << u"показателно, за време и за отдалеченост"_s;
        QTest::newRow("near, of direction")
            << u"насам"_s << u"показателно, за посока и за близост"_s;
    }
    void rowAsHeard() {
        QFETCH(QString, adverb);
        QFETCH(QString, heard);
        const auto entry = std::find_if(
            lexicon::Adverbs.begin(), lexicon::Adverbs.end(),
            [&](const lexicon::AdverbEntry& row) { return FromUtf8(row.adverb) == adverb; });
        QVERIFY2(entry != lexicon::Adverbs.end(), qPrintable(adverb));
        QCOMPARE(spokenFor(*entry), heard);
    }

    // A code without a label is left out as the box leaves it out: the kind
    // with its comma, the meaning's word but not "за", the proximity's
    // phrase whole.
    void codesWithoutLabels_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("meaning");
        QTest::addColumn<int>("proximity");
        QTest::addColumn<QString>("heard");
        QTest::newRow("no kind") << -1 << 1 << 2 << u"за начин"_s;
        QTest::newRow("kind past the table") << 6 << 0 << 1 << u"за време и за отдалеченост"_s;
        QTest::newRow("no meaning") << 0 << 6 << 2 << u"показателно, за"_s;
        QTest::newRow("no meaning, near") << 0 << -1 << 0 << u"показателно, за  и за близост"_s;
        QTest::newRow("no labels") << -1 << -1 << -1 << u"за"_s;
    }
    void codesWithoutLabels() {
        QFETCH(int, kind);
        QFETCH(int, meaning);
        QFETCH(int, proximity);
        QFETCH(QString, heard);
        QCOMPARE(spoken(static_cast<std::int16_t>(kind), static_cast<std::int16_t>(meaning),
                        static_cast<std::int16_t>(proximity)),
                 heard);
    }

    // Every row says its own kind and meaning, its proximity only where it
    // has one, and no two rows sound alike (the page's live region relies
    // on each selection changing its words).
    void everyRowSaysItsCodes() {
        QSet<QString> heard;
        for (const lexicon::AdverbEntry& entry : lexicon::Adverbs) {
            const QString text = spokenFor(entry);
            const QString adverb = FromUtf8(entry.adverb);
            QString wanted = FromUtf8(report::KindLabels.at(std::size_t(entry.kindCode))) +
                             u", за "_s +
                             FromUtf8(report::MeaningLabels.at(std::size_t(entry.meaningCode)));
            if (entry.proximityCode == 0 || entry.proximityCode == 1) {
                wanted += u" и за "_s +
                          FromUtf8(report::ProximityLabels.at(std::size_t(entry.proximityCode)));
            }
            QCOMPARE(text, wanted);
            QVERIFY2(!heard.contains(text), qPrintable(adverb));
            heard.insert(text);
        }
        QCOMPARE(heard.size(), qsizetype(lexicon::RowCount));
    }
};

QTEST_GUILESS_MAIN(SpokenTest)
#include "spoken_test.moc"
