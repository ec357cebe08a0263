#pragma once

#include <QApplication>

/**
 * The program's application object. Its one addition is the program-wide exception
 * handler: whatever an event handler of any window throws is dropped where the event was
 * delivered, without a message, and the program goes on with the next event.
 */
class TPavletApplication : public QApplication
{
    Q_OBJECT

public:
    TPavletApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
