/*
 * Renders each main-window stage, the help window and the About box to PNG files in the artefacts
 * folder for a person to look at. everyStage points the data folder and settings store into a
 * temporary directory, writes two styles and one four-block page as both a template and a saved
 * document, then opens the window with a scripted prompter. The shoot lambda pumps events and
 * grabs the window after each step: choose, Build with a block clicked, View, Send and the turned
 * web. It ends by checking that no prompt went unanswered.
 */
#include "shell/aboutbox.h"
#include "shell/helpviewer.h"
#include "shell/helpwindow.h"
#include "documents/documentfile.h"
#include "page/blockpanels.h"
#include "page/webpage.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "page/stackwidget.h"
#include "page/webblockpicture.h"
#include "servers/sendpanel.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "styles/stylelist.h"
#include "support/scriptedprompter.h"
#include "testpaths.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Each stage of the main window on a real X server, saved as a picture for a person to
// look at: build/artefacts/stage-*.png.
class TestScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyStage();
};

void TestScreenshots::everyStage()
{
    QTemporaryDir dir;
    // The data folder and the settings file both live in the temporary directory, so the run
    // leaves no files outside it.
    DataFolder::Set(dir.filePath(QStringLiteral("data")));
    TPavletReg::SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::PlaySounds, "No");
    Animation::SetSpeedFactor(0);
    QDir().mkpath(DataFolder::SaveFolder());
    QDir().mkpath(DataFolder::TemplateFolder());
    QVERIFY(SaveStyleList(DataFolder::StylesFile(),
                          {{"Sunny Day", "", 0x00CCF4FF, 0x00203040, 0x00C05000, 0x000000FF, 0x00800080},
                           {"Night Sky", "", 0x00402010, 0x00F0F0F0, 0x0000C0FF, 0x000000FF, 0x00FF80C0}}));

    WebPage page;
    page.ClearPage();
    page.Title = "The Garden Club";
    page.AppendBlock({HeadingBlock{"1 (Largest)", "Welcome to the Garden Club", BlockAlign::Center, 0}, {}});
    // The paragraph uses a CRLF pair for its line break.
    page.AppendBlock({ParagraphBlock{"We meet every Sunday at ten by the old greenhouse.\r\nNew members are always welcome!",
                                     BlockAlign::None, 1}, {}});
    page.AppendBlock({LineBlock{"60", "2 (Thinner)"}, {}});
    page.AppendBlock({EmailBlock{"Questions?", "secretary@example.org", "Write to our secretary", "any time.",
                                 BlockAlign::Center, 0}, {}});
    // The same page is written twice, as a template and as a saved document, both with the "Sunny
    // Day" style.
    QVERIFY(WriteDocumentFile(DataFolder::TemplateFolder() + QStringLiteral("/Club or Society.pvt"), page, "Sunny Day", {}));
    QVERIFY(WriteDocumentFile(DataFolder::SaveFolder() + QStringLiteral("/Garden Club.pve"), page, "Sunny Day", {}));

    ScriptedPrompter person;
    TfrmMain frmMain(&person);
    frmMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    const QString folder = QStringLiteral(PAVLET_ARTEFACTS_DIR);
    QDir().mkpath(folder);
    const auto shoot = [&](const char *name) {
        // Pending events are processed first, so the grab shows the state after the last action.
        QCoreApplication::processEvents();
        const QString path = folder + QStringLiteral("/stage-") + QLatin1String(name) + QStringLiteral(".png");
        // QVERIFY returns only from the lambda, so a failed save marks the test failed but the
        // later stages are still shot.
        QVERIFY(frmMain.grab().save(path));
        qInfo("%s", qPrintable(path));
    };
    shoot("choose");

    frmMain.Documents().DoTemplate(DataFolder::SaveFolder() + QStringLiteral("/Garden Club.pve"), true);
    // Opening the saved document lands on the Build stage.
    QCOMPARE(frmMain.CurrentStage(), WorkStage::Build);
    QTest::mouseClick(frmMain.StackWidget()->SlotPicture(1), Qt::LeftButton); // the second of the four blocks
    shoot("build");
    QVERIFY(frmMain.ShowRedPill(WorkStage::View));
    shoot("view");
    QVERIFY(frmMain.ShowRedPill(WorkStage::Send));
    shoot("send");
    // The web turned once: the maker's site under the glass, with its caption.
    QTest::mouseClick(frmMain.SendPanel()->imgUploadRight(), Qt::LeftButton);
    // Polls until the web stops turning, up to QTRY_VERIFY's default timeout.
    QTRY_VERIFY(!frmMain.SendPanel()->WebTurning());
    shoot("send-web");

    // The help window at a topic and the About box: build/artefacts/help-window.png, about.png.
    frmMain.Help().ShowHelpTopic(31);
    QVERIFY(QTest::qWaitForWindowExposed(frmMain.Help().Window()));
    QVERIFY(frmMain.Help().Window()->grab().save(folder + QStringLiteral("/help-window.png")));
    // Declared after frmMain, so it is destroyed before its parent window.
    TfrmAbout about(&frmMain);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.grab().save(folder + QStringLiteral("/about.png")));
    // Fails if the window raised a prompt that had no scripted answer.
    QVERIFY(person.Unanswered.isEmpty());
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
