// What a lesson, a link, a file name or a pupil brings is shown as text on
// every window: a link in it is no link, an image no image, a bold tag the
// letters "<b>". Every label and message box of every window is walked, so
// that one added later cannot show markup either; and a sign that turns the
// text around is refused where it is pasted.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_dialog.h"
#include "lesson_dialog/lesson_start.h"
#include "practice_fixture.h"
#include "results/result.h"
#include "results_window/results_window.h"
#include "window_fixture.h"
#include "written_file.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Markup = u"<a href=\"x\">тук</a><img src=\"y\"><b>б</b>"_s;

// Every label and message box shown, on every window: only text, and no
// link that a click would open. Returns the texts the labels show.
QStringList onlyTextShown() {
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (QWidget* widget : all) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                if (box->textFormat() != Qt::PlainText) {
                    qWarning("%s: rich text", qPrintable(box->objectName()));
                    return {u"(a message box takes markup)"_s};
                }
            }
            auto* label = qobject_cast<QLabel*>(widget);
            // An icon's label has no text to read as markup.
            if (!label || label->text().isEmpty()) {
                continue;
            }
            if (label->textFormat() != Qt::PlainText || label->openExternalLinks()) {
                qWarning("%s: \"%s\" may be markup", qPrintable(label->objectName()),
                         qPrintable(label->text()));
                return {u"(a label takes markup)"_s};
            }
            shown.append(label->text());
        }
    }
    return shown;
}

bool anyShows(const QStringList& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const QString& text) { return text.contains(part); });
}

void paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

practice::Setup markupTest() {
    practice::Setup setup;
    setup.title = Markup.toStdString();
    setup.rows = {lesson::RowOfWord("насам"), lesson::RowOfWord("натам")};
    setup.questionCount = 2;
    setup.mode = practice::Mode::Test;
    setup.date = "02.01.2027";
    return setup;
}

// What a tooltip shows of `tip`: Qt takes it as markup when it looks like
// markup.
QString tooltipShows(const QString& tip) {
    QTextDocument shown;
    if (Qt::mightBeRichText(tip)) {
        shown.setHtml(tip);
    } else {
        shown.setPlainText(tip);
    }
    return shown.toPlainText();
}

} // namespace

class OnlyTextTest : public QObject {
    Q_OBJECT

private slots:
    // The line for a handed-over lesson quotes its unknown adverb as typed.
    void lessonMistakeShowsItsWordsAsText() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"урок.bel-lesson"_s);
        const std::string markup = QString(Markup).replace(u'"', u"\\\""_s).toStdString();
        QVERIFY(WriteWholeFile(path, QByteArray::fromStdString(
                                         R"({"format": "bel-lesson", "version": 1, "title": "Т",)"
                                         R"( "mode": "test", "questions": 1, "adverbs": [")" +
                                         markup + R"("]})")));
        OpenWindow main;
        QVERIFY(main.open());
        lesson_dialog::PractiseLessonFile(*main.window, 100, path);
        QMessageBox* message = nullptr;
        QTRY_VERIFY((message = main.window->findChild<QMessageBox*>(u"lessonMistake"_s)));
        QTRY_VERIFY(message->isVisible());
        const QStringList shown = onlyTextShown();
        QVERIFY2(anyShows(shown, u"<a href=\"x\">"_s), qPrintable(shown.join(u" | "_s)));
        QVERIFY(anyShows(shown, u"<img src=\"y\">"_s));
        QVERIFY(anyShows(shown, u"<b>б</b>"_s));
        message->close();
    }

    // A test titled and named with markup, from the name to the end, and
    // the question asked when it is left half-way.
    void practiceShowsTitleAndNameAsText() {
        OpenPracticeWindow open(markupTest());
        QVERIFY(open.open());
        QCOMPARE(open.window->windowTitle(), Markup);
        QVERIFY(!anyShows(onlyTextShown(), u"(a "_s));
        auto* name = open.control<QLineEdit>(u"pupilName"_s);
        paste(name, Markup);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open.window->session().screen().phase, practice::Phase::Asking);
        // Left half-way: the question is titled by the lesson.
        OpenPracticeWindow::chooseWithKeys(
            practice::RightAnswer(open.window->round().currentRow()));
        OpenPracticeWindow::press(Qt::Key_Return);
        OpenPracticeWindow::press(Qt::Key_Escape);
        QMessageBox* question = nullptr;
        QTRY_VERIFY((question = open.window->findChild<QMessageBox*>(u"leaveQuestion"_s)));
        QTRY_VERIFY(question->isVisible());
        QCOMPARE(question->windowTitle(), Markup);
        QVERIFY(!anyShows(onlyTextShown(), u"(a "_s));
        QTest::keyClick(question, Qt::Key_Escape);
        QTRY_VERIFY(!open.window->findChild<QMessageBox*>(u"leaveQuestion"_s));
        open.window->activateWindow();
        QTRY_VERIFY(open.window->isActiveWindow());
        QTRY_VERIFY(QApplication::focusWidget());
        OpenPracticeWindow::chooseWithKeys(
            practice::RightAnswer(open.window->round().currentRow()));
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open.window->session().screen().phase, practice::Phase::Finished);
        const QStringList shown = onlyTextShown();
        QVERIFY(!anyShows(shown, u"(a "_s));
        auto* feedback = open.control<QPlainTextEdit>(u"feedback"_s);
        QVERIFY2(feedback->toPlainText().contains(Markup), qPrintable(feedback->toPlainText()));
    }

    // Pasted where no key types it, a sign that turns the text around is
    // refused, and the line names it.
    void nameThatTurnsAroundIsRefused() {
        OpenPracticeWindow open(markupTest());
        QVERIFY(open.open());
        auto* name = open.control<QLineEdit>(u"pupilName"_s);
        paste(name, u"Ива\u202eб 6"_s);
        QCOMPARE(name->text(), u"Ива\u202eб 6"_s);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open.window->session().screen().phase, practice::Phase::Naming);
        QCOMPARE(open.control<QPlainTextEdit>(u"feedback"_s)->toPlainText(),
                 u"Името съдържа невидимия знак U+202E (обръщане на посоката на текста)."_s);
    }

    // The dialog: its labels are text, and a pasted title that turns
    // around is refused on the title.
    void dialogRefusesATitleThatTurnsAround() {
        OpenedWindow<lesson_dialog::LessonDialog> open(
            std::make_unique<lesson_dialog::LessonDialog>(100));
        QVERIFY(open.open());
        QVERIFY(!anyShows(onlyTextShown(), u"(a "_s));
        auto* title = open.control<QLineEdit>(u"title"_s);
        QCOMPARE(title->maxLength(), static_cast<int>(lesson::MaxTitleLength));
        paste(title, u"\u202eакосоП"_s);
        QTest::mouseClick(open.window->findChildren<QCheckBox*>().constFirst(), Qt::LeftButton);
        QTest::keyClick(title, Qt::Key_Return);
        QCOMPARE(open.window->message(),
                 u"Заглавието съдържа невидимия знак U+202E (обръщане на посоката на текста)."_s);
        QCOMPARE(QApplication::focusWidget(), title);
        QCOMPARE(open.window->result(), 0);
    }

    // The class's table of a lesson titled with markup, from a result file
    // whose name is markup: the title a line of text, the file's name in
    // its row's tooltip as typed.
    void resultsShowTitleAndFileNameAsText() {
        QTemporaryDir folder;
        lesson::Lesson titled{
            Markup.toStdString(), {lesson::RowOfWord("насам")}, practice::Mode::Test, 1};
        const QString lessonPath = folder.filePath(u"урок.bel-lesson"_s);
        QVERIFY(WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(titled))));
#ifdef Q_OS_WIN
        // Windows' file names hold no angle brackets.
        const QString fileName = u"б.bel-result"_s;
#else
        const QString fileName = u"<img src=y><b>б.bel-result"_s;
#endif
        const results::Result result{lesson::IdentityOf(titled),
                                     "Ива, 6 б",
                                     {2027, 1, 8, 10, 0},
                                     "1.00",
                                     {{results::QuestionKind::Groups, titled.rows[0],
                                       practice::RightAnswer(titled.rows[0])}}};
        QVERIFY(WriteWholeFile(folder.filePath(fileName),
                               QByteArray::fromStdString(results::WriteFile(result))));
        results_window::ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openLesson(lessonPath);
        window.addPaths({folder.filePath(fileName)});
        const QStringList shown = onlyTextShown();
        QVERIFY2(!anyShows(shown, u"(a "_s), qPrintable(shown.join(u" | "_s)));
        QVERIFY(anyShows(shown, Markup));
        auto* table = window.findChild<QTableWidget*>(u"classTable"_s);
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(tooltipShows(table->item(0, 0)->toolTip()).contains(fileName));
    }
};

QTEST_MAIN(OnlyTextTest)
#include "only_text_test.moc"
