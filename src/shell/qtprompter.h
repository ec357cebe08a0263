#pragma once

#include "base/prompter.h"

#include <QCoreApplication>

#include <functional>

class QWidget;

/** Questions to a person through Qt's message boxes and choosers. */
class QtPrompter : public Prompter
{
    Q_DECLARE_TR_FUNCTIONS(QtPrompter)

public:
    explicit QtPrompter(QWidget *parent);

    /** Edits a caption in place where the person sees it; set by the window showing the list. */
    std::function<std::optional<QString>(const QString &)> InPlaceEditor;
    /** Opens a help topic, as the save advice's tutorial link asks. */
    std::function<void(int context)> HelpTopic;

    int Message(MessageKind kind, const QString &text, MessageButtons buttons) override;
    int Question(const QString &title, const QString &text, MessageButtons buttons) override;
    FileChoice ChooseFile(const FileRequest &request) override;
    std::optional<quint32> ChooseColour(quint32 initial) override;
    std::optional<QString> RenameInPlace(const QString &caption) override;
    bool SaveAdvice() override;
    AlertReply HtmlChangeAlert() override;
    bool TrustServerKey(const QString &server, const QString &problem, const QByteArray &fingerprint,
                        bool changed) override;

private:
    QWidget *m_parent;
};

/** A filter of the form "Description|*.a;*.b|..." as Qt's file dialogs write it. */
QString QtFileFilter(const QString &filter);
