/*
 * Drives the hand-off to the professional editor against the pavlet_fakeeditor process and reads
 * that process's record of calls back over the session bus. init gives each row a new temporary
 * data folder, settings file, scripted prompter and FakeEditor wrapper. cleanup fails the row if a
 * message went unanswered or a queued answer went unused, then destroys the main window and waits
 * until the editor's bus name is gone. pluginAnswers tests EditorPlugin on its own. handOff and
 * lostEditor press the main window's Send switch in editor mode. presenceWithoutX11 tests
 * EditorWindowPresent with the display variables changed.
 */
#include "bridge/editorplugin.h"
#include "bridge/editorwindow.h"
#include "documents/choosepanel.h"
#include "documents/documentfile.h"
#include "html/htmlgenerator.h"
#include "page/webpage.h"
#include "servers/sendpanel.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/resources.h"
#include "base/settings.h"
#include "shell/toolbar.h"
#include "support/scriptedprompter.h"

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exact texts the prompter must be shown; Messages() is compared with them word for word, so
// the application's wording and these strings must change together.
const QString Pasted = u"Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs "
                       u"within the document it should be saved to your Pavlet Express HTML directory."_s;
const QString Unreachable =
    u"Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs."_s;
const QString SaveQuestion = u"Do you want to save the changes to your Pavlet Express File?"_s;

/**
 * The stand-in editor (pavlet_fakeeditor) as a child process on the test's private session
 * bus; it goes when this object goes.
 */
class FakeEditor
{
public:
    ~FakeEditor() { Stop(); }

    // Starts the fake editor with the given options and gathers its standard output until the line
    // READY appears, which the fake prints only after its objects and service name are registered.
    // Returns false if 10 seconds pass, or if a wait ends with no output, before READY arrives.
    bool Start(const QStringList &options)
    {
        m_process.setProgram(QStringLiteral(PAVLET_FAKE_EDITOR));
        m_process.setArguments(options);
        m_process.start();
        QByteArray out;
        const QDeadlineTimer deadline(10000);
        // Output can come in pieces, so it is gathered until the whole line is in. The deadline is
        // tested before each wait, so the wait is never given a negative time.
        while (!out.contains("READY\n") && !deadline.hasExpired() && m_process.waitForReadyRead(int(deadline.remainingTime())))
            out += m_process.readAllStandardOutput();
        return out.contains("READY\n");
    }

    /** Ends the editor, and returns once the bus has forgotten its name. */
    bool Stop()
    {
        // A process that never started or was already stopped counts as stopped, so cleanup can
        // call this after lostEditor has stopped the editor itself.
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.kill();
        m_process.waitForFinished(5000);
        // kill ends the process, but the bus drops its name on its own schedule. The loop polls
        // until the name is gone and returns false after 5 seconds, so cleanup fails the row
        // rather than letting the next row find a stale service.
        const QDeadlineTimer deadline(5000);
        while (EditorPlugin::ServiceRegistered())
            if (deadline.hasExpired())
                return false;
        return true;
    }

    QStringList Calls() const { return Record(u"Calls"_s).toStringList(); }
    QString PastedText() const { return Record(u"Pasted"_s).toString(); }

private:
    // Calls a method of the record object at /Record in the fake editor over the session bus,
    // blocking until the reply comes, and returns the reply's first argument.
    static QVariant Record(const QString &method)
    {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QLatin1String(EditorPlugin::ServiceName), u"/Record"_s, u"PavletTest.Record"_s, method));
        return reply.arguments().value(0);
    }

    QProcess m_process;
};

// One heading, one paragraph and one line. The paragraph holds non-ASCII letters and inline bold
// markup, kept in local 8-bit encoding, so handOff can check that both survive the paste
// unchanged.
WebPage SamplePage()
{
    WebPage page;
    page.ClearPage();
    page.Title = "Club News";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Club News", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{QString(u"Gr\u00fc\u00dfe from the <B>club</B>"_s).toLocal8Bit(), BlockAlign::None, 1}, {}});
    page.AppendBlock({LineBlock{"60", "2 (Thinner)"}, {}});
    return page;
}

} // namespace

// The hand-off to the professional editor, against a stand-in editor on a private session
// bus (the test runs under dbus-run-session): the automation calls alone, and the main
// window's Send button in editor mode.
class TestEditorHandOff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pluginAnswers_data();
    void pluginAnswers();
    void handOff_data();
    void handOff();
    void lostEditor_data();
    void lostEditor();
    void presenceWithoutX11_data();
    void presenceWithoutX11();

private:
    /** The main window in editor mode, on the Build stage of a saved document holding `page`. */
    void OpenInEditorMode(const WebPage &page);

    // These are made afresh in init for each row. m_frmMain is declared last, so it is destroyed
    // before the prompter and the editor wrapper it uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<FakeEditor> m_editor;
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestEditorHandOff::initTestCase()
{
    Animation::SetSpeedFactor(0);
    // Every test here talks over the session bus, and a failure in initTestCase skips all of them.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
}

void TestEditorHandOff::init()
{
    // Each row gets its own folder for documents and settings, so nothing saved in one row reaches
    // the next. Replacing the pointer deletes the previous row's directory.
    m_dir = std::make_unique<QTemporaryDir>();
    DataFolder::Set(m_dir->filePath(u"data"_s));
    TPavletReg::SetStoreFile(m_dir->filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::PlaySounds, "No");
    // Made up front because OpenInEditorMode writes its document into SaveFolder.
    QDir().mkpath(DataFolder::SaveFolder());
    QDir().mkpath(DataFolder::TemplateFolder());
    m_person = std::make_unique<ScriptedPrompter>();
    m_editor = std::make_unique<FakeEditor>();
}

void TestEditorHandOff::cleanup()
{
    // Unanswered lists messages shown with no scripted answer; AllAnswered checks that every
    // queued answer was used.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    // The Modified flag is cleared so that destroying the window has no unsaved change to ask
    // about after the prompter checks above.
    if (m_frmMain)
        m_frmMain->Page().Modified = false;
    m_frmMain.reset();
    // The editor is stopped last, and its name must be off the bus before the next row starts.
    QVERIFY(m_editor->Stop());
}

void TestEditorHandOff::OpenInEditorMode(const WebPage &page)
{
    const QString doc = DataFolder::SaveFolder() + u"/Club.pve"_s;
    QVERIFY(WriteDocumentFile(doc, page, "[None]", {}));
    m_frmMain = std::make_unique<TfrmMain>(m_person.get(), true);
    m_frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
    // The written file is opened through DoTemplate. The checks after it make sure each test
    // starts on Build with nothing unsaved.
    m_frmMain->Documents().DoTemplate(doc, true);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
    QVERIFY(!m_frmMain->Page().Modified);
}

void TestEditorHandOff::pluginAnswers_data()
{
    QTest::addColumn<QString>("editor"); // "none": no editor; "no bus": no bus either
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<std::optional<bool>>("answer");

    QTest::newRow("no document") << u"fake"_s << QStringList{} << std::optional<bool>(false);
    QTest::newRow("document open") << u"fake"_s << QStringList{u"--document"_s} << std::optional<bool>(true);
    QTest::newRow("answer not boolean") << u"fake"_s << QStringList{u"--not-boolean"_s} << std::optional<bool>();
    QTest::newRow("editor hangs") << u"fake"_s << QStringList{u"--hang"_s} << std::optional<bool>();
    QTest::newRow("no editor") << u"none"_s << QStringList{} << std::optional<bool>();
    QTest::newRow("no bus") << u"no bus"_s << QStringList{} << std::optional<bool>();
}

void TestEditorHandOff::pluginAnswers()
{
    QFETCH(QString, editor);
    QFETCH(QStringList, options);
    QFETCH(std::optional<bool>, answer);

    if (editor == u"fake")
        QVERIFY(m_editor->Start(options));
    // The "no bus" row uses a connection by a name that was never connected, so IsValid must be
    // false. The "none" row uses the real session bus, but no editor process is running on it.
    EditorPlugin plugin(editor == u"no bus" ? QDBusConnection(u"never connected"_s) : QDBusConnection::sessionBus());
    QCOMPARE(plugin.IsValid(), editor != u"no bus");
    // Only the hang row shortens the timeout, so the call that never gets a reply fails after 300
    // ms.
    if (options.contains(u"--hang"_s))
        plugin.SetTimeout(300);
    // For example, in "no document" the fake answers with its m_open, which is false, so the
    // result is false and LastError stays empty. In "answer not boolean" the fake replies with the
    // text "yes", so the result is empty.
    QCOMPARE(plugin.IsOpenDoc(), answer);
    QCOMPARE(plugin.LastError().isEmpty(), answer.has_value());
    // A failed call leaves the next one free to try again.
    if (editor == u"fake" && !options.contains(u"--hang"_s))
        QCOMPARE(plugin.IsOpenDoc(), answer);
}

void TestEditorHandOff::handOff_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("emptyPage");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<WorkStage>("stage");

    // The calls the fake records, in order. Without a document: IsOpenDoc gives false, then
    // OpenNewFile runs, then IsOpenDoc gives true and the paste follows. With --never-opens the
    // second IsOpenDoc is still false, so nothing is pasted and the window stays on Send.
    const QString is = u"IsOpenDoc"_s, open = u"OpenNewFile"_s, put = u"PutTextAtCursor"_s;
    QTest::newRow("editor without a document") << QStringList{} << false << QStringList{is, open, is, put}
                                               << WorkStage::Choose;
    QTest::newRow("editor holding a document") << QStringList{u"--document"_s} << false << QStringList{is, is, put}
                                               << WorkStage::Choose;
    QTest::newRow("empty page") << QStringList{u"--document"_s} << true << QStringList{is, is, put} << WorkStage::Choose;
    QTest::newRow("editor opens no document") << QStringList{u"--never-opens"_s} << false
                                              << QStringList{is, open, is} << WorkStage::Send;
}

void TestEditorHandOff::handOff()
{
    QFETCH(QStringList, options);
    QFETCH(bool, emptyPage);
    QFETCH(QStringList, calls);
    QFETCH(WorkStage, stage);

    QVERIFY(m_editor->Start(options));
    WebPage page;
    page.ClearPage();
    if (!emptyPage)
        page = SamplePage();
    OpenInEditorMode(page);
    QVERIFY(m_frmMain->Editor());

    // What the pointer shows at each step of the dog.
    QList<int> cursors;
    QList<int> steps;
    // At each dog step this records the override cursor's shape (-1 when there is none) and the
    // step's x position, for the cursor and path checks further down.
    connect(m_frmMain->Toolbar(), &TToolbar::DogStepped, this, [&cursors, &steps](int x) {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        cursors.append(cursor ? int(cursor->shape()) : -1);
        steps.append(x);
    });
    // Only the rows that paste expect a message, the Pasted information, so only they queue an Ok
    // answer. cleanup fails on an unused answer and on any unanswered question.
    if (stage == WorkStage::Choose)
        m_person->AnswerMessage(Answer::Ok);
    QVERIFY(m_frmMain->ShowRedPill(WorkStage::Send));

    QCOMPARE(m_editor->Calls(), calls);
    // The switch saved the page before handing it over, as it does before an upload.
    QVERIFY(QFile::exists(m_frmMain->Documents().PageFile()));
    QCOMPARE(m_frmMain->CurrentStage(), stage);
    QVERIFY(!m_frmMain->StageChanging());
    // Whichever way the switch ended, no override cursor may be left behind.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_frmMain->isVisible());
    if (stage == WorkStage::Choose) {
        // Only the blocks, as the page's own HTML has them: no frame, no logo.
        const QString html = m_editor->PastedText();
        // The pasted text must equal the generator's local 8-bit output decoded the same way,
        // which is the encoding SamplePage used for the paragraph.
        QCOMPARE(html, QString::fromLocal8Bit(BuildPageHtml(page, true)));
        QCOMPARE(html.isEmpty(), emptyPage);
        QVERIFY(!html.contains(u"<BODY"_s));
        QVERIFY(!html.contains(QString::fromLocal8Bit(LogoHtml())));
        if (!emptyPage)
            QVERIFY(html.contains(u"Gr\u00fc\u00dfe from the <B>club</B>"_s));
        QCOMPARE(m_person->Messages(), QStringList{Pasted});
        QCOMPARE(m_person->Log.front().Kind, MessageKind::Information);
        // The way back to Choose is walked under the hourglass.
        QVERIFY(!cursors.isEmpty());
        // The first recorded step, on the walk out to Send, has no cursor. The last one, on the
        // walk back, has the wait cursor.
        QCOMPARE(cursors.front(), -1);
        QCOMPARE(cursors.back(), int(Qt::WaitCursor));
        // The dog walks back from Send, where it stands, without a jump.
        QList<int> back;
        // DogWalk(Send, Choose) gives the positions of the walk back. The recorded steps must end
        // with exactly those and have more before them (the walk out), so the walk back starts
        // where the dog stood.
        for (const DogStep &step : DogWalk(WorkStage::Send, WorkStage::Choose))
            back.append(step.X);
        QVERIFY(steps.size() > back.size());
        QCOMPARE(steps.mid(steps.size() - back.size()), back);
        QVERIFY(m_frmMain->ChoosePanel()->isVisible());
        QVERIFY(!m_frmMain->SendPanel()->isVisible());
    } else {
        // The Send stage as without the editor, under the editor's Send button at its place.
        QVERIFY(m_person->Log.isEmpty());
        QVERIFY(m_frmMain->SendPanel()->isVisible());
        const auto *picRedPill = m_frmMain->findChild<QLabel *>(u"picRedPill"_s);
        QVERIFY(picRedPill->isVisible());
        QCOMPARE(picRedPill->x(), 354);
        // Both images are converted to RGB32 so that only the pixels are compared, not the storage
        // format.
        QCOMPARE(picRedPill->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 LoadBitmapResource(u"PV4Toolbutt4"_s).convertToFormat(QImage::Format_RGB32));
    }
}

void TestEditorHandOff::lostEditor_data()
{
    QTest::addColumn<QStringList>("options"); // {"gone"}: the editor ended before the hand-off
    QTest::addColumn<bool>("changed");        // the page changes after its save
    QTest::addColumn<int>("closeAnswer");
    QTest::addColumn<bool>("closed");

    const QStringList gone{u"gone"_s};
    // closeAnswer 0 queues no second answer. No and Cancel answer the save question. closed says
    // whether the main window ends up hidden.
    QTest::newRow("editor gone") << gone << false << 0 << true;
    QTest::newRow("new document refused") << QStringList{u"--fail-open"_s} << false << 0 << true;
    QTest::newRow("paste refused") << QStringList{u"--document"_s, u"--fail-paste"_s} << false << 0 << true;
    QTest::newRow("answer not boolean") << QStringList{u"--not-boolean"_s} << false << 0 << true;
    QTest::newRow("changed page, not saved") << gone << true << Answer::No << true;
    QTest::newRow("changed page, close cancelled") << gone << true << Answer::Cancel << false;
}

void TestEditorHandOff::lostEditor()
{
    QFETCH(QStringList, options);
    QFETCH(bool, changed);
    QFETCH(int, closeAnswer);
    QFETCH(bool, closed);

    const bool gone = options == QStringList{u"gone"_s};
    // The "gone" row starts the editor with no options, so the window opens just as in the other
    // rows, and only then stops it.
    QVERIFY(m_editor->Start(gone ? QStringList{} : options));
    OpenInEditorMode(SamplePage());
    if (gone)
        QVERIFY(m_editor->Stop());
    if (changed) {
        // Something changes the page after the save guard, so that closing has a question to ask.
        connect(m_frmMain->Toolbar(), &TToolbar::DogStepped, this, [this] { m_frmMain->Page().Modified = true; });
    }
    m_person->AnswerMessage(Answer::Ok);
    // The answer to the save question is queued only in the rows that expect that question.
    if (closeAnswer)
        m_person->AnswerMessage(closeAnswer);
    m_frmMain->ShowRedPill(WorkStage::Send);

    // The expected messages, in order: always the Unreachable error, which the first Ok answers,
    // and then the save question only when the page changed.
    QStringList asked{Unreachable};
    if (changed)
        asked.append(SaveQuestion);
    QCOMPARE(m_person->Messages(), asked);
    QCOMPARE(m_person->Log.front().Kind, MessageKind::Error);
    QCOMPARE(m_frmMain->isVisible(), !closed);
    QVERIFY(!m_frmMain->StageChanging());
    // The Cancel row keeps the window and must land on Send.
    if (!closed) {
        // Kept open: the Send stage as without the editor.
        QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Send);
        QVERIFY(m_frmMain->SendPanel()->isVisible());
    }
}

void TestEditorHandOff::presenceWithoutX11_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("editorRunning");
    QTest::addColumn<bool>("present");

    QTest::newRow("Wayland, editor on the bus") << true << true << true;
    QTest::newRow("Wayland, no editor") << true << false << false;
    QTest::newRow("neither X11 nor Wayland") << false << true << false;
}

void TestEditorHandOff::presenceWithoutX11()
{
    QFETCH(bool, wayland);
    QFETCH(bool, editorRunning);
    QFETCH(bool, present);

    // DISPLAY is saved and removed, and XDG_SESSION_TYPE removed, so the X11 search cannot run.
    // With WAYLAND_DISPLAY set, the rows expect presence to follow the bus alone. With neither
    // variable set, the rows expect false even though the editor runs.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    if (wayland)
        qputenv("WAYLAND_DISPLAY", "wayland-pavlet-test");
    else
        qunsetenv("WAYLAND_DISPLAY");
    if (editorRunning)
        QVERIFY(m_editor->Start({}));
    const bool found = EditorWindowPresent();
    // The environment is restored before the comparison, so a failing QCOMPARE does not leave
    // DISPLAY unset.
    qunsetenv("WAYLAND_DISPLAY");
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    QCOMPARE(found, present);
}

QTEST_MAIN(TestEditorHandOff)
#include "tst_editorhandoff.moc"
