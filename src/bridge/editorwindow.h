#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/** The most characters of a window's title or class name that the editor test reads. */
inline constexpr int WindowTextLimit = 254;

/**
 * A window's title or class name as the editor test compares it: at most 254 characters,
 * then stripped at both ends of every character with a code of 32 or less (blanks and
 * control characters, but not other white space such as a no-break space).
 */
QString CleanWindowText(const QString &text);

/**
 * Whether a top-level window with this title and class name is the professional editor's
 * main window: the cleaned title begins with "Pavlet4" (letter case counts) and the
 * cleaned class name contains "TfrmMain".
 */
bool IsEditorWindow(const QString &title, const QString &className);

/**
 * Looks through the top-level windows of an X11 display for the editor's main window.
 * A window's title is its _NET_WM_NAME (UTF-8) or, without one, its WM_NAME; both strings
 * of its WM_CLASS (instance and class) count as class names. The windows looked at are
 * those a window manager lists in _NET_CLIENT_LIST and every child of the root window,
 * or, for a child without WM_CLASS (a window manager's frame), the first window below it
 * that has one. `display` empty means $DISPLAY. Nothing when the display cannot be reached.
 */
std::optional<bool> FindEditorWindowOnX11(const QByteArray &display = {});

/**
 * The start-up's test for the running editor: its main window on the X11 display. In a
 * Wayland session, where the editor's window need not be an X11 window, the editor's
 * automation service on the session bus counts too.
 */
bool EditorWindowPresent();
