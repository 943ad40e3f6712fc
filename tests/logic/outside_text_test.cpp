/*
 * Pins down what outside_text::Quoted and outside_text::UnfitSign make of awkward input: control
 * signs, direction signs and bytes that are not UTF-8. Each `_data` slot fills a table, and Qt
 * Test runs the slot of the same name once per row, fetching the columns by name. The two
 * functions draw different lines: Quoted escapes U+2028 and U+200E, while UnfitSign lets both
 * through.
 */
#include "outside_text/outside_text.h"

#include <QTest>

#include <string>

using namespace Qt::StringLiterals;

// QTest::addColumn takes only types known to Qt's metatype system, and std::string is not one of
// its built-in ones.
Q_DECLARE_METATYPE(std::string)

class OutsideTextTest : public QObject {
    Q_OBJECT

private slots:
    // A quoted text is one line that a terminal shows as it is.
    void quoted_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::string>("quoted");
        QTest::newRow("plain Cyrillic")
            << std::string("Наречия за посока, 6 б") << std::string("Наречия за посока, 6 б");
        QTest::newRow("newline") << std::string("на\nсам") << std::string("на\\u000Aсам");
        QTest::newRow("carriage return and tab")
            << std::string("а\r\tб") << std::string("а\\u000D\\u0009б");
        QTest::newRow("escape sequence that clears the screen")
            << std::string("\x1b[2J\x1b]0;x\x07") << std::string("\\u001B[2J\\u001B]0;x\\u0007");
        // The length is given because a string built from a bare pointer ends at the first NUL:
        // two letters of two bytes and the NUL make 5.
        QTest::newRow("NUL") << std::string("а\0б", 5) << std::string("а\\u0000б");
        QTest::newRow("DEL") << std::string("а\x7f") << std::string("а\\u007F");
        QTest::newRow("C1: next line, CSI")
            << std::string("а\u0085б\u009b") << std::string("а\\u0085б\\u009B");
        QTest::newRow("line and paragraph separators")
            << std::string("а\u2028б\u2029") << std::string("а\\u2028б\\u2029");
        QTest::newRow("right-to-left override")
            << std::string("\u202eкод.exe") << std::string("\\u202Eкод.exe");
        QTest::newRow("every direction sign")
            << std::string("\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069")
            << std::string("\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D\\u2066\\u2067"
                           "\\u2068\\u2069");
        QTest::newRow("no-break space and emoji stay")
            << std::string("а\u00a0б 🙂") << std::string("а\u00a0б 🙂");
        QTest::newRow("backslash of a Windows path stays")
            << std::string("C:\\уроци\\u.bel-lesson") << std::string("C:\\уроци\\u.bel-lesson");
        // Bytes that form no valid sign are named one by one as `\x`, here even 0xED, which could
        // open a three-byte sign but lacks its continuation.
        QTest::newRow("Windows-1251 bytes")
            << std::string("\xed\xe0\xf1\xe0\xec") << std::string("\\xED\\xE0\\xF1\\xE0\\xEC");
        QTest::newRow("cut short at the end") << std::string("а\xd0") << std::string("а\\xD0");
        // Decoded loosely, C0 8A would give U+000A; the strict reading keeps it as two bad bytes.
        QTest::newRow("overlong newline") << std::string("\xc0\x8a") << std::string("\\xC0\\x8A");
        QTest::newRow("encoded surrogate")
            << std::string("\xed\xa0\x80") << std::string("\\xED\\xA0\\x80");
        // These bytes would decode to 0x110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF")
            << std::string("\xf4\x90\x80\x80") << std::string("\\xF4\\x90\\x80\\x80");
    }
    void quoted() {
        QFETCH(std::string, bytes);
        QFETCH(std::string, quoted);
        QCOMPARE(outside_text::Quoted(bytes), quoted);
    }

    // What a title or a name may not hold, and how the line names it.
    void unfitSigns_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("plain") << std::string("Ива Петрова, 6 б 🙂") << QString();
        QTest::newRow("line separator is only a letter here")
            << std::string("Ива\u2028Петрова") << QString();
        QTest::newRow("left-to-right mark is allowed") << std::string("Ива\u200e") << QString();
        QTest::newRow("C0") << std::string("Ива\x01") << u"управляващия знак U+0001"_s;
        // Length 7 is three letters of two bytes each and the NUL, which is thus the last byte.
        QTest::newRow("NUL") << std::string("Ива\0б", 7) << u"управляващия знак U+0000"_s;
        QTest::newRow("DEL") << std::string("\x7f") << u"управляващия знак U+007F"_s;
        QTest::newRow("C1") << std::string("Ива\u0085") << u"управляващия знак U+0085"_s;
        QTest::newRow("override") << std::string("Ива\u202eавортеП")
                                  << u"невидимия знак U+202E (обръщане на посоката на текста)"_s;
        QTest::newRow("embedding")
            << std::string("\u202bИва") << u"невидимия знак U+202B (вграждане отдясно наляво)"_s;
        QTest::newRow("isolate") << std::string("Ива\u2067")
                                 << u"невидимия знак U+2067 (изолиране отдясно наляво)"_s;
        // Both signs are unfit; the one that stands first in the text is reported.
        QTest::newRow("first of two")
            << std::string("\u2069\x01") << u"невидимия знак U+2069 (край на изолирането)"_s;
    }
    void unfitSigns() {
        QFETCH(std::string, text);
        QFETCH(QString, named);
        const auto sign = outside_text::UnfitSign(text);
        // No sign found becomes an empty QString, which is what the allowed rows expect.
        QCOMPARE(sign ? QString::fromStdString(outside_text::SignText(*sign)) : QString(), named);
    }
};

QTEST_APPLESS_MAIN(OutsideTextTest)
#include "outside_text_test.moc"
