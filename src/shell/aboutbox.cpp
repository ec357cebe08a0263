#include "aboutbox.h"

#include "base/resources.h"
#include "base/soundplayer.h"
#include "base/stringtable.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

QString Text(int id)
{
    return LoadText(id);
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_imgAbout(new QLabel(this))
    , m_imgVB(new QLabel(this))
    , m_lblCopyright(new QLabel(tr("Copyright © 2026 the Pavlet Express developers"), this))
    //: The About box's version line; %1 is the version number
    , m_lblVersion(new QLabel(tr("Version %1").arg(QLatin1String(Version)), this))
    , m_txtHehe(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Text(1200));
    setFont(QFont(Text(Str::FontName)));
    setFixedSize(ClientSize);

    m_imgAbout->setObjectName(QStringLiteral("imgAbout"));
    m_imgAbout->setGeometry(2, 2, 366, 139);
    m_imgAbout->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("About"))));
    m_imgVB->setObjectName(QStringLiteral("imgVB"));
    m_imgVB->setGeometry(2, 2, 366, 139);
    m_imgVB->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("VBSlab"))));
    m_imgVB->hide();

    m_lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    m_lblCopyright->setGeometry(12, 156, 346, 18);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(12, 184, 346, 18);

    // Below the window's edge: it takes the keys without being seen.
    m_txtHehe->setObjectName(QStringLiteral("txtHehe"));
    m_txtHehe->setAccessibleName(tr("About Pavlet Express"));
    m_txtHehe->setGeometry(12, ClientSize.height() + 40, 100, 20);
    connect(m_txtHehe, &QLineEdit::textChanged, this, &TfrmAbout::txtHeheChange);
    setFocusProxy(m_txtHehe);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_txtHehe->setFocus();
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent *event)
{
    // The labels and pictures pass their clicks on to the window: a click anywhere closes it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void TfrmAbout::txtHeheChange(const QString &text)
{
    if (m_changed || text != QStringLiteral("plonkish"))
        return;
    m_changed = true;
    m_lblVersion->setGeometry(0, m_lblVersion->y(), width(), m_lblVersion->height());
    m_lblVersion->setAlignment(Qt::AlignCenter);
    //: A joke shown in place of the version when the secret word is typed in the About box
    m_lblVersion->setText(tr("You bloody beauty plonkish!"));
    m_lblCopyright->hide();
    m_imgAbout->hide();
    m_imgVB->show();
    PlaySoundResource(QStringLiteral("wavMate"));
}
