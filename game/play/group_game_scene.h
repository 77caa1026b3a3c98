// Builds the play screen group: the picture, the hint with its spotlight, the sounds, and the interface
// layer with the zoom, hint and back buttons, the object list with the countdown's panel, the controller
// prompts, the miss marker and the found-object label.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace game {

class GroupGameController;
class PlayCamera;
class PlayServices;

class GroupGameScene {
  public:
    static constexpr const char* SOUNDS = "assets/sounds/";
    static constexpr float MARKER_SIZE = 72.0f;
    static constexpr float EDGE_MARGIN = 16.0f;
    static constexpr int LIST_FONT_SIZE = 24;
    static constexpr int FOUND_LABEL_FONT_SIZE = 40;

    // The translation keys of the controller prompts, in the order they stand.
    static constexpr const char* PROMPT_KEYS[] = {"PLAY_PROMPT_FIND", "PLAY_PROMPT_MOVE", "PLAY_PROMPT_ZOOM",
                                                  "PLAY_PROMPT_HINT", "PLAY_PROMPT_BACK"};

    // The group with every part in place and its scene settings filled; missing icons or sounds are
    // logged and left out. Null services and camera are those of the running game.
    static std::unique_ptr<GroupGameController> build(PlayServices* services = nullptr,
                                                      PlayCamera* camera = nullptr);
};

}  // namespace game
