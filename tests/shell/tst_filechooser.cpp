// The file chooser people meet: Qt's own dialog, driven as a person would, over real files
// whose names come in every letter case.
#include "documents/documentcommands.h"
#include "documents/documentfile.h"
#include "page/pictureimport.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "shell/qtprompter.h"
#include "base/settings.h"
#include "support/modalhand.h"
#include "support/scriptedprompter.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFileChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesMatchWhateverTheirCase_data();
    void namesMatchWhateverTheirCase();
    void openUnderAllFiles_data();
    void openUnderAllFiles();
};

namespace {

void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The names the chooser lists in its folder under the filter showing now.
QStringList Listed(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QListView *>(u"listView"_s);
    if (!view || !view->model())
        return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names.append(view->model()->index(row, 0, root).data().toString());
    names.sort();
    return names;
}

} // namespace

void TestFileChooser::namesMatchWhateverTheirCase_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed"); // under the first entry of the filter
    QTest::addColumn<QString>("picked");     // chosen under "All files", the last entry

    QTest::newRow("pictures") << PictureChooserFilter()
                              << QStringList{u"IMG_0001.JPG"_s, u"dog.gif"_s, u"scan.Tif"_s}
                              << u"notes.TXT"_s;
    QTest::newRow("documents") << u"Pavlet Express Files (*.pve)|*.pve|Pavlet Express Template (*.pvt)|*.pvt|"_s
                                      + AllFilesFilter()
                               << QStringList{u"CLUB.PVE"_s} << u"IMG_0001.JPG"_s;
}

void TestFileChooser::namesMatchWhateverTheirCase()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QFETCH(QString, picked);
    QTemporaryDir dir;
    for (const char *name : {"IMG_0001.JPG", "dog.gif", "scan.Tif", "notes.TXT", "CLUB.PVE"})
        Touch(dir.filePath(QLatin1String(name)));

    QWidget parent;
    QtPrompter prompter(&parent);
    QStringList shown;
    QStringList offered;
    int ticks = 0;
    ModalHand hand;
    hand.On<QFileDialog>([&](QFileDialog &dialog) {
        // A chooser that will not close is given up after ten seconds: a failure, not a hang.
        if (++ticks > 2000) {
            dialog.reject();
            return;
        }
        if (shown.isEmpty()) {
            shown = Listed(dialog);
            if (shown.isEmpty())
                return; // the folder is still being read
            offered = dialog.nameFilters();
        }
        // Until the chooser closes: "All files", the name typed into its box, OK.
        if (dialog.selectedNameFilter() != offered.constLast())
            dialog.selectNameFilter(offered.constLast());
        if (auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s); name && name->text() != picked)
            name->setText(picked);
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    });
    FileRequest request;
    request.Filter = filter;
    request.Folder = dir.path();
    request.MustExist = true;
    const FileChoice choice = prompter.ChooseFile(request);

    QCOMPARE(shown, listed);
    QCOMPARE(offered.constLast(), u"All files (*)"_s);
    QVERIFY(choice.Confirmed);
    QCOMPARE(choice.Path, dir.filePath(picked));
    QCOMPARE(choice.FilterIndex, int(offered.size()));
}

void TestFileChooser::openUnderAllFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asDocument"); // else as a template: the page has no file of its own
    QTest::newRow("a document") << u"Club.pve"_s << true;
    QTest::newRow("a document in capitals") << u"CLUB.PVE"_s << true;
    QTest::newRow("a template") << u"Club.PVT"_s << false;
}

void TestFileChooser::openUnderAllFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, asDocument);
    Animation::SetSpeedFactor(0);
    QTemporaryDir dir;
    DataFolder::Set(dir.filePath(u"data"_s));
    TPavletReg::SetStoreFile(dir.filePath(u"settings.ini"_s));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    QDir().mkpath(DataFolder::SaveFolder());
    WebPage page;
    page.ClearPage();
    page.AppendBlock({ParagraphBlock{"From the file", BlockAlign::None, 0}, {}});
    const QString path = DataFolder::SaveFolder() + u'/' + name;
    QVERIFY(WriteDocumentFile(path, page, "[None]", {}));

    ScriptedPrompter person;
    TfrmMain frmMain(&person);
    person.AnswerFile(path, 3); // "All files"
    frmMain.Documents().Open();
    QCOMPARE(frmMain.Page().Count(), 1);
    QCOMPARE(frmMain.Documents().CurrentFile().isEmpty(), !asDocument);
    QVERIFY(person.AllAnswered());
}

QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
