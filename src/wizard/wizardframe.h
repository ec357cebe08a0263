#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class Prompter;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

/**
 * What the list wizards share: a choice page (add, modify or delete, beside the wizard's
 * picture), the wizard's own pages, a list page for choosing, moving and deleting entries,
 * and the Help, Back, Next, Finish and Cancel buttons with their showing and enabling.
 *
 * A wizard builds its own pages after this constructor, hands them to AddPages and answers
 * the steps below; it keeps its own copy of the list and the entry being edited.
 */
class TWizardFrame : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Add = 0, Modify = 1, Delete = 2 };

    /** A control's object name and its words. */
    using Named = std::pair<const char *, QString>;

    /** What sets one wizard's frame apart. */
    struct Words
    {
        const char *Name = nullptr; // the window's object name
        QString Title;
        int HelpContext = 0; // the window's
        int HelpTopic = 0;   // what the Help button asks for
        QString PictureTop;  // the picture's colour at the top; it fades to cyan below
        QList<Named> Introduction; // the choice page's paragraphs, top down
        Named Choices[3];          // the Add, Modify and Delete buttons
    };

    /** The list page: its names, the words above the list and the hint under it. */
    struct ListWords
    {
        const char *PageName = nullptr;
        const char *ListName = nullptr;
        // Above the list, top down; a label without a name is left out.
        Named Header = {};       // always
        Named ModifyHeader = {}; // while an entry is chosen for modifying
        Named DeleteHeader = {}; // while entries are deleted
        QString ModifyHint; // under the list while an entry is chosen for modifying
    };

Q_SIGNALS:
    /** "Help" was pressed: the topic to show. */
    void HelpRequested(int helpContext);

protected:
    TWizardFrame(const Words &words, Prompter &prompter, QWidget *parent);

    /** A word-wrapped label and a button, named for finding. */
    static QLabel *Label(const char *name, const QString &text);
    static QPushButton *Button(const char *name, const QString &caption);

    /**
     * Puts the wizard's own pages after the choice page and the list page after them, and
     * lays the window out on the choice page. Back from the first of `pages` leads to the
     * list while modifying, else to the choice page.
     */
    void AddPages(const QList<QWidget *> &pages, const ListWords &words);

    QStackedWidget *Pages() const { return m_pages; }
    QListWidget *List() const { return m_list; }
    QWidget *ListPage() const { return m_listPage; }
    bool NextShown() const;
    /** What Next does, as if pressed. */
    void NextButtClick();
    /** The last page: Finish in the place of Next. */
    void ShowFinish();
    /** The list page with its words and buttons for modifying or for deleting. */
    void ShowListFor(int mode);

    /**
     * Finish's question, once the list changed: whether to keep it. On Yes `save` writes
     * it, or says why it could not. Closes the wizard unless the person answers Cancel or
     * the list could not be saved; true when it closed.
     */
    bool AskToSaveAndClose(const QString &title, const QString &question,
                           const std::function<bool(QString &error)> &save);

    /** Next on the choice page with Add chosen. */
    virtual void StartAdding() = 0;
    /** Next on one of the wizard's own pages or the list page. */
    virtual void NextFrom(QWidget *page) = 0;
    /** Back on one of the wizard's own pages after the first. */
    virtual void BackFrom(QWidget *) {}
    virtual void Finish() = 0;
    /** An entry was chosen in the list. */
    virtual void ItemChosen(int row) = 0;
    /** The entry at `row` swaps places with its neighbour at `other`, up or down. */
    virtual void MoveItem(int row, int other) = 0;
    virtual void DeleteItem(int row) = 0;

    Prompter &m_prompter;
    int m_mode = Add;
    bool m_changed = false;

private:
    void BackButtClick();

    QStackedWidget *m_pages = nullptr;
    QWidget *m_choicePage = nullptr;
    QWidget *m_firstPage = nullptr;
    QWidget *m_listPage = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_modifyHeader = nullptr;
    QLabel *m_deleteHeader = nullptr;
    QLabel *m_lblModify = nullptr;
    QLabel *m_lblDelete = nullptr;
    QPushButton *m_butDelete = nullptr;
    QPushButton *m_butHelp = nullptr;
    QPushButton *m_nextButt = nullptr;
    QPushButton *m_backButt = nullptr;
    QPushButton *m_finishButt = nullptr;
    QPushButton *m_cancelButt = nullptr;
};
