#include "shell/mainwindow.h"

#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionAndSize();
};

void TestMainWindow::captionAndSize()
{
    TfrmMain frmMain;
    frmMain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    QCOMPARE(frmMain.windowTitle(), QStringLiteral("Pavlet Express"));
    QCOMPARE(frmMain.centralWidget()->size(), TfrmMain::ClientSize);
    frmMain.resize(900, 700); // a person cannot change the size
    QCOMPARE(frmMain.centralWidget()->size(), TfrmMain::ClientSize);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
