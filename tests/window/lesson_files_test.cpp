// Lesson files and their PDFs as the desktop writes them, read back the way
// a teacher's tools would: pdftotext for the text, pdffonts for the fonts,
// pdfinfo for the page size.

#include "lesson/lesson.h"
#include "lesson/sheets.h"
#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "written_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Runs a tool to its end and returns its standard output as UTF-8. Failing to start, running past
// 30 seconds and a nonzero exit code all end the same way: a warning with the tool's error output,
// and an empty string. A caller that looks for text in the result then fails at its own check.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's words line by line as laid out, blanks and line ends made
// single spaces: a table's row reads as one line.
QString pageText(const QString& pdf, int page) {
    // The same number goes to -f and -l, so just this page is extracted, and the final "-" sends
    // the text to standard output, where run() collects it. Pages count from 1.
    const QString number = QString::number(page);
    return run(QStringLiteral(PDFTOTEXT),
               {u"-layout"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s})
        .simplified();
}

// Lets the lessons below name their adverbs by word, so they do not depend on where a word stands
// in the adverb table.
int row(std::string_view word) {
    return lesson::RowOfWord(word);
}

// The lesson several tests share. It asks 4 questions and has 4 adverbs, so nothing is left out by
// a draw and the sheet's rows can be compared with fixed text.
const lesson::Lesson Direction{"Наречия за посока",
                               {row("накъде"), row("насам"), row("натам"), row("откъдето")},
                               practice::Mode::Test,
                               4};

// A file that cannot be opened gives an empty array, the same as an empty file; comparing it with
// a lesson's bytes then fails.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot ending in _data
// first to fill the rows for the test of the same name. The tests write real files and then read
// them back from disk, through the PDF tools or through the program's own reader.
class LessonFilesTest : public QObject {
    Q_OBJECT

private slots:
    void worksheetGivesBackItsText();
    void worksheetOfAllRunsOnToMorePages();
    void testOfFewerQuestionsPrintsItsDraw();
    void twoVariantsEachWithItsKey();
    void everyFontIsEmbeddedOnA4_data();
    void everyFontIsEmbeddedOnA4();
    void resultKeepsItsSigns();
    void unwritablePlaceIsSaidAndNothingWritten();
    void readingNamesTheFileAndChangesNothing_data();
    void readingNamesTheFileAndChangesNothing();
    void writesALessonItReadsBack();
    void whatIsNoFileIsSaidForWhatItIs_data();
    void whatIsNoFileIsSaidForWhatItIs();

private:
    // One folder serves all the tests and is deleted with the object. Files left there stay
    // visible to later tests, so each test uses its own names, and "няма.bel-lesson" must never be
    // created: two tests need it to be missing.
    QTemporaryDir folder;
    QString pdf(const QString& name) const { return folder.filePath(name); }
};

void LessonFilesTest::worksheetGivesBackItsText() {
    const QString path = pdf(u"sheet.pdf"_s);
    // The writers return the mistake as text, and an empty string means success. Comparing with
    // QString() rather than testing a flag puts the message itself into the test's output on
    // failure.
    QCOMPARE(lesson_files::WriteWorksheetPdf(lesson::MakeWorksheets(Direction, false), path),
             QString());
    const QString sheet = pageText(path, 1);
    // The fixed start covers the title, the instruction, the name and class fields and the first
    // heading cells, in that order.
    QVERIFY2(sheet.startsWith(u"Наречия за посока Определете вида и значението на наречията и "
                              u"дали означават близост или отдалеченост. Име: Клас: № Наречие"_s),
             qPrintable(sheet));
    // These are looked for one by one, not as a single line: in laid-out text a cell that wraps
    // has its second line mixed with its neighbours' words, which is also why one heading is
    // checked only as far as "Близост или".
    for (const QString& word : {u"Наречие"_s, u"Вид"_s, u"Значение"_s, u"Близост или"_s,
                                u"въпросително"_s, u"обобщително"_s, u"посока"_s}) {
        QVERIFY2(sheet.contains(word), qPrintable(word));
    }
    // Once blanks are collapsed, each number and adverb is followed directly by the next number,
    // so this also shows that the answer cells hold no text.
    QVERIFY(sheet.contains(u"1 накъде 2 насам 3 натам 4 откъдето"_s));
    // The key is not on the pupils' page.
    QVERIFY(!sheet.contains(u"Отговори"_s));

    const QString key = pageText(path, 2);
    QVERIFY2(key.startsWith(u"Отговори: Наречия за посока"_s), qPrintable(key));
    // Made a second time from the same lesson, apart from the sheets that were written, so the
    // check also relies on both giving the same order and labels.
    const lesson::Worksheet made = lesson::MakeWorksheet(Direction);
    // The adverbs and the key run in parallel: index 0 gives the line "1 накъде" followed by that
    // adverb's labels, each after one blank, just as pageText() renders a table row.
    for (std::size_t index = 0; index < made.adverbs.size(); ++index) {
        QString line =
            QString::number(index + 1) + u' ' + QString::fromStdString(made.adverbs[index]);
        for (const std::string& label : made.key[index]) {
            line += u' ' + QString::fromStdString(label);
        }
        QVERIFY2(key.contains(line), qPrintable(line + u" in "_s + key));
    }
    // The line end in the pattern keeps a count such as 20 from matching as 2.
    QVERIFY(run(u"pdfinfo"_s, {path}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
}

void LessonFilesTest::worksheetOfAllRunsOnToMorePages() {
    // The question count equals the number of rows, 0 to 36, so every adverb is printed and the
    // last one gets number 37.
    lesson::Lesson all{"Всички", {}, practice::Mode::Exercise, 37};
    for (int each = 0; each < 37; ++each) {
        all.rows.push_back(each);
    }
    const QString path = pdf(u"all.pdf"_s);
    QCOMPARE(lesson_files::WriteWorksheetPdf(lesson::MakeWorksheets(all, false), path), QString());
    const QString info = run(u"pdfinfo"_s, {path});
    // 37 rows take two pages, the key two more; each page has its header.
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+4\\n"_s)), qPrintable(info));
    // The second page opens with the table heading, not the title: the heading is repeated where
    // the table breaks.
    QVERIFY(pageText(path, 2).startsWith(u"№ Наречие Вид"_s));
    QVERIFY(pageText(path, 2).contains(u"37 тук(а)"_s));
    QVERIFY(pageText(path, 4).contains(u"37 тук(а) показателно място близост"_s));
}

// The numbered rows of a page's table, as "1 накъде", in order.
QStringList numberedRows(const QString& page, const lesson::Worksheet& sheet) {
    QStringList found;
    // The numbers are read from the page, while the sheet only supplies the words to look for.
    // Since the number is the outer loop, the result is in numbered order whatever the order of
    // the sheet's adverbs.
    for (int number = 1; number <= 37; ++number) {
        for (const std::string& adverb : sheet.adverbs) {
            const QString line = QString::number(number) + u' ' + QString::fromStdString(adverb);
            // A blank or the page's end must follow, so an adverb is not found as the mere
            // beginning of a longer one.
            if (page.contains(line + u' ') || page.endsWith(line)) {
                found.append(line);
            }
        }
    }
    return found;
}

// A test of 3 questions from 7 adverbs: the sheet asks 3, the key answers
// the same 3.
void LessonFilesTest::testOfFewerQuestionsPrintsItsDraw() {
    lesson::Lesson drawn{"Посока", {}, practice::Mode::Test, 3};
    for (const char* word :
         {"навсякъде", "накъде", "наникъде", "нанякъде", "насам", "натам", "откъдето"}) {
        drawn.rows.push_back(row(word));
    }
    const QString path = pdf(u"drawn.pdf"_s);
    // The sheets are made once and kept, so that the PDF and the words searched for in it come
    // from the same draw.
    const std::vector<lesson::Worksheet> sheets = lesson::MakeWorksheets(drawn, false);
    QCOMPARE(lesson_files::WriteWorksheetPdf(sheets, path), QString());
    const QStringList asked = numberedRows(pageText(path, 1), sheets.front());
    QCOMPARE(asked.size(), 3);
    // No row 4 may be printed. The blanks on both sides keep the digit from matching inside
    // another number.
    QVERIFY(!pageText(path, 1).contains(u" 4 "_s));
    // The lists hold number and adverb together, so the key must repeat both the choice of adverbs
    // and their numbering.
    QCOMPARE(numberedRows(pageText(path, 2), sheets.front()), asked);
}

// Two variants: each sheet under its name, each key after both, and draws
// that differ.
void LessonFilesTest::twoVariantsEachWithItsKey() {
    lesson::Lesson all{"Всички", {}, practice::Mode::Test, 10};
    for (int each = 0; each < 20; ++each) {
        all.rows.push_back(each);
    }
    const QString path = pdf(u"variants.pdf"_s);
    const std::vector<lesson::Worksheet> sheets = lesson::MakeWorksheets(all, true);
    QCOMPARE(lesson_files::WriteWorksheetPdf(sheets, path), QString());
    QVERIFY(run(u"pdfinfo"_s, {path}).contains(QRegularExpression(u"Pages:\\s+4\\n"_s)));
    // Page order is sheet А, sheet Б, key А, key Б, so the pupils' pages come first and the keys
    // last.
    const std::array<QString, 4> pages{pageText(path, 1), pageText(path, 2), pageText(path, 3),
                                       pageText(path, 4)};
    QVERIFY2(pages[0].startsWith(u"Всички Вариант А Определете"_s), qPrintable(pages[0]));
    QVERIFY2(pages[1].startsWith(u"Всички Вариант Б Определете"_s), qPrintable(pages[1]));
    QVERIFY2(pages[2].startsWith(u"Отговори: Всички, Вариант А"_s), qPrintable(pages[2]));
    QVERIFY2(pages[3].startsWith(u"Отговори: Всички, Вариант Б"_s), qPrintable(pages[3]));
    const QStringList first = numberedRows(pages[0], sheets[0]);
    const QStringList second = numberedRows(pages[1], sheets[1]);
    QCOMPARE(first.size(), 10);
    QCOMPARE(second.size(), 10);
    // Lists of number and adverb are compared, so the same ten adverbs in another order would also
    // count as different.
    QVERIFY(first != second);
    QCOMPARE(numberedRows(pages[2], sheets[0]), first);
    QCOMPARE(numberedRows(pages[3], sheets[1]), second);
}

void LessonFilesTest::everyFontIsEmbeddedOnA4_data() {
    QTest::addColumn<QString>("path");
    const QString sheet = pdf(u"fonts-sheet.pdf"_s);
    // The writers' results are not compared here. If a file is not written, pdfinfo fails on it,
    // run() returns an empty string and the "(A4)" check fails for that row.
    lesson_files::WriteWorksheetPdf(lesson::MakeWorksheets(Direction, false), sheet);
    const QString result = pdf(u"fonts-result.pdf"_s);
    // The two signs are in the text so that the font supplying them is among those checked.
    lesson_files::WriteResultPdf(u"Резултат"_s, u"Край"_s, u"✗ натам\r\n✓ насам"_s, result);
    QTest::newRow("worksheet") << sheet;
    QTest::newRow("result") << result;
}

void LessonFilesTest::everyFontIsEmbeddedOnA4() {
    QFETCH(QString, path);
    QVERIFY(run(u"pdfinfo"_s, {path}).contains(u"(A4)"_s));
    // name, type, encoding, emb, sub, uni, object ID: two heading lines.
    const QStringList fonts = run(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // Without this check an empty font list would skip the loop and the test would pass having
    // looked at nothing.
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        // Columns are counted from the right because a type such as "CID TrueType" holds a blank,
        // while the end is fixed: emb, sub, uni and the two numbers of the object ID. In "Name CID
        // TrueType Identity-H yes no yes 12 0" there are 9 parts, so emb is at 9 - 5 = 4 and uni
        // at 9 - 3 = 6.
        QVERIFY2(columns.size() >= 7, qPrintable(font));
        // emb and uni: embedded, with a Unicode map for search. (Qt writes
        // subsets without the name tag that pdffonts looks for in "sub".)
        QCOMPARE(columns.at(columns.size() - 5), u"yes"_s);
        QCOMPARE(columns.at(columns.size() - 3), u"yes"_s);
    }
}

void LessonFilesTest::resultKeepsItsSigns() {
    const QString path = pdf(u"result.pdf"_s);
    const QString heading = u"Край на проверката. Верни: 1 от 2."_s;
    const QString body = u"Име и клас: Мария Иванова, 6 а\r\nУрок: Посока\r\n\r\n✗ натам: "
                         u"отговор „въпросително“\r\n✓ насам"_s;
    QCOMPARE(lesson_files::WriteResultPdf(u"Посока"_s, heading, body, path), QString());
    // The whole page is compared, not a part, so nothing besides heading and body may be printed.
    // Both sides are simplified, which turns the body's line ends and its empty line into single
    // blanks.
    QCOMPARE(pageText(path, 1), (heading + u' ' + body).simplified());
    // The signs come from a face that has them, not a blank box.
    const QString fonts = run(u"pdffonts"_s, {path});
    // Either font will do, since the one that supplies the signs depends on the system the test
    // runs on.
    QVERIFY2(fonts.contains(u"DejaVuSans"_s) || fonts.contains(u"SegoeUISymbol"_s),
             qPrintable(fonts));
}

void LessonFilesTest::unwritablePlaceIsSaidAndNothingWritten() {
    const QString path = folder.filePath(u"no-such-folder/sheet.pdf"_s);
    // The message gives the file's name and its folder separately, the folder with the system's
    // own separators, hence toNativeSeparators() in the expected text.
    QCOMPARE(lesson_files::WriteWorksheetPdf(lesson::MakeWorksheets(Direction, false), path),
             u"„sheet.pdf“ в „%1“: няма такава папка."_s.arg(
                 QDir::toNativeSeparators(folder.filePath(u"no-such-folder"_s))));
    QVERIFY(!QFileInfo::exists(path));
}

void LessonFilesTest::readingNamesTheFileAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mistake");
    // An empty mistake marks the row whose file must be read as a lesson; the other rows must be
    // refused with exactly the text given.
    QTest::newRow("a lesson") << QByteArray(lesson::Write(Direction).c_str()) << QString();
    // The expected text names both the file's format, 7, and the newest one the program reads, 2,
    // so it has to change when the format is raised.
    QTest::newRow("a later version")
        << QByteArray(R"({"format": "bel-lesson", "version": 7})")
        << u"„урок.bel-lesson“: Урокът е от по-нова версия на програмата (формат 7, а тази "
           u"чете до формат 2): обновете програмата."_s;
    // 10,485,760 bytes is 160 times the 64 KB limit. The content is no valid lesson either, so the
    // row also shows that size is what gets reported.
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, '{')
                           << u"„урок.bel-lesson“: Файлът е твърде голям за урок: урокът е до "
                              u"64 KB."_s;
}

void LessonFilesTest::readingNamesTheFileAndChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mistake);
    const QString path = folder.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(path, bytes));
    // Read-only: reading must not need the right to write.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // Taken after the bytes and the permissions are set, so a later change could only come from
    // the reading.
    const QDateTime modified = QFileInfo(path).lastModified();
    const lesson_files::LessonReading reading = lesson_files::ReadLessonFile(path);
    QCOMPARE(reading.mistake, mistake);
    // A reading holds either a lesson or a mistake, never both and never neither.
    QCOMPARE(reading.lesson.has_value(), mistake.isEmpty());
    if (reading.lesson) {
        QCOMPARE(*reading.lesson, Direction);
    }
    QCOMPARE(contents(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // The right to write is given back before removal, because some systems refuse to delete a
    // read-only file, and the next row writes to this same path.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(path);
}

void LessonFilesTest::writesALessonItReadsBack() {
    const QString path = folder.filePath(u"посока.bel-lesson"_s);
    QCOMPARE(lesson_files::WriteLessonFile(Direction, path), QString());
    // The file must hold exactly the bytes lesson::Write() gives, with nothing added and no line
    // ends converted.
    QCOMPARE(contents(path), QByteArray(lesson::Write(Direction).c_str()));
    QCOMPARE(*lesson_files::ReadLessonFile(path).lesson, Direction);
    QCOMPARE(lesson_files::ReadLessonFile(folder.filePath(u"няма.bel-lesson"_s)).mistake,
             u"„няма.bel-lesson“: няма такъв файл."_s);
}

// Each thing that is no lesson file gets its own line, and none is waited
// on: a FIFO that nothing writes to is refused at once.
void LessonFilesTest::whatIsNoFileIsSaidForWhatItIs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mistake");
    QVERIFY(QDir(folder.path()).mkdir(u"уроци.bel-lesson"_s));
    QTest::newRow("a folder") << folder.filePath(u"уроци.bel-lesson"_s)
                              << u"„уроци.bel-lesson“: това е папка, а не файл с урок."_s;
    // With a slash at the end the part after the last separator is empty, yet the message must
    // still name the folder.
    QTest::newRow("a folder, with a slash")
        << folder.filePath(u"уроци.bel-lesson/"_s)
        << u"„уроци.bel-lesson“: това е папка, а не файл с урок."_s;
    QTest::newRow("not found") << folder.filePath(u"няма.bel-lesson"_s)
                               << u"„няма.bel-lesson“: няма такъв файл."_s;
    QTest::newRow("a name that would move the terminal")
        << folder.filePath(u"урок\n\x1b[2J\u202e.bel-lesson"_s)
        << u"„урок\\u000A\\u001B[2J\\u202E.bel-lesson“: няма такъв файл."_s;
#ifdef Q_OS_UNIX
    // mkfifo() takes a byte string, so the Cyrillic name is first encoded the way Qt encodes file
    // names.
    const QByteArray fifo = QFile::encodeName(folder.filePath(u"канал.bel-lesson"_s));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QTest::newRow("a FIFO") << QFile::decodeName(fifo)
                            << u"„канал.bel-lesson“: това е канал (FIFO), а не файл с урок."_s;
    // Reading /dev/zero never reaches an end, so a reader that waited for one would hang here.
    QTest::newRow("a device") << u"/dev/zero"_s
                              << u"„zero“: това е устройство, а не файл с урок."_s;
    const QString loop = folder.filePath(u"кръг.bel-lesson"_s);
    const QString back = folder.filePath(u"обратно.bel-lesson"_s);
    // QFile::link(target, name) creates the second argument. The first link points to a name that
    // does not exist yet; the next call creates it pointing back, which closes the circle.
    QVERIFY(QFile::link(back, loop));
    QVERIFY(QFile::link(loop, back));
    QTest::newRow("a link loop") << loop
                                 << u"„кръг.bel-lesson“: връзките към файла водят в кръг."_s;
    const QString dangling = folder.filePath(u"висяща.bel-lesson"_s);
    // The target is never created, so the link exists but leads nowhere, and it is reported under
    // the link's own name, not the target's.
    QVERIFY(QFile::link(folder.filePath(u"изтрит.bel-lesson"_s), dangling));
    QTest::newRow("a link to nothing") << dangling << u"„висяща.bel-lesson“: няма такъв файл."_s;
#endif
}

void LessonFilesTest::whatIsNoFileIsSaidForWhatItIs() {
    QFETCH(QString, path);
    QFETCH(QString, mistake);
    const lesson_files::LessonReading reading = lesson_files::ReadLessonFile(path);
    QCOMPARE(reading.mistake, mistake);
    QVERIFY(!reading.lesson);
}

// Supplies main() with a Qt application object, and the .moc file is included below because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(LessonFilesTest)
#include "lesson_files_test.moc"
