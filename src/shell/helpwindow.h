#pragma once

#include <QStringList>
#include <QWidget>

class HelpBook;
struct HelpTopic;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QUrl;

/**
 * The help window: the contents (or the topics a search found) on the left, the topic on
 * the right, with links between topics, Back and a search box. One window serves the
 * whole program; it is not modal.
 */
class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit THelpWindow(const HelpBook &book, QWidget *parent = nullptr);

    /** Shows the contents page. */
    void ShowContents();
    /** Shows a topic; false when the book has no topic of that name. */
    bool ShowTopic(const QString &id);
    /** Goes back to the page shown before the current one; false when there is none. */
    bool Back();
    /** Lists the topics that hold every word of `words`; an empty search shows the contents list. */
    void Search(const QString &words);

    /** The name of the topic shown, empty while the contents page shows. */
    QString CurrentTopic() const { return m_current; }
    /** The topics the search found, by name, in the order listed. */
    QStringList SearchResults() const;
    QTextBrowser *txtTopic() const { return m_txtTopic; }

Q_SIGNALS:
    /** The page on the right changed: a topic's name, or empty for the contents. */
    void PageShown(const QString &id);

private:
    void Show(const QString &id, bool remember);
    void LinkClicked(const QUrl &url);
    void FillContents();

    const HelpBook &m_book;
    QLineEdit *m_txtSearch;
    QTreeWidget *m_tvContents;
    QListWidget *m_lstFound;
    QTextBrowser *m_txtTopic;
    QPushButton *m_btnBack;
    QString m_current;
    bool m_hasPage = false;
    QStringList m_history; // the pages shown before the current one; "" is the contents
};
