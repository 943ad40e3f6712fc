#include "lesson_files/worksheet_file.h"

#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "saved_file/saved_file.h"
#include "shell/console_output.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace lesson_files {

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
    // What Qt says of screens, displays and a missing runtime folder is
    // nothing to a file (Wine's Windows refuses Qt's DPI setting, and Qt
    // says so): a mistake is one line of the program's own, and nothing else
    // is printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(count, arguments);

    const LessonReading reading = ReadLessonFile(lessonPath);
    QString mistake = reading.lesson ? PaperFontMissing() : reading.mistake;
    if (reading.lesson && mistake.isEmpty()) {
        const saved_file::FileContents pdf =
            WorksheetPdf(lesson::MakeWorksheets(*reading.lesson, false));
        // "-", as command-line tools take it: standard output. The lesson
        // itself, by whatever name, is never written over.
        mistake = outputPath == u"-"_s ? saved_file::WriteStandardOutput(pdf)
                                       : saved_file::SaveFile(outputPath, pdf, lessonPath);
    }
    if (!mistake.isEmpty()) {
        shell::WriteOutput(stderr, u"bel-adverbs: "_s + mistake + u'\n');
        return 2;
    }
    return 0;
}

} // namespace lesson_files
