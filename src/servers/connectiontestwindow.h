#pragma once

#include "connectiontest.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

/**
 * The server wizard's "Test Connection" window: the test's steps as they go, then its
 * outcome in a beginner's words, with the server's own reply behind "Details". Cancel stops
 * a test that runs; Close ends the window once it is done.
 */
class TfrmConnectionTest : public QDialog
{
    Q_OBJECT

public:
    TfrmConnectionTest(const ServerInfo &server, Prompter &prompter, QWidget *parent = nullptr);

    /** Whether the test has ended, and how. */
    bool Done() const { return m_done; }
    ConnectionTest::Outcome Outcome() const { return m_test->Result(); }
    QString ResultText() const;

protected:
    void reject() override;

private:
    void RunTest();

    ConnectionTest *m_test;
    QListWidget *m_lstSteps;
    QLabel *m_lblResult;
    QPushButton *m_butDetails;
    QPlainTextEdit *m_memDetail;
    QPushButton *m_butClose;
    bool m_running = false;
    bool m_done = false;
};
