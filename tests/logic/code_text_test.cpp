/*
 * Pins down how report::CodeFromText turns text into a 16-bit code. Each table row pairs a text
 * with the expected number, and the test slot runs once per row. The rows fall into four groups:
 * plain numbers, rounding, values beyond the range, which stop at its nearest end, and texts that
 * give report::UnreadableCode.
 */
#include "report/report.h"

#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

class CodeTextTest : public QObject {
    Q_OBJECT

private slots:
    void codeFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // Qt Test requires the streamed type to match the column, so the constant is held as an
        // int like the other codes.
        constexpr int unreadable = report::UnreadableCode;

        QTest::newRow("digit 0") << u"0"_s << 0;
        QTest::newRow("digit 5") << u"5"_s << 5;
        QTest::newRow("blanks around") << u" \t3 "_s << 3;
        QTest::newRow("plus sign") << u"+2"_s << 2;
        QTest::newRow("minus sign") << u"-4"_s << -4;
        QTest::newRow("minus zero") << u"-0"_s << 0;
        QTest::newRow("exponent") << u"1e3"_s << 1000;

        // Fractions round to the nearest whole number and ties go to the even one: 2.5 gives 2,
        // but 3.5 gives 4.
        QTest::newRow("fraction down") << u"1.4"_s << 1;
        QTest::newRow("fraction up") << u"1.6"_s << 2;
        QTest::newRow("tie to even, down") << u"2.5"_s << 2;
        QTest::newRow("tie to even, up") << u"3.5"_s << 4;
        QTest::newRow("negative tie") << u"-0.5"_s << 0;
        QTest::newRow("no leading digit") << u".5"_s << 0;
        QTest::newRow("point without fraction") << u"3."_s << 3;

        QTest::newRow("top of range") << u"32767"_s << 32767;
        QTest::newRow("bottom of range") << u"-32768"_s << -32768;
        // Too large a value stops at the limit instead of wrapping: 65539 is 65536 + 3, which cut
        // to 16 bits would pass for the code 3.
        QTest::newRow("just above") << u"32768"_s << 32767;
        QTest::newRow("would wrap to 3") << u"65539"_s << 32767;
        QTest::newRow("just below") << u"-32769"_s << -32768;
        // Overflow and underflow of a double still count as readable: the first ends at a limit,
        // the second at 0.
        QTest::newRow("beyond double, huge") << u"1e400"_s << 32767;
        QTest::newRow("beyond double, huge negative") << u"-1e400"_s << -32768;
        QTest::newRow("beyond double, tiny") << u"1e-400"_s << 0;
        QTest::newRow("beyond double, long digits") << QString(u'9').repeated(400) << 32767;
        QTest::newRow("beyond double, long zeros")
            << (u"0."_s + QString(u'0').repeated(400) + u"1"_s) << 0;
        QTest::newRow("infinity") << u"inf"_s << 32767;
        QTest::newRow("minus infinity") << u"-infinity"_s << -32768;

        // The whole text has to be one number. A good start is not enough, so "1x" and "3 4" are
        // refused, and "nan" is refused although "inf" is read.
        QTest::newRow("empty") << QString() << unreadable;
        QTest::newRow("only blanks") << u"   "_s << unreadable;
        QTest::newRow("letters") << u"abc"_s << unreadable;
        QTest::newRow("Cyrillic") << u"три"_s << unreadable;
        QTest::newRow("digit then letter") << u"1x"_s << unreadable;
        QTest::newRow("letter then digit") << u"x1"_s << unreadable;
        QTest::newRow("two numbers") << u"3 4"_s << unreadable;
        QTest::newRow("comma decimal") << u"3,5"_s << unreadable;
        QTest::newRow("hexadecimal") << u"0x3"_s << unreadable;
        QTest::newRow("two signs") << u"+-3"_s << unreadable;
        QTest::newRow("sign alone") << u"+"_s << unreadable;
        QTest::newRow("not a number") << u"nan"_s << unreadable;
    }
    void codeFromText() {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(report::CodeFromText(text.toStdString()), code);
    }
};

QTEST_GUILESS_MAIN(CodeTextTest)
#include "code_text_test.moc"
