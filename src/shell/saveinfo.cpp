/*
 * Builds the modal save advice: a wrapping message, a link that asks for help topic 102, a "Don't
 * show this screen again." box and an OK button that accepts. The caller runs it with exec() and
 * reads DontShowAgain() afterwards, while the dialog object still exists. TutorialRequested only
 * asks for the topic; whoever connects to it opens the help.
 */
#include "saveinfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSaveInfo::TfrmSaveInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveInfo"));
    setWindowTitle(tr("File Save Information"));
    setModal(true);

    //: 'Index' and 'Index.html' are file names and stay as they are
    auto *lblMsg = new QLabel(tr(
        "If this is your first Web Page, and you want it to be the default page that people see when they "
        "visit your Web Site, you should save this this file under the name 'Index'. This will create a "
        "file called 'Index.html' on your Web Server."));
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);

    // The href is never followed. The handler ignores it and always emits 102, so the link text
    // can be translated freely.
    auto *lblLink = new QLabel(QStringLiteral("<a href=\"help:102\" style=\"color:#0000ff\">%1</a>")
                                   .arg(tr("Click here for a tutorial creating links.").toHtmlEscaped()));
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setCursor(Qt::PointingHandCursor);
    // Without these flags the label shows the link but never emits linkActivated, by mouse or
    // keyboard.
    lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblLink, &QLabel::linkActivated, this, [this] { Q_EMIT TutorialRequested(102); });

    m_chkShow = new QCheckBox(tr("Don't show this screen again."));
    m_chkShow->setObjectName(QStringLiteral("chkShow"));

    //: The button that closes the save advice
    auto *btnJoy = new QPushButton(tr("&OK"));
    btnJoy->setObjectName(QStringLiteral("btnJoy"));
    // The default button, so Return closes the advice through accept().
    btnJoy->setDefault(true);
    connect(btnJoy, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    layout->addWidget(lblLink);
    layout->addWidget(m_chkShow);
    layout->addWidget(btnJoy, 0, Qt::AlignRight);
    setFixedWidth(380);
    // As tall as its words need at that width, in every language.
    setMinimumHeight(heightForWidth(380));
}

bool TfrmSaveInfo::DontShowAgain() const
{
    // Valid only while the dialog lives, since the box is its child; read it after exec() returns.
    return m_chkShow->isChecked();
}
