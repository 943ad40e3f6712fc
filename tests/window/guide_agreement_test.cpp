// The guide (README.md and docs/*.md) and --help against the program itself:
// every command line they show is one the program takes, every option the
// program has is shown, and the keys they name are the window's real keys.
// A renamed option or key fails here until the guide and the help follow.
// Run from the source folder, where the guide is.

#include "shell/command_line.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

struct GuidePage {
    QString name;
    QString text;
};

QList<GuidePage> guide() {
    QStringList names{u"README.md"_s};
    for (const QString& name : QDir(u"docs"_s).entryList({u"*.md"_s}, QDir::Files, QDir::Name)) {
        names.append(u"docs/"_s + name);
    }
    QList<GuidePage> pages;
    for (const QString& name : names) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly)) {
            pages.append({name, QString::fromUtf8(file.readAll())});
        }
    }
    return pages;
}

bool startsWithProgram(const QString& line) {
    static const QRegularExpression program(u"^bel-adverbs(\\.exe)?(\\s|$)"_s);
    return program.match(line).hasMatch();
}

// The command lines a page shows: the lines of its fenced blocks and its
// code spans that start with the program's name.
QStringList commandLines(const QString& text) {
    QStringList lines;
    QString prose;
    bool fenced = false;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().startsWith(u"```"_s)) {
            fenced = !fenced;
        } else if (!fenced) {
            prose += line;
        } else if (startsWithProgram(line.trimmed())) {
            lines.append(line.trimmed());
        }
        prose += u'\n';
    }
    static const QRegularExpression span(u"`(bel-adverbs(?:\\.exe)?(?:\\s[^`]*)?)`"_s);
    for (const QRegularExpressionMatch& match : span.globalMatch(prose)) {
        lines.append(match.captured(1).simplified());
    }
    return lines;
}

// A shown command line's words as the program gets them: up to a comment,
// a redirection or a pipe, its name without ".exe".
QStringList programArguments(const QString& line) {
    QStringList words;
    for (const QString& word : QProcess::splitCommand(line)) {
        if (word.startsWith(u'#') || word.startsWith(u'>') || word == u"|"_s) {
            break;
        }
        words.append(word);
    }
    words.first() = u"bel-adverbs"_s;
    return words;
}

// The keys a text names, as Qt writes them: F5, Ctrl+L; Ctrl+plus and
// Ctrl+minus as Ctrl++ and Ctrl+-.
QSet<QString> namedKeys(const QString& text) {
    static const QRegularExpression key(
        u"(?<![\\w+])(Ctrl\\+(?:plus|minus|F\\d{1,2}|[A-Z0-9=+-])|F\\d{1,2})(?![\\w=])"_s);
    QSet<QString> keys;
    for (const QRegularExpressionMatch& match : key.globalMatch(text)) {
        keys.insert(match.captured(1).replace(u"plus"_s, u"+"_s).replace(u"minus"_s, u"-"_s));
    }
    return keys;
}

// The options a text names with two dashes, without them.
QSet<QString> namedOptions(const QString& text) {
    static const QRegularExpression option(u"(?<![\\w-])--([a-z][a-z-]*)"_s);
    QSet<QString> options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text)) {
        options.insert(match.captured(1));
    }
    return options;
}

QSet<QString> programOptions() {
    const QStringList names = shell::OptionNames();
    return {names.begin(), names.end()};
}

QString listed(const QSet<QString>& names) {
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted.join(u", "_s);
}

} // namespace

class GuideAgreementTest : public QObject {
    Q_OBJECT

    // Every key of the main window's shortcuts, and the first of each: the
    // one the guide must name.
    QSet<QString> windowKeys;
    QSet<QString> firstKeys;

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(u"README.md"_s), "the test runs in the source folder");
        OpenWindow opened;
        QVERIFY(opened.open());
        for (const QShortcut* shortcut : opened.window->findChildren<QShortcut*>()) {
            firstKeys.insert(shortcut->key().toString(QKeySequence::PortableText));
            for (const QKeySequence& key : shortcut->keys()) {
                windowKeys.insert(key.toString(QKeySequence::PortableText));
            }
        }
        QVERIFY(!windowKeys.isEmpty());
    }

    void shownCommandLinesAreTaken_data() {
        QTest::addColumn<QStringList>("arguments");
        for (const GuidePage& page : guide()) {
            for (const QString& line : commandLines(page.text)) {
                QTest::addRow("%s: %s", qPrintable(page.name), qPrintable(line))
                    << programArguments(line);
            }
        }
    }
    void shownCommandLinesAreTaken() {
        QFETCH(QStringList, arguments);
        const shell::CommandLine command = shell::ParseCommandLine(arguments);
        QVERIFY2(command.request != shell::CommandLine::Request::Mistake,
                 qPrintable(command.mistake));
    }

    void everyOptionIsShownInACommandLine() {
        QSet<QString> shown;
        for (const GuidePage& page : guide()) {
            for (const QString& line : commandLines(page.text)) {
                shown.unite(namedOptions(programArguments(line).join(u' ')));
            }
        }
        const QSet<QString> missing = programOptions() - shown;
        QVERIFY2(missing.isEmpty(), qPrintable(u"not shown: "_s + listed(missing)));
    }

    void usageNamesTheOptionsThereAre() {
        const QSet<QString> named = namedOptions(shell::Usage());
        QVERIFY2(named == programOptions(),
                 qPrintable(u"--help names "_s + listed(named) + u"; the program has "_s +
                            listed(programOptions())));
    }

    void usageNamesTheWindowsKeys() {
        const QSet<QString> named = namedKeys(shell::Usage());
        QVERIFY2(named == windowKeys, qPrintable(u"--help names "_s + listed(named) +
                                                 u"; the window has "_s + listed(windowKeys)));
    }

    void guideNamesTheWindowsKeys() {
        QSet<QString> named;
        for (const GuidePage& page : guide()) {
            const QSet<QString> keys = namedKeys(page.text);
            const QSet<QString> foreign = keys - windowKeys;
            QVERIFY2(foreign.isEmpty(), qPrintable(page.name + u" names "_s + listed(foreign) +
                                                   u", which the window does not have"_s));
            named.unite(keys);
        }
        const QSet<QString> missing = firstKeys - named;
        QVERIFY2(missing.isEmpty(), qPrintable(u"the guide does not name "_s + listed(missing)));
    }

    // The list's context menu shows the keys beside its entries.
    void listMenuShowsTheWindowsKeys() {
        OpenWindow opened;
        QVERIFY(opened.open());
        QMenu* menu = opened.openListMenu();
        QVERIFY(menu && !menu->actions().isEmpty());
        for (const QAction* action : menu->actions()) {
            const QString key = action->shortcut().toString(QKeySequence::PortableText);
            QVERIFY2(windowKeys.contains(key), qPrintable(action->text() + u": "_s + key));
        }
        menu->close();
    }
};

QTEST_MAIN(GuideAgreementTest)
#include "guide_agreement_test.moc"
