#include "whatsthis.h"

#include "helpviewer.h"
#include "base/stringtable.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const char kWhatsThisContext[] = "whatsThisContext";
const char kHelpContext[] = "helpContext";

// The control a mouse event on `receiver` is about: a list's or editor's inner area
// stands for the list or editor itself.
const QWidget *Control(const QWidget *receiver)
{
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(receiver ? receiver->parentWidget() : nullptr)) {
        if (area->viewport() == receiver)
            return area;
    }
    return receiver;
}

bool OwnMenu(const QWidget *control)
{
    return control->property("whatsThisMenu").toString() == QStringLiteral("own");
}

} // namespace

TWhatsThis::TWhatsThis(QWidget *window, THelpViewer &help)
    : QObject(window)
    , m_window(window)
    , m_help(help)
    , m_popWhatsThis(new QMenu(window))
{
    setObjectName(QStringLiteral("WhatsThis"));
    m_popWhatsThis->setObjectName(QStringLiteral("popWhatsThis"));
    QAction *item = m_popWhatsThis->addAction(LoadText(5073));
    item->setObjectName(QStringLiteral("popMenWhatsThis"));
    connect(item, &QAction::triggered, this, &TWhatsThis::popMenWhatsThisClick);
    qApp->installEventFilter(this);
}

int TWhatsThis::ContextOf(const QWidget *control)
{
    control = Control(control);
    if (!control || OwnMenu(control))
        return 0;
    bool ok = false;
    const int context = control->property(kWhatsThisContext).toInt(&ok);
    return ok ? context : 0;
}

void TWhatsThis::ShowMenu(int context, const QPoint &global)
{
    m_context = context;
    m_menuPoint = global;
    m_popWhatsThis->popup(global);
}

void TWhatsThis::popMenWhatsThisClick()
{
    if (m_context == FullTopicContext)
        m_help.ShowHelpTopic(m_context);
    else
        m_help.ShowHelpPopup(m_context, m_menuPoint);
}

bool TWhatsThis::Ours(const QWidget *widget) const
{
    for (const QObject *up = widget; up; up = up->parent()) {
        if (up == m_window)
            return true;
    }
    return false;
}

bool TWhatsThis::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !Ours(widget))
        return QObject::eventFilter(watched, event);

    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && HelpKey(widget))
            return true;
        return QObject::eventFilter(watched, event);
    }

    const int context = ContextOf(widget);
    if (context <= 0)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ContextMenu) {
        // The control's own menu gives way to the what's-this menu. The mouse's menu comes
        // with the release; the keyboard's (the menu key) opens it at once.
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Keyboard)
            ShowMenu(context, menu->globalPos());
        return true;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Only a right click of its own: a release while another button still holds a drag is none.
    if (mouse->button() != Qt::RightButton || mouse->buttons() != Qt::NoButton)
        return QObject::eventFilter(watched, event);
    ShowMenu(context, mouse->globalPosition().toPoint());
    return true;
}

bool TWhatsThis::HelpKey(QWidget *focus)
{
    for (QWidget *up = focus; up; up = up->parentWidget()) {
        bool ok = false;
        const int context = up->property(kHelpContext).toInt(&ok);
        if (ok && context > 0 && !up->isWindow()) {
            m_help.ShowHelpTopic(context);
            return true;
        }
        if (up->isWindow())
            break;
    }
    // In a dialog F1 does what its Help button does; elsewhere it opens the contents.
    QWidget *window = focus->window();
    if (auto *help = window->findChild<QPushButton *>(QStringLiteral("butHelp"))) {
        help->click();
        return true;
    }
    if (window == m_window) {
        m_help.ShowContents();
        return true;
    }
    return false;
}
