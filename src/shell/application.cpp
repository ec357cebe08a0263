#include "application.h"

TPavletApplication::TPavletApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TPavletApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An exception must never unwind into the event loop: the event counts as not
        // handled, and the loop carries on with the next one.
        return false;
    }
}
