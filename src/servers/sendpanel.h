#pragma once

#include "serverinfo.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;

/** The Send stage: the server to upload to, the files that go, and the logo option. */
class TSendPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TSendPanel(QWidget *parent = nullptr);

    /** Fills the server box with the servers that have a name and selects `last` when it is there. */
    void FillServerBox(const ServerList &servers, const QByteArray &last);
    void SetFiles(const QStringList &files);
    void SetLogo(bool on);
    /** The page to upload flashes every half second until the stage changes. */
    void StartFlashing();
    void StopFlashing();
    bool Flashing() const;

    /** The page folds into a plane and flies into the web; UploadAnimationDone follows. */
    void StartUploadAnimation();
    bool UploadAnimating() const;
    /** The page to click, hidden while it flies and after it has gone up. */
    void ShowUploadPage(bool show);
    QLabel *imgUpload() const { return m_imgUpload; }
    QLabel *imgWebBack() const { return m_imgWebBack; }

    QComboBox *cmbServers() const { return m_cmbServers; }
    QListWidget *lstFiles() const { return m_lstFiles; }
    QCheckBox *chkLogo() const { return m_chkLogo; }

Q_SIGNALS:
    void ServerChosen(const QByteArray &description);
    void LogoToggled(bool on);
    void EditServersRequested();
    void UploadClicked();
    /** Each frame of the upload animation, with its step (0 to 9). */
    void UploadStepped(int step);
    void UploadAnimationDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_cmbServers;
    QListWidget *m_lstFiles;
    QCheckBox *m_chkLogo;
    QLabel *m_imgUpload;
    QTimer *m_timFlashPage;
    bool m_flashPhase = true;
    QLabel *m_imgWebBack;
    QTimer *m_timUpload;
    int m_uploadStep = 0;

    void timUploadTimer();
};
