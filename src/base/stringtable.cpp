/*
 * Maps text numbers to fixed English texts in one table sorted by number, found by binary search.
 * LoadStr hands out the English bytes straight from the table, and LoadText passes the same
 * English through Qt's translation under the context "StringTable". QT_TRANSLATE_NOOP only marks a
 * literal for the translation tools, so the table holds English in every run. Rows not marked
 * (alignments, font name) have no translation, and LoadText gives them back in English.
 */
#include "stringtable.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// One row of the table: a text number and its English text, both fixed when the program is built.
struct Entry
{
    // Rows ascend by this number; Find's binary search depends on that order.
    int Id;
    // Points at a string literal that lasts the whole run, which lets LoadStr wrap it without
    // copying.
    const char *Text;
};

// Kept sorted by number. The texts the screen shows are marked for translation; the
// alignments and the font name are words of HTML and are never translated.
constexpr Entry kStrings[] = {
    {13, "Left"},
    {14, "Center"},
    {15, "Right"},
    {17, QT_TRANSLATE_NOOP("StringTable", "6 (Thickest)")},
    {18, QT_TRANSLATE_NOOP("StringTable", "5 (Thicker)")},
    {19, QT_TRANSLATE_NOOP("StringTable", "4 (Thick)")},
    {20, QT_TRANSLATE_NOOP("StringTable", "3 (Thin)")},
    {21, QT_TRANSLATE_NOOP("StringTable", "2 (Thinner)")},
    {22, QT_TRANSLATE_NOOP("StringTable", "1 (Thinnest)")},
    {23, QT_TRANSLATE_NOOP("StringTable", "1 (Largest)")},
    {24, QT_TRANSLATE_NOOP("StringTable", "2 (Larger)")},
    {25, QT_TRANSLATE_NOOP("StringTable", "3 (Large)")},
    {26, QT_TRANSLATE_NOOP("StringTable", "4 (Small)")},
    {27, QT_TRANSLATE_NOOP("StringTable", "5 (Smaller)")},
    {28, QT_TRANSLATE_NOOP("StringTable", "6 (Smallest)")},
    {31, QT_TRANSLATE_NOOP("StringTable", "[None]")},
    {32, "Arial"},
    {33, QT_TRANSLATE_NOOP("StringTable", "Untitled")},
    {34, QT_TRANSLATE_NOOP("StringTable", "You must first save the current document before uploading to a Web Server.")},
    {35, QT_TRANSLATE_NOOP("StringTable", "You need to choose a Web Server to upload your files to.")},
    {100, QT_TRANSLATE_NOOP("StringTable", "Before continuing, you will need to save the Pavlet Express File.")},
    {101, QT_TRANSLATE_NOOP("StringTable", "Before continuing, you will need to save changes to the Pavlet Express File.")},
    {102, QT_TRANSLATE_NOOP("StringTable", "You have made changes to your HTML. If you go back now, you will lose these changes. Do you want to go back?")},
    {103, QT_TRANSLATE_NOOP("StringTable", "Do you want to save the changes to your Pavlet Express File?")},
    {104, QT_TRANSLATE_NOOP("StringTable", "Pavlet Express Version 1.0 Document")},
    {105, QT_TRANSLATE_NOOP("StringTable", "You have made changes to your HTML. If you go on, you will lose these changes. Do you want to go on?")},
    {513, QT_TRANSLATE_NOOP("StringTable", "Document Text")},
    {514, QT_TRANSLATE_NOOP("StringTable", "Standard Link")},
    {515, QT_TRANSLATE_NOOP("StringTable", "Active Link")},
    {516, QT_TRANSLATE_NOOP("StringTable", "Visited Link")},
    {1200, QT_TRANSLATE_NOOP("StringTable", "Pavlet Express")},
    {5000, QT_TRANSLATE_NOOP("StringTable", "Pavlet Express")},
    {5001, QT_TRANSLATE_NOOP("StringTable", "Edit WWW Server List")},
    {5002, QT_TRANSLATE_NOOP("StringTable", " WWW Server to Upload to:")},
    {5003, QT_TRANSLATE_NOOP("StringTable", "Rotate Web")},
    {5004, QT_TRANSLATE_NOOP("StringTable", "Now that you have completed your Web Page, you can upload it to your Web Server.  Once you have chosen your WWW server to upload to, simply click on the flashing Web Page and your page will be transferred to the internet.")},
    {5005, QT_TRANSLATE_NOOP("StringTable", "Files to upload to the server:")},
    {5006, QT_TRANSLATE_NOOP("StringTable", "Insert Pavlet Express Logo")},
    {5007, QT_TRANSLATE_NOOP("StringTable", "Welcome to Pavlet Express, the easy way to the Web!")},
    {5008, QT_TRANSLATE_NOOP("StringTable", "You can choose a pre-designed page template below, or skip straight to 'build your page' and design your page from scratch.  (You can change any page, any time, by moving WebBlocks.)")},
    {5009, QT_TRANSLATE_NOOP("StringTable", " Web Pages:")},
    {5010, QT_TRANSLATE_NOOP("StringTable", "Preview:")},
    {5011, QT_TRANSLATE_NOOP("StringTable", "Select your file to open.")},
    {5012, QT_TRANSLATE_NOOP("StringTable", "Fill in the appropriate details to complete your Web Block.")},
    {5013, QT_TRANSLATE_NOOP("StringTable", "Drag Web Blocks over, then up/down to create your page layout.")},
    {5014, QT_TRANSLATE_NOOP("StringTable", "Create a horizontal line for design effect.")},
    {5015, QT_TRANSLATE_NOOP("StringTable", "If you leave the boxes blank, the line will appear all the way (100%) across the page.  Lines are a good way to seperate your page contents, for example, separating a picture from some text.")},
    {5016, QT_TRANSLATE_NOOP("StringTable", "How wide is this line (as a percentage of the page)")},
    {5017, QT_TRANSLATE_NOOP("StringTable", "Thickness")},
    {5018, QT_TRANSLATE_NOOP("StringTable", "Type your paragraph text here:")},
    {5019, QT_TRANSLATE_NOOP("StringTable", "You can align this block of text to the left, center or right of the page. Just enter your paragraph text in the field below. ")},
    {5020, QT_TRANSLATE_NOOP("StringTable", "Align Left")},
    {5021, QT_TRANSLATE_NOOP("StringTable", "Align Center")},
    {5022, QT_TRANSLATE_NOOP("StringTable", "Align Right")},
    {5023, QT_TRANSLATE_NOOP("StringTable", "Start new line for next block")},
    {5024, QT_TRANSLATE_NOOP("StringTable", "A paragraph will appear as a block of plain text.")},
    {5025, QT_TRANSLATE_NOOP("StringTable", "Any text to display before the link?")},
    {5026, QT_TRANSLATE_NOOP("StringTable", " What is the text to click on?")},
    {5027, QT_TRANSLATE_NOOP("StringTable", "Any other text to follow this link?")},
    {5028, QT_TRANSLATE_NOOP("StringTable", "When readers of your page click on this link, it takes them to any web site whose URL you enter.")},
    {5029, QT_TRANSLATE_NOOP("StringTable", " What is the URL of the page you wish to link to?")},
    {5030, QT_TRANSLATE_NOOP("StringTable", "e.g. Text before link")},
    {5031, QT_TRANSLATE_NOOP("StringTable", "www.my-favourite-site.com")},
    {5032, QT_TRANSLATE_NOOP("StringTable", "text after link.")},
    {5033, QT_TRANSLATE_NOOP("StringTable", "Enter the location of your image file :")},
    {5034, QT_TRANSLATE_NOOP("StringTable", "Height :")},
    {5035, QT_TRANSLATE_NOOP("StringTable", " Width :")},
    {5036, QT_TRANSLATE_NOOP("StringTable", "Text description of the image :")},
    {5037, QT_TRANSLATE_NOOP("StringTable", " What is the URL of the page you wish to link to?")},
    {5038, QT_TRANSLATE_NOOP("StringTable", "You can make this image a link to another Web Page. Just type in the URL below.")},
    {5039, QT_TRANSLATE_NOOP("StringTable", "Add an image to your page.  Images help to liven up a Web Page.")},
    {5040, QT_TRANSLATE_NOOP("StringTable", "The heading is the title for your page or a section of the page.")},
    {5041, QT_TRANSLATE_NOOP("StringTable", "Heading text:")},
    {5042, QT_TRANSLATE_NOOP("StringTable", " What is the size of the heading?")},
    {5043, QT_TRANSLATE_NOOP("StringTable", "People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  But you can use different sizes for any effects you want, anywhere you want.")},
    {5044, QT_TRANSLATE_NOOP("StringTable", " What is the e-mail address?")},
    {5045, QT_TRANSLATE_NOOP("StringTable", " What is the text to click on for the e-mail link?")},
    {5046, QT_TRANSLATE_NOOP("StringTable", "Any other text to follow this e-mail link?")},
    {5047, QT_TRANSLATE_NOOP("StringTable", "Any text to appear before the e-mail link?")},
    {5048, QT_TRANSLATE_NOOP("StringTable", "e.g. Text before")},
    {5049, QT_TRANSLATE_NOOP("StringTable", "text to click on")},
    {5050, QT_TRANSLATE_NOOP("StringTable", "text after.")},
    {5051, QT_TRANSLATE_NOOP("StringTable", " When readers of your page click on this link, it pops up an e-mail screen pre-addressed to you or anyone you choose.")},
    {5052, QT_TRANSLATE_NOOP("StringTable", " Web Blocks")},
    {5053, QT_TRANSLATE_NOOP("StringTable", "Delete Web Block")},
    {5054, QT_TRANSLATE_NOOP("StringTable", "Click the Web tab to preview your page.  You can change the look by returning to 'Build Your Page', or click on HTML to see the code Pavlet Express has created.  If you know HTML, you can change the code to change your page.  If not - learn it right here!")},
    {5055, QT_TRANSLATE_NOOP("StringTable", "Web")},
    {5056, QT_TRANSLATE_NOOP("StringTable", "HTML")},
    {5057, QT_TRANSLATE_NOOP("StringTable", "Edit Styles")},
    {5058, QT_TRANSLATE_NOOP("StringTable", "Page Title:")},
    {5059, QT_TRANSLATE_NOOP("StringTable", "Click here to toggle your preview size from normal to full screen.")},
    {5060, QT_TRANSLATE_NOOP("StringTable", "Click here to leave Pavlet Express.")},
    {5061, QT_TRANSLATE_NOOP("StringTable", "&File")},
    {5062, QT_TRANSLATE_NOOP("StringTable", "&New")},
    {5063, QT_TRANSLATE_NOOP("StringTable", "&Open")},
    {5064, QT_TRANSLATE_NOOP("StringTable", "&Save")},
    {5065, QT_TRANSLATE_NOOP("StringTable", "Save &As")},
    {5066, QT_TRANSLATE_NOOP("StringTable", "&Make Template")},
    {5067, QT_TRANSLATE_NOOP("StringTable", "External Preview")},
    {5068, QT_TRANSLATE_NOOP("StringTable", "&Exit")},
    {5069, QT_TRANSLATE_NOOP("StringTable", "&Help")},
    {5070, QT_TRANSLATE_NOOP("StringTable", "&Help Topics")},
    {5072, QT_TRANSLATE_NOOP("StringTable", "&About")},
    {5073, QT_TRANSLATE_NOOP("StringTable", "What's This?")},
    {5074, QT_TRANSLATE_NOOP("StringTable", "&Delete")},
    {5076, QT_TRANSLATE_NOOP("StringTable", "Re&name")},
    {5077, QT_TRANSLATE_NOOP("StringTable", "Click the logo to visit ")},
    {5078, QT_TRANSLATE_NOOP("StringTable", "Click the logo to view your Web Page")},
    {5079, QT_TRANSLATE_NOOP("StringTable", "There has been an error previewing this site with your Web Browser.")},
    {5080, QT_TRANSLATE_NOOP("StringTable", "Are you sure you want to delete the Pavlet Express file")},
    {5081, QT_TRANSLATE_NOOP("StringTable", "Styles")},
    {5082, QT_TRANSLATE_NOOP("StringTable", "A Web Page name cannot contain any of the following characters : \\/:*?\"<>|")},
    {5083, QT_TRANSLATE_NOOP("StringTable", "Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs within the document it should be saved to your Pavlet Express HTML directory.")},
    {5084, QT_TRANSLATE_NOOP("StringTable", "Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs.")},
};

// Checked while building: a row put out of order stops the build instead of making lookups miss.
// Equal numbers pass this check, and lower_bound would then return the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.Id < b.Id; }));

// Binary search for the row numbered `id`, or null. For example, 16 lands on the row for 17, whose
// number differs, so it gives null, and 6000 runs past the last row (5084) to the end.
const Entry *Find(int id)
{
    // Yields the first row whose number is not below `id`, or the end of the table.
    const auto *it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const Entry &e, int wanted) { return e.Id < wanted; });
    // Both the end and a row with a different number mean `id` is absent.
    return it == std::end(kStrings) || it->Id != id ? nullptr : it;
}

} // namespace

// The English text as bytes, the form that documents, pages and settings store.
QByteArray LoadStr(int id)
{
    const Entry *it = Find(id);
    // An unknown number gives an empty byte array.
    if (!it)
        return {};
    // The table lives as long as the program, so its texts need no copy.
    return QByteArray::fromRawData(it->Text, qsizetype(std::char_traits<char>::length(it->Text)));
}

// The screen text for `id`, in the language of this run.
QString LoadText(int id)
{
    const Entry *it = Find(id);
    // The context must match the one given to QT_TRANSLATE_NOOP or no translation is found. Qt's
    // translate returns the English source when no translation is installed, and an unknown number
    // gives an empty string.
    return it ? QCoreApplication::translate("StringTable", it->Text) : QString();
}
