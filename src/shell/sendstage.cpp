/*
 * Runs the Send stage by reacting to the panel's signals. A click on upload is checked in
 * UploadClicked and only starts the animation; when the animation ends, FlightDone calls
 * UploadFiles, which runs the upload window for the chosen server. UploadFiles leaves m_pageLive
 * and m_outcome behind, and FlightDone reads them to decide what to announce and whether to show
 * the joy window. EditServers runs the server wizard and refills the server box, preselecting the
 * server stored as LastServer.
 */
#include "sendstage.h"

#include "servers/uploadsession.h"

#include "base/announcer.h"
#include "base/datafolder.h"
#include "documents/documentcommands.h"
#include "helpviewer.h"
#include "stages.h"
#include "base/prompter.h"
#include "servers/joywindow.h"
#include "servers/sendpanel.h"
#include "servers/serverlist.h"
#include "servers/serverwizard.h"
#include "servers/uploaddialog.h"
#include "base/settings.h"
#include "base/stringtable.h"

#include <QCheckBox>
#include <QComboBox>

TSendStage::TSendStage(TSendPanel *panel, DocumentCommands &documents, ServerList &servers, Prompter &prompter,
                       THelpViewer *help, QWidget *window)
    : QObject(window)
    , m_panel(panel)
    , m_documents(documents)
    , m_servers(servers)
    , m_prompter(prompter)
    , m_help(help)
    , m_window(window)
{
    // The description saved here is the one EditServers passes back to FillServerBox.
    connect(m_panel, &TSendPanel::ServerChosen, this,
            [](const QByteArray &description) { WriteSetting(Settings::LastServer, description); });
    connect(m_panel, &TSendPanel::EditServersRequested, this, &TSendStage::EditServers);
    connect(m_panel, &TSendPanel::UploadClicked, this, &TSendStage::UploadClicked);
    connect(m_panel, &TSendPanel::UploadAnimationDone, this, &TSendStage::FlightDone);
}

void TSendStage::EditServers()
{
    {
        // The wizard edits its own working list; m_servers is replaced only when the wizard
        // reports Saved().
        TfrmServerWizard frmServerWizard(m_servers, LoadIspPresets(DataFolder::ServersFolder()), m_prompter, m_window);
        connect(&frmServerWizard, &TfrmServerWizard::HelpRequested, m_help, &THelpViewer::ShowHelpTopic);
        frmServerWizard.exec();
        if (frmServerWizard.Saved())
            m_servers = frmServerWizard.WorkingList(); // the store holds it already
    }
    // A missing last server is none, not a server called "ERROR".
    m_panel->FillServerBox(m_servers, StoredSetting(Settings::LastServer).value_or(QByteArray()));
}

void TSendStage::UploadClicked()
{
    // A click during the flight is ignored, so one upload cannot be queued behind another.
    if (m_panel->UploadAnimating())
        return;
    if (m_panel->cmbServers()->count() == 0) {
        m_prompter.Message(MessageKind::Information, LoadText(Str::ChooseAServer),
                           MessageButtons::Ok);
        return;
    }
    if (m_documents.CurrentFile().isEmpty()) {
        m_prompter.Message(MessageKind::Information, LoadText(Str::SaveBeforeUpload),
                           MessageButtons::Ok);
        return;
    }
    // The upload itself waits for UploadAnimationDone, which is connected to FlightDone.
    m_panel->StartUploadAnimation();
}

bool TSendStage::UploadFiles()
{
    // The server is found by comparing the box's text with each entry's Description.
    const QByteArray chosen = m_panel->cmbServers()->currentText().toLocal8Bit();
    const auto server = std::find_if(m_servers.cbegin(), m_servers.cend(),
                                     [&chosen](const ServerInfo &entry) { return entry.Description == chosen; });
    if (server == m_servers.cend())
        return false;
    const IspPresetList presets = LoadIspPresets(DataFolder::ServersFolder());
    // A negative index means the ISP has no preset, and the upload window gets an empty IspPreset.
    const int preset = FindIspPreset(presets, server->ISP);
    // Refreshed first, so the upload list matches the page file as it is now.
    m_documents.CollectReferencedFiles();
    TfrmUpload frmUpload(*server, preset >= 0 ? presets.at(preset) : IspPreset{}, m_prompter, m_window);
    frmUpload.SetPage(DataFolder::HtmlFolder(), m_documents.CurrentFile(), m_documents.ReferencedFiles());
    frmUpload.SetRecord(DataFolder::UploadRecordFile(), m_panel->chkSendAll()->isChecked());
    frmUpload.exec();
    const std::optional<LiveCheck> check = frmUpload.Session().AddressCheck();
    // A page counts as live when no address check ran or the check found it Live. For example, a
    // check with any other result sets it false, and FlightDone then skips the joy window.
    m_pageLive = !check || check->Result == LiveCheck::Outcome::Live;
    // The outcome, for a screen reader, once the upload window has closed: why it failed (the
    // error it put, else its last status, "cancelled"), or what the web address showed.
    const UploadSession &session = frmUpload.Session();
    if (!frmUpload.UploadSucceeded())
        m_outcome = session.LastError().isEmpty() ? frmUpload.StatusText().trimmed() : session.LastError();
    else
        m_outcome = check ? frmUpload.StatusText().trimmed() : QString();
    return frmUpload.UploadSucceeded();
}

void TSendStage::FlightDone()
{
    // On failure the upload page comes back and the reason is announced.
    if (!UploadFiles()) {
        m_panel->ShowUploadPage(true);
        Announce(m_window, m_outcome);
        return;
    }
    if (EnterSent)
        EnterSent();
    // An empty outcome, meaning success without an address check, falls back to the Sent stage's
    // own announcement.
    Announce(m_window, m_outcome.isEmpty() ? StageAnnouncement(WorkStage::Sent) : m_outcome);
    // No fireworks for a page the web does not show: the person has just been told why.
    if (m_pageLive && !IsSwitchedOff(Settings::ShowJoy)) {
        TfrmJoy frmJoy(m_window);
        frmJoy.exec();
    }
    m_panel->SetPageUploaded();
    m_panel->SetMagnifierPosition(TMagnifier::YourPage); // the person's own page under the glass
    m_panel->DisplayMagnifier();
}
