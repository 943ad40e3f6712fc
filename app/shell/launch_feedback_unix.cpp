#include "shell/launch_feedback.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace shell {

namespace {

// The few calls of libxcb this needs, looked up when a later start is
// answered on X11, where Qt's platform plugin has loaded the library. Linked
// by name, libxcb would stand before Qt among the program's libraries, and
// the dynamic loader would look in it first for each of the thousands of
// symbols that Qt's libraries bind at every start.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_change_property) changeProperty;
    decltype(&xcb_send_event) sendEvent;
    decltype(&xcb_get_setup) getSetup;
    decltype(&xcb_setup_roots_iterator) rootsIterator;
    decltype(&xcb_flush) flush;
};

std::optional<Xcb> loadXcb() {
    QLibrary library(QStringLiteral("xcb"), 1);
    const auto find = [&library]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    };
    Xcb xcb{};
    if (find(xcb.internAtom, "xcb_intern_atom") &&
        find(xcb.internAtomReply, "xcb_intern_atom_reply") &&
        find(xcb.changeProperty, "xcb_change_property") && find(xcb.sendEvent, "xcb_send_event") &&
        find(xcb.getSetup, "xcb_get_setup") &&
        find(xcb.rootsIterator, "xcb_setup_roots_iterator") && find(xcb.flush, "xcb_flush")) {
        return xcb;
    }
    return std::nullopt;
}

xcb_atom_t atom(const Xcb& xcb, xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb.internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb.internAtomReply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A startup-notification message, sent to the root window in pieces of 20
// bytes, the first of another type than the rest, the last ending in NUL.
void sendStartupMessage(const Xcb& xcb, xcb_connection_t* connection, xcb_window_t root,
                        QByteArray message) {
    const xcb_atom_t first = atom(xcb, connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(xcb, connection, "_NET_STARTUP_INFO");
    message.append('\0');
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? first : more;
        std::memcpy(event.data.data8, message.constData() + sent,
                    static_cast<std::size_t>(std::min<qsizetype>(20, message.size() - sent)));
        xcb.sendEvent(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                      reinterpret_cast<const char*>(&event));
    }
}

// Launchers end the id with _TIME and the time of the click that started it.
std::uint32_t launchTime(const QString& startupId) {
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)$"));
    const QRegularExpressionMatch match = time.match(startupId);
    return match.hasMatch() ? match.captured(1).toUInt() : XCB_CURRENT_TIME;
}

void finishOnX11(QWindow* window, const QString& startupId) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const std::optional<Xcb> xcb = loadXcb();
    if (x11 == nullptr || x11->connection() == nullptr || !xcb) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb->rootsIterator(xcb->getSetup(connection)).data->root;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const QByteArray idBytes = startupId.toUtf8();
    xcb->changeProperty(connection, XCB_PROP_MODE_REPLACE, id,
                        atom(*xcb, connection, "_NET_STARTUP_ID"),
                        atom(*xcb, connection, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(idBytes.size()), idBytes.constData());

    // As a pager would ask it, from the launch's own time: the window
    // manager sees the user's click, not an old one of this window's.
    xcb_client_message_event_t activate{};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = id;
    activate.type = atom(*xcb, connection, "_NET_ACTIVE_WINDOW");
    activate.data.data32[0] = 1; // from an application
    activate.data.data32[1] = launchTime(startupId);
    xcb->sendEvent(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&activate));

    QByteArray quoted = idBytes;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    sendStartupMessage(*xcb, connection, root, "remove: ID=\"" + quoted + '"');
    xcb->flush(connection);
}

} // namespace

void FinishLaunch(QWindow* window, const LaterStart& start) {
    if (window == nullptr) {
        return;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" && !start.startupId.isEmpty()) {
        finishOnX11(window, start.startupId);
    } else if (platform.startsWith(u"wayland") && !start.activationToken.isEmpty()) {
        // Qt's Wayland plugin reads the token when a window asks to be
        // activated, and takes it out of the environment once used.
        qputenv("XDG_ACTIVATION_TOKEN", start.activationToken.toUtf8());
        window->requestActivate();
    }
}

} // namespace shell
