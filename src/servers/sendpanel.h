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

    QComboBox *cmbServers() const { return m_cmbServers; }
    QListWidget *lstFiles() const { return m_lstFiles; }
    QCheckBox *chkLogo() const { return m_chkLogo; }

Q_SIGNALS:
    void ServerChosen(const QByteArray &description);
    void LogoToggled(bool on);
    void EditServersRequested();

private:
    QComboBox *m_cmbServers;
    QListWidget *m_lstFiles;
    QCheckBox *m_chkLogo;
    QLabel *m_imgUpload;
    QTimer *m_timFlashPage;
    bool m_flashPhase = true;
};
