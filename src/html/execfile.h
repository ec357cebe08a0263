#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QProcess;

/**
 * Starts a program, and when the command line names no program (an HTML file, say), the
 * program the desktop associates with it instead. Programs are started with an argument
 * list, never through a shell; a path with spaces reaches the program as one argument.
 *
 * A program is counted as started once it runs, and is not waited for unless Wait says so.
 * The desktop's opener (xdg-open) is different: it hands the file on to the program the
 * desktop chooses and says by its exit status whether one took it. It is watched without
 * blocking, and when it ends with a failure OnFail is emitted then, after Execute returned.
 */
class TExecFile : public QObject
{
    Q_OBJECT

public:
    enum class TWaitStyle { wRegular, wSuspend };
    enum class TWindowStyle { wsNorm, wsMinimize, wsMaximize, wsHide, wsMinNoActivate, wsShowNoActivate };
    enum class TPriority { pcNormal, pcIdle, pcHigh, pcRealTime };
    Q_ENUM(TWaitStyle)
    Q_ENUM(TWindowStyle)
    Q_ENUM(TPriority)

    explicit TExecFile(QObject *parent = nullptr);
    ~TExecFile() override;

    /** The program, or the document, to start. */
    QString CommandLine;
    /** Arguments appended after the command line's own, split as a command line (no shell). */
    QString Parameters;
    /** On failure, start the program associated with CommandLine. */
    bool Associate = false;
    /** Return only when the started program has ended. */
    bool Wait = false;
    TWaitStyle WaitStyle = TWaitStyle::wRegular;
    TWindowStyle WindowStyle = TWindowStyle::wsNorm;
    TPriority Priority = TPriority::pcNormal;

    /**
     * Started or not. A failure emits OnFail and keeps its reason in LastError(); so does an
     * opener that ends with a failure later on.
     */
    bool Execute();

    /** How many openers started by Execute are still being watched for their outcome. */
    qsizetype OpenersRunning() const { return m_openers.size(); }

    /** Whether Execute is waiting for the started program (other handlers may run meanwhile). */
    bool Waiting() const { return m_waiting; }
    qint64 ProcessId() const { return m_processId; }
    QString LastError() const { return m_lastError; }
    /** The associated program found by the last fallback. */
    QString AssociatedProgram() const { return m_associatedProgram; }
    /** The exit code of the last program waited for. */
    int ExitCode() const { return m_exitCode; }

    /** The show command and priority class these styles stand for on Windows. */
    static int ShowCommand(TWindowStyle style);
    static quint32 PriorityClass(TPriority priority);

Q_SIGNALS:
    /** Nothing could be started, or an opener could not hand the file on. */
    void OnFail(TExecFile *sender);

private:
    bool Start(const QString &program, const QStringList &arguments, bool opener = false);
    bool WatchOpener(const QString &program, const QStringList &arguments);
    /** The reason for a failed opener, or nothing when it did its work. */
    static QString OpenerFailure(const QString &program, int exitCode, bool crashed);

    bool m_waiting = false;
    qint64 m_processId = 0;
    int m_exitCode = 0;
    QString m_lastError;
    QString m_associatedProgram;
    QList<QProcess *> m_openers;
};
