#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/** One topic of the help: a full page of the help window or a short what's-this text. */
struct HelpTopic
{
    QString Id;         // the topic's file name without ".html"; links name topics by it
    int Context = 0;    // its help context number; 0 for a topic reached by the contents only
    bool Popup = false; // a short text meant for the what's-this pop-up
    QString Title;
    QString Book;       // the heading it stands under in the contents
    QString Html;       // its text, with the program's captions filled in
};

/**
 * The program's help: topics in the order of the contents, found by context number or by
 * name. The topics live in a folder of our own simple format: "index.txt" lists them
 * (lines "== Book" start a book of the contents; a topic line is
 * "id | context or - | popup or full | title") and each topic is "<id>.html", a piece of
 * HTML in which "{s:N}" stands for the caption with number N of the string table, so that
 * the help names controls exactly as the window shows them, and "topic:id" links another topic.
 */
class HelpBook
{
    Q_DECLARE_TR_FUNCTIONS(HelpBook)

public:
    /** The help that ships in the program's resources, read once. */
    static const HelpBook &Program();
    /** The program's help in the language of `code`, or in English where it has none. */
    static HelpBook InLanguage(const QString &code);

    /**
     * Reads the index and every topic of `folder`. A faulty index, a missing topic file, a
     * caption the string table lacks or a link to no topic fails with a reason; the book is
     * then empty.
     */
    bool Load(const QString &folder, QString *error = nullptr);

    const QList<HelpTopic> &Topics() const { return m_topics; }
    /** The books of the contents, in order. */
    QStringList Books() const;
    const HelpTopic *ByContext(int context) const;
    const HelpTopic *ById(const QString &id) const;

    /**
     * The text of the what's-this pop-up: a short topic whole; of a full topic its title and
     * first paragraph, with a pointer to the whole topic in Help Topics.
     */
    QString PopupHtml(const HelpTopic &topic) const;
    /** The topic as the help window shows it: its title above its text. */
    QString PageHtml(const HelpTopic &topic) const;
    /** The contents as a page: each book with links to its topics. */
    QString ContentsHtml() const;
    /** The topics whose title or text holds every word of `words`, without regard to case. */
    QList<const HelpTopic *> Search(const QString &words) const;

private:
    QList<HelpTopic> m_topics;
};

/**
 * The help text with each "{s:N}" replaced by caption N of the string table, without its
 * "&" marks and surrounding blanks, escaped for HTML. The numbers that have no text are
 * added to `missing`.
 */
QString FillCaptions(const QString &html, QList<int> *missing = nullptr);
