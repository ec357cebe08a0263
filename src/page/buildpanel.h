#pragma once

#include <QWidget>

/** The Build stage: the palette and the block stack on the left, the block's panel on the right. */
class TBuildPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TBuildPanel(QWidget *parent = nullptr);

    /** Where the block stack and palette sit. */
    QWidget *pnlToolBox() const { return m_pnlToolBox; }
    /** Where the block editing panels sit. */
    QWidget *BlockArea() const { return m_blockArea; }
    /** Puts `bar` (the stack's scroll bar) just right of the tool box, level with its top. */
    void PlaceBesideToolBox(QWidget *bar);

private:
    QWidget *m_pnlToolBox;
    QWidget *m_blockArea;
};
