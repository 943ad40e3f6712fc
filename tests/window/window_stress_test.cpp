#include "fake_controls.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

// Many random user actions on the real window; after each one the box must
// hold the report on the selected row (the initial text before the first
// selection) and nothing may have moved.
class WindowStressTest : public QObject {
    Q_OBJECT

    OpenWindow open;
    QStringList reports; // by row, from the report code alone
    QString initialText;
    QList<QRect> places;

    QList<QWidget*> controls() const {
        return {open.control<QWidget>(u"Label1"_s), open.adverbList(), open.outputBox()};
    }

    void act(QRandomGenerator& random) {
        QListWidget* list = open.adverbList();
        QPlainTextEdit* output = open.outputBox();
        QWidget* focus = QApplication::focusWidget();
        static const QList<Qt::Key> moves{Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Home,
                                          Qt::Key_End,       Qt::Key_PageUp,  Qt::Key_PageDown,
                                          Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Delete,
                                          Qt::Key_Backspace, Qt::Key_Return,  Qt::Key_Space};
        switch (random.bounded(6)) {
        case 0: { // a click somewhere in the list's viewport
            const QPoint point(random.bounded(list->viewport()->width()),
                               random.bounded(list->viewport()->height()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
            break;
        }
        case 1: { // a click in the output box
            const QPoint point(random.bounded(output->viewport()->width()),
                               random.bounded(output->viewport()->height()));
            QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, point);
            break;
        }
        case 2:
        case 3:
            QTest::keyClick(focus, moves.at(random.bounded(moves.size())));
            break;
        case 4: // typing: in the list it searches by first letters
            QTest::keyClick(focus, static_cast<char>('a' + random.bounded(26)));
            break;
        default:
            QApplication::clipboard()->setText(u"поставен текст %1"_s.arg(random.bounded(100)));
            QTest::keySequence(focus, QKeySequence::Paste);
            break;
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(open.open());
        initialText = open.window->outputText();
        FakeForm form;
        for (int row = 0; row < 37; ++row) {
            reports.append(form.clickRow(row));
        }
        for (const QWidget* control : controls()) {
            places.append(control->geometry());
        }
    }

    void randomActions() {
        const quint32 seed = 20261218;
        QRandomGenerator random(seed);
        for (int step = 0; step < 10'000; ++step) {
            act(random);
            const int row = open.adverbList()->currentRow();
            const bool selected = !open.adverbList()->selectedItems().isEmpty();
            const QString expected = selected ? reports.at(row) : initialText;
            const QString where = u"seed %1, step %2"_s.arg(seed).arg(step);
            QVERIFY2(open.window->outputText() == expected, qPrintable(where));
            QVERIFY2(open.outputBox()->toPlainText() == shownAs(expected), qPrintable(where));
            QVERIFY2(open.window->size() == QSize(470, 345), qPrintable(where));
            for (qsizetype index = 0; index < places.size(); ++index) {
                QVERIFY2(controls().at(index)->geometry() == places.at(index), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
