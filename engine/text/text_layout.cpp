/*
 * Turns UTF-8 text into positioned lines in two lazy stages. Shaping splits the text at newlines
 * and shapes each paragraph whole; breaking cuts those paragraphs to the wrap width and stacks the
 * lines. Setters only clear shaped_ or broken_, and the getters call update(), which runs the
 * stages that are due. A new width or spacing therefore costs no new shaping pass, while new text,
 * font, size or direction redoes both stages.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/char_class.h"
#include "engine/text/text_shaper.h"
#include "engine/text/utf8.h"

namespace eng {

void TextLayout::set_text(std::string_view utf8) {
    if (utf8 == text_) {
        return;
    }
    text_ = std::string(utf8);
    // Positions from here on count code points, not bytes.
    codepoints_ = utf8::decode(utf8);
    shaped_ = false;
}

void TextLayout::set_font(std::shared_ptr<Font> font) {
    // The same font with more fallback faces is still a change, since other faces may now draw the
    // text.
    if (font == font_ && (!font || font->revision() == font_revision_)) {
        return;
    }
    font_ = std::move(font);
    font_revision_ = font_ ? font_->revision() : 0;
    shaped_ = false;
}

void TextLayout::set_font_size(int pixel_size) {
    pixel_size = std::max(pixel_size, 1);
    if (pixel_size != font_size_) {
        font_size_ = pixel_size;
        shaped_ = false;
    }
}

void TextLayout::set_direction(TextDirection direction) {
    if (direction != direction_) {
        direction_ = direction;
        shaped_ = false;
    }
}

void TextLayout::set_wrap_width(float width) {
    // Zero, which negative widths become, turns wrapping off.
    width = std::max(width, 0.0f);
    if (width != wrap_width_) {
        wrap_width_ = width;
        broken_ = false;
    }
}

void TextLayout::set_line_spacing(float spacing) {
    if (spacing != line_spacing_) {
        line_spacing_ = spacing;
        broken_ = false;
    }
}

void TextLayout::update() {
    // Catches fallbacks added to the font after set_font, which no setter here would notice.
    if (font_ && font_->revision() != font_revision_) {
        font_revision_ = font_->revision();
        shaped_ = false;
    }
    if (!shaped_) {
        paragraphs_.clear();
        // One direction is chosen from the whole text and used for all its paragraphs.
        rtl_ = direction_ == TextDirection::RTL ||
               (direction_ == TextDirection::AUTO && TextShaper::detect_rtl(codepoints_));
        // Without a font there are no paragraphs, so there are no lines and the size is zero.
        if (font_) {
            std::size_t start = 0;
            // The loop runs once more than there are newlines: "a\n" gives two paragraphs, the
            // second empty, and empty text gives one.
            while (true) {
                std::size_t end = codepoints_.find(U'\n', start);
                std::size_t stop = end == std::u32string::npos ? codepoints_.size() : end;
                std::u32string_view piece(codepoints_.data() + start, stop - start);
                // start is passed along so that clusters and line ranges count from the beginning
                // of the whole text.
                paragraphs_.push_back(TextShaper::shape(*font_, font_size_, piece, start, rtl_));
                if (end == std::u32string::npos) {
                    break;
                }
                start = end + 1;
            }
        }
        ++shape_passes_;
        shaped_ = true;
        // The lines were cut from the old paragraphs, so they must be broken again.
        broken_ = false;
    }
    if (!broken_) {
        break_lines();
        broken_ = true;
    }
}

void TextLayout::break_lines() {
    lines_.clear();
    for (const ShapedLine& paragraph : paragraphs_) {
        std::u32string_view text(codepoints_.data() + paragraph.start, paragraph.end - paragraph.start);
        if (wrap_width_ <= 0.0f || paragraph.width <= wrap_width_) {
            lines_.push_back(paragraph);
        } else {
            wrap_paragraph(paragraph, text);
        }
    }
    tops_.assign(lines_.size(), 0.0f);
    size_ = {0.0f, 0.0f};
    float y = 0.0f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            y += line_spacing_;
        }
        tops_[i] = y;
        y += lines_[i].ascent + lines_[i].descent;
        size_.x = std::max(size_.x, lines_[i].width);
    }
    size_.y = y;
}

// Greedy breaking on the widths of the whole paragraph's shaping; each chosen line is then shaped on its own
// so that bidi reordering happens per line.
void TextLayout::wrap_paragraph(const ShapedLine& paragraph, std::u32string_view text) {
    // Width per code point, in reading order whatever the visual order. Several glyphs of one
    // cluster add up at its first code point, and the cluster's other code points stay at 0.
    std::vector<float> advance(text.size(), 0.0f);
    for (const ShapedGlyph& g : paragraph.glyphs) {
        advance[g.cluster - paragraph.start] += g.advance;
    }
    // Needs j of at least 1, as it looks at the character before. The prohibitions are tested
    // first, so a closing mark stays with the Han character before it although breaks_around would
    // allow the cut.
    auto can_break_before = [&](std::size_t j) {
        char32_t prev = text[j - 1], next = text[j];
        if (char_class::is_space(next) || char_class::no_break_before(next) ||
            char_class::no_break_after(prev)) {
            return false;
        }
        return char_class::is_space(prev) || prev == U'-' || char_class::breaks_around(prev) ||
               char_class::breaks_around(next);
    };
    // Left-to-right text keeps its glyphs in reading order, so a line is a slice of the paragraph's glyphs
    // and needs no shaping; mixed or right-to-left text is reordered per line, so those lines are shaped
    // again.
    bool in_order = !paragraph.rtl;
    // A cluster that goes backwards shows that glyphs were reordered, as happens with
    // right-to-left words inside left-to-right text.
    for (std::size_t g = 1; in_order && g < paragraph.glyphs.size(); ++g) {
        in_order = paragraph.glyphs[g].cluster >= paragraph.glyphs[g - 1].cluster;
    }
    auto emit = [&](std::size_t from, std::size_t to) {
        // Trailing spaces are dropped so that they do not count in the width used for alignment. A
        // range of spaces alone becomes a line without glyphs.
        while (to > from && char_class::is_space(text[to - 1])) {
            --to;
        }
        if (!in_order) {
            lines_.push_back(TextShaper::shape(*font_, font_size_, text.substr(from, to - from),
                                               paragraph.start + from, rtl_));
            return;
        }
        ShapedLine line;
        line.start = paragraph.start + from;
        line.end = paragraph.start + to;
        line.rtl = false;
        // Sliced lines take the paragraph's height, even if the face that set it draws nothing on
        // this line.
        line.ascent = paragraph.ascent;
        line.descent = paragraph.descent;
        // Negative means that no glyph has been taken yet; the first one's x is then subtracted so
        // that the line starts at 0.
        float origin = -1.0f;
        for (const ShapedGlyph& g : paragraph.glyphs) {
            if (g.cluster < line.start || g.cluster >= line.end) {
                continue;
            }
            if (origin < 0.0f) {
                origin = g.x;
            }
            ShapedGlyph moved = g;
            moved.x -= origin;
            // Overwritten for each glyph, so it ends as the right edge of the last one.
            line.width = moved.x + moved.advance;
            line.glyphs.push_back(moved);
        }
        lines_.push_back(std::move(line));
    };
    std::size_t line_start = 0;
    std::size_t last_break = 0;
    float width = 0.0f;
    for (std::size_t j = 0; j < text.size(); ++j) {
        if (j > line_start && can_break_before(j)) {
            last_break = j;
        }
        width += advance[j];
        // The first character of a line is accepted however wide it is, so each line takes at
        // least one and the loop moves on. Spaces may run past the edge, since emit trims them.
        if (width <= wrap_width_ || j == line_start || char_class::is_space(text[j])) {
            continue;
        }
        // With a wrap width of 50 and advances of 10, "ab cdef" overflows at e with 60. The last
        // break is 3, so "ab" is emitted and the next line starts at c with a width of 30. With no
        // break since line_start, the cut falls right before the overflowing character.
        std::size_t cut = last_break > line_start ? last_break : j;
        // Cut inside a word too long for the box: an opening mark still goes down with what follows it.
        if (cut == j && cut > line_start + 1 && char_class::no_break_after(text[cut - 1])) --cut;
        emit(line_start, cut);
        line_start = cut;
        last_break = cut;
        width = 0.0f;
        // The characters from the cut up to and including j move to the new line, so their widths
        // are counted again.
        for (std::size_t k = line_start; k <= j; ++k) {
            width += advance[k];
        }
    }
    // The cut never passes j, so there is always a remainder to emit.
    emit(line_start, text.size());
}

// The reference stays valid, but its lines are replaced when a later getter call has to break
// again.
const std::vector<ShapedLine>& TextLayout::lines() {
    update();
    return lines_;
}

float TextLayout::line_top(std::size_t i) {
    update();
    return i < tops_.size() ? tops_[i] : 0.0f;
}

float TextLayout::line_height(std::size_t i) {
    update();
    return i < lines_.size() ? lines_[i].ascent + lines_[i].descent : 0.0f;
}

Vec2 TextLayout::size() {
    update();
    return size_;
}

bool TextLayout::is_rtl() {
    update();
    return rtl_;
}

// The alignment is taken literally: a right-to-left line set to LEFT still starts at 0.
float TextLayout::line_x(std::size_t i, float box_width, HorizontalAlignment alignment) {
    update();
    if (i >= lines_.size()) {
        return 0.0f;
    }
    // Negative when the line is wider than the box, so centred and right-aligned lines then stick
    // out on the left.
    float free = box_width - lines_[i].width;
    switch (alignment) {
        case HorizontalAlignment::LEFT:
            return 0.0f;
        case HorizontalAlignment::CENTER:
            return std::floor(free * 0.5f);
        case HorizontalAlignment::RIGHT:
            return free;
    }
    return 0.0f;
}

}  // namespace eng
