/*
 * Holds the program's numbered texts in a table sorted by number and looks one up by binary
 * search, returning an empty array for a number it lacks.
 */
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
    {104, "Pavlet Express Version 1.0 Document"},
    {5000, "Pavlet Express"},
};

// Checked at compile time: lower_bound relies on this order, so an entry out of place stops the
// build.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.Id < b.Id; }));

} // namespace

QByteArray LoadStr(int id)
{
    const auto *it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const Entry &e, int wanted) { return e.Id < wanted; });
    // lower_bound stops at the first entry not below id: asking for 16 lands on 17, which
    // mismatches and gives an empty array.
    if (it == std::end(kStrings) || it->Id != id)
        return {};
    // The table lives as long as the program, so its texts need no copy.
    return QByteArray::fromRawData(it->Text, qsizetype(std::char_traits<char>::length(it->Text)));
}
