// Locale codes ("pt_BR"): their normal form, their language, right-to-left scripts, the system's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LocaleCode {
  public:
    // "pt-br.UTF-8@euro" -> "pt_BR", "zh_hans_cn" -> "zh_Hans_CN"; "", "C" and "POSIX" -> "en".
    static std::string normalize(std::string_view code);
    // The language part: "pt_BR" -> "pt".
    static std::string language(std::string_view code);
    // Whether the language is written right to left (Arabic, Hebrew, Persian, Urdu, ...).
    static bool is_rtl(std::string_view code);

    // The locale file that serves `requested` among `available`: the exact code, else its bare language, else
    // another of the same language (the first in sorted order), else "en"; "" when none of these exists.
    static std::string resolve(std::string_view requested, const std::vector<std::string>& available);

    // The system's locale, normalised: SDL's first preferred locale, else LC_ALL, LC_MESSAGES or LANG.
    static std::string system();
    // Tests fix the system's locale here; nothing restores the real one.
    static void set_system_override(std::optional<std::string> code);
};

}  // namespace eng
