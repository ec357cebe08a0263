/*
 * Stands in for a person answering the program's prompts, replaying scripted answers. Each
 * override first appends an Asked entry to Log, then takes the next answer from its own queue.
 * When that queue is empty, it adds a note to Unanswered and returns a refusal: Cancel, a default
 * choice, nullopt or false. Question shares the message queue and logs as "message", so queued
 * message answers are used in call order across both. AlertsShown and Messages only read Log back.
 */
#include "scriptedprompter.h"

#include <algorithm>

int ScriptedPrompter::Message(MessageKind kind, const QString &text, MessageButtons buttons)
{
    // The entry is logged before the queue is checked, so unanswered messages still appear in
    // Messages().
    Log.append({QStringLiteral("message"), kind, buttons, text, {}, {}});
    if (m_messages.isEmpty()) {
        Unanswered.append(text);
        return Answer::Cancel;
    }
    return m_messages.dequeue();
}

int ScriptedPrompter::Question(const QString &title, const QString &text, MessageButtons buttons)
{
    Log.append({QStringLiteral("message"), MessageKind::Confirm, buttons, text, {}, title});
    if (m_messages.isEmpty()) {
        Unanswered.append(text);
        return Answer::Cancel;
    }
    return m_messages.dequeue();
}

FileChoice ScriptedPrompter::ChooseFile(const FileRequest &request)
{
    // The filter goes in as the entry's text and the whole request is kept in File, so a test can
    // check what was asked for.
    Log.append({QStringLiteral("file"), MessageKind::Plain, MessageButtons::Ok, request.Filter, request, {}});
    if (m_files.isEmpty()) {
        Unanswered.append(QStringLiteral("file chooser: ") + request.Filter);
        // A default-constructed FileChoice is the unanswered result.
        return {};
    }
    return m_files.dequeue();
}

std::optional<quint32> ScriptedPrompter::ChooseColour(quint32 initial)
{
    // The starting colour is logged in hex without a prefix, so 0xff8000 is logged as "ff8000".
    Log.append({QStringLiteral("colour"), MessageKind::Plain, MessageButtons::Ok, QString::number(initial, 16), {}, {}});
    if (m_colours.isEmpty()) {
        Unanswered.append(QStringLiteral("colour"));
        return std::nullopt;
    }
    return m_colours.dequeue();
}

std::optional<QString> ScriptedPrompter::RenameInPlace(const QString &caption)
{
    Log.append({QStringLiteral("rename"), MessageKind::Plain, MessageButtons::Ok, caption, {}, {}});
    if (m_renames.isEmpty()) {
        Unanswered.append(QStringLiteral("rename: ") + caption);
        return std::nullopt;
    }
    return m_renames.dequeue();
}

bool ScriptedPrompter::SaveAdvice()
{
    Log.append({QStringLiteral("advice"), MessageKind::Plain, MessageButtons::Ok, QString(), {}, {}});
    if (m_advice.isEmpty()) {
        Unanswered.append(QStringLiteral("save advice"));
        return false;
    }
    return m_advice.dequeue();
}

AlertReply ScriptedPrompter::HtmlChangeAlert()
{
    Log.append({QStringLiteral("alert"), MessageKind::Plain, MessageButtons::YesNo, QString(), {}, {}});
    if (m_alerts.isEmpty()) {
        Unanswered.append(QStringLiteral("HTML change alert"));
        return {};
    }
    return m_alerts.dequeue();
}

int ScriptedPrompter::AlertsShown() const
{
    // This counts every logged alert, including those answered from an empty queue.
    return int(std::count_if(Log.begin(), Log.end(), [](const Asked &asked) { return asked.What == QLatin1String("alert"); }));
}

QStringList ScriptedPrompter::Messages() const
{
    QStringList texts;
    for (const Asked &asked : Log) {
        if (asked.What == QLatin1String("message"))
            texts.append(asked.Text);
    }
    return texts;
}

bool ScriptedPrompter::TrustServerKey(const QString &server, const QString &problem, const QByteArray &,
                                      bool changed)
{
    // A changed server key is logged with the Warning kind, so a test can tell it apart from a
    // first-time key.
    Log.append({QStringLiteral("trust"), changed ? MessageKind::Warning : MessageKind::Plain, MessageButtons::YesNo,
                problem, {}, server});
    if (m_trust.isEmpty()) {
        Unanswered.append(QStringLiteral("trust ") + server);
        return false;
    }
    return m_trust.dequeue();
}
