#pragma once

// A lesson file on disk, read and written for the desktop: the bytes go
// through lesson::Read and lesson::Write, so the rules stay in lesson/.
// Reading opens the file read-only and never more than the largest lesson.

#include "lesson/lesson.h"

#include <QString>

#include <optional>

namespace lesson_files {

struct LessonReading {
    std::optional<lesson::Lesson> lesson;
    // One line in Bulgarian, naming the file, when there is no lesson.
    QString mistake;
};
LessonReading ReadLessonFile(const QString& path);

// Replaces the file whole or leaves it as it was; the line says why not.
QString WriteLessonFile(const lesson::Lesson& lesson, const QString& path);

} // namespace lesson_files
