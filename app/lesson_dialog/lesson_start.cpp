/*
 * Reads a lesson file and starts practice on it. Reading yields the lesson with a setup made from
 * it and today's date, or one line saying why not. That line goes into a message box; otherwise
 * the lesson is offered first, then practice opens on the setup.
 */
#include "lesson_dialog/lesson_start.h"

#include "lesson/lesson.h"
#include "lesson/texts.h"
#include "lesson_dialog/lesson_dialog.h"
#include "lesson_files/lesson_file.h"
#include "practice_window/practice_window.h"
#include "window_parts/text_message_box.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace lesson_dialog {

// As the page writes it too.
std::string Today() {
    const QDate today = QDate::currentDate();
    return lesson::DateText(today.year(), today.month(), today.day());
}

LessonStart ReadLessonStart(const QString& path) {
    lesson_files::LessonReading reading = lesson_files::ReadLessonFile(path);
    if (!reading.lesson) {
        return {std::nullopt, std::nullopt, reading.mistake};
    }
    return {reading.lesson, lesson::ToSetup(*reading.lesson, Today()), {}};
}

void PractiseLessonFile(QWidget& owner, int zoomStep, const QString& path) {
    LessonStart start = ReadLessonStart(path);
    // Lesson and setup are filled together, so this test also covers the use of the lesson below.
    if (!start.setup) {
        // The line quotes the lesson: its words are only text.
        auto* message = window_parts::TextMessageBox(
            QMessageBox::Warning,
            QString::fromUtf8(lesson::DialogTitle.data(), std::ssize(lesson::DialogTitle)),
            start.mistake, QMessageBox::Ok, &owner);
        message->setObjectName(u"lessonMistake"_s);
        // open() returns at once, so the box outlives this call and frees itself when closed.
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return;
    }
    OfferLesson(owner, *start.lesson);
    practice_window::OpenPracticeOn(owner, zoomStep, std::move(*start.setup));
}

} // namespace lesson_dialog
