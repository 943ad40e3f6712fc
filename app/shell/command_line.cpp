/*
 * Turns the command line into a CommandLine: one request with its values, or the first mistake
 * found as a line of text. splitQtOptions takes Qt's options out first; ParseCommandLine hands the
 * rest to QCommandLineParser and checks it in a fixed order, since some checks rely on earlier
 * ones. ProgramArguments and DisplayArgument return parts of the same split, worked out anew on
 * each call. Options is the one list behind both the parser and OptionNames, while the help text
 * is written by hand.
 */
#include "shell/command_line.h"

#include "shell/quoted_text.h"
#include "zoom/zoom.h"

#include <QCommandLineParser>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Qt's own options, as its libraries take them out of the command line
// (QCoreApplication, QGuiApplication, QApplication and the X11 plugin), each
// written with one dash or two. Their values are Qt's, whatever they look
// like.
constexpr std::initializer_list<QStringView> QtOptionsWithValue = {u"platform",
                                                                   u"platformpluginpath",
                                                                   u"platformtheme",
                                                                   u"plugin",
                                                                   u"qwindowgeometry",
                                                                   u"geometry",
                                                                   u"qwindowtitle",
                                                                   u"title",
                                                                   u"qwindowicon",
                                                                   u"icon",
                                                                   u"session",
                                                                   u"display",
                                                                   u"name",
                                                                   u"visual",
                                                                   u"style",
                                                                   u"stylesheet",
                                                                   u"qmljsdebugger"};
constexpr std::initializer_list<QStringView> QtFlags = {
    u"reverse", u"testability", u"widgetcount", u"nograb", u"dograb", u"qdevel", u"qdebug"};
// Those that take their value after "=" too.
constexpr std::initializer_list<QStringView> QtOptionsWithJoinedValue = {u"style", u"stylesheet",
                                                                         u"qmljsdebugger"};

bool among(std::initializer_list<QStringView> names, QStringView name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An option's name without its dashes and without a value after "=".
QStringView bareName(QStringView argument) {
    // The view points into the argument's own text, so that text must outlive it. Both
    // "--zoom=150" and "-zoom" give "zoom"; an argument of dashes alone gives an empty name.
    QStringView bare =
        argument.sliced(0, argument.indexOf(u'=') < 0 ? argument.size() : argument.indexOf(u'='));
    while (bare.startsWith(u'-')) {
        bare = bare.sliced(1);
    }
    return bare;
}

struct Split {
    QStringList program; // the program's own arguments, its name first
    QString display;     // -display's value
    QString unfinished;  // a Qt option that lacks its value
};

// Walks the arguments once; a Qt option that takes a value carries the next argument with it, even
// one that starts with a dash. "-display :1 --zoom 150" leaves "--zoom 150" for the program and
// ":1" as the display; given twice, the last display stands.
Split splitQtOptions(const QStringList& arguments) {
    Split split;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        // The program's name is kept whatever it looks like. Three dashes or more make no Qt
        // option, since at most two are stripped below.
        if (index == 0 || !argument.startsWith(u'-') || argument.startsWith(u"---")) {
            split.program.append(argument);
            continue;
        }
        const QStringView name = QStringView(argument).sliced(argument.startsWith(u"--") ? 2 : 1);
        // Empty when there is no "=", and then it matches nothing. For "style=fusion" it is
        // "style"; "platform=xcb" is in none of the lists, so it stays with the program, where it
        // ends as an unknown option.
        const QStringView joined = name.sliced(0, std::max<qsizetype>(name.indexOf(u'='), 0));
        if (among(QtFlags, name) || among(QtOptionsWithJoinedValue, joined)) {
            continue;
        }
        if (!among(QtOptionsWithValue, name)) {
            split.program.append(argument);
        } else if (index + 1 == arguments.size()) {
            split.unfinished = argument;
        } else {
            ++index;
            if (name == u"display") {
                split.display = arguments.at(index);
            }
        }
    }
    return split;
}

// The program's own options, for the parser and for the list of their names.
struct Options {
    QCommandLineOption help{QStringList{u"h"_s, u"help"_s}};
    QCommandLineOption version{QStringList{u"v"_s, u"version"_s}};
    QCommandLineOption zoom{u"zoom"_s, QString(), u"ПРОЦЕНТ"_s};
    QCommandLineOption practice{u"practice"_s};
    QCommandLineOption worksheet{u"worksheet"_s, QString(), u"УРОК"_s};
    QCommandLineOption output{u"output"_s, QString(), u"ФАЙЛ"_s};

    QList<QCommandLineOption> all() const {
        return {help, version, zoom, practice, worksheet, output};
    }
};

CommandLine answer(CommandLine::Request request) {
    CommandLine command;
    command.request = request;
    return command;
}

CommandLine mistake(const QString& line) {
    CommandLine command = answer(CommandLine::Request::Mistake);
    // The line quotes what was typed.
    command.mistake = u"bel-adverbs: "_s + QuotedText(line);
    return command;
}

// An unknown option as it was typed, without any value after "=".
QString asTyped(const QString& name, const QStringList& arguments) {
    // Skips the program's name and takes the first match: for "zoom", "-zoom=90" gives "-zoom".
    // The parser reports names without dashes, and that bare name is the fallback.
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option.startsWith(u'-') && bareName(option) == name) {
            return option;
        }
    }
    return name;
}

// The first option named twice, by any of its names, or empty.
QString repeated(const QStringList& names) {
    // Compares each name with the ones before it: zoom, practice, zoom stops at the third. The
    // parser lists a name once for each time it was given, so a repeat shows up here.
    for (qsizetype index = 1; index < names.size(); ++index) {
        const QString& name = names.at(index);
        if (names.sliced(0, index).contains(name)) {
            return name;
        }
    }
    return {};
}

// What an option that takes a value is missing when it comes last.
QString missingValue(const QString& option) {
    const QStringView name = bareName(option);
    const QString missing = name == u"zoom"        ? u"процентът"_s
                            : name == u"worksheet" ? u"урокът"_s
                            : name == u"output"    ? u"файлът"_s
                                                   : u"стойността"_s;
    return u"след „%1“ липсва %2"_s.arg(option, missing);
}

// Looks at the name alone, whatever the case of its letters; whether there is such a file is not
// asked. An empty path is no lesson.
bool isLesson(const QString& path) {
    return path.endsWith(u".bel-lesson"_s, Qt::CaseInsensitive);
}

// Counts what is left after Qt's options, the program's name included; exactly the limit still
// passes.
bool tooLong(const QStringList& arguments) {
    qsizetype characters = 0;
    for (const QString& argument : arguments) {
        characters += argument.size();
    }
    return arguments.size() > MaxArguments || characters > MaxArgumentCharacters;
}

QString stepList() {
    QStringList steps;
    for (const int step : zoom::Steps) {
        steps.append(QString::number(step));
    }
    // The last step is taken off to stand after "или": steps 1, 2 and 3 would read "1, 2 или 3".
    // zoom::Steps must not be empty, as takeLast needs an element.
    const QString last = steps.takeLast();
    return steps.join(u", "_s) + u" или "_s + last;
}

// --zoom's value: a whole number of any length, snapped down to a step.
CommandLine withZoom(CommandLine command, const QString& typed) {
    QStringView digits(typed);
    // One percent sign and one plus are allowed for: "+150%" becomes "150", while "150%%" and
    // "-50" fail the digit test.
    if (digits.endsWith(u'%')) {
        digits.chop(1);
    }
    if (digits.startsWith(u'+')) {
        digits = digits.sliced(1);
    }
    // Only 0 to 9 pass, where QChar::isDigit would let in the digits of other scripts. A lone "%"
    // or "+" is empty by now and refused.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar character) {
            return character >= u'0' && character <= u'9';
        })) {
        return mistake(u"--zoom иска цяло число, например 150, а не „%1“"_s.arg(typed));
    }
    // Zeros in front go before the digits are counted, else "000150" would look larger than any
    // step; the last digit stays, so "000" is 0. The count then keeps toInt() to four digits, as
    // it would return 0 for a number too large for an int.
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits = digits.sliced(1);
    }
    // However many digits: more than four are more than any step.
    const int percent = digits.size() > 4 ? 10'000 : digits.toInt();
    command.zoom = zoom::StepAtOrBelow(percent);
    command.zoomAsked = true;
    return command;
}

} // namespace

// The list must start with the program's name: it is kept as the first element and skipped by the
// searches below. Of several mistakes only the first one found is reported.
CommandLine ParseCommandLine(const QStringList& given) {
    const Split split = splitQtOptions(given);
    const QStringList& arguments = split.program;
    QCommandLineParser parser;
    // -platform and -style are single-dash words: ours may be typed so too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    parser.addOptions(options.all());
    // parse() only records what is wrong, where process() would print it and end the program. The
    // result waits until help and version have had their turn, so "--help --nonsense" still shows
    // the help.
    const bool parsed = parser.parse(arguments);

    if (parser.isSet(options.help)) {
        return answer(CommandLine::Request::ShowHelp);
    }
    if (parser.isSet(options.version)) {
        return answer(CommandLine::Request::ShowVersion);
    }
    // Checked apart, as the option was taken out before the parser ran and `parsed` knows nothing
    // of it.
    if (!split.unfinished.isEmpty()) {
        return mistake(missingValue(split.unfinished));
    }
    // Ahead of the checks that go over the arguments again and quote them, repeated() among them,
    // whose work grows with the square of the number of names.
    if (tooLong(arguments)) {
        return mistake(u"командният ред е твърде дълъг: програмата приема до %1 думи и %2 знака"_s
                           .arg(MaxArguments)
                           .arg(MaxArgumentCharacters));
    }
    // An unknown option makes `parsed` false too, so it must be named before that is looked at, or
    // the last argument would be blamed for it.
    if (!parser.unknownOptionNames().isEmpty()) {
        return mistake(u"непозната опция „%1“"_s.arg(
            asTyped(parser.unknownOptionNames().constFirst(), arguments)));
    }
    // Past unknown options, a parse fails on an option without its value, or
    // on a value given to --practice, which takes none.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.contains(u'=') &&
            bareName(argument) == u"practice") {
            return mistake(u"„%1“ не приема стойност"_s.arg(argument.section(u'=', 0, 0)));
        }
    }
    if (!parsed) {
        // An option with a value takes whatever argument follows it, so it can lack one only as
        // the last argument.
        return mistake(missingValue(arguments.constLast()));
    }
    // Given twice, one of them would be dropped unsaid.
    if (const QString twice = repeated(parser.optionNames()); !twice.isEmpty()) {
        return mistake(u"„%1“ е дадена повече от веднъж"_s.arg(asTyped(twice, arguments)));
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(options.worksheet) || parser.isSet(options.output)) {
        CommandLine command = answer(CommandLine::Request::WriteWorksheet);
        command.worksheetLesson = parser.value(options.worksheet);
        command.outputPath = parser.value(options.output);
        if (!parser.isSet(options.worksheet)) {
            return mistake(u"„%1“ върви само с --worksheet"_s.arg(asTyped(u"output"_s, arguments)));
        }
        if (!isLesson(command.worksheetLesson)) {
            return mistake(u"--worksheet иска урок, файл .bel-lesson, а не „%1“"_s.arg(
                command.worksheetLesson));
        }
        // An empty value, as in "--output=", counts as none. A lone "-" passes like any other
        // name.
        if (!parser.isSet(options.output) || command.outputPath.isEmpty()) {
            return mistake(u"--worksheet иска и „--output“ с името на файла, който да запише"_s);
        }
        for (const QCommandLineOption* option : {&options.zoom, &options.practice}) {
            if (parser.isSet(*option)) {
                return mistake(u"--worksheet не отваря прозорец и не приема „%1“"_s.arg(
                    asTyped(option->names().constFirst(), arguments)));
            }
        }
        if (!positional.isEmpty()) {
            return mistake(
                u"урокът на --worksheet е един, „%1“ е в повече"_s.arg(positional.constFirst()));
        }
        return command;
    }
    CommandLine command;
    for (const QString& argument : positional) {
        if (!isLesson(argument)) {
            return mistake(
                u"програмата отваря само уроци, файлове .bel-lesson, а не „%1“"_s.arg(argument));
        }
        // isLesson() has refused empty names, so an empty lessonPath means that none was taken
        // yet; the same lesson given twice is refused too.
        if (!command.lessonPath.isEmpty()) {
            return mistake(u"програмата отваря по един урок, „%1“ е в повече"_s.arg(argument));
        }
        command.lessonPath = argument;
    }
    command.practice = parser.isSet(options.practice);
    // A bad zoom value puts a mistake in place of the whole command, the lesson and practice with
    // it.
    return parser.isSet(options.zoom) ? withZoom(command, parser.value(options.zoom)) : command;
}

QStringList ProgramArguments(const QStringList& arguments) {
    return splitQtOptions(arguments).program;
}

QString DisplayArgument(const QStringList& arguments) {
    return splitQtOptions(arguments).display;
}

QStringList OptionNames() {
    QStringList names;
    // all() returns copies, so the list outlives the temporary Options. The last name is the long
    // one: "help", not "h".
    for (const QCommandLineOption& option : Options().all()) {
        names.append(option.names().constLast());
    }
    return names;
}

// stepList() fills %1, so the steps shown come from zoom::Steps. The sign in "100 %" stands before
// a line break, not a digit, and arg() leaves it as it is.
QString Usage() {
    return u"Употреба: bel-adverbs [опции] [УРОК.bel-lesson]\n"
           u"„Наречие, видове“: 37 наречия, видът и значението на всяко.\n"
           u"\n"
           u"  bel-adverbs      отваря прозореца с наречията\n"
           u"  bel-adverbs УРОК.bel-lesson\n"
           u"                   отваря и упражнението по урока УРОК, записан\n"
           u"                   от прозореца за урок (Ctrl+L)\n"
           u"\n"
           u"Опции:\n"
           u"  -h, --help       показва тази помощ\n"
           u"  -v, --version    показва версията на програмата\n"
           u"  --zoom ПРОЦЕНТ   отваря прозореца в мащаб ПРОЦЕНТ процента, една от\n"
           u"                   стъпките %1; друго\n"
           u"                   число се закръгля надолу до стъпка, а прозорецът\n"
           u"                   никога не става по-голям от екрана\n"
           u"  --practice       отваря и упражнението: програмата пита, а ученикът\n"
           u"                   отговаря\n"
           u"  --worksheet УРОК --output ФАЙЛ\n"
           u"                   записва работния лист на урока УРОК (файл .bel-lesson)\n"
           u"                   във ФАЙЛ, без да отваря прозорец\n"
           u"                   (с --output - го пише на стандартния изход)\n"
           u"Приемат се и опциите на Qt, например -platform и -style.\n"
           u"\n"
           u"Клавиши в прозореца:\n"
           u"  F5               отваря упражнението\n"
           u"  Ctrl+L           отваря прозореца за урок: урок, работен лист, проверка\n"
           u"  Ctrl++, Ctrl+=   увеличава мащаба, както и Ctrl с колелцето на мишката\n"
           u"  Ctrl+-           намалява мащаба\n"
           u"  Ctrl+0           връща мащаба на 100 %\n"
           u"\n"
           u"Ръководството, за учители и за компютърния кабинет: README.md и\n"
           u"папката docs на " BEL_ADVERBS_HOMEPAGE u"\n"_s.arg(stepList());
}

QString VersionLine() {
    return u"bel-adverbs "_s + QStringLiteral(BEL_ADVERBS_VERSION);
}

} // namespace shell
