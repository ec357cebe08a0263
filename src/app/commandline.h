/*
 * Declares the program's options as members of one struct, so the window start and the windowless
 * commands parse the same set. The constructor registers them on Parser. IsCommand reads raw argv
 * before any application object exists, so main can choose the offscreen path. After
 * Parser.process, main calls ApplyCommonOptions before RunCommand, so the settings file and data
 * folder are set before a command reads them.
 */
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

/** The program's options, declared once for the window and for the commands without one. */
struct CommandLine
{
    /* Holds every option below plus help, version and one optional positional document; process
       must run before isSet or value give answers. */
    QCommandLineParser Parser;
    /* Applied before the stored language is read, so it also decides which stored language choice
       counts. */
    QCommandLineOption Settings{QStringLiteral("settings"), QStringLiteral("Keep the settings in FILE."),
                                QStringLiteral("FILE")};
    /* Made absolute by DataFolder::Set, so a relative DIR is taken from the working directory at
       start. */
    QCommandLineOption DataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep pages, documents, templates and styles in DIR."),
                               QStringLiteral("DIR")};
    QCommandLineOption Lang{QStringLiteral("lang"),
                            QStringLiteral("Speak the language CODE (en, de, fr, es) instead of the desktop's."),
                            QStringLiteral("CODE")};
    /* Checked first by RunCommand: when --upload or --resave is also given, only the export runs. */
    QCommandLineOption ExportHtml{QStringLiteral("export-html"),
                                  QStringLiteral("Write the page of DOCUMENT as HTML, styled as the View stage shows it, "
                                                 "to standard output or to the file given with -o."),
                                  QStringLiteral("DOCUMENT")};
    /* Without it the page goes to standard output; with it the file is written whole through
       SaveFileWhole. */
    QCommandLineOption Output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Where --export-html writes the page."), QStringLiteral("FILE")};
    /* OUTPUT is the single positional argument, not a value of this option; any other count is
       refused. This command runs when neither --export-html nor --upload is set. */
    QCommandLineOption Resave{QStringLiteral("resave"),
                              QStringLiteral("Read DOCUMENT and write it as OUTPUT (given after it) in the current "
                                             "format, with its thumbnail."),
                              QStringLiteral("DOCUMENT")};
    QCommandLineOption Upload{QStringLiteral("upload"),
                              QStringLiteral("Send the page of DOCUMENT and its pictures to the server given with "
                                             "--server, printing each step."),
                              QStringLiteral("DOCUMENT")};
    /* An empty value is refused; the name must equal a stored server's description exactly. */
    QCommandLineOption Server{QStringLiteral("server"),
                              QStringLiteral("The server of the server list that --upload sends to, by its name."),
                              QStringLiteral("DESCRIPTION")};
    QCommandLineOption Phones{QStringLiteral("phones"),
                              QStringLiteral("With --export-html or --upload: make the page for phones (HTML5, fits "
                                             "any screen) instead of the classic page.")};
    QCommandLineOption All{QStringLiteral("all"),
                           QStringLiteral("With --upload: send every file again, also those unchanged on the server "
                                          "since they last arrived there.")};

    CommandLine();

    /** True when argv asks for something that runs without a window: a command, help or the version. */
    static bool IsCommand(int argc, char **argv);
};

/** Applies --settings and --data-dir, then chooses the run's language (--lang, Help > Language, the desktop). */
void ApplyCommonOptions(const CommandLine &line);

/** Runs --export-html, --resave or --upload; returns the exit status. */
int RunCommand(const CommandLine &line);
