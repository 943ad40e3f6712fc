// bel-adverbs --worksheet without a display: no DISPLAY, no
// WAYLAND_DISPLAY, and a platform named in the environment that could not
// start; exit 0 with the PDF written, its regular and bold faces embedded,
// or 2 with one line for a lesson that cannot be read, a file that cannot be
// written or no font with Cyrillic letters. A long title wraps within the
// margins and leaves the table on the first page. A lesson to open that
// cannot be read is refused the same way, before any window.

#include "lesson/lesson.h"
#include "written_file.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class WorksheetFileTest : public QObject {
    Q_OBJECT

private slots:
    void writtenWithoutADisplay_data();
    void writtenWithoutADisplay();
    void lessonThatCannotBeReadOpensNothing();
#ifndef Q_OS_WIN
    void refusedWithoutCyrillicFont();
#endif
#ifdef PDFTOTEXT
    void longTitleStaysOnThePage_data();
    void longTitleStaysOnThePage();
#endif

private:
    struct Run {
        int status = -1;
        QString errors;
    };
    // The program asked for the worksheet of `lesson` in `pdf`, without a
    // display; `extra` added to its environment.
    Run writeWorksheet(const QByteArray& lesson, const QString& pdf,
                       const QProcessEnvironment& extra = {});

    QTemporaryDir folder;
    QTemporaryDir runtime;
};

WorksheetFileTest::Run WorksheetFileTest::writeWorksheet(const QByteArray& lesson,
                                                         const QString& pdf,
                                                         const QProcessEnvironment& extra) {
    const QString lessonPath = folder.filePath(u"урок.bel-lesson"_s);
    QFile::remove(pdf);
    if (!WriteWholeFile(lessonPath, lesson)) {
        return {};
    }
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // As in a desktop session, so that Qt has nothing of its own to say.
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    environment.insert(extra);
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(PROGRAM_PATH), {u"--worksheet"_s, lessonPath, u"--output"_s, pdf});
    if (!writer.waitForFinished(30000)) {
        return {};
    }
    return {writer.exitCode(), QString::fromUtf8(writer.readAllStandardError())};
}

namespace {

#if defined(PDFTOTEXT) || defined(PDFFONTS)
QString toolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

} // namespace

void WorksheetFileTest::writtenWithoutADisplay_data() {
    QTest::addColumn<QByteArray>("lesson");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    const lesson::Lesson here{"Място",
                              {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")},
                              practice::Mode::Exercise,
                              2};
    const QByteArray good = QByteArray::fromStdString(lesson::Write(here));
    QTest::newRow("a lesson") << good << u"лист.pdf"_s << 0 << QString();
    QTest::newRow("a duplicate")
        << QByteArray(good).replace("\"там\"", "\"тук(а)\"") << u"лист.pdf"_s << 2
        << u"bel-adverbs: „урок.bel-lesson“: Наречието „тук(а)“ е в урока два пъти.\n"_s;
    QTest::newRow("no such folder") << good << u"няма/лист.pdf"_s << 2
                                    << u"bel-adverbs: „лист.pdf“: файлът не може да се запише.\n"_s;
}

void WorksheetFileTest::writtenWithoutADisplay() {
    QFETCH(QByteArray, lesson);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, error);
    const QString pdf = folder.filePath(output);
    const Run run = writeWorksheet(lesson, pdf);
    QCOMPARE(run.errors, error);
    QCOMPARE(run.status, status);
    QFile written(pdf);
    QCOMPARE(written.exists(), status == 0);
    if (status == 0) {
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
#ifdef PDFTOTEXT
        // The offscreen platform found the fonts: the text reads back.
        const QString words =
            toolOutput(QStringLiteral(PDFTOTEXT), {u"-layout"_s, pdf, u"-"_s}).simplified();
        QVERIFY2(words.startsWith(u"Място Име: …… Клас: …… №: ……"_s), qPrintable(words));
        QVERIFY2(words.contains(u"2 там показателно място отдалеченост"_s), qPrintable(words));
#endif
#ifdef PDFFONTS
        // Both faces the sheet is set in are in the file: the table's
        // regular text and the titles' bold.
        const QStringList lines = toolOutput(QStringLiteral(PDFFONTS), {pdf}).split(u'\n');
        QStringList regular;
        QStringList bold;
        for (const QString& line : lines.mid(2)) {
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() < 5) {
                continue;
            }
            // name, type (words), encoding, emb, sub, uni, object, generation
            QCOMPARE(fields.at(fields.size() - 5), u"yes"_s);
            (fields.first().contains(u"Bold"_s) ? bold : regular).append(fields.first());
        }
        QVERIFY2(!regular.isEmpty() && !bold.isEmpty(), qPrintable(lines.join(u'\n')));
#endif
#ifdef Q_OS_WIN
        // No pdffonts here: the file's own font dictionaries, which Qt
        // writes uncompressed. Two faces, each with its font file.
        QVERIFY(written.seek(0));
        const QByteArray bytes = written.readAll();
        QSet<QByteArray> faces;
        const QRegularExpression baseFont(uR"(/BaseFont /([^\s/]+))"_s);
        for (auto each = baseFont.globalMatch(QString::fromLatin1(bytes)); each.hasNext();) {
            faces.insert(each.next().captured(1).toLatin1());
        }
        QVERIFY2(faces.size() >= 2,
                 QList<QByteArray>(faces.begin(), faces.end()).join(' ').constData());
        QCOMPARE(bytes.count("/FontFile2"), faces.size());
#endif
    }
}

void WorksheetFileTest::lessonThatCannotBeReadOpensNothing() {
    const QString lessonPath = folder.filePath(u"later.bel-lesson"_s);
    QVERIFY(WriteWholeFile(lessonPath, R"({"format": "bel-lesson", "version": 3})"));
    QProcess program;
    // A display that is there would show a window, were one opened.
    program.start(QStringLiteral(PROGRAM_PATH), {lessonPath});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             u"bel-adverbs: „later.bel-lesson“: Урокът е от по-нова версия на програмата "
             u"(формат 3, а тази чете до формат 1): обновете програмата.\n"_s);
    QCOMPARE(program.exitCode(), 2);
}

#ifndef Q_OS_WIN
// Without a font that has Cyrillic letters the sheet would be empty boxes:
// nothing is written, and one line names the package, as the window's does.
// Fontconfig, which the test empties, is Linux's.
void WorksheetFileTest::refusedWithoutCyrillicFont() {
    QFile config(folder.filePath(u"no-fonts.conf"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
                 QFile::encodeName(folder.filePath(u"no-fonts"_s)) + "</dir><cachedir>" +
                 QFile::encodeName(folder.filePath(u"font-cache"_s)) +
                 "</cachedir></fontconfig>\n");
    config.close();
    QProcessEnvironment noFonts;
    noFonts.insert(u"FONTCONFIG_FILE"_s, config.fileName());
    const lesson::Lesson here{"Място", {lesson::RowOfWord("там")}, practice::Mode::Exercise, 1};
    const QString pdf = folder.filePath(u"празен.pdf"_s);
    const Run run = writeWorksheet(QByteArray::fromStdString(lesson::Write(here)), pdf, noFonts);
    QCOMPARE(run.errors, u"bel-adverbs: няма шрифт с кирилица и текстовете в PDF файла ще са "
                         u"празни квадратчета: инсталирайте fonts-liberation2\n"_s);
    QCOMPARE(run.status, 2);
    QVERIFY(!QFile::exists(pdf));
}
#endif

#ifdef PDFTOTEXT
void WorksheetFileTest::longTitleStaysOnThePage_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("200 letters, no space") << u"Наречия"_s.repeated(29).left(200);
    QTest::newRow("200 letters in words")
        << u"Наречия за място "_s.repeated(12).left(200).trimmed();
}

// Every word of the sheet lies within the page's width less its margins,
// and the table begins on the first page.
void WorksheetFileTest::longTitleStaysOnThePage() {
    QFETCH(QString, title);
    const lesson::Lesson here{title.toStdString(),
                              {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")},
                              practice::Mode::Exercise,
                              2};
    const QString pdf = folder.filePath(u"дълго.pdf"_s);
    const Run run = writeWorksheet(QByteArray::fromStdString(lesson::Write(here)), pdf);
    QCOMPARE(run.status, 0);
    const QString boxes = toolOutput(QStringLiteral(PDFTOTEXT), {u"-bbox"_s, pdf, u"-"_s});
    const QStringList pages = boxes.split(u"<page "_s).mid(1);
    QVERIFY(!pages.isEmpty());
    // 18 mm, in points.
    const double margin = 18 / 25.4 * 72;
    const QRegularExpression pageWidth(uR"re(^width="([\d.]+)")re"_s);
    const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"_s);
    for (const QString& page : pages) {
        const double width = pageWidth.match(page).captured(1).toDouble();
        QVERIFY(width > 2 * margin);
        for (auto each = word.globalMatch(page); each.hasNext();) {
            const QRegularExpressionMatch match = each.next();
            const double left = match.captured(1).toDouble();
            const double right = match.captured(2).toDouble();
            QVERIFY2(left >= margin - 1 && right <= width - margin + 1,
                     qPrintable(u"%1 at %2..%3 of %4"_s.arg(match.captured(3))
                                    .arg(left)
                                    .arg(right)
                                    .arg(width)));
        }
    }
    QVERIFY2(pages.first().contains(u">тук(а)</word>"_s), qPrintable(pages.first()));
}
#endif

QTEST_GUILESS_MAIN(WorksheetFileTest)
#include "worksheet_file_test.moc"
