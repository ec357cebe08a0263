#pragma once

#include "pagestyle.h"
#include "wizard/wizardframe.h"

class QLineEdit;
class QPushButton;
class THtmlViewer;

/**
 * The style wizard: adds, changes, deletes and reorders styles on its own copy of the style
 * list, showing a sample page of the style being edited. Finish writes the list to the
 * style file once the person agrees; nothing else leaves the wizard.
 */
class TfrmStyleWiz : public TWizardFrame
{
    Q_OBJECT

public:
    /** `stylesFile` is written on Finish; `htmlFolder` holds the sample and "backgrnd". */
    TfrmStyleWiz(const StyleList &styles, Prompter &prompter, const QString &stylesFile, const QString &htmlFolder,
                 QWidget *parent = nullptr);

    const StyleList &WorkingList() const { return m_list; }
    bool StyleListChanged() const { return m_changed; }
    /** The sample page last shown. */
    QByteArray SampleHtml() const { return m_sampleHtml; }

private:
    PageStyle &Current();
    void ClearStyle();
    void ShowMyDetails();
    void ShowStyles();
    void UpdateHTML();
    void PaintSwatches();

    void StartAdding() override;
    void NextFrom(QWidget *page) override;
    void Finish() override;
    void ItemChosen(int row) override;
    void MoveItem(int row, int other) override;
    void DeleteItem(int row) override;
    void SwatchClick(StyleColour PageStyle::*colour);
    void spdImgFileClick();

    QString m_stylesFile;
    QString m_htmlFolder;
    StyleList m_list;
    PageStyle m_fresh;
    int m_currentRow = -1; // the working list's entry being edited; -1 for the fresh record
    bool m_fillingFields = false;
    QByteArray m_sampleHtml;

    QWidget *m_tab2 = nullptr;
    QLineEdit *m_txtStyleName = nullptr;
    QLineEdit *m_txtImgFilename = nullptr;
    QPushButton *m_pnlBack = nullptr;
    QPushButton *m_pnlDoc = nullptr;
    QPushButton *m_pnlStandard = nullptr;
    QPushButton *m_pnlActive = nullptr;
    QPushButton *m_pnlVisited = nullptr;
    THtmlViewer *m_ctlHTML = nullptr;
};
