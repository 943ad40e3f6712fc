/*
 * Tests the command line from two sides. The first slots hand lists of arguments straight to the
 * parser and compare the request, the values and the wording of a mistake. The later ones start
 * the built program as a process of its own and look at its output, its exit status and whether it
 * keeps running. The statuses expected are 0 for text printed, 1 when standard output does not
 * take the text, and 2 for a mistake in the arguments. The processes get an environment cut off
 * from the user's displays and, but for one slot, a runtime folder that belongs to the test.
 */
#include "channel_answers.h"
#include "fontless_config.h"
#include "program_on_x.h"
#include "program_run.h"
#include "shell/command_line.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

using Request = shell::CommandLine::Request;

// Where the real program's output goes: pipes, or files (as with "> file").
enum class Into { Pipes, Files };

// The temporary folder lives as long as the test object. It serves the started programs as their
// runtime folder and also holds the files that take redirected output.
class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtimeDir;

    // Offscreen, or with no display reachable at all.
    QProcessEnvironment environment(bool offscreen) const {
        // Starts from the system's environment, so that libraries are still found, and then takes
        // out both displays. Without this the tests would open windows in the session of whoever
        // runs them. Asking for xcb with no DISPLAY set leaves Qt nothing to connect to, so a
        // program that still ends with the right status has decided before it needed a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, offscreen ? u"offscreen"_s : u"xcb"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path());
        return environment;
    }

private slots:
    // The zoom column is 100 wherever no window is to be opened, even if a good --zoom was given:
    // a mistake or a call for help leaves the default in place.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("named"); // what the mistake names
        const auto open = Request::OpenWindow;
        const auto mistake = Request::Mistake;
        QTest::newRow("nothing") << QStringList() << open << 100 << QString();
        QTest::newRow("--zoom 150")
            << QStringList{u"--zoom"_s, u"150"_s} << open << 150 << QString();
        QTest::newRow("--zoom=200") << QStringList{u"--zoom=200"_s} << open << 200 << QString();
        QTest::newRow("-zoom 125") << QStringList{u"-zoom"_s, u"125"_s} << open << 125 << QString();
        // One per cent sign after the number is accepted; the row further down with the sign alone
        // is a mistake.
        QTest::newRow("with a per cent sign")
            << QStringList{u"--zoom"_s, u"175%"_s} << open << 175 << QString();
        // The steps are 100, 125, 150, 175, 200, 250 and 300. 160 lies between 150 and 175 and
        // goes down to 150, although a value under the first step goes up to 100.
        QTest::newRow("between steps: down to one")
            << QStringList{u"--zoom"_s, u"160"_s} << open << 150 << QString();
        QTest::newRow("below the first step")
            << QStringList{u"--zoom"_s, u"50"_s} << open << 100 << QString();
        // Too large for a signed 32-bit number, which ends at 2147483647, yet it fits an unsigned
        // one. It must count as large and give the last step.
        QTest::newRow("beyond the last step")
            << QStringList{u"--zoom"_s, u"4000000000"_s} << open << 300 << QString();
        // This is 2 to the power of 32. Cut to 32 bits it would be 0 and end at 100, so the
        // expected 300 shows that nothing is cut off.
        QTest::newRow("beyond 32 bits")
            << QStringList{u"--zoom"_s, u"4294967296"_s} << open << 300 << QString();
        // Forty nines do not fit 64 bits either. A number that overflows is still a number and
        // gives the last step, not a mistake.
        QTest::newRow("forty digits")
            << QStringList{u"--zoom"_s, QString(40, u'9')} << open << 300 << QString();
        QTest::newRow("with a plus sign")
            << QStringList{u"--zoom"_s, u"+150"_s} << open << 150 << QString();
        // The size of the number decides, not the count of its digits: fifteen characters, and
        // still 175.
        QTest::newRow("leading zeros")
            << QStringList{u"--zoom"_s, u"000000000000175"_s} << open << 175 << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << Request::ShowHelp << 100
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << Request::ShowHelp << 100 << QString();
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << Request::ShowVersion << 100 << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << Request::ShowVersion << 100 << QString();
        // Help wins over mistakes that stand before it, so someone who mistypes and asks for help
        // gets it.
        QTest::newRow("help beside mistakes")
            << QStringList{u"--bogus"_s, u"notes.txt"_s, u"--help"_s} << Request::ShowHelp << 100
            << QString();
        QTest::newRow("version beside Qt's options")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"--version"_s}
            << Request::ShowVersion << 100 << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s} << mistake << 100 << u"--bogus"_s;
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << mistake << 100 << u"-x"_s;
        QTest::newRow("unknown option with a dash inside")
            << QStringList{u"--dark-mode"_s} << mistake << 100 << u"--dark-mode"_s;
        // Only the option's name is quoted in the mistake, without = and the value.
        QTest::newRow("unknown option with a value")
            << QStringList{u"--colour=red"_s} << mistake << 100 << u"--colour"_s;
        QTest::newRow("a file name")
            << QStringList{u"notes.txt"_s} << mistake << 100 << u"notes.txt"_s;
        QTest::newRow("a file name that would move the terminal")
            << QStringList{u"урок\n\x1b[2J\u202e.txt"_s} << mistake << 100
            << u"урок\\u000A\\u001B[2J\\u202E.txt"_s;
        // The line break is not trimmed away as white space: the value is refused and shown with
        // its escapes.
        QTest::newRow("--zoom with a line break")
            << QStringList{u"--zoom"_s, u"150\r\n"_s} << mistake << 100 << u"150\\u000D\\u000A"_s;
        QTest::newRow("a lesson beside a file name")
            << QStringList{u"week1.bel-lesson"_s, u"notes.txt"_s} << mistake << 100
            << u"notes.txt"_s;
        // One lesson at most is opened, so the second is the one named.
        QTest::newRow("two lessons") << QStringList{u"week1.bel-lesson"_s, u"week2.bel-lesson"_s}
                                     << mistake << 100 << u"week2.bel-lesson"_s;
        // The trailing slash makes it a folder, so the ending before it does not count.
        QTest::newRow("a folder named like a lesson")
            << QStringList{u"week1.bel-lesson/"_s} << mistake << 100 << u"week1.bel-lesson/"_s;
        // The good --zoom 150 before the mistake is not kept; the zoom expected is 100.
        QTest::newRow("a file name after a good option")
            << QStringList{u"--zoom"_s, u"150"_s, u"notes.txt"_s} << mistake << 100
            << u"notes.txt"_s;
        QTest::newRow("--zoom without its value")
            << QStringList{u"--zoom"_s} << mistake << 100 << u"--zoom"_s;
        QTest::newRow("--zoom with a word")
            << QStringList{u"--zoom"_s, u"big"_s} << mistake << 100 << u"big"_s;
        QTest::newRow("--zoom with a fraction")
            << QStringList{u"--zoom"_s, u"1.5"_s} << mistake << 100 << u"1.5"_s;
        QTest::newRow("--zoom with only a per cent sign")
            << QStringList{u"--zoom"_s, u"%"_s} << mistake << 100 << u"%"_s;
        // A negative number is a mistake, unlike 50, which is merely raised to the first step.
        QTest::newRow("--zoom below nothing")
            << QStringList{u"--zoom=-150"_s} << mistake << 100 << u"-150"_s;
        // Qt's own options, stepped over with their values, whatever those
        // look like; only what is left is judged.
        QTest::newRow("Qt's options and their values")
            << QStringList{u"-platform"_s,     u"xcb"_s,      u"--display"_s,     u":0"_s,
                           u"-style=fusion"_s, u"-reverse"_s, u"-qwindowtitle"_s, u"--zoom"_s,
                           u"--zoom"_s,        u"125"_s}
            << open << 125 << QString();
        // xcb belongs to -platform and is passed over. Of the two words left, the first one wrong
        // is named, not the 2 after it.
        QTest::newRow("a mistake among Qt's options")
            << QStringList{u"-platform"_s, u"xcb"_s, u"--zom"_s, u"2"_s} << mistake << 100
            << u"--zom"_s;
        // Even an option of Qt's is a mistake when it stands last and its value is missing, and
        // the good --zoom before it is dropped.
        QTest::newRow("a Qt option without its value")
            << QStringList{u"--zoom"_s, u"150"_s, u"-style"_s} << mistake << 100 << u"-style"_s;
        QTest::newRow("--output without its value")
            << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s, u"--output"_s} << mistake << 100
            << u"--output"_s;
        QTest::newRow("--worksheet without its value")
            << QStringList{u"--worksheet"_s} << mistake << 100 << u"--worksheet"_s;
        // Given twice, one of them would be dropped unsaid: named as first
        // typed.
        QTest::newRow("--zoom twice") << QStringList{u"--zoom"_s, u"150"_s, u"--zoom"_s, u"200"_s}
                                      << mistake << 100 << u"--zoom"_s;
        // Both spellings are one option, so they count as given twice although the values agree.
        // The name quoted is the first as typed, with its single dash and without =150.
        QTest::newRow("--zoom twice, by its two spellings")
            << QStringList{u"-zoom=150"_s, u"--zoom"_s, u"150"_s} << mistake << 100 << u"-zoom"_s;
        QTest::newRow("--practice twice")
            << QStringList{u"--practice"_s, u"--zoom"_s, u"125"_s, u"-practice"_s} << mistake << 100
            << u"--practice"_s;
        // The two --worksheet options have a whole --output between them: repeats are found
        // anywhere in the line, not just side by side.
        QTest::newRow("--worksheet twice")
            << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s, u"--output"_s,
                           u"a.pdf"_s,       u"--worksheet"_s,  u"b.bel-lesson"_s}
            << mistake << 100 << u"--worksheet"_s;
        QTest::newRow("--output twice") << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s,
                                                       u"--output=a.pdf"_s, u"--output"_s, u"-"_s}
                                        << mistake << 100 << u"--output"_s;
    }
    // The program's name is put in front because the parser expects the full list of arguments,
    // with the name first.
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(int, zoom);
        QFETCH(QString, named);
        const shell::CommandLine command =
            shell::ParseCommandLine(QStringList{u"bel-adverbs"_s} + arguments);
        QCOMPARE(command.request, request);
        QCOMPARE(command.zoom, zoom);
        if (request == Request::Mistake) {
            QVERIFY2(command.mistake.startsWith(u"bel-adverbs: "_s), qPrintable(command.mistake));
            // The quotation marks belong to what is looked for. They fix both ends of the name, so
            // -zoom would not pass where --zoom was quoted.
            QVERIFY2(command.mistake.contains(u"„"_s + named + u"“"_s),
                     qPrintable(command.mistake));
            // The mistake comes without a line break of its own; the running program prints it as
            // one line with the usage after it.
            QVERIFY(!command.mistake.contains(u'\n'));
        } else {
            QVERIFY(command.mistake.isEmpty());
        }
    }

    // Here --practice is a plain switch: it takes no value, and it is reported only when a window
    // is to be opened.
    void practiceOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("zoom");
        const auto open = Request::OpenWindow;
        QTest::newRow("without") << QStringList{u"--zoom"_s, u"150"_s} << open << false << 150;
        QTest::newRow("--practice") << QStringList{u"--practice"_s} << open << true << 100;
        QTest::newRow("-practice") << QStringList{u"-practice"_s} << open << true << 100;
        QTest::newRow("beside --zoom")
            << QStringList{u"--zoom"_s, u"125"_s, u"--practice"_s} << open << true << 125;
        QTest::newRow("with a value")
            << QStringList{u"--practice=yes"_s} << Request::Mistake << false << 100;
        // Two mistakes in one line: the value given to -practice comes first and is the one told,
        // not the missing number of --zoom.
        QTest::newRow("with a value, before --zoom without one")
            << QStringList{u"-practice=1"_s, u"--zoom"_s} << Request::Mistake << false << 100;
        // Help sets the switch back to false, just as it leaves the zoom at 100.
        QTest::newRow("help beside it")
            << QStringList{u"--practice"_s, u"--help"_s} << Request::ShowHelp << false << 100;
    }
    void practiceOption() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(bool, practice);
        QFETCH(int, zoom);
        const shell::CommandLine command =
            shell::ParseCommandLine(QStringList{u"bel-adverbs"_s} + arguments);
        QCOMPARE(command.request, request);
        QCOMPARE(command.practice, practice);
        QCOMPARE(command.zoom, zoom);
        if (request == Request::Mistake) {
            // The text looked for starts after the dashes, so it fits both -practice and
            // --practice.
            QVERIFY2(command.mistake.contains(u"practice“ не приема стойност"_s),
                     qPrintable(command.mistake));
        }
    }

    // A lesson's file is kept as it was given, and --worksheet with
    // --output asks for no window.
    void lessonsAndWorksheets_data() {
        // At most one of the lesson and the worksheet columns is filled, since they belong to
        // different requests. On a mistake or a call for help all three paths stay empty.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("worksheet");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("named"); // what a mistake names
        const auto open = Request::OpenWindow;
        const auto write = Request::WriteWorksheet;
        const auto mistake = Request::Mistake;
        const QString none;
        QTest::newRow("a lesson") << QStringList{u"седмица 1.bel-lesson"_s} << open
                                  << u"седмица 1.bel-lesson"_s << none << none << none;
        // The ending is matched whatever its case, and the path is kept as typed, neither made
        // absolute nor changed in its letters.
        QTest::newRow("a lesson, in capitals, in a folder")
            << QStringList{u"../уроци/WEEK.BEL-LESSON"_s, u"--zoom"_s, u"150"_s} << open
            << u"../уроци/WEEK.BEL-LESSON"_s << none << none << none;
        QTest::newRow("a worksheet")
            << QStringList{u"--worksheet"_s, u"week.bel-lesson"_s, u"--output"_s, u"week.pdf"_s}
            << write << none << u"week.bel-lesson"_s << u"week.pdf"_s << none;
        // The dash is handed on unchanged as the output path; it is not taken for an option or for
        // a missing value.
        QTest::newRow("a worksheet to standard output")
            << QStringList{u"--worksheet"_s, u"week.bel-lesson"_s, u"--output"_s, u"-"_s} << write
            << none << u"week.bel-lesson"_s << u"-"_s << none;
        // Order is free, and = and the single dash work here as they do for --zoom.
        QTest::newRow("a worksheet, with = and the output first")
            << QStringList{u"--output=лист.pdf"_s, u"-worksheet=week.bel-lesson"_s} << write << none
            << u"week.bel-lesson"_s << u"лист.pdf"_s << none;
        // The two options need each other. In this row and the next the option named is --output,
        // once because it is missing and once because it stands alone.
        QTest::newRow("--worksheet without --output")
            << QStringList{u"--worksheet"_s, u"week.bel-lesson"_s} << mistake << none << none
            << none << u"--output"_s;
        QTest::newRow("--output without --worksheet")
            << QStringList{u"--output"_s, u"week.pdf"_s} << mistake << none << none << none
            << u"--output"_s;
        // An empty value after = counts as a mistake, so the output path is never empty in a
        // request to write.
        QTest::newRow("--worksheet with an empty --output")
            << QStringList{u"--worksheet"_s, u"week.bel-lesson"_s, u"--output="_s} << mistake
            << none << none << none << u"--output"_s;
        // The value of --worksheet must have the ending of a lesson, like a lesson that is opened
        // in the window.
        QTest::newRow("--worksheet of something else")
            << QStringList{u"--worksheet"_s, u"week.txt"_s, u"--output"_s, u"week.pdf"_s} << mistake
            << none << none << none << u"week.txt"_s;
        QTest::newRow("--worksheet and a second lesson")
            << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s, u"--output"_s, u"a.pdf"_s,
                           u"b.bel-lesson"_s}
            << mistake << none << none << none << u"b.bel-lesson"_s;
        // The zoom belongs to the window, and a worksheet opens none, so the two are refused
        // together instead of the zoom being dropped unsaid.
        QTest::newRow("--worksheet with --zoom")
            << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s, u"--output"_s,
                           u"a.pdf"_s,       u"--zoom"_s,       u"150"_s}
            << mistake << none << none << none << u"--zoom"_s;
        // Help wins here too, although --output is missing, and the worksheet's path is not kept.
        QTest::newRow("help beside a worksheet")
            << QStringList{u"--worksheet"_s, u"a.bel-lesson"_s, u"--help"_s} << Request::ShowHelp
            << none << none << none << none;
    }
    void lessonsAndWorksheets() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, lesson);
        QFETCH(QString, worksheet);
        QFETCH(QString, output);
        QFETCH(QString, named);
        const shell::CommandLine command =
            shell::ParseCommandLine(QStringList{u"bel-adverbs"_s} + arguments);
        // The three paths are compared on mistakes as well, where each must be empty, so that no
        // half-read request is left in the result.
        QCOMPARE(command.request, request);
        QCOMPARE(command.lessonPath, lesson);
        QCOMPARE(command.worksheetLesson, worksheet);
        QCOMPARE(command.outputPath, output);
        if (request == Request::Mistake) {
            QVERIFY2(command.mistake.contains(u"„"_s + named + u"“"_s),
                     qPrintable(command.mistake));
        }
    }

    // What a later start hands over must fit the channel: the command line
    // has a limit, which is a mistake to pass.
    void longestCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("said"); // what a mistake says
        const QString program = u"bel-adverbs"_s;
        const QString zoom = u"--zoom"_s;
        // The limit counts the program's name and the options, but no separators between them. The
        // name has 11 characters and --zoom has 6, so the number may have 17 fewer than the limit.
        const qsizetype digits = shell::MaxArgumentCharacters - program.size() - zoom.size();
        const QString tooLong = u"твърде дълъг"_s;
        // Exactly at the limit is still allowed, and the huge number gives a window like any
        // other.
        QTest::newRow("a --zoom of all the characters")
            << QStringList{program, zoom, QString(digits, u'9')} << Request::OpenWindow
            << QString();
        QTest::newRow("one character more")
            << QStringList{program, zoom, QString(digits + 1, u'9')} << Request::Mistake << tooLong;
        // Taken for their number: their mistake is an option given twice.
        QTest::newRow("all the words")
            << QStringList{program} + QStringList(shell::MaxArguments - 1, u"--practice"_s)
            << Request::Mistake << u"„--practice“ е дадена повече от веднъж"_s;
        // With the program's name this makes one word over the limit. The same switch is also
        // repeated, but the length is what is told, so the limit is judged before the repeats.
        QTest::newRow("one word more")
            << QStringList{program} + QStringList(shell::MaxArguments, u"--practice"_s)
            << Request::Mistake << tooLong;
        // Qt's options are not handed over, and do not count.
        QTest::newRow("Qt's options beside it")
            << QStringList{program, u"-qwindowtitle"_s, QString(shell::MaxArgumentCharacters, u't'),
                           zoom, u"150"_s}
            << Request::OpenWindow << QString();
    }
    // The rows here already start with the program's name, because it counts towards the limit.
    void longestCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, said);
        const shell::CommandLine command = shell::ParseCommandLine(arguments);
        QCOMPARE(command.request, request);
        // A row that expects nothing said must have no mistake at all; contains() with an empty
        // text would be true of any message.
        QVERIFY2(said.isEmpty() ? command.mistake.isEmpty() : command.mistake.contains(said),
                 qPrintable(command.mistake));
    }

    void programArguments() {
        // A mix of Qt's options in their forms: -display with a value, --style with two dashes
        // whose value -x looks like an option, and -reverse, which takes none.
        const QStringList arguments{u"bel-adverbs"_s, u"-display"_s, u":5.0"_s,
                                    u"--zoom"_s,      u"150"_s,      u"--style"_s,
                                    u"-x"_s,          u"-reverse"_s, u"w.bel-lesson"_s};
        // What remains is the program's name and its own arguments, in their order. Had -x not
        // been passed over as the value of --style, it would turn up here.
        QCOMPARE(shell::ProgramArguments(arguments),
                 (QStringList{u"bel-adverbs"_s, u"--zoom"_s, u"150"_s, u"w.bel-lesson"_s}));
        // The display is read from the full list, since the cleaned one no longer holds it.
        // Without the option the answer is an empty string.
        QCOMPARE(shell::DisplayArgument(arguments), u":5.0"_s);
        QCOMPARE(shell::DisplayArgument({u"bel-adverbs"_s, u"--zoom"_s, u"150"_s}), QString());
    }

    void usageNamesTheWaysInAndTheGuide() {
        const QString usage = shell::Usage();
        for (const QString& text :
             {u"Употреба: bel-adverbs"_s, u"--help"_s, u"--version"_s, u"--zoom ПРОЦЕНТ"_s,
              u"--practice"_s, u"--worksheet УРОК --output ФАЙЛ"_s, u"--output -"_s,
              u"100, 125, 150, 175, 200, 250 или 300"_s, u"-platform"_s,
              u"bel-adverbs УРОК.bel-lesson"_s, u"README.md"_s, u"://"_s}) {
            QVERIFY2(usage.contains(text), qPrintable(text));
        }
        // The usage is in Bulgarian, so the name of the value must not stay in English.
        QVERIFY(!usage.contains(u"PERCENT"_s));
        // The slots that run the program compare its output byte for byte with this text, line
        // break included.
        QVERIFY(usage.endsWith(u'\n'));
    }

    // The real program: what it prints, where, and its exit status.
    void program_data() {
        // Rows with offscreen set to false have no display to reach. They show that help, version
        // and mistakes are dealt with before a window system is needed.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("mistake"); // the line before the usage on stderr
        QTest::addColumn<Into>("into");
        // The version comes from the build as a macro, so the expected line follows it without a
        // change here.
        const QString version = u"bel-adverbs "_s + QStringLiteral(DISPLAY_VERSION) + u'\n';
        QTest::newRow("version without a display")
            << QStringList{u"--version"_s} << false << 0 << version << QString() << Into::Pipes;
        QTest::newRow("version into a file")
            << QStringList{u"--version"_s} << false << 0 << version << QString() << Into::Files;
        QTest::newRow("help without a display")
            << QStringList{u"--help"_s} << false << 0 << shell::Usage() << QString() << Into::Pipes;
        QTest::newRow("help into a file")
            << QStringList{u"--help"_s} << false << 0 << shell::Usage() << QString() << Into::Files;
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s} << true << 2 << QString()
            << u"bel-adverbs: непозната опция „--bogus“"_s << Into::Pipes;
        QTest::newRow("unknown option, errors into a file")
            << QStringList{u"--bogus"_s} << true << 2 << QString()
            << u"bel-adverbs: непозната опция „--bogus“"_s << Into::Files;
        QTest::newRow("a file name")
            << QStringList{u"notes.txt"_s} << true << 2 << QString()
            << u"bel-adverbs: програмата отваря само уроци, файлове .bel-lesson, а не „notes.txt“"_s
            << Into::Pipes;
        // Judged before anything needs a display.
        QTest::newRow("unknown option without a display")
            << QStringList{u"--zom"_s, u"2"_s} << false << 2 << QString()
            << u"bel-adverbs: непозната опция „--zom“"_s << Into::Pipes;
        QTest::newRow("--zoom without its number and without a display")
            << QStringList{u"--zoom"_s} << false << 2 << QString()
            << u"bel-adverbs: след „--zoom“ липсва процентът"_s << Into::Pipes;
        QTest::newRow("a file name without a display")
            << QStringList{u"notes.txt"_s} << false << 2 << QString()
            << u"bel-adverbs: програмата отваря само уроци, файлове .bel-lesson, а не „notes.txt“"_s
            << Into::Pipes;
        // Here the repeated options carry different files. The program must refuse them and not
        // pick one.
        QTest::newRow("an option given twice")
            << QStringList{u"--worksheet"_s,  u"a.bel-lesson"_s, u"--worksheet"_s,
                           u"b.bel-lesson"_s, u"--output"_s,     u"a.pdf"_s}
            << false << 2 << QString() << u"bel-adverbs: „--worksheet“ е дадена повече от веднъж"_s
            << Into::Pipes;
        // Qt takes -platform and -style; only what is left is judged.
        QTest::newRow("Qt's options pass")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s,
                           u"fusion"_s,    u"--zoom"_s,    u"big"_s}
            << false << 2 << QString()
            << u"bel-adverbs: --zoom иска цяло число, например 150, а не „big“"_s << Into::Pipes;
    }
    // Runs the program to its end and compares all it printed. Text asked for goes to standard
    // output with status 0; a mistake goes to standard error, with the usage after it, and leaves
    // standard output empty.
    void program() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, mistake);
        QFETCH(Into, into);
        QProcess program;
        program.setProcessEnvironment(environment(offscreen));
        // The files have the same names in each row. QProcess truncates them by default, so
        // nothing from an earlier row remains.
        const QString outputFile = runtimeDir.filePath(u"stdout.txt"_s);
        const QString errorFile = runtimeDir.filePath(u"stderr.txt"_s);
        if (into == Into::Files) {
            program.setStandardOutputFile(outputFile);
            program.setStandardErrorFile(errorFile);
        }
        program.start(QString::fromUtf8(PROGRAM_PATH), arguments);
        QVERIFY(program.waitForFinished(30'000));
        // Checked before the status, because the exit code means something only after a normal
        // exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        // A file that cannot be opened gives a text no row expects. Returning nothing would look
        // like an empty output, which many rows do expect.
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
        };
        // The same UTF-8 bytes on every system, each line ending in LF alone.
        const QByteArray printed =
            into == Into::Files ? read(outputFile) : program.readAllStandardOutput();
        const QByteArray errors =
            into == Into::Files ? read(errorFile) : program.readAllStandardError();
        QCOMPARE(printed, output.toUtf8());
        // With no mistake expected, standard error must be quite empty, so a stray warning from a
        // library fails the row as well.
        QCOMPARE(errors,
                 (mistake.isEmpty() ? QString() : mistake + u'\n' + shell::Usage()).toUtf8());
    }

#ifndef Q_OS_WIN
    // Standard descriptors closed or full at start, with a display or none: the
    // program ends with the status that tells what happened, never hangs.
    void closedAndFullDescriptors_data() {
        // The redirections are written as a shell reads them: >&- closes a descriptor, and writing
        // to /dev/full fails for want of space. An empty errors column means that the text is not
        // checked.
        QTest::addColumn<QString>("redirections"); // as a shell writes them
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("onX"); // with an X display of the test's own
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errors"); // what stderr starts with
        const QString cannotWrite = u"bel-adverbs: стандартният изход не приема текста: "_s;
        const QString zoomMistake = u"bel-adverbs: --zoom иска цяло число"_s;
        const QStringList help{u"--help"_s};
        const QStringList version{u"--version"_s};
        const QStringList badZoom{u"--zoom"_s, u"x"_s};
        QTest::newRow("help to a full disk")
            << u">/dev/full"_s << help << false << 1 << cannotWrite + u"No space left on device"_s;
        QTest::newRow("version to a full disk")
            << u">/dev/full"_s << version << false << 1 << cannotWrite;
        QTest::newRow("help to a closed stdout") << u">&-"_s << help << false << 1 << cannotWrite;
        // With both outputs lost there is nowhere left to complain, and only the status can tell
        // that the text was not written.
        QTest::newRow("version to a closed stdout, stderr full")
            << u">&- 2>/dev/full"_s << version << false << 1 << QString();
        // Help reads nothing, so a closed standard input must not turn its 0 into a failure.
        QTest::newRow("help, stdin closed") << u"<&-"_s << help << false << 0 << QString();
        // A system gives the lowest free number to the next file or socket opened. With standard
        // descriptors closed, something the program opens for itself could take their numbers and
        // then receive what is meant for the user, so these rows run with a real display.
        QTest::newRow("a mistake on X, stderr closed")
            << u"2>&-"_s << badZoom << true << 2 << QString();
        QTest::newRow("a mistake on X, all three closed")
            << u"<&- >&- 2>&-"_s << badZoom << true << 2 << QString();
        // Only standard input is closed here, so the mistake must still reach standard error.
        QTest::newRow("a mistake on X, stdin closed")
            << u"<&-"_s << badZoom << true << 2 << zoomMistake;
    }
    void closedAndFullDescriptors() {
        QFETCH(QString, redirections);
        QFETCH(QStringList, arguments);
        QFETCH(bool, onX);
        QFETCH(int, status);
        QFETCH(QString, errors);
        // The local variable hides the method of the same name, hence this->.
        QProcessEnvironment environment = this->environment(true);
        // The server is started just for the rows on X. It is declared before the process, so it
        // is destroyed after it and the program does not lose its display midway.
        std::optional<XServer> server;
        if (onX) {
            server.emplace();
            // An empty display name means that the server did not start; the message names the
            // package to install.
            QVERIFY2(!server->display().isEmpty(), "Xvfb (package xvfb) cannot be started");
            // Puts back what environment() took out, now with the test's own server, and replaces
            // the offscreen platform.
            environment.insert(u"DISPLAY"_s, server->display());
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            AllowXKeyboardLibrary(environment);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        // The program's path becomes $0 and the arguments become $@, so the shell does not split
        // or expand them; only the redirections are read as shell text. exec puts the program in
        // the shell's place, so the status and the way it ended are the program's own.
        program.start(u"sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirections,
                                           QString::fromUtf8(PROGRAM_PATH)} +
                                   arguments);
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString printed = QString::fromUtf8(program.readAllStandardError());
        // Only the beginning is compared, because the system's reason or the usage may follow. An
        // empty text fits any output.
        QVERIFY2(printed.startsWith(errors), qPrintable(printed));
        // The program's prefix must occur once: a failed write is told a single time and not
        // repeated, say when the streams are flushed at the end.
        if (errors.startsWith(u"bel-adverbs: стандартният изход не приема текста: "_s)) {
            QCOMPARE(printed.count(u"bel-adverbs: "_s), 1);
        }
    }
#endif

#ifndef Q_OS_WIN
    // Without a font that has Cyrillic letters the window would show empty
    // boxes: one line says so and names the package, and the window opens.
    // Fontconfig, which the test empties, is Linux's.
    void warnsWithoutCyrillicFont() {
        // An empty path means the configuration could not be written. It has to be caught here,
        // since the program would otherwise run with the system's fonts and have nothing to warn
        // of.
        const QString config = WriteFontlessConfig(runtimeDir.path());
        QVERIFY(!config.isEmpty());
        QProcessEnvironment environment = this->environment(true);
        // Fontconfig reads this file in place of the system's configuration, and the setting
        // reaches only the process started here.
        environment.insert(u"FONTCONFIG_FILE"_s, config);
        ProgramRun program(environment);
        // The answer on the channel is awaited first: it shows that the start got that far, so the
        // lines read afterwards cover it.
        QVERIFY2(ChannelAnswers(program.program, u"offscreen"_s), qPrintable(program.said()));
        // The missing font is a warning and not a mistake, so the program must still be there.
        QVERIFY(program.running());
        QVERIFY2(program.said().startsWith(u"bel-adverbs: няма шрифт с кирилица"_s),
                 qPrintable(program.said()));
        QVERIFY2(program.said().contains(u"fonts-liberation2"_s), qPrintable(program.said()));
        // Exactly one line of the program's own, so the warning is neither repeated nor joined by
        // another.
        QCOMPARE(program.ownLines().size(), 1);
    }
#endif

    // Without a runtime folder the program has a folder of its own, and
    // Qt's warning that XDG_RUNTIME_DIR is not set is not the user's.
    void noRuntimeFolderWarning() {
        // Declared before the program, so the folder is removed only after the process object is
        // gone.
        const QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QProcessEnvironment environment = this->environment(true);
        // environment() sets the runtime folder for the other slots, and it has to be taken out
        // again here to bring the case about.
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        // With no runtime folder the program must find another place. TMPDIR steers temporary
        // files into a folder that is deleted after the test.
        environment.insert(u"TMPDIR"_s, temporary.path());
        ProgramRun program(environment);
        QVERIFY2(ChannelAnswers(program.program, u"offscreen"_s), qPrintable(program.said()));
        // QStandardPaths is the name Qt's own warning begins with. Only that text is ruled out;
        // other output does not fail this slot.
        QVERIFY2(!program.said().contains(u"QStandardPaths"_s), qPrintable(program.said()));
    }

    // With good options the window opens: the program gets as far as
    // waiting for later starts, says nothing else and keeps running.
    void goodOptionsOpenTheWindow() {
        // The environment asks for xcb without a display, and the arguments ask for offscreen. The
        // window can open only if -platform is passed on to Qt, where it outweighs the
        // environment, so this also shows that the program does not swallow Qt's options while
        // judging its own.
        ProgramRun program(environment(false), {u"-platform"_s, u"offscreen"_s, u"-style"_s,
                                                u"fusion"_s, u"--zoom"_s, u"150"_s});
        QVERIFY2(ChannelAnswers(program.program, u"offscreen"_s), qPrintable(program.said()));
        // None of the program's own lines: no mistake, no warning.
        QVERIFY2(program.ownLines().isEmpty(), qPrintable(program.said()));
        // Checked last, so that a program which answers and then ends is caught too.
        QVERIFY(program.running());
    }
};

// The test itself shows no window and needs only a core application; the programs it starts have
// displays of their own or none.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
