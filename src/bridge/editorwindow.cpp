#include "editorwindow.h"

#include "editorplugin.h"

#include <QList>
#include <QSet>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr char EditorTitle[] = "Pavlet4";
constexpr char EditorClass[] = "TfrmMain";

// How deep below a child of the root window a client window is looked for: window
// managers put one or two frame windows between the root and the client.
constexpr int FrameDepth = 3;

// A property of a window is read up to this many 32-bit units: a title of 254 characters
// takes at most 1,016 bytes of UTF-8.
constexpr uint32_t TitleUnits = (WindowTextLimit * 4 + 3) / 4;
constexpr uint32_t ClassUnits = 2 * TitleUnits;
constexpr uint32_t ClientListUnits = 1u << 16;

struct FreeDeleter
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

/** One connection to an X server, closed when it goes. */
class XConnection
{
public:
    explicit XConnection(const QByteArray &display)
        : m_connection(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr))
    {
    }
    ~XConnection() { xcb_disconnect(m_connection); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    bool Ok() const { return xcb_connection_has_error(m_connection) == 0; }
    xcb_connection_t *operator*() const { return m_connection; }

private:
    xcb_connection_t *m_connection;
};

/** The atom of that name, or none when the server has never heard of it. */
xcb_atom_t ExistingAtom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, uint32_t units)
{
    return xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, units);
}

/** The property's bytes; nothing when the window has no such property (or is gone). */
std::optional<QByteArray> PropertyBytes(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}

/** A text property: UTF-8 when its type says so, Latin-1 (the ICCCM's STRING) otherwise. */
QString DecodeText(const QByteArray &bytes, bool utf8)
{
    // A text property may carry a terminating zero; a list property several texts.
    const QByteArray text = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    return utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text);
}

struct Atoms
{
    xcb_atom_t NetWmName = XCB_ATOM_NONE;
    xcb_atom_t Utf8String = XCB_ATOM_NONE;
    xcb_atom_t NetClientList = XCB_ATOM_NONE;
};

/** The windows a window manager lists as its clients on that root. */
QList<xcb_window_t> ClientList(xcb_connection_t *c, xcb_window_t root, const Atoms &atoms)
{
    QList<xcb_window_t> windows;
    if (atoms.NetClientList == XCB_ATOM_NONE)
        return windows;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atoms.NetClientList, XCB_ATOM_WINDOW, 0, ClientListUnits), nullptr));
    if (!reply || reply->format != 32)
        return windows;
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    windows.reserve(count);
    for (int i = 0; i < count; ++i)
        windows.append(ids[i]);
    return windows;
}

QList<xcb_window_t> Children(xcb_connection_t *c, xcb_window_t window)
{
    QList<xcb_window_t> children;
    const Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!reply)
        return children;
    const xcb_window_t *ids = xcb_query_tree_children(reply.get());
    const int count = xcb_query_tree_children_length(reply.get());
    children.reserve(count);
    for (int i = 0; i < count; ++i)
        children.append(ids[i]);
    return children;
}

/**
 * The top-level windows below a root: each child of the root that carries WM_CLASS, and
 * below those that carry none (a window manager's frames) the nearest windows that do.
 */
QList<xcb_window_t> TopLevelWindows(xcb_connection_t *c, xcb_window_t root)
{
    QList<xcb_window_t> found;
    QList<xcb_window_t> level = Children(c, root);
    for (int depth = 0; depth <= FrameDepth && !level.isEmpty(); ++depth) {
        QList<xcb_get_property_cookie_t> cookies;
        cookies.reserve(level.size());
        for (xcb_window_t window : level)
            cookies.append(AskProperty(c, window, XCB_ATOM_WM_CLASS, 0));
        QList<xcb_window_t> next;
        for (qsizetype i = 0; i < level.size(); ++i) {
            if (PropertyBytes(c, cookies.at(i)))
                found.append(level.at(i));
            else if (depth < FrameDepth)
                next += Children(c, level.at(i));
        }
        level = std::move(next);
    }
    return found;
}

/** Reads the titles and class names of the windows and tells whether one is the editor's. */
bool AnyIsEditor(xcb_connection_t *c, const QList<xcb_window_t> &windows, const Atoms &atoms)
{
    struct Asked
    {
        xcb_get_property_cookie_t Class, NetName, Name;
    };
    QList<Asked> asked;
    asked.reserve(windows.size());
    for (xcb_window_t window : windows) {
        asked.append({AskProperty(c, window, XCB_ATOM_WM_CLASS, ClassUnits),
                      AskProperty(c, window, atoms.NetWmName == XCB_ATOM_NONE ? xcb_atom_t(XCB_ATOM_WM_NAME) : atoms.NetWmName,
                                  TitleUnits),
                      AskProperty(c, window, XCB_ATOM_WM_NAME, TitleUnits)});
    }
    bool found = false;
    for (const Asked &cookies : asked) {
        // Every reply is collected, also after a match, so that none is left waiting.
        const Reply<xcb_get_property_reply_t> classReply(xcb_get_property_reply(c, cookies.Class, nullptr));
        const Reply<xcb_get_property_reply_t> netName(xcb_get_property_reply(c, cookies.NetName, nullptr));
        const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(c, cookies.Name, nullptr));
        if (found || !classReply || classReply->type == XCB_ATOM_NONE)
            continue;
        const auto bytesOf = [](const xcb_get_property_reply_t *reply) {
            return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        };
        QString title;
        if (atoms.NetWmName != XCB_ATOM_NONE && netName && netName->type != XCB_ATOM_NONE)
            title = DecodeText(bytesOf(netName.get()), true);
        else if (name && name->type != XCB_ATOM_NONE)
            title = DecodeText(bytesOf(name.get()), name->type == atoms.Utf8String);
        // WM_CLASS holds two texts, the instance name and the class name, each ended by a zero.
        const QByteArray classes = bytesOf(classReply.get());
        const qsizetype split = classes.indexOf('\0');
        const QString instanceName = DecodeText(classes, false);
        const QString className = split < 0 ? QString() : DecodeText(classes.mid(split + 1), false);
        found = IsEditorWindow(title, instanceName) || IsEditorWindow(title, className);
    }
    return found;
}

} // namespace

QString CleanWindowText(const QString &text)
{
    const QString capped = text.left(WindowTextLimit);
    qsizetype first = 0;
    qsizetype last = capped.size();
    while (first < last && capped.at(first).unicode() <= 32)
        ++first;
    while (last > first && capped.at(last - 1).unicode() <= 32)
        --last;
    return capped.mid(first, last - first);
}

bool IsEditorWindow(const QString &title, const QString &className)
{
    return CleanWindowText(title).startsWith(QLatin1String(EditorTitle), Qt::CaseSensitive)
           && CleanWindowText(className).contains(QLatin1String(EditorClass), Qt::CaseSensitive);
}

std::optional<bool> FindEditorWindowOnX11(const QByteArray &display)
{
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    const XConnection connection(display);
    if (!connection.Ok())
        return std::nullopt;
    xcb_connection_t *c = *connection;
    Atoms atoms;
    atoms.NetWmName = ExistingAtom(c, "_NET_WM_NAME");
    atoms.Utf8String = ExistingAtom(c, "UTF8_STRING");
    atoms.NetClientList = ExistingAtom(c, "_NET_CLIENT_LIST");

    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen)) {
        const xcb_window_t root = screen.data->root;
        QList<xcb_window_t> windows = ClientList(c, root, atoms);
        QSet<xcb_window_t> seen(windows.cbegin(), windows.cend());
        for (xcb_window_t window : TopLevelWindows(c, root)) {
            if (!seen.contains(window)) {
                seen.insert(window);
                windows.append(window);
            }
        }
        if (AnyIsEditor(c, windows, atoms))
            return true;
    }
    return false;
}

bool EditorWindowPresent()
{
    if (FindEditorWindowOnX11().value_or(false))
        return true;
    // A Wayland session may also run X11 programs, but the editor need not be one of them.
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return wayland && EditorPlugin::ServiceRegistered();
}
