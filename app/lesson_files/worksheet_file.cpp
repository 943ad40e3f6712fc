#include "lesson_files/worksheet_file.h"

#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "shell/console_output.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

int WriteWorksheetFile(const QString& lessonPath, const QString& outputPath) {
    // No display is needed, nor asked for: the fonts come through the
    // offscreen platform, whatever the environment names.
    char program[] = "bel-adverbs";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {program, platformOption, platform, nullptr};
    int count = 3;
    const QGuiApplication application(count, arguments);

    const LessonReading reading = ReadLessonFile(lessonPath);
    QString mistake = reading.mistake;
    if (reading.lesson) {
        mistake = WriteWorksheetPdf(lesson::MakeWorksheet(*reading.lesson), outputPath);
    }
    if (!mistake.isEmpty()) {
        writeOutput(stderr, u"bel-adverbs: "_s + mistake + u'\n');
        return 2;
    }
    return 0;
}
