// bel-adverbs --worksheet without a display: no DISPLAY, no
// WAYLAND_DISPLAY, and a platform named in the environment that could not
// start; exit 0 with the PDF written, its regular and bold faces embedded,
// or 2 with one line for a lesson that cannot be read, a file that cannot be
// written or no font with Cyrillic letters. A long title wraps within the
// margins and leaves the table on the first page. A lesson to open that
// cannot be read is refused the same way, before any window. A save that
// fails (a full disk, a quota, a failed sync, a read-only disk, a path
// that is no file or is the lesson itself) leaves every file as it was;
// "--output -" is standard output, never a terminal.

#include "fontless_config.h"
#include "lesson/lesson.h"
#include "written_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const lesson::Lesson Here{
    "Място", {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")}, practice::Mode::Exercise, 2};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in the folder, and in the folders in it, as the disk holds it:
// each name with what it is, its bytes or where it points.
QMap<QString, QByteArray> everything(const QString& path) {
    QMap<QString, QByteArray> found;
    const QDir folder(path);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (entry.isSymLink()) {
            found[name] = "link to " + entry.symLinkTarget().toUtf8();
        } else if (entry.isDir()) {
            found[name] = "folder";
            const auto inside = everything(entry.filePath());
            for (auto each = inside.begin(); each != inside.end(); ++each) {
                found[name + u'/' + each.key()] = each.value();
            }
        } else if (entry.isFile()) {
            found[name] = "file " + contents(entry.filePath());
        } else {
            found[name] = "other";
        }
    }
    return found;
}

QProcessEnvironment withoutDisplay(const QString& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // As in a desktop session, so that Qt has nothing of its own to say.
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    return environment;
}

// What is at the save's path before the program is asked to write there.
enum class Target {
    OldWorksheet,
    Fifo,
    Folder,
    TheLesson,
    HardLinkToTheLesson,
    SymbolicLinkToTheLesson,
    InReadOnlyFolder,
};

} // namespace

Q_DECLARE_METATYPE(Target)

class WorksheetFileTest : public QObject {
    Q_OBJECT

private slots:
    void writtenWithoutADisplay_data();
    void writtenWithoutADisplay();
    void lessonThatCannotBeReadOpensNothing();
    void failedSaveLeavesEveryFile_data();
    void failedSaveLeavesEveryFile();
    void writesThroughALinkToAFile();
    void standardOutputTakesThePdf();
    void terminalIsRefused();
    void lessonWithoutTheRightToReadIsSaidSo_data();
    void lessonWithoutTheRightToReadIsSaidSo();
#ifndef Q_OS_WIN
    void refusedWithoutCyrillicFont();
#endif
#ifdef PDFTOTEXT
    void longTitleStaysOnThePage_data();
    void longTitleStaysOnThePage();
#endif

private:
    qint64 wholeWorksheet();
    struct Run {
        int status = -1;
        QString errors;
    };
    // The program asked for the worksheet of `lesson` in `pdf`, without a
    // display; `extra` added to its environment, with or without a runtime
    // folder.
    Run writeWorksheet(const QByteArray& lesson, const QString& pdf,
                       const QProcessEnvironment& extra = {}, bool runtimeFolder = true);

    QTemporaryDir folder;
    QTemporaryDir runtime;
};

WorksheetFileTest::Run WorksheetFileTest::writeWorksheet(const QByteArray& lesson,
                                                         const QString& pdf,
                                                         const QProcessEnvironment& extra,
                                                         bool runtimeFolder) {
    const QString lessonPath = folder.filePath(u"урок.bel-lesson"_s);
    QFile::remove(pdf);
    if (!WriteWholeFile(lessonPath, lesson)) {
        return {};
    }
    QProcess writer;
    QProcessEnvironment environment = withoutDisplay(runtime.path());
    // As where no desktop session runs (a cron job, a service).
    if (!runtimeFolder) {
        environment.remove(u"XDG_RUNTIME_DIR"_s);
    }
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
    QTest::addColumn<bool>("runtimeFolder");
    const lesson::Lesson here{"Място",
                              {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")},
                              practice::Mode::Exercise,
                              2};
    const QByteArray good = QByteArray::fromStdString(lesson::Write(here));
    const QByteArray duplicate = QByteArray(good).replace("\"там\"", "\"тук(а)\"");
    const QString duplicateLine =
        u"bel-adverbs: „урок.bel-lesson“: Наречието „тук(а)“ е в урока два пъти.\n"_s;
    QTest::newRow("a lesson") << good << u"лист.pdf"_s << 0 << QString() << true;
    QTest::newRow("a duplicate") << duplicate << u"лист.pdf"_s << 2 << duplicateLine << true;
    QTest::newRow("no such folder")
        << good << u"няма/лист.pdf"_s << 2
        << u"bel-adverbs: „лист.pdf“ в „%1“: няма такава папка.\n"_s.arg(
               QDir::toNativeSeparators(folder.filePath(u"няма"_s)))
        << true;
    // A cron job or a service has no runtime folder: Qt's word on it is
    // nothing to the file.
    QTest::newRow("a lesson, no runtime folder")
        << good << u"лист.pdf"_s << 0 << QString() << false;
    QTest::newRow("a duplicate, no runtime folder")
        << duplicate << u"лист.pdf"_s << 2 << duplicateLine << false;
}

void WorksheetFileTest::writtenWithoutADisplay() {
    QFETCH(QByteArray, lesson);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, runtimeFolder);
    const QString pdf = folder.filePath(output);
    const Run run = writeWorksheet(lesson, pdf, {}, runtimeFolder);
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
        QVERIFY2(words.startsWith(u"Място Определете вида и значението на наречията"_s),
                 qPrintable(words));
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
             u"(формат 3, а тази чете до формат 2): обновете програмата.\n"_s);
    QCOMPARE(program.exitCode(), 2);
}

// The bytes of the worksheet the failing saves are asked to write.
qint64 WorksheetFileTest::wholeWorksheet() {
    const QTemporaryDir place;
    const QString lessonPath = place.filePath(u"урок.bel-lesson"_s);
    const QString pdf = place.filePath(u"лист.pdf"_s);
    if (!WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(Here)))) {
        return 0;
    }
    QProcess writer;
    writer.setProcessEnvironment(withoutDisplay(runtime.path()));
    writer.start(QStringLiteral(PROGRAM_PATH), {u"--worksheet"_s, lessonPath, u"--output"_s, pdf});
    writer.waitForFinished(30000);
    return QFileInfo(pdf).size();
}

void WorksheetFileTest::failedSaveLeavesEveryFile_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("fault"); // the failing disk's, or none
    QTest::addColumn<QString>("named"); // the file the line names
    QTest::addColumn<QString>("reason");
    const QString none;
    const QString pdf = u"лист.pdf"_s;
    const QString itself = u"това е самият файл, от който се прави; изберете друго име."_s;
#ifdef FAILING_DISK
    QTest::newRow("a full disk") << Target::OldWorksheet << u"ENOSPC 1000"_s << pdf
                                 << u"няма място на диска."_s;
    // Qt keeps the last bytes in its buffer until it closes the file, and
    // there did not look whether they were written: a byte short of the
    // whole worksheet ("-1").
    QTest::newRow("a disk full at the last byte")
        << Target::OldWorksheet << u"ENOSPC -1"_s << pdf << u"няма място на диска."_s;
    QTest::newRow("a disk full 100 bytes before the end")
        << Target::OldWorksheet << u"ENOSPC -100"_s << pdf << u"няма място на диска."_s;
    QTest::newRow("a quota") << Target::OldWorksheet << u"EDQUOT 1000"_s << pdf
                             << u"квотата на потребителя на диска е изчерпана."_s;
    // Qt writes on until the system says no: one that never does shows
    // only in the file's size.
    QTest::newRow("a disk that drops bytes unsaid")
        << Target::OldWorksheet << u"LOST 1000"_s << pdf << u"дискът не прие целия файл."_s;
    QTest::newRow("a failed sync")
        << Target::OldWorksheet << u"EIO"_s << pdf << u"грешка на диска при запис."_s;
    QTest::newRow("a read-only disk")
        << Target::OldWorksheet << u"EROFS"_s << pdf << u"дискът е само за четене."_s;
#endif
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO") << Target::Fifo << none << pdf << u"това не е обикновен файл."_s;
    QTest::newRow("a hard link to the lesson")
        << Target::HardLinkToTheLesson << none << u"връзка.bel-lesson"_s << itself;
    QTest::newRow("a symbolic link to the lesson")
        << Target::SymbolicLinkToTheLesson << none << u"връзка.pdf"_s << itself;
    QTest::newRow("a read-only folder")
        << Target::InReadOnlyFolder << none << pdf << u"няма разрешение за запис там."_s;
#endif
    QTest::newRow("a folder") << Target::Folder << none << pdf << u"това е папка, а не файл."_s;
    QTest::newRow("the lesson itself")
        << Target::TheLesson << none << u"урок.bel-lesson"_s << itself;
}

void WorksheetFileTest::failedSaveLeavesEveryFile() {
    QFETCH(Target, target);
    QFETCH(QString, fault);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    const QTemporaryDir place;
    const QString lessonPath = place.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(Here))));
    QString folder = place.path();
    switch (target) {
    case Target::OldWorksheet:
        QVERIFY(WriteWholeFile(place.filePath(named), "%PDF-1.4 last week's worksheet"));
        break;
    case Target::Fifo:
#ifndef Q_OS_WIN
        QCOMPARE(::mkfifo(QFile::encodeName(place.filePath(named)).constData(), 0644), 0);
#endif
        break;
    case Target::Folder:
        QVERIFY(QDir(folder).mkpath(named));
        QVERIFY(WriteWholeFile(place.filePath(named + u"/в папката.txt"_s), "kept"));
        break;
    case Target::TheLesson:
        break;
    case Target::HardLinkToTheLesson:
#ifndef Q_OS_WIN
        QCOMPARE(::link(QFile::encodeName(lessonPath).constData(),
                        QFile::encodeName(place.filePath(named)).constData()),
                 0);
#endif
        break;
    case Target::SymbolicLinkToTheLesson:
        QVERIFY(QFile::link(lessonPath, place.filePath(named)));
        break;
    case Target::InReadOnlyFolder:
#ifndef Q_OS_WIN
        // Root writes wherever it likes: the read-only disk's row stands
        // for it there.
        if (::geteuid() == 0) {
            QSKIP("root may write into a read-only folder");
        }
#endif
        folder = place.filePath(u"само за четене"_s);
        QVERIFY(QDir(place.path()).mkdir(u"само за четене"_s));
        QVERIFY(WriteWholeFile(folder + u'/' + named, "%PDF-1.4 last week's worksheet"));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    }
    const QMap<QString, QByteArray> before = everything(place.path());

    QProcessEnvironment environment = withoutDisplay(runtime.path());
    // The rows with a fault are there only where the disk's library is.
    if (!fault.isEmpty()) {
#ifdef FAILING_DISK
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(FAILING_DISK));
        environment.insert(u"ASAN_OPTIONS"_s,
                           environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        environment.insert(u"FAILING_DISK_FOLDER"_s, place.path());
        environment.insert(u"FAILING_DISK_FAULT"_s, fault.section(u' ', 0, 0));
        qint64 after = fault.section(u' ', 1, 1).toLongLong();
        if (after < 0) {
            const qint64 whole = wholeWorksheet();
            QVERIFY(whole > -after);
            after += whole;
        }
        environment.insert(u"FAILING_DISK_AFTER"_s, QString::number(after));
#endif
    }
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(PROGRAM_PATH),
                 {u"--worksheet"_s, lessonPath, u"--output"_s, folder + u'/' + named});
    QVERIFY(writer.waitForFinished(30000));
    const QString said = QString::fromUtf8(writer.readAllStandardError());
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(said, u"bel-adverbs: „%1“ в „%2“: %3\n"_s.arg(named, QDir::toNativeSeparators(folder),
                                                           reason));
    QCOMPARE(writer.exitCode(), 2);
    // Byte for byte, and no file left beside them.
    QCOMPARE(everything(place.path()), before);
}

// Written through, as a link to a file is meant: the file it points to
// gets the worksheet, and the link stays a link.
void WorksheetFileTest::writesThroughALinkToAFile() {
#ifdef Q_OS_WIN
    QSKIP("Qt links by a shortcut there, which is a file of its own");
#endif
    const QTemporaryDir place;
    const QString lessonPath = place.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(Here))));
    const QString sheet = place.filePath(u"лист.pdf"_s);
    QVERIFY(WriteWholeFile(sheet, "%PDF-1.4 last week's worksheet"));
    const QString link = place.filePath(u"този лист.pdf"_s);
    QVERIFY(QFile::link(sheet, link));
    QProcess writer;
    writer.setProcessEnvironment(withoutDisplay(runtime.path()));
    writer.start(QStringLiteral(PROGRAM_PATH), {u"--worksheet"_s, lessonPath, u"--output"_s, link});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(writer.readAllStandardError()), QString());
    QCOMPARE(writer.exitCode(), 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), sheet);
    const QByteArray written = contents(sheet);
    QVERIFY2(written.startsWith("%PDF-") && written.trimmed().endsWith("%%EOF"),
             written.left(40).constData());
}

// "-", as command-line tools take it: the PDF on standard output, and no
// file named "-".
void WorksheetFileTest::standardOutputTakesThePdf() {
    const QTemporaryDir place;
    const QString lessonPath = place.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(Here))));
    QProcess writer;
    writer.setProcessEnvironment(withoutDisplay(runtime.path()));
    writer.setWorkingDirectory(place.path());
    writer.start(QStringLiteral(PROGRAM_PATH),
                 {u"--worksheet"_s, lessonPath, u"--output"_s, u"-"_s});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(writer.readAllStandardError()), QString());
    QCOMPARE(writer.exitCode(), 0);
    const QByteArray pdf = writer.readAllStandardOutput();
    QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(40).constData());
    QVERIFY(pdf.endsWith("%%EOF\n"));
    QVERIFY(!QFileInfo::exists(place.filePath(u"-"_s)));
}

// A terminal would show the PDF's bytes as noise, or obey some of them.
void WorksheetFileTest::terminalIsRefused() {
#ifdef Q_OS_WIN
    QSKIP("no terminal to start the program on");
#else
    const QString script = QStandardPaths::findExecutable(u"script"_s);
    if (script.isEmpty()) {
        QSKIP("script (util-linux) is not installed");
    }
    const QTemporaryDir place;
    const QString lessonPath = place.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(lessonPath, QByteArray::fromStdString(lesson::Write(Here))));
    // script gives the program a terminal of its own for both outputs.
    const auto quoted = [](QString word) {
        return u'\'' + word.replace(u"'"_s, u"'\\''"_s) + u'\'';
    };
    QProcess terminal;
    terminal.setProcessEnvironment(withoutDisplay(runtime.path()));
    terminal.setWorkingDirectory(place.path());
    terminal.start(script, {u"-qec"_s,
                            quoted(QStringLiteral(PROGRAM_PATH)) + u" --worksheet "_s +
                                quoted(lessonPath) + u" --output -"_s,
                            u"/dev/null"_s});
    QVERIFY(terminal.waitForFinished(30000));
    const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
    QCOMPARE(shown, u"bel-adverbs: стандартният изход: това е терминал; пренасочете го към файл "
                    u"или програма.\r\n"_s);
    QCOMPARE(terminal.exitCode(), 2);
    QVERIFY(!QFileInfo::exists(place.filePath(u"-"_s)));
#endif
}

void WorksheetFileTest::lessonWithoutTheRightToReadIsSaidSo_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("error");
    QTest::newRow("the file") << u"закрит.bel-lesson"_s << u"закрит.bel-lesson"_s
                              << u"bel-adverbs: „закрит.bel-lesson“: няма право за четене на "
                                 u"файла.\n"_s;
    QTest::newRow("its folder") << u"папка/урок.bel-lesson"_s << u"папка"_s
                                << u"bel-adverbs: „урок.bel-lesson“: няма право за достъп до "
                                   u"папката на файла.\n"_s;
}

// As another user than the file's: root reads every file, so as root the
// program runs as nobody.
void WorksheetFileTest::lessonWithoutTheRightToReadIsSaidSo() {
#ifndef Q_OS_UNIX
    QSKIP("the rights to read are the Unix ones here");
#else
    QFETCH(QString, lesson);
    QFETCH(QString, closed);
    QFETCH(QString, error);
    QString program = QStringLiteral(PROGRAM_PATH);
    QStringList arguments;
    if (::geteuid() == 0) {
        program = QStandardPaths::findExecutable(u"runuser"_s);
        if (program.isEmpty()) {
            QSKIP("root reads every file, and there is no runuser to run as nobody");
        }
        arguments = {u"-u"_s, u"nobody"_s, u"--"_s, QStringLiteral(PROGRAM_PATH)};
    }
    QTemporaryDir place;
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(place.path(), open));
    QVERIFY(QDir(place.path()).mkdir(u"папка"_s));
    QVERIFY(QFile::setPermissions(place.filePath(u"папка"_s), open));
    QVERIFY(WriteWholeFile(place.filePath(lesson), "{}"));
    QVERIFY(QFile::setPermissions(place.filePath(closed), QFileDevice::WriteOwner));
    QProcess writer;
    writer.start(program, arguments + QStringList{u"--worksheet"_s, place.filePath(lesson),
                                                  u"--output"_s, place.filePath(u"лист.pdf"_s)});
    QVERIFY(writer.waitForFinished(30000));
    QFile::setPermissions(place.filePath(closed), open);
    QCOMPARE(QString::fromUtf8(writer.readAllStandardError()), error);
    QCOMPARE(writer.exitCode(), 2);
#endif
}

#ifndef Q_OS_WIN
// Without a font that has Cyrillic letters the sheet would be empty boxes:
// nothing is written, and one line names the package, as the window's does.
// Fontconfig, which the test empties, is Linux's.
void WorksheetFileTest::refusedWithoutCyrillicFont() {
    const QString config = WriteFontlessConfig(folder.path());
    QVERIFY(!config.isEmpty());
    QProcessEnvironment noFonts;
    noFonts.insert(u"FONTCONFIG_FILE"_s, config);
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
