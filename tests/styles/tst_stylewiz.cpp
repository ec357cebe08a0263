/*
 * Drives the style-editing wizard as a person would, clicking its named buttons and typing into
 * its fields. It then checks both the wizard's own state and the styles file it writes. Each test
 * gets a fresh temporary data folder holding three known styles, and the file's bytes are kept so
 * a test can prove nothing was written. Questions and file or colour pickers go to a
 * ScriptedPrompter: a test queues each answer before the click that raises the prompt, and
 * afterwards reads the prompter's log of what was asked.
 */
#include "render/htmlviewer.h"
#include "base/datafolder.h"
#include "base/pavletreg.h"
#include "styles/stylelist.h"
#include "styles/stylesample.h"
#include "styles/stylewiz.h"
#include "support/scriptedprompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using B = QByteArray;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // An unreadable or absent file reads as empty bytes, so a comparison fails instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The style wizard driven through its own buttons, on a real style file in a data folder of
// the test's own; the person's answers are given in advance.
class TestStyleWiz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addWithNameAndSave();
    void addAnsweredNoLeavesTheFile();
    void addWithoutName();
    void finishWithoutChangesAsksNothing_data();
    void finishWithoutChangesAsksNothing();
    void cancelOnTheSaveQuestionStaysOpen();
    void modifyThenAddStartsFresh();
    void deleteAndMove();
    void nextWithoutSelection();
    void pictureAndColours();

private:
    void Open();
    void Click(const char *name);
    QString Page() const;
    template<typename T>
    T *Find(const char *name) const
    {
        T *found = m_wiz->findChild<T *>(QLatin1String(name));
        // A control that cannot be found stops the whole run with qFatal, because QVERIFY can only
        // return from a function with no result.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Each of these is rebuilt for every test. m_wiz is declared after the prompter, so it is
    // destroyed first; this matters because the wizard holds the prompter by reference.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_person;
    std::unique_ptr<TfrmStyleWiz> m_wiz;
    // The styles file as init wrote it, compared byte for byte by tests that must leave the file
    // alone.
    B m_fileBefore;
};

void TestStyleWiz::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Pointing DataFolder at the temporary folder keeps every test away from real data. The HTML
    // folder is created because the wizard writes its preview page there.
    DataFolder::Set(m_dir->filePath(QStringLiteral("data")));
    QDir().mkpath(DataFolder::HtmlFolder());
    QVERIFY(SaveStyleList(DataFolder::StylesFile(),
                          {{"Sunny Day", "", 0x00CCF4FF, 0x00203040, 0x00C05000, 0x000000FF, 0x00800080},
                           {"Night Sky", "backgrnd\\Stars.JPG", 0x00402010, 0x00F0F0F0, 0x0000C0FF, 0x000000FF, 0x00FF80C0},
                           {"Plain", "", 0x00FFFFFF, 0, 0x00FF0000, 0x000000FF, 0x00800080}}));
    m_fileBefore = ReadAll(DataFolder::StylesFile());
    m_person = std::make_unique<ScriptedPrompter>();
    Open();
}

// Builds the wizard from what is on disk now, so calling it again after a save shows the saved
// list. Any earlier wizard is destroyed when m_wiz is replaced.
void TestStyleWiz::Open()
{
    StyleList styles;
    QVERIFY(LoadStyleList(DataFolder::StylesFile(), styles));
    m_wiz = std::make_unique<TfrmStyleWiz>(styles, *m_person, DataFolder::StylesFile(), DataFolder::HtmlFolder());
    m_wiz->show();
    // Click requires a visible button, so the window must be on screen before any test clicks.
    QVERIFY(QTest::qWaitForWindowExposed(m_wiz.get()));
}

void TestStyleWiz::cleanup()
{
    // Both prompter checks must pass after every test. The Unanswered entries are joined into the
    // failure text, so the stray prompt is shown.
    QVERIFY2(m_person->Unanswered.isEmpty(), qPrintable(m_person->Unanswered.join(u'\n')));
    QVERIFY(m_person->AllAnswered());
    m_wiz.reset();
}

void TestStyleWiz::Click(const char *name)
{
    auto *button = Find<QAbstractButton>(name);
    // Clicking a hidden or disabled button would quietly do nothing, so the test fails at once
    // instead.
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    // A radio button answers clicks on its circle and caption, not on the blank stretch after them.
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

QString TestStyleWiz::Page() const
{
    // Pages are told apart by object name: tab1 holds the choice of action, tab2 the style editor
    // and tab3 the style list.
    return Find<QStackedWidget>("PageControl1")->currentWidget()->objectName();
}

void TestStyleWiz::addWithNameAndSave()
{
    // On the first page Back is disabled and Finish is hidden. Next with no radio clicked goes
    // straight to the editor, so adding is the starting choice.
    QVERIFY(!Find<QAbstractButton>("BackButt")->isEnabled());
    QVERIFY(!Find<QAbstractButton>("FinishButt")->isVisible());
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral("My Groovy Style"));
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    // The save question is the last prompt and the only message asked.
    QCOMPARE(m_person->Log.back().Title, QStringLiteral("Style List Changed"));
    QCOMPARE(m_person->Messages(), QStringList{QStringLiteral("Do you want to save the changes to your Style List?")});

    StyleList saved;
    QVERIFY(LoadStyleList(DataFolder::StylesFile(), saved));
    QCOMPARE(saved.size(), 4);
    // The new style is appended after the three existing ones, which keep their order and fields.
    QCOMPARE(saved[0].Name, B("Sunny Day")); // the others stay as they were, in order
    QCOMPARE(saved[1].BackgroundImage, B("backgrnd\\Stars.JPG"));
    // Apart from its name, the added style keeps the wizard's fresh defaults, since nothing else
    // was edited.
    PageStyle added = FreshWizardStyle();
    added.Name = "My Groovy Style";
    QCOMPARE(saved[3], added);
}

void TestStyleWiz::addAnsweredNoLeavesTheFile()
{
    Click("NextButt");
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral("Not Kept"));
    // Answering No still closes the wizard as accepted, yet the file stays byte for byte as init
    // wrote it.
    m_person->AnswerMessage(Answer::No);
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    QCOMPARE(ReadAll(DataFolder::StylesFile()), m_fileBefore);
}

void TestStyleWiz::addWithoutName()
{
    Click("NextButt");
    // The Ok answers the warning. Finish then leaves the wizard open on the editor and adds
    // nothing to its working list.
    m_person->AnswerMessage(Answer::Ok);
    Click("FinishButt");
    QCOMPARE(m_person->Messages(),
             QStringList{QStringLiteral("Sorry. You must give this Style a name before you can add it to your Style List.")});
    QVERIFY(m_wiz->isVisible());
    QCOMPARE(Page(), QStringLiteral("tab2"));
    QCOMPARE(m_wiz->WorkingList().size(), 3);
}

void TestStyleWiz::finishWithoutChangesAsksNothing_data()
{
    QTest::addColumn<QString>("mode");
    // Both rows change nothing. In one, delete is chosen but no style is deleted; in the other,
    // the first style is moved up and the last down, which leaves the order as it was.
    QTest::newRow("delete nothing") << QStringLiteral("radDelete");
    QTest::newRow("move the first up and the last down") << QStringLiteral("moves");
}

void TestStyleWiz::finishWithoutChangesAsksNothing()
{
    QFETCH(QString, mode);
    Click("radDelete");
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab3"));
    QVERIFY(Find<QWidget>("lblDelete")->isVisible());
    if (mode == QLatin1String("moves")) {
        auto *list = Find<QListWidget>("lstStyles");
        list->setCurrentRow(0);
        Click("spbUp");
        list->setCurrentRow(2);
        Click("spbDown");
        QCOMPARE(list->item(0)->text(), QStringLiteral("Sunny Day"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Plain"));
    }
    Click("FinishButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    // With nothing changed, Finish asks no question, so the prompter's log stays empty and the
    // file is untouched.
    QVERIFY(m_person->Log.isEmpty());
    QCOMPARE(ReadAll(DataFolder::StylesFile()), m_fileBefore);
}

void TestStyleWiz::cancelOnTheSaveQuestionStaysOpen()
{
    Click("NextButt");
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral("Twice?"));
    // Cancel on the save question keeps the wizard open with the new style still pending, and the
    // second Finish must not add it again.
    m_person->AnswerMessage(Answer::Cancel);
    Click("FinishButt");
    QVERIFY(m_wiz->isVisible());
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    StyleList saved;
    QVERIFY(LoadStyleList(DataFolder::StylesFile(), saved));
    QCOMPARE(saved.size(), 4); // added once, not once per Finish
    QCOMPARE(saved.back().Name, B("Twice?"));

    // Cancel writes nothing, whatever was changed.
    m_fileBefore = ReadAll(DataFolder::StylesFile());
    // Reopens on the four-style file just saved, taking a new baseline for the Cancel check.
    Open();
    Click("NextButt");
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral("Dropped"));
    Click("CancelButt");
    QCOMPARE(m_wiz->result(), int(QDialog::Rejected));
    QCOMPARE(ReadAll(DataFolder::StylesFile()), m_fileBefore);
}

void TestStyleWiz::modifyThenAddStartsFresh()
{
    Click("radModify");
    Click("NextButt");
    // In modify mode the list page hides the delete button and shows the modify label.
    QVERIFY(!Find<QWidget>("butDelete")->isVisible());
    QVERIFY(Find<QWidget>("lblModify")->isVisible());
    Find<QListWidget>("lstStyles")->setCurrentRow(1);
    Click("NextButt");
    QCOMPARE(Page(), QStringLiteral("tab2"));
    QCOMPARE(Find<QLineEdit>("txtStyleName")->text(), QStringLiteral("Night Sky"));
    QCOMPARE(Find<QLineEdit>("txtImgFilename")->text(), QStringLiteral("backgrnd\\Stars.JPG"));
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral(" II")); // edits the entry itself

    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tab3"));
    Click("BackButt");
    QCOMPARE(Page(), QStringLiteral("tab1"));
    QVERIFY(!Find<QAbstractButton>("BackButt")->isEnabled());
    // After going back to the first page, choosing Add must clear the editor and the sample to
    // fresh defaults, while the edit made to Night Sky stays in the working list.
    Click("radAdd");
    Click("NextButt");
    QVERIFY(Find<QLineEdit>("txtStyleName")->text().isEmpty());
    QCOMPARE(m_wiz->SampleHtml(), StyleSampleHtml(FreshWizardStyle()));
    QCOMPARE(m_wiz->WorkingList()[1].Name, B("Night Sky II"));
    QCOMPARE(m_wiz->WorkingList()[1].BackgroundColour, StyleColour(0x00402010));
    Click("CancelButt");
}

void TestStyleWiz::deleteAndMove()
{
    Click("radDelete");
    Click("NextButt");
    auto *list = Find<QListWidget>("lstStyles");
    // Deleting row 0 removes Sunny Day, leaving Night Sky then Plain. Moving row 1 up then gives
    // Plain then Night Sky, the order checked after saving.
    list->setCurrentRow(0);
    Click("butDelete");
    QCOMPARE(list->count(), 2);
    list->setCurrentRow(1);
    Click("spbUp");
    QCOMPARE(list->currentRow(), 0); // the moved style stays selected
    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    StyleList saved;
    QVERIFY(LoadStyleList(DataFolder::StylesFile(), saved));
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[0].Name, B("Plain"));
    QCOMPARE(saved[1].Name, B("Night Sky"));
}

void TestStyleWiz::nextWithoutSelection()
{
    Click("radModify");
    Click("NextButt");
    // The Ok answers the warning raised because no style is selected; the wizard stays on the list
    // page.
    m_person->AnswerMessage(Answer::Ok);
    Click("NextButt");
    QCOMPARE(m_person->Messages(), QStringList{QStringLiteral("Please select a Style to edit before continuing.")});
    QCOMPARE(Page(), QStringLiteral("tab3"));
    Click("CancelButt");
}

void TestStyleWiz::pictureAndColours()
{
    // A picture from elsewhere is copied into "backgrnd" under the lower-case name the page
    // will use, and entered with a backslash.
    const QString picked = m_dir->filePath(QStringLiteral("elsewhere/Sky.GIF"));
    QDir().mkpath(m_dir->filePath(QStringLiteral("elsewhere")));
    QImage sky(8, 8, QImage::Format_RGB32);
    sky.fill(Qt::blue);
    // Qt may have no GIF writer, so the picture may be saved as PNG data under the .GIF name. Only
    // its bytes are compared later.
    QVERIFY(sky.save(picked, "GIF") || sky.save(picked, "PNG"));
    QDir().mkpath(DataFolder::BackgroundFolder());
    // A different file already sits under the lower-case name, to show that the copy overwrites
    // it.
    QFile older(DataFolder::BackgroundFolder() + QStringLiteral("/sky.gif"));
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older picture of that name") > 0);
    older.close();

    Click("NextButt");
    QTest::keyClicks(Find<QLineEdit>("txtStyleName"), QStringLiteral("Sky"));
    // The file picker is answered before spdImgFile is clicked, and the log then shows what the
    // wizard asked for.
    m_person->AnswerFile(picked);
    Click("spdImgFile");
    const FileRequest asked = m_person->Log.back().File;
    // The filter uses pipe-separated description and pattern pairs. The picker starts in the
    // background folder, and only an existing file may be picked.
    QCOMPARE(asked.Filter, QStringLiteral("JPG Files (*.jpg)|*.jpg|GIF Files (*.gif)|*.gif|All files (*)|*"));
    QCOMPARE(QDir(asked.Folder), QDir(DataFolder::BackgroundFolder()));
    QVERIFY(asked.MustExist);
    QCOMPARE(ReadAll(DataFolder::BackgroundFolder() + QStringLiteral("/sky.gif")), ReadAll(picked)); // the old one replaced
    QVERIFY(!QFile::exists(DataFolder::BackgroundFolder() + QStringLiteral("/Sky.GIF")));
    QCOMPARE(Find<QLineEdit>("txtImgFilename")->text(), QStringLiteral("backgrnd\\sky.gif"));

    // The background colour 0x00123456 shows in the sample as 563412: its bytes reversed and
    // without a #.
    m_person->AnswerColour(0x00123456);
    Click("pnlBack");
    // For the visited colour, a cancelled picker leaves it alone, and the logged Text is the
    // colour offered, ff00ff in lower case.
    m_person->AnswerColour(std::nullopt); // cancelled: nothing changes
    Click("pnlVisited");
    QCOMPARE(m_person->Log.back().Text, QStringLiteral("ff00ff")); // offered the colour it had

    // The sample is a full page whose BODY keeps the backslash path as entered. Its colours lack
    // the # that BuildBodyWithStyle puts in.
    const B sample = m_wiz->SampleHtml();
    QVERIFY(sample.contains("<BODY BACKGROUND=\"backgrnd\\sky.gif\" BGCOLOR=\"563412\" TEXT=\"000000\" LINK=\"0000FF\" "
                            "ALINK=\"FF0000\" VLINK=\"FF00FF\">\r\n"));
    QVERIFY(sample.contains("<P><BR><FONT COLOR=\"000000\"> Document Text </FONT>\r\n"));
    QVERIFY(sample.endsWith("</BODY>\r\n</HTML>"));
    // The sample is also the file written for the viewer in the HTML folder, byte for byte.
    QCOMPARE(ReadAll(DataFolder::HtmlFolder() + QStringLiteral("/~tmpprvw.html")), sample); // what the viewer shows
    QVERIFY(!Find<THtmlViewer>("ctlHTML")->Look().BackgroundPicture.isNull()); // found through the backslash

    m_person->AnswerMessage(Answer::Yes);
    Click("FinishButt");
    StyleList saved;
    QVERIFY(LoadStyleList(DataFolder::StylesFile(), saved));
    // The saved entry keeps the backslash path form and the colour as picked.
    QCOMPARE(saved.back().BackgroundImage, B("backgrnd\\sky.gif"));
    QCOMPARE(saved.back().BackgroundColour, StyleColour(0x00123456));
    // The page's own BODY tag has the path in lower case with a forward slash.
    QVERIFY(BuildBodyWithStyle(saved.back()).startsWith("<BODY BACKGROUND=\"backgrnd/sky.gif\" BGCOLOR=\"#563412\""));
}

QTEST_MAIN(TestStyleWiz)
#include "tst_stylewiz.moc"
