/*
 * Builds the Build stage's layout: two wrapped captions above, the fixed-size tool box with its
 * background picture at the lower left, and the fixed-size block area at the lower right.
 * PlaceBesideToolBox later fills the empty middle cell with the stack's scroll bar.
 */
#include "buildpanel.h"

#include "base/resources.h"
#include "base/stringtable.h"

#include <QGridLayout>
#include <QLabel>

TBuildPanel::TBuildPanel(QWidget *parent)
    : QWidget(parent)
    , m_pnlToolBox(new QWidget(this))
    , m_blockArea(new QWidget(this))
{
    setObjectName(QStringLiteral("pnlBuild"));
    auto *lblBuildRight = new QLabel(LoadText(5013), this);
    lblBuildRight->setObjectName(QStringLiteral("lblBuildRight"));
    lblBuildRight->setWordWrap(true);
    auto *lblBuildLeft = new QLabel(LoadText(5012), this);
    lblBuildLeft->setObjectName(QStringLiteral("lblBuildLeft"));
    lblBuildLeft->setWordWrap(true);
    m_pnlToolBox->setObjectName(QStringLiteral("pnlToolBox"));
    m_pnlToolBox->setFixedSize(301, 273);
    auto *imgBackground = new QLabel(m_pnlToolBox);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("Page_Back"))));
    imgBackground->setGeometry(0, 0, 301, 273);
    imgBackground->setProperty("whatsThisContext", 11);
    m_blockArea->setObjectName(QStringLiteral("pnlBlockArea"));

    // Same size as TBlockPanels::PanelSize.
    m_blockArea->setFixedSize(306, 262);

    // The tool box, the stack's scroll bar just right of it, then the block's panel.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(0);
    layout->addWidget(lblBuildRight, 0, 0, 1, 2);
    layout->addWidget(lblBuildLeft, 0, 2);
    layout->addWidget(m_pnlToolBox, 1, 0, Qt::AlignTop);
    // Keeps the middle column 18 pixels wide before any scroll bar is placed there.
    layout->setColumnMinimumWidth(1, 18);
    layout->addWidget(m_blockArea, 1, 2, Qt::AlignTop | Qt::AlignRight);
    // All extra width goes to the block area's column, where right alignment pushes the panel to
    // the far edge.
    layout->setColumnStretch(2, 1);
}

void TBuildPanel::PlaceBesideToolBox(QWidget *bar)
{
    // The cast holds because the constructor always installs a QGridLayout; row 1, column 1 is the
    // cell left empty for the bar.
    static_cast<QGridLayout *>(layout())->addWidget(bar, 1, 1, Qt::AlignTop | Qt::AlignLeft);
}
