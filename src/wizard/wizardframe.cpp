/*
 * Builds the frame that the list wizards share: a stack of pages with the choice page first, then
 * the wizard's own pages, then the list page, plus a row of Help, Back, Next, Finish and Cancel
 * buttons. The constructor makes the choice page and the buttons. The subclass must then call
 * AddPages, which builds the list page and gives the window its layout; until then the dialog has
 * no layout at all. NextButtClick and BackButtClick reset which buttons and hints are visible,
 * handle the choice and list pages themselves, and hand any other page to the subclass's NextFrom
 * or BackFrom. m_mode, set by the radio buttons, decides where Next from the choice page and Back
 * from the first page lead; m_changed decides whether Finish asks to save.
 */
#include "wizardframe.h"

#include "base/prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TWizardFrame::TWizardFrame(const Words &words, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
{
    setObjectName(QLatin1String(words.Name));
    setWindowTitle(words.Title);
    // The help context is kept as a dynamic property named "helpContext", not as a member, so it
    // is read by that name.
    setProperty("helpContext", words.HelpContext);
    setModal(true);

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // The welcome page and the choice of what to do.
    m_choicePage = new QWidget;
    m_choicePage->setObjectName(QStringLiteral("tab1"));
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgWizard"));
    picture->setFixedSize(120, 200);
    // The gradient runs top to bottom, from words.PictureTop to #00C0C0, so PictureTop must be a
    // colour that the style sheet syntax accepts.
    picture->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                          "stop:1 #00C0C0);")
                               .arg(words.PictureTop));
    auto *text = new QVBoxLayout;
    for (const auto &[name, paragraph] : words.Introduction)
        text->addWidget(Label(name, paragraph));
    // Choices is indexed by the mode's value, so its three entries must come in Add, Modify,
    // Delete order to match the enum's 0, 1 and 2.
    for (int mode : {Add, Modify, Delete}) {
        auto *choice = new QRadioButton(words.Choices[mode].second);
        choice->setObjectName(QLatin1String(words.Choices[mode].first));
        // Add starts checked, which matches m_mode's default of Add, so Next works even if no
        // choice is clicked.
        choice->setChecked(mode == Add);
        // Chosen by a click, an arrow key or assistive technology's toggle alike.
        connect(choice, &QRadioButton::toggled, this, [this, mode](bool on) {
            // toggled fires for the button being unchecked as well; only the button being turned
            // on sets the mode.
            if (on)
                m_mode = mode;
        });
        text->addWidget(choice);
    }
    text->addStretch();
    auto *layout = new QHBoxLayout(m_choicePage);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    // The choice page becomes index 0 of the stack, ahead of everything AddPages adds.
    m_pages->addWidget(m_choicePage);

    //: A wizard's button; "&>" marks the key that presses it
    m_nextButt = Button("NextButt", tr("Next >&>"));
    //: A wizard's button
    m_backButt = Button("BackButt", tr("&<< Back"));
    //: A wizard's button
    m_finishButt = Button("FinishButt", tr("&Finish"));
    //: A wizard's button
    m_cancelButt = Button("CancelButt", tr("&Cancel"));
    //: A wizard's button
    m_butHelp = Button("butHelp", tr("&Help"));
    connect(m_nextButt, &QPushButton::clicked, this, &TWizardFrame::NextButtClick);
    connect(m_backButt, &QPushButton::clicked, this, &TWizardFrame::BackButtClick);
    connect(m_finishButt, &QPushButton::clicked, this, [this] { Finish(); });
    // Cancel rejects the dialog straight away; it does not ask about unsaved changes, unlike
    // Finish.
    connect(m_cancelButt, &QPushButton::clicked, this, &QDialog::reject);
    // The topic is copied into the lambda, so the words passed to the constructor need not outlive
    // it.
    connect(m_butHelp, &QPushButton::clicked, this, [this, topic = words.HelpTopic] { Q_EMIT HelpRequested(topic); });
    // Enter presses Next until ShowFinish makes Finish the default button.
    m_nextButt->setDefault(true);
}

QLabel *TWizardFrame::Label(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QPushButton *TWizardFrame::Button(const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

void TWizardFrame::AddPages(const QList<QWidget *> &pages, const ListWords &words)
{
    // The list, for choosing the entry to modify, and for deleting and moving.
    m_listPage = new QWidget;
    m_listPage->setObjectName(QLatin1String(words.PageName));
    m_list = new QListWidget;
    m_list->setObjectName(QLatin1String(words.ListName));
    // currentRowChanged sends -1 when the list has no current item, for example after it is
    // emptied; that value is filtered out so ItemChosen only ever gets a real row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ItemChosen(row);
    });
    auto *spbUp = Button("spbUp", QStringLiteral("\u25B2"));
    auto *spbDown = Button("spbDown", QStringLiteral("\u25BC"));
    connect(spbUp, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // Up does nothing on the first row or when no row is current (-1).
        if (row > 0)
            MoveItem(row, row - 1);
    });
    connect(spbDown, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // Down does nothing on the last row: with 3 entries, row 2 gives row + 1 = 3, which is not
        // below the count.
        if (row >= 0 && row + 1 < m_list->count())
            MoveItem(row, row + 1);
    });
    //: A button of a wizard's list page: deletes the selected entry
    m_butDelete = Button("butDelete", tr("&Delete"));
    connect(m_butDelete, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        if (row >= 0 && row < m_list->count())
            DeleteItem(row);
    });
    // A Named with a null name gives no label, so m_modifyHeader and m_deleteHeader may stay null;
    // ShowListFor and BackButtClick check for that.
    const auto header = [](const Named &named) { return named.first ? Label(named.first, named.second) : nullptr; };
    // The assignments inside the array keep the two headers that get toggled, while the array
    // itself gives their order in the layout.
    QLabel *const headers[] = {header(words.Header), m_modifyHeader = header(words.ModifyHeader),
                               m_deleteHeader = header(words.DeleteHeader)};
    m_lblModify = Label("lblModify", words.ModifyHint);
    //: FINISH is the wizard's Finish button
    m_lblDelete = Label("lblDelete", tr("Click FINISH to return to Pavlet Express."));
    auto *side = new QVBoxLayout;
    side->addWidget(spbUp);
    side->addWidget(spbDown);
    side->addStretch();
    side->addWidget(m_butDelete);
    auto *grid = new QGridLayout(m_listPage);
    int row = 0;
    // Rows are counted only for labels that exist. With just Header present, the list goes on row
    // 1, the modify hint on row 2 and the delete hint on row 3.
    for (QLabel *label : headers) {
        if (label)
            grid->addWidget(label, row++, 0, 1, 2);
    }
    grid->addWidget(m_list, row, 0);
    grid->addLayout(side, row++, 1);
    grid->addWidget(m_lblModify, row++, 0, 1, 2);
    grid->addWidget(m_lblDelete, row, 0, 1, 2);

    // value(0) is null when pages is empty, so the first-page rule in BackButtClick then never
    // matches.
    m_firstPage = pages.value(0);
    for (QWidget *page : pages)
        m_pages->addWidget(page);
    m_pages->addWidget(m_listPage);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_butHelp);
    buttons->addStretch();
    buttons->addWidget(m_backButt);
    buttons->addWidget(m_nextButt);
    buttons->addWidget(m_finishButt);
    buttons->addWidget(m_cancelButt);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // The window gets a fixed size of 540 by 420 once it is laid out, so it cannot be resized.
    setFixedSize(540, 420);

    // Adding, on the first page.
    m_pages->setCurrentWidget(m_choicePage);
    // The choice page starts with Back disabled, Finish hidden and both list hints hidden.
    m_backButt->setEnabled(false);
    m_finishButt->hide();
    m_lblModify->hide();
    m_lblDelete->hide();
}

bool TWizardFrame::NextShown() const
{
    // isVisible is also false while the dialog itself is not yet shown, not only after Next was
    // hidden.
    return m_nextButt->isVisible();
}

void TWizardFrame::ShowFinish()
{
    m_nextButt->hide();
    m_finishButt->show();
    // Finish takes Next's place and becomes the default button, so Enter now finishes.
    m_finishButt->setDefault(true);
}

void TWizardFrame::ShowListFor(int mode)
{
    // Deleting is done on this page; modifying goes on with Next.
    const bool deleting = mode == Delete;
    m_butDelete->setVisible(deleting);
    m_lblModify->setVisible(!deleting);
    m_lblDelete->setVisible(deleting);
    // The optional headers are toggled only when they exist.
    if (m_modifyHeader)
        m_modifyHeader->setVisible(!deleting);
    if (m_deleteHeader)
        m_deleteHeader->setVisible(deleting);
    m_pages->setCurrentWidget(m_listPage);
}

void TWizardFrame::NextButtClick()
{
    // Leaving the choice page always leaves something to go back to.
    m_backButt->setEnabled(true);
    m_nextButt->show();
    m_finishButt->hide();
    // The delete button and both hints are reset here first; ShowListFor and the subclass then
    // show only what their page needs. For Modify, for example, ShowListFor hides the delete
    // button again.
    m_butDelete->show();
    m_lblModify->hide();
    m_lblDelete->hide();
    QWidget *page = m_pages->currentWidget();
    // Every page except the choice page, the list page included, goes to the subclass.
    if (page != m_choicePage) {
        NextFrom(page);
        return;
    }
    switch (m_mode) {
    case Add:
        StartAdding();
        break;
    case Modify:
        ShowListFor(Modify);
        break;
    case Delete:
        ShowListFor(Delete);
        // Deleting happens on the list page itself, so Finish replaces Next at once.
        ShowFinish();
        break;
    }
}

void TWizardFrame::BackButtClick()
{
    m_nextButt->show();
    for (QWidget *hidden : {m_finishButt, m_butDelete})
        hidden->hide();
    // The headers are hidden too; ShowListFor shows the right one again whenever Back returns to
    // the list.
    for (QLabel *hidden : {m_lblModify, m_lblDelete, m_deleteHeader, m_modifyHeader}) {
        if (hidden)
            hidden->hide();
    }
    QWidget *page = m_pages->currentWidget();
    // From the list page, Back always returns to the choice page, whatever the mode.
    if (page == m_listPage)
        m_pages->setCurrentWidget(m_choicePage);
    else if (page == m_firstPage && m_mode == Modify)
        ShowListFor(Modify);
    else if (page == m_firstPage)
        m_pages->setCurrentWidget(m_choicePage);
    else
        BackFrom(page);
    // Back is disabled whenever this step lands on the choice page.
    if (m_pages->currentWidget() == m_choicePage)
        m_backButt->setEnabled(false);
}

bool TWizardFrame::AskToSaveAndClose(const QString &title, const QString &question,
                                     const std::function<bool(QString &error)> &save)
{
    // With no changes there is no question; this counts as No, so the wizard closes without
    // calling save.
    const int answer = m_changed ? m_prompter.Question(title, question, MessageButtons::YesNoCancel) : Answer::No;
    // Cancel leaves the wizard open and returns false to Finish.
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        QString error;
        if (!save(error)) {
            // Nothing is lost: the wizard stays open with its changes.
            m_prompter.Message(MessageKind::Error, error, MessageButtons::Ok);
            return false;
        }
    }
    // Reached after a successful save on Yes, or on No; the dialog closes as accepted either way.
    accept();
    return true;
}
