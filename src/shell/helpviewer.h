#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class HelpBook;
class THelpWindow;
class QWidget;

/** What the help was asked for; the numbers are those of the classic help commands. */
enum class HelpCommand
{
    Context = 1,      // a topic, shown whole in the help window
    Contents = 3,     // the contents
    ContextPopup = 8, // a topic's short text in a pop-up beside the mouse
};

/**
 * The program's help viewer: shows the contents and topics in the help window and pop-up
 * topics as what's-this texts. Every request is announced through `Requested` before it is
 * shown, and the last one is kept.
 */
class THelpViewer : public QObject
{
    Q_OBJECT

public:
    explicit THelpViewer(const HelpBook &book, QObject *parent = nullptr);
    ~THelpViewer() override;

    void ShowContents();
    /** The topic of a context number, whole, in the help window. */
    void ShowHelpTopic(int context);
    /** The topic of a context number as a pop-up text at a point of the screen. */
    void ShowHelpPopup(int context, const QPoint &global);

    /** The help window, created on first use. */
    THelpWindow *Window();
    /** The text of the last pop-up shown. */
    QString LastPopupHtml() const { return m_lastPopup; }
    HelpCommand LastCommand() const { return m_lastCommand; }
    int LastContext() const { return m_lastContext; }

Q_SIGNALS:
    /** The help was asked for a page; `context` is 0 for the contents. */
    void Requested(HelpCommand command, int context);

private:
    /** Brings the window up so that a person can use it even while a dialog waits for an answer. */
    void Raise();

    const HelpBook &m_book;
    QPointer<THelpWindow> m_window;
    QString m_lastPopup;
    HelpCommand m_lastCommand = HelpCommand::Contents;
    int m_lastContext = 0;
};
