/*
 * Checks that the three icon files in ICONS_DIR agree with one another. The .ico is first read
 * byte by byte against its expected layout, then decoded and compared with the PNG, and the PNG in
 * turn is compared with the raw RGBA bytes. The PNG is thus the link between the other two, so a
 * changed picture has to be changed in all three files.
 */
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, which then fails the caller's size or loading
// check.
QByteArray iconFile(const QString& name) {
    QFile file(QString::fromUtf8(ICONS_DIR) + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copes with unaligned offsets and any host byte order; the caller keeps offset + sizeof(Number)
// within the array.
template <typename Number> Number at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<Number>(bytes.constData() + offset);
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    // One 32 x 32 image, 8 bits per pixel with 256 colours, and a 1-bit mask.
    void icoHoldsOneEightBitImage() {
        const QByteArray ico = iconFile(u"bel-adverbs.ico"_s);
        // A 6-byte directory and one 16-byte entry: the last entry field read below, at 18, ends
        // at 22.
        QVERIFY(ico.size() > 22);
        QCOMPARE(at<quint16>(ico, 2), 1);     // an icon, not a cursor
        QCOMPARE(at<quint16>(ico, 4), 1);     // one image
        QCOMPARE(quint8(ico[6]), 32);         // width
        QCOMPARE(quint8(ico[7]), 32);         // height
        QCOMPARE(at<quint16>(ico, 6 + 6), 8); // bits per pixel
        const auto imageSize = at<quint32>(ico, 6 + 8);
        const auto imageOffset = at<quint32>(ico, 6 + 12);
        QCOMPARE(qsizetype(imageOffset + imageSize), ico.size());

        const qsizetype header = imageOffset;
        QCOMPARE(at<quint32>(ico, header), 40u); // BITMAPINFOHEADER
        QCOMPARE(at<qint32>(ico, header + 4), 32);
        QCOMPARE(at<qint32>(ico, header + 8), 64); // image and mask
        QCOMPARE(at<quint16>(ico, header + 14), 8);
        QCOMPARE(at<quint32>(ico, header + 16), 0u);   // uncompressed
        QCOMPARE(at<quint32>(ico, header + 32), 256u); // palette entries
        // A mask row is 32 bits, 4 bytes, already a multiple of four and so unpadded: 40 + 1024 +
        // 1024 + 128 = 2216 bytes.
        const quint32 palette = 256 * 4, pixels = 32 * 32, mask = 32 * 4;
        QCOMPARE(imageSize, 40 + palette + pixels + mask);
    }

    // The PNG that Linux and the window use shows the same pixels.
    void pngHasTheIcoPixels() {
        QImage ico;
        QVERIFY(ico.loadFromData(iconFile(u"bel-adverbs.ico"_s), "ICO"));
        QImage png;
        QVERIFY(png.loadFromData(iconFile(u"bel-adverbs.png"_s), "PNG"));
        QCOMPARE(png.size(), QSize(32, 32));
        ico = ico.convertToFormat(QImage::Format_ARGB32);
        png = png.convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb expected = ico.pixel(x, y);
                const QRgb actual = png.pixel(x, y);
                QCOMPARE(qAlpha(actual), qAlpha(expected));
                // The colour under a fully transparent pixel is never seen, so only its alpha has
                // to match.
                if (qAlpha(expected) == 0) {
                    ++transparent;
                } else {
                    QCOMPARE(actual, expected);
                }
            }
        }
        // The loop alone would also pass for two wholly opaque or wholly empty pictures.
        QVERIFY(transparent > 0 && transparent < 32 * 32);
    }

    // The window's raw pixels are the PNG's, red, green, blue and alpha.
    void rawPixelsAreThePngs() {
        const QByteArray raw = iconFile(u"bel-adverbs.rgba"_s);
        QCOMPARE(raw.size(), 32 * 32 * 4);
        QImage png;
        QVERIFY(png.loadFromData(iconFile(u"bel-adverbs.png"_s), "PNG"));
        // RGBA8888 fixes the order of bytes in memory, while ARGB32 is a native-endian word.
        png = png.convertToFormat(QImage::Format_RGBA8888);
        for (int y = 0; y < 32; ++y) {
            const QByteArray row = raw.mid(y * 32 * 4, 32 * 4);
            QCOMPARE(row, QByteArray(reinterpret_cast<const char*>(png.constScanLine(y)), 32 * 4));
        }
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
