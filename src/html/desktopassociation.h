#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/** A program and the arguments it is started with; never run through a shell. */
struct LaunchCommand
{
    QString Program; // a full path
    QStringList Arguments;
    /**
     * The desktop's opener (xdg-open) rather than the program itself: it ends once it has
     * handed the file on, and only its exit status tells whether a program took it.
     */
    bool Opener = false;
};

/**
 * The command that opens `file` with the program the desktop associates with its type: the
 * default application of the type in the mimeapps.list files of the XDG configuration and
 * data folders, started as its desktop entry's Exec line says with `file` as one argument;
 * failing that, xdg-open (an Opener). Nothing when neither can be found.
 */
std::optional<LaunchCommand> AssociatedCommand(const QString &file);

/**
 * The words of a desktop entry's Exec value, its quoting and escapes undone and its field
 * codes filled in: %f, %F, %u and %U become `file` (appended when there is none), %% a
 * percent sign; the other codes are dropped.
 */
QStringList ExpandDesktopExec(const QString &exec, const QString &file);
