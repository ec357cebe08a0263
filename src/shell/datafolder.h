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

} // namespace DataFolder
