#include "pagelogo.h"

#include "htmlgenerator.h"
#include "base/texthelpers.h"

namespace {

const QByteArray kCentre = "<CENTER>";
const QByteArray kCentreEnd = "</CENTER>";

} // namespace

QByteArray LogoFooter()
{
    return kCentre + LogoHtml() + kCentreEnd + CRLF + "</BODY>" + CRLF + "</HTML>" + CRLF;
}

namespace {

/** `close`, with the line end after its first occurrence from `from` on when one follows it. */
QByteArray WithLineEnd(const QByteArray &text, const QByteArray &close, qsizetype from)
{
    const qsizetype at = from < 0 ? -1 : text.indexOf(close, from);
    return at >= 0 && text.mid(at + close.size(), 2) == CRLF ? close + CRLF : close;
}

} // namespace

QByteArray SwitchPageLogo(const QByteArray &html, bool on)
{
    // Each span is taken with the line end after it, so that the logo off and on again gives
    // the page back byte for byte, and off gives the page the generator writes without it.
    if (on) {
        const QByteArray body = "</BODY>";
        return ReplaceSection(html, body, WithLineEnd(html, "</HTML>", html.indexOf(body)), LogoFooter());
    }
    const QByteArray logo = kCentre + LogoHtml();
    const qsizetype at = html.indexOf(logo);
    // A logo whose centring was never closed takes only itself away, not the rest of the page.
    if (at >= 0 && html.indexOf(kCentreEnd, at + logo.size()) < 0)
        return html.left(at) + html.mid(at + logo.size());
    return ReplaceSection(html, logo, WithLineEnd(html, kCentreEnd, at), QByteArray());
}
