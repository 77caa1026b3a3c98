// Shared helpers without state: the easing of the game's own moves, the carried expansions, fonts by
// group and snake-case ids turned into node names.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace game {

class StaticScripts {
  public:
    using FeatureTest = std::function<bool(std::string_view)>;

    // 0.5 - cos(pi t) / 2 with t clamped to 0..1.
    static double ease_in_out(double to_curve);

    // The expansions this build carries; the first is the default of a new save.
    static std::vector<std::string> supported_expansions();
    // The same decision for any set of build feature tags.
    static std::vector<std::string> supported_expansions(const FeatureTest& has_feature);
    // The carried expansions whose expansion set the content holds: the only ids that a save or an argument
    // may bring into a content path.
    static std::vector<std::string> content_expansions();
    static bool is_content_expansion(std::string_view id);

    // The content path of the font that serves a font group ("latin" for any unknown group).
    static std::string font_path_by_group(std::string_view font_group);
    // The face of the CJK collection with the glyph forms a language expects (Japanese, Korean, Simplified
    // or Traditional Chinese); the Japanese face for any other language.
    static int cjk_face_for_language(std::string_view language_code);
    // The font of a font group, loaded once and shared; the other groups' fonts serve as its fallbacks, so
    // a caption in another script still draws. Its CJK faces are those of the language in use.
    static std::shared_ptr<eng::Font> get_font_by_group(std::string_view font_group);
    // The same for a given language.
    static std::shared_ptr<eng::Font> get_font_by_group(std::string_view font_group,
                                                        std::string_view language_code);

    // "zandrel_4_piece_puzzle" -> "Zandrel4PiecePuzzle"; empty parts vanish.
    static std::string snake_to_pascal(std::string_view s);
};

}  // namespace game
