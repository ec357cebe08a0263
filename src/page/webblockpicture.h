#pragma once

#include "page/webblock.h"

#include "base/picturebutton.h"

/**
 * A block's picture in the stack: the brick picture of its kind (or its highlight) on the
 * tool box, with the block it shows and the slot it stands in.
 */
class TWebBlock : public TPictureButton
{
    Q_OBJECT

public:
    explicit TWebBlock(QWidget *parent);

    int BlockIndex = -1;
    int SlotIndex = -1;

    /** Shows the kind's picture, highlighted or not; a kind outside the six changes nothing. */
    void ShowKind(WebBlockKind kind, bool highlighted);
    /** Puts back the brick picture of the block's kind. */
    void ClearHighlight() { ShowKind(m_kind, false); }
    WebBlockKind Kind() const { return m_kind; }
    bool Highlighted() const { return m_highlighted; }

private:
    WebBlockKind m_kind = WebBlockKind::None;
    bool m_highlighted = false;
};
