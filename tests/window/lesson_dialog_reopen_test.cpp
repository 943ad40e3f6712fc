// The lesson dialog shown again after it was closed: its controls, and the
// line edits' frames, copy back what they last showed where nothing they
// are drawn from has changed, so the screen must hold exactly what drawing
// the whole dialog anew gives, whatever changed before or while it was
// hidden.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_dialog.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(lesson_dialog::LessonDialog&)>;

// What the screen shows of the dialog (the picture the platform shows,
// open for painting nothing to be read in the screen's pixels), and the
// dialog drawn anew.
QImage onScreen(QWidget& dialog) {
    QBackingStore* store = dialog.backingStore();
    store->beginPaint(QRegion());
    QPaintDevice* shown = store->paintDevice();
    QImage pixels = shown->devType() == QInternal::Image
                        ? static_cast<QImage*>(shown)->convertToFormat(QImage::Format_RGB32)
                        : QImage();
    store->endPaint();
    return pixels;
}

QImage drawnAnew(QWidget& dialog) {
    return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class LessonDialogReopenTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsWhatItHolds_data();
    void showsWhatItHolds();
};

void LessonDialogReopenTest::initTestCase() {
    window_parts::zoom_style::Install();
    // A caret that does not blink is the same on screen and drawn anew.
    QApplication::setCursorFlashTime(0);
}

void LessonDialogReopenTest::showsWhatItHolds_data() {
    QTest::addColumn<Change>("whileHidden");
    QTest::addColumn<Change>("beforeClosing");
    const Change nothing = [](lesson_dialog::LessonDialog&) {
    };
    QTest::newRow("as it was closed") << nothing << nothing;
    QTest::newRow("another lesson offered") << Change([](lesson_dialog::LessonDialog& dialog) {
        lesson::Lesson offered;
        offered.title = "Къде?";
        offered.rows = {0, 3, 12, 36};
        offered.mode = practice::Mode::Test;
        offered.questionCount = 3;
        dialog.takeOffered(offered);
    }) << nothing;
    QTest::newRow("zoomed") << Change([](lesson_dialog::LessonDialog& dialog) {
        dialog.followZoom(150);
    }) << nothing;
    QTest::newRow("a box ticked") << Change([](lesson_dialog::LessonDialog& dialog) {
        dialog.findChild<QWidget*>(u"adverbs"_s)
            ->findChildren<QCheckBox*>()
            .at(5)
            ->setChecked(true);
    }) << nothing;
    QTest::newRow("a box's word changed") << Change([](lesson_dialog::LessonDialog& dialog) {
        dialog.findChild<QWidget*>(u"adverbs"_s)
            ->findChildren<QCheckBox*>()
            .at(6)
            ->setText(u"тук"_s);
    }) << nothing;
    QTest::newRow("a button disabled") << Change([](lesson_dialog::LessonDialog& dialog) {
        dialog.findChild<QPushButton*>(u"save"_s)->setEnabled(false);
    }) << nothing;
    QTest::newRow("the link's text changed") << Change([](lesson_dialog::LessonDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"link"_s)->setText(u"https://example.org/"_s);
    }) << nothing;
    QTest::newRow("closed with the focus moved from the title to the address")
        << nothing << Change([](lesson_dialog::LessonDialog& dialog) {
               dialog.findChild<QLineEdit*>(u"pageAddress"_s)->setFocus(Qt::TabFocusReason);
           });
    QTest::newRow("closed with the pointer on a button")
        << nothing << Change([](lesson_dialog::LessonDialog& dialog) {
               auto* start = dialog.findChild<QPushButton*>(u"start"_s);
               QTest::mouseMove(start, start->rect().center());
               QTRY_VERIFY(start->underMouse());
           });
}

void LessonDialogReopenTest::showsWhatItHolds() {
    QFETCH(Change, whileHidden);
    QFETCH(Change, beforeClosing);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Opened and closed once before, as the second opening is shown as a
    // later one is.
    lesson_dialog::LessonDialog* dialog = nullptr;
    for (const Change& beforeHiding :
         {Change([](lesson_dialog::LessonDialog&) {}), beforeClosing}) {
        dialog = lesson_dialog::OpenLessonDialog(owner, 100);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(onScreen(*dialog), drawnAnew(*dialog));
        beforeHiding(*dialog);
        QCoreApplication::processEvents();
        dialog->hide();
        // The offscreen platform gives the owner the keyboard back only
        // when asked.
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
    whileHidden(*dialog);

    QCOMPARE(lesson_dialog::OpenLessonDialog(owner, dialog->zoom()), dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Whatever is still to be painted is, first.
    QTest::qWait(50);
    QCOMPARE(onScreen(*dialog), drawnAnew(*dialog));
}

QTEST_MAIN(LessonDialogReopenTest)
#include "lesson_dialog_reopen_test.moc"
