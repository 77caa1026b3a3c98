/*
 * Describes the music record as six lists of strings, each stored under its member's own name; a
 * list that nothing fills stays empty.
 */
#include "game/resources/music_set_resource.h"

namespace game {

std::vector<eng::RecordField> MusicSetResource::describe() {
    using R = MusicSetResource;
    return {eng::field("gameplay_music", &R::gameplay_music),
            eng::field("gameplay_speed_music", &R::gameplay_speed_music),
            eng::field("puzzle_music", &R::puzzle_music),
            eng::field("success_music", &R::success_music),
            eng::field("success_puzzle_music", &R::success_puzzle_music),
            eng::field("theme_music", &R::theme_music)};
}

}  // namespace game
