#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>

#include <optional>

class QDBusMessage;

/**
 * The professional editor's automation object, reached over D-Bus: the editor offers the
 * service "Pavlet4.Plugin" with the object "/Pavlet4/Plugin" and the interface
 * "Pavlet4.Plugin". Every call waits for the editor's answer, at most Timeout()
 * milliseconds, and reports a failure (no bus, no service, a timeout, an error reply or
 * an answer of the wrong type) so that the caller can give up on the editor.
 */
class EditorPlugin
{
public:
    static constexpr char ServiceName[] = "Pavlet4.Plugin";
    static constexpr char ObjectPath[] = "/Pavlet4/Plugin";
    static constexpr char InterfaceName[] = "Pavlet4.Plugin";
    /** Long enough for an editor that is busy, short enough that a hung one does not freeze us for long. */
    static constexpr int DefaultTimeout = 5000;

    /** The editor on the session bus, or on another connection. */
    explicit EditorPlugin(const QDBusConnection &bus = QDBusConnection::sessionBus());

    /** Whether the bus was reached; when not, every call fails. */
    bool IsValid() const { return m_bus.isConnected(); }

    /** Whether the editor has a document open; nothing when the call failed. */
    std::optional<bool> IsOpenDoc();
    /** Opens a new, empty document in the editor. Returns false when the call failed. */
    bool OpenNewFile();
    /** Inserts the text at the cursor of the editor's current document. Returns false when the call failed. */
    bool PutTextAtCursor(const QString &text);

    /** Why the last call failed. */
    QString LastError() const { return m_lastError; }
    int Timeout() const { return m_timeout; }
    void SetTimeout(int milliseconds) { m_timeout = milliseconds; }

    /** Whether some program holds the editor's service name on that bus. */
    static bool ServiceRegistered(const QDBusConnection &bus = QDBusConnection::sessionBus());

private:
    /** Calls a method; nothing when the call failed (LastError says why). */
    std::optional<QDBusMessage> Call(const QString &method, const QVariantList &arguments = {});

    QDBusConnection m_bus;
    int m_timeout = DefaultTimeout;
    QString m_lastError;
};
