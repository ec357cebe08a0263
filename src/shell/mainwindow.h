#pragma once

#include <QMainWindow>

/** The main window: one fixed-size window that walks a person through the stages. */
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    /** The size of the window's client area, which a person cannot change. */
    static constexpr QSize ClientSize{631, 433};

    explicit TfrmMain(QWidget *parent = nullptr);
};
