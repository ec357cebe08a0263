/*
 * Reaches the editor's automation object over D-Bus. Each public call goes through Call, which
 * clears the last error, checks the bus, sends a blocking method call limited by the timeout, and
 * keeps the reason for any failure in m_lastError. IsOpenDoc also checks that the answer is
 * exactly one boolean. ServiceRegistered is static and only asks the bus daemon whether the
 * editor's name is held.
 */
#include "editorplugin.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

EditorPlugin::EditorPlugin(const QDBusConnection &bus)
    : m_bus(bus)
{
}

std::optional<QDBusMessage> EditorPlugin::Call(const QString &method, const QVariantList &arguments)
{
    // Cleared first so that LastError speaks only of this call; a successful call leaves it empty.
    m_lastError.clear();
    if (!m_bus.isConnected()) {
        m_lastError = QStringLiteral("The session bus cannot be reached: ") + m_bus.lastError().message();
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(ServiceName), QLatin1String(ObjectPath),
                                                       QLatin1String(InterfaceName), method);
    call.setArguments(arguments);
    // Blocks without turning the event loop: nothing of the window may run while the editor works.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_timeout);
    // An error reply, a timeout or a missing service all arrive as something other than a
    // ReplyMessage; the reason is kept as "method: error name: error text".
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_lastError = method + QStringLiteral(": ") + reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return std::nullopt;
    }
    return reply;
}

std::optional<bool> EditorPlugin::IsOpenDoc()
{
    const std::optional<QDBusMessage> reply = Call(QStringLiteral("IsOpenDoc"));
    if (!reply)
        return std::nullopt;
    const QVariantList answer = reply->arguments();
    // Anything but one boolean argument counts as a failure, and the reply's signature goes into
    // the message.
    if (answer.size() != 1 || answer.front().metaType().id() != QMetaType::Bool) {
        m_lastError = QStringLiteral("IsOpenDoc: the answer is not a boolean (signature \"")
                      + reply->signature() + QStringLiteral("\")");
        return std::nullopt;
    }
    return answer.front().toBool();
}

bool EditorPlugin::OpenNewFile()
{
    return Call(QStringLiteral("OpenNewFile")).has_value();
}

bool EditorPlugin::PutTextAtCursor(const QString &text)
{
    return Call(QStringLiteral("PutTextAtCursor"), {text}).has_value();
}

bool EditorPlugin::ServiceRegistered(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(QLatin1String(ServiceName));
    // An invalid reply, where the bus daemon did not answer, counts as not registered.
    return registered.isValid() && registered.value();
}
