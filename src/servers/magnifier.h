#pragma once

#include <QByteArray>

/**
 * What lies under the magnifying glass on the Send stage's web, and how a turn of the web
 * moves it: the arithmetic only, with no pictures or timers.
 */
class TMagnifier
{
public:
    enum class Direction { Left, Right };

    /** The maker's site, five partner sites, and the person's own uploaded page. */
    static constexpr int SiteCount = 7;
    static constexpr int YourPage = 6;
    /** Ticks of one turn: four turning frames, then the web at rest. */
    static constexpr int TurnTicks = 5;

    /** Nothing under the glass until the web is first turned. */
    int Position() const { return m_position; }
    void SetPosition(int position) { m_position = position; }

    /**
     * A position brought into range: below the first site comes the last one (the
     * person's page once it is uploaded), and after the last comes the first.
     */
    static int Wrap(int position, bool pageUploaded);
    /** The caption under the glass for a wrapped position. */
    static QString Caption(int position);
    /** The name of the picture that shows that position's site. */
    static QByteArray PictureName(int position);
    /** The home page a site picture opens; nothing for the person's own page. */
    static QByteArray SiteAddress(int position);
    /**
     * Where the person's uploaded page is seen: the server's URL, a slash, the document's
     * file name with ".html" in place of its extension, and no spaces.
     */
    static QByteArray YourPageAddress(const QByteArray &serverURL, const QByteArray &documentFileName);
    /** The turning frame drawn on tick 1..4 of a turn in that direction. */
    static QByteArray Frame(Direction direction, int tick);

    /**
     * Starts a turn; during a turn it only changes the direction, and the ticks of the
     * turn under way go on.
     */
    void StartTurn(Direction direction);
    bool Turning() const { return m_turning; }
    /**
     * One step of the turn: returns the tick just taken (1..TurnTicks). On the last one
     * the turn ends and the position moves one place and is wrapped.
     */
    int Tick(bool pageUploaded);
    Direction TurnDirection() const { return m_direction; }

private:
    int m_position = -1;
    int m_tick = 0; // the ticks taken of the turn under way
    bool m_turning = false;
    Direction m_direction = Direction::Right;
};
