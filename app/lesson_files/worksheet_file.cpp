#include "lesson_files/worksheet_file.h"

#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "shell/console_output.h"

#include <QGuiApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

int WriteWorksheetFile(const QString& lessonPath, const QString& outputPath) {
    // No display is needed, nor asked for, whatever the environment names:
    // on Linux the offscreen platform, which finds the fonts through
    // fontconfig. Windows always has its desktop, and there only its own
    // platform knows the system's fonts (the offscreen one reads one folder).
    // Its fonts through DirectWrite, which names each face by its file: the
    // PDF writer tells faces apart by that name, and GDI's (the full name)
    // is one for the regular and the bold under Wine, whose sheet came out
    // all in bold.
    char program[] = "bel-adverbs";
    char platformOption[] = "-platform";
#ifdef Q_OS_WIN
    char platform[] = "windows:fontengine=directwrite";
#else
    char platform[] = "offscreen";
#endif
    char* arguments[] = {program, platformOption, platform, nullptr};
    int count = 3;
    // What the platform says of screens and displays is nothing to a file
    // (Wine's Windows refuses Qt's DPI setting, and Qt says so): a mistake is
    // one line of the program's own.
    QLoggingCategory::setFilterRules(u"qt.qpa.*=false"_s);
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
