// One selection on the real window, from the key press to the report in
// the box and the box repainted, for each of the 37 rows; against the floor
// of assigning the same final reports to the same box and repainting it.
// The box is painted on its own (render), so both sides pay the same
// painting and the list's own repaint of its new selection, which the
// floor has no counterpart for, is left out.

#include "main_window/main_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class SelectionBench : public QObject {
    Q_OBJECT

    MainWindow window;
    QListWidget* list = nullptr;
    QPlainTextEdit* output = nullptr;
    QStringList reports;
    QImage canvas{449, 193, QImage::Format_ARGB32_Premultiplied};

    void paintTheBox() { output->render(&canvas); }

    void selectEveryRow() {
        QTest::keyClick(list, Qt::Key_Home);
        paintTheBox();
        for (int row = 1; row < list->count(); ++row) {
            QTest::keyClick(list, Qt::Key_Down);
            paintTheBox();
        }
    }

private slots:
    void initTestCase() {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list = window.findChild<QListWidget*>(u"List1_0"_s);
        output = window.findChild<QPlainTextEdit*>(u"Text1_0"_s);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int row = 0; row < list->count(); ++row) {
            reports.append(output->toPlainText());
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(reports.size(), 37);
    }

    void selection() {
        QBENCHMARK {
            selectEveryRow();
        }
        QCOMPARE(output->toPlainText(), reports.last());
    }

    void floorSetPlainText() {
        QBENCHMARK {
            for (const QString& report : std::as_const(reports)) {
                output->setPlainText(report);
                paintTheBox();
            }
        }
    }
};

QTEST_MAIN(SelectionBench)
#include "selection_bench.moc"
