/*
 * Reads the generator's inputs and checks them against each other before anything is built from
 * them. `load` takes the package versions first, then the annotation table of every locale, and
 * last the picture list, whose lines are resolved against those tables and the picture folders.
 * The first fault in an annotation table or list line is logged and ends the load with nothing, so
 * a caller never gets a partly filled object. `namesake` then searches the loaded objects.
 */
#include "tools/contentgen/content_sources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "tools/contentgen/object_name.h"

namespace contentgen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<json> read_json(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        eng::logf("contentgen: missing source {} (run scripts/setup to fetch the content sources)",
                  file.string());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        eng::logf("contentgen: {} is not valid JSON", file.string());
        return std::nullopt;
    }
    return doc;
}

std::optional<std::string> package_version(const fs::path& package_dir) {
    auto doc = read_json(package_dir / "package.json");
    if (!doc) return std::nullopt;
    // `contains` is false for anything but an object, so the lookup after it runs only when the
    // key exists.
    if (!doc->contains("version") || !(*doc)["version"].is_string()) {
        eng::logf("contentgen: {} has no \"version\"", (package_dir / "package.json").string());
        return std::nullopt;
    }
    return (*doc)["version"].get<std::string>();
}

// UTF-8 of a code point.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x2764 becomes E2 9D A4.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        // Four bytes carry 3, 6, 6 and 6 bits: 0x1F600 becomes F0 9F 98 80.
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// The `tts` name of an emoji in one locale's annotations; CLDR keys some emoji with the variation selector.
std::optional<std::string> tts_of(const json& annotations, const std::string& emoji) {
    // The plain key goes first. An entry without a usable `tts` text does not end the search; the
    // key with the selector still gets its turn.
    for (const std::string& key : {emoji, emoji + "\xEF\xB8\x8F"}) {
        auto it = annotations.find(key);
        if (it == annotations.end()) continue;
        auto tts = it->find("tts");
        if (tts != it->end() && tts->is_array() && !tts->empty() && (*tts)[0].is_string()) {
            std::string text = (*tts)[0].get<std::string>();
            if (!text.empty()) return text;
        }
    }
    return std::nullopt;
}

// Takes one to six lower-case hex digits, so the value cannot overflow; "1f98b" gives 0x1F98B.
// Upper case, a prefix or a sequence joined by "-" is refused, and `out` is then left alone.
bool parse_code_point(const std::string& text, char32_t& out) {
    if (text.empty() || text.size() > 6) return false;
    char32_t value = 0;
    for (char c : text) {
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    out = value;
    return true;
}

}  // namespace

// First the game's locale, then the CLDR folder; they differ for pt_BR and zh_CN. The list is
// built once, so references into it stay valid.
const std::vector<std::pair<std::string, std::string>>& ContentSources::locales() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"en", "en"}, {"fr", "fr"}, {"de", "de"}, {"es", "es"},    {"it", "it"}, {"pt_BR", "pt"},
        {"ru", "ru"}, {"ja", "ja"}, {"ko", "ko"}, {"zh_CN", "zh"}, {"ar", "ar"}, {"tr", "tr"},
    };
    return list;
}

std::optional<ContentSources> ContentSources::load(const fs::path& node_modules, const fs::path& art_dir,
                                                   const fs::path& object_list) {
    ContentSources sources;
    const fs::path twemoji = node_modules / "@twemoji" / "svg";
    const fs::path cldr = node_modules / "cldr-annotations-full";
    auto twemoji_version = package_version(twemoji);
    auto cldr_version = package_version(cldr);
    // Tested only after both packages were read, so one run reports trouble with either or both.
    if (!twemoji_version || !cldr_version) return std::nullopt;
    sources.twemoji_version_ = *twemoji_version;
    sources.cldr_version_ = *cldr_version;

    std::map<std::string, json> annotations;
    for (const auto& [locale, folder] : locales()) {
        fs::path file = cldr / "annotations" / folder / "annotations.json";
        auto doc = read_json(file);
        if (!doc) return std::nullopt;
        // Points into `doc`, which ends with this round of the loop; the table is therefore copied
        // into `annotations` below.
        const json* table = nullptr;
        if (doc->contains("annotations") && (*doc)["annotations"].contains("annotations")) {
            table = &(*doc)["annotations"]["annotations"];
        }
        if (!table || !table->is_object()) {
            eng::logf("contentgen: {} has no \"annotations\".\"annotations\" object", file.string());
            return std::nullopt;
        }
        annotations[locale] = *table;
    }

    std::ifstream in(object_list);
    if (!in) {
        eng::logf("contentgen: cannot read the picture list {}", object_list.string());
        return std::nullopt;
    }
    std::set<std::string> names;
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so that messages give the line an
        // editor shows.
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        ObjectSource object;
        std::string picture;
        // A line is either "namesake", a patchwork id, a picture and a name, or just a picture and
        // a name.
        if (first == "namesake") {
            words >> object.namesake_of >> picture;
        } else {
            picture = first;
        }
        // The name may hold spaces, so the remainder is taken whole instead of word by word.
        std::string rest;
        std::getline(words, rest);
        object.name = rest.empty() ? "" : rest.substr(rest.find_first_not_of(' '));
        auto where = [&] { return fmt::format("{}:{}", object_list.string(), line_number); };
        if (!ObjectName::is_valid(object.name)) {
            eng::logf(
                "contentgen: {}: \"{}\" is not an object name (A-Z, single spaces, apostrophes, 3 to 17 "
                "characters)",
                where(), object.name);
            return std::nullopt;
        }
        // Namesakes and ordinary objects share this set, so a name is unique across both kinds.
        if (!names.insert(object.name).second) {
            eng::logf("contentgen: {}: {} is listed twice", where(), object.name);
            return std::nullopt;
        }
        // "art:kite" stands for kite.svg in the art folder; anything else has to be a code point,
        // which is also the file name of its SVG.
        if (picture.rfind("art:", 0) == 0) {
            object.svg = art_dir / (picture.substr(4) + ".svg");
        } else {
            char32_t code_point = 0;
            if (!parse_code_point(picture, code_point)) {
                eng::logf("contentgen: {}: \"{}\" is neither a code point nor \"art:\" and a file", where(),
                          picture);
                return std::nullopt;
            }
            object.svg = twemoji / (picture + ".svg");
            // A namesake's name need not match CLDR and its translations stay empty, so the
            // lookups are skipped.
            if (object.namesake_of.empty()) {
                std::string emoji = utf8(code_point);
                // A name is required in every locale: one gap fails the whole load, so no
                // translation table ends up with a hole for an emoji.
                for (const auto& [locale, folder] : locales()) {
                    auto text = tts_of(annotations[locale], emoji);
                    if (!text) {
                        eng::logf("contentgen: {}: CLDR {} has no name for {} ({})", where(), folder, picture,
                                  object.name);
                        return std::nullopt;
                    }
                    object.translations[locale] = ObjectName::display_text(*text, locale);
                }
                // The optional is certain to hold a value here, since the loop above covers "en"
                // and returns when a name is missing.
                std::string english = ObjectName::upper(*tts_of(annotations["en"], emoji));
                // Ties the list to the picture: a mistyped code point would otherwise pair a name
                // with the wrong image and the wrong translations.
                if (english != object.name) {
                    eng::logf("contentgen: {}: the CLDR name of {} is \"{}\", not \"{}\"", where(), picture,
                              english, object.name);
                    return std::nullopt;
                }
            }
        }
        std::error_code ec;
        // The overload with an error code makes a failed file query count as a missing picture
        // instead of throwing.
        if (!fs::is_regular_file(object.svg, ec)) {
            eng::logf("contentgen: {}: missing picture {}", where(), object.svg.string());
            return std::nullopt;
        }
        sources.objects_.push_back(std::move(object));
    }
    return sources;
}

// Gives the first match in list order. The id must not be empty, because ordinary objects carry an
// empty `namesake_of` and would match. The pointer leads into `objects_`, so it must not outlive
// the sources.
const ObjectSource* ContentSources::namesake(const std::string& patchwork_id) const {
    for (const auto& object : objects_) {
        if (object.namesake_of == patchwork_id) return &object;
    }
    return nullptr;
}

}  // namespace contentgen
