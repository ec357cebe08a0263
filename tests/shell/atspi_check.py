#!/usr/bin/python3
"""The program as assistive technology meets it, on a real AT-SPI bus.

    atspi_check.py --program build/src/pavletexpress --ftpd tests/servers/faultyftpd.py walk|journey

Starts everything itself, each with a deadline, and stops it all at the end, also when a
check fails: a virtual X server (Xvfb on a free display, -noreset), a private session bus
(dbus-daemon), the accessibility bus (at-spi-bus-launcher, which brings the registry
daemon), for the journey a local FTP server (pyftpdlib on 127.0.0.1), and the program with
a data folder and settings file of its own in a temporary folder.

walk     visits every stage and the windows a person opens from them and fails, naming each
         by its path, on every control that acts but has no name or a role that says nothing.
journey  from the start to a page on the FTP server with actions and keys alone: no mouse.
"""
import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import traceback

DEADLINE_START = 30  # seconds for a server, a bus or the program to come up
DEADLINE_FIND = 20  # seconds for a control or window to show


class Failure(Exception):
    pass


def log(*words):
    print(*words, flush=True)


class Processes:
    """What the script started, each in a process group of its own, stopped in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, env=None, **kw):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kw)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
            # Helpers the process started in its group (the accessibility bus's daemons).
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass


def read_line(stream, seconds, what):
    """The first line a child prints, within a deadline."""
    end = time.monotonic() + seconds
    data = b""
    while b"\n" not in data:
        left = end - time.monotonic()
        if left <= 0:
            raise Failure("%s did not start within %d seconds" % (what, seconds))
        ready, _, _ = select.select([stream], [], [], left)
        if ready:
            chunk = os.read(stream.fileno(), 4096)
            if not chunk:
                raise Failure("%s ended before it started" % what)
            data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def start_environment(procs, tmp):
    """X server, session bus and accessibility bus; returns the environment that reaches them."""
    env = dict(os.environ)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY"):
        env.pop(name, None)
    read_end, write_end = os.pipe()
    procs.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", "1024x768x24"], pass_fds=(write_end,),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb", buffering=0) as display:
        env["DISPLAY"] = ":" + read_line(display, DEADLINE_START, "Xvfb")
    bus = procs.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                      env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, DEADLINE_START, "the session bus")
    env["XDG_RUNTIME_DIR"] = os.path.join(tmp, "runtime")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env["HOME"] = os.path.join(tmp, "home")
    os.makedirs(env["HOME"], exist_ok=True)
    env["XDG_CONFIG_HOME"] = os.path.join(env["HOME"], ".config")
    env["XDG_DATA_HOME"] = os.path.join(env["HOME"], ".local", "share")
    env["XDG_CACHE_HOME"] = os.path.join(env["HOME"], ".cache")
    procs.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The script itself talks to these buses.
    os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
    return env


def wait_for(what, test, seconds=DEADLINE_FIND, step=0.1):
    end = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < end:
        try:
            result = test()
            if result:
                return result
        except Exception as error:  # the tree changes under us while windows come and go
            last_error = error
        time.sleep(step)
    raise Failure("waited %d seconds for %s%s" % (seconds, what, (": %s" % last_error) if last_error else ""))


# ----------------------------------------------------------------------------- the window manager's part

_X_ERROR_HANDLER = None

def give_focus_to_window(title_start):
    """What a window manager does when a dialog closes: the keyboard goes back to the window.

    The virtual screen runs without a window manager, so the script plays that part
    through Xlib: the top-level window whose title starts with `title_start` takes the focus.
    """
    import ctypes
    import ctypes.util
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                ctypes.POINTER(ctypes.c_uint)]
    xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    # A hidden window refuses the focus (BadMatch): that is no failure here.
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    global _X_ERROR_HANDLER
    _X_ERROR_HANDLER = handler_type(lambda display, error: 0)
    xlib.XSetErrorHandler(_X_ERROR_HANDLER)
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display %s" % os.environ.get("DISPLAY"))
    try:
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        xlib.XQueryTree(display, xlib.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                        ctypes.byref(kids), ctypes.byref(count))
        found = False
        for i in range(count.value):
            name = ctypes.c_char_p()
            if xlib.XFetchName(display, kids[i], ctypes.byref(name)) and name.value:
                title = name.value.decode(errors="replace")
                xlib.XFree(name)
                if title.startswith(title_start):
                    xlib.XSetInputFocus(display, kids[i], 2, 0)  # RevertToParent, CurrentTime
                    xlib.XSync(display, 0)
                    found = True
        if kids:
            xlib.XFree(kids)
        return found
    finally:
        xlib.XCloseDisplay(display)


# ----------------------------------------------------------------------------- the tree

pyatspi = None  # imported once the buses are up


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def showing(node):
    state = states(node)
    return state is not None and state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def label(node):
    try:
        return "%s '%s'" % (role_name(node), node.name)
    except Exception:
        return "?"


def actions(node):
    try:
        action = node.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        return []
    except Exception:
        return []


def walk(node, path=(), depth=0):
    """Every showing element under `node`, with its path of labels."""
    if depth > 40:
        return
    here = path + (label(node),)
    yield node, here
    for child in children(node):
        if child is not None and showing(child):
            yield from walk(child, here, depth + 1)


def find(root, role=None, name=None, contains=None, showing_only=True):
    for node, _ in walk(root):
        if role is not None and node.getRole() != role:
            continue
        try:
            node_name = node.name or ""
        except Exception:
            continue
        if name is not None and node_name != name:
            continue
        if contains is not None and contains.lower() not in node_name.lower():
            continue
        if showing_only and not showing(node):
            continue
        return node
    return None


def wait_find(root_of, what, **kw):
    return wait_for(what, lambda: find(root_of(), **kw))


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def windows(app):
    return [w for w in children(app) if w is not None and showing(w)]


def active_window(app):
    for w in windows(app):
        state = states(w)
        if state is not None and state.contains(pyatspi.STATE_ACTIVE):
            return w
    shown = windows(app)
    return shown[-1] if shown else None


def press(node):
    """The element's press action, as a screen reader's "activate" does it."""
    names = actions(node)
    for wanted in ("Press", "press", "click", "Toggle", "toggle", "SetFocus"):
        if wanted in names:
            node.queryAction().doAction(names.index(wanted))
            return
    raise Failure("%s has no press action (actions: %s)" % (label(node), names))


# ----------------------------------------------------------------------------- keys

def key(keysym_name, modifiers=()):
    """A key press as the keyboard sends it (XTest through the registry), with modifiers held."""
    from gi.repository import Atspi
    masks = {"ctrl": 1 << 2, "alt": 1 << 3, "shift": 1 << 0}
    mask = 0
    for modifier in modifiers:
        mask |= masks[modifier]
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    try:
        Atspi.generate_keyboard_event(KEYSYMS.get(keysym_name, 0) or ord(keysym_name), None, Atspi.KeySynthType.SYM)
    finally:
        if mask:
            Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20, "Down": 0xFF54, "Up": 0xFF52,
           "Left": 0xFF51, "Right": 0xFF53, "Home": 0xFF50, "End": 0xFF57, "Delete": 0xFFFF, "BackSpace": 0xFF08}


def type_text(text):
    """Keys reach the program in the order they are sent; the caller waits for what they do."""
    from gi.repository import Atspi
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def focused(app):
    for node, _ in walk(app):
        state = states(node)
        if state is not None and state.contains(pyatspi.STATE_FOCUSED):
            # The deepest focused element.
            inner = [n for n, _ in walk(node) if n is not node and states(n) is not None
                     and states(n).contains(pyatspi.STATE_FOCUSED)]
            return inner[-1] if inner else node
    return None


def tab_to(app, what, test, limit=60):
    """Tab through the window until the focus is on what `test` accepts."""
    seen = []
    for _ in range(limit):
        node = focused(app)
        if node is not None and test(node):
            return node
        seen.append(label(node) if node is not None else "nothing")
        key("Tab")
        wait_for("the focus to leave %s" % seen[-1], lambda: focused(app) != node)
    raise Failure("Tab never reached %s; the focus went through: %s" % (what, " -> ".join(seen)))


# ----------------------------------------------------------------------------- checks

ACTING_ROLES = None


def acting_roles():
    return {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST_ITEM,
            pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
            pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON}


def offences(root, where):
    """Each acting element under `root` without a name or with a role that says nothing."""
    found = []
    roles = acting_roles()
    for node, path in walk(root):
        try:
            role = node.getRole()
            name = (node.name or "").strip()
        except Exception:
            continue
        state = states(node)
        focusable = state is not None and state.contains(pyatspi.STATE_FOCUSABLE)
        acts = [a for a in actions(node) if a not in ("SetFocus",)]
        actionable = bool(acts) or focusable or role in roles
        if not actionable:
            continue
        problem = None
        if role == pyatspi.ROLE_UNKNOWN:
            problem = "role unknown"
        elif role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL) and (focusable or acts):
            problem = "a %s that %s" % (role_name(node), "acts" if acts else "takes the focus")
        elif role == pyatspi.ROLE_LABEL and acts:
            problem = "a label that acts"
        elif role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON) and (acts or focusable):
            problem = "a picture that acts"
        if not name and role not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST_ITEM,
                                     pyatspi.ROLE_MENU_ITEM) or (not name and role == pyatspi.ROLE_TEXT
                                                                 and not labelled(node)):
            problem = (problem + ", " if problem else "") + "no name"
        if problem:
            found.append("%s: %s [%s]" % (where, problem, " / ".join(path)))
    return found


def labelled(node):
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
                return True
    except Exception:
        pass
    return False


# ----------------------------------------------------------------------------- the program

class Program:
    def __init__(self, procs, env, program, tmp):
        self.tmp = tmp
        data = os.path.join(tmp, "data")
        os.makedirs(data, exist_ok=True)
        self.data = data
        env = dict(env)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "LANG": "en_US.UTF-8", "LANGUAGE": "en"})
        self.log = open(os.path.join(tmp, "program.log"), "wb")
        self.process = procs.start([program, "--data-dir", data, "--settings", os.path.join(tmp, "settings.ini")],
                                   env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for("the program on the accessibility bus", lambda: application(self.process.pid),
                            DEADLINE_START)
        self.main = wait_for("the main window", lambda: find(self.app, role=pyatspi.ROLE_FRAME, name="Pavlet Express")
                             or self.main_frame(), DEADLINE_START)

    def main_frame(self):
        for w in windows(self.app):
            if w.getRole() == pyatspi.ROLE_FRAME:
                return w
        return None

    def alive(self):
        if self.process.poll() is not None:
            raise Failure("the program ended (exit %s); its output:\n%s" % (self.process.returncode, self.output()))

    def output(self):
        self.log.flush()
        with open(self.log.name, "rb") as f:
            return f.read().decode(errors="replace")[-4000:]

    def window(self, role=None, name=None, contains=None):
        """A window of the program other than the main window: a dialog, a message or a chooser."""
        def test():
            self.alive()
            for w in windows(self.app):
                if w == self.main:
                    continue
                if role is not None and w.getRole() not in (role if isinstance(role, tuple) else (role,)):
                    continue
                if name is not None and w.name != name:
                    continue
                if contains is not None and contains.lower() not in (w.name or "").lower():
                    continue
                return w
            return None
        return wait_for("a window %s" % str(name or contains or role), test)

    def gone(self, window_node, what, back_to_main=True):
        def test():
            self.alive()
            return not any(w == window_node for w in windows(self.app))
        wait_for("%s to close" % what, test)
        if back_to_main and not any(states(w) is not None and states(w).contains(pyatspi.STATE_MODAL) for w in windows(self.app)
                   if w != self.main):
            self.activate()

    def activate(self):
        """The main window has the keyboard again, as after a window manager gave it back."""
        def test():
            state = states(self.main)
            if state is not None and state.contains(pyatspi.STATE_ACTIVE):
                return True
            give_focus_to_window("Pavlet Express")
            return False
        wait_for("the main window to have the keyboard", test, step=0.3)

    def control(self, what, root=None, **kw):
        return wait_for(what, lambda: (self.alive(), find(root or self.main, **kw))[1])


STAGE_NAMES = ["Choose", "Build", "View", "Send"]


def toolbar_buttons(prog):
    toolbar = prog.control("the steps' toolbar", name="Steps")
    named = {}
    for child in children(toolbar):
        if child is not None and showing(child):
            named[child.name] = child
    return named


def go_to_stage(prog, stage):
    """Ctrl+1..4, as a person does from anywhere in the window."""
    key(str(STAGE_NAMES.index(stage) + 1), ["ctrl"])


# ----------------------------------------------------------------------------- walk

def dump(root):
    for node, path in walk(root):
        state = states(node)
        log("  " * (len(path) - 1) + "%s%s %s" % (label(node), " focusable" if state and state.contains(
            pyatspi.STATE_FOCUSABLE) else "", actions(node)))


def choose_first_template(prog):
    """The list of templates from the keyboard: Tab to it, Home selects the first."""
    tab_to(prog.app, "the list of templates", lambda n: n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
                                                                          pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE))
    key("Home")
    key("space")
    wait_for("an entry of the list chosen", lambda: any(
        n.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL) and states(n).contains(pyatspi.STATE_SELECTED)
        for n, _ in walk(prog.main)))


def run_walk(prog, args):
    problems = []
    try:
        walk_everything(prog, args, problems)
    except Failure as failure:
        raise Failure("%s\n(found before: %d)\n  %s" % (failure, len(problems), "\n  ".join(problems)))
    if problems:
        raise Failure("%d element(s) that act have no name or say nothing of what they are:\n  %s"
                      % (len(problems), "\n  ".join(problems)))


def walk_everything(prog, args, problems):

    def check(root, where):
        if args.dump:
            log("---- " + where)
            dump(root)
        problems.extend(offences(root, where))

    def check_toolbar(expected):
        buttons = toolbar_buttons(prog)
        for name in expected:
            node = buttons.get(name)
            if node is None:
                problems.append("toolbar: no element named '%s' (it holds: %s)" % (name, sorted(buttons)))
            elif name != "Sent!" and node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
                problems.append("toolbar: '%s' is a %s, not a push button" % (name, role_name(node)))

    # Choose.
    check(prog.main, "Choose")
    check_toolbar(STAGE_NAMES)
    choose_first_template(prog)

    # Build.
    go_to_stage(prog, "Build")
    prog.control("the palette's bricks", name="Heading Web Block")
    # A block of each kind, so that every editing panel is walked.
    for number in range(1, 7):
        said = announcement(prog)
        key(str(number), ["alt"])
        wait_for("the block of Alt+%d announced" % number, lambda: announcement(prog) != said)
        check(prog.main, "Build, block %d" % number)
    # Open each block's panel through its element in the stack.
    check(prog.main, "Build")

    # View: both tabs.
    go_to_stage(prog, "View")
    tabs = prog.control("the View stage's tabs", role=pyatspi.ROLE_PAGE_TAB_LIST)
    check(prog.main, "View, first tab")
    tab_list = [c for c in children(tabs) if c is not None and c.getRole() == pyatspi.ROLE_PAGE_TAB]
    shows = {"Web": "Preview of your page", "HTML": "HTML of your page"}
    for tab in tab_list:
        choose_tab(prog, tab, shows[tab.name])
        check(prog.main, "View, tab '%s'" % tab.name)
    choose_tab(prog, tab_list[0], shows[tab_list[0].name])

    # The style wizard, from View.
    styles = prog.control("the styles button", role=pyatspi.ROLE_PUSH_BUTTON, contains="style")
    press(styles)
    wizard = prog.window(role=dialog_roles())
    walk_wizard(prog, wizard, "style wizard", check)

    # Send: it saves first, through Qt's own chooser.
    go_to_stage(prog, "Send")
    save_through_chooser(prog, "walked", check)
    prog.control("the flashing page", name="Upload the page")
    check(prog.main, "Send")
    check_toolbar(STAGE_NAMES)

    # The server list's wizard.
    servers = prog.control("the server list's button", role=pyatspi.ROLE_PUSH_BUTTON, contains="server")
    press(servers)
    walk_wizard(prog, prog.window(role=dialog_roles()), "server wizard", check)

    # The About box, from the Help menu's last item, by keys: its action would wait for the box to close.
    key("h", ["alt"])
    prog.control("About in the Help menu", root=prog.app, role=pyatspi.ROLE_MENU_ITEM, contains="About")
    key("Up")
    key("Return")
    box = prog.window(role=dialog_roles())
    check(box, "About box")
    close_dialog(prog, box, "About box")


def page_words(wizard):
    """What a wizard's page says: the words of its labels that show."""
    return tuple(sorted(n.name for n, _ in walk(wizard) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)))


def walk_wizard(prog, wizard, what, check):
    """Every page of a wizard: Next until it is greyed out or leads nowhere new, then Cancel."""
    seen = set()
    for page in range(12):
        words = wait_for("the page of %s" % what, lambda: page_words(wizard))
        check(wizard, "%s, page %d" % (what, page + 1))
        nxt = find(wizard, role=pyatspi.ROLE_PUSH_BUTTON, contains="next")
        if nxt is None or not states(nxt).contains(pyatspi.STATE_ENABLED) or words in seen:
            break
        seen.add(words)
        press(nxt)
        # A button's press action clicks a moment later: the next page is there once its words are.
        wait_for("the page after page %d of %s" % (page + 1, what), lambda: page_words(wizard) != words)
    close_dialog(prog, wizard, what)


def choose_tab(prog, tab, shown):
    """A tab pressed; it is chosen once what it holds, named `shown`, shows."""
    press(tab)
    prog.control("'%s' under the tab '%s'" % (shown, tab.name), name=shown)


def announcement(prog):
    """What the main window last said to a screen reader, or None."""
    said = find(prog.main, role=pyatspi.ROLE_NOTIFICATION)
    return said.name if said is not None else None


def close_dialog(prog, dialog, what):
    for name in ("Cancel", "Close", "OK", "&Cancel", "Done"):
        button = find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name=name)
        if button is not None:
            press(button)
            break
    else:
        key("Escape")
    try:
        prog.gone(dialog, what)
    except Failure:
        key("Escape")
        prog.gone(dialog, what)


DIALOGS = ()


def dialog_roles():
    return (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FILE_CHOOSER, pyatspi.ROLE_FRAME,
            pyatspi.ROLE_WINDOW)


def answer_message(prog, button_name, check=None, where="message", back_to_main=True):
    box = prog.window(role=dialog_roles())
    if check:
        check(box, where)
    button = wait_for("the button %s in %s" % (button_name, label(box)),
                      lambda: find(box, role=pyatspi.ROLE_PUSH_BUTTON, name=button_name))
    press(button)
    prog.gone(box, where, back_to_main)


def save_through_chooser(prog, name, check=None):
    """Send saves an untitled page first: a message and advice (OK to each), then Qt's own chooser."""
    for _ in range(4):
        chooser = prog.window(role=dialog_roles())
        if check and chooser.name != "Save As":  # Qt's own chooser is not checked here
            check(chooser, "before saving: %s" % label(chooser))
        if find(chooser, role=pyatspi.ROLE_TEXT) is not None:
            break
        press(wait_for("OK in %s" % label(chooser), lambda: find(chooser, role=pyatspi.ROLE_PUSH_BUTTON, name="OK")))
        prog.gone(chooser, label(chooser), back_to_main=False)
    box = wait_for("the chooser's file name box", lambda: find(chooser, role=pyatspi.ROLE_TEXT)
                   or find(chooser, role=pyatspi.ROLE_ENTRY))
    box.queryComponent().grabFocus()
    key("a", ["ctrl"])
    type_text(name)
    key("Return")
    prog.gone(chooser, "the save chooser")


# ----------------------------------------------------------------------------- journey

TYPED = "Hello from the keyboard 4711"


def start_server(procs, script, root, what):
    """A test server of tests/servers serving `root`: its port, once it says it listens."""
    os.makedirs(root, exist_ok=True)
    server = procs.start(["/usr/bin/python3", script, "--root", root], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = read_line(server.stdout, DEADLINE_START, what)
    if not line.startswith("PORT "):
        raise Failure("%s said %r" % (what, line))
    return int(line[5:])


def type_into(prog, root, name, text):
    """A text box found by its name: the focus put on it, then the words typed as keys."""
    box = prog.control("the box '%s'" % name, root=root, name=name)
    box.queryComponent().grabFocus()
    wait_for("the focus in '%s'" % name, lambda: states(box).contains(pyatspi.STATE_FOCUSED))
    key("a", ["ctrl"])
    type_text(text)
    # A password box keeps its letters to itself, but not how many there are.
    password = box.getRole() == pyatspi.ROLE_PASSWORD_TEXT
    wait_for("'%s' to hold what was typed" % name,
             lambda: box.queryText().characterCount == len(text) if password
             else box.queryText().getText(0, -1) == text)


def step_button(prog, name):
    buttons = toolbar_buttons(prog)
    if name not in buttons:
        raise Failure("the toolbar has no step '%s' (it holds %s)" % (name, sorted(buttons)))
    return buttons[name]


def install_browser(tmp):
    """A stand-in browser, the desktop's program for web pages: it writes down what it is given."""
    home = os.path.join(tmp, "home")
    record = os.path.join(tmp, "browser-record.txt")
    program = os.path.join(tmp, "standin-browser")
    with open(program, "w") as f:
        f.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%s'; done\n" % record)
    os.chmod(program, 0o755)
    applications = os.path.join(home, ".local", "share", "applications")
    os.makedirs(applications, exist_ok=True)
    with open(os.path.join(applications, "standin-browser.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Stand-in Browser\nExec=%s %%u\n" % program)
    os.makedirs(os.path.join(home, ".config"), exist_ok=True)
    with open(os.path.join(home, ".config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\ntext/html=standin-browser.desktop\nx-scheme-handler/http=standin-browser.desktop\n")
    return record


def run_journey(prog, args, procs, tmp):
    root = os.path.join(tmp, "ftproot")
    port = start_server(procs, args.ftpd, root, "the FTP server")
    # The web side of the host publishes the folder the FTP server puts pages in.
    web_port = start_server(procs, os.path.join(os.path.dirname(args.ftpd), "webhttpd.py"),
                            os.path.join(root, "public_html"), "the web server")
    web = "http://127.0.0.1:%d/" % web_port
    browser_record = install_browser(tmp)

    # Choose: a template from the keyboard, then the Build step's button.
    choose_first_template(prog)
    press(step_button(prog, "Build"))
    prog.control("the stack", contains=", block 1 of")

    # Build: Tab to the Heading brick, Space adds a heading and its box takes the keyboard.
    tab_to(prog.app, "the Heading brick", lambda n: n.name == "Heading Web Block")
    key("space")
    heading = wait_for("the new heading's text box to have the keyboard",
                       lambda: (lambda f: f if f is not None and f.getRole() == pyatspi.ROLE_TEXT else None)(
                           focused(prog.app)))
    type_text(TYPED)
    wait_for("the heading box to hold the typed words", lambda: heading.queryText().getText(0, -1) == TYPED)
    prog.control("the heading in the stack, named by what it says", contains="Heading: " + TYPED)

    # View, then Send, which saves first.
    press(step_button(prog, "View"))
    prog.control("the preview", name="Preview of your page")
    press(step_button(prog, "Send"))
    save_through_chooser(prog, "journey")
    prog.activate()
    prog.control("the flashing page", name="Upload the page")

    # The server, through the wizard: add, common provider, the details, then Finish.
    press(prog.control("the server list's button", role=pyatspi.ROLE_PUSH_BUTTON, contains="server"))
    wizard = prog.window(role=dialog_roles())
    press(prog.control("Add", root=wizard, role=pyatspi.ROLE_RADIO_BUTTON, contains="Add new server"))
    press(prog.control("Next", root=wizard, role=pyatspi.ROLE_PUSH_BUTTON, contains="Next"))
    prog.control("the provider", root=wizard, role=pyatspi.ROLE_COMBO_BOX)
    press(prog.control("Next", root=wizard, role=pyatspi.ROLE_PUSH_BUTTON, contains="Next"))
    type_into(prog, wizard, "Server description", "Test server")
    type_into(prog, wizard, "Server address", "127.0.0.1:%d" % port)
    type_into(prog, wizard, "Login name", "pavlet")
    type_into(prog, wizard, "Password", "secret")
    press(prog.control("Advanced", root=wizard, role=pyatspi.ROLE_PUSH_BUTTON, name="Advanced"))
    no_check = prog.control("the address check", root=wizard, role=pyatspi.ROLE_CHECK_BOX, contains="check my page")
    # The walk cannot open this page with empty boxes: it is checked here, filled in.
    problems = offences(wizard, "server wizard, advanced page")
    if problems:
        raise Failure("\n".join(problems))
    # The web address the host publishes the pages at: the upload checks the page there.
    type_into(prog, wizard, "Web address of your pages", web)
    if states(no_check).contains(pyatspi.STATE_CHECKED):
        press(no_check)
    press(prog.control("Finish", root=wizard, role=pyatspi.ROLE_PUSH_BUTTON, contains="Finish"))
    # Questions on the way out (save the list?) are answered Yes or OK, until the wizard has gone.
    def answered_and_gone():
        for w in windows(prog.app):
            if w != prog.main and w != wizard:
                if args.dump:
                    dump(w)
                for answer in ("Yes", "OK", "&Yes"):
                    button = find(w, role=pyatspi.ROLE_PUSH_BUTTON, name=answer)
                    if button is not None:
                        press(button)
                        prog.gone(w, label(w), back_to_main=False)
                        break
        return not any(w == wizard for w in windows(prog.app))
    wait_for("the server wizard to close, its questions answered", answered_and_gone)
    prog.gone(wizard, "the server wizard")
    # A combo box is named by what it shows.
    prog.control("the new server chosen", role=pyatspi.ROLE_COMBO_BOX, name="Test server")

    # The flashing page starts the upload; the upload window is walked while it works, the
    # windows after it are answered, until the toolbar shows the page sent.
    press(prog.control("the flashing page", name="Upload the page"))
    problems = []
    upload_seen = False

    def sent():
        nonlocal upload_seen
        prog.alive()
        if "Sent!" in toolbar_buttons(prog):
            return True
        for w in windows(prog.app):
            if w == prog.main or w.getRole() not in dialog_roles():
                continue
            if w.name == "Uploading Files to Web Server":
                if not upload_seen:
                    problems.extend(offences(w, "upload window"))
                    upload_seen = True
                continue
            if args.dump:
                dump(w)
            problems.extend(offences(w, label(w)))
            button = find(w, role=pyatspi.ROLE_PUSH_BUTTON, name="OK") or find(
                w, role=pyatspi.ROLE_PUSH_BUTTON, name="Close")
            if button is not None:
                press(button)
                prog.gone(w, label(w))
        return False
    try:
        wait_for("the toolbar to show 'Sent!'", sent, seconds=90)
    except Failure as failure:
        raise Failure("%s; the program said:\n%s" % (failure, prog.output()))
    if problems:
        raise Failure("windows of the upload with unnamed controls:\n  " + "\n  ".join(problems))
    html = None
    for folder, _, files in os.walk(root):
        for name in files:
            if name == "journey.html":
                html = os.path.join(folder, name)
    if not html:
        raise Failure("no journey.html arrived on the FTP server; it holds: %s" % sorted(
            os.path.relpath(os.path.join(f, n), root) for f, _, ns in os.walk(root) for n in ns))
    with open(html, "rb") as f:
        page = f.read().decode("utf-8", errors="replace")
    if TYPED not in page:
        raise Failure("the uploaded page lacks the typed words:\n" + page[:2000])
    log("uploaded", os.path.relpath(html, root), "holds the typed heading")

    # The outcome was said to the screen reader: the page is live at its address.
    address = web + "journey.html"
    prog.control("the announcement that the page is live", root=prog.main, role=pyatspi.ROLE_NOTIFICATION,
                 contains=address)
    # A page found live earns its fireworks, which go by the keyboard; then the person's page
    # stands under the glass, and pressing it opens the page on the web in the browser.
    def your_page():
        for w in windows(prog.app):
            if w != prog.main and w.getRole() in dialog_roles():
                key("Escape")
                prog.gone(w, label(w))
        return find(prog.main, name="Your page on the web")
    press(wait_for("your page under the glass", your_page))
    opened = wait_for("the browser to be given the page",
                      lambda: os.path.exists(browser_record) and open(browser_record).read().strip())
    given = opened.splitlines()[-1]
    shown = open(given, errors="replace").read() if os.path.isfile(given) else given
    if address not in shown:
        raise Failure("the browser was given %r, which does not lead to %s:\n%s" % (given, address, shown[:500]))
    log("the browser was sent to", address)

    # The server wizard's list pages, which need a server in the list: Modify's and Delete's.
    for choice in ("Modify server", "Delete a server"):
        press(prog.control("the server list's button", role=pyatspi.ROLE_PUSH_BUTTON, contains="server"))
        wizard = prog.window(role=dialog_roles())
        radio = prog.control(choice, root=wizard, role=pyatspi.ROLE_RADIO_BUTTON, contains=choice)
        press(radio)
        wait_for("'%s' chosen" % choice, lambda: states(radio).contains(pyatspi.STATE_CHECKED))
        press(prog.control("Next", root=wizard, role=pyatspi.ROLE_PUSH_BUTTON, contains="Next"))
        prog.control("the list of servers", root=wizard, name="Servers")
        problems = offences(wizard, "server wizard, %s list" % choice)
        if problems:
            raise Failure("\n".join(problems))
        close_dialog(prog, wizard, "the server wizard")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--ftpd", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    parser.add_argument("--dump", action="store_true", help="print the main window's tree")
    parser.add_argument("what", choices=["walk", "journey"])
    args = parser.parse_args()

    procs = Processes()
    tmp = tempfile.mkdtemp(prefix="pavlet-atspi-")
    started = time.monotonic()
    code = 1
    try:
        env = start_environment(procs, tmp)
        global pyatspi
        import pyatspi as imported
        pyatspi = imported
        prog = Program(procs, env, os.path.abspath(args.program), tmp)
        if args.what == "walk":
            run_walk(prog, args)
        else:
            run_journey(prog, args, procs, tmp)
        code = 0
        log("PASS %s in %.1f s" % (args.what, time.monotonic() - started))
    except Failure as failure:
        log("FAIL %s: %s" % (args.what, failure))
    except Exception:
        log("FAIL %s:\n%s" % (args.what, traceback.format_exc()))
    finally:
        procs.stop_all()
        if not args.keep:
            subprocess.run(["rm", "-rf", tmp], check=False)
        else:
            log("kept", tmp)
    return code


if __name__ == "__main__":
    sys.exit(main())
