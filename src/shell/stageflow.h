#pragma once

#include "documents/documentcommands.h"
#include "stages.h"

#include <optional>

class Prompter;
class WebPage;

/** What a change of stage needs of the window: the panels' work behind plain calls. */
class StageView
{
public:
    virtual ~StageView() = default;

    /** The entry selected in the list of templates and documents, if any. */
    virtual std::optional<PageFileEntry> ListChoice() const = 0;
    /**
     * The walk begins: the toolbar's highlight goes, the dog walks from where it stands to
     * `stage`, and the window holds its drawing until FinishWalk.
     */
    virtual void StartWalk(WorkStage stage) = 0;
    /** The window draws itself again for a while (a message stands over it), or holds it. */
    virtual void HoldDrawing(bool hold) = 0;
    /**
     * Editor mode's Send: the page's blocks go to the professional editor. True when they
     * went and the window is back on Choose; false when the Send stage is entered as usual.
     */
    virtual bool HandOffToEditor() = 0;
    /** Puts up the stage's panel and does its work; `from` is the stage shown until now. */
    virtual void ShowStage(WorkStage stage, WorkStage from) = 0;
    /** The highlight shows on the new stage and the window draws itself again. */
    virtual void FinishWalk() = 0;
};

/**
 * The changes between the stages Choose, Build, View and Send, with their guards: the entry
 * chosen in the list opened on the way out of Choose, the page saved before Send, and the
 * question before hand edits of the HTML are dropped. It holds no widget: the window shows
 * what it decides through a StageView.
 */
class StageFlow
{
public:
    StageFlow(WebPage &page, DocumentCommands &documents, Prompter &prompter, StageView &view, bool editorPresent);

    /**
     * The change to another stage with its guards, the dog's walk and the highlight.
     * Returns false when a guard refused it: then nothing changed.
     */
    bool ShowRedPill(WorkStage stage);
    /** Shows a stage without guards or walk: the first stage, when the window is made. */
    void Enter(WorkStage stage);
    /** Opens the entry selected in the list, as a stage change does. */
    void OpenListChoice();
    /**
     * Back to Choose after a hand-off to the editor: the editor has the page, so no hand
     * edit of the HTML is lost and none is asked about.
     */
    void ReturnAfterHandOff();

    WorkStage Current() const { return m_current; }
    bool Changing() const { return m_changing; }
    /** A stage change opens the selected entry itself; the opener must not start another. */
    bool TemplateOpening() const { return m_templateOpening; }

private:
    WebPage &m_page;
    DocumentCommands &m_documents;
    Prompter &m_prompter;
    StageView &m_view;
    bool m_editorPresent = false;
    WorkStage m_current = WorkStage::Choose;
    bool m_changing = false;
    bool m_templateOpening = false;
    bool m_handingOff = false;
};
