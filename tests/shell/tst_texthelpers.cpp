/*
 * Table-driven checks of the shell's byte-string helpers: replacing text, cutting sections,
 * searching from the end, stripping quotes, reading HTML attributes, taking substrings, reading
 * text files and writing colours as HTML. Each test function reads the rows its _data function
 * adds and compares one helper's result with the expected bytes. Only the file reading touches the
 * disk, through temporary folders.
 */
#include "shell/texthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;

class TestTextHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replaceAll_data();
    void replaceAll();
    void replaceSection_data();
    void replaceSection();
    void textBeforeAndLastPos();
    void stripQuotes_data();
    void stripQuotes();
    void getAttributeValue_data();
    void getAttributeValue();
    void substrings();
    void readTextFile_data();
    void readTextFile();
    void readTextFileMissing();
    void colorToHtml_data();
    void colorToHtml();
};

void TestTextHelpers::replaceAll_data()
{
    QTest::addColumn<bool>("noCase");
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("from");
    QTest::addColumn<B>("to");
    QTest::addColumn<B>("expected");
    QTest::newRow("every occurrence") << false << B("a-b-c") << B("-") << B("+") << B("a+b+c");
    // The rows pin down the scan. "aaaa" with "aa" gives two matches, not three overlapping ones,
    // and a replacement that itself contains the sought text is not searched again.
    QTest::newRow("no overlap") << false << B("aaaa") << B("aa") << B("b") << B("bb");
    QTest::newRow("inserted text not searched again") << false << B("ab") << B("a") << B("aa") << B("aab");
    QTest::newRow("case matters") << false << B("A a") << B("a") << B("x") << B("A x");
    QTest::newRow("empty old leaves the text") << false << B("abc") << B("") << B("x") << B("abc");
    QTest::newRow("no case: found either way") << true << B("Hi %LOGIN% and %login%") << B("%login%")
                                               << B("ann") << B("Hi ann and ann");
    // "c D" matches "C d" regardless of case. Only the matched part is replaced, so "AB" and "ef"
    // keep their own case.
    QTest::newRow("no case: rest keeps its case") << true << B("ABC def") << B("c D") << B("-") << B("AB-ef");
    QTest::newRow("no case: empty old") << true << B("abc") << B("") << B("x") << B("abc");
}

void TestTextHelpers::replaceAll()
{
    QFETCH(bool, noCase);
    QFETCH(B, text);
    QFETCH(B, from);
    QFETCH(B, to);
    QFETCH(B, expected);
    const B before = text;
    QCOMPARE(noCase ? ReplaceAllNoCase(text, from, to) : ReplaceAll(text, from, to), expected);
    // The input must be left untouched; the helper returns a new array.
    QCOMPARE(text, before);
}

void TestTextHelpers::replaceSection_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("open");
    QTest::addColumn<B>("close");
    QTest::addColumn<B>("insert");
    QTest::addColumn<B>("expected");
    // The open text must match exactly, case included, as the "no open" row shows. Everything from
    // the open through the first close after it is replaced by the insert.
    QTest::newRow("body tag") << B("<BODY BGCOLOR=X>text") << B("<BODY") << B(">") << B("<BODY>")
                              << B("<BODY>text");
    QTest::newRow("no open") << B("<body>text") << B("<BODY") << B(">") << B("<BODY>") << B("<body>text");
    QTest::newRow("no close replaces to the end") << B("a<TITLE>x") << B("<TITLE>") << B("</TITLE>")
                                                  << B("<TITLE>t</TITLE>") << B("a<TITLE>t</TITLE>");
    // The ">" in front of "<B" is not used, because the close is looked for only after the open:
    // "x><B y>z" gives "x>[]z".
    QTest::newRow("close searched after open") << B("x><B y>z") << B("<B") << B(">") << B("[]") << B("x>[]z");
    // An empty close, like a missing one, replaces from the open to the end of the text.
    QTest::newRow("empty close") << B("ab<Xcd") << B("<X") << B("") << B("!") << B("ab!");
    QTest::newRow("empty close, open first") << B("<Xcd") << B("<X") << B("") << B("!") << B("!");
}

void TestTextHelpers::replaceSection()
{
    QFETCH(B, text);
    QFETCH(B, open);
    QFETCH(B, close);
    QFETCH(B, insert);
    QFETCH(B, expected);
    QCOMPARE(ReplaceSection(text, open, close, insert), expected);
}

void TestTextHelpers::textBeforeAndLastPos()
{
    QCOMPARE(TextBefore("abc<d", "<"), B("abc"));
    QCOMPARE(TextBefore("abc", "<"), B("abc"));
    // A "<" at position 0 counts as not found, so the whole text comes back.
    QCOMPARE(TextBefore("<abc", "<"), B("<abc"));

    // LastPos gives the 1-based start of the last occurrence that begins at or before the given
    // position, or 0 if there is none. In "abcabcabc" the occurrences start at 1, 4 and 7, so
    // position 6 gives 4 and position 10 gives 7.
    QCOMPARE(LastPos(10, "abcabcabc", "abc"), 7);
    QCOMPARE(LastPos(6, "abcabcabc", "abc"), 4);
    QCOMPARE(LastPos(1, "abcabcabc", "abc"), 1);
    QCOMPARE(LastPos(3, "xxabc", "abc"), 3);
    QCOMPARE(LastPos(2, "xxabc", "abc"), 0);
    // 0 means length less that of the text sought: an occurrence at the very end is missed.
    QCOMPARE(LastPos(0, "abcxabc", "abc"), 1);
    QCOMPARE(LastPos(0, "abc", "abc"), 0);
    QCOMPARE(LastPos(5, "", "abc"), 0);

    QCOMPARE(DropLast("abcdef", 2), B("abcd"));
    QCOMPARE(DropLast("ab", 2), B(""));
    // Dropping more bytes than the text has leaves it empty, not an error.
    QCOMPARE(DropLast("ab", 5), B(""));
    QCOMPARE(DropLast("ab", 0), B("ab"));
}

void TestTextHelpers::stripQuotes_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("expected");
    QTest::newRow("quoted") << B("\"a b\"") << B("a b");
    // Blanks and control characters go from both ends before the quotes are looked at.
    QTest::newRow("blanks and control characters") << B(" \t\r\n\"x\"\r\n") << B("x");
    QTest::newRow("unquoted") << B("  abc ") << B("abc");
    QTest::newRow("quote inside kept") << B("a\"b") << B("a\"b");
    // A leading quote is removed even without a closing one; a quote in the middle is left alone.
    QTest::newRow("unterminated quote keeps the text") << B("\"abc") << B("abc");
    QTest::newRow("lone quote") << B("\"") << B("");
    QTest::newRow("empty") << B("") << B("");
}

void TestTextHelpers::stripQuotes()
{
    QFETCH(B, text);
    QFETCH(B, expected);
    QCOMPARE(StripQuotes(text), expected);
}

void TestTextHelpers::getAttributeValue_data()
{
    QTest::addColumn<B>("html");
    QTest::addColumn<B>("attribute");
    QTest::addColumn<B>("expected");
    // The attribute name matches regardless of case, while the value keeps its own case.
    QTest::newRow("quoted, case kept") << B("<IMG SRC=\"Pic.GIF\">") << B("src") << B("Pic.GIF");
    QTest::newRow("unquoted before >") << B("<IMG SRC=Pic.GIF>") << B("src") << B("Pic.GIF");
    QTest::newRow("unquoted before a blank") << B("<IMG SRC=a.gif WIDTH=3>") << B("src") << B("a.gif");
    QTest::newRow("second attribute") << B("<IMG SRC=a.gif WIDTH=3>") << B("WIDTH") << B("3");
    // A quoted value runs to the closing quote, blanks and CR LF included. An unquoted one ends at
    // ">", a blank, a line end or the end of the text.
    QTest::newRow("quoted runs over blanks and lines") << B("<IMG ALT=\"a b\r\nc\">") << B("alt")
                                                       << B("a b\r\nc");
    QTest::newRow("unquoted before a line end") << B("<BODY BGCOLOR=#FFFFFF\r\nTEXT=#000000>")
                                                << B("bgcolor") << B("#FFFFFF");
    QTest::newRow("missing") << B("<IMG SRC=a.gif>") << B("alt") << B("");
    QTest::newRow("leading blanks of the html") << B("  \r\n<A HREF=\"x.html\">") << B("href") << B("x.html");
    QTest::newRow("at the very end") << B("<A HREF=x.html") << B("href") << B("x.html");
    QTest::newRow("empty value") << B("<IMG SRC=>") << B("src") << B("");
    QTest::newRow("empty quoted value") << B("<IMG SRC=\"\">") << B("src") << B("");
}

void TestTextHelpers::getAttributeValue()
{
    QFETCH(B, html);
    QFETCH(B, attribute);
    QFETCH(B, expected);
    QCOMPARE(GetAttributeValue(html, attribute), expected);
}

void TestTextHelpers::substrings()
{
    QCOMPARE(Left("abcdef", 2), B("ab"));
    QCOMPARE(Left("ab", 9), B("ab"));
    // Left and Right clamp to the text, and a negative count gives an empty result.
    QCOMPARE(Left("ab", -1), B(""));
    QCOMPARE(Right("abcdef", 2), B("ef"));
    QCOMPARE(Right("ab", 9), B("ab"));
    // Mid counts from 1: start 2 with length 3 gives "bcd". Start 0 behaves like start 1, a start
    // past the end gives nothing, and a length running over the end is clamped.
    QCOMPARE(Mid("abcdef", 2, 3), B("bcd"));
    QCOMPARE(Mid("abcdef", 5, 9), B("ef"));
    QCOMPARE(Mid("abcdef", 0, 2), B("ab"));
    QCOMPARE(Mid("abcdef", 7, 1), B(""));
}

void TestTextHelpers::readTextFile_data()
{
    QTest::addColumn<B>("content");
    QTest::addColumn<B>("expected");
    // Every line end comes back as CR LF, whether it was CR LF, LF or a lone CR. A last line
    // without an end gets one, and an empty file stays empty.
    QTest::newRow("CR LF kept") << B("a\r\nb\r\n") << B("a\r\nb\r\n");
    QTest::newRow("LF becomes CR LF") << B("a\nb\n") << B("a\r\nb\r\n");
    QTest::newRow("lone CR ends a line") << B("a\rb") << B("a\r\nb\r\n");
    QTest::newRow("last line without an end") << B("a\r\nb") << B("a\r\nb\r\n");
    QTest::newRow("empty line kept") << B("a\n\nb\n") << B("a\r\n\r\nb\r\n");
    QTest::newRow("empty file") << B("") << B("");
    // Bytes above 0x7F pass through unchanged, so no text decoding happens.
    QTest::newRow("bytes of any value") << B("\xe9t\xe9\n") << B("\xe9t\xe9\r\n");
}

void TestTextHelpers::readTextFile()
{
    QFETCH(B, content);
    QFETCH(B, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("t.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QString error;
    QCOMPARE(ReadTextFile(file.fileName(), &error), expected);
    QVERIFY(error.isEmpty());
}

// A missing file yields empty text with no error. A path that exists but cannot be read as a file
// yields empty text and sets the error.
void TestTextHelpers::readTextFileMissing()
{
    QTemporaryDir dir;
    QString error;
    QCOMPARE(ReadTextFile(dir.filePath(QStringLiteral("none.html")), &error), B(""));
    QVERIFY(error.isEmpty());
    // A folder exists but is no file that can be read.
    QCOMPARE(ReadTextFile(dir.path(), &error), B(""));
    QVERIFY(!error.isEmpty());
}

void TestTextHelpers::colorToHtml_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<B>("expected");
    // The low byte is written first as the red part: 0x0000FF gives "FF0000" and 0x123456 gives
    // "563412".
    QTest::newRow("red") << quint32(0x0000FF) << B("FF0000");
    QTest::newRow("blue") << quint32(0xFF0000) << B("0000FF");
    QTest::newRow("mixed") << quint32(0x123456) << B("563412");
    QTest::newRow("black") << quint32(0) << B("000000");
    // The top byte is ignored, so 0x80000005 gives the same as 0x000005.
    QTest::newRow("system colour") << quint32(0x80000005) << B("050000");
}

void TestTextHelpers::colorToHtml()
{
    QFETCH(quint32, colour);
    QFETCH(B, expected);
    QCOMPARE(ColorToHtml(colour), expected);
}

// Runs with a core application only, since none of these helpers need a GUI.
QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
