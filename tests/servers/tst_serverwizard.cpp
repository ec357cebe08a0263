/*
 * Drives the server wizard dialog through simulated clicks and key presses on its named child
 * widgets, checking which page each step reaches and what the working list and the settings store
 * hold afterwards. init points the settings store at a file in a fresh temporary folder, saves
 * three servers there, keeps the file's bytes, and opens a wizard over the loaded list with three
 * provider presets. A ScriptedPrompter supplies the answer to each question the wizard asks.
 * Answers are queued before the click that raises the question, because the question is taken from
 * the queue while the click is still being handled. cleanup then requires that every queued answer
 * was used.
 */
#include "servers/serverlist.h"
#include "servers/connectiontestwindow.h"
#include "servers/ftpserver.h"
#include "servers/serverwizard.h"
#include "base/pavletreg.h"
#include "support/scriptedprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QAccessible>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using B = QByteArray;

namespace {

ServerInfo Server(const B &description, const B &user)
{
    ServerInfo s;
    s.Description = description;
    s.Address = "ftp." + description.toLower() + ".example.net";
    s.UserName = user;
    s.Password = "pw-" + user;
    s.URL = "http://www." + description.toLower() + ".example.net/~" + user + '/';
    return s;
}

// A file that cannot be opened reads as an empty array, so a missing store compares equal to an
// empty one.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Descriptions are kept in list order, so the result serves both for finding a server's index and
// for checking the order after moves.
QStringList Names(const ServerList &list)
{
    QStringList names;
    for (const ServerInfo &s : list)
        names << QString::fromLocal8Bit(s.Description);
    return names;
}

} // namespace

// The server wizard driven through its own buttons and boxes, writing to a real settings
// store in a file of the test's own; the person's answers are given in advance.
class TestServerWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyBoxIsLabelled();
    void choiceByAssistiveTechnology_data();
    void choiceByAssistiveTechnology();
    void addCommonServer();
    void addWithPreset();
    void presetFillsTheServerWithoutAdvanced_data();
    void presetFillsTheServerWithoutAdvanced();
    void lineBreakFromTheStoreIsRefused();
    void testConnectionAsTyped_data();
    void testConnectionAsTyped();
    void addGeoCities();
    void presetWithoutLogin();
    void badDetailsAreRefused_data();
    void badDetailsAreRefused();
    void modifyServer();
    void modifyWithoutEditsAsksNothing();
    void deleteAndMove();
    void movesAtTheEndsAreNoChange();
    void cancelOnTheSaveQuestionStaysOpen();
    void answerNoOrCancelKeepsTheStore();
    void backThroughThePages();

private:
    void Open(const IspPresetList &presets);
    void Click(const char *name);
    void Type(const char *box, const QString &text);
    QString Page() const;
    void ChooseIsp(const QString &name);
    template<typename T>
    T *Find(const char *name) const
    {
        // Looks the control up by object name anywhere under the wizard. qFatal ends the whole
        // run, not just the current test, so a renamed control stops everything and names the
        // control.
        T *found = m_wiz->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Recreated by every init, so each test, and each data row, starts from an empty folder and
    // its own store file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_store;
    // Holds the queued answers and the log of questions asked. It is declared before m_wiz, so it
    // is destroyed after the wizard it was handed to.
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmServerWizard> m_wiz;
    // The store's bytes as init left them. Tests that expect nothing written compare the file
    // against this byte for byte.
    B m_storeBefore;
};

// Tests rely on these presets as follows. The combo box lists them after "Common". Choosing "Sunny
// Hosting" makes the address read-only, fills %LOGIN% in its URL and leaves FlatDir false.
// Choosing "Open Pages" disables login, password and Advanced and gives FlatDir true.
static IspPresetList Presets()
{
    IspPreset geo{false, true, "GeoCities", "ftp.geocities.example.com", "/", "http://www.geocities.example.com/%neighbourhood%/%geonumber%/"};
    IspPreset hosting{true, true, "Sunny Hosting", "upload.sunny.example.com", "htdocs", "http://%LOGIN%.sunny.example.com/"};
    IspPreset open{false, false, "Open Pages", "pages.example.net", "www", "http://pages.example.net/"};
    return {geo, hosting, open};
}

// The store file must be set before SaveServerList, or the save would go to the default store. The
// snapshot is taken after the save, and Open comes last so the wizard loads the three servers just
// written. A failed QVERIFY here skips the test.
void TestServerWizard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = m_dir->filePath(QStringLiteral("settings.ini"));
    TPavletReg::SetStoreFile(m_store);
    QVERIFY(SaveServerList({Server("Alpha", "ann"), Server("Beta", "bob"), Server("Gamma", "gus")}));
    m_storeBefore = ReadAll(m_store);
    m_person = std::make_unique<ScriptedPrompter>();
    Open(Presets());
}

// A screen reader names each box and list by the words above it: every one is labelled.
void TestServerWizard::everyBoxIsLabelled()
{
    // Only line edits, combo boxes and list widgets are checked. A box passes if its accessible
    // interface reports a Label relation, such as a QLabel buddy, or if it has an explicit
    // accessible name.
    QStringList unlabelled;
    for (QWidget *box : m_wiz->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(box) && !qobject_cast<QComboBox *>(box) && !qobject_cast<QListWidget *>(box))
            continue;
        // A combo box owns child widgets of its own, such as its line edit or popup list, which
        // take their label from the combo itself.
        if (box->parentWidget() && qobject_cast<QComboBox *>(box->parentWidget()))
            continue; // a list's own line
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(box);
        QVERIFY(seen);
        if (seen->relations(QAccessible::Label).isEmpty() && box->accessibleName().isEmpty())
            unlabelled.append(box->objectName());
    }
    // On failure, the object names of all unlabelled boxes are shown together rather than only the
    // first.
    QVERIFY2(unlabelled.isEmpty(), qPrintable(unlabelled.join(QStringLiteral(", "))));
}

// Add is the page's starting choice, so toggling it would prove nothing unless another choice is
// made first. The test does this for the Add row by clicking Modify before the toggle.
void TestServerWizard::choiceByAssistiveTechnology_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("listShown");
    QTest::newRow("Modify") << u"RadioButton2"_s << true;
    QTest::newRow("Delete") << u"RadioButton3"_s << true;
    QTest::newRow("Add") << u"RadioButton1"_s << false;
}

// A screen reader chooses with the radio button's toggle action, not a click: Next goes
// where the choice says.
void TestServerWizard::choiceByAssistiveTechnology()
{
    QFETCH(QString, choice);
    QFETCH(bool, listShown);
    if (choice == u"RadioButton1"_s) // away from Add first, by a click
        Click("RadioButton2");
    QAccessibleInterface *radio = QAccessible::queryAccessibleInterface(m_wiz->findChild<QWidget *>(choice));
    QVERIFY(radio && radio->actionInterface());
    // The toggle goes through the accessibility action interface, so the radio button changes
    // state without any mouse event.
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_wiz->findChild<QAbstractButton *>(choice)->isChecked());
    Click("NextButt");
    // The server list page is shown only for Modify and Delete. Add goes straight to the provider
    // page, where lstServers exists but is hidden.
    QCOMPARE(Find<QListWidget>("lstServers")->isVisible(), listShown);
}

// Replaces any earlier wizard and reloads the list from the store, so a reopened wizard sees
// whatever the store holds at that moment. Waiting for the window to be exposed makes isVisible
// and widget geometry real before Click uses them.
void TestServerWizard::Open(const IspPresetList &presets)
{
    m_wiz = std::make_unique<TfrmServerWizard>(LoadServerList(), presets, *m_person);
    m_wiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wiz.get()));
}

// Fails with the joined text of Unanswered if it holds anything, then requires AllAnswered(). If
// either check fails, the wizard is not reset here, but the next init's Open replaces it anyway.
void TestServerWizard::cleanup()
{
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    m_wiz.reset();
}

void TestServerWizard::Click(const char *name)
{
    // The visible-and-enabled check makes a test fail when the page hides or disables the button.
    // QTest would otherwise deliver the click without complaint.
    auto *button = Find<QAbstractButton>(name);
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    // Radio buttons and check boxes answer clicks on their box and caption, not on the blank stretch after them.
    const bool boxed = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
    // Boxed buttons are clicked 8 pixels from the left at half height, on the indicator. For a
    // button 20 pixels high that is (8, 10). Other buttons are clicked at their centre.
    const QPoint at = boxed ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void TestServerWizard::Type(const char *box, const QString &text)
{
    auto *edit = Find<QLineEdit>(box);
    // A hidden, disabled or read-only box fails the test here, so a preset that locks a field
    // shows up as a failure rather than as text that silently was not typed.
    QVERIFY2(edit->isVisible() && edit->isEnabled() && !edit->isReadOnly(), box);
    // Typing after selecting all replaces the old text. keyClicks with an empty string would send
    // nothing, so clearing uses a Delete key press on the selection instead.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

QString TestServerWizard::Page() const
{
    // The pages used in these tests are tab1 (the choice), tab4 (server list), tabISP (provider),
    // tab2 (details) and tab3 (advanced).
    return Find<QStackedWidget>("PageControl1")->currentWidget()->objectName();
}

void TestServerWizard::ChooseIsp(const QString &name)
{
    // Requires the provider page first, so a wrong page fails here instead of changing a hidden
    // combo box.
    QCOMPARE(Page(), QStringLiteral("tabISP"));
    auto *box = Find<QComboBox>("cmbServerType");
    // findText matches the whole item text exactly. The index is set directly, not by clicking the
    // combo box open.
    const int at = box->findText(name);
    QVERIFY2(at >= 0, qPrintable(name));
    box->setCurrentIndex(at);
}

void TestServerWizard::addCommonServer()
{
    QCOMPARE(Find<QComboBox>("cmbServerType")->count(), 4); // "Common" and the three presets
    Click("NextButt");
    ChooseIsp(QStringLiteral("Common"));
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    QVERIFY(Find<QAbstractButton>("FinishButt")->isVisible());
    Type("txtName", QStringLiteral("My Web Server"));
    Type("txtAddress", QStringLiteral("ftp.home.example.org"));
    Type("txtLogin", QStringLiteral("zoe"));
    Type("txtPassword", QStringLiteral("s3cret"));
    // The wizard asks whether to save as soon as Finish is clicked, so the Yes answer is queued
    // before the click.
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    QVERIFY(m_wiz->Saved());
    QCOMPARE(m_person->Log.back().Title, QStringLiteral("WWW Server List Changed"));
    QCOMPARE(m_person->Messages(),
             QStringList{QStringLiteral("Do you want to save the changes to your WWW Server List?")});

    const ServerList saved = LoadServerList();
    QCOMPARE(saved.size(), 4);
    ServerInfo added;
    added.Description = "My Web Server";
    added.Address = "ftp.home.example.org";
    added.UserName = "zoe";
    added.Password = "s3cret";
    added.URL = "http://ftp.home.example.org/~zoe/";
    added.Directory = "public_html";
    // contains compares whole ServerInfo records, so any field the wizard filled differently makes
    // this fail.
    QVERIFY(saved.contains(added));
    QVERIFY(saved.contains(Server("Beta", "bob"))); // the others stay as they were
}

void TestServerWizard::addWithPreset()
{
    Click("NextButt");
    ChooseIsp(QStringLiteral("Sunny Hosting"));
    Click("NextButt");
    QCOMPARE(Find<QLineEdit>("txtName")->text(), QStringLiteral("Sunny Hosting"));
    QCOMPARE(Find<QLineEdit>("txtAddress")->text(), QStringLiteral("upload.sunny.example.com"));
    // With a preset the address comes from the preset and cannot be edited.
    QVERIFY(Find<QLineEdit>("txtAddress")->isReadOnly());
    Type("txtLogin", QStringLiteral("kim"));
    Click("butAdvanced");
    QCOMPARE(Page(), QStringLiteral("tab3"));
    QVERIFY(!Find<QWidget>("grpAdvanced")->isEnabled());
    QCOMPARE(Find<QLineEdit>("txtURL")->text(), QStringLiteral("http://kim.sunny.example.com/"));
    QVERIFY(!Find<QCheckBox>("chkDir")->isChecked()); // the provider creates directories
    // The protocol stays open to choose for a provider too.
    Find<QComboBox>("cmbProtocol")->setCurrentIndex(1);
    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");

    const ServerList saved = LoadServerList();
    const qsizetype at = Names(saved).indexOf(QStringLiteral("Sunny Hosting"));
    QVERIFY(at >= 0);
    QCOMPARE(saved[at].ISP, B("Sunny Hosting"));
    QCOMPARE(saved[at].Directory, B("htdocs"));
    QCOMPARE(saved[at].URL, B("http://kim.sunny.example.com/"));
    QCOMPARE(saved[at].FlatDir, false);
    // Index 1 of cmbProtocol is read back as ftps. The value is checked in the wizard's working
    // list rather than in the reloaded store.
    QCOMPARE(m_wiz->WorkingList().back().Protocol, B("ftps"));
}

void TestServerWizard::presetFillsTheServerWithoutAdvanced_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<B>("directory");
    QTest::addColumn<bool>("flatDir");
    QTest::newRow("creates folders") << QStringLiteral("Sunny Hosting") << B("htdocs") << false;
    QTest::newRow("makes none") << QStringLiteral("Open Pages") << B("www") << true;
}

void TestServerWizard::presetFillsTheServerWithoutAdvanced()
{
    QFETCH(QString, preset);
    QFETCH(B, directory);
    QFETCH(bool, flatDir);
    Click("NextButt");
    ChooseIsp(preset);
    Click("NextButt");
    // With the "Open Pages" preset the login box is disabled, and Type would fail its enabled
    // check, so a login is typed only when one can be.
    if (Find<QLineEdit>("txtLogin")->isEnabled())
        Type("txtLogin", QStringLiteral("kim"));
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt"); // straight from the details, Advanced never opened
    const ServerList saved = LoadServerList();
    const qsizetype at = Names(saved).indexOf(preset);
    QVERIFY(at >= 0);
    QCOMPARE(saved[at].Directory, directory);
    QCOMPARE(saved[at].FlatDir, flatDir);
}

void TestServerWizard::lineBreakFromTheStoreIsRefused()
{
    // A settings file written by hand gives a directory with a line break, which would send
    // a command of its own to the server.
    ServerInfo broken = Server("Delta", "dan");
    // The CR LF pair followed by an RMD line is what the wizard must refuse on Finish.
    broken.Directory = "www\r\nRMD important";
    QVERIFY(SaveServerList({Server("Alpha", "ann"), broken}));
    m_storeBefore = ReadAll(m_store);
    Open(Presets());
    Click("RadioButton2");
    Click("NextButt");
    // The list was saved as Alpha, then Delta, so row 1 is the broken server.
    Find<QListWidget>("lstServers")->setCurrentRow(1);
    // The first Next goes to the provider page and the second to the details, with nothing changed
    // along the way.
    Click("NextButt");
    Click("NextButt");
    // Ok answers the refusal, which is the only message expected. No save question follows it.
    m_person->AnswerMessage(Answer::Ok);
    Click("FinishButt");
    QCOMPARE(m_person->Messages().size(), 1);
    QVERIFY2(m_person->Messages().front().contains(QStringLiteral("directory holds a control character")),
             qPrintable(m_person->Messages().front()));
    QVERIFY(m_wiz->isVisible());
    // The store is unchanged, showing the refusal came before any save.
    QCOMPARE(ReadAll(m_store), m_storeBefore);
    // Typed again without it, the server can be kept.
    Click("butAdvanced");
    Type("txtDirectory", QStringLiteral("www"));
    Click("BackButt");
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    // value returns a default record if row 1 is gone, so a dropped server fails the comparison
    // instead of reading out of range.
    QCOMPARE(LoadServerList().value(1).Directory, B("www"));
}

void TestServerWizard::testConnectionAsTyped_data()
{
    QTest::addColumn<B>("password");
    QTest::addColumn<bool>("fromAdvanced");
    QTest::addColumn<QString>("result");
    QTest::newRow("works") << B("secret") << false << QStringLiteral("Everything works.");
    QTest::newRow("wrong password, from Advanced") << B("wrong") << true
                                                   << QStringLiteral("Login or password not accepted.");
}

// Each row starts a real TestFtpServer over a "remote" folder in the test's temporary directory. A
// Port above zero shows it is listening. The row decides the password and whether the test is
// started from the advanced page, with a directory typed there.
void TestServerWizard::testConnectionAsTyped()
{
    QFETCH(B, password);
    QFETCH(bool, fromAdvanced);
    QFETCH(QString, result);
    const QString remote = m_dir->filePath(QStringLiteral("remote"));
    QDir().mkpath(remote);
    TestFtpServer ftp(remote);
    QVERIFY(ftp.Port > 0);
    Click("NextButt");
    ChooseIsp(QStringLiteral("Common"));
    Click("NextButt");
    Type("txtName", QStringLiteral("Mine"));
    Type("txtAddress", QString::fromLatin1(ftp.Address()));
    Type("txtLogin", QStringLiteral("pavlet"));
    Type("txtPassword", QString::fromLatin1(password));
    if (fromAdvanced) {
        Click("butAdvanced");
        Type("txtDirectory", QStringLiteral("site"));
    }
    // The test runs in a window of its own; once it says how it went, it is closed.
    QString shown;
    QStringList steps;
    // The timer is parented to the wizard, so it is deleted with the wizard even if the test
    // window never finishes.
    auto *timer = new QTimer(m_wiz.get());
    // The connection test window is modal, and Click does not return while it is open, so this 10
    // ms poll is what reads and closes it. Locals are captured by reference; that is valid because
    // Click returns only after the window closes.
    connect(timer, &QTimer::timeout, timer, [&] {
        auto *window = qobject_cast<TfrmConnectionTest *>(QApplication::activeModalWidget());
        // Keeps polling until the active modal widget is the test window and it reports Done.
        if (!window || !window->Done())
            return;
        timer->stop();
        shown = window->ResultText();
        auto *list = window->findChild<QListWidget *>(QStringLiteral("lstSteps"));
        for (int i = 0; i < list->count(); ++i)
            steps.append(list->item(i)->text());
        // Clicking Close ends the modal window, which lets the Click below return.
        window->findChild<QPushButton *>(QStringLiteral("butClose"))->click();
    });
    timer->start(10);
    Click(fromAdvanced ? "butTestConnectionAdvanced" : "butTestConnection");
    QCOMPARE(shown, result);
    QVERIFY(steps.front().startsWith(QStringLiteral("Connecting to ")));
    // Nothing is kept by a test: the list and the store are as they were, the server empty
    // but for the folder it made.
    QCOMPARE(ReadAll(m_store), m_storeBefore);
    QDir server(remote);
    // Only files are listed, so the folder the test made on the server does not count; no page or
    // picture may have been sent.
    QCOMPARE(server.entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    // Nothing was added to the list, so Cancel ends the wizard without asking anything, and no
    // answer is left queued for cleanup.
    Click("CancelButt");
}

void TestServerWizard::addGeoCities()
{
    Click("NextButt");
    ChooseIsp(QStringLiteral("GeoCities"));
    Click("NextButt");
    // This preset replaces the standard login prompt with one of its own.
    QCOMPARE(Find<QLabel>("lblLogin")->text(), QStringLiteral("Please enter your GeoCities member name:"));
    Type("txtLogin", QStringLiteral("geofan"));
    Type("txtPassword", QStringLiteral("pw"));
    Click("butAdvanced");
    QCOMPARE(Find<QLabel>("lblDir")->text(),
             QStringLiteral("Please enter the name of your GeoCities neighbourhood: (e.g. SoHo/Studios)"));
    Type("txtDirectory", QStringLiteral("SoHo/Studios"));
    // For this preset the directory and URL boxes take the two parts of its URL template. The
    // saved URL is built by putting the typed directory for %neighbourhood% and 2564 for
    // %geonumber%. The typed values go to ExtendedA and ExtendedB, while Directory keeps the
    // preset's "/".
    Type("txtURL", QStringLiteral("2564"));
    // The answer is queued before Back. It is used at Finish, because Back asks nothing.
    m_person->AnswerMessage(Answer::Yes);
    Click("BackButt");
    Click("FinishButt");

    const ServerList saved = LoadServerList();
    const qsizetype at = Names(saved).indexOf(QStringLiteral("GeoCities"));
    QVERIFY(at >= 0);
    QCOMPARE(saved[at].Directory, B("/"));
    QCOMPARE(saved[at].ExtendedA, B("SoHo/Studios"));
    QCOMPARE(saved[at].ExtendedB, B("2564"));
    QCOMPARE(saved[at].URL, B("http://www.geocities.example.com/SoHo/Studios/2564/"));
    QCOMPARE(saved[at].UserName, B("geofan"));

    // Going back through the provider page with another choice gives the standard prompts again.
    Open(Presets());
    Click("NextButt");
    ChooseIsp(QStringLiteral("Common"));
    Click("NextButt");
    QCOMPARE(Find<QLabel>("lblLogin")->text(),
             QStringLiteral("Enter your 'Login' name. This name is supplied to you by your Internet Service Provider. (ISP)"));
}

void TestServerWizard::presetWithoutLogin()
{
    Click("NextButt");
    ChooseIsp(QStringLiteral("Open Pages"));
    Click("NextButt");
    QVERIFY(!Find<QLineEdit>("txtLogin")->isEnabled());
    QVERIFY(!Find<QLineEdit>("txtPassword")->isEnabled());
    // No login is needed, so none is asked for; the provider decides everything the
    // Advanced page holds, so that page is not offered.
    QVERIFY(!Find<QPushButton>("butAdvanced")->isEnabled());
    // The disabled Advanced button leaves the wizard on the details page.
    QCOMPARE(Page(), QStringLiteral("tab2"));
    // Back on the provider page with "Common", the address and login can be typed again.
    Click("BackButt");
    ChooseIsp(QStringLiteral("Common"));
    Click("NextButt");
    QVERIFY(!Find<QLineEdit>("txtAddress")->isReadOnly());
    QVERIFY(Find<QLineEdit>("txtLogin")->isEnabled());
    QVERIFY(Find<QPushButton>("butAdvanced")->isEnabled());
}

void TestServerWizard::badDetailsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("ok.example.net");
    // The missing field is given as an empty QString, which Type clears with a Delete key press.
    QTest::newRow("no description") << QString() << ok << QStringLiteral("me")
                                    << QStringLiteral("Please enter a valid description for your server.");
    QTest::newRow("no address") << QStringLiteral("Mine") << QString() << QStringLiteral("me")
                                << QStringLiteral("Please enter a valid address for your server.");
    QTest::newRow("no login") << QStringLiteral("Mine") << ok << QString()
                              << QStringLiteral("Please enter a valid login name for your server.");
    const QString slash = QStringLiteral("A server's description cannot contain \"/\" or \"\\\". Please enter "
                                         "another description for your server.");
    QTest::newRow("slash") << QStringLiteral("Home/Work") << ok << QStringLiteral("me") << slash;
    QTest::newRow("backslash") << QStringLiteral("Home\\Work") << ok << QStringLiteral("me") << slash;
    // "beta" differs from the stored "Beta" only in letter case, so duplicate names are caught
    // regardless of case. The message quotes the description as typed.
    QTest::newRow("name of another server") << QStringLiteral("beta") << ok << QStringLiteral("me")
                                            << QStringLiteral("There is already a server called \"beta\" in your "
                                                              "list. Please enter another description for your "
                                                              "server.");
}

void TestServerWizard::badDetailsAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, login);
    QFETCH(QString, message);
    Click("NextButt");
    // Add is the starting choice and "Common" the starting provider, so two Next clicks reach the
    // details page.
    Click("NextButt");
    Type("txtName", name);
    Type("txtAddress", address);
    Type("txtLogin", login);
    // Both ways on: the advanced page and Finish.
    m_person->AnswerMessage(Answer::Ok);
    Click("butAdvanced");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    m_person->AnswerMessage(Answer::Ok);
    Click("FinishButt");
    QCOMPARE(m_person->Messages(), (QStringList{message, message}));
    QVERIFY(m_wiz->isVisible());
    // Nothing is added to the working list and nothing is written to the store.
    QCOMPARE(m_wiz->WorkingList().size(), 3);
    QCOMPARE(ReadAll(m_store), m_storeBefore);
    // What was typed is still there to be put right.
    QCOMPARE(Find<QLineEdit>("txtName")->text(), name);
    QCOMPARE(Find<QLineEdit>("txtAddress")->text(), address);
}

void TestServerWizard::modifyServer()
{
    Click("RadioButton2");
    Click("NextButt");
    // Modify and Delete share the server list page. Only the label and the Delete button tell them
    // apart.
    QCOMPARE(Page(), QStringLiteral("tab4"));
    QVERIFY(!Find<QWidget>("butDelete")->isVisible());
    QVERIFY(Find<QWidget>("lblModify")->isVisible());
    auto *list = Find<QListWidget>("lstServers");
    // The row is found by the server's index in the working list, so the test does not depend on
    // the order the store returns.
    list->setCurrentRow(Names(m_wiz->WorkingList()).indexOf(QStringLiteral("Beta")));
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tabISP"));
    // A server saved without a provider is shown with "Common" selected.
    QCOMPARE(Find<QComboBox>("cmbServerType")->currentText(), QStringLiteral("Common"));
    Click("NextButt");
    QCOMPARE(Find<QLineEdit>("txtName")->text(), QStringLiteral("Beta"));
    Type("txtLogin", QStringLiteral("bobby"));
    Click("butAdvanced");
    QCOMPARE(Find<QLineEdit>("txtURL")->text(), QStringLiteral("http://www.beta.example.net/~bob/"));
    Type("txtDirectory", QStringLiteral("www"));
    Click("chkDir");
    auto *noCheck = Find<QCheckBox>("chkNoAddressCheck");
    QVERIFY(!noCheck->isChecked());
    QVERIFY(noCheck->isVisible());
    // The check box must be at least as wide as its size hint, so its caption is not cut off.
    QVERIFY2(noCheck->width() >= noCheck->sizeHint().width(), "its text is not cut off");
    Click("chkNoAddressCheck");
    // Index 2 of cmbProtocol is read back as sftp.
    Find<QComboBox>("cmbProtocol")->setCurrentIndex(2);
    Click("BackButt");
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    // Three servers still: Beta was changed in place.
    QCOMPARE(m_wiz->WorkingList().size(), 3); // modified, not added

    const ServerList saved = LoadServerList();
    const qsizetype at = Names(saved).indexOf(QStringLiteral("Beta"));
    ServerInfo expected = Server("Beta", "bob");
    expected.UserName = "bobby";
    expected.Directory = "www";
    expected.FlatDir = true;
    expected.NoAddressCheck = true;
    expected.Protocol = "sftp"; // kept in the store as one more value of the server
    const ServerInfo got = saved.value(at);
    QCOMPARE(got.UserName, expected.UserName);
    QCOMPARE(got.Directory, expected.Directory);
    QCOMPARE(got.FlatDir, expected.FlatDir);
    // The single-field comparisons above point to the first differing field; this one also catches
    // any other field, such as the URL or password.
    QCOMPARE(got, expected);
    QCOMPARE(m_wiz->WorkingList()[Names(m_wiz->WorkingList()).indexOf(QStringLiteral("Beta"))].Protocol, B("sftp"));
}

// Walks the whole Modify path without typing anything. The wizard is accepted, yet asks nothing,
// reports Saved() false, and leaves the store byte for byte as it was.
void TestServerWizard::modifyWithoutEditsAsksNothing()
{
    Click("RadioButton2");
    Click("NextButt");
    Find<QListWidget>("lstServers")->setCurrentRow(0);
    Click("NextButt");
    Click("NextButt");
    Click("butAdvanced");
    Click("BackButt");
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    QVERIFY(m_person->Log.isEmpty());
    QVERIFY(!m_wiz->Saved());
    QCOMPARE(ReadAll(m_store), m_storeBefore);
}

void TestServerWizard::deleteAndMove()
{
    Click("RadioButton3");
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab4"));
    QVERIFY(Find<QWidget>("lblDelete")->isVisible());
    QVERIFY(Find<QWidget>("FinishButt")->isVisible());
    auto *list = Find<QListWidget>("lstServers");
    const QStringList before = Names(m_wiz->WorkingList());
    // The existing comment covers the empty-selection case; the list must be exactly as before.
    Click("butDelete"); // nothing selected: nothing happens
    QCOMPARE(Names(m_wiz->WorkingList()), before);

    list->setCurrentRow(1);
    Click("butDelete");
    // After a delete no row is selected.
    QCOMPARE(list->currentRow(), -1);
    QStringList expected = before;
    expected.removeAt(1);
    QCOMPARE(Names(m_wiz->WorkingList()), expected);

    list->setCurrentRow(1);
    // Up on row 1 swaps it with row 0. Selection follows the moved server, and the list's text is
    // updated as well as the working list.
    Click("spbUp");
    expected.swapItemsAt(0, 1);
    QCOMPARE(Names(m_wiz->WorkingList()), expected);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->text(), expected[0]);

    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    QVERIFY(m_wiz->Saved());
    // The store is compared after sorting both lists, so only which servers remain is checked
    // here, not their order.
    QStringList stored = Names(LoadServerList());
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
}

// Up on the first row and Down on the last (row 2 of three) both leave the order as it was.
// ServerListChanged stays false, so Finish asks nothing.
void TestServerWizard::movesAtTheEndsAreNoChange()
{
    Click("RadioButton3");
    Click("NextButt");
    auto *list = Find<QListWidget>("lstServers");
    const QStringList before = Names(m_wiz->WorkingList());
    list->setCurrentRow(0);
    Click("spbUp");
    list->setCurrentRow(2);
    Click("spbDown");
    QCOMPARE(Names(m_wiz->WorkingList()), before);
    QVERIFY(!m_wiz->ServerListChanged());
    Click("FinishButt");
    QVERIFY(m_person->Log.isEmpty());
}

// Cancel on the save question leaves the wizard open with the new server not yet in the working
// list. Finishing again with Yes adds it exactly once and saves four servers.
void TestServerWizard::cancelOnTheSaveQuestionStaysOpen()
{
    Click("NextButt");
    Click("NextButt");
    Type("txtName", QStringLiteral("Twice?"));
    Type("txtAddress", QStringLiteral("ftp.twice.example.org"));
    Type("txtLogin", QStringLiteral("tw"));
    m_person->AnswerMessage(Answer::Cancel);
    Click("FinishButt");
    QVERIFY(m_wiz->isVisible());
    QCOMPARE(m_wiz->WorkingList().size(), 3);
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    QCOMPARE(m_wiz->WorkingList().size(), 4); // added once, not once per Finish
    QCOMPARE(LoadServerList().size(), 4);
}

// Two ways of ending without saving. First, No to the save question still accepts the wizard, but
// writes nothing. Second, a fresh wizard in which a server is deleted and then Cancel is clicked.
void TestServerWizard::answerNoOrCancelKeepsTheStore()
{
    Click("NextButt");
    Click("NextButt");
    Type("txtName", QStringLiteral("Not Kept"));
    Type("txtAddress", QStringLiteral("ftp.no.example.org"));
    Type("txtLogin", QStringLiteral("no"));
    m_person->AnswerMessage(Answer::No);
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    QVERIFY(!m_wiz->Saved());
    QCOMPARE(ReadAll(m_store), m_storeBefore);

    Open(Presets());
    Click("RadioButton3");
    Click("NextButt");
    Find<QListWidget>("lstServers")->setCurrentRow(0);
    Click("butDelete");
    Click("CancelButt"); // no question: the wizard's copy is dropped
    QCOMPARE(m_wiz->result(), int(QDialog::Rejected));
    // The single logged entry is the question from the first half, since m_person is not reset.
    // Cancel added none.
    QVERIFY(m_person->Log.size() == 1);
    QCOMPARE(ReadAll(m_store), m_storeBefore);
}

void TestServerWizard::backThroughThePages()
{
    // On the first page Back is disabled and Finish is hidden.
    QVERIFY(!Find<QAbstractButton>("BackButt")->isEnabled());
    QVERIFY(!Find<QAbstractButton>("FinishButt")->isVisible());
    Click("RadioButton2");
    Click("NextButt");
    Find<QListWidget>("lstServers")->setCurrentRow(0);
    Click("NextButt");
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    // Back retraces Next page by page: details, provider, server list (still labelled for Modify),
    // then the first page.
    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tabISP"));
    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tab4"));
    QVERIFY(Find<QWidget>("lblModify")->isVisible());
    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tab1"));
    QVERIFY(!Find<QAbstractButton>("BackButt")->isEnabled());

    // Adding after a server was chosen for modifying starts from an empty server.
    Click("RadioButton1");
    Click("NextButt");
    Click("NextButt");
    QCOMPARE(Find<QLineEdit>("txtName")->text(), QString());
    QCOMPARE(Find<QLineEdit>("txtAddress")->text(), QString());
    // Choosing a server to modify and backing out left the working list's first entry equal to the
    // stored one.
    QCOMPARE(m_wiz->WorkingList().front(), LoadServerList().front());

    // With no preset files only "Common" is offered.
    Open({});
    QCOMPARE(Find<QComboBox>("cmbServerType")->count(), 1);
}

// QTEST_MAIN creates a QApplication, which the widgets need, and runs every private slot as a test
// with init and cleanup around each.
QTEST_MAIN(TestServerWizard)
#include "tst_serverwizard.moc"
