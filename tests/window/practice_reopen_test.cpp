#include "main_with_practice.h"
#include "practice_fixture.h"
#include "window_parts/zoom_style.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// The practice opened again from the main window after it was closed: a new
// session in the same window, with nothing of the last one showing, at the
// main window's zoom of the moment.
class PracticeReopenTest : public QObject {
    Q_OBJECT

    // What the pupil sees of the options and which controls show.
    struct Shown {
        QStringList options;
        QList<bool> checked;
        QList<bool> bold;
        QList<QColor> colours;
        QStringList controls;
        bool operator==(const Shown&) const = default;
    };
    static Shown shown(practice_window::PracticeWindow* practice) {
        Shown seen;
        for (QRadioButton* option : practice->findChildren<QRadioButton*>()) {
            seen.options.append(option->text());
            seen.checked.append(option->isChecked());
            seen.bold.append(option->font().bold());
            seen.colours.append(option->palette().color(QPalette::WindowText));
        }
        for (const QWidget* control : practice->findChildren<QWidget*>()) {
            if (control->isVisibleTo(practice) && !control->objectName().isEmpty()) {
                seen.controls.append(control->objectName());
            }
        }
        return seen;
    }

private slots:
    void newSessionInTheSameWindow() {
        MainWithPractice main(150);
        QVERIFY(main.open());
        practice_window::PracticeWindow* practice = main.pressF5();
        QVERIFY(practice);
        const Shown first = shown(practice);
        QWidget* firstFocus = QApplication::focusWidget();

        // One question answered, wrongly, and checked: marks, colours, bold.
        practice::Answer wrong = practice::RightAnswer(practice->round().currentRow());
        wrong.kind = (wrong.kind + 1) % 5;
        OpenPracticeWindow::chooseWithKeys(wrong);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(practice->session().screen().phase, practice::Phase::Checked);
        QVERIFY(shown(practice) != first);
        // Not the pupil's close: never refused.
        practice->close();
        QTRY_VERIFY(practice->isHidden());
        QTRY_COMPARE(QApplication::activeWindow(), main.window.get());

        main.window->setZoom(125);
        QCOMPARE(main.pressF5(), practice);
        QCOMPARE(practice->session().screen().phase, practice::Phase::Asking);
        QVERIFY(practice->round().missedRows().empty());
        QVERIFY(shown(practice) == first);
        QCOMPARE(QApplication::focusWidget(), firstFocus);
        QCOMPARE(practice->zoom(), 125);
        QCOMPARE(window_parts::zoom_style::StepOf(firstFocus), 125);
        QVERIFY(practice->screen()->availableGeometry().contains(practice->frameGeometry()));
    }
};

QTEST_MAIN(PracticeReopenTest)
#include "practice_reopen_test.moc"
