/*
 * Builds a translation from the program's own sources in which every text is wrapped in the marks,
 * then checks the program's windows against it. Every shown text with letters must carry a mark,
 * while block values, built page HTML and saved documents stay free of marks. initTestCase makes
 * and loads the translation once. init installs it before each test builds a fresh main window,
 * and cleanup removes it after the window is destroyed. ShownTexts gathers texts as "object:
 * property: text" lines, and Unmarked keeps those that have letters but no opening mark.
 */
#include "base/animation.h"
#include "base/datafolder.h"
#include "documents/choosepanel.h"
#include "documents/documentfile.h"
#include "html/htmlgenerator.h"
#include "html/htmlwarn.h"
#include "html/viewpanel.h"
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/stackwidget.h"
#include "page/webblock.h"
#include "page/webpage.h"
#include "servers/connectiontestwindow.h"
#include "servers/joywindow.h"
#include "servers/sendpanel.h"
#include "servers/serverwizard.h"
#include "servers/uploaddialog.h"
#include "shell/aboutbox.h"
#include "shell/helpbook.h"
#include "shell/helpwindow.h"
#include "shell/lowerpanel.h"
#include "shell/mainwindow.h"
#include "shell/saveinfo.h"
#include "shell/splash.h"
#include "shell/toolbar.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Every text of the program's translation reads "⟦English⟧": a text on the screen without
// the marks did not go through the translation.
constexpr char16_t kOpen = u'⟦';
constexpr char16_t kClose = u'⟧';

QString Marked(const QString &english)
{
    // Builds expected strings in the same form the translation yields, e.g. Marked("Heading")
    // gives "⟦Heading⟧", so nested translations can be written as nested calls.
    return kOpen + english + kClose;
}

// Runs a tool and waits at most 120000 ms (two minutes). It is true only if the tool finished in
// time, exited normally and returned 0.
bool Run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    // Standard output and error are merged so that `output` holds everything the tool printed, for
    // the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(120000);
    *output = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The translation file as the program's own tools make it from the sources (lupdate, then
// lrelease), every text translated into its marked self.
bool MakeMarkedTranslation(const QString &folder, QString *why)
{
    // Both files live in the temporary folder that the test case keeps for the whole run.
    const QString ts = folder + u"/pavlet_xx.ts"_s;
    const QString qm = folder + u"/pavlet_xx.qm"_s;
    // The tool path and the source folder come from the build through the PAVLET_LUPDATE and
    // PAVLET_SOURCE_DIR macros. Any failure returns at once with the tool's output in `why`.
    if (!Run(QStringLiteral(PAVLET_LUPDATE),
             {u"-silent"_s, u"-no-obsolete"_s, u"-source-language"_s, u"en"_s, u"-target-language"_s, u"de"_s,
              QStringLiteral(PAVLET_SOURCE_DIR "/src"), u"-ts"_s, ts},
             why))
        return false;
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString before = QString::fromUtf8(file.readAll());
    file.close();
    // The patterns are non-greedy and let "." match newlines, so each match ends at the first
    // closing tag after its start and spans exactly one message over several lines. They are
    // static, so they are compiled once.
    static const QRegularExpression message(u"<message[^>]*>.*?</message>"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression source(u"<source>(.*?)</source>"_s, QRegularExpression::DotMatchesEverythingOption);
    // Covers both an empty self-closing translation element and one with content, in each case
    // together with its attributes.
    static const QRegularExpression translation(u"<translation[^>]*/>|<translation[^>]*>.*?</translation>"_s,
                                                QRegularExpression::DotMatchesEverythingOption);
    QString after;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = message.globalMatch(before); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        QString text = found.captured(0);
        // The whole translation element is replaced by a plain one holding the message's source
        // text between the marks. The source is taken as it stands in the XML, still escaped, so
        // "&amp;Undo %1" becomes "⟦&amp;Undo %1⟧" and the file stays well formed.
        text.replace(translation, u"<translation>"_s + kOpen + source.match(text).captured(1) + kClose
                                      + u"</translation>"_s);
        // The text between the previous message's end and this one's start is copied unchanged,
        // then the rewritten message is appended; `from` then moves past this message.
        after += QStringView(before).mid(from, found.capturedStart() - from) + text;
        from = found.capturedEnd();
    }
    // The rest after the last message, such as the closing root element, is copied too.
    after += QStringView(before).mid(from);
    // The .ts file is rewritten in place before lrelease compiles it into the .qm file that the
    // translator loads.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(after.toUtf8()) < 0)
        return false;
    file.close();
    return Run(QStringLiteral(PAVLET_LRELEASE), {u"-silent"_s, ts, u"-qm"_s, qm}, why);
}

bool HasLetters(const QString &text)
{
    // \p{L} matches a letter of any script. Texts made only of digits, punctuation or symbols,
    // e.g. "10" or "...", are not expected to be translated.
    static const QRegularExpression letter(u"\\p{L}"_s);
    return text.contains(letter);
}

/**
 * The texts a person sees or hears in `root` and everything in it, each as
 * "object: property: text": captions, tips, what's-this texts, accessible names and
 * descriptions, list entries, menus.
 */
QStringList ShownTexts(QObject *root)
{
    QStringList texts;
    // The root itself is checked, and findChildren searches recursively, so every descendant is
    // checked as well.
    QList<QObject *> objects{root};
    objects += root->findChildren<QObject *>();
    for (QObject *object : std::as_const(objects)) {
        // The words Qt's own widgets bring along (a tab bar's scroll buttons) are Qt's to translate.
        if (qobject_cast<QTabBar *>(object->parent()))
            continue;
        // Empty texts are dropped, so properties that are left unset never count as untranslated.
        const auto add = [&texts, object](const char *property, const QString &text) {
            if (!text.isEmpty())
                texts.append(object->objectName() + u": "_s + QLatin1String(property) + u": "_s + text);
        };
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            // Only a top-level window shows its title; a child widget's windowTitle is not shown.
            if (widget->isWindow())
                add("windowTitle", widget->windowTitle());
            add("toolTip", widget->toolTip());
            add("whatsThis", widget->whatsThis());
            add("accessibleName", widget->accessibleName());
            add("accessibleDescription", widget->accessibleDescription());
        }
        if (auto *label = qobject_cast<QLabel *>(object))
            add("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            add("text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(object))
            add("title", group->title());
        if (auto *line = qobject_cast<QLineEdit *>(object))
            add("placeholderText", line->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(object))
            add("title", menu->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(object)) {
            // Every tab's caption is checked, not only the current one.
            for (int i = 0; i < tabs->count(); ++i)
                add("tabText", tabs->tabText(i));
        }
        if (auto *list = qobject_cast<QComboBox *>(object)) {
            // Every entry of a combo box is checked, including ones that are not selected.
            for (int i = 0; i < list->count(); ++i)
                add("item", list->itemText(i));
        }
        // Each language is named in its own words in every language.
        if (auto *action = qobject_cast<QAction *>(object); action && !action->objectName().startsWith(u"menLanguage_"_s)) {
            add("text", action->text());
            add("whatsThis", action->whatsThis());
        }
    }
    return texts;
}

QStringList Unmarked(QObject *root)
{
    QStringList unmarked;
    for (const QString &text : ShownTexts(root)) {
        // "object: property: " comes first; the text is what follows.
        const QString shown = text.section(u": "_s, 2);
        // Only the opening mark is looked for. A text such as "⟦Pavlet Express⟧ - News.pve", which
        // joins a translated part with a file name, counts as marked.
        if (HasLetters(shown) && !shown.contains(kOpen))
            unmarked.append(text);
    }
    return unmarked;
}

} // namespace

// The windows in another language: every text on them goes through the program's
// translation, while pages and documents keep their English words. The translation is one
// made from the sources by the translation tools, with every text marked.
class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void stepsAndListsInTheLanguagePagesInEnglish();
    void messageInTheLanguage();
    void englishAgainWithoutTheTranslation();

private:
    /** Opens a saved page of one block of each kind: its blocks stand in the stack. */
    void OpenPageOfEachKind();

    // Holds the generated .ts and .qm files for the whole run; initTestCase fills it once.
    QTemporaryDir m_tools;
    // Loaded once and installed anew before each test, so each test's windows are built while it
    // is in place.
    QTranslator m_translator;
    // A fresh data folder for each test, set up through UseOwnDataFolder in init.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Scripted answers to the window's questions; cleanup checks its Unanswered list.
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmMain> m_frmMain;
};

void TestTranslation::initTestCase()
{
    // The animation speed factor is set to 0 before any window exists.
    Animation::SetSpeedFactor(0);
    QString why;
    // If the tools fail, the whole test case stops and their output is shown.
    QVERIFY2(MakeMarkedTranslation(m_tools.path(), &why), qPrintable(why));
    QVERIFY(m_translator.load(m_tools.filePath(u"pavlet_xx.qm"_s)));
}

void TestTranslation::init()
{
    // Installed before the main window is constructed, so the window's texts are made through the
    // translation.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    m_dir = std::make_unique<QTemporaryDir>();
    UseOwnDataFolder(*m_dir);
    m_person = std::make_unique<ScriptedPrompter>();
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    // Tests act on a shown, exposed window, for example checking isVisible on a combo box.
    QVERIFY(QTest::qWaitForWindowExposed(m_frmMain.get()));
}

void TestTranslation::cleanup()
{
    // The guard covers the case where the window was already destroyed. The page is marked
    // unmodified before the window goes.
    if (m_frmMain)
        m_frmMain->Page().Modified = false;
    m_frmMain.reset();
    // Removed after the window is gone, and after every test, so that a later test's init can
    // install the translator again.
    QCoreApplication::removeTranslator(&m_translator);
    // Any entries left on the prompter's Unanswered list fail the test, joined one per line.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
}

void TestTranslation::OpenPageOfEachKind()
{
    WebPage page;
    page.ClearPage();
    page.Title = "Family News";
    // One block of each kind from 0 up to WebBlockKindCount - 1, so every block panel has a block
    // to show.
    for (int kind = 0; kind < WebBlockKindCount; ++kind)
        page.AppendBlock(NewBlock(WebBlockKind(kind)));
    const QString path = DataFolder::SaveFolder() + u"/News.pve"_s;
    QVERIFY(WriteDocumentFile(path, page, "[None]", {}));
    // The document is opened through DoTemplate. The test then expects the Build stage, where the
    // stack and block panels are in use.
    m_frmMain->Documents().DoTemplate(path, true);
    QCOMPARE(m_frmMain->CurrentStage(), WorkStage::Build);
}

void TestTranslation::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("window");
    // The row name is also the string that everyTextIsTranslated dispatches on; a name with no
    // matching branch checks nothing.
    for (const char *window : {"main window", "About box", "splash", "help window", "style wizard", "save advice",
                               "HTML change alert", "server wizard", "upload window", "connection test", "fireworks"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestTranslation::everyTextIsTranslated()
{
    QFETCH(QString, window);
    QStringList unmarked;
    // The page is opened first, so that Build's panels show its blocks.
    if (window == u"main window") {
        OpenPageOfEachKind();
        // The window's frame, its menus and the panels of Choose, Build and View.
        QVERIFY(m_frmMain->windowTitle().startsWith(Marked(u"Pavlet Express"_s)));
        // Each part is checked for null first, so a part that cannot be found fails the test
        // instead of crashing it.
        const QList<QObject *> parts{m_frmMain->menuBar(),     m_frmMain->Toolbar(),
                                     m_frmMain->findChild<TLowerPanel *>(), m_frmMain->ChoosePanel(),
                                     m_frmMain->BuildPanel(),  m_frmMain->BlockPanels(),
                                     m_frmMain->ViewPanel(),   m_frmMain->SendPanel()};
        for (QObject *part : parts) {
            QVERIFY(part);
            unmarked += Unmarked(part);
        }
    } else if (window == u"About box") {
        // The secondary windows are built with the main window as parent where their constructors
        // take one. Their texts are read straight after construction, without showing them.
        TfrmAbout about(m_frmMain.get());
        unmarked = Unmarked(&about);
    } else if (window == u"splash") {
        SplashStart start;
        start.Person = m_person.get();
        start.VideoFolders = {m_dir->path()};
        TfrmSplash splash(start);
        unmarked = Unmarked(&splash);
    } else if (window == u"help window") {
        THelpWindow help(HelpBook::Program());
        unmarked = Unmarked(&help);
    } else if (window == u"style wizard") {
        TfrmStyleWiz wizard(m_frmMain->Styles(), *m_person, DataFolder::StylesFile(), DataFolder::HtmlFolder(),
                            m_frmMain.get());
        unmarked = Unmarked(&wizard);
    } else if (window == u"save advice") {
        TfrmSaveInfo advice(m_frmMain.get());
        unmarked = Unmarked(&advice);
    } else if (window == u"HTML change alert") {
        TfrmHTMLWarn alert(m_frmMain.get());
        unmarked = Unmarked(&alert);
    } else if (window == u"server wizard") {
        TfrmServerWizard wizard({}, {}, *m_person, m_frmMain.get());
        unmarked = Unmarked(&wizard);
    } else if (window == u"upload window") {
        TfrmUpload upload(ServerInfo{}, {}, *m_person, m_frmMain.get());
        unmarked = Unmarked(&upload);
    } else if (window == u"connection test") {
        TfrmConnectionTest test(ServerInfo{}, *m_person, m_frmMain.get());
        unmarked = Unmarked(&test);
    } else if (window == u"fireworks") {
        TfrmJoy joy(m_frmMain.get());
        unmarked = Unmarked(&joy);
    }
    // All untranslated texts from this row are reported together, one per line.
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
}

void TestTranslation::stepsAndListsInTheLanguagePagesInEnglish()
{
    OpenPageOfEachKind();
    // Alt+4 adds a heading below the selected block: the Edit menu names the step.
    const QKeySequence addHeading(TStackWidget::AddShortcut(WebBlockKind::Heading));
    // The matching shortcut's activated signal is emitted directly, as a key press would, so no
    // keyboard focus is needed.
    for (QShortcut *shortcut : m_frmMain->BuildPanel()->findChildren<QShortcut *>()) {
        if (shortcut->key() == addHeading)
            Q_EMIT shortcut->activated();
    }
    auto *undo = m_frmMain->findChild<QAction *>(u"menEditUndo"_s);
    QVERIFY(undo);
    // Three translations nest: "&Undo %1" filled with "Add %1" filled with "Heading". Each keeps
    // its own marks, giving "⟦&Undo ⟦Add ⟦Heading⟧⟧⟧".
    QCOMPARE(undo->text(), Marked(u"&Undo %1"_s).arg(Marked(u"Add %1"_s).arg(Marked(u"Heading"_s))));

    // The size is chosen in the language of the screen; the block keeps the English entry,
    // and the page and the document are written with it.
    auto *size = m_frmMain->findChild<QComboBox *>(u"cmbHeadSize"_s);
    QVERIFY(size && size->isVisible());
    // Index 2 is the third size entry. The combo box shows it translated.
    size->setCurrentIndex(2);
    QCOMPARE(size->currentText(), Marked(u"3 (Large)"_s));
    const auto *heading = m_frmMain->Page().CurrentBlock() >= 0
                              ? m_frmMain->Page().Block(m_frmMain->Page().CurrentBlock()).As<HeadingBlock>()
                              : nullptr;
    QVERIFY(heading);
    // The block stores the untranslated entry, not the text on the screen.
    QCOMPARE(heading->Size, QByteArray("3 (Large)"));
    // Neither the HTML built from the page nor the saved document may contain a mark.
    const QByteArray html = BuildPageHtml(m_frmMain->Page());
    QVERIFY2(!QString::fromUtf8(html).contains(kOpen), html.constData());
    QVERIFY(m_frmMain->Documents().Save());
    QFile saved(m_frmMain->Documents().CurrentFile());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(saved.readAll()).contains(kOpen));
}

void TestTranslation::messageInTheLanguage()
{
    // A file that is no document: the message and its reason, both translated.
    const QString path = DataFolder::SaveFolder() + u"/Letter.pve"_s;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A few bytes of plain text, so opening the file cannot succeed as a document.
    file.write("Dear Ann,\r\n");
    file.close();
    // The answer to the error message is queued before the open, which shows the message.
    m_person->AnswerMessage(Answer::Ok);
    m_frmMain->Documents().DoTemplate(path, true);
    // The file name is put into the message without marks, and the reason is translated on its own
    // and nested inside: "⟦"Letter.pve" cannot be opened. ⟦This is not a Pavlet Express
    // document.⟧⟧".
    QCOMPARE(m_person->Messages().constLast(),
             Marked(u"\"%1\" cannot be opened. %2"_s)
                 .arg(u"Letter.pve"_s, Marked(u"This is not a Pavlet Express document."_s)));
}

void TestTranslation::englishAgainWithoutTheTranslation()
{
    // Texts are translated when they are shown, never kept from an earlier language: once
    // the translation is gone, a new window is English throughout.
    m_frmMain.reset();
    QCoreApplication::removeTranslator(&m_translator);
    m_frmMain = std::make_unique<TfrmMain>(m_person.get());
    m_frmMain->show();
    OpenPageOfEachKind();
    TfrmAbout about(m_frmMain.get());
    TfrmStyleWiz wizard(m_frmMain->Styles(), *m_person, DataFolder::StylesFile(), DataFolder::HtmlFolder(),
                        m_frmMain.get());
    for (QObject *window : QList<QObject *>{m_frmMain.get(), &about, &wizard}) {
        // ShownTexts is used here instead of Unmarked: any mark at all, even in a text without
        // letters, fails the test.
        for (const QString &text : ShownTexts(window))
            QVERIFY2(!text.contains(kOpen), qPrintable(text));
    }
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
