#pragma once

#include "serverinfo.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

/**
 * The server wizard: adds, changes, reorders and deletes servers on its own copy of the
 * server list. Finish stores the copy in the settings store once the person agrees;
 * nothing else leaves the wizard.
 */
class TfrmServerWizard : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Add = 0, Modify = 1, Delete = 2 };

    TfrmServerWizard(const ServerList &servers, const IspPresetList &presets, Prompter &prompter,
                     QWidget *parent = nullptr);

    const ServerList &WorkingList() const { return m_list; }
    /** True once the person agreed to save: the store then holds WorkingList(). */
    bool Saved() const { return m_saved; }
    bool ServerListChanged() const { return m_changed; }

    /** The protocols offered on the advanced page, in the order of its box. */
    static const QList<QByteArray> &Protocols();

Q_SIGNALS:
    /** "Help" was pressed: the topic to show. */
    void HelpRequested(int helpContext);

private:
    ServerInfo &Current();
    const IspPreset *ChosenPreset() const;
    bool GeoCitiesChosen() const;
    QByteArray BuildURL() const;
    void LoadWWWList();
    void ShowMyDetails();
    void ShowFinish();
    void ClearFields();
    void ClearServer();
    void SetPrompts(bool geoCities);
    /** The details as typed are fit to keep; `withAdvanced` checks the Advanced page's too. */
    bool CheckFields(bool withAdvanced);
    int AskForSave();
    /** What a provider's preset decides of a server: its directory and whether folders are made. */
    void ApplyPreset(ServerInfo &record) const;
    /** "Test Connection": a trial run against the server as it is typed, in a window of its own. */
    void butTestConnectionClick();
    void WriteServerInfo();
    void Swap(int row, int other);

    void NextButtClick();
    void BackButtClick();
    void FinishButtClick();
    void butAdvancedClick();
    void butDeleteClick();
    void spbUpClick();
    void spbDownClick();
    void lstServersClick();
    void cmbServerTypeChange();

    Prompter &m_prompter;
    IspPresetList m_presets;
    ServerList m_list;
    ServerInfo m_fresh;
    int m_currentRow = -1; // the working list's entry being edited; -1 for the fresh record
    int m_appendedRow = -1; // where Finish put the added server, while the wizard stays open
    int m_mode = Add;
    bool m_loading = false;
    bool m_changed = false;
    bool m_advancedVisited = false;
    bool m_saved = false;

    QStackedWidget *m_pages = nullptr;
    QWidget *m_tab1 = nullptr;
    QWidget *m_tabISP = nullptr;
    QWidget *m_tab2 = nullptr;
    QWidget *m_tab3 = nullptr;
    QWidget *m_tab4 = nullptr;
    QComboBox *m_cmbServerType = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtAddress = nullptr;
    QLineEdit *m_txtLogin = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    QLineEdit *m_txtDirectory = nullptr;
    QLineEdit *m_txtURL = nullptr;
    QCheckBox *m_chkDir = nullptr;
    QComboBox *m_cmbProtocol = nullptr;
    QGroupBox *m_grpAdvanced = nullptr;
    QLabel *m_lblLogin = nullptr;
    QLabel *m_lblPassword = nullptr;
    QLabel *m_lblDir = nullptr;
    QLabel *m_lblURL = nullptr;
    QLabel *m_lblModDesc = nullptr;
    QLabel *m_lblDelDesc = nullptr;
    QLabel *m_lblModify = nullptr;
    QLabel *m_lblDelete = nullptr;
    QListWidget *m_lstServers = nullptr;
    QPushButton *m_butDelete = nullptr;
    QPushButton *m_nextButt = nullptr;
    QPushButton *m_backButt = nullptr;
    QPushButton *m_finishButt = nullptr;
};
