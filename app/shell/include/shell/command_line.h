#pragma once

// What the program is asked on its command line. Option names are English,
// as on every command line; what the program says about them is Bulgarian.

#include <QString>
#include <QStringList>

namespace shell {

struct CommandLine {
    enum class Request { OpenWindow, ShowHelp, ShowVersion, WriteWorksheet, Mistake };

    Request request = Request::OpenWindow;
    // The zoom step to open at: --zoom snapped down to a step.
    int zoom = 100;
    // Whether --zoom was given: a later start without it leaves the open
    // window's zoom as it is.
    bool zoomAsked = false;
    // --practice: the practice window opens too, over the main window.
    bool practice = false;
    // A lesson file named on the command line, as it was given.
    QString lessonPath;
    // --worksheet LESSON --output FILE: the lesson's worksheet written to
    // FILE, without a window.
    QString worksheetLesson;
    QString outputPath;
    // For a mistake: one line that names it.
    QString mistake;
};

// The most the program takes on its command line, Qt's options aside and
// its own name included: what a later start hands over must fit the channel
// (later_start.h). More is a mistake.
constexpr qsizetype MaxArguments = 256;
constexpr qsizetype MaxArgumentCharacters = 16 * 1024;

// `arguments` starts with the program's name, as main() got them: Qt's own
// options (-platform, -display, -style, ...) and their values are stepped
// over, so that a mistake is found before anything needs a display. Help and
// the version are answered even beside a mistake.
CommandLine ParseCommandLine(const QStringList& arguments);

// `arguments` without Qt's own options and their values: what the program
// itself is asked, its name first.
QStringList ProgramArguments(const QStringList& arguments);

// The X display named by Qt's -display, or empty when there is none.
QString DisplayArgument(const QStringList& arguments);

// The program's own options by their long names, without dashes, as the
// parser takes them.
QStringList OptionNames();

// The usage text, ending with a line break: the ways to start the program,
// its options, the window's keys and where its guide is.
QString Usage();

// "bel-adverbs" and the version as it is shown, major.minor
QString VersionLine();

} // namespace shell
