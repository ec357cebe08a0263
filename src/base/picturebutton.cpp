/*
 * Makes a QLabel picture usable without a mouse. TPictureButton takes strong focus, presses on
 * plain Space, Return or Enter, and draws the style's focus frame while focused. Press runs Action
 * when it is set; otherwise it sends the label a left press and release so its existing mouse
 * handlers run. The constructor installs an accessibility factory once per process, which gives
 * each TPictureButton an interface whose press action calls Press later from the event loop.
 */
#include "picturebutton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>

namespace {

/** The picture as assistive technology sees it: a push button that presses. */
class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // A picture without a name of its own is named by its hint.
        if (t == QAccessible::Name && text.isEmpty())
            text = widget()->toolTip();
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action is offered only while the picture is enabled.
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // After the call has returned: a press may open a window that waits for its answer.
        QPointer<QWidget> picture(widget());
        // Using the QPointer as context drops the call when the picture is destroyed before the
        // timer fires; whether it is enabled is checked again at that moment.
        QTimer::singleShot(0, picture, [picture] {
            if (auto *button = qobject_cast<TPictureButton *>(picture.data()); button && button->isEnabled())
                button->Press();
        });
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *PictureButtonFactory(const QString &className, QObject *object)
{
    // Returning nullptr leaves every other class to Qt's other factories.
    if (className == QLatin1String("TPictureButton") && object && object->isWidgetType())
        return new PictureButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void DrawFocusFrame(QWidget *widget, int inset)
{
    QPainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // With inset 1, a 100×40 widget gets a frame at (1,1) of 98×36 pixels.
    option.rect = widget->rect().adjusted(inset, inset, -inset, -inset);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

TPictureButton::TPictureButton(QWidget *parent)
    : QLabel(parent)
{
    // The static's initializer runs only for the first button built, so the factory is installed
    // once.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PictureButtonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setFocusPolicy(Qt::StrongFocus);
}

void TPictureButton::Press()
{
    if (Action) {
        Action();
        return;
    }
    // The picture's click handlers watch its mouse events: the same press and release, in its middle.
    const QPointF middle = QRectF(rect()).center();
    const QPointF global = mapToGlobal(middle);
    QPointer<TPictureButton> self(this);
    QMouseEvent down(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &down);
    // A handler may delete the button during the press; the release is then not sent.
    if (!self)
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &up);
}

void TPictureButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is ignored so keypad Enter counts; any other modifier, or a held key's
    // repeats, falls through to QLabel.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && !event->isAutoRepeat()
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        Press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TPictureButton::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // Repaints so the focus frame appears or disappears.
    update();
}

void TPictureButton::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void TPictureButton::paintEvent(QPaintEvent *event)
{
    // The frame is drawn after the picture so it lies on top.
    QLabel::paintEvent(event);
    if (hasFocus())
        DrawFocusFrame(this, 1);
}
