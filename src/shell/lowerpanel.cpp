/*
 * Builds the strip at the foot of the window and makes two picture labels act as buttons by
 * filtering their mouse events. Every picture is fetched by name from the PictureSource. The view
 * toggle starts on "Max_Dis" and reacts only while ViewWorks returns true, picking the Min or Max
 * pictures by PreviewFull. A press shows the down picture, a release the up picture, and a signal
 * fires only when the release lands inside the label.
 */
#include "lowerpanel.h"

#include "base/picturebutton.h"
#include "base/stringtable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

TLowerPanel::TLowerPanel(PictureSource picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("pnlLower"));
    setFixedHeight(36);
    auto *lower = new QHBoxLayout(this);
    lower->setContentsMargins(6, 2, 6, 2);
    m_imgView = new TPictureButton(this);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    m_imgView->setPixmap(QPixmap::fromImage(m_picture(QStringLiteral("Max_Dis"))));
    // The help context number is kept as a dynamic property of the picture.
    m_imgView->setProperty("whatsThisContext", 76);
    // Pictures that act: assistive technology names them for what they do.
    //: The name assistive technology gives the picture that toggles the full-screen preview
    m_imgView->setAccessibleName(tr("Full Screen"));
    m_imgView->setAccessibleDescription(tr("Shows the preview of the View step over the whole window, "
                                           "or back in its place."));
    m_imgView->installEventFilter(this);
    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(m_picture(QStringLiteral("Logo"))));
    m_imgExit = new TPictureButton(this);
    m_imgExit->setObjectName(QStringLiteral("imgExit"));
    m_imgExit->setPixmap(QPixmap::fromImage(m_picture(QStringLiteral("Exit_Up"))));
    m_imgExit->setToolTip(LoadText(5060));
    m_imgExit->setCursor(Qt::PointingHandCursor);
    m_imgExit->setProperty("whatsThisContext", 87);
    //: The name assistive technology gives the picture that closes the program
    m_imgExit->setAccessibleName(tr("Exit"));
    m_imgExit->setAccessibleDescription(LoadText(5060));
    //: The name assistive technology gives the program's logo at the bottom of the window
    imgLogo->setAccessibleName(tr("Pavlet Express"));
    m_imgExit->installEventFilter(this);
    lower->addWidget(m_imgView);
    lower->addStretch();
    lower->addWidget(imgLogo);
    lower->addStretch();
    lower->addWidget(m_imgExit);
}

void TLowerPanel::ShowViewPicture(const char *name)
{
    m_imgView->setPixmap(QPixmap::fromImage(m_picture(QLatin1String(name))));
    // The name is also stored in the "picture" property, so the picture currently shown can be
    // read back by name.
    m_imgView->setProperty("picture", QLatin1String(name));
}

void TLowerPanel::SetViewHint(const QString &hint)
{
    m_imgView->setToolTip(hint);
}

bool TLowerPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only left-button presses and releases are handled; every other event goes on unchanged.
    if (!press && !release)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    auto *label = qobject_cast<QLabel *>(watched);
    // The release point is checked against the label's own rectangle: pressing, dragging off and
    // releasing shows the up picture but emits nothing.
    const bool inside = label && label->rect().contains(mouse->position().toPoint());
    // While ViewWorks is unset or false the toggle's events fall through, so its picture stays as
    // it is and no signal fires.
    if (watched == m_imgView && ViewWorks && ViewWorks()) {
        const bool full = PreviewFull && PreviewFull();
        // With the preview not full, a press shows "Max_Dn" and the release "Max_Up".
        ShowViewPicture(press ? (full ? "Min_Dn" : "Max_Dn") : (full ? "Min_Up" : "Max_Up"));
        if (release && inside)
            Q_EMIT ViewClicked();
        return true;
    }
    // The exit picture reacts at all times, with no condition like the toggle's.
    if (watched == m_imgExit) {
        m_imgExit->setPixmap(QPixmap::fromImage(m_picture(press ? QStringLiteral("Exit_Dn") : QStringLiteral("Exit_Up"))));
        if (release && inside)
            Q_EMIT ExitClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
