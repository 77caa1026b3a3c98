/*
 * Chooses one node to hear the system's go-back notification. install() gives the tree a function
 * that runs target() when called, so the choice follows what is visible then, not at install time.
 * That function holds the flow controller by reference, so remove() has to clear it before the
 * controller is gone.
 */
#include "game/flow/back_request_route.h"

#include "engine/core/canvas_item.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"

namespace game {

eng::Node* BackRequestRoute::target(const FlowController& flow) {
    if (eng::Control* modal = eng::Gui::global().top_modal()) return modal;
    eng::Node* scene = flow.game_scene.get();
    // With no screens to choose among, the whole tree hears it.
    if (scene == nullptr) return flow.tree() ? flow.tree()->root() : nullptr;
    // This list only says which children count as screens; its own order has no effect on the
    // choice.
    const eng::Ref<eng::Node>* screens[] = {
        &flow.group_title,         &flow.group_game,    &flow.group_success,      &flow.group_options,
        &flow.group_language,      &flow.group_credits, &flow.group_achievements, &flow.group_puzzle_game,
        &flow.group_puzzle_select, &flow.group_confirm};
    // The scene draws its groups in child order, so the last visible one is on top.
    eng::Node* top = nullptr;
    for (const auto& child : scene->children()) {
        for (const eng::Ref<eng::Node>* screen : screens) {
            if (screen->get() != child.get()) continue;
            auto* item = dynamic_cast<eng::CanvasItem*>(child.get());
            // Each later match replaces the earlier one: with the title and the confirm group both
            // visible, the later child wins. If none is visible the result is null.
            if (item != nullptr && item->is_visible_in_tree()) top = item;
        }
    }
    return top;
}

void BackRequestRoute::install(FlowController& flow) {
    if (eng::SceneTree* tree = flow.tree()) {
        tree->set_notification_route(eng::NOTIFICATION_WM_GO_BACK_REQUEST, [&flow] { return target(flow); });
    }
}

void BackRequestRoute::remove(FlowController& flow) {
    // An empty function takes the route away.
    if (eng::SceneTree* tree = flow.tree())
        tree->set_notification_route(eng::NOTIFICATION_WM_GO_BACK_REQUEST, {});
}

}  // namespace game
