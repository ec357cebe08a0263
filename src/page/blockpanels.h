#pragma once

#include "page/webblock.h"

#include <QSize>
#include <QWidget>

#include <array>

class Prompter;
#include <vector>

class PageHistory;
class QLabel;
class QToolButton;
class WebPage;

/**
 * The block editing panels of the Build stage: one panel per kind of block and a blank
 * one, all at the same place, one shown at a time. Loading a block copies its fields into
 * the shown panel's controls; a person's edits go back into the page's current block
 * through the page's setters, which also mark the page modified.
 *
 * The page is not owned; it must outlive the panels or be replaced by SetPage(nullptr).
 */
class TBlockPanels : public QWidget
{
    Q_OBJECT

public:
    /** The room the Build stage gives the panels. */
    static constexpr QSize PanelSize{306, 262};

    explicit TBlockPanels(QWidget *parent = nullptr);

    /** The page whose current block the panels edit; null edits nothing. */
    void SetPage(WebPage *page);
    WebPage *Page() const { return m_page; }
    /** Where the panels record each edit as a step of the page; none records nothing. */
    void SetHistory(PageHistory *history) { m_history = history; }

    /**
     * Hides every panel and shows the one of `kind` (0..5), or the blank panel for any
     * other value. The alignment and Return buttons of kinds 0..4 are released, except
     * the Heading panel's Return button, which keeps its state.
     */
    void ShowPanel(int kind);

    /**
     * Makes block `index` the page's current block, shows its kind's panel and fills the
     * panel from its fields; moves the keyboard focus to the panel's first field only
     * when `moveFocus`. An index with no block (or no page) shows the blank panel.
     */
    void LoadBlock(int index, bool moveFocus);

    /** The kind whose panel is showing, or -1 for the blank panel. */
    int ShownKind() const { return m_shownKind; }

    /**
     * The Image panel's browse button: a picture chosen through `prompter`, copied into the
     * page's picture folder and measured; its name and size go into the panel's boxes.
     */
    void BrowsePicture(Prompter &prompter);

Q_SIGNALS:
    /** A person's edit changed the current block (the page took the new value). */
    void BlockEdited();
    /** The browse button of the Image panel was pressed. */
    void BrowsePictureRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** One panel's buttons and the field that takes the focus when a block is loaded. */
    struct Panel
    {
        QWidget *widget = nullptr;
        std::array<QToolButton *, 3> align{}; // Left, Center, Right; none on the Line panel
        QToolButton *ret = nullptr;            // "Start new line for next block"
        QWidget *focus = nullptr;
    };

    /** A text box or list and the field of its kind's block that it edits. */
    struct Binding
    {
        WebBlockKind kind;
        BlockField field;
        QWidget *control;
    };

    void BuildParagraphPanel();
    void BuildLinkPanel();
    void BuildImagePanel();
    void BuildHeadingPanel();
    void BuildEmailPanel();
    void BuildLinePanel();

    QWidget *NewPanel(WebBlockKind kind, const QString &name, int whatsThis);
    QLabel *NewLabel(QWidget *panel, const QString &name, int text, int whatsThis,
                     bool wrap = false);
    QWidget *NewTitle(QWidget *panel, const QString &name, const QString &text, int whatsThis);
    /** The title row of a panel: its title picture and, unless a Line, its buttons. */
    void AddTitleRow(WebBlockKind kind, QWidget *title, const QString &prefix);
    /** Registers a text box or list as the editor of `field` and wires its change handler. */
    void Bind(WebBlockKind kind, BlockField field, QWidget *control, int helpContext,
              int whatsThis);

    void FieldChanged(const Binding &binding);
    void AlignClicked(WebBlockKind kind, int which, bool down);
    void ReturnClicked(WebBlockKind kind, bool down);
    /** The page's current block when it is of `kind`, else null. */
    WebBlock *EditedBlock(WebBlockKind kind) const;
    /** Selects the entry equal to the stored text, else the first one, which is stored. */
    void SelectListEntry(const Binding &binding, const QByteArray &stored);
    void SetTabOrder(const std::vector<QWidget *> &order);

    /** Records an edit of the current block, of `kind`, as a step. */
    void RecordEdit(int step, WebBlockKind kind, int typingKey = 0);

    WebPage *m_page = nullptr;
    PageHistory *m_history = nullptr;
    std::array<Panel, WebBlockKindCount> m_panels{};
    QWidget *m_blank = nullptr;
    std::vector<Binding> m_bindings;
    int m_shownKind = -1;
    bool m_filling = false; // controls being filled from a block: their changes are not edits
    bool m_repairing = false; // a stored value no list holds is being replaced
};
