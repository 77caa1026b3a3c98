// The interface font with the Arabic and CJK faces behind it, as a label in any script needs it; shared by
// the text tests and the text benchmark so both shape with the same chain.
#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"

namespace test_support {

inline std::shared_ptr<eng::Font> font_chain() {
    static std::shared_ptr<eng::Font> font = [] {
        std::string dir = PATCHWORK_TEST_CONTENT_DIR "/assets/fonts/";
        auto f = eng::Font::load(dir + "latin.ttf");
        f->add_fallback(*eng::Font::load(dir + "arabic.ttf"));
        f->add_fallback(*eng::Font::load(dir + "asia_hangul.ttf"));
        return f;
    }();
    return font;
}

}  // namespace test_support
