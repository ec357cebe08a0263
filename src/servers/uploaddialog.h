#pragma once

#include "serverinfo.h"
#include "html/referencedfiles.h"

#include <QDialog>

class Prompter;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class UploadSession;

/**
 * The upload window: sends the page and its pictures to one server, showing each step in
 * its status line and the files sent on its progress bar. It starts by itself a moment
 * after it opens and closes when the run is over; UploadSucceeded() then tells the outcome.
 */
class TfrmUpload : public QDialog
{
    Q_OBJECT

public:
    /** `server` is copied: the window works on its own. */
    TfrmUpload(const ServerInfo &server, const IspPreset &preset, Prompter &prompter, QWidget *parent = nullptr);
    ~TfrmUpload() override;

    /** What to send: set before the window is shown. */
    void SetPage(const QString &htmlFolder, const QString &documentFile, const ReferencedFileList &files);
    /** Keeps the record of what arrived in `recordFile`; with `sendAll` unchanged files are sent too. */
    void SetRecord(const QString &recordFile, bool sendAll);

    bool UploadSucceeded() const { return m_succeeded; }
    bool Cancelled() const { return m_cancelled; }
    /** The status line as shown, with its leading space. */
    QString StatusText() const;
    UploadSession &Session() const { return *m_session; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void FormCreate();
    void timInitTimer();
    void butCancelClick();

    ServerInfo m_server;
    UploadSession *m_session;
    QLabel *m_lblFTPStatus = nullptr;
    QProgressBar *m_pbProgress = nullptr;
    QPushButton *m_butCancel = nullptr;
    QTimer *m_timInit = nullptr;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_succeeded = false;
};
