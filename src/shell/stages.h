#pragma once

#include <QList>
#include <QString>

/** The stages of the work; also the index of the toolbar button that selects a stage. */
enum class WorkStage : qint32 {
    Choose = 0,
    Build = 1,
    View = 2,
    Send = 3,
    Sent = 4,
};

/** The highlight laid over the toolbar for a stage. */
struct StageHighlight
{
    QString Picture;
    int Left = 0;
    int Width = 0;
};

/** The highlight of a stage, in the editor variant when the professional editor is present. */
StageHighlight HighlightOf(WorkStage stage, bool editorMode);

/** The toolbar picture: its editor variant when the professional editor is present. */
QString ToolbarPicture(bool editorMode);

/** Where a click on the toolbar selects a stage: slots of this many pixels from its left edge... */
inline constexpr int ToolbarStageSlot = 140;
/** ...and nothing past this pixel. */
inline constexpr int ToolbarLastStagePixel = 480;

/**
 * The stage a left-button release at `x` pixels from the toolbar's left edge selects:
 * slots of ToolbarStageSlot pixels, nothing past ToolbarLastStagePixel. Returns -1 for no stage.
 */
int ToolbarStageAt(int x);

/** One step of the dog's walk along the toolbar. */
struct DogStep
{
    int X = 0;
    bool FacingRight = true;

    friend bool operator==(const DogStep &, const DogStep &) = default;
};

/** Where the dog stands, step by step, walking from one stage to another: 10 steps a segment. */
QList<DogStep> DogWalk(WorkStage from, WorkStage to);

/** The pause between two steps of the dog, in milliseconds. */
inline constexpr int DogStepInterval = 25;
/** The dog's distance from the toolbar's top edge. */
inline constexpr int DogTop = 12;

/** What a screen reader hears when `stage` comes up, in the run's language. */
QString StageAnnouncement(WorkStage stage);
