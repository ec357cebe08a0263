#include "helpviewer.h"

#include "helpbook.h"
#include "helpwindow.h"

#include <QApplication>
#include <QEvent>
#include <QWhatsThis>
#include <QWidget>

namespace {

// Takes the help window back from a dialog when the dialog goes, so that it outlives it.
class WindowKeeper : public QObject
{
public:
    WindowKeeper(QWidget *dialog, THelpWindow *window)
        : QObject(dialog)
        , m_window(window)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_window && m_window->parent() == watched) {
            const bool shown = m_window->isVisible();
            const QRect where = m_window->geometry();
            m_window->setParent(nullptr, Qt::Window);
            m_window->setGeometry(where);
            if (shown)
                m_window->show();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<THelpWindow> m_window;
};

} // namespace

THelpViewer::THelpViewer(const HelpBook &book, QObject *parent)
    : QObject(parent)
    , m_book(book)
{
}

THelpViewer::~THelpViewer()
{
    delete m_window;
}

THelpWindow *THelpViewer::Window()
{
    if (!m_window)
        m_window = new THelpWindow(m_book);
    return m_window;
}

void THelpViewer::Raise()
{
    THelpWindow *window = Window();
    // While a dialog waits for an answer every other window is closed to the mouse and the
    // keys; the help window then stands on that dialog until it closes.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window && window->parentWidget() != modal) {
        const QRect where = window->geometry();
        window->setParent(modal, Qt::Window);
        window->setGeometry(where);
        new WindowKeeper(modal, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void THelpViewer::ShowContents()
{
    m_lastCommand = HelpCommand::Contents;
    m_lastContext = 0;
    Q_EMIT Requested(HelpCommand::Contents, 0);
    Window()->ShowContents();
    Raise();
}

void THelpViewer::ShowHelpTopic(int context)
{
    m_lastCommand = HelpCommand::Context;
    m_lastContext = context;
    Q_EMIT Requested(HelpCommand::Context, context);
    const HelpTopic *topic = m_book.ByContext(context);
    if (topic)
        Window()->ShowTopic(topic->Id);
    else
        Window()->ShowContents(); // a number the help does not know: the person can look around from there
    Raise();
}

void THelpViewer::ShowHelpPopup(int context, const QPoint &global)
{
    m_lastCommand = HelpCommand::ContextPopup;
    m_lastContext = context;
    Q_EMIT Requested(HelpCommand::ContextPopup, context);
    const HelpTopic *topic = m_book.ByContext(context);
    m_lastPopup = topic ? m_book.PopupHtml(*topic)
                        : QStringLiteral("<p>%1</p>").arg(tr("There is no help for this item.").toHtmlEscaped());
    QWhatsThis::showText(global, m_lastPopup);
}
