/*
 * Checks how the window looks and what it holds just after opening: its frame, place, controls,
 * colours, fonts, texts, accessible names and icon. initTestCase() opens one window that the tests
 * share and only read, so they do not depend on their order; a test added here that selects a row
 * would break those that expect the opening text and an empty selection. The dark theme test needs
 * another palette from the start, so it opens a window of its own.
 */
#include "contrast.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// Compared character by character, so the double spaces, the leading spaces and the CR LF line
// ends are all part of the expected text.
const QString InitialText =
    u"Наречието е самостойна, неизменяема част на речта, която посочва признак на действие, на "
    u"предмет или на друг признак.\r\n"
    u"Основните представители на наречията могат да се разглеждат разделени по 3 вида признаци:\r\n"
    u"\r\n"
    u" показателни, въпросителни, относителни, неопределителни, отрицателни и обобщителни;\r\n"
    u" време, начин, място, количество, причина и посока;\r\n"
    u" близост, отдалеченост и неутрално.\r\n"
    u"\r\n"
    u"Да се реализира проект, който осъществява междупредметна връзка  БЕЛ и Информатика.\r\n"
    u"Тема на проекта: БЕЛ - наречие, видове.\r\n"
    u"Проектът да съдържа списък от наречия и вида на всяко от посочените наречия.\r\n"
    u"При събитие On-Click да се извежда, в отделно текстово поле, избраното наречие и неговия "
    u"вид.\r\n"
    u"Прочетете допълнително материал за наречие.\r\n"
    u"В проекта са използвани следните наречия:  всякак, всякога, всяколко, всякъде, затова, "
    u"защо, защото, иначе, как, както, кога, когато, колко, колкото, къде, където, навсякъде, "
    u"накъде, наникъде, нанякъде, насам, натам, никак, никога, николко, никъде, някак, някога, "
    u"няколко, някъде, откъдето, сега, така, там, тогава, толкова, тук(а)\r\n"_s;

// What a dark desktop theme hands the application.
QPalette darkPalette() {
    // From this one colour Qt works out the other roles, with the window as dark as the buttons.
    // The text roles and the base are then set by hand, in all colour groups, since setColor() is
    // given no group.
    QPalette palette(QColor(30, 30, 30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(235, 235, 235));
    }
    palette.setColor(QPalette::Base, QColor(20, 20, 20));
    return palette;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

    OpenWindow open;

private slots:
    // A failure in initTestCase() stops the whole run, so no test meets a window that did not
    // open.
    void initTestCase() { QVERIFY(open.open()); }

    void fixedFrameWithCloseButtonOnly() {
        const main_window::MainWindow& window = *open.window;
        QCOMPARE(window.size(), QSize(470, 345));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), QSize(470, 345));
        QCOMPARE(window.maximumSize(), QSize(470, 345));
        const Qt::WindowFlags flags = window.windowFlags();
        // testFlags() needs all three hints to be set. testAnyFlags() is true if just one is, so
        // its negation below demands that both the minimise and the maximise button are absent.
        QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }

    void centredOnTheScreen() {
        const QPoint offset = open.window->frameGeometry().center() -
                              open.window->screen()->availableGeometry().center();
        // Whole-pixel centres can be off by one through rounding. The sum of both offsets is
        // limited, so (1, 0) passes but (1, 1) does not.
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
    }

    void captionEndsWithTheTopic() {
        const QString topic = u"БЕЛ - наречие, вид на назовавания признак"_s;
        const QString caption = open.window->windowTitle();
        // Something may stand before the topic, but then two spaces must separate them.
        QVERIFY2(caption == topic || caption.endsWith(u"  "_s + topic), qPrintable(caption));
    }

    void controlPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Places are relative to the inside of the window. The output box, for example, ends at 8
        // + 449 = 457 across and 144 + 193 = 337 down, which leaves margins of 13 and 8 pixels in
        // the 470 by 345 window.
        QTest::newRow("title label") << u"Label1"_s << QRect(80, 0, 305, 25);
        QTest::newRow("adverb list") << u"List1_0"_s << QRect(168, 32, 121, 99);
        QTest::newRow("output box") << u"Text1_0"_s << QRect(8, 144, 449, 193);
    }
    void controlPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const QWidget* control = open.control<QWidget>(name);
        QVERIFY(control);
        QVERIFY(control->isVisible());
        QCOMPARE(control->geometry(), place);
    }

    // The code lists are no widgets: the window holds nothing that is hidden,
    // and the adverb list is its only list.
    void nothingHiddenInTheWindow() {
        // Direct children only, because the list and the box have inner widgets of their own, such
        // as viewports and scroll bars, which may well be hidden.
        const QList<QWidget*> controls =
            open.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 3);
        for (const QWidget* control : controls) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        // This search goes through all levels, so a list nested inside another control would be
        // found too.
        const QList<QAbstractItemView*> lists = open.window->findChildren<QAbstractItemView*>();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first(), open.adverbList());
    }

    void adverbListHoldsTheLexiconInOrder() {
        const QListWidget* list = open.adverbList();
        QCOMPARE(list->count(), 37);
        QCOMPARE(list->item(0)->text(), u"всякак"_s);
        QCOMPARE(list->item(36)->text(), u"тук(а)"_s);
        QVERIFY(!list->isSortingEnabled());
        QVERIFY(list->selectedItems().isEmpty());
    }

    // Sampled from what is drawn, away from any text.
    void coloursOnScreen_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        // The points follow from the places in controlPlaces_data(): x = 465 lies right of the
        // output box, which ends at 457, and y = 341 lies below its end at 337. If a control
        // moves, its points must move with it.
        QTest::newRow("window, top left") << QPoint(2, 2) << QColor(0xC0C0FF);
        QTest::newRow("window, right margin") << QPoint(465, 300) << QColor(0xC0C0FF);
        QTest::newRow("window, bottom margin") << QPoint(200, 341) << QColor(0xC0C0FF);
        QTest::newRow("title strip, left end") << QPoint(84, 12) << QColor(0xFFC080);
        QTest::newRow("title strip, below the text") << QPoint(232, 23) << QColor(0xFFC080);
        QTest::newRow("adverb list") << QPoint(260, 36) << QColor(Qt::white);
        QTest::newRow("output box margin") << QPoint(11, 240) << QColor(Qt::white);
    }
    void coloursOnScreen() {
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        const QImage image = open.window->grab().toImage();
        // On a scaled screen the image has more pixels than the window has units: at a ratio of 2,
        // point (2, 2) is read at pixel (4, 4).
        const qreal scale = image.devicePixelRatio();
        QCOMPARE(image.pixelColor(point * scale), colour);
    }

    void everyControlUsesTheSerifFont_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("title label") << u"Label1"_s;
        QTest::newRow("adverb list") << u"List1_0"_s;
        QTest::newRow("output box") << u"Text1_0"_s;
    }
    void everyControlUsesTheSerifFont() {
        QFETCH(QString, name);
        const QWidget* control = open.control<QWidget>(name);
        // QFontInfo tells which font is really used, while control->font() only tells which was
        // asked for; a missing font that was silently replaced shows up here.
        const QFontInfo font(control->font());
        QVERIFY2(font.family() == u"Times New Roman"_s || font.family() == u"Liberation Serif"_s,
                 qPrintable(font.family()));
        QCOMPARE(font.pointSize(), 12);
        // 12 points are 16 pixels only at 96 dots per inch: 12 * 96 / 72 = 16.
        QCOMPARE(font.pixelSize(), 16);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        QVERIFY(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Cyrillic));
        const QFontMetrics metrics(control->font());
        // The range U+0410 to U+044F has no gaps: 32 capitals, then 32 small letters.
        for (char32_t letter = U'А'; letter <= U'я'; ++letter) {
            QVERIFY(metrics.inFontUcs4(letter));
        }
    }

    void initialTextToTheCharacter() {
        // Checks the constant itself first, so a slip in editing it is told apart from a wrong
        // text in the window. Each CR LF counts as two characters.
        QCOMPARE(InitialText.size(), 1067);
        QCOMPARE(open.window->outputText(), InitialText);
        QCOMPARE(open.outputBox()->toPlainText(), ShownAs(InitialText));
    }

    void titleShowsItsCaptionOnOneCentredLine() {
        const QLabel* title = open.control<QLabel>(u"Label1"_s);
        QCOMPARE(title->text(), u"БЕЛ - наречие, видове"_s);
        QVERIFY(title->alignment().testFlag(Qt::AlignHCenter));
        // Without this a label does not paint its own background, and the window's colour would
        // show through the strip.
        QVERIFY(title->autoFillBackground());
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("title label") << u"Label1"_s << u"БЕЛ - наречие, видове"_s;
        QTest::newRow("adverb list") << u"List1_0"_s << u"Наречия"_s;
        QTest::newRow("output box") << u"Text1_0"_s << u"Вид на наречието"_s;
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        // Asks the interface that a screen reader uses, not the widget's accessibleName property,
        // so a name that Qt takes from a label's text counts as well.
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(open.control<QWidget>(name));
        QVERIFY(control);
        QCOMPARE(control->text(QAccessible::Name), accessibleName);
    }

    // The program's 32-pixel icon, every pixel as the PNG has it.
    void iconIsTheProgramsPicture() {
        // The icon must hold this size itself; otherwise pixmap() could return a larger picture
        // scaled down.
        QVERIFY(open.window->windowIcon().availableSizes().contains(QSize(32, 32)));
        const QImage shown = open.window->windowIcon().pixmap(32, 32).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        const QImage png = QImage(QStringLiteral(ICONS_DIR "/bel-adverbs.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // An image that fails to load is empty, so a missing PNG file is caught here.
        QCOMPARE(png.size(), QSize(32, 32));
        QCOMPARE(shown, png);
    }

    // A dark theme must not turn the text light on the fixed light colours.
    void textStaysDarkUnderADarkTheme() {
        // Put back whatever happens, so a failure here fails no other test.
        const auto restore = qScopeGuard(
            [original = QApplication::palette()] { QApplication::setPalette(original); });
        // The guard has already copied the old palette, and the window is created after this call
        // so that it is built under the dark one. On leaving, the window is destroyed first and
        // the palette is restored after it.
        QApplication::setPalette(darkPalette());
        OpenWindow dark;
        QVERIFY(dark.open());
        for (const QWidget* control : dark.window->findChildren<QWidget*>()) {
            const QPalette& palette = control->palette();
            // The disabled group is left out; the text must be readable whether or not the window
            // is the active one.
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                for (const auto& [text, background] :
                     {std::pair{QPalette::WindowText, QPalette::Window},
                      std::pair{QPalette::Text, QPalette::Base},
                      std::pair{QPalette::ButtonText, QPalette::Button},
                      std::pair{QPalette::HighlightedText, QPalette::Highlight}}) {
                    // A control that sets its background but takes its text colour from the theme
                    // fails here, since light text on a light background stays far below 4.5.
                    QVERIFY2(Contrast(palette.color(group, text),
                                      palette.color(group, background)) >= 4.5,
                             qPrintable(control->objectName()));
                }
            }
        }
        // The palette only says which colours are meant, so the drawn text is checked as well.
        // Taking just the viewport keeps the frame and the scroll bar out of the picture.
        const QImage output = dark.outputBox()->viewport()->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < output.height(); ++y) {
            for (int x = 0; x < output.width(); ++x) {
                darkest = std::min(darkest, qGray(output.pixel(x, y)));
            }
        }
        // Grey runs from 0 for black to 255 for white. Text in the theme's 235 on white would
        // leave the darkest pixel near 235.
        QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
    }
};

// Creates the application before the test object, as widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
