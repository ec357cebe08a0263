#pragma once

#include <QString>

/**
 * The folder the program keeps its pages, documents, templates, styles and server presets
 * in: chosen with --data-dir, otherwise a folder of the person's own. The program never
 * writes into its installation.
 */
namespace DataFolder {

void Set(const QString &folder);
/** The data folder; the per-user one when none was set. */
QString Path();

QString HtmlFolder();      // pages and their pictures: "HTMLFiles"
QString GraphicsFolder();  // pictures picked for image blocks: "HTMLFiles/graphics"
QString BackgroundFolder(); // background pictures of styles: "HTMLFiles/backgrnd"
QString SaveFolder();      // the person's documents: "save"
QString TemplateFolder();  // templates: "template"
QString ServersFolder();   // provider presets: "servers"
QString StylesFile();      // "Styles.data"

/**
 * The folder of what ships with the program (templates, styles, presets, the pictures pages
 * use): for an installed program share/pavletexpress/data beside its bin folder, for a
 * program run from its build folder the source tree's. Empty when there is none.
 */
QString ShippedFolder();

/**
 * The style list to read: the data folder's, or the shipped one while the data folder has
 * none yet (a command run before the program's first start).
 */
QString StylesFileToRead();

/**
 * Makes the data folder's folders and places in it each shipped file once: a file is copied
 * the first time a start finds it among the shipped files, unless one of its name is there
 * already. A record in the data folder (`ShippedRecordFile`) keeps what was placed, so a
 * template, picture or style the person deleted or renamed never comes back, while a file
 * new in a later version still arrives. Nothing already there is overwritten. Returns the
 * files that could not be written.
 */
QStringList FillFromShipped(const QString &shippedFolder);
/** The record of the shipped files placed in the data folder. */
QString ShippedRecordFile();
/** The record of what arrived on which server, so that unchanged files are not sent again. */
QString UploadRecordFile();

} // namespace DataFolder
