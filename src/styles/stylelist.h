#pragma once

#include "pagestyle.h"

#include <QString>

#include <optional>

/** The text a colour is stored as: its name when it has one, else "$" and 8 hex digits. */
QByteArray ColourToText(StyleColour colour);
/** A colour's name (without regard to case), decimal or "$" hexadecimal; nothing otherwise. */
std::optional<StyleColour> ColourFromText(const QByteArray &text);

/** The style file's bytes for a list. */
QByteArray SerializeStyleList(const StyleList &list);

/**
 * Reads a style file's bytes. Reading stops at a colour text that is neither a name nor a
 * number, or where the data ends early; the styles read before stay. Returns false with
 * `error` set when it stopped early.
 */
bool ParseStyleList(const QByteArray &data, StyleList &list, QString *error = nullptr);

/** Empties `list` and reads the file into it; a missing file leaves it empty. */
bool LoadStyleList(const QString &path, StyleList &list, QString *error = nullptr);

/** Writes the file whole or not at all: a failed save leaves the old file as it was. */
bool SaveStyleList(const QString &path, const StyleList &list, QString *error = nullptr);

/** The BODY tag of a style, ended by CR LF. */
QByteArray BuildBodyWithStyle(const PageStyle &style);

/**
 * The path, relative to the HTML folder, that a style's BODY tag names its picture by: the
 * stored name in lower case with forward slashes. Empty for a style without a picture.
 */
QByteArray StylePicturePath(const PageStyle &style);

/**
 * Gives the pictures of the styles the names their BODY tags use. Styles made before
 * pictures were copied under lower-case names keep them in the letter case they came with,
 * which neither this machine's files nor a web server match; each such file in the HTML
 * folder is renamed, unless a file of the right name is there already.
 */
void FitStylePictureNames(const StyleList &list, const QString &htmlFolder);

/**
 * The BODY tag for a style list entry: "<BODY>" for entry 0 ("[None]") or an entry the
 * list does not hold, else the style's tag; without line ends either way.
 */
QByteArray BodyTagFor(const StyleList &list, int entry);

/**
 * The HTML with its first "<BODY" through the next ">" replaced by `tag`. A body tag
 * written in lower case is left alone; without "<BODY" the text is unchanged.
 */
QByteArray ApplyBodyTag(QByteArray html, const QByteArray &tag);

/**
 * The list entry (1 for the first style) whose name equals `name` without regard to case;
 * 0 for "[None]"; -1 when there is none.
 */
int FindStyleEntry(const StyleList &list, const QByteArray &name);

/** The text of a list entry: "[None]" for 0, else the style's name. */
QByteArray StyleEntryName(const StyleList &list, int entry);

/** The style of a list entry, or null for "[None]" (entry 0) and entries the list does not have. */
const PageStyle *StyleAt(const StyleList &list, int entry);
