// Readable names of keys, as the game compares them ("Back" is the device's back key).
#pragma once

#include <string>

namespace eng {

std::string key_name(int keycode);

}  // namespace eng
