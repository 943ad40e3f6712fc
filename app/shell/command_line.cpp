#include "shell/command_line.h"

#include "zoom/zoom.h"

#include <QCommandLineParser>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

CommandLine answer(CommandLine::Request request) {
    CommandLine command;
    command.request = request;
    return command;
}

CommandLine mistake(const QString& line) {
    CommandLine command = answer(CommandLine::Request::Mistake);
    command.mistake = u"bel-adverbs: "_s + line;
    return command;
}

// An unknown option as it was typed, without any value after "=".
QString asTyped(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        QStringView bare(option);
        while (bare.startsWith(u'-')) {
            bare = bare.sliced(1);
        }
        if (bare.size() < option.size() && bare == name) {
            return option;
        }
    }
    return name;
}

QString stepList() {
    QStringList steps;
    for (const int step : zoom::Steps) {
        steps.append(QString::number(step));
    }
    const QString last = steps.takeLast();
    return steps.join(u", "_s) + u" или "_s + last;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform and -style are single-dash words: ours may be typed so too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    const QCommandLineOption zoomOption(u"zoom"_s, QString(), u"PERCENT"_s);
    const QCommandLineOption practiceOption(u"practice"_s);
    parser.addOptions({help, version, zoomOption, practiceOption});
    const bool parsed = parser.parse(arguments);

    if (parser.isSet(help)) {
        return answer(CommandLine::Request::ShowHelp);
    }
    if (parser.isSet(version)) {
        return answer(CommandLine::Request::ShowVersion);
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        return mistake(u"непозната опция „%1“"_s.arg(
            asTyped(parser.unknownOptionNames().constFirst(), arguments)));
    }
    // Past unknown options, a parse fails on an option without its value, or
    // on a value given to --practice, which takes none.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.contains(u'=') &&
            asTyped(u"practice"_s, {QString(), argument}) == argument.section(u'=', 0, 0)) {
            return mistake(u"„%1“ не приема стойност"_s.arg(argument.section(u'=', 0, 0)));
        }
    }
    if (!parsed) {
        return mistake(u"след „--zoom“ липсва процентът"_s);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(u"програмата не отваря файлове и не приема „%1“"_s.arg(
            parser.positionalArguments().constFirst()));
    }
    CommandLine command;
    command.practice = parser.isSet(practiceOption);
    if (parser.isSet(zoomOption)) {
        const QString typed = parser.value(zoomOption);
        QStringView digits(typed);
        if (digits.endsWith(u'%')) {
            digits.chop(1);
        }
        if (digits.startsWith(u'+')) {
            digits = digits.sliced(1);
        }
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar character) {
                return character >= u'0' && character <= u'9';
            })) {
            return mistake(u"--zoom иска цяло число, например 150, а не „%1“"_s.arg(typed));
        }
        while (digits.size() > 1 && digits.startsWith(u'0')) {
            digits = digits.sliced(1);
        }
        // However many digits: more than four are more than any step.
        const int percent = digits.size() > 4 ? 10'000 : digits.toInt();
        command.zoom = zoom::StepAtOrBelow(percent);
        command.zoomAsked = true;
    }
    return command;
}

QString Usage() {
    return u"Употреба: bel-adverbs [опции]\n"
           u"„Наречие, видове“: 37 наречия, видът и значението на всяко.\n"
           u"\n"
           u"Опции:\n"
           u"  -h, --help       показва тази помощ\n"
           u"  -v, --version    показва версията на програмата\n"
           u"  --zoom PERCENT   отваря прозореца в мащаб PERCENT процента, една от\n"
           u"                   стъпките %1; друго\n"
           u"                   число се закръгля надолу до стъпка, а прозорецът\n"
           u"                   никога не става по-голям от екрана\n"
           u"  --practice       отваря и упражнението: програмата пита, а ученикът\n"
           u"                   отговаря\n"
           u"\n"
           u"Приемат се и опциите на Qt, например -platform и -style.\n"
           u"В прозореца Ctrl и плюс или Ctrl и колелцето на мишката увеличават\n"
           u"мащаба, Ctrl и минус го намалява, а Ctrl и 0 го връща на 100 %.\n"_s.arg(stepList());
}

QString VersionLine() {
    return u"bel-adverbs "_s + QStringLiteral(BEL_ADVERBS_VERSION);
}
