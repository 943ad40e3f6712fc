#include "window_fixture.h"

#include <QHash>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSet>

using namespace Qt::StringLiterals;

// A selection repaints what changes on the screen: the two rows, the box's
// text and, when the list scrolls, its scroll bar; not the window, the
// frames or the scroll bars' holders behind them. Opening, the window paints
// each of its widgets once.
class WindowRepaintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenWindow> open;

    // The widgets painted while it is installed, each by its object name or
    // class.
    class PaintRecorder final : public QObject {
    public:
        QSet<QString> painted;
        // How often each widget was painted.
        QHash<const QObject*, int> paints;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The window's own QWindow gets paint events too; only widgets count.
            if (event->type() == QEvent::Paint && watched->isWidgetType()) {
                painted.insert(watched->objectName().isEmpty()
                                   ? QString::fromLatin1(watched->metaObject()->className())
                                   : watched->objectName());
                ++paints[watched];
            }
            return false;
        }
    };

    QString name(const QWidget* widget) const {
        return widget->objectName().isEmpty()
                   ? QString::fromLatin1(widget->metaObject()->className())
                   : widget->objectName();
    }

private slots:
    void init() {
        open = std::make_unique<OpenWindow>();
        QVERIFY(open->open());
        open->adverbList()->setFocus();
        // The first report in the box, after the longer opening text.
        QTest::keyClick(open->adverbList(), Qt::Key_Home);
        QCoreApplication::processEvents();
    }
    void cleanup() { open.reset(); }

    void onlyWhatChanges_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("to the next row") << 0 << false;
        QTest::newRow("to a row below the shown ones") << 4 << true;
    }
    void onlyWhatChanges() {
        QFETCH(int, from);
        QFETCH(bool, scrolls);
        QListWidget* list = open->adverbList();
        for (int row = 0; row < from; ++row) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCoreApplication::processEvents();
        const int top = list->verticalScrollBar()->value();

        PaintRecorder recorder;
        QApplication::instance()->installEventFilter(&recorder);
        QTest::keyClick(list, Qt::Key_Down);
        QCoreApplication::processEvents();
        QApplication::instance()->removeEventFilter(&recorder);

        QCOMPARE(list->currentRow(), from + 1);
        QCOMPARE(list->verticalScrollBar()->value() != top, scrolls);
        QSet<QString> expected{name(list->viewport()), name(open->outputBox()->viewport())};
        if (scrolls) {
            expected.insert(name(list->verticalScrollBar()));
        }
        QCOMPARE(recorder.painted, expected);
    }

    // The box's opening text wraps into more lines than its paragraphs: its
    // scroll bar, painted with one line counted for each, was painted again
    // once the box's paint had laid them out.
    void openingPaintsEachWidgetOnce() {
        OpenWindow opening;
        PaintRecorder recorder;
        QApplication::instance()->installEventFilter(&recorder);
        QVERIFY(opening.open());
        QCoreApplication::processEvents();
        QApplication::instance()->removeEventFilter(&recorder);

        QScrollBar* boxScrollBar = opening.outputBox()->verticalScrollBar();
        QVERIFY(boxScrollBar->maximum() > 0);
        QCOMPARE(recorder.paints.value(boxScrollBar), 1);
        for (auto paint = recorder.paints.cbegin(); paint != recorder.paints.cend(); ++paint) {
            QVERIFY2(paint.value() == 1,
                     qPrintable(name(static_cast<const QWidget*>(paint.key())) + u" painted "_s +
                                QString::number(paint.value()) + u" times"_s));
        }
    }
};

QTEST_MAIN(WindowRepaintTest)
#include "window_repaint_test.moc"
