// Shapes runs of text with FriBidi and HarfBuzz: bidi reordering, script shaping and a face per run from the
// font's chain.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/shaped_line.h"

namespace eng {

class TextShaper {
  public:
    // Shapes `text` (code points `first` onwards of a paragraph) as one line with the given base direction.
    static ShapedLine shape(const Font& font, int pixel_size, std::u32string_view text, std::size_t first,
                            bool rtl);
    // The base direction of a paragraph from its first strong character; left to right when it has none.
    static bool detect_rtl(std::u32string_view text);
    // How many lines have been shaped since start; lets tests see that unchanged text is not shaped again.
    static std::uint64_t shape_count();
};

}  // namespace eng
