#include "execfile.h"

#include "desktopassociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The program a command line names: the whole text when it is a file, else its first word.
std::pair<QString, QStringList> SplitCommandLine(const QString &commandLine)
{
    if (QFileInfo(commandLine).isFile())
        return {commandLine, {}};
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

// The full path of a program that can be started, or nothing. A document is no program,
// even with its execute bit set: it must not be handed to an interpreter by accident.
QString ResolveProgram(const QString &program)
{
    if (program.isEmpty())
        return {};
    const QString path = program.contains(u'/') ? QFileInfo(program).absoluteFilePath()
                                                : QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isExecutable())
        return {};
    static const QStringList documents{QStringLiteral("html"), QStringLiteral("htm")};
    if (documents.contains(info.suffix(), Qt::CaseInsensitive))
        return {};
    return path;
}

} // namespace

TExecFile::TExecFile(QObject *parent)
    : QObject(parent)
{
}

TExecFile::~TExecFile()
{
    // An opener still at work when the program ends is ended too; a browser it already
    // started is a process of its own and stays.
    for (QProcess *process : std::as_const(m_openers)) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(5000);
    }
}

int TExecFile::ShowCommand(TWindowStyle style)
{
    switch (style) {
    case TWindowStyle::wsNorm:
        return 1;
    case TWindowStyle::wsMinimize:
        return 2;
    case TWindowStyle::wsMaximize:
        return 3;
    case TWindowStyle::wsHide:
        return 0;
    case TWindowStyle::wsMinNoActivate:
        return 7;
    case TWindowStyle::wsShowNoActivate:
        return 8;
    }
    return 1;
}

quint32 TExecFile::PriorityClass(TPriority priority)
{
    switch (priority) {
    case TPriority::pcNormal:
        return 0x20;
    case TPriority::pcIdle:
        return 0x40;
    case TPriority::pcHigh:
        return 0x80;
    case TPriority::pcRealTime:
        return 0x100;
    }
    return 0x20;
}

bool TExecFile::Execute()
{
    m_lastError.clear();
    m_processId = 0;
    const QStringList parameters = QProcess::splitCommand(Parameters);

    // The command line as a program of its own.
    const auto [program, arguments] = SplitCommandLine(CommandLine);
    if (const QString path = ResolveProgram(program); !path.isEmpty()) {
        if (Start(path, arguments + parameters))
            return true;
    } else {
        //: Why a file could not be opened; %1 is the command line
        m_lastError = tr("\"%1\" is not a program.").arg(CommandLine);
    }

    // The program the desktop opens such files with, given the whole command line as one argument.
    if (Associate) {
        const std::optional<LaunchCommand> associated = AssociatedCommand(CommandLine);
        if (!associated) {
            //: Why a file could not be opened; %1 is the file
            m_lastError = tr("No program is associated with \"%1\".").arg(CommandLine);
        } else {
            m_associatedProgram = associated->Program;
            if (Start(associated->Program, associated->Arguments + parameters, associated->Opener))
                return true;
        }
    }
    Q_EMIT OnFail(this);
    return false;
}

QString TExecFile::OpenerFailure(const QString &program, int exitCode, bool crashed)
{
    if (crashed) {
        //: %1 is a program, such as a web browser
        return tr("%1 ended abnormally.").arg(program);
    }
    if (exitCode != 0) {
        //: %1 is a program, such as a web browser; %2 the number it ended with
        return tr("%1 could not open the file (exit status %2).").arg(program, QString::number(exitCode));
    }
    return {};
}

bool TExecFile::WatchOpener(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
    // No pipes: the browser the opener starts may outlive it and write where it likes.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted(-1)) {
        m_lastError = process->errorString();
        delete process;
        return false;
    }
    m_processId = process->processId();
    m_openers.append(process);
    connect(process, &QProcess::finished, this, [this, process, program](int exitCode, QProcess::ExitStatus status) {
        m_openers.removeOne(process);
        process->deleteLater();
        const QString failure = OpenerFailure(program, exitCode, status == QProcess::CrashExit);
        if (!failure.isEmpty()) {
            m_lastError = failure;
            Q_EMIT OnFail(this);
        }
    });
    return true;
}

bool TExecFile::Start(const QString &program, const QStringList &arguments, bool opener)
{
    if (!Wait && opener)
        return WatchOpener(program, arguments);
    if (!Wait) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        if (!process.startDetached(&m_processId)) {
            m_lastError = process.errorString();
            return false;
        }
        return true;
    }

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        m_lastError = process.errorString();
        return false;
    }
    m_processId = process.processId();
    m_waiting = true;
    if (WaitStyle == TWaitStyle::wSuspend) {
        process.waitForFinished(-1);
    } else {
        // The program's own windows keep working while the other program runs.
        QEventLoop loop;
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        QCoreApplication::processEvents();
    }
    m_exitCode = process.exitCode();
    m_waiting = false;
    if (opener) {
        m_lastError = OpenerFailure(program, m_exitCode, process.exitStatus() == QProcess::CrashExit);
        return m_lastError.isEmpty();
    }
    return true;
}
