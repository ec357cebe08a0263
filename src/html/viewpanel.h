#pragma once

#include "styles/pagestyle.h"

#include <QByteArray>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class THtmlViewer;

/**
 * The View stage: the page as the web shows it (tab "Web"), its HTML (tab "HTML"), the page
 * title and the styles.
 */
class TViewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TViewPanel(QWidget *parent = nullptr);

    /** The HTML view's text, with CR LF line ends. */
    QByteArray HtmlText() const;
    /** Puts text into the HTML view without it counting as an edit by the person. */
    void SetHtmlText(const QByteArray &html);
    /** Shows the HTML view's text in the viewer, pictures found below `htmlFolder`. */
    void ShowRover(const QString &htmlFolder);
    void SetTitleText(const QByteArray &title);
    void FillStyles(const StyleList &styles, int selected);
    int SelectedStyle() const;
    void ShowWebTab();

    THtmlViewer *ctlHTML() const { return m_ctlHTML; }
    QPlainTextEdit *memHTML() const { return m_memHTML; }
    QLineEdit *txtTitle() const { return m_txtTitle; }
    QListWidget *lstStyles() const { return m_lstStyles; }

Q_SIGNALS:
    /** The person typed a new title. */
    void TitleEdited(const QByteArray &title);
    /** The person chose a style list entry (0 is "[None]"). */
    void StyleChosen(int entry);
    /** The person changed the HTML by hand. */
    void HtmlEdited();
    void EditStylesRequested();

private:
    QTabWidget *m_pagePreview;
    THtmlViewer *m_ctlHTML;
    QPlainTextEdit *m_memHTML;
    QLineEdit *m_txtTitle;
    QListWidget *m_lstStyles;
    bool m_htmlViewQuiet = false;
    bool m_titleQuiet = false;
};
