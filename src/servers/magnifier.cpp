/*
 * Maps each web position (0..5 the listed sites, 6 the person's page, -1 nothing) to a caption,
 * picture and address, and wraps positions past either end. A turn is a tick counter: StartTurn
 * arms it, Tick advances it, and the fifth tick moves the position.
 */
#include "magnifier.h"

#include "html/htmlgenerator.h"
#include "base/stringtable.h"

#include <QString>

namespace {

// The names after "Click the logo to visit ", each with a space of its own in front.
constexpr const char *kSites[] = {" Brindle Software", " Tucows", " ZDNet", " Sun Microsystems", " TechTalk",
                                  " LookSmart"};
// Seven pictures against six names and addresses: the last is the person's own page, which Caption
// and SiteAddress treat apart.
constexpr const char *kPictures[] = {"Web_Brin", "Web_Tucows", "Web_ZDNet", "Web_Sun",
                                     "Web_TechTalk", "Web_LookSmart", "Web_Your"};

// The maker's page (the one the logo on every page links to) and harmless stand-ins for the
// partners' pages.
constexpr const char *kAddresses[] = {MakerHomePage,                          "https://www.example.com/tucows/",
                                      "https://www.example.com/zdnet/",       "https://www.example.com/sun/",
                                      "https://www.example.com/techtalk/",    "https://www.example.com/looksmart/"};

} // namespace

QByteArray TMagnifier::SiteAddress(int position)
{
    return position >= 0 && position < YourPage ? QByteArray(kAddresses[position]) : QByteArray();
}

QByteArray TMagnifier::YourPageAddress(const QByteArray &serverURL, const QByteArray &documentFileName)
{
    QByteArray address = serverURL;
    if (!address.endsWith('/'))
        address += '/';
    address += documentFileName;
    // Only the file name's extension goes: a name without one keeps the server's dots.
    const qsizetype dot = address.lastIndexOf('.');
    if (dot > address.lastIndexOf('/'))
        address.truncate(dot);
    address += ".html";
    address.replace(' ', QByteArray());
    return address;
}

int TMagnifier::Wrap(int position, bool pageUploaded)
{
    // Turning left from 0, or from nothing (-1), lands on 6 once the page is uploaded and on 5
    // before, so the person's page is skipped until it exists.
    if (position < 0)
        return pageUploaded ? YourPage : YourPage - 1;
    if (position == YourPage && !pageUploaded)
        return 0;
    if (position > YourPage)
        return 0;
    return position;
}

QString TMagnifier::Caption(int position)
{
    if (position == YourPage)
        return LoadText(5078);
    if (position < 0 || position > YourPage)
        return {};
    return LoadText(5077) + QString::fromLatin1(kSites[position]);
}

QByteArray TMagnifier::PictureName(int position)
{
    return position >= 0 && position < SiteCount ? QByteArray(kPictures[position]) : QByteArray();
}

QByteArray TMagnifier::Frame(Direction direction, int tick)
{
    if (tick < 1 || tick > 4)
        return {};
    // Left plays the frames backwards: tick 1 draws frame 4, tick 4 frame 1.
    const int frame = direction == Direction::Right ? tick : 5 - tick;
    return QByteArray("Web_Rotate") + QByteArray::number(frame);
}

void TMagnifier::StartTurn(Direction direction)
{
    m_direction = direction;
    m_turning = true;
}

int TMagnifier::Tick(bool pageUploaded)
{
    if (!m_turning)
        return 0;
    ++m_tick;
    // Kept before the reset so the last call still returns 5; with no turn under way the result is
    // 0.
    const int taken = m_tick;
    if (taken >= TurnTicks) {
        m_tick = 0;
        m_turning = false;
        m_position = Wrap(m_position + (m_direction == Direction::Right ? 1 : -1), pageUploaded);
    }
    return taken;
}
