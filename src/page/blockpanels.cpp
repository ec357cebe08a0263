/*
 * Builds one editing panel per kind of page block (paragraph, link, image, heading, e-mail and
 * line), stacked in one place, and keeps the shown panel's controls in step with the page's
 * current block. Bind records each control with its block kind and field in m_bindings. LoadBlock
 * fills the controls from the current block, and each control's change signal runs FieldChanged,
 * which writes back through WebPage::SetField and records a history step. The m_filling flag stops
 * filling from counting as an edit, and m_repairing turns a forced list repair into an absorbed
 * step. AddTitleRow makes the alignment and Return buttons with their drawn icons and Ctrl
 * shortcuts; the Line panel gets none.
 */
#include "blockpanels.h"

#include "page/pagehistory.h"

#include "page/pictureimport.h"
#include "page/webpage.h"
#include "base/datafolder.h"
#include "base/prompter.h"
#include "base/stringtable.h"
#include "base/pagetext.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Numbers of the panels' texts in the string table.
enum TextId : int {
    // Each caption, description, hint and example label of the panels is looked up by its number
    // through Caption.
    LineTitle = 5014, LineDesc = 5015, LineWidth = 5016, LineThick = 5017,
    ParaPara = 5018, ParaDesc = 5019,
    HintLeft = 5020, HintCenter = 5021, HintRight = 5022, HintReturn = 5023,
    ParaTitle = 5024,
    LinkPre = 5025, LinkLink = 5026, LinkPost = 5027, LinkDesc = 5028, LinkUrl = 5029,
    LinkEg1 = 5030, LinkEg2 = 5031, LinkEg3 = 5032,
    ImgFileName = 5033, ImgHeight = 5034, ImgWidth = 5035, ImgAlt = 5036, ImgUrl = 5037,
    ImgLink = 5038, ImgTitle = 5039,
    HeadDesc = 5040, HeadHeading = 5041, HeadSize = 5042, HeadHint = 5043,
    EmailAddr = 5044, EmailLink = 5045, EmailPost = 5046, EmailPre = 5047,
    EmailEg1 = 5048, EmailEg2 = 5049, EmailEg3 = 5050, EmailDesc = 5051,
};

// Each list that NewList builds has this many entries, read from consecutive string-table numbers
// starting at the list's first.
constexpr int kListEntries = 6; // heading sizes 23..28, line thicknesses 17..22

// What's-this contexts shared by the buttons of every panel.
constexpr int kWhatsThisLeft = 92;
constexpr int kWhatsThisRight = 93;
constexpr int kWhatsThisCenter = 94;
constexpr int kWhatsThisReturn = 95;
// This is the help context given to the blank panel, which shows when no block is current.
constexpr int kHelpBlank = 12;

// These are the fixed sizes of the title label and of every tool button: the alignment, Return and
// browse buttons alike.
constexpr QSize kTitleSize{120, 24};
constexpr QSize kButtonSize{24, 22};

// These are the dynamic property names under which controls carry their help and what's-this
// numbers.
const char kHelpContext[] = "helpContext";
const char kWhatsThisContext[] = "whatsThisContext";

QString Caption(int id)
{
    return LoadText(id);
}

// ToScreen and ToBlock convert between the block's stored bytes and the text the controls show,
// through the shared text encoding.
QString ToScreen(const QByteArray &text)
{
    return DecodeText(text);
}

QByteArray ToBlock(const QString &text)
{
    return EncodeText(text);
}

// A multi-line box on Windows holds CR LF between lines, and so does the block; the text
// widget holds one line break.
QString ParagraphToScreen(const QByteArray &text)
{
    return ToScreen(text).replace(u"\r\n"_s, u"\n"_s);
}

QByteArray ParagraphToBlock(const QPlainTextEdit *edit)
{
    // The raw text keeps non-breaking spaces, which the plain text would turn into blanks.
    QString text = edit->document()->toRawText();
    // Both Qt separators become one line break first, so each break ends up as exactly one CR LF:
    // "a", a paragraph separator and "b" become "a", CR LF, "b".
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return ToBlock(text.replace(u"\n"_s, u"\r\n"_s));
}

// The three keys that press Left, Center and Right, and the one for Return.
const std::array<QKeySequence, 3> &AlignKeys()
{
    // The keys are built once, on first use. The order is Left, Center, Right, matching the button
    // index that AlignClicked receives.
    static const std::array<QKeySequence, 3> keys = {
        QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_E),
        QKeySequence(Qt::CTRL | Qt::Key_R)};
    return keys;
}

const QKeySequence &ReturnKey()
{
    static const QKeySequence key(Qt::CTRL | Qt::Key_Return);
    return key;
}

QColor IconColour(const QWidget *widget)
{
    // The icons are drawn in the widget palette's button text colour, so they follow the palette
    // in use.
    return widget->palette().color(QPalette::ButtonText);
}

// Four lines of text pushed to the left, centre or right.
QIcon AlignIcon(int which, const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour);
    const int widths[] = {12, 8, 12, 6};
    for (int line = 0; line < 4; ++line) {
        const int width = widths[line];
        // The lines are 12, 8, 12 and 6 pixels wide and sit 3 pixels apart, from y = 3 to y = 12.
        // For which 0 each line starts at x = 2; for 1 it is centred at (16 - width) / 2;
        // otherwise it ends at x = 13. So the 8-pixel line spans 2..9, 4..11 or 6..13.
        const int x = which == 0 ? 2 : which == 1 ? (16 - width) / 2 : 14 - width;
        const int y = 3 + 3 * line;
        painter.drawLine(x, y, x + width - 1, y);
    }
    return QIcon(pixmap);
}

// A carriage-return arrow: down, then left to an arrow head.
QIcon ReturnIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour);
    // The stem runs down at x = 12 from y = 3 to y = 10, then left to x = 3, where strokes to (6,
    // 7) and (6, 13) form the head.
    painter.drawLine(12, 3, 12, 10);
    painter.drawLine(12, 10, 3, 10);
    painter.drawLine(3, 10, 6, 7);
    painter.drawLine(3, 10, 6, 13);
    return QIcon(pixmap);
}

QString HintWithKey(int hint, const QKeySequence &key)
{
    // The result is the caption followed by the key in brackets, in the platform's own spelling,
    // such as " (Ctrl+L)" after the Left hint.
    return Caption(hint) + u" ("_s + key.toString(QKeySequence::NativeText) + u')';
}

QString ControlText(const QWidget *control)
{
    // A line edit gives its text. A list gives its current entry's item data, which is the
    // untranslated entry NewList stored rather than the shown caption. Any other control gives an
    // empty string.
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentData().toString();
    return {};
}

void Arrange(QVBoxLayout *column)
{
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(1);
}

} // namespace

TBlockPanels::TBlockPanels(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pnlBlockPanels"_s);
    setFixedSize(PanelSize);
    // Every panel lies in the one cell, so all of them take the whole room.
    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);

    // Each Build call registers its panel in m_panels under its kind and appends its controls to
    // m_bindings.
    BuildParagraphPanel();
    BuildLinkPanel();
    BuildImagePanel();
    BuildHeadingPanel();
    BuildEmailPanel();
    BuildLinePanel();

    m_blank = new QWidget(this);
    m_blank->setObjectName(u"pnlBlank"_s);
    m_blank->setProperty(kHelpContext, kHelpBlank);

    for (const Panel &panel : m_panels)
        stack->addWidget(panel.widget, 0, 0);
    stack->addWidget(m_blank, 0, 0);
    // The panels start with only the blank one visible and m_shownKind at -1.
    ShowPanel(-1);
}

void TBlockPanels::SetPage(WebPage *page)
{
    m_page = page;
    // When there is a current block, its panel is filled without taking the focus. With no page or
    // no current block, the blank panel shows.
    if (m_page && m_page->Current())
        LoadBlock(m_page->CurrentBlock(), false);
    else
        ShowPanel(-1);
}

void TBlockPanels::ShowPanel(int kind)
{
    for (const Panel &panel : m_panels)
        panel.widget->hide();
    m_blank->hide();

    // Any kind outside 0..WebBlockKindCount-1, including -1, shows the blank panel instead.
    if (kind < 0 || kind >= WebBlockKindCount) {
        m_shownKind = -1;
        m_blank->show();
        return;
    }
    const Panel &panel = m_panels[size_t(kind)];
    // The buttons are cleared before the panel shows. The Line panel's button slots are null,
    // hence the checks.
    for (QToolButton *button : panel.align)
        if (button)
            button->setChecked(false);
    // The Heading's Return flag is never shown back, so its button keeps what was pressed.
    if (panel.ret && kind != int(WebBlockKind::Heading))
        panel.ret->setChecked(false);
    m_shownKind = kind;
    panel.widget->show();
}

void TBlockPanels::LoadBlock(int index, bool moveFocus)
{
    // With no page or an invalid index, the blank panel shows and nothing on the page changes.
    if (!m_page || !m_page->IsValidIndex(index)) {
        ShowPanel(-1);
        return;
    }
    // The block is made current first, because FieldChanged and the button handlers write only to
    // m_page->Current(), and only when its kind matches the panel.
    m_page->SetCurrentBlock(index);
    const WebBlock &block = m_page->Block(index);
    const WebBlockKind kind = block.Kind();
    ShowPanel(int(kind));
    const Panel &panel = m_panels[size_t(kind)];

    // List controls are put aside and set after m_filling is cleared, because SelectListEntry may
    // need FieldChanged to run for a repair.
    std::vector<const Binding *> lists;
    // While m_filling is set, each setText and setPlainText fires change signals whose
    // FieldChanged returns at once, so filling records no step. A field the block lacks shows as
    // empty text.
    m_filling = true;
    for (const Binding &binding : m_bindings) {
        if (binding.kind != kind)
            continue;
        const QByteArray *value = block.Field(binding.field);
        const QByteArray stored = value ? *value : QByteArray();
        if (auto *line = qobject_cast<QLineEdit *>(binding.control))
            line->setText(ToScreen(stored));
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(binding.control))
            memo->setPlainText(ParagraphToScreen(stored));
        else
            lists.push_back(&binding);
    }
    // Align values 1, 2 and 3 check Left, Center and Right; any other value leaves all three up.
    const int align = int(block.Align());
    for (int which = 0; which < 3; ++which)
        if (panel.align[size_t(which)])
            panel.align[size_t(which)]->setChecked(align == which + 1);
    // Return is shown back only for kinds other than Heading, matching ShowPanel.
    if (panel.ret && kind != WebBlockKind::Heading)
        panel.ret->setChecked(block.Return() != 0);
    m_filling = false;

    // A stored entry that is not in the list gives way to the list's first entry.
    for (const Binding *binding : lists) {
        const QByteArray *value = block.Field(binding->field);
        SelectListEntry(*binding, value ? *value : QByteArray());
    }

    // The focus goes to the control each Build function chose, such as the URL box for a link.
    if (moveFocus && panel.focus)
        panel.focus->setFocus(Qt::OtherFocusReason);
}

void TBlockPanels::SelectListEntry(const Binding &binding, const QByteArray &stored)
{
    auto *list = qobject_cast<QComboBox *>(binding.control);
    // Entries are matched by their stored item data, exactly and with case, not by the translated
    // caption.
    const int found = list->findData(ToScreen(stored), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_filling = true;
    // When nothing matches, an empty stored value included, entry 0 is selected. m_filling keeps
    // this index change from writing, so the repair below is the only write.
    list->setCurrentIndex(found >= 0 ? found : 0);
    m_filling = false;
    if (found < 0) {
        // The block takes the list's first entry: a repair in passing, not a step of the person's.
        m_repairing = true;
        // m_repairing makes RecordEdit fold this change into the step before instead of recording
        // a new one.
        FieldChanged(binding);
        m_repairing = false;
    }
}

bool TBlockPanels::eventFilter(QObject *watched, QEvent *event)
{
    // Text boxes claim some Ctrl keys for themselves (Ctrl+E is "end of line" on X11);
    // the panel's alignment keys win while a text box has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        // The pressed key and its modifiers, taken as one sequence, are compared with Ctrl+L,
        // Ctrl+E, Ctrl+R and Ctrl+Return.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        // Returning true keeps the override event from reaching the control, so the control cannot
        // claim the key and the panel's QShortcut fires. Only controls passed to Bind have this
        // filter.
        for (const QKeySequence &key : AlignKeys())
            if (pressed == key)
                return true;
        if (pressed == ReturnKey())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

WebBlock *TBlockPanels::EditedBlock(WebBlockKind kind) const
{
    WebBlock *block = m_page ? m_page->Current() : nullptr;
    // The result is null when there is no page, no current block, or a current block of another
    // kind.
    return block && block->Kind() == kind ? block : nullptr;
}

void TBlockPanels::FieldChanged(const Binding &binding)
{
    // A panel edits only a block of its own kind: a Paragraph panel left standing over a
    // Heading must not write the paragraph's text into the heading.
    if (m_filling || !EditedBlock(binding.kind))
        return;
    QByteArray value;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(binding.control))
        value = ParagraphToBlock(memo);
    else
        value = ToBlock(ControlText(binding.control));
    // A step is recorded and BlockEdited is emitted only when SetField returns true.
    if (m_page->SetField(binding.field, value)) {
        // Typing into a text box is one step while it lasts; each list choice is one.
        const bool typed = !qobject_cast<QComboBox *>(binding.control);
        // For a text box the typing key is (block index + 1) * 32 + field: field 3 gives 35 in
        // block 0 and 67 in block 1. Keystrokes sharing a key form one step, while a list passes
        // 0.
        RecordEdit(int(StepKind::Edit), binding.kind,
                   typed ? (m_page->CurrentBlock() + 1) * 32 + int(binding.field) : 0);
        Q_EMIT BlockEdited();
    }
}

void TBlockPanels::RecordEdit(int step, WebBlockKind kind, int typingKey)
{
    // During a repair from SelectListEntry, the change is absorbed into the history's last step;
    // otherwise it is recorded as a new step under typingKey.
    if (m_history && m_repairing)
        m_history->Absorb();
    else if (m_history)
        m_history->Record(StepKind(step), kind, std::nullopt, typingKey);
}

void TBlockPanels::AlignClicked(WebBlockKind kind, int which, bool down)
{
    const Panel &panel = m_panels[size_t(kind)];
    // Pressing a button raises the other two, so at most one is down, and releasing it leaves none
    // down.
    if (down)
        for (int other = 0; other < 3; ++other)
            if (other != which)
                panel.align[size_t(other)]->setChecked(false);
    // Shortcuts call click(), so this also runs for the keys. Nothing is written unless the
    // current block is of this panel's kind.
    if (m_filling || !EditedBlock(kind))
        return;
    // The index which, from 0 to 2, maps to BlockAlign 1 to 3; down says whether that alignment is
    // set or cleared.
    if (m_page->SetAlign(BlockAlign(which + 1), down)) {
        RecordEdit(int(StepKind::Align), kind);
        Q_EMIT BlockEdited();
    }
}

void TBlockPanels::ReturnClicked(WebBlockKind kind, bool down)
{
    if (m_filling || !EditedBlock(kind))
        return;
    if (m_page->SetReturn(down)) {
        RecordEdit(int(StepKind::Return), kind);
        Q_EMIT BlockEdited();
    }
}

QWidget *TBlockPanels::NewPanel(WebBlockKind kind, const QString &name, int whatsThis)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(name);
    panel->setProperty(kWhatsThisContext, whatsThis);
    Arrange(new QVBoxLayout(panel));
    // The panel is registered at its kind's index, which ShowPanel, LoadBlock and AddTitleRow then
    // use.
    m_panels[size_t(kind)].widget = panel;
    return panel;
}

QLabel *TBlockPanels::NewLabel(QWidget *panel, const QString &name, int text, int whatsThis,
                               bool wrap)
{
    auto *label = new QLabel(Caption(text), panel);
    label->setObjectName(name);
    label->setProperty(kWhatsThisContext, whatsThis);
    label->setWordWrap(wrap);
    return label;
}

QWidget *TBlockPanels::NewTitle(QWidget *panel, const QString &name, const QString &text,
                                int whatsThis)
{
    // The title picture is drawn in later; until then the kind's name stands there.
    auto *title = new QLabel(text, panel);
    title->setObjectName(name);
    title->setProperty(kWhatsThisContext, whatsThis);
    title->setFixedSize(kTitleSize);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

void TBlockPanels::AddTitleRow(WebBlockKind kind, QWidget *title, const QString &prefix)
{
    Panel &panel = m_panels[size_t(kind)];
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(title);
    row->addStretch();
    static_cast<QVBoxLayout *>(panel.widget->layout())->addLayout(row);
    // The Line panel gets only its title. Its alignment slots and ret stay null, which ShowPanel
    // and LoadBlock check for.
    if (kind == WebBlockKind::Line)
        return;

    struct ButtonInfo
    {
        const char16_t *suffix;
        int hint;
        int whatsThis;
    };
    // The order matches AlignKeys and AlignIcon: index 0 is Left, 1 is Center and 2 is Right.
    static constexpr ButtonInfo kAlign[3] = {
        {u"Left", HintLeft, kWhatsThisLeft},
        {u"Center", HintCenter, kWhatsThisCenter},
        {u"Right", HintRight, kWhatsThisRight},
    };
    const QColor colour = IconColour(this);
    auto newButton = [&](const QString &suffix, int hint, int whatsThis, const QKeySequence &key,
                         const QIcon &icon) {
        auto *button = new QToolButton(panel.widget);
        // Each button's object name is the prefix followed by the suffix, such as spdPara followed
        // by Left.
        button->setObjectName(prefix + suffix);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFixedSize(kButtonSize);
        button->setIcon(icon);
        // The hint is the string table's text as it stands; the key is told where a person
        // who looks further finds it: the what's-this text and the help topic.
        button->setToolTip(Caption(hint));
        button->setWhatsThis(HintWithKey(hint, key));
        // hintSuffix holds the key part alone, such as " (Ctrl+L)", made by cutting the caption's
        // length off the front.
        button->setProperty("hintSuffix", HintWithKey(hint, key).mid(Caption(hint).size()));
        button->setAccessibleName(Caption(hint));
        button->setProperty(kWhatsThisContext, whatsThis);
        // The keys act on the shown panel only: a hidden panel's shortcuts never fire.
        new QShortcut(key, panel.widget, [button] { button->click(); });
        row->addWidget(button);
        return button;
    };
    for (int which = 0; which < 3; ++which) {
        const ButtonInfo &info = kAlign[which];
        QToolButton *button = newButton(QString::fromUtf16(info.suffix), info.hint, info.whatsThis,
                                        AlignKeys()[size_t(which)], AlignIcon(which, colour));
        connect(button, &QToolButton::clicked, this,
                [this, kind, which](bool down) { AlignClicked(kind, which, down); });
        panel.align[size_t(which)] = button;
    }
    row->addSpacing(8);
    // Return follows after an 8-pixel gap and is pressed by Ctrl+Return.
    panel.ret = newButton(u"Return"_s, HintReturn, kWhatsThisReturn, ReturnKey(), ReturnIcon(colour));
    connect(panel.ret, &QToolButton::clicked, this,
            [this, kind](bool down) { ReturnClicked(kind, down); });
}

void TBlockPanels::Bind(WebBlockKind kind, BlockField field, QWidget *control, int helpContext,
                        int whatsThis)
{
    // A help or what's-this number of 0 leaves that property unset.
    if (helpContext)
        control->setProperty(kHelpContext, helpContext);
    if (whatsThis)
        control->setProperty(kWhatsThisContext, whatsThis);
    // The filter lets eventFilter give the panel's Ctrl keys precedence over this control.
    control->installEventFilter(this);
    m_bindings.push_back({kind, field, control});
    // Bindings are only added while building, so the vector's elements are looked up by
    // position when the handler runs.
    const size_t at = m_bindings.size() - 1;
    // The binding's position is captured, not a pointer, so the lambda still reaches the right
    // element after the vector grows.
    auto changed = [this, at] { FieldChanged(m_bindings[at]); };
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        // Texts of any length: a longer field must not be cut when it is shown.
        line->setMaxLength(std::numeric_limits<int>::max());
        connect(line, &QLineEdit::textChanged, this, changed);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        // A list writes on any index change, setCurrentIndex calls included, which is why
        // SelectListEntry sets m_filling around its own call.
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    }
}

void TBlockPanels::SetTabOrder(const std::vector<QWidget *> &order)
{
    // Each widget is linked to the one after it, so Tab walks the list in order; a list of one or
    // no widgets changes nothing.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

namespace {

QLineEdit *NewEdit(QWidget *panel, const QString &name)
{
    auto *edit = new QLineEdit(panel);
    edit->setObjectName(name);
    return edit;
}

QComboBox *NewList(QWidget *panel, const QString &name, int first)
{
    auto *list = new QComboBox(panel);
    list->setObjectName(name);
    // Each entry shows its Caption text and carries the LoadStr text of the same number as its
    // item data, which FieldChanged stores.
    for (int entry = 0; entry < kListEntries; ++entry)
        // Shown in the run's language; the block stores the English entry.
        list->addItem(Caption(first + entry), QString::fromLatin1(LoadStr(first + entry)));
    return list;
}

// A label above the box it names.
void AddField(QVBoxLayout *column, QLabel *label, QWidget *field)
{
    // The buddy lets the label's shortcut letter move the focus to the field.
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
}

// The example of a link: text before, the text to click on, text after.
void AddExample(QVBoxLayout *column, QLabel *before, QLabel *link, QLabel *after)
{
    // The middle label is underlined and drawn in the palette's link colour so it looks like a
    // link; it stays a plain label.
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setForegroundRole(QPalette::Link);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(before);
    row->addWidget(link);
    row->addWidget(after);
    row->addStretch();
    column->addLayout(row);
}

QVBoxLayout *ColumnOf(QWidget *panel)
{
    // This cast holds because NewPanel gives every panel a QVBoxLayout.
    return static_cast<QVBoxLayout *>(panel->layout());
}

} // namespace

void TBlockPanels::BuildParagraphPanel()
{
    constexpr auto kind = WebBlockKind::Paragraph;
    QWidget *panel = NewPanel(kind, u"pnlPara"_s, 12);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgParagraphT"_s, tr("Paragraph"), 12), u"spdPara"_s);
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblPara"_s, ParaTitle, 12, true));
    column->addWidget(NewLabel(panel, u"lblParaDesc"_s, ParaDesc, 12, true));

    auto *text = new QPlainTextEdit(panel);
    text->setObjectName(u"txtParagraph"_s);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on instead of typing a tab character, so the tab order set below can leave the
    // box.
    text->setTabChangesFocus(true);
    AddField(column, NewLabel(panel, u"lblParaPara"_s, ParaPara, 50), text);
    // The text box takes all the spare height of the column.
    column->setStretchFactor(text, 1);
    Bind(kind, BlockField::Text, text, 50, 0);

    const Panel &p = m_panels[size_t(kind)];
    m_panels[size_t(kind)].focus = text;
    // Tab runs through the three alignment buttons and Return before reaching the text.
    SetTabOrder({p.align[0], p.align[1], p.align[2], p.ret, text});
}

void TBlockPanels::BuildLinkPanel()
{
    constexpr auto kind = WebBlockKind::Link;
    QWidget *panel = NewPanel(kind, u"pnlLink"_s, 13);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgLinkT"_s, tr("Link"), 13), u"spdLink"_s);
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblLInkDesc"_s, LinkDesc, 13, true));
    AddExample(column, NewLabel(panel, u"lblLinkEG1"_s, LinkEg1, 13),
               NewLabel(panel, u"lblLinkEG2"_s, LinkEg2, 13), NewLabel(panel, u"lblLinkEG3"_s, LinkEg3, 13));

    QLineEdit *pre = NewEdit(panel, u"txtLinkPre"_s);
    QLineEdit *url = NewEdit(panel, u"txtLinkURL"_s);
    QLineEdit *link = NewEdit(panel, u"txtLinkLink"_s);
    QLineEdit *post = NewEdit(panel, u"txtLinkPost"_s);
    AddField(column, NewLabel(panel, u"lblLinkPre"_s, LinkPre, 52), pre);
    AddField(column, NewLabel(panel, u"lblLinkURL"_s, LinkUrl, 53), url);
    AddField(column, NewLabel(panel, u"lblLinkLink"_s, LinkLink, 54), link);
    AddField(column, NewLabel(panel, u"lblLinkPost"_s, LinkPost, 55), post);
    column->addStretch();
    // Each field is bound with the same help number its label carries.
    Bind(kind, BlockField::PreText, pre, 52, 0);
    Bind(kind, BlockField::Url, url, 53, 0);
    Bind(kind, BlockField::LinkText, link, 54, 0);
    Bind(kind, BlockField::PostText, post, 55, 0);

    Panel &p = m_panels[size_t(kind)];
    // When a link block is loaded with focus, the URL box gets it, not the first box.
    p.focus = url;
    SetTabOrder({p.align[0], p.align[1], p.align[2], p.ret, pre, url, link, post});
}

void TBlockPanels::BuildImagePanel()
{
    constexpr auto kind = WebBlockKind::Image;
    QWidget *panel = NewPanel(kind, u"pnlImage"_s, 14);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgImageT"_s, tr("Image"), 14), u"spdImage"_s);
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblImg"_s, ImgTitle, 14, true));

    QLineEdit *file = NewEdit(panel, u"txtImgFileName"_s);
    auto *browse = new QToolButton(panel);
    browse->setObjectName(u"spdImgFile"_s);
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setFixedSize(kButtonSize);
    browse->setFocusPolicy(Qt::StrongFocus);
    browse->setAccessibleName(Caption(ImgFileName));
    browse->setProperty(kWhatsThisContext, 56);
    // The browse button only emits BrowsePictureRequested; the picture itself is chosen in
    // BrowsePicture.
    connect(browse, &QToolButton::clicked, this, &TBlockPanels::BrowsePictureRequested);
    QLabel *fileLabel = NewLabel(panel, u"lblImgFilename"_s, ImgFileName, 56);
    fileLabel->setBuddy(file);
    column->addWidget(fileLabel);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file);
    fileRow->addWidget(browse);
    column->addLayout(fileRow);

    QLineEdit *height = NewEdit(panel, u"txtImgHeight"_s);
    QLineEdit *width = NewEdit(panel, u"txtImgWidth"_s);
    QLabel *heightLabel = NewLabel(panel, u"lblImgHeight"_s, ImgHeight, 57);
    QLabel *widthLabel = NewLabel(panel, u"lblImgWidth"_s, ImgWidth, 57);
    heightLabel->setBuddy(height);
    widthLabel->setBuddy(width);
    height->setFixedWidth(60);
    width->setFixedWidth(60);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(heightLabel);
    sizeRow->addWidget(height);
    sizeRow->addSpacing(8);
    sizeRow->addWidget(widthLabel);
    sizeRow->addWidget(width);
    sizeRow->addStretch();
    column->addLayout(sizeRow);

    QLineEdit *alt = NewEdit(panel, u"txtImgDesc"_s);
    AddField(column, NewLabel(panel, u"lblImgAlt"_s, ImgAlt, 59), alt);
    column->addWidget(NewLabel(panel, u"lblImgLink"_s, ImgLink, 53, true));
    QLineEdit *link = NewEdit(panel, u"txtImgLink"_s);
    AddField(column, NewLabel(panel, u"lblImgURL"_s, ImgUrl, 53), link);
    column->addStretch();

    // Height and width share help number 57, as their labels do.
    Bind(kind, BlockField::FileName, file, 56, 0);
    Bind(kind, BlockField::Height, height, 57, 0);
    Bind(kind, BlockField::Width, width, 57, 0);
    Bind(kind, BlockField::AltText, alt, 59, 0);
    // The link box has no help number of its own: 0 leaves the property unset, while its label
    // keeps 53.
    Bind(kind, BlockField::LinkUrl, link, 0, 0);

    Panel &p = m_panels[size_t(kind)];
    p.focus = file;
    SetTabOrder({p.align[0], p.align[1], p.align[2], p.ret, file, browse, height, width, alt, link});
}

void TBlockPanels::BuildHeadingPanel()
{
    constexpr auto kind = WebBlockKind::Heading;
    QWidget *panel = NewPanel(kind, u"pnlHeading"_s, 15);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgHeadingT"_s, tr("Heading"), 15), u"spdHead"_s);
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblHeadDesc"_s, HeadDesc, 15, true));

    QLineEdit *text = NewEdit(panel, u"txtHeading"_s);
    // The size list shows translated captions but stores the untranslated entry in the block
    // through its item data.
    QComboBox *size = NewList(panel, u"cmbHeadSize"_s, Str::HeadingSizeFirst);
    AddField(column, NewLabel(panel, u"lblHeadHeading"_s, HeadHeading, 45), text);
    AddField(column, NewLabel(panel, u"lblHeadSize"_s, HeadSize, 44), size);
    column->addWidget(NewLabel(panel, u"lblHead2"_s, HeadHint, 15, true));
    column->addStretch();
    Bind(kind, BlockField::Text, text, 45, 0);
    Bind(kind, BlockField::Size, size, 44, 0);

    Panel &p = m_panels[size_t(kind)];
    p.focus = text;
    SetTabOrder({p.align[0], p.align[1], p.align[2], p.ret, text, size});
}

void TBlockPanels::BuildEmailPanel()
{
    constexpr auto kind = WebBlockKind::Email;
    QWidget *panel = NewPanel(kind, u"pnlEmail"_s, 16);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgEmailT"_s, tr("E-mail"), 16), u"spdEmail"_s);
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblEmailDesc"_s, EmailDesc, 16, true));
    AddExample(column, NewLabel(panel, u"lblEmailEG1"_s, EmailEg1, 16),
               NewLabel(panel, u"lblEmailEG2"_s, EmailEg2, 16), NewLabel(panel, u"lblEmailEG3"_s, EmailEg3, 16));

    QLineEdit *pre = NewEdit(panel, u"txtEmailPre"_s);
    QLineEdit *address = NewEdit(panel, u"txtEmail"_s);
    QLineEdit *link = NewEdit(panel, u"txtEmailLink"_s);
    QLineEdit *post = NewEdit(panel, u"txtEmailPost"_s);
    AddField(column, NewLabel(panel, u"lblEmailPre"_s, EmailPre, 61), pre);
    AddField(column, NewLabel(panel, u"lblEmailAddr"_s, EmailAddr, 62), address);
    AddField(column, NewLabel(panel, u"lblEmailLink"_s, EmailLink, 63), link);
    AddField(column, NewLabel(panel, u"lblEmailPost"_s, EmailPost, 64), post);
    column->addStretch();
    // Unlike the other panels, the e-mail fields also get what's-this numbers, equal to their help
    // numbers.
    Bind(kind, BlockField::PreText, pre, 61, 61);
    Bind(kind, BlockField::Address, address, 62, 62);
    Bind(kind, BlockField::LinkText, link, 63, 63);
    Bind(kind, BlockField::PostText, post, 64, 64);

    Panel &p = m_panels[size_t(kind)];
    p.focus = address;
    SetTabOrder({p.align[0], p.align[1], p.align[2], p.ret, pre, address, link, post});
}

void TBlockPanels::BuildLinePanel()
{
    constexpr auto kind = WebBlockKind::Line;
    QWidget *panel = NewPanel(kind, u"pnlLine"_s, 17);
    //: The title of the panel of a kind of block
    AddTitleRow(kind, NewTitle(panel, u"imgLineT"_s, tr("Line"), 17), QString());
    QVBoxLayout *column = ColumnOf(panel);
    column->addWidget(NewLabel(panel, u"lblLine"_s, LineTitle, 17, true));
    column->addWidget(NewLabel(panel, u"lblLineDesc1"_s, LineDesc, 17, true));

    QLineEdit *width = NewEdit(panel, u"txtLineWidth"_s);
    QComboBox *thickness = NewList(panel, u"cmbLineThick"_s, Str::LineThicknessFirst);
    AddField(column, NewLabel(panel, u"lblLineWidth"_s, LineWidth, 47, true), width);
    AddField(column, NewLabel(panel, u"lblLineThick"_s, LineThick, 48), thickness);
    column->addStretch();
    Bind(kind, BlockField::Width, width, 47, 0);
    Bind(kind, BlockField::Thickness, thickness, 48, 0);

    Panel &p = m_panels[size_t(kind)];
    p.focus = width;
    // The panel has no buttons, so the tab order holds only width and thickness.
    SetTabOrder({width, thickness});
}

void TBlockPanels::BrowsePicture(Prompter &prompter)
{
    FileRequest request;
    request.Filter = PictureChooserFilter();
    request.Folder = DataFolder::GraphicsFolder();
    // Only existing files can be chosen, and the chooser starts in the graphics folder.
    request.MustExist = true;
    const FileChoice choice = prompter.ChooseFile(request);
    // A cancelled choice, or an empty path, changes nothing.
    if (!choice.Confirmed || choice.Path.isEmpty())
        return;
    // The wait cursor is shown only around ImportPicture and is restored before any return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImportedPicture picture = ImportPicture(choice.Path, DataFolder::HtmlFolder(), prompter);
    QApplication::restoreOverrideCursor();
    // A failed or refused import leaves the boxes and the block as they were.
    if (!picture.Done)
        return;
    // Through the boxes, whose change handlers put the values into the block: one step
    // for the name and the size together.
    const std::pair<const char *, QString> fields[] = {
        {"txtImgFileName", picture.FileName}, {"txtImgHeight", picture.Height}, {"txtImgWidth", picture.Width}};
    // BeginGroup and EndGroup bracket the three field edits, so the history keeps them as one
    // Picture step for an Image block.
    if (m_history)
        m_history->BeginGroup();
    for (const auto &[name, text] : fields) {
        // The boxes are found by object name among this widget's children, and a missing one is
        // skipped. Each setText fires FieldChanged, which writes only when the current block is an
        // image.
        if (auto *box = findChild<QLineEdit *>(QLatin1String(name)))
            box->setText(text);
    }
    if (m_history)
        m_history->EndGroup(StepKind::Picture, WebBlockKind::Image);
}
