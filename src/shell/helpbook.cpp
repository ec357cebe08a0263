/*
 * Loads the help from a folder holding "index.txt" and one HTML file per topic, and renders the
 * topics as pop-ups, pages, a contents list and search results. `Load` reads the index line by
 * line. A "==" line names the book for the topics that follow it. Every other line gives "id |
 * context | kind | title", and the topic's HTML has its `{s:N}` placeholders filled from the
 * program's captions. Any error empties the whole book, so a load succeeds fully or leaves
 * nothing. `Program` loads once per run, in the current language.
 */
#include "helpbook.h"

#include "base/language.h"
#include "base/stringtable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// `ok` is false when the file cannot be opened. The text is read as UTF-8.
QString ReadText(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

// A caption as a person sees it: "&Help Topics" shows as "Help Topics".
QString ShownCaption(const QString &caption)
{
    // "&&Save" shows as "&Save", because the first '&' is skipped and the second one is kept. A
    // lone '&' at the end is kept as it stands.
    QString text = caption.trimmed();
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i; // "&&" shows one "&"; "&x" shows "x"
        shown.append(text.at(i));
    }
    return shown;
}

QString PlainText(const QString &html)
{
    // Tags become spaces, so the words on either side do not run together. Only these four
    // entities are decoded.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(tag, QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return text.simplified();
}

} // namespace

QString FillCaptions(const QString &html, QList<int> *missing)
{
    // Text between placeholders is copied unchanged. For example, "Pick {s:12}." with caption
    // "&Open" gives "Pick Open.". An empty caption is recorded in `missing` (which may be null) at
    // each occurrence. The caption is HTML-escaped, so a '<' or '&' in it cannot break the markup.
    static const QRegularExpression placeholder(QStringLiteral("\\{s:(\\d+)\\}"));
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(html).mid(from, match.capturedStart() - from);
        const int id = match.captured(1).toInt();
        const QString caption = ShownCaption(LoadText(id));
        if (caption.isEmpty() && missing)
            missing->append(id);
        result += caption.toHtmlEscaped();
        from = match.capturedEnd();
    }
    result += QStringView(html).mid(from);
    return result;
}

const HelpBook &HelpBook::Program()
{
    // Loaded on the first call only. A later change of language does not reload it.
    static const HelpBook book = InLanguage(CurrentLanguage());
    return book;
}

HelpBook HelpBook::InLanguage(const QString &code)
{
    // In that language where the help has been written in it, else in English.
    HelpBook loaded;
    // "en" goes straight to the base folder. Any other code falls back to it when that language's
    // folder fails to load; the failed load has already emptied the topics.
    if (code == u"en" || !loaded.Load(QStringLiteral(":/pavlet/help/") + code))
        loaded.Load(QStringLiteral(":/pavlet/help"));
    return loaded;
}

bool HelpBook::Load(const QString &folder, QString *error)
{
    m_topics.clear();
    // Every failure goes through here, so a half-read index never leaves topics behind.
    const auto fail = [this, error](const QString &reason) {
        m_topics.clear();
        if (error)
            *error = reason;
        return false;
    };

    bool ok = false;
    const QString index = ReadText(folder + QStringLiteral("/index.txt"), &ok);
    if (!ok)
        return fail(QStringLiteral("The help's index cannot be read."));

    QString book;
    QSet<QString> ids;
    QSet<int> contexts;
    int lineNumber = 0;
    // Blank and comment lines are counted too, so "Line N" in a message matches the file.
    for (const QString &raw : index.split(u'\n')) {
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Topics listed before the first "==" line have an empty book name.
        if (line.startsWith(QStringLiteral("=="))) {
            book = line.mid(2).trimmed();
            continue;
        }
        const QStringList fields = line.split(u'|');
        const QString where = QStringLiteral("Line %1 of the help's index").arg(lineNumber);
        // A title containing '|' splits into more than four fields and is refused.
        if (fields.size() != 4)
            return fail(where + QStringLiteral(" is not \"id | context | popup or full | title\"."));
        HelpTopic topic;
        topic.Id = fields[0].trimmed();
        const QString context = fields[1].trimmed();
        const QString kind = fields[2].trimmed();
        topic.Title = fields[3].trimmed();
        topic.Book = book;
        // The id also names the topic's file, and only lower-case letters, digits and hyphens are
        // allowed.
        static const QRegularExpression idForm(QStringLiteral("^[a-z0-9-]+$"));
        if (!idForm.match(topic.Id).hasMatch() || topic.Title.isEmpty())
            return fail(where + QStringLiteral(" has no proper name or title."));
        if (ids.contains(topic.Id))
            return fail(where + QStringLiteral(": the topic %1 is listed twice.").arg(topic.Id));
        // "-" gives the topic no context number. Any other value must be a positive integer that
        // no other topic uses.
        if (context != QStringLiteral("-")) {
            bool number = false;
            topic.Context = context.toInt(&number);
            if (!number || topic.Context <= 0)
                return fail(where + QStringLiteral(": \"%1\" is no context number.").arg(context));
            if (contexts.contains(topic.Context))
                return fail(where + QStringLiteral(": context %1 has two topics.").arg(topic.Context));
            contexts.insert(topic.Context);
        }
        if (kind != QStringLiteral("popup") && kind != QStringLiteral("full"))
            return fail(where + QStringLiteral(": \"%1\" is neither popup nor full.").arg(kind));
        topic.Popup = kind == QStringLiteral("popup");

        const QString text = ReadText(folder + u'/' + topic.Id + QStringLiteral(".html"), &ok);
        if (!ok)
            return fail(QStringLiteral("The help topic %1 cannot be read.").arg(topic.Id));
        QList<int> missing;
        topic.Html = FillCaptions(text, &missing).trimmed();
        if (!missing.isEmpty())
            return fail(QStringLiteral("The help topic %1 names caption %2, which the program does not have.")
                            .arg(topic.Id)
                            .arg(missing.front()));
        // Ids are recorded only once a topic is accepted. Both the duplicate check and the link
        // check rely on this set.
        ids.insert(topic.Id);
        m_topics.append(topic);
    }

    // Links are checked after every topic is read, so a link to a topic listed later still counts.
    static const QRegularExpression link(QStringLiteral("href=\"topic:([^\"]*)\""));
    for (const HelpTopic &topic : std::as_const(m_topics)) {
        QRegularExpressionMatchIterator it = link.globalMatch(topic.Html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            if (!ids.contains(target))
                return fail(QStringLiteral("The help topic %1 links to %2, which is no topic.").arg(topic.Id, target));
        }
    }
    if (error)
        error->clear();
    return true;
}

QStringList HelpBook::Books() const
{
    QStringList books;
    for (const HelpTopic &topic : m_topics) {
        // A new entry starts only where the book differs from the previous topic's. Books A, A, B,
        // A give "A, B, A".
        if (books.isEmpty() || books.back() != topic.Book)
            books.append(topic.Book);
    }
    return books;
}

const HelpTopic *HelpBook::ByContext(int context) const
{
    // Zero or a negative number asks for no topic.
    if (context <= 0)
        return nullptr;
    // The pointer points into `m_topics` and holds only until the next `Load`.
    for (const HelpTopic &topic : m_topics) {
        if (topic.Context == context)
            return &topic;
    }
    return nullptr;
}

const HelpTopic *HelpBook::ById(const QString &id) const
{
    for (const HelpTopic &topic : m_topics) {
        if (topic.Id == id)
            return &topic;
    }
    return nullptr;
}

QString HelpBook::PopupHtml(const HelpTopic &topic) const
{
    const QString title = QStringLiteral("<b>") + topic.Title.toHtmlEscaped() + QStringLiteral("</b>");
    if (topic.Popup)
        return title + topic.Html;
    // A full topic is too long for a pop-up: its first paragraph, and where the rest is.
    static const QRegularExpression paragraph(QStringLiteral("<p>.*?</p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // The match is non-greedy across lines: the first "<p>" up to its first "</p>". When there is
    // none, only the title and the closing line remain.
    const QRegularExpressionMatch first = paragraph.match(topic.Html);
    //: Below the first paragraph of a long help topic in a what's-this pop-up; %1 is the
    //: Help menu's item "Help Topics"
    const QString more = tr("More about this in %1.").toHtmlEscaped().arg(FillCaptions(QStringLiteral("{s:5070}")));
    return title + (first.hasMatch() ? first.captured(0) : QString()) + QStringLiteral("<p><i>%1</i></p>").arg(more);
}

QString HelpBook::PageHtml(const HelpTopic &topic) const
{
    return QStringLiteral("<h2>") + topic.Title.toHtmlEscaped() + QStringLiteral("</h2>") + topic.Html;
}

QString HelpBook::ContentsHtml() const
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(tr("Pavlet Express Help").toHtmlEscaped(),
                            tr("Choose a topic below, or type a word into the search box.").toHtmlEscaped());
    QString book;
    bool open = false;
    for (const HelpTopic &topic : m_topics) {
        // A new heading and list open whenever the book changes from the previous topic's. This is
        // the same grouping `Books` uses.
        if (!open || topic.Book != book) {
            if (open)
                html += QStringLiteral("</ul>");
            book = topic.Book;
            html += QStringLiteral("<h3>") + book.toHtmlEscaped() + QStringLiteral("</h3><ul>");
            open = true;
        }
        html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(topic.Id, topic.Title.toHtmlEscaped());
    }
    if (open)
        html += QStringLiteral("</ul>");
    return html;
}

QList<const HelpTopic *> HelpBook::Search(const QString &words) const
{
    // Every word must appear, ignoring case, somewhere in the title or the plain text. Matching is
    // by substring, so "col" finds "colour". An empty query finds nothing, and results keep the
    // index's order.
    const QStringList wanted = words.simplified().split(u' ', Qt::SkipEmptyParts);
    QList<const HelpTopic *> found;
    if (wanted.isEmpty())
        return found;
    for (const HelpTopic &topic : m_topics) {
        const QString text = topic.Title + u' ' + PlainText(topic.Html);
        const bool all = std::all_of(wanted.cbegin(), wanted.cend(), [&text](const QString &word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.append(&topic);
    }
    return found;
}
