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
        const std::optional<shell::LaterStart> read =
            shell::ReadHandOver(shell::HandOverBytes({arguments, startupId, activationToken}));
        QVERIFY(read);
        QCOMPARE(read->arguments, arguments);
        QCOMPARE(read->startupId, startupId);
        QCOMPARE(read->activationToken, activationToken);
    }

    void otherBytesRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = shell::HandOverBytes({{u"bel-adverbs"_s}, u"id"_s, {}});
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("cut short") << whole.chopped(1);
        QTest::newRow("more after it") << whole + '\0';
        QTest::newRow("no command line") << shell::HandOverBytes({});
        // Four billion strings announced in a few bytes.
        QTest::newRow("a count the bytes cannot hold") << QByteArray("\xff\xff\xff\xf0\0\0\0\0", 8);
        QByteArray oldForm;
        QDataStream writer(&oldForm, QIODevice::WriteOnly);
        writer << QStringList{u"bel-adverbs"_s};
        QTest::newRow("the command line alone") << oldForm;
        // No launcher's token is such; a startup message would carry it cut.
        QTest::newRow("a NUL in the startup id")
            << shell::HandOverBytes({{u"bel-adverbs"_s}, u"ab\0cd_TIME1"_s, {}});
        QTest::newRow("a line break in the activation token")
            << shell::HandOverBytes({{u"bel-adverbs"_s}, {}, u"token\nmore"_s});
        QTest::newRow("a startup id too long") << shell::HandOverBytes(
            {{u"bel-adverbs"_s}, QString(shell::MaxTokenLength + 1, u'x'), {}});
    }
    void otherBytesRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!shell::ReadHandOver(bytes));
    }

    // The longest command line the program takes, with the longest tokens,
    // fits what the channel takes.
    void longestFits() {
        QStringList arguments(shell::MaxArguments, QString());
        arguments.first() = QString(shell::MaxArgumentCharacters, u'9');
        const QString token(shell::MaxTokenLength, u't');
        const QByteArray bytes = shell::HandOverBytes({arguments, token, token});
        QCOMPARE_LE(bytes.size(), shell::MaxHandOverBytes);
        QVERIFY(shell::ReadHandOver(bytes));
    }

    // A launcher's token that could not be sent on is left out, so that
    // the start is still handed over.
    void unusableTokensLeftOut_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a launcher's") << QByteArray("menu-7_TIME4242") << true;
        QTest::newRow("the longest") << QByteArray(shell::MaxTokenLength, 'x') << true;
        QTest::newRow("8,200 characters") << QByteArray(8200, 'x') << false;
        QTest::newRow("a tab in it") << QByteArray("menu\t7") << false;
    }
    void unusableTokensLeftOut() {
        QFETCH(QByteArray, token);
        QFETCH(bool, kept);
        qputenv("DESKTOP_STARTUP_ID", token);
        qputenv("XDG_ACTIVATION_TOKEN", token);
        const shell::LaterStart start = shell::ThisStart();
        qunsetenv("DESKTOP_STARTUP_ID");
        qunsetenv("XDG_ACTIVATION_TOKEN");
        const QString expected = kept ? QString::fromLatin1(token) : QString();
        QCOMPARE(start.startupId, expected);
        QCOMPARE(start.activationToken, expected);
    }
};

QTEST_GUILESS_MAIN(LaterStartTest)
#include "later_start_test.moc"
