#pragma once

#include <QByteArray>
#include <QString>

/**
 * The program's numbered texts: captions, messages, list entries and the words written
 * into pages. A number that is not in the table gives an empty text.
 */
QByteArray LoadStr(int id);

/**
 * The text `id` as the screen shows it: in the language of this run. LoadStr gives the
 * English words, the ones documents, pages and settings store.
 */
QString LoadText(int id);

// Numbers of the texts the core code itself uses.
namespace Str {
inline constexpr int AlignLeft = 13;
inline constexpr int AlignCenter = 14;
inline constexpr int AlignRight = 15;
inline constexpr int LineThicknessFirst = 17; // "6 (Thickest)" .. "1 (Thinnest)": 17..22
inline constexpr int HeadingSizeFirst = 23;   // "1 (Largest)" .. "6 (Smallest)": 23..28
inline constexpr int StyleNone = 31;
inline constexpr int FontName = 32;
inline constexpr int Untitled = 33;
inline constexpr int SaveBeforeUpload = 34;
inline constexpr int ChooseAServer = 35;
inline constexpr int SaveBeforeContinuing = 100;
inline constexpr int SaveChangesBeforeContinuing = 101;
inline constexpr int LoseHtmlChanges = 102;
inline constexpr int SaveQuestion = 103;
inline constexpr int NewDocumentTitle = 104;
// Hand edits in the HTML view before New, Open or closing replace an unmodified page.
inline constexpr int LoseHtmlChangesGoOn = 105;
inline constexpr int AppTitle = 5000;
inline constexpr int DeleteQuestion = 5080;
inline constexpr int ForbiddenName = 5082;
inline constexpr int PastedIntoEditor = 5083;
inline constexpr int EditorUnreachable = 5084;
} // namespace Str
