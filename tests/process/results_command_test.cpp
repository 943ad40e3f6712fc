// bel-adverbs --results without a display: the class's spreadsheet written
// from the lesson and the result files, read back as a teacher's
// spreadsheet program reads it; exit 0 with a line for each result listed
// apart, or 2 with one line.

#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "results/result.h"
#include "written_file.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Its two words give the table its two answer columns and a highest score of 2.
const lesson::Lesson Place{
    "Място", {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")}, practice::Mode::Test, 2};

// Gives the bytes of a pupil's result file, with one question for each row of the lesson, answered
// all right or all wrong. The fixed time is what the expected table shows as 2027-01-08 10:15.
QByteArray resultFile(const lesson::Lesson& taken, const std::string& pupil, bool allRight) {
    results::Result result{lesson::IdentityOf(taken), pupil, {2027, 1, 8, 10, 15}, "1.00", {}};
    for (const int row : taken.rows) {
        practice::Answer answer = practice::RightAnswer(row);
        // A wrong answer takes the next of six meanings, wrapping round: 2 becomes 3 and 5 becomes
        // 0, so it differs from the right one.
        answer.meaning = allRight ? answer.meaning : (answer.meaning + 1) % 6;
        result.questions.push_back({results::QuestionKind::Groups, row, answer});
    }
    return QByteArray::fromStdString(results::WriteFile(result));
}

} // namespace

// Each data row names the result files, the output, and the expected exit status, messages and
// cells. The test writes the files anew, runs the program on them and compares.
class ResultsCommandTest : public QObject {
    Q_OBJECT

private slots:
    void written_data() {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QStringList>("sheet");
        // Expected cells are in the form that the READ_XLSX script prints: tabs between cells, and
        // int: before points and percentages.
        const QString heading = u"Място\nИме и клас\tВреме\tтук(а)\tтам\tТочки\t%"_s;
        // The foreign result stands between the two good ones, so the pupil listed after it must
        // still reach the table.
        QTest::newRow("two pupils, one of another lesson")
            << QStringList{u"ива.bel-result"_s, u"друг.bel-result"_s, u"петър.bel-result"_s}
            << u"6б.xlsx"_s << 0 << u"bel-adverbs: друг.bel-result: Резултатът е от друг урок.\n"_s
            << QStringList{heading, u"Ива, 6 б\t2027-01-08 10:15\t✓\t✓\tint:2\tint:100"_s,
                           u"Петър, 6 б\t2027-01-08 10:15\t✗\t✗\tint:0\tint:0"_s};
        QTest::newRow("none of the lesson")
            << QStringList{u"друг.bel-result"_s} << u"6б.xlsx"_s << 2
            << u"bel-adverbs: друг.bel-result: Резултатът е от друг урок.\n"_s << QStringList{};
        QTest::newRow("a file that is not there")
            << QStringList{u"няма.bel-result"_s} << u"6б.xlsx"_s << 2
            << u"bel-adverbs: няма.bel-result: Това не е резултат от проверка.\n"_s
            << QStringList{};
        // The message needs the real folder path, which is known here because the folder is a
        // member, made before the data rows.
        QTest::newRow("no such folder for the table")
            << QStringList{u"ива.bel-result"_s} << u"няма/6б.xlsx"_s << 2
            << u"bel-adverbs: „6б.xlsx“ в „%1“: няма такава папка.\n"_s.arg(
                   QDir::toNativeSeparators(folder.filePath(u"няма"_s)))
            << QStringList{};
    }
    void written() {
        QFETCH(QStringList, results);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, errors);
        QFETCH(QStringList, sheet);
        // The other lesson keeps the title and the number of words and differs in the second word
        // alone, so neither title nor length is enough to tell them apart.
        lesson::Lesson other = Place;
        other.rows[1] = lesson::RowOfWord("къде");
        QVERIFY(WriteWholeFile(folder.filePath(u"урок.bel-lesson"_s),
                               QByteArray::fromStdString(lesson::Write(Place))));
        QVERIFY(WriteWholeFile(folder.filePath(u"ива.bel-result"_s),
                               resultFile(Place, "Ива, 6 б", true)));
        QVERIFY(WriteWholeFile(folder.filePath(u"петър.bel-result"_s),
                               resultFile(Place, "Петър, 6 б", false)));
        QVERIFY(WriteWholeFile(folder.filePath(u"друг.bel-result"_s),
                               resultFile(other, "Ана, 6 б", true)));
        const QString path = folder.filePath(output);
        // The rows share one folder and mostly one output name; a table left by the first row
        // would break the check that a failed run leaves none.
        QFile::remove(path);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these two variables a run that needed a display would fail even on a desktop.
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        program.setProcessEnvironment(environment);
        // The lesson, results and output are given relative to this folder, and the messages
        // repeat the result names as given.
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(PROGRAM_PATH),
                      QStringList{u"--results"_s, u"урок.bel-lesson"_s} + results +
                          QStringList{u"--output"_s, output});
        QVERIFY(program.waitForFinished(30000));
        // Compared before the exit code, so that a failure shows the program's own words first.
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), errors);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QFile::exists(path), status == 0);
#ifdef SYSTEM_PYTHON
        // Cells are compared just in builds that define SYSTEM_PYTHON. The script's errors are
        // checked first, so that its failure is not mistaken for a wrong table.
        if (status == 0) {
            QProcess reader;
            reader.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(READ_XLSX), path});
            QVERIFY(reader.waitForFinished(60000));
            QCOMPARE(QString::fromUtf8(reader.readAllStandardError()), QString());
            QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                     sheet.join(u'\n'));
        }
#endif
    }

private:
    QTemporaryDir folder;
};

// The test itself also runs without a display, with a core application only.
QTEST_GUILESS_MAIN(ResultsCommandTest)
#include "results_command_test.moc"
