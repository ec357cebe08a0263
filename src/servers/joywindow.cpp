/*
 * Builds the modal congratulations dialog and drives its fireworks animation. The constructor lays
 * out a picture, four wrapped paragraphs, a checkbox and the OK button, then starts the timer at
 * once. Each tick shows the next picture and plays the whistle on the first one. OK stores the
 * checkbox's choice, stops the timer and accepts the dialog.
 */
#include "joywindow.h"

#include "base/animation.h"
#include "base/resources.h"
#include "base/settings.h"
#include "base/soundplayer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Returns a word-wrapped label with the given object name, owned by `parent`, so the layout's
// children need no separate deletion.
QLabel *Paragraph(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmJoy::TfrmJoy(QWidget *parent)
    : QDialog(parent)
    , m_imgJoy(new QLabel(this))
    , m_chkJoy(new QCheckBox(tr("Don't show this screen again."), this))
    , m_timAnimation(new QTimer(this))
{
    setObjectName(QStringLiteral("frmJoy"));
    setModal(true);
    setFont(QFont(QStringLiteral("Arial")));
    setWindowTitle(tr("Upload Successful"));

    m_imgJoy->setObjectName(QStringLiteral("imgJoy"));
    m_imgJoy->setFixedSize(128, 160);
    m_chkJoy->setObjectName(QStringLiteral("chkJoy"));
    //: The button that closes the congratulations window after an upload
    auto *btnJoy = new QPushButton(tr("&OK"), this);
    btnJoy->setObjectName(QStringLiteral("btnJoy"));
    btnJoy->setDefault(true);
    connect(btnJoy, &QPushButton::clicked, this, &TfrmJoy::btnJoyClick);

    auto *layout = new QGridLayout(this);
    // The picture spans rows 0 to 3 of column 0, beside the four paragraphs in column 1; the
    // checkbox and button take rows 4 and 5 across both columns.
    layout->addWidget(m_imgJoy, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(
        Paragraph("lbl1", tr("Congratulations, your page has been successfully uploaded to the Internet."), this),
        0, 1);
    layout->addWidget(
        Paragraph("lbl2",
                  tr("If you click on your page under the magnifying glass you can view your page using "
                     "your favorite Web Browser. And after that why not rotate the web and check out the "
                     "Web Pages of the people who helped you get on the Internet."),
                  this),
        1, 1);
    layout->addWidget(
        Paragraph("lbl3",
                  tr("If for some reason you can't click on your page to go and see your page on the Web, "
                     "your ISP may have a non-standard upload procedure or you don't have a Web Browser "
                     "on your system."),
                  this),
        2, 1);
    layout->addWidget(
        Paragraph("lbl4", tr("In both cases you need to contact your ISP for help to see your page on the Web."), this),
        3, 1);
    layout->addWidget(m_chkJoy, 4, 0, 1, 2);
    layout->addWidget(btnJoy, 5, 0, 1, 2, Qt::AlignCenter);
    setMinimumWidth(460);

    m_timAnimation->setObjectName(QStringLiteral("timAnimation"));
    // At least a millisecond between frames, so that an instant animation still lets a person in.
    m_timAnimation->setInterval(qMax(1, Animation::Interval(200)));
    connect(m_timAnimation, &QTimer::timeout, this, &TfrmJoy::timAnimationTimer);
    // The timer runs from construction, before the dialog is shown, so frames may advance before
    // it appears.
    m_timAnimation->start();
}

void TfrmJoy::timAnimationTimer()
{
    // Cycles through 1 to FrameCount: from 0 it gives 1, from 5 it gives 6, and from 11 it gives
    // 11 % 11 + 1 = 1.
    m_frame = m_frame % FrameCount + 1;
    // Loads the picture anew on each tick, by the name "Fire" plus the frame number, e.g. "Fire3".
    m_imgJoy->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Fire") + QString::number(m_frame))));
    // A rocket goes up with every first picture, so the whistle comes round with it.
    if (m_frame == 1)
        PlaySoundResource(QStringLiteral("wavWorks"));
}

void TfrmJoy::btnJoyClick()
{
    // Writes only when checked; leaving the box clear changes nothing, so an earlier "No" stays.
    if (m_chkJoy->isChecked())
        WriteSetting(Settings::ShowJoy, "No");
    // Stops the ticks so no further frame or whistle follows once the dialog closes.
    m_timAnimation->stop();
    accept();
}
