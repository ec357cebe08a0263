/*
 * Checks LoadStr, which returns the program's built-in text for a numeric id. Texts come back byte
 * for byte, keeping a trailing blank, a misspelling, backslashes, quotes and the & that marks a
 * shortcut. An id with no text, zero included, gives an empty array.
 */
#include "base/stringtable.h"

#include <QTest>

class TestStringTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
};

void TestStringTable::texts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("alignment word") << 14 << QByteArray("Center");
    QTest::newRow("last thickness") << 22 << QByteArray("1 (Thinnest)");
    QTest::newRow("new document title") << 104 << QByteArray("Pavlet Express Version 1.0 Document");
    QTest::newRow("double blanks kept") << 5019
        << QByteArray("You can align this block of text to the left, center or right of the page. Just enter your "
                      "paragraph text in the field below. ");
    QTest::newRow("misspelling kept") << 5043
        << QByteArray("People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  "
                      "But you can use different sizes for any effects you want, anywhere you want.");
    QTest::newRow("the nine characters a name cannot hold") << 5082
        << QByteArray("A Web Page name cannot contain any of the following characters : \\/:*?\"<>|");
    QTest::newRow("shortcut marker") << 5065 << QByteArray("Save &As");
    // 5071 lies between ids that do have texts, so a gap in the numbering must read as empty
    // rather than as a neighbour's text.
    QTest::newRow("missing number") << 5071 << QByteArray();
    QTest::newRow("zero") << 0 << QByteArray();
}

void TestStringTable::texts()
{
    QFETCH(int, id);
    QFETCH(QByteArray, text);
    QCOMPARE(LoadStr(id), text);
}

QTEST_GUILESS_MAIN(TestStringTable)
#include "tst_stringtable.moc"
