#include "toolbar.h"

#include "base/animation.h"
#include "base/soundplayer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
}

void TToolbar::ShowHighlight(WorkStage stage)
{
    const StageHighlight highlight = HighlightOf(stage, m_editorMode);
    const QImage picture = m_pictures(highlight.Picture);
    m_picRedPill->setPixmap(QPixmap::fromImage(picture));
    m_picRedPill->setGeometry(highlight.Left, 0, highlight.Width, picture.isNull() ? height() : picture.height());
    m_picRedPill->raise();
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
