// The lesson's dialog as a teacher uses it, with real keys and clicks:
// ticking adverbs one by one and by kind or meaning, the mode and the number
// of questions, saving, the worksheet, the link for the page, and starting.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_dialog.h"
#include "lesson_dialog/lesson_start.h"
#include "lesson_files/lesson_file.h"
#include "lexicon/lexicon.h"
#include "window_fixture.h"
#include "window_parts/window_zoom.h"
#include "written_file.h"
#include "zoom/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(lesson::Lesson)

namespace {

// Typed into the focused control, letter by letter: QTest's own keyClicks
// knows only Latin keys.
void type(QWidget* control, const QString& text) {
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, control, static_cast<Qt::Key>(letter.toUpper().unicode()),
                            QString(letter), Qt::NoModifier);
    }
}

// A label's or button's mnemonic, as Alt and the letter. A button's is
// pressed a moment later, as it shows itself pressed first.
void pressAlt(QWidget* window, char16_t letter) {
    // Not keyClick, which knows only Latin keys.
    QTest::sendKeyEvent(QTest::Click, window,
                        static_cast<Qt::Key>(QChar(letter).toUpper().unicode()),
                        QString(QChar(letter)).toLower(), Qt::AltModifier);
}

// The dialog's controls as a teacher finds them.
struct LessonControls {
    lesson_dialog::LessonDialog* dialog;

    QCheckBox* box(const QString& word) const {
        for (QCheckBox* each :
             dialog->findChild<QWidget*>(u"adverbs"_s)->findChildren<QCheckBox*>()) {
            if (each->text() == word) {
                return each;
            }
        }
        qFatal("no tick box %s", qPrintable(word));
    }
    QString focusedWord() const {
        auto* focused = qobject_cast<QCheckBox*>(QApplication::focusWidget());
        return focused ? focused->text() : QString();
    }
    QPushButton* button(const QString& text) const {
        for (QPushButton* each : dialog->findChildren<QPushButton*>()) {
            if (each->text().remove(u'&') == text) {
                return each;
            }
        }
        qFatal("no button %s", qPrintable(text));
    }
    // The question asked before an unsaved lesson is lost, answered with a
    // click; its text is given back.
    QString answerUnsaved(const QString& answer) const {
        QMessageBox* question = nullptr;
        [&] {
            QTRY_VERIFY((question = dialog->findChild<QMessageBox*>(u"unsavedQuestion"_s)));
        }();
        if (!question) {
            return QString();
        }
        const QString text = question->text();
        for (QAbstractButton* each : question->buttons()) {
            if (each->text() == answer) {
                QTest::mouseClick(each, Qt::LeftButton);
            }
        }
        [&] {
            QTRY_VERIFY(!dialog->findChild<QMessageBox*>(u"unsavedQuestion"_s));
        }();
        return text;
    }
    // A real click on the word's tick box.
    void tickRow(const QString& word) const { QTest::mouseClick(box(word), Qt::LeftButton); }
    void typeTitle(const QString& text) const {
        auto* title = dialog->findChild<QLineEdit*>(u"title"_s);
        title->setFocus();
        type(title, text);
    }
};

struct ShownLessonDialog : OpenedWindow<lesson_dialog::LessonDialog>, LessonControls {
    ShownLessonDialog()
        : OpenedWindow(std::make_unique<lesson_dialog::LessonDialog>(100))
        , LessonControls{window.get()} {}
};

QStringList words(const std::vector<int>& rows) {
    QStringList list;
    for (const int row : rows) {
        const std::string_view word = lexicon::Adverbs[static_cast<std::size_t>(row)].adverb;
        list.append(QString::fromUtf8(word.data(), std::ssize(word)));
    }
    return list;
}

// The main window opened, its lessons opened as the program opens them,
// and Ctrl+L pressed: the dialog active.
bool openedByCtrlL(OpenWindow& main, lesson_dialog::LessonDialog*& dialog) {
    QObject::connect(
        main.window.get(), &main_window::MainWindow::lessonRequested, main.window.get(),
        [&main] { lesson_dialog::OpenLessonDialog(*main.window, main.window->zoom()); });
    if (!main.open()) {
        return false;
    }
    QTest::keyClick(main.window.get(), Qt::Key_L, Qt::ControlModifier);
    dialog = main.window->findChild<lesson_dialog::LessonDialog*>();
    return dialog && QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

} // namespace

class LessonDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ticksInTheTeachersOrder();
    void ticksAKindOrAMeaning();
    void questionsFollowTheTicksUntilSetLower();
    void modeByKeyboard();
    void taskSavedInTheFile();
    void testAsksWordsOnly();
    void directionAsPlaceIsTheTeachersTick();
    void startsAFitLessonOnly();
    void savesTheLessonFile();
#ifdef FAILING_DISK
    void fullDiskLeavesTheSavedLesson();
#endif
    void writesTheWorksheet();
    void writesTwoVariants();
    void givesTheLinkOnceThePageIsKnown();
    void everyControlIsNamed();
    void tabGoesDownTheDialog();
    void openedFromTheMainWindow();
    void closingTheMainWindowAsksForAnUnsavedLesson();
    void opensEditsAndKeepsALesson();
    void opensOnALessonOpenedElsewhere();
    void zoomKeysScaleTheDialog();
    void machineAddressStandsBelowTheTeachers();

private:
    QTemporaryDir folder;
    QTemporaryDir machine;
};

void LessonDialogTest::initTestCase() {
    // The machine-wide settings, which a school puts in /etc/xdg (the first
    // of XDG_CONFIG_DIRS) or in %ProgramData%, are read from the test's own
    // folder; on Linux by the very variable the program finds them by.
#ifdef Q_OS_WIN
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machine.path());
#else
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(machine.path()));
#endif
    // The setting goes to the test's own folder, not the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

void LessonDialogTest::ticksInTheTeachersOrder() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    open.tickRow(u"тук(а)"_s);
    open.tickRow(u"всякак"_s);
    // By the keyboard: the first tick box, the arrows, Space.
    pressAlt(open.window.get(), u'Н');
    QCOMPARE(open.focusedWord(), u"всякак"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(open.focusedWord(), u"всякога"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(words(open.window->lesson().rows),
             (QStringList{u"тук(а)"_s, u"всякак"_s, u"всякога"_s}));
    // Right goes a column on, End to the last; Tab leaves the boxes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(open.focusedWord(), u"когато"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(open.focusedWord(), u"тук(а)"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(),
             u"всички показателни"_s);
    // Back with Shift+Tab, to the box last visited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(open.focusedWord(), u"тук(а)"_s);
    // Unticked, it leaves the order; ticked again, it comes last.
    open.tickRow(u"тук(а)"_s);
    open.tickRow(u"тук(а)"_s);
    QCOMPARE(words(open.window->lesson().rows),
             (QStringList{u"всякак"_s, u"всякога"_s, u"тук(а)"_s}));
}

void LessonDialogTest::ticksAKindOrAMeaning() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    open.tickRow(u"сега"_s);
    QTest::mouseClick(open.button(u"всички за посока"_s), Qt::LeftButton);
    QCOMPARE(words(open.window->lesson().rows),
             (QStringList{u"сега"_s, u"навсякъде"_s, u"накъде"_s, u"наникъде"_s, u"нанякъде"_s,
                          u"насам"_s, u"натам"_s, u"откъдето"_s}));
    QCOMPARE(open.control<QLabel>(u"countOf"_s)->text(), u"от 8"_s);
    QTest::mouseClick(open.button(u"всички отрицателни"_s), Qt::LeftButton);
    // "наникъде" was ticked already and keeps its place.
    QCOMPARE(words(open.window->lesson().rows).mid(8),
             (QStringList{u"никак"_s, u"никога"_s, u"николко"_s, u"никъде"_s}));
    QTest::mouseClick(open.button(u"нито едно"_s), Qt::LeftButton);
    QVERIFY(open.window->lesson().rows.empty());
}

void LessonDialogTest::questionsFollowTheTicksUntilSetLower() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    auto* count = open.control<QSpinBox>(u"count"_s);
    // Nothing ticked, nothing asked.
    QCOMPARE(count->text(), u"0"_s);
    QCOMPARE(open.control<QLabel>(u"countOf"_s)->text(), u"от 0"_s);
    QTest::mouseClick(open.button(u"всички за време"_s), Qt::LeftButton);
    QCOMPARE(open.window->lesson().questionCount, 7);
    pressAlt(open.window.get(), u'Б');
    QCOMPARE(QApplication::focusWidget(), count);
    QTest::keyClick(count, Qt::Key_Down);
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(open.window->lesson().questionCount, 5);
    // Fewer asked stays fewer as more are ticked; at most as many as ticked.
    QTest::mouseClick(open.button(u"всички за начин"_s), Qt::LeftButton);
    QCOMPARE(open.window->lesson().questionCount, 5);
    QTest::mouseClick(open.button(u"нито едно"_s), Qt::LeftButton);
    open.tickRow(u"как"_s);
    QCOMPARE(open.window->lesson().questionCount, 1);
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(open.window->lesson().questionCount, 1);
}

void LessonDialogTest::modeByKeyboard() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QCOMPARE(open.window->lesson().mode, practice::Mode::Exercise);
    pressAlt(open.window.get(), u'П');
    QTRY_COMPARE(open.window->lesson().mode, practice::Mode::Test);
    pressAlt(open.window.get(), u'У');
    QTRY_COMPARE(open.window->lesson().mode, practice::Mode::Exercise);
}

// "Изречения" chosen by a click is saved in the lesson's file, and read
// back into the dialog; "Думи" by its mnemonic, saved over it.
void LessonDialogTest::taskSavedInTheFile() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    const QString path = folder.filePath(u"изречения.bel-lesson"_s);
    open.window->setSavePathAsker(
        [&](const QString&, const QString&, const QString&) { return path; });
    auto* words = open.control<QRadioButton>(u"wordsTask"_s);
    auto* sentences = open.control<QRadioButton>(u"sentencesTask"_s);
    QVERIFY(words->isChecked());
    QCOMPARE(open.window->lesson().task, practice::Task::Words);
    open.typeTitle(u"Там и тук"_s);
    open.tickRow(u"там"_s);
    open.tickRow(u"тук(а)"_s);
    QTest::mouseClick(sentences, Qt::LeftButton);
    QVERIFY(sentences->isChecked());
    QCOMPARE(open.window->lesson().task, practice::Task::Sentences);
    pressAlt(open.window.get(), u'И');
    QTRY_VERIFY(!open.window->message().isEmpty());
    const std::optional<lesson::Lesson> saved = lesson_files::ReadLessonFile(path).lesson;
    QVERIFY(saved);
    QCOMPARE(saved->task, practice::Task::Sentences);
    QCOMPARE(*saved, open.window->lesson());

    pressAlt(open.window.get(), u'М');
    QTRY_VERIFY(words->isChecked());
    QCOMPARE(open.window->lesson().task, practice::Task::Words);
    QVERIFY(open.window->hasUnsavedChanges());
    pressAlt(open.window.get(), u'И');
    QTRY_COMPARE(lesson_files::ReadLessonFile(path).lesson->task, practice::Task::Words);

    // A sentence lesson opened elsewhere shows its task.
    lesson::Lesson offered = *saved;
    offered.title = "Изречения";
    open.window->takeOffered(offered);
    QTRY_VERIFY(sentences->isChecked());
    QCOMPARE(open.window->lesson(), offered);
}

// A test asks words: "Изречения" is greyed, "Думи" shown, while the mode
// is a test; the exercise gets its sentences back.
void LessonDialogTest::testAsksWordsOnly() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    auto* words = open.control<QRadioButton>(u"wordsTask"_s);
    auto* sentences = open.control<QRadioButton>(u"sentencesTask"_s);
    QTest::mouseClick(sentences, Qt::LeftButton);
    pressAlt(open.window.get(), u'П');
    QTRY_COMPARE(open.window->lesson().mode, practice::Mode::Test);
    QVERIFY(!sentences->isEnabled());
    QVERIFY(words->isChecked());
    QVERIFY(words->isEnabled());
    QCOMPARE(open.window->lesson().task, practice::Task::Words);
    // Greyed, it takes no click.
    QTest::mouseClick(sentences, Qt::LeftButton);
    QCOMPARE(open.window->lesson().task, practice::Task::Words);
    pressAlt(open.window.get(), u'У');
    QTRY_COMPARE(open.window->lesson().mode, practice::Mode::Exercise);
    QVERIFY(sentences->isEnabled());
    QVERIFY(sentences->isChecked());
    QCOMPARE(open.window->lesson().task, practice::Task::Sentences);
}

// Off at first, so the program's own six meanings hold; Alt+С or a click
// ticks it, and the lesson carries it.
void LessonDialogTest::directionAsPlaceIsTheTeachersTick() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QVERIFY(!open.window->lesson().directionAsPlace);
    pressAlt(open.window.get(), u'С');
    QTRY_VERIFY(open.window->lesson().directionAsPlace);
    // On its box: the row is wider than the words.
    auto* tick = open.control<QCheckBox>(u"directionAsPlace"_s);
    const QPoint onBox(tick->height() / 2, tick->height() / 2);
    QTest::mouseClick(tick, Qt::LeftButton, {}, onBox);
    QVERIFY(!open.window->lesson().directionAsPlace);
    QTest::mouseClick(tick, Qt::LeftButton, {}, onBox);
    open.typeTitle(u"Посока"_s);
    open.tickRow(u"насам"_s);
    const lesson::Lesson made = open.window->lesson();
    QVERIFY(made.directionAsPlace);
    QCOMPARE(made.rows, std::vector<int>{lesson::RowOfWord("насам")});
}

void LessonDialogTest::startsAFitLessonOnly() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QSignalSpy started(open.window.get(), &lesson_dialog::LessonDialog::started);
    open.tickRow(u"насам"_s);
    open.button(u"Започни"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(started.size(), 0);
    // The field named as the dialog shows it, not as the file's member.
    const QString noTitle = u"Урокът няма заглавие."_s;
    QCOMPARE(open.window->message(), noTitle);
    // Told where the focus goes, as a screen reader speaks it.
    auto* title = open.control<QLineEdit>(u"title"_s);
    QCOMPARE(QApplication::focusWidget(), title);
    QCOMPARE(title->accessibleDescription(), noTitle);

    // Enter there again: the focus cannot move to where it is, so it goes to
    // the message line, read as its text alone: no description repeats it.
    QTest::keyClick(title, Qt::Key_Return);
    auto* status = open.control<QLineEdit>(u"status"_s);
    QCOMPARE(QApplication::focusWidget(), status);
    QCOMPARE(status->text(), noTitle);
    QCOMPARE(status->accessibleDescription(), QString());
    // Said once: the title, left, no longer says it.
    QCOMPARE(title->accessibleDescription(), QString());
    title->setFocus();
    type(title, u"Посока"_s);
    QTest::mouseClick(open.button(u"нито едно"_s), Qt::LeftButton);
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(started.size(), 0);
    QCOMPARE(open.window->message(), u"В урока няма нито едно наречие."_s);
    // The tick box last visited.
    QCOMPARE(open.focusedWord(), u"насам"_s);

    open.tickRow(u"натам"_s);
    // Mended, the message goes.
    QCOMPARE(open.window->message(), QString());
    open.tickRow(u"насам"_s);
    pressAlt(open.window.get(), u'П');
    QTRY_COMPARE(open.window->lesson().mode, practice::Mode::Test);
    title->setFocus();
    // Enter is "Започни", the default button; the lesson is not saved.
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(open.answerUnsaved(u"Не"_s), u"Урокът не е запазен. Да започне ли без запис?"_s);
    QCOMPARE(started.size(), 0);
    QVERIFY(open.window->isVisible());
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Return);
    open.answerUnsaved(u"Да"_s);
    QCOMPARE(started.size(), 1);
    const auto lesson = started.first().first().value<lesson::Lesson>();
    QCOMPARE(lesson, (lesson::Lesson{"Посока",
                                     {lesson::RowOfWord("натам"), lesson::RowOfWord("насам")},
                                     practice::Mode::Test,
                                     2}));
    QVERIFY(!open.window->isVisible());
}

void LessonDialogTest::savesTheLessonFile() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QString offered;
    open.window->setSavePathAsker([&](const QString&, const QString& suggested, const QString&) {
        offered = suggested;
        return folder.filePath(u"посока"_s);
    });
    open.typeTitle(u"Наречия: за посока"_s);
    QTest::mouseClick(open.button(u"всички за посока"_s), Qt::LeftButton);
    pressAlt(open.window.get(), u'И');
    QTRY_VERIFY(!open.window->message().isEmpty());
    // Offered a name from the title, without the letters a file name cannot hold.
    QVERIFY2(offered.endsWith(u"/Наречия- за посока.bel-lesson"_s), qPrintable(offered));
    const QString path = folder.filePath(u"посока.bel-lesson"_s);
    QCOMPARE(open.window->message(), u"Урокът е записан: „посока.bel-lesson“."_s);
    QCOMPARE(lesson_files::ReadLessonFile(path).lesson, std::optional(open.window->lesson()));
    auto* status = open.control<QLineEdit>(u"status"_s);
    QCOMPARE(QApplication::focusWidget(), status);
    QCOMPARE(status->text(), open.window->message());
    QCOMPARE(status->accessibleDescription(), QString());

    // A place that cannot be written is said, and nothing is.
    open.window->setSavePathAsker(
        [&](const QString&, const QString&, const QString&) { return folder.filePath(u"no/x"_s); });
    QTest::mouseClick(open.button(u"Запази…"_s), Qt::LeftButton);
    QCOMPARE(open.window->message(), u"„x.bel-lesson“ в „%1“: няма такава папка."_s.arg(
                                         QDir::toNativeSeparators(folder.filePath(u"no"_s))));
}

#ifdef FAILING_DISK
// The disk fills while the lesson is saved over last week's: the message
// says so, on screen, and last week's lesson is there byte for byte.
void LessonDialogTest::fullDiskLeavesTheSavedLesson() {
    const QTemporaryDir place;
    const QString path = place.filePath(u"посока.bel-lesson"_s);
    const QByteArray lastWeek = QByteArray::fromStdString(
        lesson::Write({"Посока", {lesson::RowOfWord("натам")}, practice::Mode::Exercise, 1}));
    QVERIFY(WriteWholeFile(path, lastWeek));
    ShownLessonDialog open;
    QVERIFY(open.open());
    open.window->setSavePathAsker(
        [&](const QString&, const QString&, const QString&) { return path; });
    open.typeTitle(u"Посока"_s);
    QTest::mouseClick(open.button(u"всички за посока"_s), Qt::LeftButton);
    // Preloaded with the test, the failing disk is off until named.
    qputenv("FAILING_DISK_FOLDER", QFile::encodeName(place.path()));
    qputenv("FAILING_DISK_FAULT", "ENOSPC");
    qputenv("FAILING_DISK_AFTER", "0");
    QTest::mouseClick(open.button(u"Запази…"_s), Qt::LeftButton);
    qunsetenv("FAILING_DISK_FOLDER");
    const QString said = u"„посока.bel-lesson“ в „%1“: няма място на диска."_s.arg(
        QDir::toNativeSeparators(place.path()));
    QCOMPARE(open.window->message(), said);
    auto* status = open.control<QLineEdit>(u"status"_s);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), said);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), lastWeek);
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"посока.bel-lesson"_s});
}
#endif

void LessonDialogTest::writesTheWorksheet() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QSignalSpy written(open.window.get(), &lesson_dialog::LessonDialog::documentWritten);
    open.window->setSavePathAsker([&](const QString&, const QString&, const QString& filter) {
        return filter.contains(u"pdf"_s) ? folder.filePath(u"лист.pdf"_s) : QString();
    });
    open.typeTitle(u"Време"_s);
    QTest::mouseClick(open.button(u"всички за време"_s), Qt::LeftButton);
    pressAlt(open.window.get(), u'Р');
    QTRY_VERIFY(!open.window->message().isEmpty());
    QCOMPARE(open.window->message(), u"Работният лист е записан: „лист.pdf“."_s);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().first().toString(), folder.filePath(u"лист.pdf"_s));
    QFile pdf(folder.filePath(u"лист.pdf"_s));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

// Alt+Д, then Alt+Р: the two variants' sheets, then their keys.
void LessonDialogTest::writesTwoVariants() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    const QString path = folder.filePath(u"варианти.pdf"_s);
    open.window->setSavePathAsker(
        [&](const QString&, const QString&, const QString&) { return path; });
    open.typeTitle(u"Време"_s);
    QTest::mouseClick(open.button(u"всички за време"_s), Qt::LeftButton);
    pressAlt(open.window.get(), u'Д');
    QTRY_VERIFY(open.control<QCheckBox>(u"twoVariants"_s)->isChecked());
    pressAlt(open.window.get(), u'Р');
    QTRY_COMPARE(open.window->message(), u"Работният лист е записан: „варианти.pdf“."_s);
#ifndef PDFTOTEXT
    QSKIP("the pages are read with pdftotext");
#else
    QProcess text;
    text.start(QStringLiteral(PDFTOTEXT), {path, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    QVERIFY2(pages.size() >= 4, qPrintable(pages.join(u"|"_s)));
    QVERIFY(pages[0].simplified().startsWith(u"Време Вариант А"_s));
    QVERIFY(pages[1].simplified().startsWith(u"Време Вариант Б"_s));
    QVERIFY(pages[2].simplified().startsWith(u"Отговори: Време, Вариант А"_s));
    QVERIFY(pages[3].simplified().startsWith(u"Отговори: Време, Вариант Б"_s));
#endif
}

void LessonDialogTest::givesTheLinkOnceThePageIsKnown() {
    const QString page = u"https://school.example/bel-adverbs.html"_s;
    {
        ShownLessonDialog open;
        QVERIFY(open.open());
        auto* link = open.control<QLineEdit>(u"link"_s);
        open.typeTitle(u"Т"_s);
        open.tickRow(u"кога"_s);
        QCOMPARE(link->text(), QString());
        pressAlt(open.window.get(), u'А');
        type(QApplication::focusWidget(), u"school"_s);
        // No scheme and host: no link.
        QCOMPARE(link->text(), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QApplication::focusWidget(), page);
        QCOMPARE(link->text(),
                 QString::fromStdString(lesson::Link(page.toStdString(), open.window->lesson())));
        QVERIFY(link->isReadOnly());
        open.tickRow(u"кога"_s);
        // Nothing ticked: no lesson, no link.
        QCOMPARE(link->text(), QString());
    }
    // Kept for the next time, and only that.
    ShownLessonDialog again;
    QCOMPARE(again.control<QLineEdit>(u"pageAddress"_s)->text(), page);
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"bel-adverbs"_s,
                             u"bel-adverbs"_s);
    QCOMPARE(settings.allKeys(), QStringList{u"lesson/pageAddress"_s});
}

void LessonDialogTest::everyControlIsNamed() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    int controls = 0;
    for (QWidget* each : open.window->findChildren<QWidget*>()) {
        // The dialog's own controls; not the parts inside them (a spin box's
        // text field).
        const QString parent = each->parentWidget()->objectName();
        const bool own = each->parentWidget() == open.window.get() ||
                         qobject_cast<QGroupBox*>(each->parentWidget()) ||
                         parent == u"controls"_s || parent == u"adverbs"_s;
        if (!own || each->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(each);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(each->objectName()));
        ++controls;
    }
    // Title, 37 tick boxes, 13 ticking buttons, 2 modes, 2 tasks,
    // direction as place, count, address, link, "Покажи на класа",
    // message, 4 buttons and the tick for two variants.
    QCOMPARE(controls, 66);
}

void LessonDialogTest::tabGoesDownTheDialog() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    QStringList visited;
    // The two modes are one stop, and so are the two tasks: the arrows
    // move between them.
    for (int step = 0; step < 27; ++step) {
        QWidget* focused = QApplication::focusWidget();
        visited.append(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Back at the title after one round.
    QCOMPARE(QApplication::focusWidget(), open.control<QWidget>(u"title"_s));
    // One stop among the tick boxes, at the first.
    QCOMPARE(visited.mid(0, 3), (QStringList{u"Заглавие"_s, u"всякак"_s, u"всички показателни"_s}));
    QCOMPARE(visited.mid(14),
             (QStringList{u"нито едно"_s, u"Упражнение"_s, u"Думи"_s,
                          u"Посоката се приема и като „за място“"_s, u"Брой въпроси"_s,
                          u"Адрес на уеб страницата"_s, u"Връзка за учениците"_s, u"Съобщение"_s,
                          u"Отвори…"_s, u"Запази…"_s, u"Два варианта (А и Б)"_s, u"Работен лист…"_s,
                          u"Започни"_s}));
}

void LessonDialogTest::openedFromTheMainWindow() {
    OpenWindow main;
    lesson_dialog::LessonDialog* dialog = nullptr;
    QVERIFY(openedByCtrlL(main, dialog));
    QCOMPARE(dialog->windowTitle(), u"Урок"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    // Kept, hidden, for the next opening.
    QCOMPARE(main.window->findChildren<lesson_dialog::LessonDialog*>().size(), 1);

    QMenu* menu = main.openListMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().at(1)->text(), u"Урок…"_s);
    QCOMPARE(menu->actions().at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(main.window->findChildren<lesson_dialog::LessonDialog*>(),
             QList<lesson_dialog::LessonDialog*>{dialog});
}

// The window closed while the teacher's lesson is unsaved in the dialog:
// asked first; "Не" keeps both open with the lesson, "Да" closes.
void LessonDialogTest::closingTheMainWindowAsksForAnUnsavedLesson() {
    OpenWindow main;
    lesson_dialog::LessonDialog* dialog = nullptr;
    QVERIFY(openedByCtrlL(main, dialog));
    const LessonControls open{dialog};
    open.tickRow(u"насам"_s);
    QVERIFY(dialog->hasUnsavedChanges());
    main.window->close();
    QCOMPARE(open.answerUnsaved(u"Не"_s), u"Урокът не е запазен. Да се затвори ли?"_s);
    QVERIFY(main.window->isVisible());
    QVERIFY(dialog->isVisible());
    QVERIFY(open.box(u"насам"_s)->isChecked());
    main.window->close();
    open.answerUnsaved(u"Да"_s);
    QTRY_VERIFY(!main.window->isVisible());
}

// Last week's lesson opened, changed, and closed without a save: asked
// first, and the dialog opens again on last week's lesson; once saved, it
// closes without a question and opens on the saved one.
void LessonDialogTest::opensEditsAndKeepsALesson() {
    const QString lastWeek = folder.filePath(u"миналата седмица.bel-lesson"_s);
    const lesson::Lesson opened{"Посока",
                                {lesson::RowOfWord("натам"), lesson::RowOfWord("насам")},
                                practice::Mode::Test,
                                1};
    QVERIFY(WriteWholeFile(lastWeek, QByteArray::fromStdString(lesson::Write(opened))));
    OpenWindow main;
    lesson_dialog::LessonDialog* dialog = nullptr;
    QVERIFY(openedByCtrlL(main, dialog));
    const LessonControls open{dialog};
    int asked = 0;
    dialog->setOpenPathAsker([&] {
        ++asked;
        return lastWeek;
    });
    pressAlt(dialog, u'О');
    QTRY_COMPARE(dialog->message(), u"Урокът е отворен: „миналата седмица.bel-lesson“."_s);
    QCOMPARE(dialog->lesson(), opened);
    QCOMPARE(dialog->findChild<QLineEdit*>(u"title"_s)->text(), u"Посока"_s);
    QVERIFY(open.box(u"насам"_s)->isChecked());
    QVERIFY(dialog->findChild<QRadioButton*>(u"test"_s)->isChecked());
    QCOMPARE(dialog->findChild<QSpinBox*>(u"count"_s)->value(), 1);
    QVERIFY(!dialog->hasUnsavedChanges());

    // Changed: Esc asks; "Не" keeps the change, "Да" lets it go.
    open.tickRow(u"накъде"_s);
    QVERIFY(dialog->hasUnsavedChanges());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(open.answerUnsaved(u"Не"_s), u"Урокът не е запазен. Да се затвори ли?"_s);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->lesson().rows.size(), 3U);
    // Another lesson over the changed one asks too; "Не" opens nothing.
    // (The offscreen platform gives the dialog back no focus of its own.)
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    pressAlt(dialog, u'О');
    QCOMPARE(open.answerUnsaved(u"Не"_s),
             u"Урокът не е запазен. Да се отвори ли друг на негово място?"_s);
    QCOMPARE(asked, 1);
    QTest::keyClick(dialog, Qt::Key_Escape);
    open.answerUnsaved(u"Да"_s);
    QTRY_VERIFY(!dialog->isVisible());

    main.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main.window.get());
    QTest::keyClick(main.window.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(main.window->findChild<lesson_dialog::LessonDialog*>(), dialog);
    QCOMPARE(dialog->lesson(), opened);
    QVERIFY(!open.box(u"накъде"_s)->isChecked());

    // Changed and saved: closing asks nothing, and it opens on what was saved.
    open.tickRow(u"накъде"_s);
    dialog->setSavePathAsker(
        [&](const QString&, const QString&, const QString&) { return lastWeek; });
    QTest::mouseClick(open.button(u"Запази…"_s), Qt::LeftButton);
    QCOMPARE(dialog->message(), u"Урокът е записан: „миналата седмица.bel-lesson“."_s);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!dialog->findChild<QMessageBox*>());
    main.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main.window.get());
    QTest::keyClick(main.window.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->lesson().rows.size(), 3U);
    QCOMPARE(lesson_files::ReadLessonFile(lastWeek).lesson, std::optional(dialog->lesson()));

    // A file that is no lesson: the reader's line, naming the file's member,
    // and the lesson shown stays.
    const QString broken = folder.filePath(u"без заглавие.bel-lesson"_s);
    QVERIFY(WriteWholeFile(broken, R"({"format": "bel-lesson", "version": 1, "mode": "test",
        "questions": 1, "adverbs": ["насам"]})"));
    dialog->setOpenPathAsker([&] { return broken; });
    QTest::mouseClick(open.button(u"Отвори…"_s), Qt::LeftButton);
    QVERIFY2(dialog->message().contains(u"Урокът няма заглавие („title“)."_s),
             qPrintable(dialog->message()));
    QCOMPARE(dialog->lesson().rows.size(), 3U);
}

// Ctrl+plus makes the text and the dialog larger, as in the program's
// windows; Ctrl+0 brings both back.
void LessonDialogTest::zoomKeysScaleTheDialog() {
    ShownLessonDialog open;
    QVERIFY(open.open());
    lesson_dialog::LessonDialog* dialog = open.window.get();
    const QSize start = dialog->size();
    const int larger = zoom::NextStep(100);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(dialog->zoom(), larger);
    QCOMPARE(open.control<QLineEdit>(u"title"_s)->font().pointSizeF(),
             window_parts::window_zoom::ScaledFont(larger).pointSizeF());
    QTRY_VERIFY(dialog->width() > start.width() && dialog->height() > start.height());
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(dialog->zoom(), 100);
    QTRY_COMPARE(dialog->size(), start);
}

// A lesson opened by a double-click is the one the dialog opens on next;
// over a lesson not saved there, it asks first.
void LessonDialogTest::opensOnALessonOpenedElsewhere() {
    const QString path = folder.filePath(u"време.bel-lesson"_s);
    const lesson::Lesson opened{"Време", {lesson::RowOfWord("сега")}, practice::Mode::Exercise, 1};
    QVERIFY(WriteWholeFile(path, QByteArray::fromStdString(lesson::Write(opened))));
    OpenWindow main;
    QVERIFY(main.open());
    const auto openDialog = [&main] {
        main.window->activateWindow();
        [&] {
            QTRY_COMPARE(QApplication::activeWindow(), main.window.get());
        }();
        lesson_dialog::LessonDialog* dialog = lesson_dialog::OpenLessonDialog(*main.window, 100);
        [&] {
            QTRY_VERIFY(dialog->isVisible());
        }();
        return dialog;
    };
    lesson_dialog::PractiseLessonFile(*main.window, 100, path);
    lesson_dialog::LessonDialog* dialog = openDialog();
    QCOMPARE(dialog->lesson(), opened);
    QVERIFY(!dialog->hasUnsavedChanges());

    // Changed and left unsaved, then another lesson opened: asked, and "Не"
    // keeps the change; the next opening asks no more.
    const LessonControls open{dialog};
    open.tickRow(u"кога"_s);
    dialog->hide();
    lesson_dialog::PractiseLessonFile(*main.window, 100, path);
    dialog = openDialog();
    QCOMPARE(open.answerUnsaved(u"Не"_s),
             u"Урокът не е запазен. Да се отвори ли друг на негово място?"_s);
    QCOMPARE(dialog->lesson().rows.size(), 2U);
    dialog->hide();
    QCOMPARE(openDialog(), dialog);
    QVERIFY(!dialog->findChild<QMessageBox*>());
    dialog->hide();
    lesson_dialog::PractiseLessonFile(*main.window, 100, path);
    openDialog();
    open.answerUnsaved(u"Да"_s);
    QCOMPARE(dialog->lesson(), opened);
}

// The page's address a school sets for every user in the machine-wide
// bel-adverbs/bel-adverbs.ini: shown until a teacher types another, which is
// the teacher's own; cleared, the field shows the school's again. The
// machine's file is only read.
void LessonDialogTest::machineAddressStandsBelowTheTeachers() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, u"bel-adverbs"_s, u"bel-adverbs"_s)
        .remove(u"lesson/pageAddress"_s);
    const QString school = u"https://school.example/machine/bel-adverbs.html"_s;
    const QString teachers = u"https://teacher.example/bel-adverbs.html"_s;
    const QByteArray machineFile = "[lesson]\npageAddress=" + school.toUtf8() + '\n';
    QVERIFY(QDir(machine.path()).mkpath(u"bel-adverbs"_s));
    QFile file(machine.filePath(u"bel-adverbs/bel-adverbs.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(machineFile) == machineFile.size());
    file.close();
    const auto shownAddress = [] {
        ShownLessonDialog open;
        return open.control<QLineEdit>(u"pageAddress"_s)->text();
    };
    const auto typeAddress = [](const QString& address) {
        ShownLessonDialog open;
        QVERIFY(open.open());
        pressAlt(open.window.get(), u'А');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        type(QApplication::focusWidget(), address);
    };
    QCOMPARE(shownAddress(), school);
    typeAddress(teachers);
    QCOMPARE(shownAddress(), teachers);
    typeAddress(QString());
    QCOMPARE(shownAddress(), school);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), machineFile);
}

QTEST_MAIN(LessonDialogTest)
#include "lesson_dialog_test.moc"
