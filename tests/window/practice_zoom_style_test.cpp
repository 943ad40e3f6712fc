#include "practice_fixture.h"
#include "zoom/zoom.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

// What the style draws in the practice follows its zoom: the radio circles
// and the space around a button's text grow with the step, and Ctrl+0 brings
// them, and the options' text, back to their 100 % size. On the projector's
// 1280 x 800 screen, where the practice fits up to 150 %.
class PracticeZoomStyleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenPracticeWindow> open;

    struct Sizes {
        int circle;        // the first option's radio circle as drawn, wide
        int buttonPadding; // "Провери" beside its text
        int optionText;    // the first option's text, in pixels high
        bool operator==(const Sizes&) const = default;
    };

    Sizes sizes() const {
        QRadioButton* option = open->options(practice::Group::Kind).first();
        // The circle is the first run of drawn columns from the left, on the
        // option's middle line; the text begins after a gap.
        const QImage drawn = option->grab().toImage();
        const QRgb background = drawn.pixel(drawn.width() - 1, 0);
        const auto drawnColumn = [&](int x) {
            for (int y = 0; y < drawn.height(); ++y) {
                if (drawn.pixel(x, y) != background) {
                    return true;
                }
            }
            return false;
        };
        int left = 0;
        while (left < drawn.width() && !drawnColumn(left)) {
            ++left;
        }
        int right = left;
        while (right < drawn.width() && drawnColumn(right)) {
            ++right;
        }
        QPushButton* check = open->button("checkButton");
        return {right - left,
                check->sizeHint().width() -
                    QFontMetrics(check->font()).horizontalAdvance(check->text()),
                QFontInfo(option->font()).pixelSize()};
    }

private slots:
    void init() {
        open = std::make_unique<OpenPracticeWindow>();
        QVERIFY(open->open());
    }
    void cleanup() { open.reset(); }

    void followsTheZoom_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("125 %") << 125;
        QTest::newRow("150 %") << 150;
    }
    void followsTheZoom() {
        QFETCH(int, zoom);
        const Sizes at100 = sizes();
        QVERIFY(at100.circle > 5);
        open->window->setZoom(zoom);
        QCOMPARE(open->window->zoom(), zoom);
        const Sizes zoomed = sizes();
        // Drawn with antialiasing: a pixel either way.
        QVERIFY2(std::abs(zoomed.circle - zoom::Scaled(at100.circle, zoom)) <= 1,
                 qPrintable(
                     u"%1 at 100 %, %2 at %3 %"_s.arg(at100.circle).arg(zoomed.circle).arg(zoom)));
        QVERIFY2(zoomed.buttonPadding >= zoom::Scaled(at100.buttonPadding, zoom) - 1,
                 qPrintable(u"%1 at 100 %, %2 at %3 %"_s.arg(at100.buttonPadding)
                                .arg(zoomed.buttonPadding)
                                .arg(zoom)));
    }

    void ctrl0BringsEverythingBack() {
        const Sizes at100 = sizes();
        open->window->setZoom(150);
        QVERIFY(sizes() != at100);
        OpenPracticeWindow::press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(open->window->zoom(), 100);
        QVERIFY(sizes() == at100);
    }
};

QTEST_MAIN(PracticeZoomStyleTest)
#include "practice_zoom_style_test.moc"
