#include "shell/qt_translation.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Run under the C locale and under an English one (see CMakeLists.txt): Qt's
// texts are Bulgarian under both.
class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::InstallQtTranslation(); }

    void outputBoxContextMenuInBulgarian_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("copy") << u"&Копиране"_s;
        QTest::newRow("select all") << u"Избиране на всичко"_s;
    }

    void outputBoxContextMenuInBulgarian() {
        QFETCH(QString, text);
        OpenWindow open;
        QVERIFY(open.open());

        // A real right-click, through the window, as a pupil's mouse gives.
        QWidget* viewport = open.outputBox()->viewport();
        const QPoint place = viewport->mapTo(open.window.get(), viewport->rect().center());
        QTest::mouseClick(open.window->windowHandle(), Qt::RightButton, {}, place);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));

        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts.append(action->text().section(u'\t', 0, 0));
        }
        menu->close();
        QVERIFY2(texts.contains(text), qPrintable(texts.join(u" | "_s)));
    }

    // The kind of each entry, as Qt's own file dialog (the program's on
    // Linux) shows it in its detail view and says it to a screen reader.
    void fileDialogKindsInBulgarian() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"уроци"_s));
        QFileSystemModel model;
        QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
        const QModelIndex root = model.setRootPath(folder.path());
        QTRY_VERIFY(!loaded.isEmpty());
        QTRY_COMPARE(model.rowCount(root), 1);
        QCOMPARE(model.type(model.index(folder.filePath(u"уроци"_s))), u"Папка"_s);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Тип"_s);
    }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
