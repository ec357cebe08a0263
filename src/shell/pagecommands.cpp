#include "pagecommands.h"

#include "base/datafolder.h"
#include "documents/documentcommands.h"
#include "documents/pageexport.h"
#include "helpviewer.h"
#include "html/execfile.h"
#include "html/htmlgenerator.h"
#include "html/pagelogo.h"
#include "base/previewfile.h"
#include "html/viewpanel.h"
#include "html/webaddress.h"
#include "page/pagehistory.h"
#include "page/webpage.h"
#include "base/pagetext.h"
#include "base/paths.h"
#include "base/prompter.h"
#include "base/stringtable.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"

#include <QListWidget>

TPageCommands::TPageCommands(WebPage &page, StyleList &styles, DocumentCommands &documents, TViewPanel *view,
                             Prompter &prompter, THelpViewer *help, QWidget *window)
    : QObject(window)
    , m_page(page)
    , m_styles(styles)
    , m_documents(documents)
    , m_view(view)
    , m_prompter(prompter)
    , m_help(help)
    , m_window(window)
    , m_browser(new TExecFile(this))
{
    m_browser->Associate = true;
    connect(m_browser, &TExecFile::OnFail, this, [this] {
        m_prompter.Message(MessageKind::Plain, LoadText(5079), MessageButtons::Ok);
    });
}

void TPageCommands::ExternalPreview(bool asBuilt, PageOutput output)
{
    QString file = PreviewFilePath(DataFolder::HtmlFolder());
    QByteArray html;
    if (asBuilt) {
        // The style is applied on the View stage. The HTML view stays empty, so that the
        // upload stage still makes the page with its style.
        html = output == PageOutput::Phones ? ExportPageHtml(m_page, m_styles, output) : BuildPageHtml(m_page);
    } else {
        html = m_view->HtmlText();
        // Hand edits and the style, as the page file will have them.
        if (!m_documents.CurrentFile().isEmpty())
            file = m_documents.PageFile();
    }
    QString error;
    if (!SaveFromHTML(file, html, &error)) {
        m_prompter.Message(MessageKind::Error, error, MessageButtons::Ok);
        return;
    }
    m_browser->CommandLine = file;
    m_browser->Execute();
}

void TPageCommands::OpenWebAddress(const QByteArray &address)
{
    ::OpenWebAddress(*m_browser, address, TempFolder());
}

void TPageCommands::EditStyles()
{
    if (m_view->SelectedStyle() < 0)
        m_view->SelectStyle(0);
    const QByteArray remembered = EncodeText(m_view->lstStyles()->currentItem()->text());
    {
        TfrmStyleWiz frmStyleWiz(m_styles, m_prompter, DataFolder::StylesFile(), DataFolder::HtmlFolder(), m_window);
        connect(&frmStyleWiz, &TfrmStyleWiz::HelpRequested, m_help, &THelpViewer::ShowHelpTopic);
        frmStyleWiz.exec();
    }
    // Whatever the wizard's outcome, the list is what the file holds now.
    LoadStyleList(DataFolder::StylesFile(), m_styles);
    m_view->ShowStyles();
    if (!m_view->SelectStyleByName(remembered))
        m_view->SelectStyle(0);
    m_view->AddBodyDef();
    // The list is no part of the page: what it changed in the page is no step to undo.
    if (m_history)
        m_history->Absorb();
}

void TPageCommands::SwitchLogo(bool on)
{
    m_page.ShowLogo = on;
    // Set quietly: this is no edit of the person's that the HTML view should question, and
    // hand edits in the text stay.
    const QByteArray html = m_view->HtmlText();
    m_view->SetHtmlText(m_view->Output() == PageOutput::Phones ? SwitchPhoneLogo(html, on) : SwitchPageLogo(html, on));
    if (m_history)
        m_history->Record(StepKind::Logo);
    m_documents.SaveFromHTML();
    m_documents.CollectReferencedFiles();
    Q_EMIT UploadFilesChanged();
}
