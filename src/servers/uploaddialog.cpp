/*
 * Runs one upload in a modal window around an UploadSession it owns. The session's status,
 * progress-range and progress signals, and the FTP client's disconnect, drive the status line and
 * bar. A single-shot timer starts the run just after the window appears, so SetPage and SetRecord
 * must be called before it fires. timInitTimer runs the session in one call and then closes the
 * window. While m_running is set, Cancel, Escape and the close button all go through
 * butCancelClick, and closeEvent releases the session and ends the dialog with m_succeeded as its
 * result.
 */
#include "uploaddialog.h"

#include "base/announcer.h"
#include "uploadsession.h"
#include "base/animation.h"
#include "base/resources.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TfrmUpload::TfrmUpload(const ServerInfo &server, const IspPreset &preset, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_server(server)
    , m_session(new UploadSession(m_server, preset, &prompter, this))
{
    FormCreate();
}

TfrmUpload::~TfrmUpload() = default;

void TfrmUpload::FormCreate()
{
    setObjectName(QStringLiteral("frmUpload"));
    setModal(true);
    setFont(QFont(QStringLiteral("Arial")));
    setWindowTitle(tr("Uploading Files to Web Server"));

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Splash"))).scaled(240, 90));
    auto *lblUpProgress = new QLabel(tr("Upload Progress:"), this);
    lblUpProgress->setObjectName(QStringLiteral("lblUpProgress"));
    m_pbProgress = new QProgressBar(this);
    m_pbProgress->setAccessibleName(tr("Upload progress"));
    m_pbProgress->setObjectName(QStringLiteral("pbProgress"));
    // A range of 0 to 1 at 0 shows an empty bar until ProgressRange brings the real count, which
    // is the pictures plus one for the page.
    m_pbProgress->setRange(0, 1);
    m_pbProgress->setValue(0);
    //: The label before the upload window's status line
    auto *lblUpFTPStat = new QLabel(tr("FTP Status:"), this);
    lblUpFTPStat->setObjectName(QStringLiteral("lblUpFTPStat"));
    m_lblFTPStatus = new QLabel(this);
    m_lblFTPStatus->setObjectName(QStringLiteral("lblFTPStatus"));
    lblUpFTPStat->setBuddy(m_lblFTPStatus);
    m_lblFTPStatus->setMinimumWidth(300);
    //: The upload window's button: stops the upload
    m_butCancel = new QPushButton(tr("&Cancel"), this);
    m_butCancel->setObjectName(QStringLiteral("butCancel"));
    connect(m_butCancel, &QPushButton::clicked, this, &TfrmUpload::butCancelClick);

    auto *layout = new QGridLayout(this);
    layout->addWidget(imgLogo, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(lblUpProgress, 1, 0);
    layout->addWidget(m_pbProgress, 1, 1);
    layout->addWidget(lblUpFTPStat, 2, 0);
    layout->addWidget(m_lblFTPStatus, 2, 1);
    layout->addWidget(m_butCancel, 3, 0, 1, 2, Qt::AlignCenter);

    connect(m_session, &UploadSession::StatusChanged, this,
            [this](const QString &status) {
                m_lblFTPStatus->setText(QLatin1Char(' ') + status);
                Announce(this, status);
            });
    // Each new range also puts the bar back to zero, so a run's count always starts from empty.
    connect(m_session, &UploadSession::ProgressRange, this, [this](int maximum) {
        m_pbProgress->setRange(0, maximum);
        m_pbProgress->setValue(0);
    });
    connect(m_session, &UploadSession::ProgressChanged, m_pbProgress, &QProgressBar::setValue);
    connect(&m_session->Ftp(), &FtpClient::OnDisconnect, this,
            [this] { m_lblFTPStatus->setText(QLatin1Char(' ') + tr("Disconnected from Web Server.")); });

    // The run starts once, a moment after the window shows.
    m_timInit = new QTimer(this);
    m_timInit->setObjectName(QStringLiteral("timInit"));
    m_timInit->setSingleShot(true);
    m_timInit->setInterval(Animation::Interval(100));
    connect(m_timInit, &QTimer::timeout, this, &TfrmUpload::timInitTimer);
    m_timInit->start();
}

void TfrmUpload::SetPage(const QString &htmlFolder, const QString &documentFile, const ReferencedFileList &files)
{
    m_session->HtmlFolder = htmlFolder;
    m_session->DocumentFile = documentFile;
    m_session->Files = files;
}

void TfrmUpload::SetRecord(const QString &recordFile, bool sendAll)
{
    m_session->RecordFile = recordFile;
    m_session->SendAll = sendAll;
}

QString TfrmUpload::StatusText() const
{
    return m_lblFTPStatus->text();
}

void TfrmUpload::timInitTimer()
{
    m_timInit->stop();
    // m_running is set only around Run, so a cancel or close arriving during the run becomes a
    // cancel, while one arriving after it closes the window normally.
    m_running = true;
    m_session->Run();
    m_running = false;
    // A run cancelled partway counts as failed even if the session reports success.
    m_succeeded = m_session->UploadSucceeded() && !m_cancelled;
    close();
}

void TfrmUpload::butCancelClick()
{
    // Every file is there already; only the goodbye and the check of the web address are
    // left. The check is called off; the upload's outcome stands.
    if (m_running && m_session->TransfersDone()) {
        m_session->Cancel();
        return;
    }
    // m_cancelled must be set before close(): closeEvent sees it and lets the window close,
    // instead of calling back into this method without end.
    m_cancelled = true;
    m_succeeded = false;
    m_session->Cancel();
    close();
}

void TfrmUpload::reject()
{
    // Escape and the title bar's close button cancel a run in progress.
    if (m_running && !m_cancelled)
        butCancelClick();
    else
        QDialog::reject();
}

void TfrmUpload::closeEvent(QCloseEvent *event)
{
    // While the run is going, closing is turned into a cancel and ignored. After the transfers are
    // done, butCancelClick only stops the address check, so the window stays open until Run
    // returns and timInitTimer closes it again.
    if (m_running && !m_cancelled) {
        butCancelClick();
        event->ignore();
        return;
    }
    m_timInit->stop();
    m_session->Close();
    QDialog::closeEvent(event);
    // done() makes exec() return Accepted only when the upload succeeded and was not cancelled.
    done(m_succeeded ? Accepted : Rejected);
}
