#pragma once

#include "serverinfo.h"
#include "wizard/wizardframe.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

/**
 * The server wizard: adds, changes, reorders and deletes servers on its own copy of the
 * server list. Finish stores the copy in the settings store once the person agrees;
 * nothing else leaves the wizard.
 */
class TfrmServerWizard : public TWizardFrame
{
    Q_OBJECT

public:
    TfrmServerWizard(const ServerList &servers, const IspPresetList &presets, Prompter &prompter,
                     QWidget *parent = nullptr);

    const ServerList &WorkingList() const { return m_list; }
    /** True once the person agreed to save: the store then holds WorkingList(). */
    bool Saved() const { return m_saved; }
    bool ServerListChanged() const { return m_changed; }

    /** The protocols offered on the advanced page, in the order of its box. */
    static const QList<QByteArray> &Protocols();

private:
    ServerInfo &Current();
    const IspPreset *ChosenPreset() const;
    bool GeoCitiesChosen() const;
    QByteArray BuildURL() const;
    void LoadWWWList();
    void ShowMyDetails();
    void ClearFields();
    void ClearServer();
    void SetPrompts(bool geoCities);
    /** The details as typed are fit to keep; `withAdvanced` checks the Advanced page's too. */
    bool CheckFields(bool withAdvanced);
    /** What a provider's preset decides of a server: its directory and whether folders are made. */
    void ApplyPreset(ServerInfo &record) const;
    /** "Test Connection": a trial run against the server as it is typed, in a window of its own. */
    void butTestConnectionClick();
    void WriteServerInfo();

    void StartAdding() override;
    void NextFrom(QWidget *page) override;
    void BackFrom(QWidget *page) override;
    void Finish() override;
    void ItemChosen(int row) override;
    void MoveItem(int row, int other) override;
    void DeleteItem(int row) override;
    void butAdvancedClick();
    void cmbServerTypeChange();

    IspPresetList m_presets;
    ServerList m_list;
    ServerInfo m_fresh;
    int m_currentRow = -1; // the working list's entry being edited; -1 for the fresh record
    int m_appendedRow = -1; // where Finish put the added server, while the wizard stays open
    bool m_loading = false;
    bool m_advancedVisited = false;
    bool m_saved = false;

    QWidget *m_tabISP = nullptr;
    QWidget *m_tab2 = nullptr;
    QWidget *m_tab3 = nullptr;
    QComboBox *m_cmbServerType = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtAddress = nullptr;
    QLineEdit *m_txtLogin = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    QLineEdit *m_txtDirectory = nullptr;
    QLineEdit *m_txtURL = nullptr;
    QCheckBox *m_chkDir = nullptr;
    QComboBox *m_cmbProtocol = nullptr;
    QCheckBox *m_chkNoAddressCheck = nullptr;
    QGroupBox *m_grpAdvanced = nullptr;
    QLabel *m_lblLogin = nullptr;
    QLabel *m_lblPassword = nullptr;
    QLabel *m_lblDir = nullptr;
    QLabel *m_lblURL = nullptr;
};
