#include "engine/data/locale_code.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace eng {

namespace {

std::optional<std::string>& system_override() {
    static std::optional<std::string> code;
    return code;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string LocaleCode::normalize(std::string_view code) {
    code = code.substr(0, code.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    std::string out;
    std::size_t start = 0;
    for (int part = 0; start <= code.size(); ++part) {
        std::size_t end = code.find_first_of("_-", start);
        if (end == std::string_view::npos) end = code.size();
        std::string piece = lower(code.substr(start, end - start));
        if (part > 0) {
            if (piece.size() == 2) {
                for (char& c : piece) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            } else if (piece.size() == 4) {
                piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
            }
            out += '_';
        }
        out += piece;
        start = end + 1;
    }
    return out;
}

std::string LocaleCode::language(std::string_view code) {
    std::string normal = normalize(code);
    return normal.substr(0, normal.find('_'));
}

bool LocaleCode::is_rtl(std::string_view code) {
    static const std::array<std::string_view, 12> rtl = {"ar", "arc", "ckb", "dv", "fa", "he",
                                                         "iw", "ks",  "ps",  "sd", "ug", "ur"};
    std::string lang = language(code);
    return lang == "yi" || std::find(rtl.begin(), rtl.end(), lang) != rtl.end();
}

std::string LocaleCode::resolve(std::string_view requested, const std::vector<std::string>& available) {
    auto has = [&](const std::string& code) {
        return std::find(available.begin(), available.end(), code) != available.end();
    };
    std::string code = normalize(requested);
    if (has(code)) return code;
    std::string lang = language(code);
    if (has(lang)) return lang;
    std::vector<std::string> sorted = available;
    std::sort(sorted.begin(), sorted.end());
    for (const auto& candidate : sorted) {
        if (language(candidate) == lang) return candidate;
    }
    return has("en") ? "en" : "";
}

void LocaleCode::set_system_override(std::optional<std::string> code) { system_override() = std::move(code); }

std::string LocaleCode::system() {
    if (system_override()) return normalize(*system_override());
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        if (!code.empty()) return normalize(code);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return normalize(value);
    }
    return "en";
}

}  // namespace eng
