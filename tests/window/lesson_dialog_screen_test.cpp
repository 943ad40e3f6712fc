// The lesson's dialog on 1024 x 540 pixels, what a netbook's screen leaves
// below its panel, too short for its controls: the dialog stays on the
// screen with its message and buttons in view, and the controls above them
// scroll up and down, following the keyboard.

#include "lesson_dialog/lesson_dialog.h"
#include "opened_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

class LessonDialogScreenTest final : public QObject {
    Q_OBJECT

private slots:
    void fitsAShortScreen();
};

void LessonDialogScreenTest::fitsAShortScreen() {
    OpenedWindow open(std::make_unique<lesson_dialog::LessonDialog>(100));
    QVERIFY(open.open());
    lesson_dialog::LessonDialog* dialog = open.window.get();
    const QRect screen = dialog->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1024, 540));
    QTRY_VERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(u"%1x%2"_s.arg(dialog->width()).arg(dialog->height())));

    auto* start = open.control<QPushButton>(u"start"_s);
    QVERIFY(dialog->rect().contains(QRect(start->mapTo(dialog, QPoint()), start->size())));
    auto* scrolled = dialog->findChild<QScrollArea*>();
    QVERIFY(scrolled->verticalScrollBar()->isVisible());
    QVERIFY(!scrolled->horizontalScrollBar()->isVisible());

    // Tab down to the pupils' link, the last of the scrolled controls, out
    // of view at first: it is brought into view.
    auto* link = open.control<QLineEdit>(u"link"_s);
    const auto shown = [&] {
        return scrolled->viewport()->rect().contains(
            QRect(link->mapTo(scrolled->viewport(), QPoint()), link->size()));
    };
    QVERIFY(!shown());
    for (int press = 0; press < 80 && QApplication::focusWidget() != link; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(shown());
}

QTEST_MAIN(LessonDialogScreenTest)
#include "lesson_dialog_screen_test.moc"
