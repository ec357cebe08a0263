#pragma once

#include "html/phonepage.h"
#include "styles/pagestyle.h"

#include <QByteArray>
#include <QWidget>

class PageHistory;
class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class THtmlViewer;
class WebPage;

/**
 * The View stage: the page as the web shows it (tab "Web"), its HTML (tab "HTML"), the page
 * title and the styles. The HTML view's text is the one current HTML of the page: the
 * preview, the page file, the browser preview and the upload all take it from here.
 */
class TViewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TViewPanel(QWidget *parent = nullptr);

    /** The page, the styles and the person the panel works with; all outlive the panel. */
    void SetContext(WebPage *page, const StyleList *styles, Prompter *prompter);
    /** Where the title, the style and hand edits are recorded as steps of the page. */
    void SetHistory(PageHistory *history) { m_history = history; }

    /**
     * Which page the HTML view holds: a style chosen goes into the classic page's BODY tag,
     * or into the CSS of the page for phones. The box "Make my page fit phones" shows it.
     */
    void SetOutput(PageOutput output);
    PageOutput Output() const { return m_output; }
    QCheckBox *chkPhones() const { return m_chkPhones; }

    /** The HTML view's text, with CR LF line ends. */
    QByteArray HtmlText() const;
    /**
     * Changes the HTML view's text without it counting as an edit by the person (a new
     * title, style or logo put into it). Hand edits already made stay hand edits.
     */
    void SetHtmlText(const QByteArray &html);
    /** Replaces the HTML view's text with generated text, or empties it: hand edits are gone. */
    void SetGeneratedHtml(const QByteArray &html);
    /** Puts back text the person once edited by hand: it counts as hand edits again. */
    void SetHandEditedHtml(const QByteArray &html);
    /**
     * Refreshes the preview: the selected style ("[None]" when none is) goes into the BODY
     * tag, the text is written to the preview file and the viewer shows it as it stands.
     * Hand edits in the text stay, and stay known as hand edits.
     */
    void ShowRover();
    /** Shows the HTML view's text in the viewer exactly as it is (back from the upload stage). */
    void ShowTextUnchanged();
    /** Makes the "Web" tab the active one, with the viewer on it. */
    void SetHTMLView();
    /** Writes the HTML view's text to `path` byte for byte. */
    bool SaveFromHTML(const QString &path, QString *error = nullptr) const;

    void SetTitleText(const QByteArray &title);

    /** Fills the style list with "[None]" and the styles' names; nothing is selected afterwards. */
    void ShowStyles();
    /** Selects a list entry (0 is "[None]") without it counting as the person's choice. */
    void SelectStyle(int entry);
    /** Selects the first entry named `name` without regard to case; false, and no change, when none is. */
    bool SelectStyleByName(const QByteArray &name);
    /** The selected list entry, -1 for none. */
    int SelectedStyle() const;
    /** Puts the selected entry's BODY tag into the HTML view and, unless refreshing already, refreshes. */
    void AddBodyDef();

    /**
     * The HTML view holds changes the person made by hand and kept: from the first kept
     * edit until the text is replaced by generated text or emptied.
     */
    bool HtmlEdited() const { return m_htmlEdited; }
    bool WebTabActive() const;

    /** The viewer shown over `host` (the full-window preview), or back on its tab. */
    void MoveViewerOnto(QWidget *host, const QRect &geometry);
    void ReturnViewer();
    bool ViewerOnTab() const;

    THtmlViewer *ctlHTML() const { return m_ctlHTML; }
    QPlainTextEdit *memHTML() const { return m_memHTML; }
    QLineEdit *txtTitle() const { return m_txtTitle; }
    QListWidget *lstStyles() const { return m_lstStyles; }
    QTabWidget *pagePreview() const { return m_pagePreview; }

Q_SIGNALS:
    /** "Edit Styles" was pressed. */
    void EditStylesRequested();
    /** The person ticked or cleared "Make my page fit phones"; the box shows it already. */
    void PhonesToggled(bool on);

private:
    void memHTMLChange();
    void txtTitleChange(const QString &text);
    void lstStylesClick();
    void pagePreviewChange(int index);

    WebPage *m_page = nullptr;
    const StyleList *m_styles = nullptr;
    Prompter *m_prompter = nullptr;
    PageHistory *m_history = nullptr;

    QTabWidget *m_pagePreview;
    QWidget *m_tabWebView;
    THtmlViewer *m_ctlHTML;
    QPlainTextEdit *m_memHTML;
    QLineEdit *m_txtTitle;
    QListWidget *m_lstStyles;
    QCheckBox *m_chkPhones;
    PageOutput m_output = PageOutput::Classic;

    bool m_htmlViewQuiet = false;
    bool m_htmlEdited = false;
    bool m_undoingHtmlEdit = false;
    bool m_refreshingPreview = false;
    bool m_titleQuiet = false;
    bool m_stylesQuiet = false;
};
