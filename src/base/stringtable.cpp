#include "stringtable.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct Entry
{
    int Id;
    const char *Text;
};

// Kept sorted by number.
constexpr Entry kStrings[] = {
    {13, "Left"},
    {14, "Center"},
    {15, "Right"},
    {17, "6 (Thickest)"},
    {18, "5 (Thicker)"},
    {19, "4 (Thick)"},
    {20, "3 (Thin)"},
    {21, "2 (Thinner)"},
    {22, "1 (Thinnest)"},
    {23, "1 (Largest)"},
    {24, "2 (Larger)"},
    {25, "3 (Large)"},
    {26, "4 (Small)"},
    {27, "5 (Smaller)"},
    {28, "6 (Smallest)"},
    {31, "[None]"},
    {32, "Arial"},
    {33, "Untitled"},
    {34, "You must first save the current document before uploading to a Web Server."},
    {35, "You need to choose a Web Server to upload your files to."},
    {100, "Before continuing, you will need to save the Pavlet Express File."},
    {101, "Before continuing, you will need to save changes to the Pavlet Express File."},
    {102, "You have made changes to your HTML. If you go back now, you will lose these changes. Do you want to go back?"},
    {103, "Do you want to save the changes to your Pavlet Express File?"},
    {104, "Pavlet Express Version 1.0 Document"},
    {105, "You have made changes to your HTML. If you go on, you will lose these changes. Do you want to go on?"},
    {513, "Document Text"},
    {514, "Standard Link"},
    {515, "Active Link"},
    {516, "Visited Link"},
    {1200, "Pavlet Express"},
    {5000, "Pavlet Express"},
    {5001, "Edit WWW Server List"},
    {5002, " WWW Server to Upload to:"},
    {5003, "Rotate Web"},
    {5004, "Now that you have completed your Web Page, you can upload it to your Web Server.  Once you have chosen your WWW server to upload to, simply click on the flashing Web Page and your page will be transferred to the internet."},
    {5005, "Files to upload to the server:"},
    {5006, "Insert Pavlet Express Logo"},
    {5007, "Welcome to Pavlet Express, the easy way to the Web!"},
    {5008, "You can choose a pre-designed page template below, or skip straight to 'build your page' and design your page from scratch.  (You can change any page, any time, by moving WebBlocks.)"},
    {5009, " Web Pages:"},
    {5010, "Preview:"},
    {5011, "Select your file to open."},
    {5012, "Fill in the appropriate details to complete your Web Block."},
    {5013, "Drag Web Blocks over, then up/down to create your page layout."},
    {5014, "Create a horizontal line for design effect."},
    {5015, "If you leave the boxes blank, the line will appear all the way (100%) across the page.  Lines are a good way to seperate your page contents, for example, separating a picture from some text."},
    {5016, "How wide is this line (as a percentage of the page)"},
    {5017, "Thickness"},
    {5018, "Type your paragraph text here:"},
    {5019, "You can align this block of text to the left, center or right of the page. Just enter your paragraph text in the field below. "},
    {5020, "Align Left"},
    {5021, "Align Center"},
    {5022, "Align Right"},
    {5023, "Start new line for next block"},
    {5024, "A paragraph will appear as a block of plain text."},
    {5025, "Any text to display before the link?"},
    {5026, " What is the text to click on?"},
    {5027, "Any other text to follow this link?"},
    {5028, "When readers of your page click on this link, it takes them to any web site whose URL you enter."},
    {5029, " What is the URL of the page you wish to link to?"},
    {5030, "e.g. Text before link"},
    {5031, "www.my-favourite-site.com"},
    {5032, "text after link."},
    {5033, "Enter the location of your image file :"},
    {5034, "Height :"},
    {5035, " Width :"},
    {5036, "Text description of the image :"},
    {5037, " What is the URL of the page you wish to link to?"},
    {5038, "You can make this image a link to another Web Page. Just type in the URL below."},
    {5039, "Add an image to your page.  Images help to liven up a Web Page."},
    {5040, "The heading is the title for your page or a section of the page."},
    {5041, "Heading text:"},
    {5042, " What is the size of the heading?"},
    {5043, "People often use H1 (the biggest size) headings at the start, then smaler ones for the rest.  But you can use different sizes for any effects you want, anywhere you want."},
    {5044, " What is the e-mail address?"},
    {5045, " What is the text to click on for the e-mail link?"},
    {5046, "Any other text to follow this e-mail link?"},
    {5047, "Any text to appear before the e-mail link?"},
    {5048, "e.g. Text before"},
    {5049, "text to click on"},
    {5050, "text after."},
    {5051, " When readers of your page click on this link, it pops up an e-mail screen pre-addressed to you or anyone you choose."},
    {5052, " Web Blocks"},
    {5053, "Delete Web Block"},
    {5054, "Click the Web tab to preview your page.  You can change the look by returning to 'Build Your Page', or click on HTML to see the code Pavlet Express has created.  If you know HTML, you can change the code to change your page.  If not - learn it right here!"},
    {5055, "Web"},
    {5056, "HTML"},
    {5057, "Edit Styles"},
    {5058, "Page Title:"},
    {5059, "Click here to toggle your preview size from normal to full screen."},
    {5060, "Click here to leave Pavlet Express."},
    {5061, "&File"},
    {5062, "&New"},
    {5063, "&Open"},
    {5064, "&Save"},
    {5065, "Save &As"},
    {5066, "&Make Template"},
    {5067, "External Preview"},
    {5068, "&Exit"},
    {5069, "&Help"},
    {5070, "&Help Topics"},
    {5072, "&About"},
    {5073, "What's This?"},
    {5074, "&Delete"},
    {5076, "Re&name"},
    {5077, "Click the logo to visit "},
    {5078, "Click the logo to view your Web Page"},
    {5079, "There has been an error previewing this site with your Web Browser."},
    {5080, "Are you sure you want to delete the Pavlet Express file"},
    {5081, "Styles"},
    {5082, "A Web Page name cannot contain any of the following characters : \\/:*?\"<>|"},
    {5083, "Pavlet Express has pasted the HTML code into Pavlet Professional 4. To maintain any URLs within the document it should be saved to your Pavlet Express HTML directory."},
    {5084, "Pavlet Express was unable to communicate with Pavlet Professional 4. Please re-start both programs."},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.Id < b.Id; }));

} // namespace

QByteArray LoadStr(int id)
{
    const auto *it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const Entry &e, int wanted) { return e.Id < wanted; });
    if (it == std::end(kStrings) || it->Id != id)
        return {};
    // The table lives as long as the program, so its texts need no copy.
    return QByteArray::fromRawData(it->Text, qsizetype(std::char_traits<char>::length(it->Text)));
}
