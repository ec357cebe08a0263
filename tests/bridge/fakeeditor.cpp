// A stand-in for the professional editor: it offers the automation object on the session
// bus, behaves as its options say, and keeps a record of the calls it got, which the
// tests read over the bus ("PavletTest.Record" at "/Record": Calls() and Pasted()).
//
//   pavlet_fakeeditor [--document] [--never-opens] [--fail-open] [--fail-paste]
//                     [--not-boolean] [--hang]
//
// --document     a document is open from the start
// --never-opens  OpenNewFile answers but opens nothing
// --fail-open    OpenNewFile answers with an error
// --fail-paste   PutTextAtCursor answers with an error
// --not-boolean  IsOpenDoc answers with a text
// --hang         IsOpenDoc never answers
//
// It prints "READY" on standard output once the service name is its own.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStringList>

#include <cstdio>

class FakeRecord : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "PavletTest.Record")

public:
    QStringList CallList;
    QString PastedText;

public Q_SLOTS:
    QStringList Calls() const { return CallList; }
    QString Pasted() const { return PastedText; }
};

class FakeEditor : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Pavlet4.Plugin")

public:
    FakeEditor(const QStringList &options, FakeRecord &record)
        : m_options(options)
        , m_record(record)
        , m_open(options.contains(QLatin1String("--document")))
    {
    }

public Q_SLOTS:
    bool IsOpenDoc()
    {
        m_record.CallList.append(QStringLiteral("IsOpenDoc"));
        if (Has("--hang")) {
            setDelayedReply(true); // and no reply ever comes
        } else if (Has("--not-boolean")) {
            setDelayedReply(true);
            connection().send(message().createReply(QVariant(QStringLiteral("yes"))));
        }
        return m_open;
    }
    void OpenNewFile()
    {
        m_record.CallList.append(QStringLiteral("OpenNewFile"));
        if (Has("--fail-open"))
            sendErrorReply(QDBusError::Failed, QStringLiteral("No new document today"));
        else if (!Has("--never-opens"))
            m_open = true;
    }
    void PutTextAtCursor(const QString &text)
    {
        m_record.CallList.append(QStringLiteral("PutTextAtCursor"));
        m_record.PastedText = text;
        if (Has("--fail-paste"))
            sendErrorReply(QDBusError::Failed, QStringLiteral("The document is read-only"));
    }

private:
    bool Has(const char *option) const { return m_options.contains(QLatin1String(option)); }

    QStringList m_options;
    FakeRecord &m_record;
    bool m_open;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList options = app.arguments().mid(1);
    FakeRecord record;
    FakeEditor editor(options, record);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/Pavlet4/Plugin"), &editor, QDBusConnection::ExportAllSlots)
        || !bus.registerObject(QStringLiteral("/Record"), &record, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("Pavlet4.Plugin"))) {
        std::fprintf(stderr, "fake editor: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("READY");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fakeeditor.moc"
