/*
 * Tests the byte-string helpers used on page HTML: replacing text, cutting sections and
 * substrings, finding positions, stripping quotes, reading attribute values, reading files with CR
 * LF line ends and turning colours into HTML hex. A second group checks text encoding. DecodeText
 * reads valid UTF-8 as UTF-8 and anything else byte by byte as windows-1252, while ToUtf8Text and
 * EncodeText store text as UTF-8. DeclareUtf8 adds or corrects a charset declaration in the HTML,
 * once only.
 */
#include "base/pagetext.h"
#include "base/texthelpers.h"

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
    void decodeText_data();
    void decodeText();
    void everyByteSurvivesATripThroughUtf8();
    void declareUtf8_data();
    void declareUtf8();
};

void TestTextHelpers::replaceAll_data()
{
    QTest::addColumn<bool>("noCase");
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("from");
    QTest::addColumn<B>("to");
    QTest::addColumn<B>("expected");
    QTest::newRow("every occurrence") << false << B("a-b-c") << B("-") << B("+") << B("a+b+c");
    // Matches are taken left to right without overlap: "aaaa" holds two "aa", not three, so it
    // becomes "bb".
    QTest::newRow("no overlap") << false << B("aaaa") << B("aa") << B("b") << B("bb");
    // The inserted text is not searched again, so replacing a with aa stops and gives "aab".
    QTest::newRow("inserted text not searched again") << false << B("ab") << B("a") << B("aa") << B("aab");
    QTest::newRow("case matters") << false << B("A a") << B("a") << B("x") << B("A x");
    QTest::newRow("empty old leaves the text") << false << B("abc") << B("") << B("x") << B("abc");
    QTest::newRow("no case: found either way") << true << B("Hi %LOGIN% and %login%") << B("%login%")
                                               << B("ann") << B("Hi ann and ann");
    // Without case, "c D" matches "C d" inside "ABC def". That span is replaced as a whole, and
    // the text around it keeps its own case.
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
    // The input is compared afterwards to check that the helpers return a new array and leave
    // their argument as it was.
    QCOMPARE(text, before);
}

void TestTextHelpers::replaceSection_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("open");
    QTest::addColumn<B>("close");
    QTest::addColumn<B>("insert");
    QTest::addColumn<B>("expected");
    QTest::newRow("body tag") << B("<BODY BGCOLOR=X>text") << B("<BODY") << B(">") << B("<BODY>")
                              << B("<BODY>text");
    // Finding the opening text is case-sensitive, so a lower-case tag is left alone.
    QTest::newRow("no open") << B("<body>text") << B("<BODY") << B(">") << B("<BODY>") << B("<body>text");
    QTest::newRow("no close replaces to the end") << B("a<TITLE>x") << B("<TITLE>") << B("</TITLE>")
                                                  << B("<TITLE>t</TITLE>") << B("a<TITLE>t</TITLE>");
    // The first > comes before <B, so the one after it closes the section and only "<B y>" is
    // replaced.
    QTest::newRow("close searched after open") << B("x><B y>z") << B("<B") << B(">") << B("[]") << B("x>[]z");
    // An empty closing text behaves like a missing one: everything from the opening text to the
    // end is replaced.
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
    // TextBefore gives the text before the first marker, or the whole text if there is none; the
    // test expects a marker at the very start to count as none too.
    QCOMPARE(TextBefore("abc<d", "<"), B("abc"));
    QCOMPARE(TextBefore("abc", "<"), B("abc"));
    QCOMPARE(TextBefore("<abc", "<"), B("<abc"));

    // LastPos positions count from 1, and 0 means not found. It gives the last match starting at
    // or before the position given: in "abcabcabc" matches start at 1, 4 and 7, so a start of 6
    // finds 4.
    QCOMPARE(LastPos(10, "abcabcabc", "abc"), 7);
    QCOMPARE(LastPos(6, "abcabcabc", "abc"), 4);
    QCOMPARE(LastPos(1, "abcabcabc", "abc"), 1);
    QCOMPARE(LastPos(3, "xxabc", "abc"), 3);
    QCOMPARE(LastPos(2, "xxabc", "abc"), 0);
    // 0 means length less that of the text sought: an occurrence at the very end is missed.
    QCOMPARE(LastPos(0, "abcxabc", "abc"), 1);
    // In "abc" a start of 0 means 3 - 3 = 0, which is before any match, so nothing is found.
    QCOMPARE(LastPos(0, "abc", "abc"), 0);
    QCOMPARE(LastPos(5, "", "abc"), 0);

    // DropLast removes up to n bytes from the end and stops at empty.
    QCOMPARE(DropLast("abcdef", 2), B("abcd"));
    QCOMPARE(DropLast("ab", 2), B(""));
    QCOMPARE(DropLast("ab", 5), B(""));
    QCOMPARE(DropLast("ab", 0), B("ab"));
}

void TestTextHelpers::stripQuotes_data()
{
    QTest::addColumn<B>("text");
    QTest::addColumn<B>("expected");
    QTest::newRow("quoted") << B("\"a b\"") << B("a b");
    // Blanks and control characters are trimmed on both sides, and then one quote is taken from
    // each end.
    QTest::newRow("blanks and control characters") << B(" \t\r\n\"x\"\r\n") << B("x");
    QTest::newRow("unquoted") << B("  abc ") << B("abc");
    QTest::newRow("quote inside kept") << B("a\"b") << B("a\"b");
    // A leading quote is dropped even with no closing one, and a lone quote leaves nothing.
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
    // Attribute names match without regard to case, while the value keeps its own case.
    QTest::newRow("quoted, case kept") << B("<IMG SRC=\"Pic.GIF\">") << B("src") << B("Pic.GIF");
    QTest::newRow("unquoted before >") << B("<IMG SRC=Pic.GIF>") << B("src") << B("Pic.GIF");
    QTest::newRow("unquoted before a blank") << B("<IMG SRC=a.gif WIDTH=3>") << B("src") << B("a.gif");
    QTest::newRow("second attribute") << B("<IMG SRC=a.gif WIDTH=3>") << B("WIDTH") << B("3");
    // A quoted value runs to the closing quote, blanks and line ends included. An unquoted value
    // ends at a blank, a line end, '>' or the end of the text.
    QTest::newRow("quoted runs over blanks and lines") << B("<IMG ALT=\"a b\r\nc\">") << B("alt")
                                                       << B("a b\r\nc");
    QTest::newRow("unquoted before a line end") << B("<BODY BGCOLOR=#FFFFFF\r\nTEXT=#000000>")
                                                << B("bgcolor") << B("#FFFFFF");
    // A missing attribute and an empty value both give empty bytes.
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
    // Left, Right and Mid clamp to the text, and a negative count gives nothing. Mid counts from
    // 1, so Mid("abcdef", 2, 3) is "bcd"; a start of 0 reads like 1, and a start past the end
    // gives nothing.
    QCOMPARE(Left("abcdef", 2), B("ab"));
    QCOMPARE(Left("ab", 9), B("ab"));
    QCOMPARE(Left("ab", -1), B(""));
    QCOMPARE(Right("abcdef", 2), B("ef"));
    QCOMPARE(Right("ab", 9), B("ab"));
    QCOMPARE(Mid("abcdef", 2, 3), B("bcd"));
    QCOMPARE(Mid("abcdef", 5, 9), B("ef"));
    QCOMPARE(Mid("abcdef", 0, 2), B("ab"));
    QCOMPARE(Mid("abcdef", 7, 1), B(""));
}

void TestTextHelpers::readTextFile_data()
{
    QTest::addColumn<B>("content");
    QTest::addColumn<B>("expected");
    QTest::newRow("CR LF kept") << B("a\r\nb\r\n") << B("a\r\nb\r\n");
    // Every line end, LF or a lone CR, becomes CR LF, and a last line without an end gets one; an
    // empty file stays empty.
    QTest::newRow("LF becomes CR LF") << B("a\nb\n") << B("a\r\nb\r\n");
    QTest::newRow("lone CR ends a line") << B("a\rb") << B("a\r\nb\r\n");
    QTest::newRow("last line without an end") << B("a\r\nb") << B("a\r\nb\r\n");
    QTest::newRow("empty line kept") << B("a\n\nb\n") << B("a\r\n\r\nb\r\n");
    QTest::newRow("empty file") << B("") << B("");
    // Bytes above 127 pass through untouched, with no decoding.
    QTest::newRow("bytes of any value") << B("\xe9t\xe9\n") << B("\xe9t\xe9\r\n");
}

void TestTextHelpers::readTextFile()
{
    QFETCH(B, content);
    QFETCH(B, expected);
    // Each row writes its content to a fresh temporary file and reads it back with an error string
    // that must stay empty.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("t.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QString error;
    QCOMPARE(ReadTextFile(file.fileName(), &error), expected);
    QVERIFY(error.isEmpty());
}

void TestTextHelpers::readTextFileMissing()
{
    QTemporaryDir dir;
    QString error;
    // A file that does not exist reads as empty without an error, while a folder at the path gives
    // empty bytes and an error message.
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
    // The colour is 0x00BBGGRR with red in the low byte, and the result is RRGGBB: 0x123456 has
    // red 56, green 34 and blue 12, giving "563412".
    QTest::newRow("red") << quint32(0x0000FF) << B("FF0000");
    QTest::newRow("blue") << quint32(0xFF0000) << B("0000FF");
    QTest::newRow("mixed") << quint32(0x123456) << B("563412");
    QTest::newRow("black") << quint32(0) << B("000000");
    // The top byte is dropped: 0x80000005 gives red 05 with green and blue 00, so "050000".
    QTest::newRow("system colour") << quint32(0x80000005) << B("050000");
}

void TestTextHelpers::colorToHtml()
{
    QFETCH(quint32, colour);
    QFETCH(B, expected);
    QCOMPARE(ColorToHtml(colour), expected);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"

void TestTextHelpers::decodeText_data()
{
    // utf8 says whether IsUtf8Text accepts the bytes; text is what DecodeText must make of them
    // either way.
    QTest::addColumn<B>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << B("Club News") << QStringLiteral("Club News") << true;
    QTest::newRow("empty") << B() << QString() << true;
    QTest::newRow("UTF-8") << B("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x82") << QStringLiteral("Caf\u00E9 \u20AC \U0001F382")
                           << true;
    // Bytes that are not valid UTF-8 are read one by one as windows-1252: 0xE9 is é, 0x80 is the
    // euro sign, and 0x93 and 0x94 are curly quotes.
    QTest::newRow("windows-1252") << B("Caf\xE9 \x80 \x93quoted\x94 \xA0") << QStringLiteral("Caf\u00E9 \u20AC \u201Cquoted\u201D \u00A0")
                                  << false;
    // The five bytes that windows-1252 leaves unassigned become the characters with the same
    // numbers, so no byte is lost.
    QTest::newRow("unassigned bytes of the code page") << B("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                                       << false;
    // Any invalid UTF-8 sends the whole text down the code-page path: cut short, overlong, a
    // surrogate or past U+10FFFF. For example, ED A0 80 becomes í, a no-break space and the euro
    // sign.
    QTest::newRow("UTF-8 cut short at the end") << B("Caf\xC3") << QStringLiteral("Caf\u00C3") << false;
    QTest::newRow("overlong form") << B("\xC0\xAF") << QStringLiteral("\u00C0\u00AF") << false;
    QTest::newRow("surrogate") << B("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC") << false;
    QTest::newRow("past U+10FFFF") << B("\xF4\x90\x80\x80") << QStringLiteral("\u00F4\u0090\u20AC\u20AC") << false;
}

void TestTextHelpers::decodeText()
{
    QFETCH(B, bytes);
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    // Each row checks the round trip. The decoded text never holds U+FFFD, and the stored form is
    // valid UTF-8 that decodes to the same text and equals EncodeText of that text.
    QCOMPARE(IsUtf8Text(bytes), utf8);
    QCOMPARE(DecodeText(bytes), text);
    QVERIFY(!DecodeText(bytes).contains(QChar::ReplacementCharacter));
    const B stored = ToUtf8Text(bytes);
    QVERIFY(IsUtf8Text(stored));
    QCOMPARE(DecodeText(stored), text);
    QCOMPARE(stored, EncodeText(text));
}

void TestTextHelpers::everyByteSurvivesATripThroughUtf8()
{
    // Each byte alone stands for one character, which UTF-8 then keeps.
    for (int b = 0; b < 256; ++b) {
        // Bytes 0 to 127 are ASCII, and 128 to 255 are invalid UTF-8 on their own. Each byte
        // therefore takes one path or the other and must still give exactly one character.
        const B one(1, char(b));
        const QString text = DecodeText(one);
        QCOMPARE(text.size(), 1);
        QVERIFY(text[0] != QChar::ReplacementCharacter);
        QCOMPARE(DecodeText(ToUtf8Text(one)), text);
    }
}

void TestTextHelpers::declareUtf8_data()
{
    // The declaration that DeclareUtf8 inserts is taken from the code, so the rows do not depend
    // on its exact text.
    const B meta = Utf8CharsetMeta();
    QTest::addColumn<B>("html");
    QTest::addColumn<B>("expected");
    // Text with only ASCII bytes needs no declaration and is left alone.
    QTest::newRow("ASCII alone: unchanged") << B("<HTML>\r\n<HEAD>\r\n<TITLE>Club</TITLE>\r\n</HEAD>\r\n")
                                            << B("<HTML>\r\n<HEAD>\r\n<TITLE>Club</TITLE>\r\n</HEAD>\r\n");
    // The declaration goes straight after the HEAD tag. When that tag ends its line, the
    // declaration goes after the line end and gets a line end of its own.
    QTest::newRow("first in the HEAD, on its own line")
        << B("<HTML>\r\n<HEAD>\r\n<TITLE>Caf\xC3\xA9</TITLE>\r\n")
        << B("<HTML>\r\n<HEAD>\r\n" + meta + "\r\n<TITLE>Caf\xC3\xA9</TITLE>\r\n");
    QTest::newRow("lower case, no line ends") << B("<html><head lang=fr><title>\xC3\xA9</title>")
                                              << B("<html><head lang=fr>" + meta + "<title>\xC3\xA9</title>");
    // <header> is not HEAD, so the declaration follows the HTML tag instead, using that file's LF
    // line end.
    QTest::newRow("not a HEADER") << B("<html>\n<header>\xC3\xA9</header>")
                                  << B("<html>\n" + meta + "\n<header>\xC3\xA9</header>");
    // With neither tag, the declaration goes at the very start.
    QTest::newRow("no HEAD, no HTML") << B("<P>\xC3\xA9</P>") << B(meta + "<P>\xC3\xA9</P>");
    QTest::newRow("utf-8 declared already")
        << B("<HEAD><meta charset=\"UTF-8\"></HEAD>\xC3\xA9") << B("<HEAD><meta charset=\"UTF-8\"></HEAD>\xC3\xA9");
    // An existing charset in a META tag is rewritten to utf-8 in place rather than adding a second
    // declaration.
    QTest::newRow("another charset declared: changed")
        << B("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\"></HEAD>\xC3\xA9")
        << B("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\"></HEAD>\xC3\xA9");
    // Only a charset inside a META tag counts; anywhere else it is page text, so the declaration
    // is still added.
    QTest::newRow("charset outside a META is text") << B("<HEAD></HEAD><P>charset=latin1 \xC3\xA9")
                                                    << B("<HEAD>" + meta + "</HEAD><P>charset=latin1 \xC3\xA9");
    QTest::newRow("charset after a META's end is text")
        << B("<HEAD><Meta Name=\"x\"></HEAD>CHARSET=latin1 \xC3\xA9")
        << B("<HEAD>" + meta + "<Meta Name=\"x\"></HEAD>CHARSET=latin1 \xC3\xA9");
    QTest::newRow("utf8 declared, in capitals") << B("<head><META CHARSET=UTF8></head>\xC3\xA9")
                                                << B("<head><META CHARSET=UTF8></head>\xC3\xA9");
}

void TestTextHelpers::declareUtf8()
{
    QFETCH(B, html);
    QFETCH(B, expected);
    QCOMPARE(DeclareUtf8(html), expected);
    QCOMPARE(DeclareUtf8(expected), expected); // once is enough
}
