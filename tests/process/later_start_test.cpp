// What a later start hands over, as bytes: what it sends comes back whole,
// and anything else is refused before it can cost memory.

#include "shell/later_start.h"

#include <QDataStream>
#include <QIODevice>
#include <QTest>

using namespace Qt::StringLiterals;

class LaterStartTest : public QObject {
    Q_OBJECT

private slots:
    void handedOverWhole_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("startupId");
        QTest::addColumn<QString>("activationToken");
        QTest::newRow("from a terminal")
            << QStringList{u"bel-adverbs"_s, u"--zoom"_s, u"150"_s} << QString() << QString();
        QTest::newRow("from an X launcher")
            << QStringList{u"bel-adverbs"_s} << u"menu-7_TIME4242"_s << QString();
        QTest::newRow("from a Wayland launcher, Cyrillic folder")
            << QStringList{u"/home/ученик/bel-adverbs"_s, u"--practice"_s} << u"token"_s
            << u"token"_s;
    }
    void handedOverWhole() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, startupId);
        QFETCH(QString, activationToken);
        const std::optional<LaterStart> read =
            ReadHandOver(HandOverBytes({arguments, startupId, activationToken}));
        QVERIFY(read);
        QCOMPARE(read->arguments, arguments);
        QCOMPARE(read->startupId, startupId);
        QCOMPARE(read->activationToken, activationToken);
    }

    void otherBytesRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = HandOverBytes({{u"bel-adverbs"_s}, u"id"_s, {}});
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("cut short") << whole.chopped(1);
        QTest::newRow("more after it") << whole + '\0';
        QTest::newRow("no command line") << HandOverBytes({});
        // Four billion strings announced in a few bytes.
        QTest::newRow("a count the bytes cannot hold") << QByteArray("\xff\xff\xff\xf0\0\0\0\0", 8);
        QByteArray oldForm;
        QDataStream writer(&oldForm, QIODevice::WriteOnly);
        writer << QStringList{u"bel-adverbs"_s};
        QTest::newRow("the command line alone") << oldForm;
    }
    void otherBytesRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadHandOver(bytes));
    }
};

QTEST_GUILESS_MAIN(LaterStartTest)
#include "later_start_test.moc"
