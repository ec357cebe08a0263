#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

/** How a run of the program's command line ended, and what it printed. */
struct CommandRun
{
    int Status = -1; // the exit status; -1 for a crash or a run that did not end in time
    QByteArray Out;
    QByteArray Err;
};

/**
 * The real program run as a person runs a command: a process of its own with no display,
 * on the given data folder and settings file, then `args`.
 */
inline CommandRun RunCommand(const QString &program, const QString &dataDir, const QString &settings,
                             const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(program, QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--settings"), settings}
                               + args);
    CommandRun run;
    if (!process.waitForFinished(90000))
        return run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}
