// Makes what ships in resources/data: the templates (*.pvt with their thumbnails), the
// default Styles.data, the background pictures of the styles (HTMLFiles/backgrnd) and the
// pictures the templates show (HTMLFiles/graphics). Pictures are drawn here by code.
//
//   pavlet_maketemplates <resources/data>
//
// Run once and commit its output with this source; the build does not run it.
#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "documents/thumbnail.h"
#include "page/webpage.h"
#include "base/datafolder.h"
#include "styles/stylelist.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>

using namespace Qt::StringLiterals;
using B = QByteArray;

namespace {


// ---- Background tiles: seamless, quiet enough to read text on ----------------------------

QImage PaperTile()
{
    // A 256 x 256 tile of warm paper colour with fibres and grain.
    QImage tile(256, 256, QImage::Format_RGB32);
    // The fixed seed makes every run produce the same grain, so the committed pictures do not
    // change when the tool is run again.
    QRandomGenerator random(7);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Soft fibres from periodic waves, plus a little grain.
            const double fibre = std::sin((x + 0.3 * y) * 2 * M_PI / 64.0) * std::sin(y * 2 * M_PI / 128.0);
            // bounded(7) gives 0 to 6, so the grain runs from -3 to 3.
            const int grain = int(random.bounded(7)) - 3;
            // int(6 * fibre) truncates to -6 to 6; with grain, v runs from -9 to 9.
            const int v = int(6 * fibre) + grain;
            // Red is capped at 255 by min(v, 5). Green stays within 235 to 253 and blue within 219
            // to 237, so the tile never strays far from its base colour.
            tile.setPixelColor(x, y, QColor(250 + std::min(v, 5), 244 + v, 228 + v));
        }
    return tile;
}

// A 256 x 256 pale blue tile with soft white clouds.
QImage SkyTile()
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(214, 234, 250));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Clouds drawn on a torus so the tile repeats without seams.
    const QPointF clouds[] = {{40, 60}, {170, 30}, {120, 170}, {230, 210}};
    // Each cloud is drawn at all nine offsets of -256, 0 and 256, so a puff that crosses one edge
    // comes back in at the opposite edge.
    for (const QPointF &c : clouds)
        for (int dx : {-256, 0, 256})
            for (int dy : {-256, 0, 256})
                for (int puff = 0; puff < 4; ++puff) {
                    // Each cloud has four puffs 14 pixels apart, starting 20 pixels left of its
                    // centre, and the odd puffs sit 6 pixels higher. The x offsets are -20, -6, 8
                    // and 22.
                    const QPointF centre = c + QPointF(dx + puff * 14 - 20, dy + (puff % 2) * -6);
                    // Each puff is opaque enough to see (alpha 200) at its centre and fades to
                    // nothing at radius 22, which is also the radius of the ellipse, so it has no
                    // hard edge.
                    QRadialGradient g(centre, 22);
                    g.setColorAt(0, QColor(255, 255, 255, 200));
                    g.setColorAt(1, QColor(255, 255, 255, 0));
                    p.setBrush(g);
                    p.drawEllipse(centre, 22, 22);
                }
    return tile;
}

// A 64 x 64 tile with two dots on the diagonal, 32 pixels apart in each direction, so the repeated
// tile gives an evenly staggered pattern. The dots have radius 4 and lie wholly inside the tile,
// so they need no wrapping.
QImage DotsTile()
{
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(QColor(255, 250, 240));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 222, 206));
    for (QPointF c : {QPointF(16, 16), QPointF(48, 48)})
        p.drawEllipse(c, 4, 4);
    return tile;
}

// A 128 x 128 tile with two leaves at opposite quarter points. Each leaf reaches about 14 pixels
// from its centre, so it stays inside the tile and needs no wrapping.
QImage LeafTile()
{
    QImage tile(128, 128, QImage::Format_RGB32);
    tile.fill(QColor(236, 245, 230));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (auto [c, angle] : {std::pair{QPointF(32, 32), 30.0}, {QPointF(96, 96), -40.0}}) {
        // save() and restore() keep each leaf's translate and rotate from adding up into the next
        // leaf.
        p.save();
        p.translate(c);
        p.rotate(angle);
        QPainterPath leaf;
        // The leaf is a lens shape running from (-14, 0) to (14, 0), made of two quadratic curves
        // that bulge towards -9 and +9.
        leaf.moveTo(-14, 0);
        leaf.quadTo(0, -9, 14, 0);
        leaf.quadTo(0, 9, -14, 0);
        p.setBrush(QColor(205, 226, 196));
        p.drawPath(leaf);
        p.restore();
    }
    return tile;
}

// ---- Pictures the templates show ------------------------------------------------------

QImage Landscape(QColor skyTop, QColor skyBottom, QColor sun, QColor far, QColor near, bool lake)
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans y 0 to 140, and the pad spread fills the area below 140 with skyBottom.
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    // The sun is drawn before the hills, so the hills hide whatever part of it lies below their
    // outline.
    p.drawEllipse(QPointF(220, 90), 28, 28);
    QPainterPath hills;
    hills.moveTo(0, 130);
    hills.cubicTo(60, 90, 120, 150, 180, 115);
    hills.cubicTo(230, 90, 280, 120, 320, 105);
    // Closing the path along the bottom edge makes the hills a filled shape rather than a curve.
    hills.lineTo(320, 200);
    hills.lineTo(0, 200);
    p.setBrush(far);
    p.drawPath(hills);
    // With a lake, the water covers y 150 to 200 in darker sky colours, and the near colour is not
    // used.
    if (lake) {
        QLinearGradient water(0, 150, 0, 200);
        water.setColorAt(0, skyBottom.darker(110));
        water.setColorAt(1, skyTop.darker(120));
        p.setBrush(water);
        p.drawRect(0, 150, 320, 50);
        p.setBrush(QColor(255, 255, 255, 90));
        // Five light streaks shorten and move right as they go down. With i = 0 the streak is at
        // (180, 156) and 60 wide; with i = 4 it is at (196, 188) and 28 wide.
        for (int i = 0; i < 5; ++i)
            p.drawRect(190 + i * 4 - 10, 156 + i * 8, 60 - i * 8, 2);
    } else {
        // Without a lake, a nearer hill in the near colour covers the bottom of the picture.
        QPainterPath front;
        front.moveTo(0, 170);
        front.cubicTo(80, 140, 160, 185, 320, 150);
        front.lineTo(320, 200);
        front.lineTo(0, 200);
        p.setBrush(near);
        p.drawPath(front);
    }
    return image;
}

// Later shapes cover earlier ones, so the parts are drawn from the back forwards: shoulders, then
// face, then hair, then eyes and mouth.
QImage Portrait()
{
    QImage image(160, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 160, 200);
    back.setColorAt(0, QColor(255, 224, 178));
    back.setColorAt(1, QColor(244, 164, 96));
    p.fillRect(image.rect(), back);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 140));
    // The ellipse reaches y 250, below the 200-pixel image, so only its rounded top shows as
    // shoulders.
    p.drawEllipse(QRectF(20, 130, 120, 120)); // shoulders
    p.setBrush(QColor(241, 194, 158));
    p.drawEllipse(QRectF(50, 45, 60, 72)); // face
    p.setBrush(QColor(92, 58, 40));
    QPainterPath hair;
    hair.moveTo(48, 80);
    hair.cubicTo(40, 30, 120, 20, 112, 80);
    hair.cubicTo(105, 55, 60, 50, 48, 80);
    p.drawPath(hair);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(68, 82), 3, 3);
    p.drawEllipse(QPointF(92, 82), 3, 3);
    p.setPen(QPen(QColor(170, 80, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc measures angles in sixteenths of a degree. Starting at 200 degrees and sweeping 140
    // degrees draws the lower part of the ellipse, which forms a smile.
    p.drawArc(QRectF(68, 88, 24, 16), 200 * 16, 140 * 16);
    return image;
}

// Cake base, icing band overlapping its top, cherries along the icing and a plate drawn last
// across the bottom of the base.
QImage Cake()
{
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(QColor(253, 246, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 184, 135));
    p.drawRoundedRect(QRectF(50, 80, 140, 70), 10, 10);
    p.setBrush(QColor(255, 182, 193));
    p.drawRoundedRect(QRectF(45, 70, 150, 26), 12, 12);
    p.setBrush(QColor(200, 30, 60));
    // Five cherries at x = 70, 95, 120, 145 and 170, centred on the top edge of the icing.
    for (int x = 70; x <= 170; x += 25)
        p.drawEllipse(QPointF(x, 70), 7, 7);
    p.setBrush(QColor(180, 180, 190));
    p.drawEllipse(QRectF(30, 145, 180, 20));
    return image;
}

// Creates the parent folders first and writes at quality 92. On failure it prints the path and
// returns false, so the caller can go on with the other pictures.
bool Save(const QImage &image, const QString &path, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---- Blocks ---------------------------------------------------------------------------

WebBlock Heading(const B &text, int level = 1, BlockAlign align = BlockAlign::Center)
{
    // level must be 1 to 6, because it picks the size text with index level - 1.
    const char *sizes[] = {"1 (Largest)", "2 (Larger)", "3 (Large)", "4 (Small)", "5 (Smaller)", "6 (Smallest)"};
    return {HeadingBlock{sizes[level - 1], text, align, 0}, {}};
}
WebBlock Para(const B &text, BlockAlign align = BlockAlign::None, bool ret = false)
{
    // The bool is stored as 0 or 1.
    return {ParagraphBlock{text, align, quint8(ret)}, {}};
}
WebBlock Line(const B &width = "80", const B &thickness = "2 (Thinner)")
{
    return {LineBlock{width, thickness}, {}};
}
WebBlock Image(const B &file, const B &w, const B &h, const B &alt, BlockAlign align = BlockAlign::Center)
{
    // ImageBlock takes height before width, the opposite order to this function's parameters.
    return {ImageBlock{file, h, w, alt, "http://", align, 1}, {}};
}
WebBlock Link(const B &pre, const B &url, const B &text, const B &post, BlockAlign align = BlockAlign::None)
{
    return {LinkBlock{pre, url, text, post, align, 1}, {}};
}
WebBlock Email(const B &pre, const B &address, const B &text, const B &post, BlockAlign align = BlockAlign::Center)
{
    return {EmailBlock{pre, address, text, post, align, 0}, {}};
}

// One template to write. file becomes the .pvt file name, style must match a style's Name to be
// selected, and blocks are moved into the page when it is written.
struct Template
{
    const char *file;
    const char *title;
    const char *style;
    std::vector<WebBlock> blocks;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the data folder, is needed; otherwise the usage is printed and the
    // tool exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/data folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString html = out + u"/HTMLFiles"_s;
    // ok collects every failure with &=, so one failed picture does not stop the others from being
    // written, but it still makes the exit code 1.
    bool ok = true;
    ok &= Save(PaperTile(), html + u"/backgrnd/paper.jpg"_s, "JPG");
    ok &= Save(SkyTile(), html + u"/backgrnd/sky.jpg"_s, "JPG");
    ok &= Save(DotsTile(), html + u"/backgrnd/dots.png"_s, "PNG");
    ok &= Save(LeafTile(), html + u"/backgrnd/leaves.png"_s, "PNG");
    ok &= Save(Landscape(QColor(255, 150, 90), QColor(255, 220, 150), QColor(255, 245, 200), QColor(120, 90, 120),
                         QColor(70, 60, 90), false),
               html + u"/graphics/sunset.jpg"_s, "JPG");
    ok &= Save(Landscape(QColor(90, 160, 230), QColor(200, 230, 250), QColor(255, 250, 220), QColor(90, 150, 90),
                         QColor(60, 120, 70), true),
               html + u"/graphics/lake.jpg"_s, "JPG");
    ok &= Save(Landscape(QColor(120, 190, 240), QColor(230, 245, 255), QColor(255, 255, 240), QColor(140, 190, 110),
                         QColor(90, 160, 80), false),
               html + u"/graphics/meadow.jpg"_s, "JPG");
    ok &= Save(Portrait(), html + u"/graphics/portrait.jpg"_s, "JPG");
    ok &= Save(Cake(), html + u"/graphics/cake.jpg"_s, "JPG");

    // Colours are 0x00BBGGRR.
    const StyleList styles = {
        {"Cream Paper", "backgrnd/paper.jpg", 0x00E4F4FA, 0x00202A33, 0x00904010, 0x000000C0, 0x00603060},
        {"Summer Sky", "backgrnd/sky.jpg", 0x00FAEAD6, 0x00402810, 0x00A05000, 0x000040FF, 0x00805020},
        {"Polka Dots", "backgrnd/dots.png", 0x00F0FAFF, 0x00303040, 0x004040C0, 0x000000FF, 0x00804080},
        {"Garden Leaves", "backgrnd/leaves.png", 0x00E6F5EC, 0x00203820, 0x00306020, 0x000060C0, 0x00505050},
        {"Plain and Simple", "", 0x00FFFFFF, 0x00000000, 0x00CC6600, 0x000000FF, 0x00800080},
        {"Night Sky", "", 0x00402010, 0x00F0F0F0, 0x0000C0FF, 0x000000FF, 0x00FF80C0},
        {"Business Grey", "", 0x00F4F2F0, 0x00333333, 0x00804000, 0x000000C0, 0x00606060},
        {"Warm Sand", "", 0x00C8E6F5, 0x00203050, 0x00005AA0, 0x000000FF, 0x00404080},
        {"Sea Green", "", 0x00E0F0E8, 0x00304030, 0x00806000, 0x000000FF, 0x00505020},
    };
    // Failing to write the style list ends the run at once with 1, since the templates refer to
    // those styles by name.
    QString error;
    if (!SaveStyleList(out + u"/Styles.data"_s, styles, &error)) {
        std::fprintf(stderr, "Styles.data: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<Template> templates;
    templates.push_back({"Personal Home Page", "Welcome to My Home Page", "Summer Sky", {}});
    templates.back().blocks = {
        Heading("Welcome to my home page!"),
        Image("graphics/portrait.jpg", "160", "200", "A picture of me"),
        Para("Hello, and thank you for stopping by. My name is Sam, and this little corner of the web is all about "
             "the things I love: walking in the hills, baking on rainy days and reading by the fire.",
             BlockAlign::Center),
        Line("60"),
        Heading("A few of my favourite things", 3),
        Para("Long walks with the dog\r\nHome-made bread and soup\r\nDetective stories and crosswords"),
        Link("My favourite place to find a good book: ", "http://www.gutenberg.org", "Project Gutenberg", "."),
        Line("60"),
        Email("Say hello: ", "sam@example.com", "send me an e-mail", ""),
    };
    templates.push_back({"Family News", "The Family News", "Cream Paper", {}});
    templates.back().blocks = {
        Heading("The Family News"),
        Heading("Spring edition", 4),
        Line("80", "3 (Thin)"),
        Heading("Grandma turns ninety!", 2, BlockAlign::Left),
        Image("graphics/cake.jpg", "240", "180", "Grandma's birthday cake", BlockAlign::Right),
        Para("The whole family came together on the first Sunday of April to celebrate. Aunt Rose baked the cake, "
             "the grandchildren sang, and Grandma blew out every candle in one go."),
        Heading("Our summer trip", 2, BlockAlign::Left),
        Para("This year we are off to the lake again. Everyone is welcome: bring a tent, a fishing rod and a good "
             "appetite."),
        Image("graphics/lake.jpg", "320", "200", "The lake at sunrise"),
        Line("80", "3 (Thin)"),
        Email("News to share? ", "news@example.com", "Write to the editor", " and it will go in the next edition."),
    };
    templates.push_back({"Club or Society", "The Riverside Garden Club", "Garden Leaves", {}});
    templates.back().blocks = {
        Heading("The Riverside Garden Club"),
        Para("Growing together since 1982", BlockAlign::Center),
        Image("graphics/meadow.jpg", "320", "200", "The club's wild-flower meadow"),
        Heading("Meetings", 3, BlockAlign::Left),
        Para("We meet on the first Tuesday of every month at 7.30 pm in the village hall. Visitors are always "
             "welcome, and the tea is free."),
        Heading("This season", 3, BlockAlign::Left),
        Para("March: sowing seeds indoors\r\nApril: the spring plant sale\r\nJune: open gardens weekend"),
        Link("Useful advice from ", "http://www.rhs.org.uk", "the Royal Horticultural Society", "."),
        Line("70"),
        Email("Join us! Write to our secretary at ", "secretary@example.org", "secretary@example.org", ""),
    };
    templates.push_back({"Small Business", "Baker's Corner Bakery", "Warm Sand", {}});
    templates.back().blocks = {
        Heading("Baker's Corner"),
        Heading("Fresh bread, cakes and coffee since 1995", 4),
        Line("90", "1 (Thinnest)"),
        Image("graphics/cake.jpg", "240", "180", "One of our celebration cakes", BlockAlign::Left),
        Para("Every morning at five our bakers light the ovens. By seven the shelves are full of sourdough, rye, "
             "croissants and the sticky buns our neighbours queue for."),
        Heading("Opening hours", 3, BlockAlign::Left),
        Para("Monday to Friday: 7 am to 6 pm\r\nSaturday: 8 am to 4 pm\r\nSunday: closed"),
        Heading("Celebration cakes", 3, BlockAlign::Left),
        Para("Birthdays, weddings, anniversaries: tell us what you dream of and we will bake it."),
        Line("90", "1 (Thinnest)"),
        Email("Orders and questions: ", "orders@example.com", "orders@example.com", "", BlockAlign::Center),
        Para("12 Market Street, Hillbury", BlockAlign::Center),
    };
    templates.push_back({"Resume", "Curriculum Vitae - Alex Morgan", "Business Grey", {}});
    templates.back().blocks = {
        Heading("Alex Morgan", 1, BlockAlign::Left),
        Para("Office manager - organised, friendly and calm under pressure", BlockAlign::Left),
        Email("", "alex.morgan@example.com", "alex.morgan@example.com", "", BlockAlign::Left),
        Line("100", "2 (Thinner)"),
        Heading("Experience", 3, BlockAlign::Left),
        Para("2015 - today: Office manager, Hillbury Builders Ltd\r\n2009 - 2015: Administrative assistant, "
             "County Library Service"),
        Heading("Education", 3, BlockAlign::Left),
        Para("2008: Diploma in Business Administration, Hillbury College"),
        Heading("Skills", 3, BlockAlign::Left),
        Para("Book-keeping, scheduling, customer service, word processing and spreadsheets"),
        Line("100", "2 (Thinner)"),
        Para("References are available on request.", BlockAlign::Center),
    };
    templates.push_back({"Photo Page", "My Photographs", "Night Sky", {}});
    templates.back().blocks = {
        Heading("My Photographs"),
        Para("A few favourite moments from this year's travels.", BlockAlign::Center),
        Image("graphics/sunset.jpg", "320", "200", "Sunset over the hills"),
        Para("Sunset over the hills", BlockAlign::Center),
        Image("graphics/lake.jpg", "320", "200", "Morning at the lake"),
        Para("Morning at the lake", BlockAlign::Center),
        Image("graphics/meadow.jpg", "320", "200", "The meadow in June"),
        Para("The meadow in June", BlockAlign::Center),
        Line("50", "1 (Thinnest)"),
        Email("Would you like a print? ", "photos@example.com", "Ask me", "."),
    };

    for (Template &t : templates) {
        WebPage page;
        // The page is cleared before it is filled, so it holds only this template's title and
        // blocks.
        page.ClearPage();
        page.Title = t.title;
        for (WebBlock &block : t.blocks)
            page.AppendBlock(std::move(block));
        int index = 0;
        // index is the 1-based position of the style with the matching name, for example 2 for
        // "Summer Sky"; it stays 0 when no name matches, and the last match wins if names repeat.
        for (int i = 0; i < styles.size(); ++i)
            if (styles[i].Name == t.style)
                index = i + 1;
        page.StyleIndex = index;
        const QByteArray pageHtml = ExportPageHtml(page, styles);
        // The thumbnail is rendered from the exported HTML with the HTMLFiles folder, where the
        // backgrounds and pictures above were written, so those pictures must be saved before this
        // loop runs.
        const QImage thumbnail = MakePageThumbnail(pageHtml, html);
        const QString path = out + u"/template/"_s + QLatin1String(t.file) + u".pvt"_s;
        QDir().mkpath(out + u"/template"_s);
        // A failed template is reported and counted, and the loop goes on with the next template.
        if (!WriteDocumentFile(path, page, t.style, thumbnail, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ok = false;
        }
    }
    // The tool exits with 1 if any picture or template failed to write, and 0 otherwise.
    return ok ? 0 : 1;
}
