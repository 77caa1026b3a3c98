// An expansion's music: the track lists of the theme, the plays, the puzzles and the success screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record_base.h"

namespace game {

class MusicSetResource : public eng::RecordBase<MusicSetResource> {
  public:
    static constexpr std::string_view TYPE = "MusicSetResource";
    static std::vector<eng::RecordField> describe();

    // Content paths of the tracks.
    std::vector<std::string> gameplay_music;
    std::vector<std::string> gameplay_speed_music;
    std::vector<std::string> puzzle_music;
    std::vector<std::string> success_music;
    std::vector<std::string> success_puzzle_music;
    std::vector<std::string> theme_music;
};

}  // namespace game
