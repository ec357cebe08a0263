#pragma once

#include "base/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QVariant>

/**
 * A person who answers in advance: each question takes the next scripted answer of its
 * kind, and everything asked is kept for the test to read back. A question without a
 * scripted answer fails the test and is answered with Cancel.
 */
class ScriptedPrompter : public Prompter
{
public:
    struct Asked
    {
        QString What; // "message", "file", "colour", "rename", "advice", "alert", "trust"
        MessageKind Kind = MessageKind::Plain;
        MessageButtons Buttons = MessageButtons::Ok;
        QString Text;
        FileRequest File;
        QString Title; // of a question with a caption of its own
    };

    void AnswerMessage(int answer) { m_messages.enqueue(answer); }
    void AnswerFile(const QString &path, int filterIndex = 1) { m_files.enqueue({true, path, filterIndex}); }
    void CancelFile() { m_files.enqueue({false, QString(), 1}); }
    void AnswerColour(std::optional<quint32> colour) { m_colours.enqueue(colour); }
    void AnswerRename(std::optional<QString> caption) { m_renames.enqueue(caption); }
    void AnswerAdvice(bool dontShowAgain) { m_advice.enqueue(dontShowAgain); }
    void AnswerHtmlAlert(int answer, bool dontShowAgain = false) { m_alerts.enqueue({answer, dontShowAgain}); }
    void AnswerTrust(bool trust) { m_trust.enqueue(trust); }

    QList<Asked> Log;
    /** The questions asked that had no answer waiting. */
    QStringList Unanswered;
    bool AllAnswered() const
    {
        return m_messages.isEmpty() && m_files.isEmpty() && m_colours.isEmpty() && m_renames.isEmpty()
               && m_advice.isEmpty() && m_alerts.isEmpty() && m_trust.isEmpty();
    }

    int Message(MessageKind kind, const QString &text, MessageButtons buttons) override;
    /** Answered from the same queue as messages, and listed among them. */
    int Question(const QString &title, const QString &text, MessageButtons buttons) override;
    FileChoice ChooseFile(const FileRequest &request) override;
    std::optional<quint32> ChooseColour(quint32 initial) override;
    std::optional<QString> RenameInPlace(const QString &caption) override;
    bool SaveAdvice() override;
    AlertReply HtmlChangeAlert() override;
    /** Logged as "trust" with the problem as its text and the server as its title. */
    bool TrustServerKey(const QString &server, const QString &problem, const QByteArray &fingerprint,
                        bool changed) override;
    /** How often the HTML change alert was shown. */
    int AlertsShown() const;

    /** The texts of the messages shown, in order. */
    QStringList Messages() const;

private:
    QQueue<int> m_messages;
    QQueue<FileChoice> m_files;
    QQueue<std::optional<quint32>> m_colours;
    QQueue<std::optional<QString>> m_renames;
    QQueue<bool> m_advice;
    QQueue<AlertReply> m_alerts;
    QQueue<bool> m_trust;
};
