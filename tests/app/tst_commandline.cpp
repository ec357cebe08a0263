/*
 * Runs the built program as a process of its own and checks its two commands, --export-html and
 * --resave, by their exit status, their standard output and error, and the files they write.
 * Before each test, init makes a new temporary folder holding a data folder with a one-style list
 * "Ocean" and the two-block document news.pve that uses it. Pavlet starts the executable pointed
 * at that folder's data and settings files. Most tests write one further document or damaged file,
 * then compare the exported HTML text or the bytes that were resaved.
 */
#include "documents/documentfile.h"
#include "page/webpage.h"
#include "styles/stylelist.h"

#include "support/commandrun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;

namespace {

using Run = CommandRun;

} // namespace

// The program's commands, run as a person runs them: the real program in a process of its
// own, with no display.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exportToStandardOutput();
    void exportToAFile();
    void styleFoundWithoutRegardToCase();
    void shippedStylesBeforeTheFirstStart();
    void notADocument_data();
    void notADocument();
    void damagedDocumentKeepsItsFirstBlocks();
    void resaveUpgradesAnOldDocument();
    void resaveNeedsAnOutput();
    void resaveWritesTextAsUtf8();
    void resaveSpellsTheStyleAsTheList_data();
    void resaveSpellsTheStyleAsTheList();

private:
    // PAVLET_EXECUTABLE must be defined as a string literal path to the built program; every run
    // gets this test's own data folder and settings file.
    Run Pavlet(const QStringList &args);
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    // A failing QVERIFY here returns from this helper only; the test that called it goes on, but
    // it is still marked as failed.
    void WriteBytes(const QString &name, const B &bytes);

    // init assigns a new directory before each test; the old QTemporaryDir is destroyed then and,
    // by default, removes its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_doc;
};

Run TestCommandLine::Pavlet(const QStringList &args)
{
    return RunCommand(QStringLiteral(PAVLET_EXECUTABLE), Path(QStringLiteral("data")), Path(QStringLiteral("settings.ini")),
                      args);
}

void TestCommandLine::WriteBytes(const QString &name, const B &bytes)
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestCommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(Path(QStringLiteral("data/HTMLFiles"))));
    // The background path has a backslash and mixed case, so the export tests can check how it is
    // rewritten.
    const StyleList styles{{"Ocean", "backgrnd\\Waves.JPG", 0xFFEECC, 0x000000, 0xFF0000, 0x0000FF, 0x800080}};
    QVERIFY(SaveStyleList(Path(QStringLiteral("data/Styles.data")), styles));

    WebPage page;
    page.ClearPage();
    page.Title = "Club News";
    // The heading size "1 (Largest)" is exported as <H1 ALIGN=Center>, as exportToStandardOutput
    // checks.
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"Meet on Sunday.", BlockAlign::None, 0}, {}});
    m_doc = Path(QStringLiteral("news.pve"));
    QVERIFY(WriteDocumentFile(m_doc, page, "Ocean", {}));
}

void TestCommandLine::exportToStandardOutput()
{
    const Run run = Pavlet({QStringLiteral("--export-html"), m_doc});
    QCOMPARE(run.Status, 0);
    QVERIFY2(run.Err.isEmpty(), run.Err.constData());
    // Every exported line ends in CRLF.
    QVERIFY(run.Out.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE>Club News</TITLE>\r\n"));
    // The path is rewritten with a forward slash and lower case, so backgrnd\Waves.JPG becomes
    // backgrnd/waves.jpg. The stored colour 0xFFEECC comes out as #CCEEFF, with its bytes in
    // reverse order.
    QVERIFY(run.Out.contains("<BODY BACKGROUND=\"backgrnd/waves.jpg\" BGCOLOR=\"#CCEEFF\" TEXT=\"#000000\""
                             " LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">\r\n<H1 ALIGN=Center>Welcome</H1>"));
    QVERIFY(run.Out.contains("<IMG SRC=\"graphics/button.gif\">")); // the logo is on
    QVERIFY(run.Out.endsWith("</BODY>\r\n</HTML>\r\n"));
}

void TestCommandLine::exportToAFile()
{
    const Run run = Pavlet({QStringLiteral("--export-html"), m_doc, QStringLiteral("-o"), Path(QStringLiteral("out.html"))});
    QCOMPARE(run.Status, 0);
    QVERIFY(run.Out.isEmpty());
    QFile out(Path(QStringLiteral("out.html")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Writing to a file with -o must give exactly the bytes that a second run prints to standard
    // output.
    QCOMPARE(out.readAll(), Pavlet({QStringLiteral("--export-html"), m_doc}).Out);
}

void TestCommandLine::styleFoundWithoutRegardToCase()
{
    WebPage page;
    page.ClearPage();
    QVERIFY(WriteDocumentFile(Path(QStringLiteral("lower.pve")), page, "OCEAN", {}));
    // The stored name "OCEAN" still finds "Ocean" in the list.
    QVERIFY(Pavlet({QStringLiteral("--export-html"), Path(QStringLiteral("lower.pve"))}).Out.contains("BGCOLOR=\"#CCEEFF\""));
    QVERIFY(WriteDocumentFile(Path(QStringLiteral("gone.pve")), page, "Desert", {}));
    // A style that is not in the list gives a bare <BODY> with no attributes, not an error.
    QVERIFY(Pavlet({QStringLiteral("--export-html"), Path(QStringLiteral("gone.pve"))}).Out.contains("\r\n<BODY>\r\n"));
}

void TestCommandLine::shippedStylesBeforeTheFirstStart()
{
    // A data folder the program has not filled yet: the style list that ships is read, and
    // nothing is written into the data folder.
    QVERIFY(QFile::remove(Path(QStringLiteral("data/Styles.data"))));
    WebPage page;
    page.ClearPage();
    QVERIFY(WriteDocumentFile(Path(QStringLiteral("sky.pve")), page, "Summer Sky", {}));
    const Run run = Pavlet({QStringLiteral("--export-html"), Path(QStringLiteral("sky.pve"))});
    QCOMPARE(run.Status, 0);
    QVERIFY2(run.Err.isEmpty(), run.Err.constData());
    QVERIFY2(run.Out.contains("<BODY BACKGROUND=\"backgrnd/sky.jpg\""), run.Out.constData());
    // The export only read the list that ships; the data folder still has no list file afterwards.
    QVERIFY(!QFile::exists(Path(QStringLiteral("data/Styles.data"))));

    // The person's own list, once there, is the one read: "Summer Sky" is not in it.
    const StyleList own{{"Ocean", "", 0xFFEECC, 0x000000, 0xFF0000, 0x0000FF, 0x800080}};
    QVERIFY(SaveStyleList(Path(QStringLiteral("data/Styles.data")), own));
    // Once the person's own list exists, "Summer Sky" is no longer found, so the body is bare.
    QVERIFY(Pavlet({QStringLiteral("--export-html"), Path(QStringLiteral("sky.pve"))}).Out.contains("\r\n<BODY>\r\n"));
}

void TestCommandLine::notADocument_data()
{
    QTest::addColumn<B>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("another kind of file") << B("GIF89a not a document") << true;
    QTest::newRow("a later major version") << B("Pavlet Express File2.00") << true;
    // In this row no file is written, so both commands meet a path that does not exist.
    QTest::newRow("missing") << B() << false;
}

void TestCommandLine::notADocument()
{
    QFETCH(B, bytes);
    QFETCH(bool, exists);
    if (exists)
        WriteBytes(QStringLiteral("bad.pve"), bytes);
    const QString output = Path(QStringLiteral("out.html"));
    // Both commands must fail in the same way for each kind of bad input.
    for (const QStringList &args : {QStringList{QStringLiteral("--export-html"), Path(QStringLiteral("bad.pve")),
                                                QStringLiteral("-o"), output},
                                    QStringList{QStringLiteral("--resave"), Path(QStringLiteral("bad.pve")), output}}) {
        const Run run = Pavlet(args);
        QCOMPARE(run.Status, 1);
        // Exactly one line of error, and neither the output nor the .bmp thumbnail that --resave
        // writes beside it may be created.
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY(run.Out.isEmpty());
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(output + QStringLiteral(".bmp")));
    }
}

void TestCommandLine::damagedDocumentKeepsItsFirstBlocks()
{
    QFile doc(m_doc);
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const B whole = doc.readAll();
    doc.close();
    // Adding 2 to the index of "Meet" keeps only "Me", so the paragraph's text is cut short while
    // the heading before it stays whole.
    WriteBytes(QStringLiteral("cut.pve"), whole.left(whole.indexOf("Meet") + 2)); // cut inside the paragraph
    const Run run = Pavlet({QStringLiteral("--export-html"), Path(QStringLiteral("cut.pve"))});
    // A damaged file still exports with status 0: one warning line on standard error, the heading
    // kept, and the cut paragraph dropped.
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Err.count('\n'), 1);
    QVERIFY(run.Err.startsWith("Warning:"));
    QVERIFY(run.Out.contains("Welcome"));
    QVERIFY(!run.Out.contains("Meet"));
}

void TestCommandLine::resaveUpgradesAnOldDocument()
{
    // Version 1.00: no style and no title, the blocks right after the version.
    B old = "Pavlet Express File1.00";
    old += B("\x01\x00\x00\x00", 4) + B("\x00\x00\x00\x00", 4) + B("\x02\x00\x00\x00", 4) + "old"
           + B("\x00\x00\x00\x00", 4) + B(1, '\0');
    WriteBytes(QStringLiteral("old.pve"), old);
    const QString output = Path(QStringLiteral("new.pve"));
    const Run run = Pavlet({QStringLiteral("--resave"), Path(QStringLiteral("old.pve")), output});
    QCOMPARE(run.Status, 0);
    QVERIFY2(run.Err.isEmpty(), run.Err.constData());

    WebPage page;
    page.ClearPage();
    const DocumentReadResult result = ReadDocumentFile(output, page, {});
    QVERIFY(result.Complete());
    // The resaved file is read back as minor version 6, with a complete read.
    QCOMPARE(result.Minor, 6);
    // The old file had no style or title, so the resaved one gets "[None]" and a fixed default
    // title.
    QCOMPARE(result.StyleName, B("[None]"));
    QCOMPARE(page.Title, B("Pavlet Express Version 1.0 Document"));
    QCOMPARE(page.Block(0).As<ParagraphBlock>()->Text, B("old"));

    // --resave also writes a BMP thumbnail of 196 by 229 next to the output, named after it with
    // ".bmp" added.
    const QImage thumbnail(output + QStringLiteral(".bmp"), "BMP");
    QCOMPARE(thumbnail.size(), QSize(196, 229));
}

void TestCommandLine::resaveWritesTextAsUtf8()
{
    // A document of the Windows years, its text in that code page.
    WebPage page;
    page.ClearPage();
    page.Title = "Caf\xE9";
    page.AppendBlock({ParagraphBlock{"Cr\xE8me br\xFBl\xE9" "e \x80", BlockAlign::None, 0}, {}});
    QVERIFY(WriteDocumentFile(Path(QStringLiteral("old.pve")), page, "Ocean", {}));
    const QString output = Path(QStringLiteral("new.pve"));
    const Run run = Pavlet({QStringLiteral("--resave"), Path(QStringLiteral("old.pve")), output});
    QCOMPARE(run.Status, 0);

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const B bytes = file.readAll();
    // The file must hold the title and the paragraph converted to UTF-8, not the single code-page
    // bytes written above.
    QVERIFY(bytes.contains("Caf\xC3\xA9"));
    QVERIFY(bytes.contains("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC"));
    WebPage again;
    again.ClearPage();
    QVERIFY(ReadDocumentFile(output, again, {}).Complete());
    QCOMPARE(again.Title, B("Caf\xC3\xA9"));
    // Written again, the document keeps every byte: UTF-8 reads as UTF-8.
    QVERIFY(Pavlet({QStringLiteral("--resave"), output, Path(QStringLiteral("again.pve"))}).Status == 0);
    QFile second(Path(QStringLiteral("again.pve")));
    QVERIFY(second.open(QIODevice::ReadOnly));
    // A second resave must be identical byte for byte, so text that is already UTF-8 is not
    // converted a second time.
    QCOMPARE(second.readAll(), bytes);
}

void TestCommandLine::resaveNeedsAnOutput()
{
    // Without an output path, --resave exits with status 1 and says why on standard error.
    const Run run = Pavlet({QStringLiteral("--resave"), m_doc});
    QCOMPARE(run.Status, 1);
    QVERIFY(!run.Err.isEmpty());
}

void TestCommandLine::resaveSpellsTheStyleAsTheList_data()
{
    QTest::addColumn<B>("stored");
    QTest::addColumn<B>("written");
    // A name found in the list is written with the list's spelling, "[none]" is written as
    // "[None]", and a name not in the list is kept exactly as stored.
    QTest::newRow("known, other case") << B("ocean") << B("Ocean");
    QTest::newRow("none, other case") << B("[none]") << B("[None]");
    QTest::newRow("unknown here") << B("desert") << B("desert");
}

void TestCommandLine::resaveSpellsTheStyleAsTheList()
{
    QFETCH(B, stored);
    QFETCH(B, written);
    WebPage page;
    page.ClearPage();
    QVERIFY(WriteDocumentFile(Path(QStringLiteral("styled.pve")), page, stored, {}));
    const QString output = Path(QStringLiteral("resaved.pve"));
    const Run run = Pavlet({QStringLiteral("--resave"), Path(QStringLiteral("styled.pve")), output});
    QCOMPARE(run.Status, 0);
    WebPage back;
    back.ClearPage();
    QCOMPARE(ReadDocumentFile(output, back, {}).StyleName, written);
}

// The test runner itself needs only a core application; the program it starts also runs with no
// display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
