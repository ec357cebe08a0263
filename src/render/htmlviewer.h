#pragma once

#include "render/htmladapter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextBrowser>

/**
 * Shows a page as the browsers of the mid-1990s did: the page's own colours, its tiled
 * background picture, rules of the asked thickness, ALT boxes for missing pictures. The
 * adapting is done by HtmlAdapter; the viewer paints the background and the rules around
 * what QTextBrowser paints.
 *
 * The viewer never navigates and keeps no history: a click on a link colours it as
 * active while the button is down and as visited afterwards, and reports the address
 * through LinkClicked.
 */
class THtmlViewer : public QTextBrowser
{
    Q_OBJECT

public:
    enum class BorderStyle { None, Single };
    enum class ScrollBars { None, Both };

    explicit THtmlViewer(QWidget *parent = nullptr);

    /**
     * Shows the file at `path`; its relative references resolve against its folder. A file
     * that cannot be read shows an empty page and gives false.
     */
    bool LoadFromFile(const QString &path);
    /** Shows `html` (8-bit local encoding); relative references resolve against `baseFolder`. */
    void LoadFromString(const QByteArray &html, const QString &baseFolder);
    /** Shows the text of `lines`, each taken as ended by CR LF. */
    void LoadStrings(const QList<QByteArray> &lines, const QString &baseFolder);

    void SetBorderStyle(BorderStyle style);
    BorderStyle GetBorderStyle() const { return m_border; }
    void SetScrollBars(ScrollBars bars);
    ScrollBars GetScrollBars() const { return m_scrollBars; }

    // Defaults for what a page does not set; changing one shows the page again.
    void SetDefaultBackground(const QColor &colour);
    void SetDefaultFontName(const QString &family);
    void SetDefaultFixedFontName(const QString &family);
    void SetDefaultFontSize(int points);
    void SetViewImages(bool show);
    const ViewerDefaults &Defaults() const { return m_adapter.Defaults(); }

    /** Whether a person may select the page's text (links stay clickable either way). */
    void SetAllowTextSelection(bool allow);
    bool AllowTextSelection() const { return m_allowSelection; }

    /**
     * Palette mode for screens of 8 bits per pixel or fewer. Qt renders in true colour
     * whatever the screen and converts on output, so there is nothing to switch here; the
     * setting is kept so callers can set it as they would anywhere.
     */
    void SetPaletteMode(bool on) { m_paletteMode = on; }
    bool PaletteMode() const { return m_paletteMode; }

    /** The look of the page shown, as its BODY tag set it. */
    const PageLook &Look() const { return m_look; }
    /** The folder relative references of the page shown resolve against. */
    const QString &BaseFolder() const { return m_baseFolder; }

Q_SIGNALS:
    /** A link was clicked; the viewer itself does not follow it. */
    void LinkClicked(const QString &address);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ShowPage();
    void ApplyLook();
    void ChangeDefaults(const ViewerDefaults &defaults);
    void LinkActivated(const QUrl &link);

    HtmlAdapter m_adapter;
    PageLook m_look;
    QByteArray m_html;
    QString m_baseFolder;
    QString m_pressedLink;
    QStringList m_visited;
    BorderStyle m_border = BorderStyle::Single;
    ScrollBars m_scrollBars = ScrollBars::Both;
    bool m_allowSelection = true;
    bool m_paletteMode = false;
};
