#pragma once

#include <QByteArray>
#include <QString>

// Path helpers. Paths use '/' between folders on every platform, as Qt does; a drive
// letter with a colon ("c:/site") or a leading '/' makes a path absolute. References
// read from pages and documents may use '\' as well, which ResolvePath accepts.

/** True for the separators a path may use on this platform. */
bool IsPathSeparator(QChar c);

/**
 * folder + '/' + name, dropping one leading separator of name and not doubling one
 * that ends folder. An empty name gives folder with a separator at its end.
 */
QString JoinPath(const QString &folder, const QString &name);

/** base + "/" + name unless base already ends with "/"; a leading "/" of name is kept. */
QByteArray JoinUrl(const QByteArray &base, const QByteArray &name);

/**
 * The path `to` relative to the folder of the file path `from`: common leading folders
 * are dropped and every folder left in `from` becomes a "../". Paths on different roots
 * (another drive, or one relative and one absolute) give `to` unchanged.
 */
QString RelativePath(const QString &from, const QString &to);

/**
 * The full local path that a page reference ("/" or "\" separators, optionally quoted,
 * optionally with leading "../" steps) names, relative to the folder of the file path
 * `base`. An absolute reference is returned as it stands.
 */
QString ResolvePath(const QString &base, const QString &reference);

/** True when a reference names a path from a root rather than from the page's folder. */
bool IsAbsoluteReference(const QString &reference);

/** The name without the extension of its last component; unchanged when it has none. */
QString StripExtension(const QString &name);

/** The last component of a path. */
QString FileNameOf(const QString &path);

/**
 * The person's own folder for temporary files, ending with a separator: "pavlet-express" in
 * their runtime folder (XDG_RUNTIME_DIR), or failing that "temp" in their cache folder. It is
 * made on first use with rights for its owner alone. A folder at that place that is a link,
 * belongs to another account, or stands where another account could swap it is never used.
 * Empty, with the reason in `error`, when neither place can be had.
 */
QString TempFolder(QString *error = nullptr);
