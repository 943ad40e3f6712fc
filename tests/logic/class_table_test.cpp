#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "report/report.h"
#include "results/class_table.h"
#include "results/code.h"
#include "results/result.h"
#include "results/spreadsheet.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>

Q_DECLARE_METATYPE(results::SortKey)

using namespace Qt::StringLiterals;
using results::Mark;
using results::Result;

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int row(std::string_view word) {
    return lesson::RowOfWord(word);
}

lesson::Lesson testLesson(std::vector<int> rows, int count) {
    lesson::Lesson made;
    made.title = "Посока";
    made.rows = std::move(rows);
    made.mode = practice::Mode::Test;
    made.questionCount = count;
    return made;
}

const lesson::Lesson Directions =
    testLesson({row("накъде"), row("насам"), row("натам"), row("откъдето"), row("къде")}, 5);

struct Miss {
    int row;
    practice::Group group;
};

// The lesson's questions in its order, each answered right but the misses,
// whose group is answered with the next option.
Result resultOf(const lesson::Lesson& taken, std::string pupil, int minute,
                std::vector<Miss> misses) {
    Result result{
        lesson::IdentityOf(taken), std::move(pupil), {2027, 1, 8, 10, minute}, "1.00", {}};
    for (int index = 0; index < taken.questionCount; ++index) {
        const int asked = taken.rows[static_cast<std::size_t>(index)];
        practice::Answer answer = practice::RightAnswer(asked);
        for (const Miss& miss : misses) {
            if (miss.row == asked) {
                int& choice = answer.choice(miss.group);
                choice = (choice + 1) % static_cast<int>(practice::OptionLabels(miss.group).size());
            }
        }
        result.questions.push_back({results::QuestionKind::Groups, asked, answer});
    }
    return result;
}

// 26 pupils: ten miss the kind of "насам", every fifth the kind of "натам",
// the fourth the kind of "къде", the eighth the nearness of "накъде"; the
// last has the first one's name. Half hand in files, half codes; then a
// result of another lesson, a code cut short and a file that is no result.
std::vector<results::HandedIn> classOf26() {
    std::vector<results::HandedIn> handed;
    for (int pupil = 0; pupil < 26; ++pupil) {
        std::vector<Miss> misses;
        if (pupil < 10) {
            misses.push_back({row("насам"), practice::Group::Kind});
        }
        if (pupil % 5 == 0) {
            misses.push_back({row("натам"), practice::Group::Kind});
        }
        if (pupil == 3) {
            misses.push_back({row("къде"), practice::Group::Kind});
        }
        if (pupil == 7) {
            misses.push_back({row("накъде"), practice::Group::Proximity});
        }
        const int named = pupil == 25 ? 0 : pupil;
        const std::string name = "Ученик " + std::to_string(10 + named) + ", 6 б";
        // The earliest last, so that the order by time is not the order given.
        const Result result = resultOf(Directions, name, 59 - pupil, misses);
        if (pupil % 2 == 0) {
            handed.push_back(
                {"ученик" + std::to_string(pupil) + ".bel-result", results::WriteFile(result)});
        } else {
            handed.push_back({"код " + std::to_string(pupil), results::WriteCode(result)});
        }
    }
    lesson::Lesson other = Directions;
    other.rows[4] = row("там");
    handed.push_back({"друг.bel-result", results::WriteFile(resultOf(other, "Иво, 6 б", 1, {}))});
    handed.push_back(
        {"код 27", results::WriteCode(resultOf(Directions, "Ева, 6 б", 2, {})).substr(0, 30)});
    handed.push_back({"снимка.bel-result", "\x89PNG\r\n"});
    return handed;
}

} // namespace

class ClassTableTest : public QObject {
    Q_OBJECT

private slots:
    void classOfTwentySix() {
        const auto handed = classOf26();
        const results::ClassTable table = results::MakeTable(Directions, handed);
        QCOMPARE(table.rows.size(), std::size_t{26});
        QCOMPARE(table.columns, Directions.rows);

        // Per pupil: the first missed "насам" and "натам".
        const results::PupilRow& first = table.rows[0];
        QCOMPARE(q(first.pupil), u"Ученик 10, 6 б"_s);
        QCOMPARE(first.score.right, 3);
        QCOMPARE(first.score.percent, 60);
        QCOMPARE(first.cells[0].mark, Mark::Right);
        QCOMPARE(first.cells[1].mark, Mark::Wrong);
        QCOMPARE(first.cells[2].mark, Mark::Wrong);
        QCOMPARE(first.cells[4].mark, Mark::Right);
        // "насам" is показателно; the answer one past it is въпросително.
        QCOMPARE(q(first.cells[1].description),
                 u"✗ Вид: въпросително; Значение: посока; Близост или отдалеченост: близост"_s);
        QCOMPARE(table.rows[11].score.right, 5);
        QCOMPARE(table.rows[11].score.percent, 100);
        QCOMPARE(table.rows[7].score.right, 3);
        QCOMPARE(table.rows[7].cells[0].mark, Mark::Wrong);

        // The same name twice: both shown, both marked, nobody else.
        QVERIFY(table.rows[0].sameName);
        QVERIFY(table.rows[25].sameName);
        QCOMPARE(std::count_if(table.rows.begin(), table.rows.end(),
                               [](const results::PupilRow& pupil) { return pupil.sameName; }),
                 2);

        // Per adverb and per group, the most missed first, ties in the lesson's order.
        std::vector<std::pair<QString, int>> adverbs;
        for (const results::Miss& miss : table.adverbMisses) {
            adverbs.emplace_back(q(miss.label), miss.pupils);
        }
        const std::vector<std::pair<QString, int>> expectedAdverbs{{u"насам"_s, 10},
                                                                   {u"натам"_s, 6},
                                                                   {u"накъде"_s, 1},
                                                                   {u"къде"_s, 1},
                                                                   {u"откъдето"_s, 0}};
        QCOMPARE(adverbs, expectedAdverbs);
        std::vector<std::pair<QString, int>> groups;
        for (const results::Miss& miss : table.groupMisses) {
            groups.emplace_back(q(miss.label), miss.pupils);
        }
        const std::vector<std::pair<QString, int>> expectedGroups{
            {u"Вид"_s, 14}, {u"Близост или отдалеченост"_s, 1}, {u"Значение"_s, 0}};
        QCOMPARE(groups, expectedGroups);

        // Listed apart, each with its source and its line.
        QCOMPARE(table.apart.size(), std::size_t{3});
        QCOMPARE(q(table.apart[0].source), u"друг.bel-result"_s);
        QCOMPARE(q(table.apart[0].line), u"Резултатът е от друг урок."_s);
        QCOMPARE(q(table.apart[1].source), u"код 27"_s);
        QCOMPARE(q(table.apart[1].line), u"Кодът е непълен: копирайте го целия."_s);
        QCOMPARE(q(table.apart[2].line), u"Това не е резултат от проверка."_s);
    }

    // A lesson that asks fewer than its adverbs: what was not asked is
    // neither right nor wrong.
    void notAsked() {
        const lesson::Lesson some = testLesson({row("как"), row("кога"), row("къде")}, 2);
        Result result = resultOf(some, "Ана, 6 а", 0, {});
        result.questions = {result.questions[1], result.questions[0]};
        result.questions[0].row = row("къде");
        result.questions[0].answer = practice::RightAnswer(row("къде"));
        const results::HandedIn handed[]{{"ана", results::WriteFile(result)}};
        const auto table = results::MakeTable(some, handed);
        QCOMPARE(table.rows.size(), std::size_t{1});
        QCOMPARE(table.rows[0].cells[0].mark, Mark::Right);
        QCOMPARE(table.rows[0].cells[1].mark, Mark::NotAsked);
        QCOMPARE(q(table.rows[0].cells[1].description), u"не е питано"_s);
        QCOMPARE(table.rows[0].cells[2].mark, Mark::Right);
        QCOMPARE(table.rows[0].score.right, 2);
        QCOMPARE(table.rows[0].score.of, 2);
    }

    // A lesson that counts direction as place scores "място" for "насам"
    // right; the same answers to a lesson that does not, wrong.
    void directionAsPlace() {
        lesson::Lesson counted = Directions;
        counted.directionAsPlace = true;
        for (const bool asPlace : {false, true}) {
            const lesson::Lesson& taken = asPlace ? counted : Directions;
            Result result = resultOf(taken, "Ана, 6 а", 0, {});
            result.questions[1].answer.meaning = static_cast<int>(
                std::find(report::MeaningLabels.begin(), report::MeaningLabels.end(), "място") -
                report::MeaningLabels.begin());
            const results::HandedIn handed[]{{"ана", results::WriteFile(result)}};
            const auto table = results::MakeTable(taken, handed);
            QCOMPARE(table.rows.size(), std::size_t{1});
            QCOMPARE(table.rows[0].cells[1].mark, asPlace ? Mark::Right : Mark::Wrong);
            QCOMPARE(table.rows[0].score.right, asPlace ? 5 : 4);
            QCOMPARE(table.groupMisses[0].pupils, asPlace ? 0 : 1);
            // Handed in for the one, it is of another lesson for the other.
            QCOMPARE(results::MakeTable(asPlace ? Directions : counted, handed).apart.size(),
                     std::size_t{1});
        }
    }

    void sorting_data() {
        QTest::addColumn<results::SortKey>("key");
        QTest::addColumn<QStringList>("firstThree");
        QTest::newRow("name") << results::SortKey::Name
                              << QStringList{u"Ученик 10, 6 б"_s, u"Ученик 10, 6 б"_s,
                                             u"Ученик 11, 6 б"_s};
        // The best first, equal scores in the order handed in.
        QTest::newRow("score") << results::SortKey::Score
                               << QStringList{u"Ученик 21, 6 б"_s, u"Ученик 22, 6 б"_s,
                                              u"Ученик 23, 6 б"_s};
        QTest::newRow("time") << results::SortKey::Time
                              << QStringList{u"Ученик 10, 6 б"_s, u"Ученик 34, 6 б"_s,
                                             u"Ученик 33, 6 б"_s};
    }
    void sorting() {
        QFETCH(results::SortKey, key);
        QFETCH(QStringList, firstThree);
        auto table = results::MakeTable(Directions, classOf26());
        results::Sort(table, key);
        QStringList names;
        for (std::size_t index = 0; index < 3; ++index) {
            names << q(table.rows[index].pupil);
        }
        QCOMPARE(names, firstThree);
    }

    void tabSeparated() {
        const auto all = classOf26();
        const std::vector<results::HandedIn> handed(all.begin(), all.begin() + 2);
        const auto table = results::MakeTable(Directions, handed);
        QCOMPARE(q(results::TabSeparated(table)),
                 u"Име и клас\tВреме\tнакъде\tнасам\tнатам\tоткъдето\tкъде\tТочки\t%\r\n"
                 u"Ученик 10, 6 б\t2027-01-08 10:59\t✓\t✗\t✗\t✓\t✓\t3\t60\r\n"
                 u"Ученик 11, 6 б\t2027-01-08 10:58\t✓\t✗\t✓\t✓\t✓\t4\t80\r\n"_s);
    }

    // A name that a spreadsheet would take for a formula stays text once
    // pasted, whatever it starts with.
    void formulaNamesPasteAsText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("=") << u"=HYPERLINK(\"http://x\";\"Ива\")"_s;
        QTest::newRow("+") << u"+359 888"_s;
        QTest::newRow("-") << u"-Ива"_s;
        QTest::newRow("@") << u"@SUM(1)"_s;
    }
    void formulaNamesPasteAsText() {
        QFETCH(QString, name);
        std::vector<results::HandedIn> handed{
            {"ива", results::WriteFile(resultOf(Directions, name.toStdString(), 0, {}))}};
        const auto table = results::MakeTable(Directions, handed);
        QCOMPARE(table.rows.size(), std::size_t{1});
        const QStringList lines = q(results::TabSeparated(table)).split(u"\r\n"_s);
        QCOMPARE(lines[1].section(u'\t', 0, 0), u"'"_s + name);
    }

    // The spreadsheet as another program reads it: every cell, the Cyrillic
    // intact, the scores as numbers.
    void spreadsheetReadBack() {
#ifndef SYSTEM_PYTHON
        QSKIP("Debian's python3 is not at hand");
#else
        auto table = results::MakeTable(Directions, classOf26());
        results::Sort(table, results::SortKey::Name);
        table.rows[0].pupil = R"(<Иво> & "Ко")";
        const std::string bytes = results::Spreadsheet("6 б: Посока", results::TableCells(table));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"клас.xlsx"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        QProcess reader;
        reader.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(READ_XLSX), path});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardError()), QString());
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines[0], u"6 б Посока"_s);
        QCOMPARE(lines[1], u"Име и клас\tВреме\tнакъде\tнасам\tнатам\tоткъдето\tкъде\tТочки\t%"_s);
        QCOMPARE(
            lines[2],
            u"<Иво> & \"Ко\" (името е два пъти)\t2027-01-08 10:59\t✓\t✗\t✗\t✓\t✓\tint:3\tint:60"_s);
        QCOMPARE(lines.size(), 2 + 26 + 1);
#endif
    }

    // LibreOffice, where it is installed, reads the same cells, Cyrillic
    // intact, as a teacher's double-click would open them.
    void spreadsheetInLibreOffice() {
#ifndef SOFFICE
        QSKIP("LibreOffice is not installed");
#else
        auto table = results::MakeTable(Directions, classOf26());
        results::Sort(table, results::SortKey::Name);
        const std::string bytes = results::Spreadsheet("Посока", results::TableCells(table));
        QTemporaryDir folder;
        QFile file(folder.filePath(u"клас.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        QProcess office;
        // A profile of its own, away from the user's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, folder.path());
        office.setProcessEnvironment(environment);
        // Tabs between cells, the text in UTF-8 (76).
        office.start(QStringLiteral(SOFFICE), {u"--headless"_s, u"--convert-to"_s,
                                               u"csv:Text - txt - csv (StarCalc):9,34,76"_s,
                                               u"--outdir"_s, folder.path(), file.fileName()});
        QVERIFY(office.waitForFinished(120000));
        QFile converted(folder.filePath(u"клас.csv"_s));
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(converted.readAll()).split(u'\n');
        QCOMPARE(lines[0], u"Име и клас\tВреме\tнакъде\tнасам\tнатам\tоткъдето\tкъде\tТочки\t%"_s);
        QCOMPARE(lines[1],
                 u"Ученик 10, 6 б (името е два пъти)\t2027-01-08 10:59\t✓\t✗\t✗\t✓\t✓\t3\t60"_s);
        QCOMPARE(lines.size(), 1 + 26 + 1);
#endif
    }
};

QTEST_GUILESS_MAIN(ClassTableTest)
#include "class_table_test.moc"
