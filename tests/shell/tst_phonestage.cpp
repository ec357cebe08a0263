// The page for phones chosen on the View stage of the real main window (offscreen): the box
// and the setting behind it, the HTML view, the style and the title, Send and its page file,
// the logo, and the question before hand edits are dropped.

#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "html/viewpanel.h"
#include "page/webpage.h"
#include "servers/sendpanel.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/texthelpers.h"
#include "shell/mainwindow.h"
#include "styles/stylelist.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"

#include "testpaths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {

// Returns an empty array when the file cannot be opened, so a missing page file fails the later
// comparison instead of stopping the run.
B ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B();
}

} // namespace

// Each test gets a fresh temporary data folder and a new window from init, and cleanup checks the
// prompter's script before destroying the window.
class TestPhoneStage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theBoxChoosesThePageAndIsRemembered();
    void styleTitleAndLogoGoIntoThePageForPhones();
    void sendWritesThePageForPhones();
    void handEditsAreAskedAbout_data();
    void handEditsAreAskedAbout();

private:
    void OpenOnView();
    void StartWindow();
    // W, Box and Shown dereference m_frmMain, so they need StartWindow to have run and cleanup not
    // yet to have reset it.
    TfrmMain &W() { return *m_frmMain; }
    QCheckBox *Box() { return W().ViewPanel()->chkPhones(); }
    B Shown() { return W().ViewPanel()->HtmlText(); }

    // Members are destroyed in reverse order, so the window goes before the prompter whose pointer
    // it was given.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
    QString m_document;
};

void TestPhoneStage::initTestCase()
{
    Animation::SetSpeedFactor(0);
}

void TestPhoneStage::init()
{
    // A new temporary directory per test, so settings written by one test start out absent in the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    UseOwnDataFolder(*m_dir);
    WriteSetting(Settings::PlaySounds, "No");
    m_person = std::make_unique<ScriptedPrompter>();
    StartWindow();
}

void TestPhoneStage::StartWindow()
{
    // The window asks its questions through m_person, whose scripted answers the tests set up
    // before each prompt.
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestPhoneStage::cleanup()
{
    // On failure the message lists every unanswered question, one per line.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // Cleared before the window is destroyed, since tests may leave the page changed and no answer
    // is scripted for the teardown.
    m_frmMain->Page().Modified = false;
    m_frmMain.reset();
}

void TestPhoneStage::OpenOnView()
{
    // Builds a two-block page titled "Club News", saves it with the "[None]" style, opens it, then
    // moves to the View stage.
    WebPage page;
    page.ClearPage();
    page.Title = "Club News";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"Hello", BlockAlign::None, 0}, {}});
    m_document = DataFolder::SaveFolder() + u"/Club.pve"_s;
    QVERIFY(WriteDocumentFile(m_document, page, "[None]", {}));
    W().Documents().DoTemplate(m_document, true);
    // QVERIFY here returns only from this helper, so a caller keeps running after a failure in it.
    QVERIFY(W().ShowRedPill(WorkStage::View));
}

void TestPhoneStage::theBoxChoosesThePageAndIsRemembered()
{
    OpenOnView();
    QVERIFY(Box()->isVisible());
    QVERIFY(!Box()->isChecked());
    // The classic page starts with "<HTML>"; the page for phones starts with "<!DOCTYPE html>", as
    // checked after the restart.
    QVERIFY(Shown().startsWith("<HTML>"));

    Box()->click();
    QVERIFY(Box()->isChecked());
    QCOMPARE(ReadSetting(Settings::PhonePages), B("Yes"));
    // The view must match a fresh phones export of the current page and styles byte for byte.
    QCOMPARE(Shown(), ExportPageHtml(W().Page(), W().Styles(), PageOutput::Phones));
    QVERIFY(!W().Page().Modified); // the document is the same

    // The next start makes the page for phones straight away.
    m_frmMain.reset();
    // A new window over the same data folder shows that the box state comes back from the stored
    // setting.
    StartWindow();
    OpenOnView();
    QVERIFY(Box()->isChecked());
    QVERIFY(Shown().startsWith("<!DOCTYPE html>"));
    Box()->click();
    QCOMPARE(ReadSetting(Settings::PhonePages), B("No"));
    QVERIFY(Shown().startsWith("<HTML>"));
}

void TestPhoneStage::styleTitleAndLogoGoIntoThePageForPhones()
{
    OpenOnView();
    Box()->click();
    QListWidget *list = W().ViewPanel()->lstStyles();
    // At least two styles are needed because the click targets item 1, the second row.
    QVERIFY(list->count() > 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    const PageStyle &style = W().Styles().front();
    // The style is CSS in the HEAD; no BODY attribute of the classic page creeps in.
    QVERIFY(Shown().contains(B("background-color:#" + ColorToHtml(style.BackgroundColour))));
    // toUpper makes the check catch BGCOLOR in any case.
    QVERIFY(!Shown().toUpper().contains("BGCOLOR"));
    QCOMPARE(Shown(), ExportPageHtml(W().Page(), W().Styles(), PageOutput::Phones));
    // The View stage with the styled page for phones, for a person to look at.
    QDir().mkpath(QStringLiteral(PAVLET_ARTEFACTS_DIR));
    QVERIFY(W().grab().save(QStringLiteral(PAVLET_ARTEFACTS_DIR "/view-phones.png")));

    // The keystroke goes after the existing title, turning "Club News" into "Club News!".
    QTest::keyClicks(W().ViewPanel()->txtTitle(), u"!"_s);
    QVERIFY(Shown().contains("<title>Club News!</title>"));
    QCOMPARE(Shown(), ExportPageHtml(W().Page(), W().Styles(), PageOutput::Phones));
}

void TestPhoneStage::sendWritesThePageForPhones()
{
    OpenOnView();
    Box()->click();
    // Nothing is scripted for this stage change: the document was saved in OpenOnView and the box
    // does not mark it modified.
    QVERIFY(W().ShowRedPill(WorkStage::Send)); // saved already: nothing to ask
    const QString pageFile = W().Documents().PageFile();
    // The saved document is read back into a separate page, so the file is compared with what was
    // saved rather than with the window's page.
    WebPage saved;
    saved.ClearPage();
    saved.Loading = true;
    QVERIFY(ReadDocumentFile(m_document, saved, W().Styles()).Complete());
    QCOMPARE(ReadFile(pageFile), ExportPageHtml(saved, W().Styles(), PageOutput::Phones));

    // The logo box takes the footer away and puts it back, in the file that goes up too.
    W().SendPanel()->chkLogo()->click();
    // With the logo box cleared, the page file has no footer and the view no longer shows
    // button.gif.
    QVERIFY(!ReadFile(pageFile).contains("<footer>"));
    QVERIFY(!Shown().contains("button.gif"));
    W().SendPanel()->chkLogo()->click();
    // The second click must restore exactly the first export.
    QCOMPARE(ReadFile(pageFile), ExportPageHtml(saved, W().Styles(), PageOutput::Phones));
}

void TestPhoneStage::handEditsAreAskedAbout_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes, lose them") << int(Answer::Yes);
    QTest::newRow("no, keep them") << int(Answer::No);
}

void TestPhoneStage::handEditsAreAskedAbout()
{
    QFETCH(int, answer);
    OpenOnView();
    // Scripted before the typing that raises it.
    m_person->AnswerHtmlAlert(Answer::Yes);
    QPlainTextEdit *memHTML = W().ViewPanel()->memHTML();
    memHTML->moveCursor(QTextCursor::End);
    QTest::keyClicks(memHTML, u"<!-- mine -->"_s);
    // This row's answer goes to the question that the box click raises about losing hand edits.
    m_person->AnswerMessage(answer);
    Box()->click();
    QCOMPARE(m_person->Messages().constLast(), QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChanges)));
    // Yes drops the hand edit for the generated phones page; No keeps the box clear and the edited
    // classic page.
    if (answer == Answer::Yes) {
        QVERIFY(Box()->isChecked());
        QCOMPARE(ReadSetting(Settings::PhonePages), B("Yes"));
        QCOMPARE(Shown(), ExportPageHtml(W().Page(), W().Styles(), PageOutput::Phones));
        QVERIFY(!W().ViewPanel()->HtmlEdited());
    } else {
        QVERIFY(!Box()->isChecked());
        // Compared against "Yes" rather than "No", since the setting may never have been written
        // in this fresh folder.
        QVERIFY(ReadSetting(Settings::PhonePages) != "Yes");
        QVERIFY(Shown().contains("<!-- mine -->"));
        QVERIFY(Shown().startsWith("<HTML>"));
        QVERIFY(W().ViewPanel()->HtmlEdited());
    }
}

QTEST_MAIN(TestPhoneStage)
#include "tst_phonestage.moc"
