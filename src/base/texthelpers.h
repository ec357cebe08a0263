#pragma once

#include <QByteArray>
#include <QString>

// Text helpers for the HTML code. Texts are byte strings; positions are 1-based where
// the names say so (LastPos, Mid), as in the page texts people count by hand.

/** Every occurrence of `from`, left to right without overlap, replaced by `to`. */
QByteArray ReplaceAll(const QByteArray &text, const QByteArray &from, const QByteArray &to);

/** As ReplaceAll, finding `from` without regard to letter case; the rest keeps its case. */
QByteArray ReplaceAllNoCase(const QByteArray &text, const QByteArray &from, const QByteArray &to);

/**
 * The text with everything from the first `open` through the first `close` after it
 * replaced by `insert` (through the end when no `close` follows, or when `close` is
 * empty). Without `open` the text is returned unchanged.
 */
QByteArray ReplaceSection(const QByteArray &text, const QByteArray &open, const QByteArray &close,
                          const QByteArray &insert);

/** The text before the first `marker`; the whole text when it is missing or at the start. */
QByteArray TextBefore(const QByteArray &text, const QByteArray &marker);

/**
 * The 1-based position of the last `sub` that begins at or before position `limit`, or 0.
 * A limit of 0 means the length of the text less that of `sub`, so that an occurrence at
 * the very end is not found.
 */
qsizetype LastPos(qsizetype limit, const QByteArray &text, const QByteArray &sub);

/** The text without its last `count` characters. */
QByteArray DropLast(const QByteArray &text, qsizetype count);

/** Trimmed of blanks and control characters, then of one pair of surrounding quotes. */
QByteArray StripQuotes(const QByteArray &text);

/** Trimmed of blanks and control characters at both ends (codes up to 32). */
QByteArray TrimBlanks(const QByteArray &text);

/**
 * The value of the first `attribute=` in an HTML text, found without regard to case and
 * copied with its case kept, without its quotes.
 */
QByteArray GetAttributeValue(const QByteArray &html, const QByteArray &attribute);

/**
 * The lines of a text file, each ended by CR LF whatever ended it in the file; empty when
 * the file does not exist. A file that exists but cannot be read sets `error`.
 */
QByteArray ReadTextFile(const QString &path, QString *error = nullptr);

QByteArray Left(const QByteArray &text, qsizetype count);
QByteArray Right(const QByteArray &text, qsizetype count);
/** `count` characters from the 1-based position `first`, clipped at both ends. */
QByteArray Mid(const QByteArray &text, qsizetype first, qsizetype count);

/**
 * Six hexadecimal digits RRGGBB of a colour laid out 0x00BBGGRR. The digits are taken as
 * they stand whatever the top byte holds, so a system colour 0x80000000 + n gives the two
 * digits of n followed by "0000".
 */
QByteArray ColorToHtml(quint32 colour);
