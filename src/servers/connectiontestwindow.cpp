#include "connectiontestwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmConnectionTest::TfrmConnectionTest(const ServerInfo &server, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_test(new ConnectionTest(server, prompter, this))
    , m_lstSteps(new QListWidget(this))
    , m_lblResult(new QLabel(this))
    //: A button of the Test Connection window: shows what the server itself said
    , m_butDetails(new QPushButton(tr("&Details"), this))
    , m_memDetail(new QPlainTextEdit(this))
    , m_butClose(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmConnectionTest"));
    setWindowTitle(tr("Test Connection"));
    setModal(true);
    m_lstSteps->setObjectName(QStringLiteral("lstSteps"));
    m_lblResult->setObjectName(QStringLiteral("lblResult"));
    QFont bold = m_lblResult->font();
    bold.setBold(true);
    m_lblResult->setFont(bold);
    m_lblResult->setWordWrap(true);
    m_butDetails->setObjectName(QStringLiteral("butDetails"));
    m_butDetails->setEnabled(false);
    m_memDetail->setObjectName(QStringLiteral("memDetail"));
    m_memDetail->setReadOnly(true);
    m_memDetail->setMaximumHeight(70);
    m_memDetail->hide();
    m_butClose->setObjectName(QStringLiteral("butClose"));
    connect(m_butDetails, &QPushButton::clicked, this, [this] { m_memDetail->setVisible(!m_memDetail->isVisible()); });
    connect(m_butClose, &QPushButton::clicked, this, &TfrmConnectionTest::reject);
    connect(m_test, &ConnectionTest::Step, this, [this](const QString &text) {
        m_lstSteps->addItem(text);
        m_lstSteps->scrollToBottom();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_butDetails);
    buttons->addStretch();
    buttons->addWidget(m_butClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lstSteps);
    layout->addWidget(m_lblResult);
    layout->addWidget(m_memDetail);
    layout->addLayout(buttons);
    resize(420, 260);

    // The test starts once the window shows, and the window keeps working while it runs.
    QTimer::singleShot(0, this, &TfrmConnectionTest::RunTest);
}

QString TfrmConnectionTest::ResultText() const
{
    return m_lblResult->text();
}

void TfrmConnectionTest::RunTest()
{
    m_running = true;
    const ConnectionTest::Outcome outcome = m_test->Run();
    m_running = false;
    m_done = true;
    m_lblResult->setText(ConnectionTest::Words(outcome) + u'.');
    const QString detail = m_test->Detail();
    m_memDetail->setPlainText(detail);
    m_butDetails->setEnabled(!detail.isEmpty());
    //: The Cancel button of the Test Connection window, once the test is over
    m_butClose->setText(tr("&Close"));
    m_butClose->setDefault(true);
}

void TfrmConnectionTest::reject()
{
    // The first Cancel stops the test, which then tidies up and reports; the window stays
    // to say so.
    if (m_running) {
        m_test->Cancel();
        return;
    }
    QDialog::reject();
}
