#include "sendpanel.h"

#include "base/animation.h"
#include "base/paths.h"
#include "base/picturebutton.h"
#include "base/resources.h"
#include "base/soundplayer.h"
#include "base/stringtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

QString Text(int id)
{
    return LoadText(id);
}

/** Where the web picture lies on the panel: the upload frames are placed in panel points. */
constexpr QPoint kWebOrigin{192, 70};

/** The upload animation's frames, in panel points; step 9 only ends the run. */
constexpr QPoint kUploadFrames[] = {{489, 102}, {504, 151}, {501, 151}, {500, 150}, {482, 150},
                                    {466, 149}, {463, 149}, {442, 150}, {401, 142}};

/** The web at rest, and the turning frames, which leave its left edge with the glass alone. */
constexpr QSize kWebSize{416, 212};
constexpr QPoint kTurnOrigin{72, 0};
/** Where a site picture lies in the web picture: inside the magnifying glass. */
constexpr QPoint kUnderTheGlass{92, 76};

/** The pictures under the glass, in the order the web brings them round. */
constexpr const char *kSitePictureNames[TMagnifier::SiteCount] = {
    "imgBrinPage", "imgTucowsPage", "imgZDNetPage", "imgSunPage", "imgTechTalkPage", "imgLookSmartPage", "imgYourPage"};

QPixmap Bitmap(const char *name)
{
    return QPixmap::fromImage(LoadBitmapResource(QLatin1String(name)));
}

/** The program's pointing hand over what can be clicked, or the system's when it has none. */
QCursor HandCursor()
{
    const CursorResource hand = LoadCursorResource(QStringLiteral("Cursor_Hand"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(QPixmap::fromImage(hand.Image), hand.HotSpot.x(), hand.HotSpot.y());
}

} // namespace

TSendPanel::TSendPanel(QWidget *parent)
    : QWidget(parent)
    , m_cmbServers(new QComboBox(this))
    , m_lstFiles(new QListWidget(this))
    , m_chkLogo(new QCheckBox(Text(5006), this))
    //: short: a check box in the fixed-size main window, under the list of files to upload
    , m_chkSendAll(new QCheckBox(tr("Send every file again"), this))
    , m_imgUpload(new TPictureButton(this))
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
    lblUpServer->setBuddy(m_cmbServers); // a list is named by the words above it
    m_cmbServers->setAccessibleName(tr("Server to upload to"));
    connect(m_cmbServers, &QComboBox::activated, this,
            [this] { Q_EMIT ServerChosen(m_cmbServers->currentText().toLocal8Bit()); });
    auto *spdEditWWW = new QPushButton(Text(5001), this);
    spdEditWWW->setObjectName(QStringLiteral("spdEditWWW"));
    connect(spdEditWWW, &QPushButton::clicked, this, &TSendPanel::EditServersRequested);
    auto *lblUploadFiles = new QLabel(Text(5005), this);
    lblUploadFiles->setObjectName(QStringLiteral("lblUploadFiles"));
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lblUploadFiles->setBuddy(m_lstFiles);
    m_lstFiles->setAccessibleName(tr("Files to upload"));
    m_lstFiles->setEnabled(false);
    m_lstFiles->setProperty("helpContext", 41);
    m_chkLogo->setObjectName(QStringLiteral("chkLogo"));
    m_chkLogo->setChecked(true);
    m_chkLogo->setProperty("whatsThisContext", 104);
    // Only the person's click edits the page; the program sets the box without a signal.
    connect(m_chkLogo, &QCheckBox::clicked, this, &TSendPanel::LogoToggled);
    // Files that arrived before unchanged are not sent again, unless this is ticked.
    m_chkSendAll->setObjectName(QStringLiteral("chkSendAll"));
    m_chkSendAll->setChecked(false);

    m_imgUpload->setObjectName(QStringLiteral("imgUpload"));
    m_imgUpload->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Web_Page"))));
    m_imgUpload->setProperty("whatsThisContext", 40);
    //: Read out by assistive technology for the flashing page on the Send stage
    m_imgUpload->setAccessibleName(tr("Upload the page"));
    m_imgUpload->setAccessibleDescription(tr("The flashing page: sends your page and its pictures to the "
                                             "chosen server."));
    m_imgUpload->setCursor(Qt::PointingHandCursor);
    m_imgUpload->installEventFilter(this);
    m_imgWebBack->setObjectName(QStringLiteral("imgWebBack"));
    m_imgWebBack->setPixmap(Bitmap("Web_Back"));
    m_imgWebBack->setFixedSize(kWebSize);

    // The web's own controls lie on the picture: the sites under the glass, the arrows in
    // the corners of the meadow and the caption between them.
    const QCursor hand = HandCursor();
    for (int position = 0; position < TMagnifier::SiteCount; ++position) {
        auto *picture = new TPictureButton(m_imgWebBack);
        picture->setObjectName(QLatin1String(kSitePictureNames[position]));
        if (position == TMagnifier::YourPage)
            //: Read out by assistive technology for the person's page under the magnifying glass of the Send stage
            picture->setAccessibleName(tr("Your page on the web"));
        else
            //: Read out by assistive technology for a site under the magnifying glass; %1 is its web address
            picture->setAccessibleName(tr("Web site %1").arg(QString::fromLatin1(TMagnifier::SiteAddress(position))));
        picture->setPixmap(QPixmap::fromImage(LoadBitmapResource(QString::fromLatin1(TMagnifier::PictureName(position)))));
        picture->adjustSize();
        picture->move(kUnderTheGlass);
        picture->setCursor(hand);
        picture->hide();
        picture->installEventFilter(this);
        m_sitePictures[position] = picture;
    }
    const auto arrow = [this, &hand](const char *name, const char *picture) {
        auto *label = new TPictureButton(m_imgWebBack);
        label->setObjectName(QLatin1String(name));
        label->setPixmap(Bitmap(picture));
        label->adjustSize();
        label->setToolTip(Text(5003));
        label->setCursor(hand);
        label->installEventFilter(this);
        return label;
    };
    m_imgUploadLeft = arrow("imgUploadLeft", "Web_LeftUp");
    m_imgUploadRight = arrow("imgUploadRight", "Web_RightUp");
    //: Read out by assistive technology for the arrow at the web's lower left corner
    m_imgUploadLeft->setAccessibleName(tr("Turn the web left"));
    //: Read out by assistive technology for the arrow at the web's lower right corner
    m_imgUploadRight->setAccessibleName(tr("Turn the web right"));
    m_imgUploadLeft->move(0, kWebSize.height() - m_imgUploadLeft->height());
    m_imgUploadRight->move(kWebSize.width() - m_imgUploadRight->width(), kWebSize.height() - m_imgUploadRight->height());
    const auto rotateLabel = [this](const char *name) {
        auto *label = new QLabel(Text(5003), m_imgWebBack);
        label->setObjectName(QLatin1String(name));
        label->adjustSize();
        return label;
    };
    // Each arrow has its caption above it; the caption of the glass runs between the arrows.
    QLabel *lblUpRotate1 = rotateLabel("lblUpRotate1");
    QLabel *lblUpRotate2 = rotateLabel("lblUpRotate2");
    lblUpRotate1->move(0, m_imgUploadLeft->y() - lblUpRotate1->height());
    lblUpRotate2->move(kWebSize.width() - lblUpRotate2->width(), m_imgUploadRight->y() - lblUpRotate2->height());
    m_lblMag = new QLabel(m_imgWebBack);
    m_lblMag->setObjectName(QStringLiteral("lblMag"));
    m_lblMag->setAlignment(Qt::AlignCenter);
    const int magLeft = m_imgUploadLeft->width() + 4;
    const int magHeight = m_lblMag->fontMetrics().height() + 2;
    m_lblMag->setGeometry(magLeft, kWebSize.height() - magHeight - 2, m_imgUploadRight->x() - 4 - magLeft, magHeight);
    m_timWebAn = new QTimer(this);
    m_timWebAn->setObjectName(QStringLiteral("timWebAn"));
    connect(m_timWebAn, &QTimer::timeout, this, &TSendPanel::timWebAnTimer);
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
    layout->addWidget(m_chkSendAll, 7, 0);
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
            m_cmbServers->addItem(QString::fromLocal8Bit(server.Description), server.URL);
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
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (press || release) && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const bool inside = label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (label == m_imgUploadLeft || label == m_imgUploadRight) {
            ShowArrow(label, press);
            if (release && inside)
                label == m_imgUploadLeft ? imgUploadLeftClick() : imgUploadRightClick();
            return true;
        }
        const auto site = std::find(m_sitePictures.cbegin(), m_sitePictures.cend(), label);
        if (site != m_sitePictures.cend()) {
            using Handler = void (TSendPanel::*)();
            static constexpr Handler kClicks[TMagnifier::SiteCount] = {
                &TSendPanel::imgBrinPageClick,     &TSendPanel::imgTucowsPageClick,
                &TSendPanel::imgZDNetPageClick,    &TSendPanel::imgSunPageClick,
                &TSendPanel::imgTechTalkPageClick, &TSendPanel::imgLookSmartPageClick,
                &TSendPanel::imgYourPageClick};
            if (release && inside)
                (this->*kClicks[site - m_sitePictures.cbegin()])();
            return true;
        }
    }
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

void TSendPanel::ShowArrow(QLabel *arrow, bool down)
{
    const bool left = arrow == m_imgUploadLeft;
    arrow->setPixmap(Bitmap(left ? (down ? "Web_LeftDn" : "Web_LeftUp") : (down ? "Web_RightDn" : "Web_RightUp")));
}

void TSendPanel::imgUploadLeftClick()
{
    StartTurn(TMagnifier::Direction::Left);
}

void TSendPanel::imgUploadRightClick()
{
    StartTurn(TMagnifier::Direction::Right);
}

void TSendPanel::StartTurn(TMagnifier::Direction direction)
{
    if (UploadAnimating())
        return; // the plane has the web to itself
    // During a turn a click only sets the direction of the ticks still to come.
    m_magnifier.StartTurn(direction);
    PlaySoundResource(QStringLiteral("wavWebTurn"));
    if (!m_timWebAn->isActive())
        m_timWebAn->start(Animation::Interval(250));
}

bool TSendPanel::WebTurning() const
{
    return m_magnifier.Turning();
}

void TSendPanel::timWebAnTimer()
{
    const int tick = m_magnifier.Tick(m_pageUploaded);
    if (tick == 0) {
        m_timWebAn->stop();
        return;
    }
    setUpdatesEnabled(false);
    if (tick < TMagnifier::TurnTicks) {
        if (tick == 1)
            HideSitePictures();
        QImage web = m_imgWebBack->pixmap().toImage();
        if (web.isNull())
            web = LoadBitmapResource(QStringLiteral("Web_Back"));
        {
            QPainter canvas(&web);
            DrawBitmapResource(canvas, QString::fromLatin1(TMagnifier::Frame(m_magnifier.TurnDirection(), tick)),
                               kTurnOrigin.x(), kTurnOrigin.y());
        }
        m_imgWebBack->setPixmap(QPixmap::fromImage(web));
    } else {
        // At rest: the position has moved one place in the turn's direction.
        m_imgWebBack->setPixmap(Bitmap("Web_Back"));
        m_timWebAn->stop();
        DisplayMagnifier();
    }
    setUpdatesEnabled(true);
    m_imgWebBack->repaint();
}

void TSendPanel::HideSitePictures()
{
    for (QLabel *picture : m_sitePictures)
        picture->hide();
}

void TSendPanel::DisplayMagnifier()
{
    const int position = TMagnifier::Wrap(m_magnifier.Position(), m_pageUploaded);
    m_magnifier.SetPosition(position);
    HideSitePictures();
    QLabel *picture = m_sitePictures.at(position);
    picture->show();
    picture->raise();
    m_lblMag->setText(TMagnifier::Caption(position));
}

void TSendPanel::EmptyMagnifier()
{
    m_magnifier.SetPosition(-1);
    HideSitePictures();
    m_lblMag->clear();
}

void TSendPanel::SitePictureClick(int position)
{
    Q_EMIT OpenAddressRequested(TMagnifier::SiteAddress(position));
}

void TSendPanel::imgYourPageClick()
{
    if (!m_pageUploaded || m_documentFile.isEmpty() || m_cmbServers->currentIndex() < 0)
        return;
    // The server chosen now, which need not be the one the page went to.
    const QByteArray url = m_cmbServers->currentData().toByteArray();
    if (url.isEmpty())
        return; // no address to see the page at
    Q_EMIT OpenAddressRequested(TMagnifier::YourPageAddress(url, FileNameOf(m_documentFile).toLocal8Bit()));
}
