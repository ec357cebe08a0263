// The changes between stages and their guards, without a window: a small view that keeps
// the HTML view's text and the list's choice as plain values stands where the window does.
#include "documents/documentfile.h"
#include "page/webpage.h"
#include "base/datafolder.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "shell/stageflow.h"
#include "base/stringtable.h"
#include "styles/pagestyle.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in for both views of the two objects it owns, so each call the document commands or the
// flow make on the window lands in plain fields that a test can set and read.
class HeadlessWindow : public DocumentView, public StageView
{
public:
    // Documents is declared before Flow, so it is fully built when Flow takes a reference to it.
    // If the two member declarations were swapped, Flow would be handed an object not yet
    // constructed.
    HeadlessWindow(WebPage &page, StyleList &styles, Prompter &prompter)
        : Documents(page, styles, prompter, *this)
        , Flow(page, Documents, prompter, *this, false)
    {
    }

    // The document side.
    QByteArray HtmlViewText() const override { return Html; }
    void SetHtmlViewText(const QByteArray &html) override
    {
        Html = html;
        // Any text the program sets counts as not hand-edited, including the emptying done in
        // ShowStage. Only a test sets HandEdited to true.
        HandEdited = false;
    }
    void PageReplaced() override {}
    void ShowCaption(const QString &) override {}
    void FilesChanged() override {}
    void UploadFilesChanged() override {}
    bool TemplateOpening() const override { return Flow.TemplateOpening(); }
    // A move into Build asked for by the document side goes through the same guarded ShowRedPill
    // as the tests' own calls.
    void EnterBuild() override { Flow.ShowRedPill(WorkStage::Build); }
    bool HtmlHandEdited() const override { return HandEdited; }
    void ForgetListChoice() override { Choice.reset(); }

    // The stage side.
    std::optional<PageFileEntry> ListChoice() const override { return Choice; }
    // Each walk the flow starts is recorded, so a test can count how many changes of stage
    // actually began.
    void StartWalk(WorkStage stage) override { Walks.append(stage); }
    void HoldDrawing(bool) override {}
    bool HandOffToEditor() override { return false; }
    void ShowStage(WorkStage stage, WorkStage) override
    {
        // What the window does on the way: Choose and Build empty the HTML view.
        if (stage == WorkStage::Choose || stage == WorkStage::Build)
            SetHtmlViewText({});
    }
    void FinishWalk() override {}

    DocumentCommands Documents;
    StageFlow Flow;
    QByteArray Html;
    bool HandEdited = false;
    std::optional<PageFileEntry> Choice;
    QList<WorkStage> Walks;
};

} // namespace

class TestStageFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void handEditsAskedAbout_data();
    void handEditsAskedAbout();
    void sendNeedsASavedPage_data();
    void sendNeedsASavedPage();
    void leavingChooseOpensTheChoice();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    WebPage m_page;
    StyleList m_styles;
    ScriptedPrompter m_person;
};

// Runs before every test function. A fresh temporary folder holds the data folder and the settings
// store, so no file, setting or scripted answer carries over from an earlier test, and the page
// starts with exactly one paragraph.
void TestStageFlow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    QDir().mkpath(DataFolder::SaveFolder());
    m_page = WebPage();
    m_page.ClearPage();
    m_page.AppendBlock({ParagraphBlock{"Hello", BlockAlign::None, 0}, {}});
    m_person = ScriptedPrompter();
}

void TestStageFlow::handEditsAskedAbout_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("moved");
    QTest::newRow("Build, Yes") << int(WorkStage::Build) << int(Answer::Yes) << true;
    QTest::newRow("Build, No") << int(WorkStage::Build) << int(Answer::No) << false;
    QTest::newRow("Choose, No") << int(WorkStage::Choose) << int(Answer::No) << false;
}

// With the flow in View and hand-edited HTML on show, the scripted answer to the warning decides
// the move. Yes lets ShowStage empty the text and starts one walk; No keeps both the stage and the
// text. The Choose row checks that No also holds there, since entering Choose would empty the view
// too.
void TestStageFlow::handEditsAskedAbout()
{
    QFETCH(int, to);
    QFETCH(int, answer);
    QFETCH(bool, moved);
    HeadlessWindow window(m_page, m_styles, m_person);
    window.Flow.Enter(WorkStage::View);
    window.Html = "<HTML><!-- mine --></HTML>";
    window.HandEdited = true;
    m_person.AnswerMessage(answer);
    QCOMPARE(window.Flow.ShowRedPill(WorkStage(to)), moved);
    QCOMPARE(window.Flow.Current(), moved ? WorkStage(to) : WorkStage::View);
    QCOMPARE(window.Html.isEmpty(), moved); // the hand edits go only after Yes
    QCOMPARE(window.Walks.size(), moved ? 1 : 0);
    // Whatever the answer, the flow is no longer in the middle of a change once ShowRedPill
    // returns.
    QVERIFY(!window.Flow.Changing());
    QVERIFY(m_person.AllAnswered());
    QCOMPARE(m_person.Messages().constFirst(), QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChanges)));
}

void TestStageFlow::sendNeedsASavedPage_data()
{
    QTest::addColumn<bool>("named"); // the save chooser given a name, else cancelled
    QTest::newRow("named") << true;
    QTest::newRow("chooser cancelled") << false;
}

// Leaving View for Send first shows a message answered Ok, then a save chooser. Only when the
// chooser gets a name does the move happen, and then both the document and an HTML file named
// after it are written.
void TestStageFlow::sendNeedsASavedPage()
{
    QFETCH(bool, named);
    HeadlessWindow window(m_page, m_styles, m_person);
    window.Flow.Enter(WorkStage::View);
    m_person.AnswerMessage(Answer::Ok); // "save before continuing"
    if (named)
        m_person.AnswerFile(DataFolder::SaveFolder() + u"/Hello.pve"_s);
    else
        m_person.CancelFile();
    QCOMPARE(window.Flow.ShowRedPill(WorkStage::Send), named);
    QCOMPARE(window.Flow.Current(), named ? WorkStage::Send : WorkStage::View);
    QCOMPARE(QFileInfo::exists(DataFolder::SaveFolder() + u"/Hello.pve"_s), named);
    QCOMPARE(QFileInfo::exists(DataFolder::HtmlFolder() + u"/Hello.html"_s), named);
    QVERIFY(m_person.AllAnswered());
}

// Writes a two-block document to the save folder, then leaves Choose with that file as the list's
// choice. The move replaces the one-paragraph page from init() with the file's two blocks and
// makes the file the current one.
void TestStageFlow::leavingChooseOpensTheChoice()
{
    WebPage stored;
    stored.ClearPage();
    stored.AppendBlock({ParagraphBlock{"From the list", BlockAlign::None, 0}, {}});
    stored.AppendBlock({ParagraphBlock{"and more", BlockAlign::None, 0}, {}});
    const QString path = DataFolder::SaveFolder() + u"/Listed.pve"_s;
    QVERIFY(WriteDocumentFile(path, stored, "[None]", {}));

    HeadlessWindow window(m_page, m_styles, m_person);
    window.Flow.Enter(WorkStage::Choose);
    window.Choice = PageFileEntry{u"Listed"_s, path, true};
    QVERIFY(window.Flow.ShowRedPill(WorkStage::View));
    QCOMPARE(m_page.Count(), 2);
    QCOMPARE(window.Documents.CurrentFile(), path);
    QCOMPARE(window.Flow.Current(), WorkStage::View);
}

QTEST_MAIN(TestStageFlow)
#include "tst_stageflow.moc"
