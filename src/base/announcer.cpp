/*
 * Gives each window one hidden, one-pixel widget whose accessible interface is a Notification
 * named by its last words. Say stores the words, sends a NameChanged event when accessibility is
 * active, and shows the widget again so a screen reader announces it.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification whose name is the words last said.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(TAnnouncer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const TAnnouncer *>(widget())->Words();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *AnnouncerFactory(const QString &className, QObject *object)
{
    // The widget-type check comes before the cast, so an object merely named like the class gets
    // no interface.
    if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<TAnnouncer *>(object));
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget *window)
    : QWidget(window)
{
    // The static initializer installs the factory once per process, however many windows get an
    // announcer.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

TAnnouncer *TAnnouncer::Of(QWidget *widget)
{
    QWidget *window = widget->window();
    // Only direct children of the window are searched, so the one made by an earlier call is found
    // and no second one is made.
    if (auto *found = window->findChild<TAnnouncer *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new TAnnouncer(window);
}

void TAnnouncer::Say(const QString &words)
{
    m_words = words;
    // Its name changes, and it shows anew: a screen reader speaks a notification as it
    // appears, and a client that follows the name hears it too.
    hide();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    show();
    raise();
    Q_EMIT Said(words);
}

void Announce(QWidget *from, const QString &words)
{
    // A null widget or empty words say nothing and make no announcer.
    if (from && !words.isEmpty())
        TAnnouncer::Of(from)->Say(words);
}
