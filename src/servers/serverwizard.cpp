/*
 * Runs a multi-page wizard for adding, modifying, deleting and reordering the servers in a server
 * list, working on its own copy of the list and of the provider presets. Current() is the record
 * being edited: the chosen row of the copy, or a fresh record when no row is chosen. Each box and
 * checkbox writes straight into that record as it changes and sets m_changed, except while
 * m_loading is set during the wizard's own filling of the boxes. Finish checks the boxes with
 * CheckFields, applies the provider's fixed settings, appends a new server in Add mode and asks
 * whether to save, handing the whole list to SaveServerList.
 */
#include "serverwizard.h"

#include "connectiontestwindow.h"

#include "serverlist.h"
#include "base/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Created without a parent; the layout it is added to places it inside that layout's widget. The
// object name lets the box be found by name.
QLineEdit *Edit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Text and Bytes convert with the local 8-bit encoding between the boxes' QString text and the
// QByteArray fields of ServerInfo; a character that encoding cannot hold may not come back
// unchanged.
QString Text(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QByteArray Bytes(const QString &text)
{
    return text.toLocal8Bit();
}

// The prompts above the login and folder boxes: for most servers, and for GeoCities, where
// the folder boxes hold the neighbourhood and the member's number.
struct Prompts
{
    // Each field holds an untranslated source text. Prompt translates it when a label is set, so
    // the text marked for translation and the text looked up are the same.
    const char *Login;
    const char *Password;
    const char *Dir;
    const char *URL;
};

// The aggregate order follows the struct: login, password, directory, then URL prompt.
constexpr Prompts kStandardPrompts{
    QT_TRANSLATE_NOOP("TfrmServerWizard",
                      "Enter your 'Login' name. This name is supplied to you by your Internet Service Provider. (ISP)"),
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Enter your password. (given to you by your ISP)"),
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Enter the Directory that your server looks in for your HTML files. "
                                          "(Usually www or public_html)"),
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Full URL for your Web Site:")};
constexpr Prompts kGeoPrompts{
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Please enter your GeoCities member name:"),
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Please enter your GeoCities password:"),
    QT_TRANSLATE_NOOP("TfrmServerWizard",
                      "Please enter the name of your GeoCities neighbourhood: (e.g. SoHo/Studios)"),
    QT_TRANSLATE_NOOP("TfrmServerWizard", "Please enter your GeoCities address: (e.g. 2564)")};

// The context must match the one QT_TRANSLATE_NOOP used when marking the prompts, or no
// translation is found and the English text is shown.
QString Prompt(const char *text)
{
    return QCoreApplication::translate("TfrmServerWizard", text);
}

// What the directory box starts with for a new server, and for Common when the record has no
// directory.
constexpr char kDefaultDirectory[] = "public_html";
// NextFrom compares the provider list's shown text against this exact entry to choose the
// GeoCities prompts.
constexpr char kGeoCitiesEntry[] = "GeoCities";

} // namespace

// The position of each entry matches the order of m_cmbProtocol's items. A record whose Protocol
// is empty is treated as the first entry. The static list is built on first call and shared by
// every wizard.
const QList<QByteArray> &TfrmServerWizard::Protocols()
{
    static const QList<QByteArray> protocols{"ftp", "ftps", "sftp"};
    return protocols;
}

TfrmServerWizard::TfrmServerWizard(const ServerList &servers, const IspPresetList &presets, Prompter &prompter,
                                   QWidget *parent)
    : TWizardFrame(
          {.Name = "frmServerWizard",
           .Title = tr("Edit WWW Server List Wizard"),
           .HelpContext = 79,
           .HelpTopic = 79,
           .PictureTop = QStringLiteral("#004000"),
           .Introduction = {{"lbl1", tr("This Wizard aids you in the construction of a server list. This "
                                        "list is used to allow you to easily transfer your files to the "
                                        "internet.")},
                            {"lbl2", tr("A Server is a computer that is connected to the internet. This is "
                                        "the computer that you 'Logon' to when you are surfing. Apart from "
                                        "this, there is nothing all that special about a Server. ")},
                            //: HELP is the wizard's Help button
                            {"lbl3", tr("If you don't know the address of your server, or are confused by "
                                        "all this terminology, then press the HELP button. ")}},
           .Choices = {{"RadioButton1", tr("Add new server details to the server list.")},
                       {"RadioButton2", tr("Modify server settings.")},
                       {"RadioButton3", tr("Delete a server from the server list.")}}},
          prompter, parent)
    , m_presets(presets)
    , m_list(servers)
{
    // Children inherit the dialog's font unless they set their own, so every page is shown in
    // Arial.
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);

    // The provider.
    m_tabISP = new QWidget;
    m_tabISP->setObjectName(QStringLiteral("tabISP"));
    m_tabISP->setProperty("helpContext", 105);
    m_tabISP->setProperty("whatsThisContext", 105);
    {
        m_cmbServerType = new QComboBox;
        m_cmbServerType->setObjectName(QStringLiteral("cmbServerType"));
        m_cmbServerType->setAccessibleName(tr("Internet Service Provider"));
        // The constructor's own filling of this list also emits the signal; m_loading is set then,
        // so cmbServerTypeChange returns at once.
        connect(m_cmbServerType, &QComboBox::currentIndexChanged, this, &TfrmServerWizard::cmbServerTypeChange);
        QLabel *label1 = Label("Label1", tr(
            "Pavlet Express comes preconfigured to work with a number of Internet Service Providers. By selecting "
            "your ISP from the list below, we can take care of most of those confusing upload details for you."));
        //: 'Common' is the first entry of the list of providers below this text
        QLabel *label2 = Label("Label2", tr(
            "If you can't see your  ISP in the list below, choose 'Common' (the first item in the list).  Pavlet "
            "Express will try to configure your details to work with most common ISP configurations."));
        QLabel *lblISP = Label("lblISP", tr("Select Internet Service Provider"));
        lblISP->setBuddy(m_cmbServerType); // a list is named by the words above it
        for (QLabel *label : {label1, label2, lblISP}) {
            label->setProperty("helpContext", 105);
            label->setProperty("whatsThisContext", 105);
        }
        auto *layout = new QVBoxLayout(m_tabISP);
        layout->addWidget(label1);
        layout->addWidget(label2);
        layout->addWidget(lblISP);
        layout->addWidget(m_cmbServerType);
        layout->addStretch();
    }

    // The server's details.
    m_tab2 = new QWidget;
    m_tab2->setObjectName(QStringLiteral("tab2"));
    {
        m_txtName = Edit("txtName");
        m_txtAddress = Edit("txtAddress");
        m_txtLogin = Edit("txtLogin");
        m_txtPassword = Edit("txtPassword");
        m_txtPassword->setEchoMode(QLineEdit::Password);
        m_txtName->setAccessibleName(tr("Server description"));
        m_txtAddress->setAccessibleName(tr("Server address"));
        m_txtLogin->setAccessibleName(tr("Login name"));
        m_txtPassword->setAccessibleName(tr("Password"));
        // Each box writes through a pointer to member into the same field of Current(). Comparing
        // first means that retyping the same text does not mark the list as changed.
        const auto bind = [this](QLineEdit *edit, QByteArray ServerInfo::*field) {
            connect(edit, &QLineEdit::textChanged, this, [this, field](const QString &text) {
                if (m_loading)
                    return;
                const QByteArray value = Bytes(text);
                if (Current().*field != value) {
                    Current().*field = value;
                    m_changed = true;
                }
            });
        };
        bind(m_txtName, &ServerInfo::Description);
        bind(m_txtAddress, &ServerInfo::Address);
        bind(m_txtLogin, &ServerInfo::UserName);
        bind(m_txtPassword, &ServerInfo::Password);
        // The labels start with the standard prompts; SetPrompts swaps in the GeoCities wording
        // when that provider is chosen.
        m_lblLogin = Label("lblLogin", Prompt(kStandardPrompts.Login));
        m_lblPassword = Label("lblPassword", Prompt(kStandardPrompts.Password));
        // Each box is labelled by the words above it, for a screen reader too.
        m_lblLogin->setBuddy(m_txtLogin);
        m_lblPassword->setBuddy(m_txtPassword);
        //: A button of the server wizard: opens the page of the server's folder, web address and protocol
        auto *butAdvanced = Button("butAdvanced", tr("&Advanced"));
        connect(butAdvanced, &QPushButton::clicked, this, &TfrmServerWizard::butAdvancedClick);
        auto *layout = new QVBoxLayout(m_tab2);
        QLabel *lblName = Label("lblName", tr("Enter a description for your Server e.g. My Web Server"));
        lblName->setBuddy(m_txtName);
        layout->addWidget(lblName);
        layout->addWidget(m_txtName);
        QLabel *lblServer = Label("lblServer", tr("Enter the Server address. Usually this address is of the "
                                                  "form:   ftp.example.net"));
        lblServer->setBuddy(m_txtAddress);
        layout->addWidget(lblServer);
        layout->addWidget(m_txtAddress);
        layout->addWidget(m_lblLogin);
        layout->addWidget(m_txtLogin);
        layout->addWidget(m_lblPassword);
        layout->addWidget(m_txtPassword);
        //: A button of the server wizard: tries the server with the details typed, in a window of its own
        auto *butTestConnection = Button("butTestConnection", tr("&Test Connection"));
        connect(butTestConnection, &QPushButton::clicked, this, &TfrmServerWizard::butTestConnectionClick);
        auto *row = new QHBoxLayout;
        row->addWidget(butTestConnection);
        row->addStretch();
        row->addWidget(butAdvanced);
        layout->addLayout(row);
        layout->addStretch();
    }

    // Where the page goes on the server, and how to reach it.
    m_tab3 = new QWidget;
    m_tab3->setObjectName(QStringLiteral("tab3"));
    {
        m_txtDirectory = Edit("txtDirectory");
        // The target field is picked at each change, so after a switch of provider the same box
        // feeds a different field. For example, with GeoCities chosen, typing "SoHo/Studios" sets
        // ExtendedA and leaves Directory as it was.
        connect(m_txtDirectory, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_loading)
                return;
            // For GeoCities the directory box holds the neighbourhood.
            QByteArray &field = GeoCitiesChosen() ? Current().ExtendedA : Current().Directory;
            if (field != Bytes(text)) {
                field = Bytes(text);
                m_changed = true;
            }
        });
        m_txtURL = Edit("txtURL");
        m_txtDirectory->setAccessibleName(tr("Directory on the server"));
        m_txtURL->setAccessibleName(tr("Web address of your pages"));
        // The field is picked in the same way as for the directory box: URL normally, ExtendedB
        // under GeoCities.
        connect(m_txtURL, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_loading)
                return;
            // For GeoCities the URL box holds the address number.
            QByteArray &field = GeoCitiesChosen() ? Current().ExtendedB : Current().URL;
            if (field != Bytes(text)) {
                field = Bytes(text);
                m_changed = true;
            }
        });
        m_chkDir = new QCheckBox(tr("Don't create directories."));
        m_chkDir->setObjectName(QStringLiteral("chkDir"));
        // A tick means FlatDir is true, the opposite sense of a preset's CreateDir.
        connect(m_chkDir, &QCheckBox::toggled, this, [this](bool on) {
            if (m_loading || Current().FlatDir == on)
                return;
            Current().FlatDir = on;
            m_changed = true;
        });
        m_chkNoAddressCheck = new QCheckBox(tr("Don't check my page's address after uploading"));
        m_chkNoAddressCheck->setObjectName(QStringLiteral("chkNoAddressCheck"));
        m_chkNoAddressCheck->setToolTip(tr(
            "After each upload Pavlet Express opens your page's web address to make sure the web shows the page "
            "you sent. Tick this for a server whose pages cannot be seen from this computer."));
        connect(m_chkNoAddressCheck, &QCheckBox::toggled, this, [this](bool on) {
            if (m_loading || Current().NoAddressCheck == on)
                return;
            Current().NoAddressCheck = on;
            m_changed = true;
        });
        m_lblDir = Label("lblDir", Prompt(kStandardPrompts.Dir));
        m_lblURL = Label("lblURL", Prompt(kStandardPrompts.URL));
        m_lblDir->setBuddy(m_txtDirectory);
        m_lblURL->setBuddy(m_txtURL);
        m_grpAdvanced = new QGroupBox(tr("Advanced Server Details"));
        m_grpAdvanced->setObjectName(QStringLiteral("grpAdvanced"));
        auto *group = new QVBoxLayout(m_grpAdvanced);
        group->addWidget(m_lblDir);
        group->addWidget(m_txtDirectory);
        group->addWidget(m_lblURL);
        group->addWidget(m_txtURL);
        group->addWidget(m_chkDir);
        group->addWidget(m_chkNoAddressCheck);

        // The protocol stays open to choose for a provider's preset too.
        m_cmbProtocol = new QComboBox;
        m_cmbProtocol->setObjectName(QStringLiteral("cmbProtocol"));
        m_cmbProtocol->addItems({//: A protocol's name in the server wizard's "Connect with:" list; most languages keep it
                                 tr("FTP"),
                                 //: A protocol in the server wizard's "Connect with:" list
                                 tr("FTP with TLS (FTPS)"),
                                 //: A protocol in the server wizard's "Connect with:" list
                                 tr("SFTP (file transfer over SSH)")});
        // An empty stored Protocol counts as "ftp". Picking FTP for such a record therefore marks
        // nothing and leaves Protocol empty. Picking SFTP stores "sftp" and sets m_changed. An
        // index below zero occurs when the combo is empty and is ignored.
        connect(m_cmbProtocol, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_loading || index < 0)
                return;
            const QByteArray chosen = Protocols().value(index);
            const QByteArray stored = Current().Protocol.isEmpty() ? Protocols().front() : Current().Protocol;
            if (chosen != stored) {
                Current().Protocol = chosen;
                m_changed = true;
            }
        });
        auto *protocol = new QHBoxLayout;
        //: The label of the server wizard's list of protocols (FTP, FTPS, SFTP)
        QLabel *lblProtocol = Label("lblProtocol", tr("Connect with:"));
        lblProtocol->setBuddy(m_cmbProtocol);
        protocol->addWidget(lblProtocol);
        protocol->addWidget(m_cmbProtocol, 1);
        // The Advanced page has its own test button, which runs the same check and test as the
        // button on the details page.
        auto *butTestAdvanced = Button("butTestConnectionAdvanced", tr("&Test Connection"));
        connect(butTestAdvanced, &QPushButton::clicked, this, &TfrmServerWizard::butTestConnectionClick);
        auto *layout = new QVBoxLayout(m_tab3);
        layout->addWidget(m_grpAdvanced);
        layout->addLayout(protocol);
        layout->addWidget(butTestAdvanced, 0, Qt::AlignLeft);
        layout->addStretch();
    }

    // The list, for choosing the server to modify, and for deleting and moving.
    AddPages({m_tabISP, m_tab2, m_tab3},
             {.PageName = "tab4",
              .ListName = "lstServers",
              .ModifyHeader = {"lblModDesc", tr(
                  "To edit a server in the list below, select  the server and then click the Next button. The order "
                  "of the servers in the list below, will be the same in as the Server List in \"Upload to Host\"")},
              //: DELETE is the wizard's Delete button
              .DeleteHeader = {"lblDelDesc", tr(
                  "To delete a server in the list below, select  the server and then click on the DELETE button. The "
                  "order of the servers in the list below, will be the same in as the Server List in \"Upload to "
                  "Host\"")},
              //: NEXT is the wizard's Next button
              .ModifyHint = tr("To modify the address of the Server, select a server, and click NEXT")});
    List()->setAccessibleName(tr("Servers"));
    // A double-click acts as the Next button, but only while that button is shown.
    connect(List(), &QListWidget::itemDoubleClicked, this, [this] {
        if (NextShown())
            NextButtClick();
    });

    // A fresh server, mode Add, the first page.
    m_loading = true;
    // m_loading stays set while the list and the provider combo are filled. The combo's first
    // addItem and the setCurrentIndex(0) call therefore reach no handler that would write into a
    // record.
    LoadWWWList();
    // Common is index 0 and preset i sits at index i+1. ChosenPreset and every FindIspPreset(...)
    // + 1 rely on this offset.
    m_cmbServerType->addItem(QCoreApplication::translate("TfrmServerWizard", CommonIsp));
    for (const IspPreset &preset : std::as_const(m_presets))
        m_cmbServerType->addItem(Text(preset.Name));
    m_cmbServerType->setCurrentIndex(0);
    m_loading = false;
}

// Returns a reference. When m_currentRow is -1 or out of range, as after ClearServer or
// DeleteItem, the edits go to m_fresh instead of to a listed server.
ServerInfo &TfrmServerWizard::Current()
{
    return m_currentRow >= 0 && m_currentRow < m_list.size() ? m_list[m_currentRow] : m_fresh;
}

const IspPreset *TfrmServerWizard::ChosenPreset() const
{
    const int index = m_cmbServerType->currentIndex();
    // Index 0 (Common) gives nullptr; index 3 gives &m_presets[2]. The pointer stays valid because
    // nothing shown changes m_presets after construction.
    return index >= 1 && index <= m_presets.size() ? &m_presets[index - 1] : nullptr;
}

bool TfrmServerWizard::GeoCitiesChosen() const
{
    // The decision follows the combo's shown text, not the record's stored ISP, so it changes as
    // soon as the selection does.
    return IsGeoCities(Bytes(m_cmbServerType->currentText()));
}

QByteArray TfrmServerWizard::BuildURL() const
{
    // The const_cast lets this const method reach the non-const Current(), which it only reads.
    // The address and user name come from the record, and the other three values come from the
    // boxes as typed.
    const ServerInfo &record = const_cast<TfrmServerWizard *>(this)->Current();
    return ::BuildURL(ChosenPreset(), Bytes(m_txtLogin->text()), Bytes(m_txtDirectory->text()),
                      Bytes(m_txtURL->text()), record.Address, record.UserName);
}

// The blocker keeps the list's signals quiet while its rows are rebuilt. Row i always shows
// m_list[i], which is the row numbering that ItemChosen, MoveItem and DeleteItem use.
void TfrmServerWizard::LoadWWWList()
{
    // Every server has a description: the store keeps no other, and CheckFields lets none in.
    QSignalBlocker block(List());
    List()->clear();
    for (const ServerInfo &server : std::as_const(m_list))
        List()->addItem(Text(server.Description));
}

// Fills every box with m_loading set, so the textChanged handlers do not write the values back or
// mark a change.
void TfrmServerWizard::ShowMyDetails()
{
    const ServerInfo &record = Current();
    m_loading = true;
    m_txtName->setText(Text(record.Description));
    m_txtAddress->setText(Text(record.Address));
    m_txtDirectory->setText(Text(record.Directory));
    m_txtLogin->setText(Text(record.UserName));
    m_txtPassword->setText(Text(record.Password));
    // A record whose ISP names no preset, for example an empty one, gives -1 + 1 = 0, which is
    // Common.
    m_cmbServerType->setCurrentIndex(FindIspPreset(m_presets, record.ISP) + 1);
    // The box shows what is stored, whichever server was shown before.
    m_txtURL->setText(Text(record.URL));
    m_loading = false;
}

// Resets only the text boxes. The checkboxes, the protocol and the provider combo keep their
// state.
void TfrmServerWizard::ClearFields()
{
    m_loading = true;
    for (QLineEdit *edit : {m_txtName, m_txtAddress, m_txtLogin, m_txtPassword, m_txtURL})
        edit->clear();
    m_txtDirectory->setText(QLatin1String(kDefaultDirectory));
    m_loading = false;
}

// Drops any chosen row and starts a new m_fresh record.
void TfrmServerWizard::ClearServer()
{
    // A new server starts from nothing, even after a server was chosen for modifying.
    m_currentRow = -1;
    m_fresh = ServerInfo();
    {
        QSignalBlocker block(List());
        // Clears the selection without emitting the list's signals.
        List()->setCurrentRow(-1);
    }
    m_loading = true;
    // Returns to Common with m_loading set, so cmbServerTypeChange does not touch the directory
    // box.
    m_cmbServerType->setCurrentIndex(0);
    m_loading = false;
    ClearFields();
    // Finish builds the URL for an Add only when the Advanced page was never opened, so this reset
    // brings that back.
    m_advancedVisited = false;
}

// Changes only the label texts; the boxes keep what they hold.
void TfrmServerWizard::SetPrompts(bool geoCities)
{
    const Prompts &prompts = geoCities ? kGeoPrompts : kStandardPrompts;
    m_lblLogin->setText(Prompt(prompts.Login));
    m_lblPassword->setText(Prompt(prompts.Password));
    m_lblDir->setText(Prompt(prompts.Dir));
    m_lblURL->setText(Prompt(prompts.URL));
}

// Checks the boxes in a fixed order and stops at the first problem. It shows a message, focuses
// the faulty box and returns false. With withAdvanced false, the directory is left unchecked.
bool TfrmServerWizard::CheckFields(bool withAdvanced)
{
    const auto refuse = [this](QLineEdit *box, const QString &text) {
        m_prompter.Message(MessageKind::Plain, text, MessageButtons::Ok);
        box->setFocus();
        return false;
    };
    const QString name = m_txtName->text();
    if (name.isEmpty())
        return refuse(m_txtName, tr("Please enter a valid description for your server."));
    // The description names the server's key in the settings store, where a slash would
    // make a key inside a key.
    if (name.contains(u'/') || name.contains(u'\\'))
        return refuse(m_txtName, tr("A server's description cannot contain \"/\" or \"\\\". Please "
                                    "enter another description for your server."));
    // Two servers of one name would share one key, and the store would keep only one of them.
    for (int i = 0; i < m_list.size(); ++i) {
        // Every row except the one being edited is compared, and case is ignored. In Add mode
        // m_currentRow is -1, so all rows are compared. For example, "my server" is refused when
        // "My Server" is listed.
        if (i != m_currentRow && Text(m_list[i].Description).compare(name, Qt::CaseInsensitive) == 0)
            //: %1 is the description typed for the server
            return refuse(m_txtName, tr("There is already a server called \"%1\" in your list. Please "
                                        "enter another description for your server.")
                                         .arg(name));
    }
    if (m_txtAddress->text().isEmpty())
        return refuse(m_txtAddress, tr("Please enter a valid address for your server."));
    // A provider that needs no login has its login box switched off.
    if (m_txtLogin->isEnabled() && m_txtLogin->text().isEmpty())
        return refuse(m_txtLogin, tr("Please enter a valid login name for your server."));
    // What reaches the server must not carry a line break, which could smuggle in a command
    // of its own (from a settings file written by hand, say).
    const std::pair<QLineEdit *, QByteArray ServerInfo::*> sent[] = {{m_txtAddress, &ServerInfo::Address},
                                                                    {m_txtLogin, &ServerInfo::UserName},
                                                                    {m_txtPassword, &ServerInfo::Password},
                                                                    {m_txtDirectory, &ServerInfo::Directory}};
    // Each field is tested alone in an empty ServerInfo, so the message ServerFieldProblem returns
    // concerns that field only.
    for (const auto &[box, field] : sent) {
        // butAdvancedClick checks without the directory, because the directory is set on the
        // Advanced page that opens next.
        if (box == m_txtDirectory && !withAdvanced)
            continue;
        ServerInfo probe;
        probe.*field = Bytes(box->text());
        QString problem = ServerFieldProblem(probe);
        // When the typed text passes, the value stored in the record is tested as well, for when
        // it differs from the box. Under GeoCities the directory box feeds ExtendedA, so the
        // record's Directory is not that box's counterpart and is not tested.
        if (problem.isEmpty() && !GeoCitiesChosen()) {
            probe.*field = Current().*field;
            problem = ServerFieldProblem(probe);
        }
        if (!problem.isEmpty())
            return refuse(box, problem);
    }
    return true;
}

// Starting an Add always begins from an empty record on the provider page.
void TfrmServerWizard::StartAdding()
{
    ClearServer();
    Pages()->setCurrentWidget(m_tabISP);
}

void TfrmServerWizard::NextFrom(QWidget *page)
{
    // Everything a previous preset locked is switched back on first, so choosing Common after a
    // preset leaves no box disabled.
    if (page == m_tabISP) {
        m_txtAddress->setReadOnly(false);
        for (QWidget *login : std::initializer_list<QWidget *>{m_lblLogin, m_lblPassword, m_txtLogin, m_txtPassword})
            login->setEnabled(true);
        findChild<QPushButton *>(QStringLiteral("butAdvanced"))->setEnabled(true);
        // The GeoCities prompts need the combo's text to equal "GeoCities" exactly.
        SetPrompts(m_cmbServerType->currentText() == QLatin1String(kGeoCitiesEntry));
        ServerInfo &record = Current();
        if (const IspPreset *preset = ChosenPreset()) {
            if (record.ISP != preset->Name) {
                record.ISP = preset->Name;
                m_changed = true;
            }
            // In Add mode the description starts as the preset's name. In Modify mode it keeps the
            // server's own name. m_loading is clear, so this goes into the record through the
            // box's handler.
            m_txtName->setText(Text(m_mode == Add ? preset->Name : record.Description));
            // The preset's address is written into the record through the address box, and the box
            // is then made read-only.
            m_txtAddress->setText(Text(preset->Address));
            m_txtAddress->setReadOnly(true);
            // A disabled login box also makes CheckFields skip the login name check.
            if (!preset->Login) {
                for (QWidget *login :
                     std::initializer_list<QWidget *>{m_lblLogin, m_lblPassword, m_txtLogin, m_txtPassword})
                    login->setEnabled(false);
                // Such a provider decides everything the Advanced page holds: it is not offered.
                findChild<QPushButton *>(QStringLiteral("butAdvanced"))->setEnabled(false);
            }
            if (GeoCitiesChosen()) {
                // The advanced boxes hold the neighbourhood and the number, not the directory and URL.
                m_loading = true;
                // m_loading keeps these two fills from writing back into ExtendedA and ExtendedB.
                m_txtDirectory->setText(Text(record.ExtendedA));
                m_txtURL->setText(Text(record.ExtendedB));
                m_loading = false;
            }
        } else {
            // With Common chosen, the boxes are refilled from the record. The handlers see the
            // same values and mark nothing.
            m_txtName->setText(Text(record.Description));
            m_txtAddress->setText(Text(record.Address));
            m_txtDirectory->setText(Text(record.Directory));
            m_txtURL->setText(Text(record.URL));
        }
        Pages()->setCurrentWidget(m_tab2);
        m_txtName->setFocus();
        ShowFinish();
    } else if (page == ListPage()) {
        // m_loading is clear, so cmbServerTypeChange runs if this changes the index.
        m_cmbServerType->setCurrentIndex(FindIspPreset(m_presets, Current().ISP) + 1);
        Pages()->setCurrentWidget(m_tabISP);
    }
}

// Only the details page and the Advanced page are handled here; a Back from any other page does
// nothing in this method.
void TfrmServerWizard::BackFrom(QWidget *page)
{
    if (page == m_tab3) {
        Pages()->setCurrentWidget(m_tab2);
        m_txtName->setFocus();
        ShowFinish();
    } else if (page == m_tab2) {
        Pages()->setCurrentWidget(m_tabISP);
    }
}

void TfrmServerWizard::butAdvancedClick()
{
    // The button is already disabled for such a provider; this also stops a click that arrives
    // anyway.
    if (const IspPreset *preset = ChosenPreset(); preset && !preset->Login)
        return;
    // The Advanced page is where the directory is put right: it is checked on Finish.
    if (!CheckFields(false))
        return;
    // Enabling comes first, so a group that an earlier preset disabled is usable again for Common.
    m_grpAdvanced->setEnabled(true);
    for (QWidget *control : std::initializer_list<QWidget *>{m_lblDir, m_txtDirectory, m_lblURL, m_txtURL, m_chkDir})
        control->setEnabled(true);
    ServerInfo &record = Current();
    const IspPreset *preset = ChosenPreset();
    // With m_loading clear, these setText calls also store the preset's directory and the built
    // URL in the record through the box handlers.
    if (preset && !GeoCitiesChosen()) {
        // The provider decides where pages go and where they are seen.
        m_grpAdvanced->setEnabled(false);
        m_txtDirectory->setText(Text(preset->Directory));
        m_txtURL->setText(Text(BuildURL()));
        m_chkDir->setChecked(!preset->CreateDir);
    } else if (preset) {
        m_txtDirectory->setText(Text(record.ExtendedA));
        m_txtURL->setText(Text(record.ExtendedB));
        m_chkDir->setChecked(!preset->CreateDir);
    } else {
        // A Modify keeps the stored URL and directory as they are. An Add proposes a built URL
        // when the box is empty, and public_html when no directory is stored.
        if (m_txtURL->text().isEmpty() && m_mode == Add)
            m_txtURL->setText(Text(BuildURL()));
        m_txtDirectory->setText(record.Directory.isEmpty() && m_mode == Add ? QLatin1String(kDefaultDirectory)
                                                                            : Text(record.Directory));
        m_chkDir->setChecked(record.FlatDir);
    }
    m_loading = true;
    // An unknown or empty Protocol gives indexOf -1, which max turns into 0, FTP. m_loading keeps
    // this from marking a change.
    m_cmbProtocol->setCurrentIndex(std::max<qsizetype>(0, Protocols().indexOf(record.Protocol)));
    m_chkNoAddressCheck->setChecked(record.NoAddressCheck);
    m_loading = false;
    Pages()->setCurrentWidget(m_tab3);
    // Tells Finish that the URL box was offered and must not be overwritten with a built URL.
    m_advancedVisited = true;
}

void TfrmServerWizard::ItemChosen(int row)
{
    // The row is an index into m_list, matching the list page's rows.
    m_currentRow = row;
    ShowMyDetails();
}

void TfrmServerWizard::MoveItem(int row, int other)
{
    // The server moves from row to other. For example, MoveItem(2, 1) moves the third server up
    // one place, and it is then selected at row 1.
    m_list.swapItemsAt(row, other);
    LoadWWWList();
    m_changed = true;
    List()->setCurrentRow(other);
}

void TfrmServerWizard::DeleteItem(int row)
{
    // Later rows shift up by one, so the old m_currentRow could name another server; the selection
    // and the current record are reset.
    m_list.removeAt(row);
    LoadWWWList();
    {
        QSignalBlocker block(List());
        List()->setCurrentRow(-1);
    }
    m_currentRow = -1;
    m_fresh = ServerInfo();
    ClearFields();
    m_changed = true;
}

void TfrmServerWizard::cmbServerTypeChange()
{
    if (m_loading)
        return;
    // For a preset, the provider fixes the Advanced details, so the group is locked. For Common it
    // is unlocked and the directory box shows the record's directory, or public_html.
    if (m_cmbServerType->currentIndex() != 0) {
        m_grpAdvanced->setEnabled(false);
    } else {
        m_grpAdvanced->setEnabled(true);
        const QByteArray &directory = Current().Directory;
        // m_loading is clear here, so the shown directory is also written into the record.
        m_txtDirectory->setText(directory.isEmpty() ? QLatin1String(kDefaultDirectory) : Text(directory));
    }
}

void TfrmServerWizard::Finish()
{
    // A server being added or changed must have what the store and the upload need.
    const bool editing = m_mode == Add || (m_mode == Modify && m_currentRow >= 0);
    if (editing && !CheckFields(true))
        return;
    ServerInfo &record = Current();
    if (m_mode == Add && !m_advancedVisited)
        record.URL = BuildURL();
    if (editing) {
        const ServerInfo before = record;
        ApplyPreset(record);
        // ServerInfo's != decides whether the preset changed anything that is worth saving.
        m_changed |= record != before;
    }
    // The GeoCities directory always comes from the preset. The neighbourhood and number are taken
    // from the Advanced boxes, and the URL is built from them.
    if (editing && GeoCitiesChosen()) {
        const IspPreset *preset = ChosenPreset();
        const ServerInfo before = record;
        if (preset)
            record.Directory = preset->Directory;
        record.ExtendedA = Bytes(m_txtDirectory->text());
        record.ExtendedB = Bytes(m_txtURL->text());
        record.URL = BuildURL();
        m_changed |= record != before;
    }
    if (m_mode == Add)
        m_list.append(record);
    const bool closed = AskToSaveAndClose(
        tr("WWW Server List Changed"),
        tr("Do you want to save the changes to your WWW Server List?"), [this](QString &error) {
            // The message is set before the result is known, so it is ready for the frame to show
            // whenever m_saved is false.
            WriteServerInfo();
            error = tr("Your WWW Server List could not be saved. Your changes are still in the wizard.");
            return m_saved;
        });
    // Staying open: a second Finish must not add the same server twice.
    if (!closed && m_mode == Add)
        m_list.removeLast();
}

// Copies the preset's directory and folder rule into the record. For Common, ChosenPreset is null
// and nothing changes. GeoCities is left out because Finish and the connection test set its
// directory themselves.
void TfrmServerWizard::ApplyPreset(ServerInfo &record) const
{
    // A provider decides where pages go and whether folders are made, whether or not the
    // Advanced page was opened.
    if (GeoCitiesChosen())
        return;
    if (const IspPreset *preset = ChosenPreset()) {
        record.Directory = preset->Directory;
        // A preset with CreateDir false gives FlatDir true, which is the ticked "Don't create
        // directories." box.
        record.FlatDir = !preset->CreateDir;
    }
}

void TfrmServerWizard::butTestConnectionClick()
{
    if (!CheckFields(true))
        return;
    // The server as Finish would keep it, with the details as they are typed now.
    ServerInfo server = Current();
    ApplyPreset(server);
    if (GeoCitiesChosen()) {
        if (const IspPreset *preset = ChosenPreset())
            server.Directory = preset->Directory;
    }
    TfrmConnectionTest frmConnectionTest(server, m_prompter, this);
    // Shown modally; the wizard waits until the test window closes.
    frmConnectionTest.exec();
}

void TfrmServerWizard::WriteServerInfo()
{
    // m_saved is what Finish's save callback returns. m_changed is cleared only on success, so a
    // failed save still counts as unsaved changes.
    m_saved = SaveServerList(m_list);
    if (m_saved)
        m_changed = false;
}
