#pragma once

// A lesson file opened by the program: from its command line
// (bel-adverbs LESSON.bel-lesson), from a later start that hands it over,
// or by a double-click. The practice asks the lesson's adverbs, titled by
// the lesson, dated today.

#include "lesson/lesson.h"
#include "practice/session.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace lesson_dialog {

// Today as a result names it: "18.12.2026".
std::string Today();

// The lesson at `path` as the practice's setup; the line that says why not
// otherwise.
struct LessonStart {
    std::optional<lesson::Lesson> lesson;
    std::optional<practice::Setup> setup;
    QString mistake;
};
LessonStart ReadLessonStart(const QString& path);

// The lesson at `path` practised in `owner`'s practice (asking first when a
// round is under way there, or a test's result is not saved), and the
// lesson dialog opens on it next; one that cannot be read is said in a
// message over `owner`, and nothing else opens.
void PractiseLessonFile(QWidget& owner, int zoomStep, const QString& path);

} // namespace lesson_dialog
