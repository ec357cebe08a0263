#include "sendpanel.h"

#include "shell/animation.h"
#include "shell/resources.h"
#include "shell/stringtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QString Text(int id)
{
    return QString::fromLocal8Bit(LoadStr(id));
}

} // namespace

TSendPanel::TSendPanel(QWidget *parent)
    : QWidget(parent)
    , m_cmbServers(new QComboBox(this))
    , m_lstFiles(new QListWidget(this))
    , m_chkLogo(new QCheckBox(Text(5006), this))
    , m_imgUpload(new QLabel(this))
    , m_timFlashPage(new QTimer(this))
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
    layout->addWidget(m_imgUpload, 2, 1, 4, 1, Qt::AlignCenter);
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
    const int at = m_cmbServers->findText(QString::fromLocal8Bit(last));
    m_cmbServers->setCurrentIndex(at);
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
