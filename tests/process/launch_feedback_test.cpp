// A later start from a desktop's launcher on X11: the open window is asked
// to come forward with the launch's own time, it carries the launch's id,
// and the launcher hears that the launch is over. What the program sends is
// read off the X server's root window, as a window manager and a launcher
// would see it.

#include "channel_answers.h"
#include "program_on_x.h"
#include "program_run.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// The xcb library hands out replies and events in malloc'd memory that the caller must free. A
// null reply is fine here, as unique_ptr then calls no deleter.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// One _NET_ACTIVE_WINDOW request. The window is the one to bring forward, not the root that the
// message is sent to; source and time are the first two 32-bit values of its data.
struct Activation {
    xcb_window_t window;
    std::uint32_t source;
    std::uint32_t time;
};

// The root window's messages as a window manager and a launcher get them.
class RootWatch {
public:
    explicit RootWatch(const QString& display)
        : connection(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Startup messages are sent to clients that select property changes on the root,
        // activation requests to those that select substructure events. Without either bit that
        // kind would never arrive.
        const std::uint32_t events =
            XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection);
        startupBegin = atom("_NET_STARTUP_INFO_BEGIN");
        startupMore = atom("_NET_STARTUP_INFO");
        activeWindow = atom("_NET_ACTIVE_WINDOW");
    }
    ~RootWatch() { xcb_disconnect(connection); }
    bool connected() const { return xcb_connection_has_error(connection) == 0; }

    // Asks the server and waits for its answer. The 0 means that a name nobody has used yet is
    // created, so the number matches what other clients get for it later.
    xcb_atom_t atom(const char* name) const {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The next whole startup message or activation request, in the order
    // they came; nothing after 30 s.
    bool next(QByteArray& startupMessage, std::optional<Activation>& activation) {
        // Both are emptied first, so after true the caller can tell the two kinds apart by whether
        // activation is set.
        startupMessage.clear();
        activation.reset();
        QByteArray pieces;
        for (QDeadlineTimer deadline(30'000); !deadline.hasExpired();) {
            // Polls, since a blocking wait would ignore the deadline when nothing is sent.
            const Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection), &std::free);
            if (!event) {
                QTest::qWait(10);
                continue;
            }
            // The top bit marks an event that a client sent, as these are: 161 & 0x7f gives 33, a
            // client message. Property changes on the root end here too.
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
                continue;
            }
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == activeWindow) {
                activation =
                    Activation{message->window, message->data.data32[0], message->data.data32[1]};
                return true;
            }
            if (message->type == startupBegin) {
                pieces.clear();
            }
            if (message->type == startupBegin || message->type == startupMore) {
                // Each message carries 20 bytes, and a NUL ends the text. The 40 characters of the
                // "remove" message below fill two messages, so its NUL comes only in a third.
                pieces.append(reinterpret_cast<const char*>(message->data.data8), 20);
                if (const qsizetype end = pieces.indexOf('\0'); end >= 0) {
                    startupMessage = pieces.left(end);
                    return true;
                }
            }
        }
        return false;
    }

    // Takes a property of any type, up to 1024 units of four bytes. One that is not set gives an
    // empty array.
    QByteArray property(xcb_window_t window, const char* name) const {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr),
            &std::free);
        return reply ? QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()))
                     : QByteArray();
    }

private:
    xcb_connection_t* connection;
    xcb_window_t root = 0;
    xcb_atom_t startupBegin = 0;
    xcb_atom_t startupMore = 0;
    xcb_atom_t activeWindow = 0;
};

} // namespace

class LaunchFeedbackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<XServer> server;
    QString display;
    // Shared by all starts of the test, so that a later start finds the first one and not a
    // program in the user's own session.
    QTemporaryDir runtimeDir;

    QProcessEnvironment environment(const QString& startupId) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path());
        AllowXKeyboardLibrary(environment);
        // An id inherited from whatever launched the test would turn the start from a terminal
        // into one from a launcher.
        environment.remove(u"DESKTOP_STARTUP_ID"_s);
        if (!startupId.isEmpty()) {
            environment.insert(u"DESKTOP_STARTUP_ID"_s, startupId);
        }
        return environment;
    }

    // True only if the process ends by itself with code 0 within 30 s. A start that opened a
    // window of its own and stayed would fail here.
    static bool laterStart(const QProcessEnvironment& environment) {
        QProcess later;
        later.setProcessEnvironment(environment);
        later.start(QString::fromUtf8(PROGRAM_PATH), {u"--zoom"_s, u"125"_s});
        return later.waitForFinished(30'000) && later.exitStatus() == QProcess::NormalExit &&
               later.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        QVERIFY(runtimeDir.isValid());
        server = std::make_unique<XServer>();
        display = server->display();
        QVERIFY2(!display.isEmpty(), "Xvfb (package xvfb) cannot be started");
    }
    void cleanupTestCase() { server.reset(); }

    void laterStartFromALauncher() {
        // Watching begins before the program starts, as the server does not repeat earlier
        // messages to a new listener.
        RootWatch root(display);
        QVERIFY(root.connected());
        ProgramRun first(environment({}));
        QVERIFY2(ChannelAnswers(first.program, display), qPrintable(first.said()));

        // From a terminal: no launch to finish, nothing sent.
        QVERIFY(laterStart(environment({})));
        // From a launcher: the first thing sent is for its launch.
        const QByteArray id = "bel-adverbs-test-7_TIME4242";
        QVERIFY(laterStart(environment(QString::fromLatin1(id))));

        QByteArray startupMessage;
        std::optional<Activation> activation;
        // Messages come in order, so one sent by the start from a terminal would be returned here
        // first and fail the checks below.
        QVERIFY(root.next(startupMessage, activation));
        QVERIFY2(activation, startupMessage.constData());
        QCOMPARE(activation->source, 1u);
        // The time is the number after _TIME in the id.
        QCOMPARE(activation->time, 4242u);
        QCOMPARE(root.property(activation->window, "_NET_STARTUP_ID"), id);

        QVERIFY(root.next(startupMessage, activation));
        QCOMPARE(startupMessage, "remove: ID=\"" + id + '"');
    }
};

QTEST_GUILESS_MAIN(LaunchFeedbackTest)
#include "launch_feedback_test.moc"
