#pragma once

#include <QByteArray>
#include <QString>

// Texts of documents, styles and pages are byte strings. What this program writes is
// UTF-8. Documents and styles from the program's Windows years hold the Windows Western
// code page (windows-1252), where "é" is the one byte E9. Bytes that are not valid UTF-8
// are read in that code page, which gives every byte a character: no letter is ever
// replaced by U+FFFD, and a text read and written again keeps every character.

/** Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or codes past U+10FFFF). */
bool IsUtf8Text(const QByteArray &bytes);

/** Whether every byte is below 0x80. */
bool IsAsciiText(const QByteArray &bytes);
bool IsAsciiText(const char *bytes, qsizetype size);

/** The characters of a text: UTF-8 when the bytes are valid UTF-8, windows-1252 otherwise. */
QString DecodeText(const QByteArray &bytes);

/** The bytes the program stores a text as: UTF-8. */
QByteArray EncodeText(const QString &text);

/** The same characters as UTF-8: unchanged when the bytes are valid UTF-8 already. */
QByteArray ToUtf8Text(const QByteArray &bytes);

/** The declaration a page of UTF-8 text carries in its HEAD. */
QByteArray Utf8CharsetMeta();

/**
 * A page whose bytes go beyond ASCII, made to declare that they are UTF-8: the META of
 * Utf8CharsetMeta() goes first in its HEAD (before the title, so that a browser meets it
 * early), and a charset another META names is changed to utf-8. The page's bytes must be
 * UTF-8. A page of ASCII alone is returned unchanged, and so is one already declaring
 * utf-8.
 */
QByteArray DeclareUtf8(QByteArray html);
