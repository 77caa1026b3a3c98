// The rules of object names and how a CLDR name becomes one, or becomes the text a player reads.
#pragma once

#include <string>
#include <string_view>

namespace contentgen {

class ObjectName {
  public:
    // Upper-case letters A to Z, single spaces between words, apostrophes; 3 to 17 characters.
    static bool is_valid(std::string_view name);
    // ASCII upper case; other bytes unchanged.
    static std::string upper(std::string_view text);
    // The text shown in the object list: the CLDR name with its first letter capitalised for the locale.
    static std::string display_text(std::string_view text, std::string_view locale);
};

}  // namespace contentgen
