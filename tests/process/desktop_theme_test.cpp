// On a GTK-based desktop Qt would load its GTK theme plugin at start-up,
// which more than doubles the start-up and draws nothing the window shows.
// Started on a real X server under each such desktop, the program, once its
// window is open, must not have the plugin mapped; the floor probe, a plain
// Qt program, shows that it would be.

#include "channel_answers.h"
#include "program_on_x.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString plugin(const QString& path) {
    return QFileInfo(QLibraryInfo::path(QLibraryInfo::PluginsPath) + path).canonicalFilePath();
}

// The files the running process has mapped, as the kernel lists them.
QString mapped(const QProcess& process) {
    QFile maps(u"/proc/%1/maps"_s.arg(process.processId()));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

} // namespace

class DesktopThemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<XServer> server;
    QString display;
    const QString themePlugin = plugin(u"/platformthemes/libqgtk3.so"_s);
    const QString platformPlugin = plugin(u"/platforms/libqxcb.so"_s);

private slots:
    void initTestCase() {
        if (themePlugin.isEmpty()) {
            QSKIP("Qt's GTK theme plugin is not installed (package qt6-gtk-platformtheme)");
        }
        QVERIFY2(!platformPlugin.isEmpty(), "Qt's X11 plugin is not installed (qt6-qpa-plugins)");
        server = std::make_unique<XServer>();
        display = server->display();
        QVERIFY2(!display.isEmpty(), "Xvfb (package xvfb) cannot be started");
    }
    void cleanupTestCase() { server.reset(); }

    void themePluginLoaded_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("loaded");
        const QString program = QString::fromUtf8(PROGRAM_PATH);
        QTest::newRow("GNOME") << program << QStringList() << u"GNOME"_s << false;
        QTest::newRow("Xfce") << program << QStringList() << u"XFCE"_s << false;
        QTest::newRow("MATE") << program << QStringList() << u"MATE"_s << false;
        QTest::newRow("Cinnamon") << program << QStringList() << u"X-Cinnamon"_s << false;
        QTest::newRow("floor on GNOME")
            << QString::fromUtf8(BASELINE_PROBE) << QStringList{u"open"_s} << u"GNOME"_s << true;
    }
    void themePluginLoaded() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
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
        // In a sanitized build: GTK, which the floor loads, is not ours to
        // check for leaks and string overreads.
        environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0:strict_string_checks=0"_s);
        QProcess running;
        running.setProcessEnvironment(environment);
        running.start(program, arguments);
        QVERIFY(running.waitForStarted());
        if (loaded) {
            // The floor has no channel to ask: it maps the plugin as it starts.
            QTRY_VERIFY_WITH_TIMEOUT(mapped(running).contains(themePlugin), 30'000);
        } else {
            // Once it answers later starts, its start-up is over.
            QVERIFY2(ChannelAnswers(running, display), running.readAllStandardError().constData());
            QVERIFY2(!mapped(running).contains(themePlugin), qPrintable(themePlugin));
        }
        QVERIFY2(mapped(running).contains(platformPlugin), qPrintable(platformPlugin));
        running.kill();
        QVERIFY(running.waitForFinished());
    }
};

QTEST_GUILESS_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
