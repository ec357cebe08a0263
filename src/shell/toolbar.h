#pragma once

#include "stages.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

/**
 * The picture toolbar across the top of the main window: the stage buttons, the highlight
 * of the current stage over them, and the dog that walks between the stages.
 */
class TToolbar : public QWidget
{
    Q_OBJECT

public:
    using PictureSource = std::function<QImage(const QString &)>;

    TToolbar(PictureSource pictures, bool editorMode, QWidget *parent = nullptr);

    static constexpr QSize ToolbarSize{620, 96};

    /** Draws the highlight of a stage at its place. */
    void ShowHighlight(WorkStage stage);
    void SetHighlightVisible(bool visible);
    /** Walks the dog from `from` to `to`, a step at a time, pumping events between steps. */
    void WalkTheDog(WorkStage from, WorkStage to);
    /** Where the dog stands while it walks; -1 when it is not on the toolbar. */
    int DogX() const { return m_dogX; }
    /** The stage the dog stands at, where its next walk starts. */
    WorkStage DogStage() const { return m_dogStage; }

Q_SIGNALS:
    /** A left-button release selected a stage. */
    void StageClicked(WorkStage stage);
    /** The dog took a step to `x`. */
    void DogStepped(int x);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PictureSource m_pictures;
    bool m_editorMode;
    QLabel *m_picRedPill;
    QLabel *m_lblSent = nullptr;
    int m_dogX = -1;
    WorkStage m_dogStage = WorkStage::Choose;
    bool m_dogFacingRight = true;
};
