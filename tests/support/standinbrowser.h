#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/**
 * A stand-in browser for launcher tests: a real program (a small shell script) on PATH that
 * writes each argument it is given on a line of its record, and the desktop files that make
 * it the program associated with HTML files. The XDG folders (the runtime and cache folders
 * too) and PATH point into a temporary folder while it lives.
 *
 * Both the browser and the stand-in opener (xdg-open, see InstallOpener) stay running while
 * Hold() is in force, and end as soon as it is released.
 */
class StandInBrowser
{
public:
    /** `installed` false: HTML files are associated with a browser that cannot be started. */
    explicit StandInBrowser(bool installed = true)
    {
        m_oldPath = qgetenv("PATH");
        for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
            m_oldXdg.append({name, qgetenv(name)});
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("data/applications"));
        root.mkpath(QStringLiteral("config"));
        Program = root.filePath(QStringLiteral("bin/standin-browser"));
        root.mkpath(QStringLiteral("cache"));
        root.mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner
                                  | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Record = root.filePath(QStringLiteral("record.txt"));
        m_hold = root.filePath(QStringLiteral("hold"));
        // A browser that cannot start has an interpreter that does not exist.
        const QByteArray shell = installed ? "#!/bin/sh\n" : "#!/nonexistent/sh\n";
        WriteScript(Program, shell + RecordAndHold() + "exit \"${STANDIN_EXIT:-0}\"\n");
        Write(root.filePath(QStringLiteral("data/applications/standin-browser.desktop")),
              "[Desktop Entry]\nType=Application\nName=Stand-in Browser\nExec=standin-browser %u\n");
        Write(root.filePath(QStringLiteral("config/mimeapps.list")),
              "[Default Applications]\ntext/html=standin-browser.desktop\n");
        qputenv("PATH", root.filePath(QStringLiteral("bin")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("none")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("none")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    }
    ~StandInBrowser()
    {
        qputenv("PATH", m_oldPath);
        for (const auto &[name, value] : m_oldXdg) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    StandInBrowser(const StandInBrowser &) = delete;
    StandInBrowser &operator=(const StandInBrowser &) = delete;

    /**
     * No browser is configured for HTML files, and xdg-open, the desktop's opener, is a
     * stand-in that records its arguments like the browser and ends with `exitCode` (3: no
     * program for the file, as the real one says).
     */
    void InstallOpener(int exitCode)
    {
        QFile::remove(QDir(m_dir.path()).filePath(QStringLiteral("config/mimeapps.list")));
        WriteScript(QDir(m_dir.path()).filePath(QStringLiteral("bin/xdg-open")),
                    "#!/bin/sh\n" + RecordAndHold() + "exit " + QByteArray::number(exitCode) + "\n");
    }

    /** The browser and the opener keep running from now until Release(). */
    void Hold() { Write(m_hold, "hold"); }
    void Release() { QFile::remove(m_hold); }

    /** The arguments the browser was given so far, one a line, over all its runs. */
    QStringList Arguments() const
    {
        QFile file(Record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    /**
     * The address the last file the browser was given sends it on to: the program opens a
     * web address through a page that redirects to it. Empty when there is none.
     */
    QByteArray RedirectTarget() const
    {
        const QStringList given = Arguments();
        if (given.isEmpty())
            return {};
        QFile page(given.back());
        if (!page.open(QIODevice::ReadOnly))
            return {};
        const QByteArray redirect = page.readAll();
        const qsizetype at = redirect.indexOf("URL=");
        if (at < 0)
            return {};
        return redirect.mid(at + 4, redirect.indexOf('"', at) - at - 4);
    }

    QString Program;
    QString Record;

private:
    QByteArray RecordAndHold() const
    {
        return "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + Record.toLocal8Bit() + "'; done\n"
               + "while [ -e '" + m_hold.toLocal8Bit() + "' ]; do /bin/sleep 0.02; done\n";
    }
    static void WriteScript(const QString &path, const QByteArray &script)
    {
        Write(path, script);
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir m_dir;
    QString m_hold;
    QByteArray m_oldPath;
    QList<std::pair<const char *, QByteArray>> m_oldXdg;
};
