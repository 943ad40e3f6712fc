#pragma once

// What the program is asked on its command line. Option names are English,
// as on every command line; what the program says about them is Bulgarian.

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Request { OpenWindow, ShowHelp, ShowVersion, Mistake };

    Request request = Request::OpenWindow;
    // The zoom step to open at: --zoom snapped down to a step.
    int zoom = 100;
    // Whether --zoom was given: a later start without it leaves the open
    // window's zoom as it is.
    bool zoomAsked = false;
    // --practice: the practice window opens too, over the main window.
    bool practice = false;
    // For a mistake: one line that names it.
    QString mistake;
};

// `arguments` starts with the program's name. Qt's own options (-platform,
// -style, ...) must already have been taken out by the application object;
// before that, only a request for help or the version can be trusted. Help
// and the version are answered even beside a mistake.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage text, ending with a line break.
QString Usage();

// "bel-adverbs" and the version as it is shown, major.minor
QString VersionLine();
