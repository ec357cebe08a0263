#pragma once

#include <span>

/** A caption or hint of a control of the main window, by the control's name. */
struct CaptionEntry
{
    const char *Control;
    int StringId;
    bool Hint; // the control's hint (tooltip) rather than its caption
};

/** Every caption and hint the main window takes from the string table at its creation. */
std::span<const CaptionEntry> Captions();

/** The help topic of a control, by the control's name. */
struct HelpContextEntry
{
    const char *Control;
    int Context;
};

/** The help topics of the editing panels' fields, the style list, the HTML view and the upload list. */
std::span<const HelpContextEntry> HelpContexts();

/**
 * The what's-this topics of the main window's controls outside the block panels and the
 * palette, by the control's name (the panels and the bricks carry their own).
 */
std::span<const HelpContextEntry> WhatsThisContexts();
