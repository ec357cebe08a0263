#pragma once

#include "page/stackcontroller.h"
#include "page/webblock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PageStep;
class WebPage;

/** Everything of the page that an undo brings back, as it stood at one moment. */
struct PageState
{
    std::vector<WebBlock> Blocks;
    QByteArray Title;
    int StyleIndex = 0;
    QByteArray StyleName; // the style by name: the list of styles may change meanwhile
    bool ShowLogo = true;
    QByteArray HandHtml;  // the HTML view's text while it holds hand edits, else empty
    int HtmlRound = 0;    // which of the HTML view's texts the hand edits were made in
    int Revision = 0;     // of the document: steps that change no block, title or style keep it

    /** Whether a document written from either would hold the same page: blocks, title, style. */
    bool SameDocument(const PageState &other) const;
    /** The hand edits, when they belong to the HTML view's text of `round`. */
    QByteArray HandIn(int round) const { return HtmlRound == round ? HandHtml : QByteArray(); }
    /** Whether nothing an undo brings back differs, with the HTML view's text of `round`. */
    bool SameAs(const PageState &other, int round) const;
};

/** What one step of the page's history did. */
enum class StepKind {
    Add,     // a block added from the palette
    Move,    // a block moved in the stack
    Shred,   // a block shredded
    Edit,    // a text typed or a list entry chosen in a block's panel
    Align,   // an alignment button
    Return,  // the "start new line" button
    Picture, // a picture chosen with the Browse button
    Title,   // the page title
    Style,   // a style chosen
    Logo,    // the logo box
    Html,    // hand edits in the HTML view
};

/** The name a step goes by in the Edit menu: "Move Heading", "Edit HTML". */
QString StepText(StepKind step, WebBlockKind kind);

/**
 * The undo history of the page being built: one step per change a person makes, kept on a
 * QUndoStack of at most StepLimit steps. Every place that changes the page records a step
 * right after the change; an undo or redo puts the page back as it stood and asks the window
 * to show it. Opening a document or template, and New, start the history afresh.
 *
 * Typing into one field makes one step until the person leaves the field (BreakTyping) or
 * pauses for PauseMs. Each step that changes the blocks, title or style makes a new revision
 * of the document; the page is modified while its revision is not the one last saved, so
 * undoing back to the saved page leaves it unmodified, and the logo box or hand edits of
 * the HTML (which a document does not hold) never make it modified.
 */
class PageHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int StepLimit = 200;
    static constexpr int PauseMs = 1000;

    /** What the history asks of the window around it. All may be left empty. */
    struct Hooks
    {
        /** The selected block and the stack's scroll offset. */
        std::function<StackView()> StackShown;
        /** The HTML view's text while it holds hand edits, else empty. */
        std::function<QByteArray()> HandHtml;
        /** A style list entry's name, and the entry of a name (-1 for none). */
        std::function<QByteArray(int entry)> StyleName;
        std::function<int(const QByteArray &name)> StyleEntry;
        /**
         * The page was put back: show its blocks from `view`, its title, style and logo box,
         * and, where the HTML view holds the page, `handHtml` or (when empty) the page made
         * afresh.
         */
        std::function<void(const QByteArray &handHtml, const StackView &view)> Show;
    };

    explicit PageHistory(WebPage &page, QObject *parent = nullptr);
    ~PageHistory() override;

    Hooks &Callbacks() { return m_hooks; }
    const QUndoStack &Stack() const { return m_stack; }

    /** A page was opened or made new: the history starts afresh, and the page is the saved one. */
    void Reset();
    /** The page was saved: it is unmodified from here, until it differs again. */
    void MarkSaved();

    /**
     * The page changed by no act on it (the list of styles was edited under it): the
     * history takes the page as it stands, as no step.
     */
    void Absorb() { m_state = Snapshot(); }
    /** Whether the page's blocks, title and style are not those last saved or opened. */
    bool Modified() const { return m_state->Revision != m_saved->Revision; }

    /**
     * A change just made to the page, as one step. `before` is what the stack showed before
     * the change when it moved (an add, move or shred); otherwise the stack shows the same
     * before and after. A non-zero `typingKey` names the field typed into: steps of the same
     * key follow each other into one while the typing lasts. A change that changed nothing
     * makes no step.
     */
    void Record(StepKind step, WebBlockKind kind = WebBlockKind::None, std::optional<StackView> before = {},
                int typingKey = 0);
    /** The person has paused long enough that the next typing is a step of its own. */
    bool TypingPaused() const { return m_sinceLast.elapsed() > PauseMs; }
    /** The person left a field: the next typing is a step of its own. */
    void BreakTyping() { ++m_typing; }
    /** Changes until EndGroup make one step, recorded by EndGroup. */
    void BeginGroup() { ++m_group; }
    void EndGroup(StepKind step, WebBlockKind kind);

    /**
     * The HTML view let its text go (on the way to Build or Choose): its hand edits are gone,
     * and so are the steps that only made them.
     */
    void DropHandHtml();

    /** Takes back the last step; false when there was none. */
    bool Undo() { return Walk(true); }
    /** Does again the step last taken back; false when there was none. */
    bool Redo() { return Walk(false); }
    bool CanUndo() const { return !UndoText().isEmpty(); }
    bool CanRedo() const { return !RedoText().isEmpty(); }
    /** The name of the step Undo would take back, or empty. */
    QString UndoText() const { return NextText(true); }
    /** The name of the step Redo would do again, or empty. */
    QString RedoText() const { return NextText(false); }
    /** An undo or redo is putting the page back: changes now are no steps of the person's. */
    bool Applying() const { return m_applying; }
    /** Whether the page is as the history's last step left it (every change was recorded). */
    bool MatchesPage() const;

Q_SIGNALS:
    /** What Undo and Redo would do changed. */
    void Changed();

private:
    friend class PageStep;

    /** The page as it stands, with the revision it has against the last step. */
    std::shared_ptr<const PageState> Snapshot() const;
    void Apply(const std::shared_ptr<const PageState> &state, const StackView &view);
    bool Stale(const PageStep &step) const;
    /** One step back (undo) or forward (redo), passing over steps whose hand edits are gone. */
    bool Walk(bool back);
    QString NextText(bool back) const;
    PageStep *StepAt(int index) const;

    WebPage &m_page;
    Hooks m_hooks;
    QUndoStack m_stack;
    std::shared_ptr<const PageState> m_state; // the page as the last step left it
    std::shared_ptr<const PageState> m_saved; // the page as last saved or opened
    std::shared_ptr<const PageState> m_mergedAway; // set when typing undid its own step
    mutable int m_lastRevision = 0;
    int m_typing = 0;   // bumped when a typing step must end
    int m_htmlRound = 0;
    int m_group = 0;
    bool m_applying = false;
    QElapsedTimer m_sinceLast;
};
