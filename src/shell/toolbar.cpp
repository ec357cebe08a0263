#include "toolbar.h"

#include "base/animation.h"
#include "base/picturebutton.h"
#include "base/soundplayer.h"

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

/**
 * A stage's place on the toolbar picture, as a button of its own for the keyboard and for
 * assistive technology. The picture under it shows the stage; it draws only the focus.
 * The mouse goes through it to the toolbar.
 */
class StageButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (hasFocus())
            DrawFocusFrame(this, 2);
    }
};

// The steps' buttons stand where a click selects each stage.
constexpr int kLastStageEnd = ToolbarLastStagePixel + 1;

} // namespace

TToolbar::TToolbar(PictureSource pictures, bool editorMode, QWidget *parent)
    : QWidget(parent)
    , m_pictures(std::move(pictures))
    , m_editorMode(editorMode)
    , m_picRedPill(new QLabel(this))
{
    setObjectName(QStringLiteral("picToolbar"));
    //: The name assistive technology gives the toolbar of the four steps
    setAccessibleName(tr("Steps"));
    setAccessibleDescription(tr("The four steps to your web page: Choose, Build, View and Send."));
    setFixedSize(ToolbarSize);
    m_picRedPill->setObjectName(QStringLiteral("picRedPill"));
    // The highlight lets clicks through to the toolbar under it.
    m_picRedPill->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Choose, build, view and send your page: click a step to go there."));

    // Each step a button of its own, named as the picture shows it.
    const QString names[] = {tr("Choose"), tr("Build"), tr("View"), tr("Send")};
    const QString descriptions[] = {
        tr("Choose a template or one of your documents to start from (Ctrl+1)."),
        tr("Build your page from Web Blocks (Ctrl+2)."),
        tr("View your page as it will look, and choose its style (Ctrl+3)."),
        tr("Send your page to your web server (Ctrl+4)."),
    };
    for (int stage = 0; stage < 4; ++stage) {
        auto *button = new StageButton(this);
        button->setObjectName(QStringLiteral("spdStage%1").arg(stage + 1));
        button->setAccessibleName(names[stage]);
        button->setAccessibleDescription(descriptions[stage]);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int left = stage * ToolbarStageSlot;
        button->setGeometry(left, 0, std::min(left + ToolbarStageSlot, kLastStageEnd) - left, height());
        connect(button, &QAbstractButton::clicked, this, [this, stage] { Q_EMIT StageClicked(WorkStage(stage)); });
    }
    // The fifth place shows that the page is on the web; it only tells.
    m_lblSent = new QLabel(this);
    m_lblSent->setObjectName(QStringLiteral("lblSent"));
    m_lblSent->setAccessibleName(tr("Sent!"));
    m_lblSent->setAccessibleDescription(tr("Your page is on the web."));
    m_lblSent->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblSent->setGeometry(kLastStageEnd, 0, width() - kLastStageEnd, height());
    m_lblSent->hide();
}

void TToolbar::ShowHighlight(WorkStage stage)
{
    const StageHighlight highlight = HighlightOf(stage, m_editorMode);
    const QImage picture = m_pictures(highlight.Picture);
    m_picRedPill->setPixmap(QPixmap::fromImage(picture));
    m_picRedPill->setGeometry(highlight.Left, 0, highlight.Width, picture.isNull() ? height() : picture.height());
    m_picRedPill->raise();
    m_lblSent->setVisible(stage == WorkStage::Sent);
    // The steps' focus frames stay over the highlight.
    for (QAbstractButton *button : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        button->raise();
}

void TToolbar::SetHighlightVisible(bool visible)
{
    m_picRedPill->setVisible(visible);
}

void TToolbar::WalkTheDog(WorkStage from, WorkStage to)
{
    const QList<DogStep> steps = DogWalk(from, to);
    if (!steps.isEmpty())
        PlaySoundResource(QStringLiteral("wavGlide"));
    for (const DogStep &step : steps) {
        m_dogX = step.X;
        m_dogFacingRight = step.FacingRight;
        repaint();
        Q_EMIT DogStepped(step.X);
        Animation::Pause(DogStepInterval);
    }
    m_dogX = -1;
    m_dogStage = to;
    update();
}

void TToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_pictures(ToolbarPicture(m_editorMode)));
    if (m_dogX >= 0) {
        const QImage dog = m_pictures(m_dogFacingRight ? QStringLiteral("WindyDog") : QStringLiteral("WindyDogB"));
        painter.drawImage(m_dogX, DogTop, dog);
    }
}

void TToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int stage = ToolbarStageAt(int(event->position().x()));
    if (stage >= 0)
        Q_EMIT StageClicked(WorkStage(stage));
}
