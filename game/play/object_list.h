// The objects still to find, as items flowing in rows beside the countdown's panel; in a speed play only
// the object to find now.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/flow_container.h"
#include "game/play/group_game_controller.h"

namespace game {

class ObjectListItem;
class PlayServices;

class ObjectList : public eng::FlowContainer {
  public:
    static constexpr const char* TIMER_PANEL = "TimerPanelContainer";

    ObjectList();

    // Makes one item (the scene's stored item).
    std::function<std::unique_ptr<ObjectListItem>()> object_list_item_scene;
    // Reads the game mode of the play.
    PlayServices* services = nullptr;

    // Rebuilds the items from the play's list, in its order.
    void update_list(const std::vector<GroupGameController::ObjectToFind>& objects);
    // What an entry shows: the translated name, and for a multiple the number still to find, which comes
    // first in a right-to-left layout.
    static std::string item_text(const std::string& translated_name, int count, int remaining, bool rtl);
    // The items now listed, in order.
    std::vector<ObjectListItem*> items() const;
};

}  // namespace game
