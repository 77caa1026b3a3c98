// The game's music tracks: the styles of every music list of every expansion.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/music_style.h"

namespace soundgen {

class MusicLibrary {
  public:
    // The expansion whose music lists these are.
    static std::string expansion() { return "zandrel"; }
    // The six lists, in the order the manifest names them.
    static std::vector<std::string> lists();
    static std::vector<MusicStyle> tracks();
};

}  // namespace soundgen
