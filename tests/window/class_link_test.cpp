// "Покажи на класа" as a teacher uses it before a lesson: a lesson of all 37
// adverbs, the page's address on the school's site, and the link on the
// projector's 1280 x 800 screen as a QR code that zbarimg (what a phone's
// camera does) reads back as the pupils' link.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_dialog.h"
#include "opened_window.h"
#include "qr_code/qr_code.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Typed over what the field holds, letter by letter: QTest's own
// keyClicks knows only Latin keys.
void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(letter.toUpper().unicode()),
                            QString(letter), Qt::NoModifier);
    }
}

QPushButton* button(QWidget* dialog, const QString& text) {
    for (QPushButton* each : dialog->findChildren<QPushButton*>()) {
        if (each->text().remove(u'&') == text) {
            return each;
        }
    }
    qFatal("no button %s", qPrintable(text));
}

// The dark pixels' bounds in the code as drawn.
QRect darkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

const QString Title = u"Наречия: видове и значения, преговор за шести клас"_s;
const QString Page = u"https://uchilishte.example.bg/bel/bel-adverbs.html"_s;

} // namespace

class ClassLinkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void offeredForAPageOnTheWebOnly_data();
    void offeredForAPageOnTheWebOnly();
    void everyAdverbFitsAVersionAPhoneReads();
    void thePhoneReadsThePupilsLink();

private:
    QTemporaryDir folder;
};

void ClassLinkTest::initTestCase() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

void ClassLinkTest::offeredForAPageOnTheWebOnly_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("offered");
    QTest::newRow("none") << QString() << false;
    // A phone cannot open a page on the teacher's disk.
    QTest::newRow("on this computer") << u"file:///home/ива/bel-adverbs.html"_s << false;
    QTest::newRow("on the web") << Page << true;
    QTest::newRow("http") << u"http://school.example/bel-adverbs.html"_s << true;
}

void ClassLinkTest::offeredForAPageOnTheWebOnly() {
    QFETCH(QString, address);
    QFETCH(bool, offered);
    OpenedWindow open(std::make_unique<lesson_dialog::LessonDialog>(100));
    QVERIFY(open.open());
    QPushButton* show = button(open.window.get(), u"Покажи на класа"_s);
    type(open.control<QLineEdit>(u"title"_s), u"Посока"_s);
    type(open.control<QLineEdit>(u"pageAddress"_s), address);
    // Nothing ticked yet: no link.
    QVERIFY(!show->isEnabled());
    QTest::mouseClick(button(open.window.get(), u"всички за посока"_s), Qt::LeftButton);
    QCOMPARE(show->isEnabled(), offered);
    QCOMPARE(open.window->link().isEmpty(), address.isEmpty());
}

// The school's address and a title a teacher would give it, with every
// adverb: a version whose modules a phone still tells apart across a room.
void ClassLinkTest::everyAdverbFitsAVersionAPhoneReads() {
    std::vector<int> all(lexicon::RowCount);
    for (int row = 0; row < static_cast<int>(all.size()); ++row) {
        all[static_cast<std::size_t>(row)] = row;
    }
    const lesson::Lesson every{Title.toStdString(), all, practice::Mode::Test, 37};
    const std::optional<qr_code::Code> code =
        qr_code::Encode(lesson::Link(Page.toStdString(), every));
    QVERIFY(code);
    QVERIFY2(code->version <= 15, qPrintable(QString::number(code->version)));
    qInfo("all 37 adverbs: version %d, %d modules a side", code->version, code->size);
    QCOMPARE(code->size, code->version * 4 + 17);
    // No code holds a text of 4 KB.
    QVERIFY(!qr_code::Encode(std::string(4096, 'a')));
}

void ClassLinkTest::thePhoneReadsThePupilsLink() {
    OpenedWindow open(std::make_unique<lesson_dialog::LessonDialog>(100));
    QVERIFY(open.open());
    type(open.control<QLineEdit>(u"title"_s), Title);
    type(open.control<QLineEdit>(u"pageAddress"_s), Page);
    for (const QString& kind : {u"показателни"_s, u"въпросителни"_s, u"относителни"_s,
                                u"неопределителни"_s, u"отрицателни"_s, u"обобщителни"_s}) {
        QTest::mouseClick(button(open.window.get(), u"всички "_s + kind), Qt::LeftButton);
    }
    QCOMPARE(open.window->lesson().rows.size(), lexicon::RowCount);
    const QString link = open.window->link();
    QVERIFY(link.startsWith(Page + u"#l="_s));

    // By its mnemonic, as the teacher at the projector's keyboard.
    QTest::sendKeyEvent(QTest::Click, open.window.get(), static_cast<Qt::Key>(u'К'), u"к"_s,
                        Qt::AltModifier);
    QDialog* shown = nullptr;
    QTRY_VERIFY((shown = open.window->findChild<QDialog*>(u"classLink"_s)) && shown->isVisible());
    QCOMPARE(shown->windowTitle(), Title);
    QCOMPARE(shown->findChild<QLabel*>(u"classLinkTitle"_s)->text(), Title);
    auto* code = shown->findChild<QWidget*>(u"classLinkCode"_s);
    QVERIFY(code);
    QTRY_VERIFY(code->width() >= 600);

    const QImage picture = code->grab().toImage();
    const QRect dark = darkBounds(picture);
    // At least 600 px of the 1280 x 800 screen, and square.
    QVERIFY2(dark.width() >= 600, qPrintable(QString::number(dark.width())));
    qInfo("the code on 1280 x 800: %d px a side", dark.width());
    QCOMPARE(dark.height(), dark.width());
    QVERIFY(shown->screen()->geometry().contains(shown->geometry()));
    const QString path = folder.filePath(u"code.png"_s);
    QVERIFY(picture.save(path));
    QProcess reader;
    reader.start(QStringLiteral(ZBARIMG),
                 {u"--raw"_s, u"-q"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, path});
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), link);
    // And the link read is the lesson.
    const auto read = lesson::ReadLinkFragment(link.mid(link.indexOf(u'#')).toStdString());
    QCOMPARE(std::get<lesson::Lesson>(read), open.window->lesson());

    QTest::keyClick(shown, Qt::Key_Escape);
    QTRY_VERIFY(!open.window->findChild<QDialog*>(u"classLink"_s));
}

QTEST_MAIN(ClassLinkTest)
#include "class_link_test.moc"
