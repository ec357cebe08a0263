#pragma once

class EditorPlugin;
class WebPage;

/** How handing the page to the professional editor ended. */
enum class HandOffResult {
    Pasted,     // the blocks' HTML is in the editor
    NoDocument, // the editor has no document open, even after being asked to open one
    Failed,     // the editor could not be reached or did not answer as it should
};

/**
 * Hands the page to the editor: asks whether it has a document open and, when not, has it
 * open a new one; asks again, and when it has one now, pastes the HTML of the page's blocks
 * alone (no page frame, no logo) at its cursor. A missing plugin fails like a failed call.
 */
HandOffResult HandOffToEditor(EditorPlugin *plugin, WebPage &page);
