// bel-adverbs --worksheet without a display: no DISPLAY, no
// WAYLAND_DISPLAY, and a platform named in the environment that could not
// start; exit 0 with the PDF written, or 2 with one line for a lesson that
// cannot be read or a file that cannot be written. A lesson to open that
// cannot be read is refused the same way, before any window.

#include "lesson/lesson.h"
#include "written_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class WorksheetFileTest : public QObject {
    Q_OBJECT

private slots:
    void writtenWithoutADisplay_data();
    void writtenWithoutADisplay();
    void lessonThatCannotBeReadOpensNothing();
    void lessonWithoutTheRightToReadIsSaidSo_data();
    void lessonWithoutTheRightToReadIsSaidSo();

private:
    QTemporaryDir folder;
    QTemporaryDir runtime;
};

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
        << u"bel-adverbs: „лист.pdf“: файлът не може да се запише.\n"_s << true;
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
    const QString lessonPath = folder.filePath(u"урок.bel-lesson"_s);
    const QString pdf = folder.filePath(output);
    QFile::remove(pdf);
    QVERIFY(WriteWholeFile(lessonPath, lesson));
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // As in a desktop session, or as where none runs.
    if (runtimeFolder) {
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    } else {
        environment.remove(u"XDG_RUNTIME_DIR"_s);
    }
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(PROGRAM_PATH), {u"--worksheet"_s, lessonPath, u"--output"_s, pdf});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(writer.readAllStandardError()), error);
    QCOMPARE(writer.exitCode(), status);
    QFile written(pdf);
    QCOMPARE(written.exists(), status == 0);
    if (status == 0) {
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
#ifdef PDFTOTEXT
        // The offscreen platform found the fonts: the text reads back.
        QProcess text;
        text.start(QStringLiteral(PDFTOTEXT), {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(words.startsWith(u"Място Име: …… Клас: …… №: ……"_s), qPrintable(words));
        QVERIFY2(words.contains(u"2 там показателно място отдалеченост"_s), qPrintable(words));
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

QTEST_GUILESS_MAIN(WorksheetFileTest)
#include "worksheet_file_test.moc"
