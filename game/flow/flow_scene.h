// The parts of the game the jumps drive, each behind the interface the jumps use. A part the scene lacks
// answers with a base that does nothing, so a jump skips its steps and carries on.
#pragma once

#include <string_view>

#include "game/flow/confirm_flow_group.h"
#include "game/flow/flow_camera.h"
#include "game/flow/flow_music.h"
#include "game/flow/menu_flow_group.h"
#include "game/flow/play_flow_group.h"
#include "game/flow/puzzle_count_flow_group.h"
#include "game/flow/puzzle_flow_group.h"
#include "game/flow/success_flow_group.h"
#include "game/flow/title_flow_group.h"

namespace game {

class FlowScene {
  public:
    virtual ~FlowScene() = default;
    // Resolved afresh on every call: a part freed meanwhile is not reached.
    virtual TitleFlowGroup& title() = 0;
    virtual PlayFlowGroup& play() = 0;
    virtual SuccessFlowGroup& success() = 0;
    virtual PuzzleCountFlowGroup& counter() = 0;
    virtual PuzzleFlowGroup& puzzle() = 0;
    // A menu opened over the title, by its node name ("GroupOptions", "GroupCredits", ...).
    virtual MenuFlowGroup& menu(std::string_view node_name) = 0;
    // The confirm dialog; null when the scene has none, since a question nobody can answer must not be asked.
    virtual ConfirmFlowGroup* confirm() = 0;
    virtual FlowCamera& camera() = 0;
    virtual FlowMusic& music() = 0;
};

}  // namespace game
