#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

/** The kinds of message box, which give its icon and title. */
enum class MessageKind {
    Warning,
    Error,
    Information,
    Confirm,
    Plain, // the application's title and no icon
};

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

/** A person's answers to a message box. */
namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace Answer

/** What a file chooser is asked to offer. */
/** The last entry of an opening chooser's filter: every file, whatever its name. */
inline QString AllFilesFilter()
{
    //: The last entry of a file chooser's list of file types
    return QCoreApplication::translate("Prompter", "All files (*)") + QStringLiteral("|*");
}

struct FileRequest
{
    bool Save = false;
    /**
     * Pairs of description and patterns: "Pavlet Express Files (*.pve)|*.pve|...". The
     * patterns match names without regard to letter case: a camera's "IMG_0001.JPG" is a
     * "*.jpg".
     */
    QString Filter;
    QString Folder;
    QString FileName;
    QString DefaultExtension; // without the dot
    bool MustExist = false;
    bool ConfirmOverwrite = false;
};

/** What a person picked in a file chooser. */
struct FileChoice
{
    bool Confirmed = false;
    QString Path;
    int FilterIndex = 1; // 1 for the first filter
};

/** The answer to the HTML change alert. */
struct AlertReply
{
    int Reply = Answer::No; // Answer::Yes to keep the edit
    bool DontShowAgain = false;
};

/**
 * Every question the program puts to a person. The windows use one that shows Qt's
 * dialogs; tests give the answers in advance and read back what was asked.
 */
class Prompter
{
public:
    virtual ~Prompter() = default;

    /** Shows a message and returns the answer (Answer::Ok, Cancel, Yes or No). */
    virtual int Message(MessageKind kind, const QString &text, MessageButtons buttons) = 0;
    /** A question in a confirmation box with a caption of its own; returns the answer. */
    virtual int Question(const QString &title, const QString &text, MessageButtons buttons) = 0;
    virtual FileChoice ChooseFile(const FileRequest &request) = 0;
    /** A colour (0x00BBGGRR) picked starting from `initial`, or nothing when cancelled. */
    virtual std::optional<quint32> ChooseColour(quint32 initial) = 0;
    /**
     * A list entry's caption edited in place, starting from `caption`; nothing when the
     * person cancels the edit.
     */
    virtual std::optional<QString> RenameInPlace(const QString &caption) = 0;
    /**
     * The save advice window: tells a person how to name a first page. Returns whether
     * they ticked "Don't show this screen again."
     */
    virtual bool SaveAdvice() = 0;
    /**
     * The HTML change alert, shown when a person first edits the page's HTML by hand: keep
     * the edit (Answer::Yes) or take it back (Answer::No), and whether they ticked "Don't show
     * this screen again."
     */
    virtual AlertReply HtmlChangeAlert() = 0;
    /**
     * A server's certificate or host key could not be verified (`changed`: it is not the
     * one trusted before): tells the person why and asks whether to trust this key for
     * that server. Returns true to trust it.
     */
    virtual bool TrustServerKey(const QString &server, const QString &problem, const QByteArray &fingerprint,
                                bool changed) = 0;
};

/** The title of a message box of that kind. */
QString MessageTitle(MessageKind kind);
