/*
 * Checks, without a display, that HelpBook loads the program's help and its German, French and
 * Spanish translations with matching topics, that every context number the program asks for has a
 * topic, and that a faulty index or topic folder fails with a reason and leaves the book empty. It
 * also checks FillCaptions, the popup text of short and full topics, and word search over topic
 * text. Each data function feeds rows to the test of the same name through QTest's data columns.
 * The faulty-book test writes its files into a temporary folder, then reloads the same book from
 * that folder once it is made whole.
 */
#include "base/captions.h"
#include "shell/helpbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The help's topics and their format, without a display.
class TestHelpBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programHelpLoads();
    void everyLanguageHasTheWholeHelp_data();
    void everyLanguageHasTheWholeHelp();
    void everyContextHasATopic_data();
    void everyContextHasATopic();
    void faultyBooks_data();
    void faultyBooks();
    void captionsAsShown();
    void popupText();
    void search_data();
    void search();
};

void TestHelpBook::programHelpLoads()
{
    HelpBook book;
    QString error;
    // Load reports success by its result and puts the reason in error, which becomes the failure
    // message here.
    QVERIFY2(book.Load(u":/pavlet/help"_s, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(book.Topics().size(), HelpBook::Program().Topics().size());
    // No placeholder is left unfilled and every topic says something.
    for (const HelpTopic &topic : book.Topics()) {
        // "{s:" opens a caption placeholder, which FillCaptions replaces, so any left over is a
        // caption that was never filled in.
        QVERIFY2(!topic.Html.contains(u"{s:"_s), qPrintable(topic.Id));
        QVERIFY2(topic.Html.contains(u"<p>"_s) || topic.Html.contains(u"<ol>"_s), qPrintable(topic.Id));
        QVERIFY(!topic.Book.isEmpty());
    }
    // ByContext returns a pointer; context 1 must lead to the welcome topic.
    QCOMPARE(book.ByContext(1)->Id, u"welcome"_s);
}

void TestHelpBook::everyLanguageHasTheWholeHelp_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << u"de"_s;
    QTest::newRow("French") << u"fr"_s;
    QTest::newRow("Spanish") << u"es"_s;
}

void TestHelpBook::everyLanguageHasTheWholeHelp()
{
    QFETCH(QString, language);
    HelpBook english;
    QVERIFY(english.Load(u":/pavlet/help"_s));
    HelpBook book;
    QString error;
    // A translation is read from a subfolder named by the language code under the English help
    // folder.
    QVERIFY2(book.Load(u":/pavlet/help/"_s + language, &error), qPrintable(error));
    // The same topics in the same order, reached by the same numbers, in their own words.
    QCOMPARE(book.Topics().size(), english.Topics().size());
    for (qsizetype i = 0; i < book.Topics().size(); ++i) {
        const HelpTopic &topic = book.Topics().at(i);
        const HelpTopic &original = english.Topics().at(i);
        QCOMPARE(topic.Id, original.Id);
        QCOMPARE(topic.Context, original.Context);
        QCOMPARE(topic.Popup, original.Popup);
        // A title may match the English one only for the menus topic or for titles under 12
        // characters, which can read alike in both languages.
        QVERIFY2(topic.Title != original.Title || topic.Id == u"menus"_s || topic.Title.size() < 12, qPrintable(topic.Id));
        QVERIFY2(!topic.Html.contains(u"{s:"_s), qPrintable(topic.Id));
    }
    // The program's help in that language is this one; in a language it lacks, English.
    QCOMPARE(HelpBook::InLanguage(language).Topics().constFirst().Html, book.Topics().constFirst().Html);
    // "xx" has no translation, so InLanguage must fall back to the English help.
    QCOMPARE(HelpBook::InLanguage(u"xx"_s).Topics().constFirst().Html, english.Topics().constFirst().Html);
}

void TestHelpBook::everyContextHasATopic_data()
{
    QTest::addColumn<int>("context");
    // The numbers the window, its panels, the stack, the wizards and the save advice ask for.
    const int used[] = {1,  11, 12, 13, 14, 15, 16, 17, 20, 21, 30, 31, 32, 40, 41, 44, 45, 47, 48, 50, 52, 53,
                        54, 55, 56, 57, 59, 61, 62, 63, 64, 71, 75, 76, 79, 87, 92, 93, 94, 95, 102, 103, 104, 105};
    // Each number becomes a row named by the number itself.
    for (int context : used)
        QTest::addRow("%d", context) << context;
    // The entries of both context tables are tested too, each row named by its control and number.
    for (const HelpContextEntry &entry : HelpContexts())
        QTest::addRow("%s %d", entry.Control, entry.Context) << entry.Context;
    for (const HelpContextEntry &entry : WhatsThisContexts())
        QTest::addRow("%s %d", entry.Control, entry.Context) << entry.Context;
}

void TestHelpBook::everyContextHasATopic()
{
    QFETCH(int, context);
    // A null pointer means no topic claims that context number.
    const HelpTopic *topic = HelpBook::Program().ByContext(context);
    QVERIFY(topic);
    QVERIFY(!topic->Title.isEmpty());
    QVERIFY(!topic->Html.isEmpty());
}

void TestHelpBook::faultyBooks_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("files"); // name=text
    QTest::addColumn<QString>("reason");

    // A "==" line starts a book; each topic line is "id | context | popup or full | title", where
    // "-" gives no context, so a is a popup at context 5 and b a full topic without one.
    const QString good = u"== Book\na | 5 | popup | A\nb | - | full | B\n"_s;
    const QStringList goodFiles{u"a=<p>A</p>"_s, u"b=<p>see <a href=\"topic:a\">A</a></p>"_s};
    // Each row's reason only has to appear somewhere in the error text.
    QTest::newRow("missing topic file") << good << QStringList{goodFiles.front()} << u"topic b cannot be read"_s;
    QTest::newRow("no index") << QString() << goodFiles << u"index cannot be read"_s;
    QTest::newRow("two topics for one context") << good + u"c | 5 | popup | C\n"_s << goodFiles + QStringList{u"c=<p>C</p>"_s}
                                                << u"context 5 has two topics"_s;
    // Topic a is rejected the second time even though its context, 6, is free.
    QTest::newRow("a topic twice") << good + u"a | 6 | popup | A again\n"_s << goodFiles << u"listed twice"_s;
    QTest::newRow("unknown kind") << u"a | 5 | balloon | A\n"_s << goodFiles << u"neither popup nor full"_s;
    QTest::newRow("bad context") << u"a | five | popup | A\n"_s << goodFiles << u"no context number"_s;
    // Zero is refused like text, so context numbers start at 1.
    QTest::newRow("zero context") << u"a | 0 | popup | A\n"_s << goodFiles << u"no context number"_s;
    // A line with three fields fails, and the error names the line, counted from 1.
    QTest::newRow("short line") << u"a | 5 | popup\n"_s << goodFiles << u"Line 1"_s;
    QTest::newRow("link to no topic") << good << QStringList{goodFiles.front(), u"b=<a href=\"topic:zz\">x</a>"_s}
                                      << u"links to zz"_s;
    // The placeholder names a caption number the program does not have, so loading fails.
    QTest::newRow("caption the program lacks") << good << QStringList{u"a=<p>{s:99999}</p>"_s, goodFiles.back()}
                                               << u"caption 99999"_s;
}

void TestHelpBook::faultyBooks()
{
    QFETCH(QString, index);
    QFETCH(QStringList, files);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A QVERIFY failing inside the lambda only returns from the lambda; QTest still records the
    // failure.
    const auto write = [&dir](const QString &name, const QString &text) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    // An empty index column writes no index.txt at all.
    if (!index.isEmpty())
        write(u"index.txt"_s, index);
    for (const QString &file : files)
        write(file.section(u'=', 0, 0) + u".html"_s, file.section(u'=', 1));

    HelpBook book;
    QString error;
    // A failed load must leave neither topics nor context lookups behind.
    QVERIFY(!book.Load(dir.path(), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(book.Topics().isEmpty());
    QVERIFY(!book.ByContext(5));

    // The same folder made whole loads.
    write(u"index.txt"_s, u"== Book\na | 5 | popup | A\nb | - | full | B\n"_s);
    write(u"a.html"_s, u"<p>A</p>"_s);
    write(u"b.html"_s, u"<p>see <a href=\"topic:a\">A</a></p>"_s);
    // The same object that failed must load once the folder is whole.
    QVERIFY2(book.Load(dir.path(), &error), qPrintable(error));
    QCOMPARE(book.ByContext(5)->Id, u"a"_s);
    // Books gives the "==" headings in the order the index lists them.
    QCOMPARE(book.Books(), QStringList{u"Book"_s});
}

void TestHelpBook::captionsAsShown()
{
    // Without the "&" marks and the blanks around, escaped for HTML.
    QCOMPARE(FillCaptions(u"<b>{s:5070}</b> and {s:5002}"_s), u"<b>Help Topics</b> and WWW Server to Upload to:"_s);
    // The quote and angle brackets come back as HTML entities, while the other characters stay as
    // they are.
    QVERIFY(FillCaptions(u"{s:5082}"_s).endsWith(u"\\/:*?&quot;&lt;&gt;|"_s));
    QList<int> missing;
    // An unknown caption number is dropped from the text and added to the missing list.
    QCOMPARE(FillCaptions(u"[{s:99998}]{s:5057}"_s, &missing), u"[]Edit Styles"_s);
    QCOMPARE(missing, QList<int>{99998});
}

void TestHelpBook::popupText()
{
    const HelpBook &book = HelpBook::Program();
    // A short topic whole; a full one only its first paragraph, with where to read on.
    const HelpTopic *heading = book.ByContext(15);
    QVERIFY(heading && heading->Popup);
    // A popup topic is shown whole, after its title in bold.
    QCOMPARE(book.PopupHtml(*heading), u"<b>The Heading block</b>"_s + heading->Html);
    const HelpTopic *styles = book.ByContext(31);
    QVERIFY(styles && !styles->Popup);
    const QString popup = book.PopupHtml(*styles);
    // Two paragraphs: the topic's first one and one added that points to Help Topics.
    QCOMPARE(popup.count(u"<p>"_s), 2);
    QVERIFY(popup.contains(u"Help Topics"_s));
    QVERIFY(!popup.contains(u"Style Wizard</h3>"_s));
    // Adding 4 keeps the four characters of "</p>" in the first paragraph.
    const QString firstParagraph = styles->Html.left(styles->Html.indexOf(u"</p>"_s) + 4);
    QVERIFY(popup.startsWith(u"<b>Styles and the Style Wizard</b>"_s + firstParagraph));
}

void TestHelpBook::search_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("among");   // topics that must be found
    QTest::addColumn<QStringList>("notAmong"); // topics that must not

    // The lowercase word must still find topics that write it in another case.
    QTest::newRow("one word, any case") << u"ftps"_s << QStringList{u"ask-your-host"_s, u"server-wizard"_s}
                                        << QStringList{u"heading-block"_s};
    QTest::newRow("every word must be there") << u"picture description"_s << QStringList{u"image-description"_s}
                                              << QStringList{u"ask-your-host"_s};
    QTest::newRow("titles count") << u"Shredder"_s << QStringList{u"shredder"_s} << QStringList{};
    // The help's own markup is no text of it.
    QTest::newRow("not the markup") << u"href"_s << QStringList{} << QStringList{u"welcome"_s, u"web-blocks"_s};
    // Words made only of blanks find no topic.
    QTest::newRow("nothing") << u"   "_s << QStringList{} << QStringList{u"welcome"_s};
}

void TestHelpBook::search()
{
    QFETCH(QString, words);
    QFETCH(QStringList, among);
    QFETCH(QStringList, notAmong);
    QStringList found;
    // Only the ids of the returned topics are kept, so their order is not checked.
    for (const HelpTopic *topic : HelpBook::Program().Search(words))
        found << topic->Id;
    for (const QString &id : among)
        QVERIFY2(found.contains(id), qPrintable(id));
    for (const QString &id : notAmong)
        QVERIFY2(!found.contains(id), qPrintable(id));
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no widgets are needed.
QTEST_GUILESS_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
