#include "sendpanel.h"

#include "shell/animation.h"
#include "shell/resources.h"
#include "shell/soundplayer.h"
#include "shell/stringtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QString Text(int id)
{
    return QString::fromLocal8Bit(LoadStr(id));
}

/** Where the web picture lies on the panel: the upload frames are placed in panel points. */
constexpr QPoint kWebOrigin{192, 70};

/** The upload animation's frames, in panel points; step 9 only ends the run. */
constexpr QPoint kUploadFrames[] = {{489, 102}, {504, 151}, {501, 151}, {500, 150}, {482, 150},
                                    {466, 149}, {463, 149}, {442, 150}, {401, 142}};

} // namespace

TSendPanel::TSendPanel(QWidget *parent)
    : QWidget(parent)
    , m_cmbServers(new QComboBox(this))
    , m_lstFiles(new QListWidget(this))
    , m_chkLogo(new QCheckBox(Text(5006), this))
    , m_imgUpload(new QLabel(this))
    , m_timFlashPage(new QTimer(this))
    , m_imgWebBack(new QLabel(this))
    , m_timUpload(new QTimer(this))
{
    setObjectName(QStringLiteral("pnlSend"));
    auto *lblUpDesc = new QLabel(Text(5004), this);
    lblUpDesc->setObjectName(QStringLiteral("lblUpDesc"));
    lblUpDesc->setWordWrap(true);
    auto *lblUpServer = new QLabel(Text(5002), this);
    lblUpServer->setObjectName(QStringLiteral("lblUpServer"));
    m_cmbServers->setObjectName(QStringLiteral("cmbServers"));
    connect(m_cmbServers, &QComboBox::activated, this,
            [this] { Q_EMIT ServerChosen(m_cmbServers->currentText().toLocal8Bit()); });
    auto *spdEditWWW = new QPushButton(Text(5001), this);
    spdEditWWW->setObjectName(QStringLiteral("spdEditWWW"));
    connect(spdEditWWW, &QPushButton::clicked, this, &TSendPanel::EditServersRequested);
    auto *lblUploadFiles = new QLabel(Text(5005), this);
    lblUploadFiles->setObjectName(QStringLiteral("lblUploadFiles"));
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    m_lstFiles->setEnabled(false);
    m_lstFiles->setProperty("helpContext", 41);
    m_chkLogo->setObjectName(QStringLiteral("chkLogo"));
    m_chkLogo->setChecked(true);
    m_chkLogo->setProperty("whatsThisContext", 104);
    connect(m_chkLogo, &QCheckBox::toggled, this, &TSendPanel::LogoToggled);

    m_imgUpload->setObjectName(QStringLiteral("imgUpload"));
    m_imgUpload->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Web_Page"))));
    m_imgUpload->setProperty("whatsThisContext", 40);
    m_imgUpload->setCursor(Qt::PointingHandCursor);
    m_imgUpload->installEventFilter(this);
    m_imgWebBack->setObjectName(QStringLiteral("imgWebBack"));
    m_imgWebBack->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Web_Back"))));
    m_timUpload->setObjectName(QStringLiteral("timUpload"));
    connect(m_timUpload, &QTimer::timeout, this, &TSendPanel::timUploadTimer);
    m_timFlashPage->setObjectName(QStringLiteral("timFlashPage"));
    connect(m_timFlashPage, &QTimer::timeout, this, [this] {
        m_imgUpload->setPixmap(QPixmap::fromImage(
            LoadBitmapResource(m_flashPhase ? QStringLiteral("Web_PageFlash") : QStringLiteral("Web_Page"))));
        m_flashPhase = !m_flashPhase;
    });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lblUpDesc, 0, 0, 1, 2);
    layout->addWidget(lblUpServer, 1, 0);
    layout->addWidget(m_cmbServers, 2, 0);
    layout->addWidget(spdEditWWW, 3, 0);
    layout->addWidget(lblUploadFiles, 4, 0);
    layout->addWidget(m_lstFiles, 5, 0);
    layout->addWidget(m_chkLogo, 6, 0);
    layout->addWidget(m_imgWebBack, 1, 1, 6, 1, Qt::AlignCenter);
    layout->addWidget(m_imgUpload, 2, 1, 4, 1, Qt::AlignCenter);
    m_imgUpload->raise();
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);
    m_cmbServers->setFixedWidth(180);
    m_lstFiles->setFixedWidth(180);
}

void TSendPanel::FillServerBox(const ServerList &servers, const QByteArray &last)
{
    m_cmbServers->clear();
    for (const ServerInfo &server : servers) {
        if (!server.Description.isEmpty())
            m_cmbServers->addItem(QString::fromLocal8Bit(server.Description));
    }
    const int at = last.isEmpty() ? -1 : m_cmbServers->findText(QString::fromLocal8Bit(last));
    // Without a last server that is still there, the first one is chosen.
    m_cmbServers->setCurrentIndex(at >= 0 ? at : (m_cmbServers->count() > 0 ? 0 : -1));
}

void TSendPanel::SetFiles(const QStringList &files)
{
    m_lstFiles->clear();
    m_lstFiles->addItems(files);
}

void TSendPanel::SetLogo(bool on)
{
    const QSignalBlocker quiet(m_chkLogo);
    m_chkLogo->setChecked(on);
}

void TSendPanel::StartFlashing()
{
    m_flashPhase = true;
    m_timFlashPage->start(qMax(1, Animation::Interval(500)));
}

void TSendPanel::StopFlashing()
{
    m_timFlashPage->stop();
}

bool TSendPanel::Flashing() const
{
    return m_timFlashPage->isActive();
}

bool TSendPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imgUpload && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_imgUpload->rect().contains(mouse->position().toPoint())) {
            Q_EMIT UploadClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSendPanel::StartUploadAnimation()
{
    if (m_timUpload->isActive())
        return; // one flight at a time
    m_uploadStep = 0;
    m_timUpload->start(Animation::Interval(50));
}

bool TSendPanel::UploadAnimating() const
{
    return m_timUpload->isActive();
}

void TSendPanel::ShowUploadPage(bool show)
{
    m_imgUpload->setVisible(show);
    if (show)
        m_imgUpload->raise();
}

void TSendPanel::timUploadTimer()
{
    const int step = m_uploadStep;
    QImage web = LoadBitmapResource(QStringLiteral("Web_Back"));
    if (step < 9) {
        if (step == 0)
            ShowUploadPage(false);
        QPainter canvas(&web);
        const QPoint at = kUploadFrames[step] - kWebOrigin;
        DrawBitmapResource(canvas, QStringLiteral("Web_Upload") + QString::number(step + 1), at.x(), at.y());
    }
    m_imgWebBack->setPixmap(QPixmap::fromImage(web));
    Q_EMIT UploadStepped(step);
    if (step == 0)
        PlaySoundResource(QStringLiteral("wavUpload"));
    if (step < 9) {
        ++m_uploadStep;
        return;
    }
    m_uploadStep = 0;
    m_timUpload->stop();
    Q_EMIT UploadAnimationDone();
}
