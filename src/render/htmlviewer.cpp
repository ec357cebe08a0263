/*
 * Shows a page in a QTextBrowser through an HtmlAdapter, keeping the raw bytes and base folder so
 * the page can be adapted again whenever it is loaded or a default changes. ShowPage is the one
 * path for that: it adapts, colours the visited links again, sets the palette, fits percent-sized
 * pictures and scrolls to the top. paintEvent draws in three layers: the page background and tiled
 * picture, then QTextBrowser's text, then the rules. The mouse handlers and LinkActivated share
 * m_pressedLink and m_visited to colour links as active, then visited.
 */
#include "htmlviewer.h"

#include "render/pagerender.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

#include <utility>

THtmlViewer::THtmlViewer(QWidget *parent)
    : QTextBrowser(parent)
{
    // With both off, QTextBrowser only reports a click through anchorClicked and never replaces
    // the document itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    // The background and the page's picture are painted by paintEvent.
    viewport()->setAutoFillBackground(false);
    SetBorderStyle(BorderStyle::Single);
    SetScrollBars(ScrollBars::Both);
    SetAllowTextSelection(true);
    connect(this, &QTextBrowser::anchorClicked, this, &THtmlViewer::LinkActivated);
    ShowPage(); // an empty page on the default background
}

bool THtmlViewer::LoadFromFile(const QString &path)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly);
    // A file that does not open still replaces the page, with empty text.
    LoadFromString(ok ? file.readAll() : QByteArray(), QFileInfo(path).absolutePath());
    return ok;
}

void THtmlViewer::LoadFromString(const QByteArray &html, const QString &baseFolder)
{
    m_html = html;
    m_baseFolder = baseFolder;
    // The visited list and pressed link belong to the old page and are cleared with it.
    m_adapter.ForgetFiles(); // the pictures may have changed since the last page
    m_visited.clear();
    m_pressedLink.clear();
    ShowPage();
}

void THtmlViewer::LoadStrings(const QList<QByteArray> &lines, const QString &baseFolder)
{
    QByteArray html;
    for (const QByteArray &line : lines) {
        html += line;
        // Every line, the last included, gets a CR LF.
        html += "\r\n";
    }
    LoadFromString(html, baseFolder);
}

void THtmlViewer::ShowPage()
{
    // Load replaces the whole document, which wipes the colours set on links, so the visited ones
    // are coloured again after it.
    m_look = m_adapter.Load(*document(), m_html, m_baseFolder);
    for (const QString &href : std::as_const(m_visited))
        HtmlAdapter::ColourLinks(*document(), href, m_look.VisitedLink);
    ApplyLook();
    if (m_look.SizedByWindow)
        HtmlAdapter::FitPictures(*document(), viewport()->size());
    // A change of a default goes through here too, so it also returns the view to the top.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void THtmlViewer::ApplyLook()
{
    QPalette colours = palette();
    // A page that sets no valid background takes the viewer's default.
    const QColor background = m_look.Background.isValid() ? m_look.Background : Defaults().Background;
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, m_look.Text);
    colours.setColor(QPalette::Link, m_look.Link);
    colours.setColor(QPalette::LinkVisited, m_look.VisitedLink);
    setPalette(colours);
}

void THtmlViewer::SetBorderStyle(BorderStyle style)
{
    m_border = style;
    if (style == BorderStyle::None) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

void THtmlViewer::SetScrollBars(ScrollBars bars)
{
    m_scrollBars = bars;
    // Both means scroll bars as needed, not always shown.
    const Qt::ScrollBarPolicy policy = bars == ScrollBars::None ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(policy);
}

void THtmlViewer::ChangeDefaults(const ViewerDefaults &defaults)
{
    m_adapter.SetDefaults(defaults);
    ShowPage();
}

void THtmlViewer::SetDefaultBackground(const QColor &colour)
{
    // Each setter copies the defaults, changes one value and adapts the whole page again through
    // ChangeDefaults.
    ViewerDefaults d = Defaults();
    d.Background = colour;
    ChangeDefaults(d);
}

void THtmlViewer::SetDefaultFontName(const QString &family)
{
    ViewerDefaults d = Defaults();
    d.ProportionalFont = family;
    ChangeDefaults(d);
}

void THtmlViewer::SetDefaultFixedFontName(const QString &family)
{
    ViewerDefaults d = Defaults();
    d.FixedFont = family;
    ChangeDefaults(d);
}

void THtmlViewer::SetDefaultFontSize(int points)
{
    ViewerDefaults d = Defaults();
    d.FontSize = points;
    ChangeDefaults(d);
}

void THtmlViewer::SetViewImages(bool show)
{
    ViewerDefaults d = Defaults();
    d.ShowImages = show;
    ChangeDefaults(d);
}

void THtmlViewer::SetAllowTextSelection(bool allow)
{
    m_allowSelection = allow;
    setTextInteractionFlags(allow ? Qt::TextBrowserInteraction
                                  : Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Without this, a selection made before the change would stay on screen.
    if (!allow) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

void THtmlViewer::paintEvent(QPaintEvent *event)
{
    // The background is painted in viewport coordinates with its tiles shifted by the scroll, so
    // they move with the text.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    {
        // The painter is closed before QTextBrowser::paintEvent opens its own on the same
        // viewport, since a device takes only one active painter.
        QPainter painter(viewport());
        PaintPageBackground(painter, event->rect(), m_look, -scrolled);
    }
    QTextBrowser::paintEvent(event);
    QPainter painter(viewport());
    painter.translate(-scrolled);
    // PaintRules works in document coordinates, so both the painter and the event's rect are moved
    // by the scroll.
    PaintRules(painter, *document(), m_look, QRectF(event->rect()).translated(scrolled));
}

void THtmlViewer::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    // The base class runs first so that viewport() already has its new size.
    if (m_look.SizedByWindow)
        HtmlAdapter::FitPictures(*document(), viewport()->size());
}

void THtmlViewer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // anchorAt gives the href as the page writes it; LinkActivated prefers this form.
        m_pressedLink = anchorAt(event->position().toPoint());
        if (!m_pressedLink.isEmpty())
            HtmlAdapter::ColourLinks(*document(), m_pressedLink, m_look.ActiveLink);
    }
    QTextBrowser::mousePressEvent(event);
}

void THtmlViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // The base call emits anchorClicked, and LinkActivated reads m_pressedLink before it is
    // cleared here. A release over the link has by then put it in m_visited, so it takes the
    // visited colour; a release away from it takes the link colour.
    QTextBrowser::mouseReleaseEvent(event); // reports a click through anchorClicked
    if (event->button() == Qt::LeftButton && !m_pressedLink.isEmpty()) {
        const QString link = std::exchange(m_pressedLink, QString());
        HtmlAdapter::ColourLinks(*document(), link,
                                 m_visited.contains(link) ? m_look.VisitedLink : m_look.Link);
    }
}

void THtmlViewer::LinkActivated(const QUrl &link)
{
    // The address as the page writes it when the mouse clicked it; Qt's reading of it when
    // the keyboard did.
    const QString address = m_pressedLink.isEmpty() ? link.toString() : m_pressedLink;
    // Each address enters the list once, but every click is reported.
    if (!m_visited.contains(address)) {
        m_visited.append(address);
        HtmlAdapter::ColourLinks(*document(), address, m_look.VisitedLink);
    }
    Q_EMIT LinkClicked(address);
}
