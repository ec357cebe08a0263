/*
 * Tests THtmlViewer: loading a page from a file or from text lines against a base folder, the
 * text-selection switch, border and scroll-bar settings, link clicks reported by signal rather
 * than followed, and picture widths given in percent. initTestCase writes a 10 x 10 picture into a
 * temporary HTMLFiles/graphics folder held in m_dir, and every later test that shows a picture
 * loads that file, so initTestCase must run first. loadFile overwrites the picture with red and
 * then restores it, so the tests after it still see kPictureColour.
 */
#include "render/htmlviewer.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// The colour of the picture written in initTestCase; comparing a picture's first pixel with it
// tells the loaded file apart from a missing one.
const QColor kPictureColour(0x12, 0x34, 0x56);

/** The document's first picture as the viewer holds it. */
QImage FirstPicture(const QTextDocument &document)
{
    // Visits every fragment of every block and returns the document resource named by the first
    // image format it meets; a document without pictures gives a null image.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                return document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                    .value<QImage>();
        }
    }
    return {};
}

/** The middle of the first `text` on the viewer's viewport. */
QPoint PointOf(THtmlViewer &viewer, const QString &text)
{
    // find selects the first match; moving one character into it keeps the rectangle's centre
    // inside the word rather than on the edge before it, e.g. a match at 11..16 puts the cursor at
    // 12.
    QTextCursor cursor = viewer.document()->find(text);
    cursor.setPosition(cursor.selectionStart() + 1);
    return viewer.cursorRect(cursor).center();
}

} // namespace

class TestHtmlViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadFile();
    void loadLines();
    void selection_data();
    void selection();
    void bordersAndScrollBars();
    void linksAreReportedNotFollowed();
    void pictureInPercentFollowsTheWindow();

private:
    // Shared by all tests; the folder and its files go away when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestHtmlViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // mkpath creates HTMLFiles and its graphics subfolder in one call.
    QVERIFY(QDir(m_dir.path()).mkpath(u"HTMLFiles/graphics"_s));
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    QVERIFY(picture.save(m_dir.filePath(u"HTMLFiles/graphics/pic.png"_s)));
}

void TestHtmlViewer::loadFile()
{
    const QString page = m_dir.filePath(u"HTMLFiles/~tmpprvw.html"_s);
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Upper-case tags and CRLF endings; the picture path is relative to the page's own folder.
    file.write("<HTML>\r\n<BODY BGCOLOR=\"#FFFF00\">\r\n<IMG SRC=\"graphics/pic.png\">\r\n</BODY>\r\n</HTML>\r\n");
    file.close();

    THtmlViewer viewer;
    viewer.resize(300, 200);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.LoadFromFile(page));
    // The base folder comes from the loaded file's folder.
    QCOMPARE(QDir(viewer.BaseFolder()), QDir(m_dir.filePath(u"HTMLFiles"_s)));
    QCOMPARE(FirstPicture(*viewer.document()).pixelColor(0, 0), kPictureColour);
    // The page's own background colour fills the window.
    const QImage shot = viewer.viewport()->grab().toImage();
    // Sampled 3 pixels in from the bottom-right corner, away from the picture at the top left.
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(0xFF, 0xFF, 0x00));

    // A picture changed on disk shows changed when the page is loaded again.
    const QString pictureFile = m_dir.filePath(u"HTMLFiles/graphics/pic.png"_s);
    QImage changed(10, 10, QImage::Format_RGB32);
    changed.fill(Qt::red);
    QVERIFY(changed.save(pictureFile));
    QVERIFY(viewer.LoadFromFile(page));
    QCOMPARE(FirstPicture(*viewer.document()).pixelColor(0, 0), QColor(Qt::red));
    // Restored because later tests compare against kPictureColour.
    changed.fill(kPictureColour);
    QVERIFY(changed.save(pictureFile));

    // A file that cannot be read leaves an empty page on the default background.
    QVERIFY(!viewer.LoadFromFile(m_dir.filePath(u"HTMLFiles/none.html"_s)));
    QVERIFY(viewer.document()->toPlainText().isEmpty());
    const QImage empty = viewer.viewport()->grab().toImage();
    // Silver is the viewer's own background when no page sets one.
    QCOMPARE(empty.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!viewer.isBackwardAvailable()); // no history
}

void TestHtmlViewer::loadLines()
{
    // The preview: text lines whose pictures lie below the HTML folder, with backslashes.
    THtmlViewer viewer;
    // The backslash in SRC must still resolve to the graphics folder below the given base.
    viewer.LoadStrings({"<HTML>", "<BODY TEXT=FF0000>", "<IMG SRC=\"graphics\\pic.png\" ALT=\"Picture\">",
                        "<P>Hello</P>", "</BODY>", "</HTML>"},
                       m_dir.filePath(u"HTMLFiles"_s));
    QCOMPARE(FirstPicture(*viewer.document()).pixelColor(0, 0), kPictureColour);
    QCOMPARE(viewer.Look().Text, QColor(0xFF, 0, 0));
    QVERIFY(viewer.document()->toPlainText().contains(u"Hello"_s));

    // Against another folder the picture is missing and its ALT box shows.
    viewer.LoadStrings({"<IMG SRC=\"graphics\\pic.png\" ALT=\"Picture\">"}, m_dir.path());
    // Only inequality is checked, since the exact look of the ALT box is not pinned down here.
    QVERIFY(FirstPicture(*viewer.document()).pixelColor(0, 0) != kPictureColour);
}

void TestHtmlViewer::selection_data()
{
    QTest::addColumn<bool>("allow");
    QTest::newRow("allowed (main viewer)") << true;
    QTest::newRow("forbidden (wizard viewer)") << false;
}

void TestHtmlViewer::selection()
{
    QFETCH(bool, allow);
    THtmlViewer viewer;
    viewer.resize(400, 200);
    viewer.SetAllowTextSelection(allow);
    viewer.LoadFromString("<BODY><P>Selectable words here</P></BODY>", m_dir.path());
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // A double-click in the middle of "words" selects that word only when selection is allowed.
    QTest::mouseDClick(viewer.viewport(), Qt::LeftButton, {}, PointOf(viewer, u"words"_s));
    QCOMPARE(viewer.textCursor().hasSelection(), allow);
    if (allow)
        QCOMPARE(viewer.textCursor().selectedText(), u"words"_s);
}

void TestHtmlViewer::bordersAndScrollBars()
{
    QByteArray tall = "<BODY>";
    // 200 lines, each wider than the 200-pixel window, so the page overflows in both directions.
    for (int i = 0; i < 200; ++i)
        tall += "<P>Line " + QByteArray::number(i) + " of a long page that is wider than the window</P>\r\n";
    THtmlViewer viewer;
    viewer.resize(200, 150);
    viewer.LoadFromString(tall, m_dir.path());
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // QTRY because scroll-bar visibility changes only after layout.
    QTRY_VERIFY(viewer.verticalScrollBar()->isVisible());
    QVERIFY(viewer.frameWidth() > 0);

    // As for the thumbnail and the wizard: no border, no scroll bars, the page fills it all.
    viewer.SetBorderStyle(THtmlViewer::BorderStyle::None);
    viewer.SetScrollBars(THtmlViewer::ScrollBars::None);
    QTRY_VERIFY(!viewer.verticalScrollBar()->isVisible());
    QVERIFY(!viewer.horizontalScrollBar()->isVisible());
    QCOMPARE(viewer.frameWidth(), 0);
    // The viewport equals the widget's size only when the frame and both bars take no room.
    QCOMPARE(viewer.viewport()->size(), viewer.size());

    viewer.SetScrollBars(THtmlViewer::ScrollBars::Both);
    QTRY_VERIFY(viewer.verticalScrollBar()->isVisible());
}

void TestHtmlViewer::linksAreReportedNotFollowed()
{
    THtmlViewer viewer;
    viewer.resize(400, 200);
    viewer.LoadFromString("<BODY LINK=0000FF VLINK=800080><P>Go <A HREF=\"page2.html\">onwards</A> now</P>",
                          m_dir.path());
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Created after loading so that only the click is counted.
    QSignalSpy clicked(&viewer, &THtmlViewer::LinkClicked);
    const QString before = viewer.document()->toPlainText();
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, PointOf(viewer, u"onwards"_s));
    QTRY_COMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), u"page2.html"_s);
    QCOMPARE(viewer.document()->toPlainText(), before); // still the same page
    // An empty source confirms the viewer did not navigate to page2.html.
    QVERIFY(viewer.source().isEmpty());
    // The link now shows as visited.
    QTextCursor cursor = viewer.document()->find(u"onwards"_s);
    cursor.setPosition(cursor.selectionStart() + 1);
    // 800080 is the VLINK colour from the BODY tag.
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0x80, 0x00, 0x80));
}

void TestHtmlViewer::pictureInPercentFollowsTheWindow()
{
    THtmlViewer viewer;
    viewer.SetBorderStyle(THtmlViewer::BorderStyle::None);
    viewer.SetScrollBars(THtmlViewer::ScrollBars::None);
    viewer.resize(216, 100);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The same picture twice: once with a width in percent, once in pixels.
    viewer.LoadFromString("<BODY><IMG SRC=\"graphics/pic.png\" WIDTH=50%><IMG SRC=\"graphics/pic.png\" WIDTH=20></BODY>",
                          m_dir.filePath(u"HTMLFiles"_s));
    const auto widths = [&] {
        QList<int> found;
        for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat())
                    found.append(qRound(format.toImageFormat().width()));
            }
        }
        return found;
    };
    // Half of the 200 pixels inside the margins; the same picture in pixels keeps its size.
    QCOMPARE(widths(), (QList<int>{100, 20}));
    // Widening by 200 pixels leaves 400 inside the margins, so the percent picture should become
    // 200; QTRY waits for the relayout.
    viewer.resize(416, 100);
    QTRY_COMPARE(widths(), (QList<int>{200, 20}));
}

// Creates the application and runs the private slots in their declared order, so initTestCase
// precedes the tests.
QTEST_MAIN(TestHtmlViewer)
#include "tst_htmlviewer.moc"
