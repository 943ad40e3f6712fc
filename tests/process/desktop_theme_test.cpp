// On a GTK-based desktop Qt would load its GTK theme plugin at start-up,
// which more than doubles the start-up and draws nothing the window shows.
// Started on a real X server under each such desktop, the program's start-up
// (the start-up probe, which ends after the first frame) must not load it;
// the floor probe, a plain Qt program, shows that it would be loaded.

#include "program_on_x.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class DesktopThemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<XServer> server;
    QString display;

    static QString themePlugin() {
        return QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platformthemes/libqgtk3.so"_s;
    }

private slots:
    void initTestCase() {
        if (!QFile::exists(themePlugin())) {
            QSKIP("Qt's GTK theme plugin is not installed (package qt6-gtk-platformtheme)");
        }
        server = std::make_unique<XServer>();
        display = server->display();
        QVERIFY2(!display.isEmpty(), "Xvfb (package xvfb) cannot be started");
    }
    void cleanupTestCase() { server.reset(); }

    void themePluginLoaded_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("loaded");
        const QString program = QString::fromUtf8(STARTUP_PROBE);
        QTest::newRow("GNOME") << program << u"GNOME"_s << false;
        QTest::newRow("Xfce") << program << u"XFCE"_s << false;
        QTest::newRow("MATE") << program << u"MATE"_s << false;
        QTest::newRow("Cinnamon") << program << u"X-Cinnamon"_s << false;
        QTest::newRow("floor on GNOME") << QString::fromUtf8(BASELINE_PROBE) << u"GNOME"_s << true;
    }
    void themePluginLoaded() {
        QFETCH(QString, probe);
        QFETCH(QString, desktop);
        QFETCH(bool, loaded);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A session of its own, so that a window the user has open is not
        // asked to come to the front instead.
        const QTemporaryDir session;
        environment.insert(u"XDG_RUNTIME_DIR"_s, session.path());
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_CURRENT_DESKTOP"_s, desktop);
        environment.remove(u"QT_QPA_PLATFORMTHEME"_s);
        environment.insert(u"QT_DEBUG_PLUGINS"_s, u"1"_s);
        // In a sanitized build: GTK, which the floor loads, is not ours to
        // check for leaks and string overreads.
        environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0:strict_string_checks=0"_s);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(probe, {});
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitCode(), 0);
        const QString log = QString::fromLocal8Bit(program.readAllStandardError());
        // The log names every plugin loaded: the platform plugin at least.
        QVERIFY2(log.contains(u"libqxcb.so\" loaded library"_s), qPrintable(log));
        QCOMPARE(log.contains(u"libqgtk3.so\" loaded library"_s), loaded);
    }
};

QTEST_GUILESS_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
