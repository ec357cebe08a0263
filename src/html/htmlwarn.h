#pragma once

#include "base/prompter.h"

#include <QDialog>

class QCheckBox;

/**
 * The HTML change alert: warns that hand edits of the HTML are lost on going back to Build
 * and are not kept in the document, and asks whether to go on.
 */
class TfrmHTMLWarn : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHTMLWarn(QWidget *parent = nullptr);

    /** Answer::Yes or Answer::No; No until a button is pressed. */
    int Reply() const { return m_reply; }
    /** Whether "Don't show this screen again." is ticked. */
    bool DontShowAgain() const;

private:
    void Answered(int reply);

    QCheckBox *m_chkHTML = nullptr;
    int m_reply = Answer::No;
};
