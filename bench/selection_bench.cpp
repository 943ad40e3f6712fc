// One selection as the pupil's screen shows it: from the key press to the
// repaint of what changed on the offscreen platform (the event loop paints
// the window's backing store and flushes it), for each of the 37 rows in
// turn. Against the floor of the same window written plainly in Qt: the
// title, a list of the adverbs and a read-only box, in the same font,
// palette and places, whose selection sets the same report with
// setPlainText. Both have the program's style.

#include "main_window/main_window.h"
#include "window_parts/qt_definition.h"
#include "window_parts/zoom_style.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class PlainWindow final : public QWidget {
public:
    PlainWindow(const QStringList& adverbs, const QStringList& reports) {
        setFixedSize(window_parts::qt_definition::ClientSize);
        setFont(window_parts::qt_definition::Font());
        setPalette(window_parts::qt_definition::Palette());
        auto* title = new QLabel(u"БЕЛ - наречие, видове"_s, this);
        title->setGeometry(window_parts::qt_definition::Label1Place);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        list = new QListWidget(this);
        list->setGeometry(window_parts::qt_definition::List1Place);
        list->setUniformItemSizes(true);
        list->addItems(adverbs);
        auto* box = new QPlainTextEdit(this);
        box->setGeometry(window_parts::qt_definition::Text1Place);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(list, &QListWidget::currentRowChanged, box,
                [box, reports](int row) { box->setPlainText(reports.at(row)); });
    }
    QListWidget* list = nullptr;
};

// What the key changed, painted and flushed: the repaint is a posted event.
void paintWhatChanged() {
    QCoreApplication::processEvents();
}

void selectEveryRow(QListWidget* list) {
    QTest::keyClick(list, Qt::Key_Home);
    paintWhatChanged();
    for (int row = 1; row < list->count(); ++row) {
        QTest::keyClick(list, Qt::Key_Down);
        paintWhatChanged();
    }
}

bool openAndFocus(QWidget& window, QListWidget* list) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    list->setFocus();
    // The first round of selections draws every row and glyph once.
    selectEveryRow(list);
    return true;
}

} // namespace

class SelectionBench : public QObject {
    Q_OBJECT

    std::unique_ptr<main_window::MainWindow> window;
    QListWidget* list = nullptr;
    QPlainTextEdit* output = nullptr;
    QStringList adverbs;
    QStringList reports;

private slots:
    void initTestCase() {
        window_parts::zoom_style::Install();
        window = std::make_unique<main_window::MainWindow>();
        list = window->findChild<QListWidget*>(u"List1_0"_s);
        output = window->findChild<QPlainTextEdit*>(u"Text1_0"_s);
        QVERIFY(openAndFocus(*window, list));
        QTest::keyClick(list, Qt::Key_Home);
        for (int row = 0; row < list->count(); ++row) {
            adverbs.append(list->item(row)->text());
            reports.append(output->toPlainText());
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(reports.size(), 37);
    }

    void selection() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QBENCHMARK {
            selectEveryRow(list);
        }
        QCOMPARE(output->toPlainText(), reports.last());
    }

    void plainQtWindow() {
        PlainWindow plain(adverbs, reports);
        QVERIFY(openAndFocus(plain, plain.list));
        QBENCHMARK {
            selectEveryRow(plain.list);
        }
    }
};

QTEST_MAIN(SelectionBench)
#include "selection_bench.moc"
