#include "htmlwarn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHTMLWarn::TfrmHTMLWarn(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmHTMLWarn"));
    setWindowTitle(tr("HTML Change Alert"));
    setModal(true);

    //: 'Build Your Page' is the name of the program's second step
    auto *lbl1 = new QLabel(tr(
        "If you make changes to your HTML directly, they will appear in your Web Page. However, if you move "
        "back to 'Build Your Page', these changes will be lost."));
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setWordWrap(true);
    auto *lbl2 = new QLabel(tr(
        "Any changes you make here will not appear next time you load your Pavlet Express file. Do you still "
        "want to make changes to your HTML?"));
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl2->setWordWrap(true);
    m_chkHTML = new QCheckBox(tr("Don't show this screen again."));
    m_chkHTML->setObjectName(QStringLiteral("chkHTML"));

    //: A button: yes, make changes to the HTML
    auto *butYes = new QPushButton(tr("&Yes"));
    butYes->setObjectName(QStringLiteral("butYes"));
    butYes->setDefault(true);
    connect(butYes, &QPushButton::clicked, this, [this] { Answered(Answer::Yes); });
    //: A button: no, leave the HTML as it is
    auto *butNo = new QPushButton(tr("&No"));
    butNo->setObjectName(QStringLiteral("butNo"));
    connect(butNo, &QPushButton::clicked, this, [this] { Answered(Answer::No); });

    // The box on a row of its own: in some languages its words take most of the width.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butYes);
    buttons->addWidget(butNo);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl1);
    layout->addWidget(lbl2);
    layout->addWidget(m_chkHTML);
    layout->addLayout(buttons);
    setFixedWidth(420);
    // As tall as its words need at that width, in every language.
    setMinimumHeight(heightForWidth(420));
}

bool TfrmHTMLWarn::DontShowAgain() const
{
    return m_chkHTML->isChecked();
}

void TfrmHTMLWarn::Answered(int reply)
{
    m_reply = reply;
    accept();
}
