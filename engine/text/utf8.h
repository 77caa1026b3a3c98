// UTF-8 to code points and back; broken bytes become U+FFFD so that bad text still shows something.
#pragma once

#include <string>
#include <string_view>

namespace eng::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace eng::utf8
