/*
 * Checks, for each language the program offers, that no label, check box, radio button, push
 * button, group box title or tab text on the main window or its dialogs gets less room than its
 * words need, and that no translation file still holds unfinished entries. Cut judges one widget
 * against its own size. CollectCuts runs Cut over each shown widget of one window and records each
 * fault once in a Cuts map, with the control as key and the first place it was seen as value.
 * CollectAllPages does the same again for every page of each visible stacked widget. initTestCase
 * saves a style and a template that the stages and the style wizard load later, and cleanup goes
 * back to English after each row.
 */
#include "base/animation.h"
#include "base/datafolder.h"
#include "base/language.h"
#include "base/pagetext.h"
#include "base/settings.h"
#include "documents/documentfile.h"
#include "html/htmlwarn.h"
#include "html/phonepage.h"
#include "page/webpage.h"
#include "servers/connectiontestwindow.h"
#include "servers/joywindow.h"
#include "servers/serverwizard.h"
#include "servers/uploaddialog.h"
#include "shell/aboutbox.h"
#include "shell/helpbook.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/saveinfo.h"
#include "styles/stylelist.h"
#include "styles/stylewiz.h"
#include "support/scriptedprompter.h"
#include "support/windowfixture.h"
#include "testpaths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Names a widget by the object names of it and its ancestors up to its window, leaving out unnamed
// ones and putting the outermost first, then adds its class: a button "btnOk" in a window
// "frmMain" gives "frmMain/btnOk (QPushButton)".
QString Path(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
        // Stopping at the window keeps a dialog's path from running on into the widget that owns
        // it.
        if (w->isWindow())
            break;
    }
    return names.join(u'/') + u" (" + QLatin1String(widget->metaObject()->className()) + u')';
}

// The text as drawn: "&&" is one "&", "&x" an underlined "x".
QString Drawn(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone "&" at the very end is kept as it is. Otherwise the character after "&" is the
        // one appended: "Save &As" gives "Save As", and "A && B" gives "A & B".
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

// Why a control's words do not fit the room it has, or nothing when they do.
QString Cut(const QWidget *widget)
{
    const QSize room = widget->size();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Rich text is laid out as a document, so its size hint is not compared, and such labels
        // are never reported.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        const QSize wanted = label->sizeHint();
        if (label->wordWrap()) {
            // The longest word must fit a line, and the lines must fit the height.
            const int longestWord = label->minimumSizeHint().width();
            if (longestWord > room.width())
                return u"a word is %1 pixels wide in %2"_s.arg(longestWord).arg(room.width());
            // The height the wrapped lines take at the label's present width, compared with the
            // height it has.
            const int height = label->heightForWidth(room.width());
            if (height > room.height())
                return u"its lines need %1 pixels of height in %2"_s.arg(height).arg(room.height());
            return {};
        }
        // Without wrapping, the whole hint must fit both ways: a hint of 120x16 in a 100x20 label
        // gives "it needs 120x16 in 100x20".
        if (wanted.width() > room.width() || wanted.height() > room.height())
            return u"it needs %1x%2 in %3x%4"_s.arg(wanted.width()).arg(wanted.height()).arg(room.width()).arg(room.height());
        return {};
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        // The static_cast holds because both classes just tested derive from QAbstractButton.
        const auto *button = static_cast<const QAbstractButton *>(widget);
        if (button->text().isEmpty())
            return {};
        const QSize wanted = button->sizeHint();
        if (wanted.width() > room.width() || wanted.height() > room.height())
            return u"it needs %1x%2 in %3x%4"_s.arg(wanted.width()).arg(wanted.height()).arg(room.width()).arg(room.height());
        return {};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return {};
        // A push button's own size hint asks for a wide margin; the words alone must fit
        // inside its frame.
        const QFontMetrics metrics(button->font());
        // An icon adds its width and 4 pixels to the room the words need.
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int text = metrics.horizontalAdvance(Drawn(button->text())) + iconWidth;
        // Six pixels are left over for the frame, and the height allows one line of the font.
        // Words 90 pixels wide with no icon, in a button 95 wide, give 96 > 95, so the button is
        // reported.
        if (text + 6 > room.width() || metrics.height() > room.height())
            return u"its words are %1 pixels wide in %2"_s.arg(text).arg(room.width());
        return {};
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        const QFontMetrics metrics(box->font());
        const int text = metrics.horizontalAdvance(Drawn(box->title()));
        // An empty title is never reported; its measured width of zero is not used.
        if (!box->title().isEmpty() && text + 12 > room.width())
            return u"its title is %1 pixels wide in %2"_s.arg(text).arg(room.width());
        return {};
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QFontMetrics metrics(tabs->font());
            const int text = metrics.horizontalAdvance(Drawn(tabs->tabText(i)));
            // Each tab is measured against its own rectangle, not against the width of the whole
            // bar.
            if (text > tabs->tabRect(i).width())
                return u"tab \"%1\" is %2 pixels wide in %3"_s.arg(tabs->tabText(i)).arg(text).arg(tabs->tabRect(i).width());
        }
    }
    // Any other kind of widget yields nothing here, so it never appears in the report.
    return {};
}

// Each control whose words are cut off, and where it was seen first.
using Cuts = QMap<QString, QString>;

// Every control of `window` shown right now whose words are cut off.
void CollectCuts(QWidget *window, const QString &where, Cuts &cuts)
{
    // Pending events run first, so layouts posted by a page change are applied before sizes are
    // read.
    QCoreApplication::processEvents();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Hidden widgets, and widgets that belong to some other top-level window, are skipped. The
        // latter are checked when their own window is walked.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const QString why = Cut(widget);
        const QString text = qobject_cast<QLabel *>(widget) ? static_cast<QLabel *>(widget)->text()
                             : qobject_cast<QAbstractButton *>(widget) ? static_cast<QAbstractButton *>(widget)->text()
                                                                       : QString();
        // Each control once, at the first place it shows.
        const QString control = Path(widget) + u" \"" + text.left(60) + u"\": " + why;
        if (!why.isEmpty() && !cuts.contains(control))
            cuts.insert(control, where);
    }
}

// The window as it stands, and with each page of each of its page stacks and tab sets
// brought forward in turn.
void CollectAllPages(QWidget *window, const QString &where, Cuts &cuts)
{
    CollectCuts(window, where, cuts);
    const QList<QStackedWidget *> stacks = window->findChildren<QStackedWidget *>();
    for (QStackedWidget *stack : stacks) {
        if (!stack->isVisibleTo(window) || stack->window() != window)
            continue;
        // The current page is put back afterwards, so the caller and the saved picture see the
        // window as it was. A stack hidden behind another stack's page is skipped.
        const int was = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            // Places read like "build page 2 of stkPages", counting pages from one.
            CollectCuts(window, where + u" page " + QString::number(i + 1) + u" of " + stack->objectName(), cuts);
        }
        stack->setCurrentIndex(was);
    }
}

} // namespace

// Every window and stage in every language the program speaks: no label, button or check
// box has its words cut off. The four stages are saved as pictures in each language:
// build/artefacts/languages/<code>-<stage>.png.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void programWordsInANewPage_data();
    void programWordsInANewPage();
    void translationsAreComplete_data();
    void translationsAreComplete();

private:
    // Temporary folder that lives as long as the test object and serves as the data folder for
    // every test.
    QTemporaryDir m_dir;
};

void TestLanguages::initTestCase()
{
    // Set up first, since the settings, style list and template written below all go through
    // DataFolder.
    UseOwnDataFolder(m_dir);
    WriteSetting(Settings::PlaySounds, "No");
    Animation::SetSpeedFactor(0);
    // The style "Sunny Day" is saved so that the template below can name it and the style wizard
    // can load it.
    QVERIFY(SaveStyleList(DataFolder::StylesFile(),
                          {{"Sunny Day", "", 0x00CCF4FF, 0x00203040, 0x00C05000, 0x000000FF, 0x00800080}}));
    // A page with one block of each kind, saved as the template that everyTextFits opens to reach
    // the build stage.
    WebPage page;
    page.ClearPage();
    page.Title = "The Garden Club";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome to the Garden Club", BlockAlign::Center, 0}, {}});
    page.AppendBlock({ParagraphBlock{"We meet every Sunday.", BlockAlign::None, 1}, {}});
    page.AppendBlock({ImageBlock{"flower.jpg", "", "", "A rose", "", BlockAlign::Center, 0}, {}});
    page.AppendBlock({LinkBlock{"See", "www.example.org", "our friends", "too.", BlockAlign::None, 0}, {}});
    page.AppendBlock({EmailBlock{"Questions?", "secretary@example.org", "Write to us", "any time.", BlockAlign::Center, 0}, {}});
    page.AppendBlock({LineBlock{"60", "2 (Thinner)"}, {}});
    QVERIFY(WriteDocumentFile(DataFolder::TemplateFolder() + u"/Club or Society.pvt"_s, page, "Sunny Day", {}));
}

void TestLanguages::cleanup()
{
    // Runs after each row, so a row that stops early does not leave the next test in its language.
    UseLanguage(u"en"_s);
}

void TestLanguages::everyTextFits_data()
{
    QTest::addColumn<QString>("code");
    // One row per language, named by its code.
    for (const Language &language : Languages())
        QTest::newRow(qPrintable(language.Code)) << language.Code;
}

void TestLanguages::everyTextFits()
{
    QFETCH(QString, code);
    QVERIFY(UseLanguage(code));
    const QString folder = QStringLiteral(PAVLET_ARTEFACTS_DIR) + u"/languages"_s;
    QDir().mkpath(folder);
    Cuts cuts;

    // One scripted prompter serves the main window and every dialog below.
    ScriptedPrompter person;
    {
        // The main window has its own scope, so it is gone before the dialogs are shown.
        TfrmMain frmMain(&person);
        frmMain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
        const auto stage = [&](const char *name) {
            CollectAllPages(&frmMain, QLatin1String(name), cuts);
            // The picture is taken after all pages are walked, and each stack is back on the page
            // it was on.
            QVERIFY(frmMain.grab().save(folder + u'/' + code + u'-' + QLatin1String(name) + u".png"));
        };
        stage("choose");
        // The stage is checked next, since loading the template is how the window moves on to
        // build.
        frmMain.Documents().DoTemplate(DataFolder::TemplateFolder() + u"/Club or Society.pvt"_s, true);
        QCOMPARE(frmMain.CurrentStage(), WorkStage::Build);
        stage("build");
        // The view and send stages are reached through ShowRedPill, which must report success.
        QVERIFY(frmMain.ShowRedPill(WorkStage::View));
        stage("view");
        QVERIFY(frmMain.ShowRedPill(WorkStage::Send));
        stage("send");
    }

    // Shows a dialog, waits until it is on screen, walks all its pages and closes it. The name is
    // both the failure message and the place given in the report.
    const auto window = [&](QWidget &shown, const char *name) {
        shown.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&shown), name);
        CollectAllPages(&shown, QLatin1String(name), cuts);
        shown.close();
    };
    {
        TfrmAbout about;
        window(about, "about");
    }
    {
        TfrmSaveInfo saveInfo;
        window(saveInfo, "save advice");
    }
    {
        TfrmHTMLWarn warn;
        window(warn, "html warning");
    }
    {
        TfrmJoy joy;
        window(joy, "fireworks");
    }
    {
        // The help book is built in the language under test.
        THelpWindow help(HelpBook::InLanguage(code));
        window(help, "help");
    }
    // One server entry feeds the upload, connection test and server wizard dialogs.
    ServerInfo server;
    server.Description = "My Site";
    server.Address = "ftp.example.org";
    {
        TfrmUpload upload(server, {}, person);
        upload.findChild<QTimer *>(u"timInit"_s)->stop(); // shown, not run
        window(upload, "upload");
    }
    {
        TfrmConnectionTest test(server, person);
        window(test, "connection test");
    }
    {
        TfrmServerWizard wizard({server}, {}, person);
        window(wizard, "server wizard");
    }
    {
        StyleList styles;
        // Loads the list saved in initTestCase, which the wizard then edits in memory.
        QVERIFY(LoadStyleList(DataFolder::StylesFile(), styles));
        TfrmStyleWiz wizard(styles, person, DataFolder::StylesFile(), DataFolder::HtmlFolder());
        window(wizard, "style wizard");
    }
    QStringList lines;
    // Each line reads "place: control", in the map's key order, so the report is sorted by control
    // path.
    for (auto it = cuts.cbegin(); it != cuts.cend(); ++it)
        lines.append(it.value() + u": " + it.key());
    QVERIFY2(cuts.isEmpty(), qPrintable(u"\n"_s + lines.join(u'\n')));
}

void TestLanguages::programWordsInANewPage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("logo");
    // Each row gives the title a new page must carry in that language and the alt text of the
    // logo.
    QTest::newRow("en") << u"en"_s << u"Pavlet Express Version 1.0 Document"_s << u"Made with Pavlet Express"_s;
    QTest::newRow("de") << u"de"_s << u"Pavlet Express-Dokument Version 1.0"_s << u"Erstellt mit Pavlet Express"_s;
    QTest::newRow("fr") << u"fr"_s << u"Document Pavlet Express version 1.0"_s << u"Créé avec Pavlet Express"_s;
    QTest::newRow("es") << u"es"_s << u"Documento de Pavlet Express versión 1.0"_s << u"Hecho con Pavlet Express"_s;
}

// The program's own words in a page follow the language it is made in; a page made in one
// language still loses its logo in another, and its list entries stay English.
void TestLanguages::programWordsInANewPage()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, logo);
    QVERIFY(UseLanguage(code));
    WebPage page;
    page.ClearPage();
    // A page just cleared takes its title from the language chosen a moment before.
    QCOMPARE(DecodeText(page.Title), title);
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Hallo", BlockAlign::None, 0}, {}});
    const QByteArray phones = BuildPhonePage(page, nullptr, code.toLatin1());
    // The language code given to BuildPhonePage must appear as the page's lang.
    QVERIFY2(phones.contains(QByteArray("<html lang=\"" + code.toLatin1() + "\">")), phones.constData());
    QVERIFY2(phones.contains(QByteArray("alt=\"" + logo.toUtf8() + "\"")), phones.constData());
    // The "1 (Largest)" heading must come out with the class size1.
    QVERIFY(phones.contains("class=\"size1\""));
    // The logo must come off whatever language is current, and taking it off a second time must
    // leave the page unchanged.
    for (const Language &other : Languages()) {
        UseLanguage(other.Code);
        const QByteArray without = SwitchPhoneLogo(phones, false);
        QVERIFY2(!without.contains("<footer>"), qPrintable(other.Code));
        QCOMPARE(SwitchPhoneLogo(without, false), without);
    }
}

void TestLanguages::translationsAreComplete_data()
{
    QTest::addColumn<QString>("code");
    // English is left out; each other language reads its own .ts file.
    for (const Language &language : Languages()) {
        if (language.Code != u"en")
            QTest::newRow(qPrintable(language.Code)) << language.Code;
    }
}

// Every text of the program has its translation: a text left in English is one a person
// of that language meets without warning.
void TestLanguages::translationsAreComplete()
{
    QFETCH(QString, code);
    QFile ts(QStringLiteral(PAVLET_SOURCE_DIR) + u"/resources/translations/pavlet_"_s + code + u".ts");
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    QStringList missing;
    // Matches a source text, then an optional comment and an optional extracomment in that order,
    // then a translation marked unfinished. The source is captured as written in the file, with
    // XML escapes such as "&amp;" left in.
    static const QRegularExpression unfinished(u"<source>([^<]*)</source>\\s*(?:<comment>[^<]*</comment>\\s*)?"
                                               u"(?:<extracomment>[^<]*</extracomment>\\s*)?"
                                               u"<translation type=\"unfinished\"[^>]*>"_s);
    // Each unfinished entry in the whole file adds its source text to the list in the failure
    // message.
    for (auto it = unfinished.globalMatch(text); it.hasNext();)
        missing.append(it.next().captured(1));
    QVERIFY2(missing.isEmpty(), qPrintable(u"\n"_s + missing.join(u'\n')));
}

// Widgets are used here, so QTEST_MAIN creates a QApplication; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
