#include "stageflow.h"

#include "page/webpage.h"
#include "base/prompter.h"
#include "base/stringtable.h"

StageFlow::StageFlow(WebPage &page, DocumentCommands &documents, Prompter &prompter, StageView &view,
                     bool editorPresent)
    : m_page(page)
    , m_documents(documents)
    , m_prompter(prompter)
    , m_view(view)
    , m_editorPresent(editorPresent)
{
}

void StageFlow::OpenListChoice()
{
    const std::optional<PageFileEntry> entry = m_view.ListChoice();
    if (!entry)
        return;
    m_templateOpening = true;
    m_documents.DoTemplate(entry->Path, entry->IsDocument);
    m_templateOpening = false;
}

bool StageFlow::ShowRedPill(WorkStage stage)
{
    bool ok = true;
    if (m_current == WorkStage::Choose && !m_page.Loading && m_view.ListChoice())
        OpenListChoice();
    if (stage == WorkStage::Send)
        ok = m_documents.SaveDocument();
    // Build and Choose both empty the HTML view: hand edits would go without a word.
    const bool discardsHtml = stage == WorkStage::Build || stage == WorkStage::Choose;
    if (ok && discardsHtml && m_documents.HtmlHandEdited() && !m_handingOff)
        ok = m_prompter.Message(MessageKind::Warning, LoadText(Str::LoseHtmlChanges),
                                MessageButtons::YesNo)
             == Answer::Yes;
    if (!ok)
        return false;

    m_changing = true;
    m_view.StartWalk(stage);
    // In editor mode the Send button hands the page to the editor; when that worked, the
    // window has gone back to Choose meanwhile. Its messages stand over a window that
    // still draws itself.
    if (m_editorPresent && stage == WorkStage::Send) {
        m_view.HoldDrawing(false);
        if (m_view.HandOffToEditor())
            return true;
        m_view.HoldDrawing(true);
    }
    Enter(stage);
    m_view.FinishWalk();
    m_changing = false;
    return true;
}

void StageFlow::Enter(WorkStage stage)
{
    m_view.ShowStage(stage, m_current);
    m_current = stage;
}

void StageFlow::ReturnAfterHandOff()
{
    m_handingOff = true;
    ShowRedPill(WorkStage::Choose);
    m_handingOff = false;
}
