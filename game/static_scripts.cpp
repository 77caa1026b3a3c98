/*
 * Holds the helpers for easing, expansion choice, font lookup and name conversion. Build tags
 * narrow the expansion list, and the files on disk narrow it again. A font request turns the group
 * into a path and the language into a CJK face, then goes through two static caches: one for
 * single font files, one for group fonts with their fallbacks. Both caches last as long as the
 * program and are the only state kept here.
 */
#include "game/static_scripts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"

namespace game {

double StaticScripts::ease_in_out(double to_curve) {
    // Input outside 0..1 is held at the ends, so the curve never turns back. For 0.25 the result
    // is 0.5 - cos(pi/4) / 2, about 0.146.
    const double t = std::clamp(to_curve, 0.0, 1.0);
    return 0.5 - std::cos(t * std::numbers::pi) * 0.5;
}

std::vector<std::string> StaticScripts::supported_expansions() {
    return supported_expansions([](std::string_view tag) { return eng::Os::has_feature(tag); });
}

std::vector<std::string> StaticScripts::supported_expansions(const FeatureTest& has_feature) {
    // A build tagged with both carries "bormish" alone: the tags are tested in this order.
    if (has_feature("bormish")) return {"bormish"};
    if (has_feature("zandrel")) return {"zandrel"};
    return {"zandrel", "bormish"};
}

std::vector<std::string> StaticScripts::content_expansions() {
    std::vector<std::string> ids;
    for (const std::string& id : supported_expansions()) {
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing, so an id
        // without its file is just left out.
        if (std::filesystem::is_regular_file(eng::content_file("data/" + id + "/expansion_set_" + id),
                                             error)) {
            ids.push_back(id);
        }
    }
    return ids;
}

bool StaticScripts::is_content_expansion(std::string_view id) {
    // Looks at the disk on each call. The list is kept in a local because both iterators must come
    // from the same vector.
    const std::vector<std::string> ids = content_expansions();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string StaticScripts::font_path_by_group(std::string_view font_group) {
    std::string group(font_group);
    std::transform(group.begin(), group.end(), group.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (group == "arabic") return "assets/fonts/arabic.ttf";
    if (group == "cyrillic") return "assets/fonts/cyrillic.ttf";
    if (group == "asia" || group == "hangul") return "assets/fonts/asia_hangul.ttf";
    return "assets/fonts/latin.ttf";
}

int StaticScripts::cjk_face_for_language(std::string_view language_code) {
    // The collection's order of faces: Japanese, Korean, Simplified, Traditional, Hong Kong Chinese.
    std::string code(language_code);
    // "zh-TW" and "zh_TW" must give the same face. The tests that follow are case-sensitive.
    std::replace(code.begin(), code.end(), '-', '_');
    if (code == "ko" || code.starts_with("ko_")) return 1;
    if (code == "zh_TW" || code == "zh_Hant" || code.starts_with("zh_Hant_")) return 3;
    if (code == "zh_HK" || code == "zh_MO") return 4;
    // Must follow the Traditional and Hong Kong tests: "zh_TW" also starts with "zh_" and would
    // get face 2 here. "zh_Hant_HK" has already returned 3.
    if (code == "zh" || code.starts_with("zh_")) return 2;
    return 0;
}

std::shared_ptr<eng::Font> StaticScripts::get_font_by_group(std::string_view font_group) {
    const eng::Translations& translations = eng::Translations::instance();
    const std::string& resolved = translations.resolved_locale();
    return get_font_by_group(font_group, resolved.empty() ? translations.locale() : resolved);
}

std::shared_ptr<eng::Font> StaticScripts::get_font_by_group(std::string_view font_group,
                                                            std::string_view language_code) {
    constexpr const char* CJK = "assets/fonts/asia_hangul.ttf";
    const int cjk_face = cjk_face_for_language(language_code);
    // Each face is read once; the group fonts share it.
    static std::map<std::pair<std::string, int>, std::shared_ptr<eng::Font>> files;
    // The key holds the CJK face even for a Latin font, since its CJK fallback differs by
    // language: "latin" for "ko" and for "ja" are two entries.
    static std::map<std::pair<std::string, int>, std::shared_ptr<eng::Font>> groups;
    auto file_font = [&](const std::string& path) {
        const std::string file = eng::content_file(path).string();
        const int face = path == CJK ? cjk_face : 0;
        auto found = files.find({file, face});
        if (found == files.end())
            found = files.emplace(std::pair(file, face), eng::Font::load(file, face)).first;
        return found->second;
    };

    const std::string path = font_path_by_group(font_group);
    const std::pair<std::string, int> key(eng::content_file(path).string(), cjk_face);
    if (auto found = groups.find(key); found != groups.end()) return found->second;

    std::shared_ptr<eng::Font> font;
    if (auto primary = file_font(path)) {
        // Fallbacks go onto a new font, so the single-file font shared through the files cache
        // does not gain them.
        font = std::make_shared<eng::Font>(primary->faces());
        for (const char* other :
             {"assets/fonts/latin.ttf", "assets/fonts/cyrillic.ttf", "assets/fonts/arabic.ttf", CJK}) {
            if (other == path) continue;
            if (auto fallback = file_font(other)) font->add_fallback(*fallback);
        }
    }
    // A null font is stored too, so a group whose main file gave none is not tried again.
    groups[key] = font;
    return font;
}

std::string StaticScripts::snake_to_pascal(std::string_view s) {
    std::string out;
    size_t start = 0;
    // The test is <= because the last part sets start to size + 1, which ends the loop. An empty
    // string makes one pass and adds nothing; "a__b" gives "AB".
    while (start <= s.size()) {
        size_t end = s.find('_', start);
        if (end == std::string_view::npos) end = s.size();
        std::string_view part = s.substr(start, end - start);
        for (size_t i = 0; i < part.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(part[i]);
            out += static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
        }
        start = end + 1;
    }
    return out;
}

}  // namespace game
