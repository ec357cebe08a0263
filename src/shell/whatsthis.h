#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;
class THelpViewer;

/**
 * The right-click help of the main window and its dialogs. A release of the right mouse
 * button over a control that carries a "whatsThisContext" property makes that number the
 * what's-this context and opens the menu `popWhatsThis`; its one item asks the help for the
 * topic: whole when the number is that of the style list, as a pop-up otherwise. F1 opens
 * the topic of the focused control's "helpContext" property, or does what the dialog's Help
 * button does. A control with the property "whatsThisMenu" set to "own" shows its own menu.
 */
class TWhatsThis : public QObject
{
    Q_OBJECT

public:
    /** The number whose topic opens whole rather than as a pop-up. */
    static constexpr int FullTopicContext = 31;

    TWhatsThis(QWidget *window, THelpViewer &help);

    /** The context of the control last right-clicked; 1 before the first. */
    int WhatsThisContext() const { return m_context; }
    /** Makes `context` the what's-this context and opens the menu at a point of the screen. */
    void ShowMenu(int context, const QPoint &global);
    /** The menu's "What's This?": asks the help for the what's-this context's topic. */
    void popMenWhatsThisClick();

    QMenu *popWhatsThis() const { return m_popWhatsThis; }

    /** The context a right click on `control` asks for; 0 when it offers no what's-this. */
    static int ContextOf(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** Whether `widget` belongs to the window or to one of its dialogs. */
    bool Ours(const QWidget *widget) const;
    bool HelpKey(QWidget *focus);

    QWidget *m_window;
    THelpViewer &m_help;
    QMenu *m_popWhatsThis;
    int m_context = 1;
    QPoint m_menuPoint;
};
