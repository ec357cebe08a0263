#pragma once

#include "pagestyle.h"

#include <QDialog>

class Prompter;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class THtmlViewer;

/**
 * The style wizard: adds, changes, deletes and reorders styles on its own copy of the style
 * list, showing a sample page of the style being edited. Finish writes the list to the
 * style file once the person agrees; nothing else leaves the wizard.
 */
class TfrmStyleWiz : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Add = 0, Modify = 1, Delete = 2 };

    /** `stylesFile` is written on Finish; `htmlFolder` holds the sample and "backgrnd". */
    TfrmStyleWiz(const StyleList &styles, Prompter &prompter, const QString &stylesFile, const QString &htmlFolder,
                 QWidget *parent = nullptr);

    const StyleList &WorkingList() const { return m_list; }
    bool StyleListChanged() const { return m_changed; }
    /** The sample page last shown. */
    QByteArray SampleHtml() const { return m_sampleHtml; }

Q_SIGNALS:
    /** "Help" was pressed: the topic to show. */
    void HelpRequested(int helpContext);

private:
    PageStyle &Current();
    void ClearStyle();
    void ShowMyDetails();
    void ShowStyles();
    void ShowFinish();
    void RemoveStyle(int row);
    int AskForSave();
    void UpdateHTML();
    void PaintSwatches();
    void Swap(int row, int other);

    void NextButtClick();
    void BackButtClick();
    void FinishButtClick();
    void lstStylesClick();
    void SwatchClick(StyleColour PageStyle::*colour);
    void spdImgFileClick();
    void spbUpClick();
    void spbDownClick();
    void butDeleteClick();

    Prompter &m_prompter;
    QString m_stylesFile;
    QString m_htmlFolder;
    StyleList m_list;
    PageStyle m_fresh;
    int m_currentRow = -1; // the working list's entry being edited; -1 for the fresh record
    int m_mode = Add;
    bool m_changed = false;
    bool m_fillingFields = false;
    QByteArray m_sampleHtml;

    QStackedWidget *m_pages = nullptr;
    QWidget *m_tab1 = nullptr;
    QWidget *m_tab2 = nullptr;
    QWidget *m_tab3 = nullptr;
    QLineEdit *m_txtStyleName = nullptr;
    QLineEdit *m_txtImgFilename = nullptr;
    QPushButton *m_pnlBack = nullptr;
    QPushButton *m_pnlDoc = nullptr;
    QPushButton *m_pnlStandard = nullptr;
    QPushButton *m_pnlActive = nullptr;
    QPushButton *m_pnlVisited = nullptr;
    THtmlViewer *m_ctlHTML = nullptr;
    QListWidget *m_lstStyles = nullptr;
    QPushButton *m_butDelete = nullptr;
    QLabel *m_lblModify = nullptr;
    QLabel *m_lblDelete = nullptr;
    QPushButton *m_nextButt = nullptr;
    QPushButton *m_backButt = nullptr;
    QPushButton *m_finishButt = nullptr;
};
