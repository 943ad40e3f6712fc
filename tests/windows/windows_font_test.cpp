/*
 * Opens the main window and checks the output box's font twice, first through Qt and then through
 * GDI. Qt Test calls init before each test and cleanup after it, so each gets a window of its own.
 * The second test passes Qt's family name and pixel size to GDI to see which face really draws the
 * text.
 */
#include "window_fixture.h"

#include <QFontInfo>
#include <QTest>

#include <memory>
#include <vector>
#include <windows.h>

using namespace Qt::StringLiterals;

// Which face Windows draws the window's font with: Qt names the family it
// asked for, GDI the face behind it (Wine maps "Times New Roman" to
// Liberation Serif).
class WindowsFontTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
    }
    void cleanup() { open.reset(); }

    void theFontIsFoundByName() {
        const QFontInfo info(open->outputBox()->font());
        QCOMPARE(info.family(), u"Times New Roman"_s);
        QVERIFY(info.exactMatch());
    }

    void theFaceBehindItIsASerifWithCyrillicLetters() {
        const QFontInfo info(open->outputBox()->font());
        HDC screen = GetDC(nullptr);
        // A negative height asks for the size of the characters themselves, without the internal
        // leading, which is how a pixel size is meant.
        HFONT font =
            CreateFontW(-info.pixelSize(), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        reinterpret_cast<const wchar_t*>(info.family().utf16()));
        HGDIOBJ previous = SelectObject(screen, font);

        // With no buffer the call returns the bytes needed, which include the names stored behind
        // the structure; 0 means failure and leaves the vector empty.
        std::vector<char> metrics(GetOutlineTextMetricsW(screen, 0, nullptr));
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
        const bool haveMetrics =
            !metrics.empty() && GetOutlineTextMetricsW(screen, metrics.size(), outline) != 0;
        // otmpFullName holds an offset from the start of the structure, not an address, so it is
        // added to the buffer's start.
        const QString face =
            haveMetrics
                ? QString::fromWCharArray(reinterpret_cast<const wchar_t*>(
                      metrics.data() + reinterpret_cast<std::size_t>(outline->otmpFullName)))
                : QString();
        // The high four bits hold the family, the low four the pitch.
        const BYTE family = haveMetrics ? outline->otmTextMetrics.tmPitchAndFamily & 0xF0 : 0;

        const QString letters = u"БЕЛнаречиевидовеЩЪЮЯ"_s;
        std::vector<WORD> glyphs(letters.size());
        const DWORD found = GetGlyphIndicesW(
            screen, reinterpret_cast<const wchar_t*>(letters.utf16()),
            static_cast<int>(letters.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);

        // The font must be out of the device context before it is deleted. All this comes before
        // the checks, as a failing one returns from the test at once.
        SelectObject(screen, previous);
        DeleteObject(font);
        ReleaseDC(nullptr, screen);

        qInfo("\"%s\" is drawn with the face \"%s\"", qPrintable(info.family()), qPrintable(face));
        QVERIFY(haveMetrics);
        QCOMPARE(family, BYTE(FF_ROMAN));
        QCOMPARE(found, DWORD(letters.size()));
        QVERIFY(std::find(glyphs.begin(), glyphs.end(), WORD(0xFFFF)) == glyphs.end());
    }
};

QTEST_MAIN(WindowsFontTest)
#include "windows_font_test.moc"
