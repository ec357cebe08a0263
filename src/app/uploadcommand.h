#pragma once

#include "html/phonepage.h"

#include <QString>

/**
 * `--upload DOCUMENT --server DESCRIPTION [--phones]`: sends the document's page, made from it as the
 * Send stage makes it and written as its page file first, and the pictures it shows to a server of the stored list, through the same upload as the Send
 * stage, with each status text on a line of standard output. Problems go to standard
 * error. Nothing can be asked: a server key not trusted before stops the upload with a note
 * on how to trust it. Files that arrived before and are unchanged on the server are not sent
 * again, unless `sendAll`. After the upload the page is fetched from the server's web
 * address, and the line saying what it showed is printed. Returns the exit status: 0 for
 * a page confirmed live (or uploaded to a server without a web address, or one set not to
 * be checked), 2 for an upload that worked while the address shows another page or cannot
 * be reached, 1 for an upload that failed.
 */
int RunUploadCommand(const QString &document, const QString &serverDescription, bool sendAll = false,
                     PageOutput output = PageOutput::Classic);
