/*
 * Turns the play's list of objects into child items, skipping those fully found. Each update
 * discards the old items and makes new ones, but deletion is deferred, so for a while both sets
 * are children and items() has to filter.
 */
#include "game/play/object_list.h"

#include <fmt/format.h>

#include "engine/data/translations.h"
#include "game/play/object_list_item.h"
#include "game/play/play_services.h"

namespace game {

ObjectList::ObjectList() : eng::FlowContainer("ObjectList") {
    object_list_item_scene = [] { return std::make_unique<ObjectListItem>(); };
}

std::string ObjectList::item_text(const std::string& translated_name, int count, int remaining, bool rtl) {
    // The total decides, not the rest: with 1 of 3 found the text ends in "x 2", and the last one
    // left still shows "x 1".
    if (count <= 1) return translated_name;
    return rtl ? fmt::format("{} x {}", remaining, translated_name)
               : fmt::format("{} x {}", translated_name, remaining);
}

void ObjectList::update_list(const std::vector<GroupGameController::ObjectToFind>& objects) {
    for (const auto& child : children()) {
        // The countdown's panel is a child of this container too and must outlive every rebuild.
        if (child->name() == TIMER_PANEL || child->is_queued_for_deletion()) continue;
        // Hidden at once so the old items leave no gap in this frame's rows.
        if (auto* control = dynamic_cast<eng::Control*>(child.get())) control->hide();
        child->queue_free();
    }
    const bool speed = services != nullptr && services->game_mode() == GameMode::SPEED;
    const bool rtl = is_layout_rtl();
    for (const auto& entry : objects) {
        int found = entry.found_count();
        // Finished entries are passed over before the speed check below, so a speed play shows the
        // first unfinished one.
        if (found == entry.count) continue;
        std::unique_ptr<ObjectListItem> item = object_list_item_scene ? object_list_item_scene() : nullptr;
        if (!item) break;
        ObjectListItem* placed = static_cast<ObjectListItem*>(add_child(std::move(item)));
        placed->set_text(item_text(eng::Translations::instance().translate(entry.name), entry.count,
                                   entry.count - found, rtl));
        if (speed) break;
    }
}

std::vector<ObjectListItem*> ObjectList::items() const {
    std::vector<ObjectListItem*> out;
    for (const auto& child : children()) {
        // Items dropped by update_list remain children until their deletion is carried out.
        if (child->is_queued_for_deletion()) continue;
        if (auto* item = dynamic_cast<ObjectListItem*>(child.get())) out.push_back(item);
    }
    return out;
}

}  // namespace game
