#include "qtprompter.h"

#include "html/htmlwarn.h"
#include "saveinfo.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QString QtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // The chooser filters by the patterns in brackets: a description that shows some
        // shows the ones that filter instead.
        const qsizetype bracket = parts[i].indexOf(u'(');
        const QString description = bracket < 0 ? parts[i] : parts[i].left(bracket).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QtPrompter::QtPrompter(QWidget *parent)
    : m_parent(parent)
{
}

namespace {

QMessageBox::StandardButtons ButtonSet(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

int QtPrompter::Question(const QString &title, const QString &text, MessageButtons buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, ButtonSet(buttons), m_parent);
    return AnswerOf(box.exec());
}

int QtPrompter::Message(MessageKind kind, const QString &text, MessageButtons buttons)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Confirm:
        icon = QMessageBox::Question;
        break;
    case MessageKind::Plain:
        break;
    }
    QMessageBox box(icon, MessageTitle(kind), text, ButtonSet(buttons), m_parent);
    return AnswerOf(box.exec());
}

FileChoice QtPrompter::ChooseFile(const FileRequest &request)
{
    QFileDialog dialog(m_parent);
    // Qt's own chooser, on every desktop: it matches the patterns without regard to letter
    // case, as people whose cameras write "IMG_0001.JPG" expect. The desktops' choosers
    // that Qt can hand over to match them case by case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = QtFileFilter(request.Filter).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    dialog.setDefaultSuffix(request.DefaultExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    FileChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.Confirmed = true;
    choice.Path = dialog.selectedFiles().front();
    choice.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.FilterIndex < 1)
        choice.FilterIndex = 1;
    return choice;
}

std::optional<quint32> QtPrompter::ChooseColour(quint32 initial)
{
    const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    const QColor picked = QColorDialog::getColor(start, m_parent);
    if (!picked.isValid())
        return std::nullopt;
    return quint32(picked.red()) | (quint32(picked.green()) << 8) | (quint32(picked.blue()) << 16);
}

std::optional<QString> QtPrompter::RenameInPlace(const QString &caption)
{
    if (InPlaceEditor)
        return InPlaceEditor(caption);
    bool ok = false;
    //: The title of the box that asks for a page's new name
    const QString title = tr("Rename");
    //: The label of the box that asks for a page's new name
    const QString text = QInputDialog::getText(m_parent, title, tr("New name:"),
                                               QLineEdit::Normal, caption, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

bool QtPrompter::SaveAdvice()
{
    TfrmSaveInfo frmSaveInfo(m_parent);
    if (HelpTopic)
        QObject::connect(&frmSaveInfo, &TfrmSaveInfo::TutorialRequested, &frmSaveInfo, HelpTopic);
    frmSaveInfo.exec();
    return frmSaveInfo.DontShowAgain();
}

AlertReply QtPrompter::HtmlChangeAlert()
{
    TfrmHTMLWarn frmHTMLWarn(m_parent);
    frmHTMLWarn.exec();
    return {frmHTMLWarn.Reply(), frmHTMLWarn.DontShowAgain()};
}

bool QtPrompter::TrustServerKey(const QString &server, const QString &problem, const QByteArray &fingerprint,
                                bool changed)
{
    QString text;
    if (changed) {
        //: %1 is the server's address, %2 what was wrong with its key, %3 the key's fingerprint
        text = tr("The key of the server %1 is not the one you trusted before. "
                  "Someone may be pretending to be your server."
                  "\n\n%2\n\nKey fingerprint: %3\n\nTrust this key for this server?");
    } else {
        //: %1 is the server's address, %2 what was wrong with its key, %3 the key's fingerprint
        text = tr("The identity of the server %1 could not be verified."
                  "\n\n%2\n\nKey fingerprint: %3\n\nTrust this key for this server?");
    }
    text = text.arg(server, problem, QString::fromLatin1(fingerprint));
    // A changed key may mean someone is pretending to be the server: Return must not trust it.
    QMessageBox box(QMessageBox::Warning, MessageTitle(MessageKind::Warning), text, ButtonSet(MessageButtons::YesNo),
                    m_parent);
    box.setDefaultButton(changed ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec()) == Answer::Yes;
}
