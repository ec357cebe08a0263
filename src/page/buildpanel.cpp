#include "buildpanel.h"

#include "shell/stringtable.h"

#include <QGridLayout>
#include <QLabel>

TBuildPanel::TBuildPanel(QWidget *parent)
    : QWidget(parent)
    , m_pnlToolBox(new QWidget(this))
    , m_blockArea(new QWidget(this))
{
    setObjectName(QStringLiteral("pnlBuild"));
    auto *lblBuildRight = new QLabel(QString::fromLocal8Bit(LoadStr(5013)), this);
    lblBuildRight->setObjectName(QStringLiteral("lblBuildRight"));
    lblBuildRight->setWordWrap(true);
    auto *lblBuildLeft = new QLabel(QString::fromLocal8Bit(LoadStr(5012)), this);
    lblBuildLeft->setObjectName(QStringLiteral("lblBuildLeft"));
    lblBuildLeft->setWordWrap(true);
    m_pnlToolBox->setObjectName(QStringLiteral("pnlToolBox"));
    m_pnlToolBox->setFixedSize(301, 273);
    m_blockArea->setObjectName(QStringLiteral("pnlBlockArea"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(lblBuildRight, 0, 0);
    layout->addWidget(lblBuildLeft, 0, 1);
    layout->addWidget(m_pnlToolBox, 1, 0);
    layout->addWidget(m_blockArea, 1, 1);
    layout->setColumnStretch(1, 1);
}
