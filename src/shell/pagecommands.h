#pragma once

#include "html/phonepage.h"
#include "styles/pagestyle.h"

#include <QObject>

class DocumentCommands;
class PageHistory;
class Prompter;
class TExecFile;
class THelpViewer;
class TViewPanel;
class WebPage;
class QWidget;

/**
 * The commands that show the page elsewhere or change its frame: the page in the person's
 * browser (File > External Preview, and the web addresses of the Send stage), the style
 * wizard of the View stage, and the logo box.
 */
class TPageCommands : public QObject
{
    Q_OBJECT

public:
    TPageCommands(WebPage &page, StyleList &styles, DocumentCommands &documents, TViewPanel *view,
                  Prompter &prompter, THelpViewer *help, QWidget *window);

    /** Where the logo box and the style list's edits are recorded. */
    void SetHistory(PageHistory *history) { m_history = history; }

    /** The launcher of the browser: a page file is no program, so its associated program opens it. */
    TExecFile &Browser() const { return *m_browser; }

    /**
     * The page in the browser. `asBuilt` (Choose and Build): the page made from the blocks
     * with a plain BODY, in the preview file. Otherwise the HTML view's text, hand edits and
     * style included, in the page file once the document has a name.
     */
    void ExternalPreview(bool asBuilt, PageOutput output = PageOutput::Classic);
    /** Shows a web address in the person's browser, through a redirect page. */
    void OpenWebAddress(const QByteArray &address);
    /** The style wizard; the list is read again afterwards and the style chosen kept by name. */
    void EditStyles();
    /** The logo put at the foot of the page's HTML or taken away, and the page saved. */
    void SwitchLogo(bool on);

Q_SIGNALS:
    /** The page file changed under the upload list. */
    void UploadFilesChanged();

private:
    WebPage &m_page;
    StyleList &m_styles;
    DocumentCommands &m_documents;
    TViewPanel *m_view;
    Prompter &m_prompter;
    THelpViewer *m_help;
    QWidget *m_window;
    TExecFile *m_browser;
    PageHistory *m_history = nullptr;
};
