#include "pagehistory.h"

#include "page/webpage.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace {

// The kinds of block as the Edit menu names them in its steps ("Move Heading").
const char *const kKindNames[WebBlockKindCount] = {
    //: A kind of block, named in the Edit menu's steps ("Move Paragraph")
    QT_TRANSLATE_NOOP("PageHistory", "Paragraph"),
    //: A kind of block: a link to another web page, named in the Edit menu's steps ("Move Link")
    QT_TRANSLATE_NOOP("PageHistory", "Link"),
    //: A kind of block: a picture, named in the Edit menu's steps ("Move Image")
    QT_TRANSLATE_NOOP("PageHistory", "Image"),
    //: A kind of block, named in the Edit menu's steps ("Move Heading")
    QT_TRANSLATE_NOOP("PageHistory", "Heading"),
    //: A kind of block: a link that writes an e-mail, named in the Edit menu's steps ("Move E-mail")
    QT_TRANSLATE_NOOP("PageHistory", "E-mail"),
    //: A kind of block: a horizontal line, named in the Edit menu's steps ("Move Line")
    QT_TRANSLATE_NOOP("PageHistory", "Line"),
};

QString KindName(WebBlockKind kind)
{
    return kind == WebBlockKind::None ? QString() : QCoreApplication::translate("PageHistory", kKindNames[int(kind)]);
}

bool SameRecords(const std::vector<WebBlock> &a, const std::vector<WebBlock> &b)
{
    // The HTML a block last made is a cache, not part of the page.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const WebBlock &x, const WebBlock &y) { return x.Record == y.Record; });
}

} // namespace

bool PageState::SameDocument(const PageState &other) const
{
    return Title == other.Title && StyleName == other.StyleName && SameRecords(Blocks, other.Blocks);
}

bool PageState::SameAs(const PageState &other, int round) const
{
    return SameDocument(other) && ShowLogo == other.ShowLogo && HandIn(round) == other.HandIn(round);
}

QString StepText(StepKind step, WebBlockKind kind)
{
    const QString name = KindName(kind);
    // The names of the steps follow "Undo" and "Redo" in the Edit menu.
    switch (step) {
    case StepKind::Add:
        //: A step of the Edit menu's Undo and Redo; %1 is a kind of block, such as "Heading"
        return QCoreApplication::translate("PageHistory", "Add %1").arg(name);
    case StepKind::Move:
        //: A step of the Edit menu's Undo and Redo; %1 is a kind of block, such as "Heading"
        return QCoreApplication::translate("PageHistory", "Move %1").arg(name);
    case StepKind::Shred:
        //: A step of the Edit menu's Undo and Redo: a block thrown into the shredder; %1 is a kind of block
        return QCoreApplication::translate("PageHistory", "Shred %1").arg(name);
    case StepKind::Edit:
        //: A step of the Edit menu's Undo and Redo; %1 is a kind of block, such as "Heading"
        return QCoreApplication::translate("PageHistory", "Edit %1").arg(name);
    case StepKind::Align:
        //: A step of the Edit menu's Undo and Redo; %1 is a kind of block, such as "Heading"
        return QCoreApplication::translate("PageHistory", "Align %1").arg(name);
    case StepKind::Return:
        //: A step of the Edit menu's Undo and Redo: the "start new line" button; %1 is a kind of block
        return QCoreApplication::translate("PageHistory", "New Line After %1").arg(name);
    case StepKind::Picture:
        //: A step of the Edit menu's Undo and Redo
        return QCoreApplication::translate("PageHistory", "Choose Picture");
    case StepKind::Title:
        //: A step of the Edit menu's Undo and Redo
        return QCoreApplication::translate("PageHistory", "Change Page Title");
    case StepKind::Style:
        //: A step of the Edit menu's Undo and Redo
        return QCoreApplication::translate("PageHistory", "Choose Style");
    case StepKind::Logo:
        //: A step of the Edit menu's Undo and Redo: the box that puts the program's logo on the page
        return QCoreApplication::translate("PageHistory", "Logo Box");
    case StepKind::Html:
        //: A step of the Edit menu's Undo and Redo: hand edits in the HTML view
        return QCoreApplication::translate("PageHistory", "Edit HTML");
    }
    return {};
}

/** One step: the page before and after it, and what the stack showed then. */
class PageStep : public QUndoCommand
{
public:
    PageStep(PageHistory &history, const QString &text, std::shared_ptr<const PageState> before,
             std::shared_ptr<const PageState> after, const StackView &viewBefore, const StackView &viewAfter,
             int typingKey, int typing)
        : QUndoCommand(text)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_viewBefore(viewBefore)
        , m_viewAfter(viewAfter)
        , m_typingKey(typingKey)
        , m_typing(typing)
    {
    }

    int id() const override { return m_typingKey ? 1 : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const PageStep *>(other);
        if (next->m_typingKey != m_typingKey || next->m_typing != m_typing)
            return false;
        m_after = next->m_after;
        m_viewAfter = next->m_viewAfter;
        // Typed and rubbed out again: the step is no step, and the page is as before it.
        if (m_before->SameAs(*m_after, m_history.m_htmlRound)) {
            setObsolete(true);
            m_history.m_mergedAway = m_before;
        }
        return true;
    }

    void undo() override { m_history.Apply(m_before, m_viewBefore); }

    void redo() override
    {
        // Pushing a step runs it; the change it holds is made already.
        if (std::exchange(m_pushed, true))
            m_history.Apply(m_after, m_viewAfter);
    }

    /** Whether the step changed nothing but the HTML view's hand edits. */
    bool HtmlOnly() const
    {
        return m_before->SameDocument(*m_after) && m_before->ShowLogo == m_after->ShowLogo;
    }

    const std::shared_ptr<const PageState> &Before() const { return m_before; }
    const std::shared_ptr<const PageState> &After() const { return m_after; }

private:
    PageHistory &m_history;
    std::shared_ptr<const PageState> m_before;
    std::shared_ptr<const PageState> m_after;
    StackView m_viewBefore;
    StackView m_viewAfter;
    int m_typingKey;
    int m_typing;
    bool m_pushed = false;
};

PageHistory::PageHistory(WebPage &page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    m_stack.setUndoLimit(StepLimit);
    m_state = m_saved = Snapshot();
    m_sinceLast.start();
}

PageHistory::~PageHistory() = default;

std::shared_ptr<const PageState> PageHistory::Snapshot() const
{
    auto state = std::make_shared<PageState>();
    state->Blocks = m_page.Blocks();
    state->Title = m_page.Title;
    state->StyleIndex = m_page.StyleIndex;
    state->StyleName = m_hooks.StyleName ? m_hooks.StyleName(m_page.StyleIndex) : QByteArray::number(m_page.StyleIndex);
    state->ShowLogo = m_page.ShowLogo;
    state->HandHtml = m_hooks.HandHtml ? m_hooks.HandHtml() : QByteArray();
    state->HtmlRound = m_htmlRound;
    state->Revision = m_state && state->SameDocument(*m_state) ? m_state->Revision : ++m_lastRevision;
    return state;
}

void PageHistory::Reset()
{
    m_stack.clear();
    m_state.reset();
    m_state = m_saved = Snapshot();
    ++m_typing;
    Q_EMIT Changed();
}

void PageHistory::MarkSaved()
{
    // What was saved is the page as it stands, whether or not each change was a step.
    m_saved = Snapshot();
    if (!m_saved->SameAs(*m_state, m_htmlRound))
        m_state = m_saved;
    m_page.Modified = false;
}

void PageHistory::Record(StepKind step, WebBlockKind kind, std::optional<StackView> before, int typingKey)
{
    if (m_applying || m_group > 0)
        return;
    std::shared_ptr<const PageState> after = Snapshot();
    if (after->SameAs(*m_state, m_htmlRound))
        return;
    if (TypingPaused())
        ++m_typing; // a pause ends the typing
    m_sinceLast.restart();
    const StackView shown = m_hooks.StackShown ? m_hooks.StackShown() : StackView{m_page.CurrentBlock(), 0};
    auto *command = new PageStep(*this, StepText(step, kind), m_state, after, before.value_or(shown), shown,
                                 typingKey, m_typing);
    m_state = after;
    m_stack.push(command);
    if (m_mergedAway)
        m_state = std::exchange(m_mergedAway, nullptr);
    m_page.Modified = Modified();
    Q_EMIT Changed();
}

void PageHistory::EndGroup(StepKind step, WebBlockKind kind)
{
    if (m_group > 0 && --m_group == 0)
        Record(step, kind);
}

void PageHistory::DropHandHtml()
{
    ++m_htmlRound;
    if (!m_state->HandHtml.isEmpty()) {
        auto state = std::make_shared<PageState>(*m_state);
        state->HandHtml.clear();
        state->HtmlRound = m_htmlRound;
        m_state = state;
    }
    Q_EMIT Changed();
}

PageStep *PageHistory::StepAt(int index) const
{
    // The stack hands its steps out read-only; they are ours.
    return static_cast<PageStep *>(const_cast<QUndoCommand *>(m_stack.command(index)));
}

bool PageHistory::Stale(const PageStep &step) const
{
    return step.HtmlOnly() && step.After()->HtmlRound != m_htmlRound;
}

void PageHistory::Apply(const std::shared_ptr<const PageState> &state, const StackView &view)
{
    m_applying = true;
    m_page.Blocks() = state->Blocks;
    m_page.Title = state->Title;
    int entry = state->StyleIndex;
    if (m_hooks.StyleEntry && m_hooks.StyleName && m_hooks.StyleName(entry) != state->StyleName)
        entry = std::max(m_hooks.StyleEntry(state->StyleName), 0);
    m_page.StyleIndex = entry;
    m_page.ShowLogo = state->ShowLogo;
    m_state = state;
    m_page.Modified = Modified();
    if (m_hooks.Show)
        m_hooks.Show(state->HtmlRound == m_htmlRound ? state->HandHtml : QByteArray(), view);
    m_applying = false;
}

bool PageHistory::Walk(bool back)
{
    if (m_applying)
        return false;
    bool walked = false;
    while (!walked && (back ? m_stack.canUndo() : m_stack.canRedo())) {
        PageStep *step = StepAt(back ? m_stack.index() - 1 : m_stack.index());
        if (Stale(*step)) {
            // Its hand edits are gone: the stack drops it as it passes.
            m_state = back ? step->Before() : step->After();
            step->setObsolete(true);
        } else {
            walked = true;
        }
        if (back)
            m_stack.undo();
        else
            m_stack.redo();
    }
    ++m_typing;
    Q_EMIT Changed();
    return walked;
}

QString PageHistory::NextText(bool back) const
{
    const int step = back ? -1 : 1;
    for (int index = back ? m_stack.index() - 1 : m_stack.index(); index >= 0 && index < m_stack.count();
         index += step) {
        if (!Stale(*StepAt(index)))
            return StepAt(index)->text();
    }
    return {};
}

bool PageHistory::MatchesPage() const
{
    return Snapshot()->SameAs(*m_state, m_htmlRound);
}
