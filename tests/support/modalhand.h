#pragma once

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

/**
 * A person's hand on the program's modal windows. While a modal window runs its own event
 * loop the test's code stands still, so what a person does there is done from a timer: every
 * few milliseconds each visible top-level window is handed to the actions given for its class.
 */
class ModalHand
{
public:
    ModalHand()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                for (const auto &act : m_actions)
                    act(widget);
            }
        });
        m_timer.start();
    }
    ModalHand(const ModalHand &) = delete;
    ModalHand &operator=(const ModalHand &) = delete;

    /** `act` is called with each visible window of class `Window`, on every tick while it shows. */
    template<typename Window>
    void On(std::function<void(Window &)> act)
    {
        m_actions.append([act = std::move(act)](QWidget *widget) {
            if (auto *window = qobject_cast<Window *>(widget))
                act(*window);
        });
    }

private:
    QTimer m_timer;
    QList<std::function<void(QWidget *)>> m_actions;
};
