/*
 * Builds the synthetic page that the benchmarks measure: MixedPage appends count blocks whose
 * kinds follow the block index modulo WebBlockKindCount, and a std::visit over each block's Record
 * fills the fields of whichever kind it holds. The index number goes into texts, addresses and
 * file names, so no two blocks are alike. The five named kinds get realistic field values, and any
 * other kind gets only a Width. The page is returned by value, so each caller owns its own copy.
 */
#pragma once

// The page the benchmarks measure: blocks of all six kinds with typical field lengths.
#include "page/webpage.h"

#include <QByteArray>

#include <type_traits>
#include <variant>

// A page whose blocks cycle through all six kinds with typical field lengths.
inline WebPage MixedPage(int count)
{
    WebPage page;
    // Emptied before the first append, as every fresh WebPage is in the benchmarks.
    page.ClearPage();
    for (int i = 0; i < count; ++i) {
        WebBlock block = NewBlock(WebBlockKind(i % WebBlockKindCount));
        const QByteArray n = QByteArray::number(i);
        // The generic lambda is compiled once per kind, and if constexpr keeps only the branch
        // that matches the type it gets.
        std::visit(
            [&](auto &r) {
                using T = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<T, ParagraphBlock>) {
                    r.Text = "Our garden had its best year yet: the beans climbed past the fence.\r\n"
                             "Come and see them on Sunday, paragraph " + n + ".";
                    // i % 4 steps the alignment through the first four BlockAlign values in turn.
                    r.Align = BlockAlign(i % 4);
                } else if constexpr (std::is_same_v<T, LinkBlock>) {
                    r.PreText = "Read";
                    r.Url = "http://www.example.org/news/item" + n + ".html";
                    r.LinkText = "the club news";
                    r.PostText = "for this month.";
                    r.Return = 1;
                } else if constexpr (std::is_same_v<T, ImageBlock>) {
                    r.FileName = "graphics\\photo" + n + ".jpg";
                    r.Height = "120";
                    r.Width = "160";
                    r.AltText = "A photo of the garden";
                    r.Align = BlockAlign::Center;
                } else if constexpr (std::is_same_v<T, HeadingBlock>) {
                    r.Text = "Section " + n;
                    r.Align = BlockAlign::Left;
                } else if constexpr (std::is_same_v<T, EmailBlock>) {
                    r.PreText = "Write to";
                    r.Address = "secretary@example.org";
                    r.LinkText = "the secretary";
                    r.PostText = "with any questions.";
                    r.Align = BlockAlign::Right;
                    r.Return = 1;
                } else {
                    r.Width = "75";
                }
            },
            block.Record);
        page.AppendBlock(std::move(block));
    }
    return page;
}
