#include "main_with_practice.h"
#include "practice_window/practice_face.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The font files the process has open: FreeType maps each face's file.
QStringList mappedFontFiles() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression fontFile(uR"(\S+\.(?:ttf|ttc|otf|pfb|t1)$)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    for (const QString& line : QString::fromLocal8Bit(maps.readAll()).split(u'\n')) {
        const QRegularExpressionMatch found = fontFile.match(line);
        if (found.hasMatch() && !files.contains(found.captured())) {
            files.append(found.captured());
        }
    }
    files.sort();
    return files;
}

} // namespace

// The asked adverb's large bold face is loaded a moment after the main
// window's first frame, so that the practice's first opening finds every
// face it draws in loaded. The first face loaded in the process maps a file
// of its own: the test is the first opening in its process.
class PracticeFaceTest : public QObject {
    Q_OBJECT

private slots:
    void loadedBeforeTheFirstOpening() {
#ifndef Q_OS_LINUX
        QSKIP("the mapped font files are read from Linux's /proc");
#endif
        MainWithPractice main(100);
        const qsizetype helpers = main.window->children().size();
        practice_window::LoadLargeFaceAfterFirstFrame(*main.window,
                                                      [&main] { return main.window->zoom(); });
        QVERIFY(main.open());
        // The load done, its watch gone.
        QTRY_COMPARE(main.window->children().size(), helpers);
        const QStringList beforeOpening = mappedFontFiles();
        QVERIFY(!beforeOpening.isEmpty());
        practice_window::PracticeWindow* practice = main.pressF5();
        QVERIFY(practice);
        QVERIFY(QTest::qWaitForWindowExposed(practice));
        practice->grab();
        QCOMPARE(mappedFontFiles(), beforeOpening);
    }
};

QTEST_MAIN(PracticeFaceTest)
#include "practice_face_test.moc"
