#pragma once

#include <QDialog>

class QCheckBox;

/** The save advice: how to name a first page so that it becomes the site's front page. */
class TfrmSaveInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSaveInfo(QWidget *parent = nullptr);

    /** Whether "Don't show this screen again." is ticked. */
    bool DontShowAgain() const;

Q_SIGNALS:
    /** The link to the tutorial on links was clicked (help topic 102). */
    void TutorialRequested(int helpContext);

private:
    QCheckBox *m_chkShow = nullptr;
};
