/*
 * Maps each work stage to what the toolbar shows: the highlight picture and its span, the toolbar
 * picture, the stage a click position selects, the dog's positions between stages and a
 * screen-reader text. A dog walk strings together one table segment for each neighbouring pair of
 * stages it passes.
 */
#include "stages.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Segment
{
    int UpStart, UpStep, DownStart, DownStep;
};

// Between stage i and i + 1.
constexpr std::array<Segment, 4> kSegments = {{
    {24, 13, 156, -13},
    {156, 12, 284, -12},
    {284, 12, 408, -12},
    {408, 12, 532, -12},
}};

constexpr int kStepsPerSegment = 10;

} // namespace

StageHighlight HighlightOf(WorkStage stage, bool editorMode)
{
    switch (stage) {
    case WorkStage::Choose:
        return {QStringLiteral("Toolbutt1"), 0, 146};
    case WorkStage::Build:
        return {QStringLiteral("Toolbutt2"), 103, 170};
    case WorkStage::View:
        return {editorMode ? QStringLiteral("PV4Toolbutt3") : QStringLiteral("Toolbutt3"), 230, 170};
    case WorkStage::Send:
        return {editorMode ? QStringLiteral("PV4Toolbutt4") : QStringLiteral("Toolbutt4"), 354, 170};
    case WorkStage::Sent:
        return {editorMode ? QStringLiteral("PV4Toolbutt5") : QStringLiteral("Toolbutt5"), 481, 140};
    }
    return {};
}

QString ToolbarPicture(bool editorMode)
{
    return editorMode ? QStringLiteral("PV4Toolbar") : QStringLiteral("Toolbar");
}

int ToolbarStageAt(int x)
{
    // Example: x = 300 gives 300 / 140 = 2, View; x = 481 or any negative x gives -1.
    if (x < 0 || x > ToolbarLastStagePixel)
        return -1;
    return x / ToolbarStageSlot;
}

QList<DogStep> DogWalk(WorkStage from, WorkStage to)
{
    QList<DogStep> steps;
    int at = int(from);
    const int target = int(to);
    // Sent (4) equals the segment count and is still a valid end; any other value outside 0 to 4
    // gives an empty walk.
    if (at < 0 || target < 0 || at > int(kSegments.size()) || target > int(kSegments.size()))
        return steps;
    // Choose to Build walks segment 0 upward: x = 37, 50, … 154, facing right; back down it starts
    // at 156: 143 … 26, facing left.
    while (at != target) {
        const bool up = target > at;
        // Walking down from stage at uses the segment below it, at - 1.
        const Segment &segment = kSegments[size_t(up ? at : at - 1)];
        int x = up ? segment.UpStart : segment.DownStart;
        for (int i = 0; i < kStepsPerSegment; ++i) {
            x += up ? segment.UpStep : segment.DownStep;
            steps.append({x, up});
        }
        at += up ? 1 : -1;
    }
    return steps;
}

QString StageAnnouncement(WorkStage stage)
{
    switch (stage) {
    case WorkStage::Choose:
        return QCoreApplication::translate("Stages", "Step 1 of 4: Choose a page");
    case WorkStage::Build:
        return QCoreApplication::translate("Stages", "Step 2 of 4: Build your page");
    case WorkStage::View:
        return QCoreApplication::translate("Stages", "Step 3 of 4: View your page");
    case WorkStage::Send:
        return QCoreApplication::translate("Stages", "Step 4 of 4: Send your page to the web");
    case WorkStage::Sent:
        return QCoreApplication::translate("Stages", "Sent! Your page is on the web");
    }
    return {};
}
