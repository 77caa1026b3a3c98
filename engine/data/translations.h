// The translation service: the current locale, translated texts by key, and a notice when the locale changes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"

namespace eng {

class Translations {
  public:
    // The game's one service.
    static Translations& instance();

    // Finds every translations/**/<locale>.csv below the content root and takes the system's locale.
    void load(const std::filesystem::path& content_root);
    // Locales that have at least one file, sorted.
    const std::vector<std::string>& available_locales() const { return available_; }
    // Whether a locale file serves `locale` in its own language ("pt_PT" by "pt_BR"), not by the fallback.
    bool ships(std::string_view locale) const;

    // Sets the locale (resolved to a file locale, see LocaleCode::resolve), reads its files and emits
    // locale_changed with the locale as given.
    void set_locale(std::string_view locale);
    // The locale as last set (normalised).
    const std::string& locale() const { return locale_; }
    // The file locale whose texts are in use; "" when there is none.
    const std::string& resolved_locale() const { return resolved_; }

    // The text for `key` in the current locale, or the key itself when it has none.
    std::string translate(std::string_view key) const;
    bool has_translation(std::string_view key) const;

    // The system's locale ("de_DE") and its language ("de").
    static std::string system_locale();
    static std::string system_language();
    // Whether the current texts are written right to left.
    bool is_rtl() const;

    Signal<std::string> locale_changed;

  private:
    void read_texts();

    std::filesystem::path root_;
    std::unordered_map<std::string, std::vector<std::filesystem::path>> files_;
    std::vector<std::string> available_;
    std::string locale_ = "en";
    std::string resolved_;
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace eng
