/*
 * Tests how the professional editor's window is recognised: IsEditorWindow on title and class
 * strings alone, and FindEditorWindowOnX11 and EditorWindowPresent against windows on a running X
 * server. XWindows is a separate XCB client that creates mapped windows carrying the properties
 * asked for, and can publish a client list on the root. The code under test is not given that
 * connection, so XWindows::Sync must run after creating or destroying windows and before each
 * search. Each test's windows go away when its XWindows closes its connection.
 */
#include "bridge/editorwindow.h"

#include <QList>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

/**
 * Windows made on the X server by a client of their own, as the editor would make them:
 * a WM_CLASS, a title in _NET_WM_NAME and/or WM_NAME, optionally inside frame windows
 * the way a window manager reparents its clients.
 */
class XWindows
{
public:
    // xcb_connect with null arguments uses DISPLAY. On failure it still returns a connection in an
    // error state, which Ok reports, so the root is read only from a working connection.
    XWindows()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (Ok())
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XWindows()
    {
        // The root's client list is ours to clear; the windows go with the connection.
        if (Ok())
            xcb_delete_property(m_c, m_root, Atom("_NET_CLIENT_LIST"));
        // The round trip makes the server finish the property deletion before the connection
        // closes.
        Sync();
        xcb_disconnect(m_c);
    }
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    bool Ok() const { return xcb_connection_has_error(m_c) == 0; }
    xcb_window_t Root() const { return m_root; }

    /** A mapped window below `parent` (the root when 0), with the properties given. */
    xcb_window_t Create(xcb_window_t parent, const std::optional<QByteArray> &wmClass,
                        const std::optional<QByteArray> &netName, const std::optional<QByteArray> &wmName)
    {
        // A 200 by 100 window at 10,10 with no border, taking its depth and visual from the
        // parent. A parent of 0 means the root. The properties are set before mapping, so they are
        // in place when the window appears.
        const xcb_window_t window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, parent ? parent : m_root, 10, 10, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // A property is written only when it is given. An empty optional leaves it absent, which
        // the "no WM_CLASS" and "WM_NAME only" rows rely on.
        if (wmClass)
            Set(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, *wmClass);
        if (netName)
            Set(window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), *netName);
        if (wmName)
            Set(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, *wmName);
        xcb_map_window(m_c, window);
        return window;
    }
    void Destroy(xcb_window_t window) { xcb_destroy_window(m_c, window); }

    /** What a window manager following the EWMH announces as its clients. */
    void SetClientList(const QList<xcb_window_t> &windows)
    {
        // Written in 32-bit format, with windows.size() entries. REPLACE discards any earlier
        // list.
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                            uint32_t(windows.size()), windows.constData());
    }

    /** Waits until the server has done everything asked so far. */
    void Sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

private:
    // Only-if-exists is 0, so the atom is created when missing. When there is no reply, as on a
    // broken connection, XCB_ATOM_NONE is returned. The reply is freed in both cases.
    xcb_atom_t Atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    void Set(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QByteArray &value)
    {
        // Written in 8-bit format with value.size() bytes, so the NULs embedded in a WM_CLASS
        // value are kept.
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, property, type, 8, uint32_t(value.size()),
                            value.constData());
    }

    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
};

using Text = std::optional<QByteArray>;
using namespace Qt::StringLiterals;

} // namespace

// The test for the professional editor's window: the matching rule on its own, and the
// search through the windows of a real X server (the test runs under Xvfb).
class TestEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchingRule_data();
    void matchingRule();
    void windowOnTheServer_data();
    void windowOnTheServer();
    void noServer();
    void presenceFollowsTheWindow();
};

void TestEditorWindow::matchingRule_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("editor");

    // 247 blanks plus "Pavlet4" is 254 characters, which the rows expect to match. One more blank
    // pushes the title's last letter to character 255, which they expect not to match. In the
    // class row, 250 letters plus "TfrmMain" is 258 characters, so "TfrmMain" falls past the cut.
    const QString spaces247(247, u' ');
    QTest::newRow("plain") << u"Pavlet4"_s << u"TfrmMain"_s << true;
    QTest::newRow("two blanks before the title") << u"  Pavlet4 - [page.htm]"_s << u"TfrmMain"_s << true;
    QTest::newRow("title in lower case") << u"  pavlet4 - [page.htm]"_s << u"TfrmMain"_s << false;
    QTest::newRow("class without TfrmMain") << u"Pavlet4"_s << u"TfrmOther"_s << false;
    QTest::newRow("class name in lower case") << u"Pavlet4"_s << u"tfrmmain"_s << false;
    QTest::newRow("class containing TfrmMain") << u"Pavlet4"_s << u"Pavlet4.TfrmMain.Window"_s << true;
    QTest::newRow("control characters trimmed") << u"\t\r\n\x1f Pavlet4\x01"_s << u"\x02TfrmMain\x1b"_s << true;
    QTest::newRow("no-break space is no blank") << QStringLiteral("\u00a0Pavlet4") << u"TfrmMain"_s << false;
    QTest::newRow("title with a blank inside") << u"Pavlet 4"_s << u"TfrmMain"_s << false;
    QTest::newRow("title too short") << u"Pavlet"_s << u"TfrmMain"_s << false;
    QTest::newRow("nothing") << u""_s << u""_s << false;
    QTest::newRow("title within 254 characters") << QString(spaces247 + u"Pavlet4") << u"TfrmMain"_s << true;
    QTest::newRow("title cut at 254 characters") << QString(spaces247 + u" Pavlet4") << u"TfrmMain"_s << false;
    QTest::newRow("class cut at 254 characters") << u"Pavlet4"_s << QString(QString(250, u'x') + u"TfrmMain") << false;
}

void TestEditorWindow::matchingRule()
{
    QFETCH(QString, title);
    QFETCH(QString, className);
    QFETCH(bool, editor);
    QCOMPARE(IsEditorWindow(title, className), editor);
}

void TestEditorWindow::windowOnTheServer_data()
{
    QTest::addColumn<Text>("wmClass");
    QTest::addColumn<Text>("netName");
    QTest::addColumn<Text>("wmName");
    QTest::addColumn<int>("frames");     // frame windows between the root and the window
    QTest::addColumn<bool>("listed");    // in the root's _NET_CLIENT_LIST
    QTest::addColumn<bool>("editor");

    // WM_CLASS holds the instance name, a NUL, the class name and a NUL: 7 + 1 + 8 + 1 = 17 bytes.
    // The length is given because the embedded NULs would end a plain C string.
    const Text editorClass = QByteArray("pavlet4\0TfrmMain\0", 17);
    QTest::newRow("title in _NET_WM_NAME") << editorClass << Text("  Pavlet4 - [Untitled]") << Text() << 0 << false << true;
    QTest::newRow("title in WM_NAME only") << editorClass << Text() << Text("Pavlet4") << 0 << false << true;
    // When both title properties are present, the rows expect _NET_WM_NAME to decide. Here "Notes"
    // hides the matching WM_NAME.
    QTest::newRow("_NET_WM_NAME before WM_NAME") << editorClass << Text("Notes") << Text("Pavlet4") << 0 << false << false;
    QTest::newRow("UTF-8 title") << editorClass << Text("Pavlet4 \xe2\x80\x93 Gr\xc3\xbc\xc3\x9f" "e") << Text() << 0 << false << true;
    QTest::newRow("title in lower case") << editorClass << Text("pavlet4") << Text() << 0 << false << false;
    QTest::newRow("TfrmMain as the instance name") << Text(QByteArray("TfrmMain\0Editor\0", 16)) << Text("Pavlet4") << Text() << 0 << false << true;
    QTest::newRow("other class") << Text(QByteArray("notes\0Notes\0", 12)) << Text("Pavlet4") << Text() << 0 << false << false;
    QTest::newRow("no WM_CLASS") << Text() << Text("Pavlet4") << Text() << 0 << false << false;
    QTest::newRow("inside a frame") << editorClass << Text("Pavlet4") << Text() << 1 << false << true;
    QTest::newRow("inside two frames") << editorClass << Text("Pavlet4") << Text() << 2 << false << true;
    // Six frames deep, but the root's _NET_CLIENT_LIST names the window directly.
    QTest::newRow("deep, in the client list") << editorClass << Text("Pavlet4") << Text() << 6 << true << true;
}

void TestEditorWindow::windowOnTheServer()
{
    QFETCH(Text, wmClass);
    QFETCH(Text, netName);
    QFETCH(Text, wmName);
    QFETCH(int, frames);
    QFETCH(bool, listed);
    QFETCH(bool, editor);

    XWindows x;
    QVERIFY2(x.Ok(), "no X server: run under xvfb-run");
    // Some other programs' windows around it.
    x.Create(0, QByteArray("xterm\0XTerm\0", 12), Text("Pavlet4 notes"), Text());
    x.Create(0, Text(), Text(), Text());
    xcb_window_t parent = 0;
    // Each frame is created inside the previous one, so the window ends up `frames` levels below
    // the root.
    for (int i = 0; i < frames; ++i)
        parent = x.Create(parent, Text(), Text(), Text());
    const xcb_window_t window = x.Create(parent, wmClass, netName, wmName);
    if (listed)
        x.SetClientList({window});
    // The search reads the server through another connection, so everything asked so far must be
    // done first.
    x.Sync();
    QCOMPARE(FindEditorWindowOnX11(), std::optional<bool>(editor));
}

void TestEditorWindow::noServer()
{
    // For a display the test expects to have no server, the answer is nullopt, which differs from
    // false (searched and found nothing).
    QCOMPARE(FindEditorWindowOnX11(":4711"), std::nullopt);
}

void TestEditorWindow::presenceFollowsTheWindow()
{
    // Without WAYLAND_DISPLAY, presence is looked up on the X server named by DISPLAY.
    qunsetenv("WAYLAND_DISPLAY");
    XWindows x;
    QVERIFY(x.Ok());
    QVERIFY(!EditorWindowPresent());
    const xcb_window_t window = x.Create(0, QByteArray("pavlet4\0TfrmMain\0", 17), Text("Pavlet4"), Text());
    x.Sync();
    QVERIFY(EditorWindowPresent());
    x.Destroy(window);
    // The destruction must reach the server before the check, or the window could still be found.
    x.Sync();
    QVERIFY(!EditorWindowPresent());
}

QTEST_GUILESS_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
