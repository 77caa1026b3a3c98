/*
 * Runs one play of a hidden-object picture, from choosing what to ask for to ending the play.
 * new_patchwork picks the mode and fills objects_to_find, and from then on that list, with its
 * found_multi flags, is the state that the hit test, the hint and the list display all read. A tap
 * goes through _on_single_tap_event to touch_object_detect and, on a match, to found(), which
 * marks the instance and checks for the end. _process drives the clock. _ready has to run before
 * play, since it supplies missing services and connects the buttons; most methods tolerate null
 * nodes and null services.
 */
#include "game/play/group_game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/platform/os.h"
#include "engine/ui/base_button.h"
#include "game/flow/flow_controller.h"
#include "game/play/found_object_audio.h"
#include "game/play/found_object_label.h"
#include "game/play/frame_play_services.h"
#include "game/play/hint.h"
#include "game/play/main_camera_view.h"
#include "game/play/mistake.h"
#include "game/play/object_list.h"
#include "game/play/patchwork_split.h"
#include "game/play/play_camera.h"
#include "game/play/play_services.h"
#include "game/play/spotlight.h"
#include "game/resources/patchwork_unlock_info_resource.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/timer_label.h"

namespace game {

namespace {

// Ends in an open quote: each user appends the patchwork name and the closing quote.
constexpr std::string_view MAJOR_ERROR = "***MAJOR ERROR - unable to load patchwork data for '";

// A name can be asked only when the player can read it.
bool translated(const std::string& name) {
    // Relies on translate handing back the key itself when it has no entry, so a text equal to the
    // name counts as missing, as does an empty one.
    std::string text = eng::Translations::instance().translate(name);
    return !text.empty() && text != name;
}

// Scene nodes are optional, so a null item is skipped here instead of being tested at each call.
void show_if(eng::CanvasItem* item, bool visible) {
    if (item != nullptr) item->set_visible(visible);
}

}  // namespace

int GroupGameController::ObjectToFind::found_count() const {
    return static_cast<int>(std::count(found_multi.begin(), found_multi.end(), true));
}

// The touch margin is in world units and applies to each side of a box, so on mobile 0.08 makes
// every box 0.16 wider and taller.
GroupGameController::GroupGameController() : eng::Node2D(NODE_NAME) {
    safe_touch = eng::Os::has_feature("mobile") ? MOBILE_SAFE_TOUCH : 0.0f;
}

GroupGameController::~GroupGameController() = default;

// Passes the pointer on to the picture and the hint only if they are already set, and _ready does
// not repeat this, so call it after the nodes have been assigned. The source is not owned and must
// outlive its use here.
void GroupGameController::set_random(eng::RandomSource* random) {
    random_ = random;
    if (patchwork_split != nullptr) patchwork_split->random = random;
    if (hint_node != nullptr) hint_node->random = random;
}

eng::RandomSource& GroupGameController::random() const {
    return random_ != nullptr ? *random_ : eng::RandomSource::global();
}

// The mode lives in the services, not in this class, and without services a play counts as
// regular.
bool GroupGameController::speed_play() const {
    return services_ != nullptr && services_->game_mode() == GameMode::SPEED;
}

// Fills only the gaps: services or a camera set beforehand are kept. What is created here is owned
// by own_services_ and own_camera_, while services_ and camera_main merely point at it.
void GroupGameController::take_the_frames_services() {
    if (services_ == nullptr) {
        own_services_ = std::make_unique<FramePlayServices>();
        services_ = own_services_.get();
    }
    FlowController* flow = FlowController::get();
    auto* camera = flow != nullptr ? dynamic_cast<CameraMain*>(flow->camera_main.get()) : nullptr;
    if (camera_main == nullptr && camera != nullptr) {
        own_camera_ = std::make_unique<MainCameraView>(camera);
        camera_main = own_camera_.get();
        // The tap and hint signals are connected only for the camera adopted here. A camera passed
        // to set_camera gets no connection, so its taps must be sent to _on_single_tap_event by
        // whoever supplied it.
        camera->single_tap_event.connect(this, [this](const eng::Vec2& at) { _on_single_tap_event(at); });
        camera->hint_event.connect(this, [this] { _on_camera_main_hint_event(); });
    }
}

// The order matters: the hint is looked up first so that it can receive the services, and the
// services and camera are settled before they are copied into the parts, which would otherwise be
// handed null.
void GroupGameController::_ready() {
    if (hint_node == nullptr) hint_node = find_as<Hint>("HintObject");
    take_the_frames_services();
    // The parts read the same services and camera as the group.
    if (hint_node != nullptr) hint_node->services = services_;
    if (object_list != nullptr) object_list->services = services_;
    if (found_object_audio != nullptr) found_object_audio->services = services_;
    if (mistake_node != nullptr) mistake_node->services = services_;
    if (found_object_label != nullptr) found_object_label->camera_main = camera_main;

    auto connect = [this](eng::BaseButton* button, auto handler) {
        if (button != nullptr) button->pressed.connect(this, handler);
    };
    connect(button_zoom_in, [this] { _on_pressed_zoom_in(); });
    connect(button_zoom_out, [this] { _on_pressed_zoom_out(); });
    connect(button_hint, [this] { _on_pressed_hint(); });
    connect(button_cheat, [this] { _on_pressed_cheat(); });
    // ButtonMinimum has a separate signal for pointer and controller, which _on_pressed_back needs
    // to decide whether to ask first. A plain button has one signal, so there a press without the
    // pointer hovering over it is taken as a controller press.
    if (ButtonMinimum* back = button_back != nullptr ? ButtonMinimum::of(*button_back) : nullptr) {
        back->pressed_mouse.connect(this, [this] { _on_pressed_back(false); });
        back->pressed_controller.connect(this, [this] { _on_pressed_back(true); });
    } else {
        connect(button_back, [this] { _on_pressed_back(!button_back->is_hovered()); });
    }
    // The pointer is cleared along with the release, because show_buttons and hide_buttons go on
    // walking over button_cheat and must not reach a freed node.
    if (button_cheat != nullptr && !eng::Os::is_debug_build()) {
        button_cheat->queue_free();
        button_cheat = nullptr;
    }
    eng::ControllerIcons::global().input_type_changed.connect(
        this, [this](eng::InputType t) { _on_input_type_changed(t); });
    // The signal reports only later changes, so the prompts are set once here for the current
    // input type.
    update_controller_prompts();
}

// --- Tables ---------------------------------------------------------------------------------------------

bool GroupGameController::load_patchwork_data(const std::string& patchwork_name) {
    // The services name the expansion that selects the table, so without them there is nothing to
    // look up. The two getters below follow the same rule, and a non-null table therefore also
    // proves that services_ is set.
    if (services_ == nullptr) return false;
    return cache_.load_patchwork_data(services_->current_expansion(), patchwork_name);
}

const GroupGameController::PatchworkData* GroupGameController::get_patchwork_data(
    const std::string& patchwork_name) {
    if (services_ == nullptr) return nullptr;
    return cache_.get_patchwork_data(services_->current_expansion(), patchwork_name);
}

std::optional<GroupGameController::ObjectCounts> GroupGameController::get_object_counts(
    const std::string& patchwork_name, int maximum_multiples) {
    if (services_ == nullptr) return std::nullopt;
    return cache_.get_object_counts(services_->current_expansion(), patchwork_name, maximum_multiples);
}

// --- Choosing the objects ---------------------------------------------------------------------------------

void GroupGameController::clear_list() {
    // The list and its count are cleared together so that find_objects_count keeps matching
    // objects_to_find.
    objects_to_find.clear();
    find_objects_count = 0;
}

// Works in stages: fetch the table, size the camera and hint, choose the mode, find out how much
// to ask, draw the objects, then reset the play's values. Each failure empties the list, but
// current_patchwork_info already holds the new entry by then and keeps it.
bool GroupGameController::new_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> new_patchwork_info) {
    current_patchwork_info = std::move(new_patchwork_info);
    if (!current_patchwork_info || services_ == nullptr) {
        eng::logf("{}{}'", MAJOR_ERROR, current_patchwork_info ? current_patchwork_info->patchwork_name : "");
        clear_list();
        return false;
    }
    const std::string& name = current_patchwork_info->patchwork_name;
    const PatchworkData* data = get_patchwork_data(name);
    if (data == nullptr) {
        eng::logf("{}{}'", MAJOR_ERROR, name);
        clear_list();
        return false;
    }

    if (camera_main != nullptr)
        camera_main->set_patchwork_size(current_patchwork_info->size, data->sprite_scale_factor);
    if (hint_node != nullptr) hint_node->set_patchwork_size(current_patchwork_info->size);

    GameMode mode = GameMode::REGULAR;
    // The tutorial countdown overrides chance: above 1 the play is regular, at exactly 1 it is a
    // speed play. Otherwise one play in five is a speed play: a random 10 gives 10 % 5 = 0 and
    // SPEED, a 13 gives 3 and REGULAR. Having no time limits rules out speed in every case.
    if (services_->no_time_limits() || services_->tutorial_countdown() > 1) {
        mode = GameMode::REGULAR;
    } else if (services_->tutorial_countdown() == 1) {
        mode = GameMode::SPEED;
    } else {
        mode = random().randi() % 5 == 0 ? GameMode::SPEED : GameMode::REGULAR;
    }
    // Stored in the services because _process and touch_object_detect ask for the mode through
    // speed_play.
    services_->game_mode() = mode;

    find_objects_count = 0;

    // The next patchwork to unlock decides how much a play asks, not the one being played.
    std::shared_ptr<PatchworkUnlockInfoResource> asks;
    // Once the game is complete, the last entry of the unlock order sets the amount. A missing or
    // empty order leaves asks null, which the check below turns into a failure.
    if (services_->game_complete()) {
        const PatchworkUnlockOrderResource* order = services_->current_patchwork_unlock_order();
        if (order != nullptr && !order->patchwork_unlock_order.empty())
            asks = order->patchwork_unlock_order.back();
    } else {
        asks = services_->get_next_patchwork_to_unlock();
    }
    if (!asks) {
        eng::logf("new_patchwork: no unlock entry says how much a play of '{}' asks", name);
        clear_list();
        return false;
    }

    std::optional<ObjectCounts> counts = get_object_counts(name, asks->maximum_multiples);
    if (!counts || !draw_objects(name, *counts, mode == GameMode::SPEED, asks->to_find)) {
        clear_list();
        return false;
    }

    // Reset only after the draw has succeeded, so a failed call leaves the previous play's figures
    // in place. The time must return to zero before the play becomes active, because _process
    // derives the speed countdown from it.
    hint_showing = false;
    services_->game_time_taken() = 0.0;
    services_->game_mistakes_made() = 0;
    services_->game_hints_used() = 0;
    services_->game_hint_time() = 0.0;
    services_->game_objects_found() = 0;
    services_->game_win_puzzle() = false;
    return true;
}

// Builds the list in two steps: names are drawn from the counts, then each name is matched to its
// table row. The member list is replaced only at the very end, so a failure part way leaves it
// untouched for the caller to clear.
bool GroupGameController::draw_objects(const std::string& patchwork_name, const ObjectCounts& counts,
                                       bool speed, int to_find) {
    const std::size_t s = counts.singles.size();
    const std::size_t m = counts.multiples.size();
    // Also keeps the modulo below from dividing by zero.
    if (s + m == 0) {
        eng::logf("new_patchwork: '{}' offers no single and no multiple to ask", patchwork_name);
        return false;
    }
    // Weighted by the size of the two lists: with 30 singles and 10 multiples, values 0 to 29
    // choose singles, three times in four. A speed play consumes this random number too, although
    // it then draws from both lists.
    const bool singles = random().randi() % (s + m) < s;

    // The candidates of this play; a pick draws uniformly from those still eligible, which is what drawing
    // again until one passes would give, but it ends when none is left.
    std::vector<const ObjectCount*> pool;
    // The pool holds pointers into counts, which stays unchanged for the whole call, so they
    // remain valid while the pool itself shrinks.
    auto add = [&](const std::vector<ObjectCount>& list) {
        for (const ObjectCount& c : list) {
            if (translated(c.name)) pool.push_back(&c);
        }
    };
    if (speed || singles) add(counts.singles);
    if (speed || !singles) add(counts.multiples);

    std::vector<const ObjectCount*> drawn;
    int instances = 0;
    // The limit counts instances, not names, and is tested before each pick, so the last pick can
    // pass it: a speed play at 18 instances that draws an object of 4 ends with 22. A multiples
    // play stops after one pick with a positive count.
    auto go_on = [&] {
        if (speed) return instances < SPEED_STAGE_INSTANCES;
        return singles ? instances < to_find : instances == 0;
    };
    // An exhausted pool ends the draw early, and the play then asks for fewer than the limit.
    while (go_on() && !pool.empty()) {
        const ObjectCount* pick = pool[random().randi() % pool.size()];
        drawn.push_back(pick);
        instances += pick->count;
        // Erasing by name also drops an entry of the same name from the other list, so no object
        // is asked twice in a speed play. pick is a copy of the pointer and survives the erase.
        std::erase_if(pool, [&](const ObjectCount* c) { return c->name == pick->name; });
    }
    if (drawn.empty()) {
        eng::logf("new_patchwork: '{}' has no object with a translation to ask", patchwork_name);
        return false;
    }

    const PatchworkData* data = get_patchwork_data(patchwork_name);
    if (data == nullptr) return false;
    std::vector<ObjectToFind> list;
    for (const ObjectCount* pick : drawn) {
        // Takes the first row bearing the name as the entry's id, and instance_row adds the
        // instance number to it. The rows of one object must therefore be adjacent: a first row at
        // index 12 with a count of 3 covers rows 12, 13 and 14.
        auto row = std::find_if(data->objects.begin(), data->objects.end(),
                                [&](const PatchworkObject& o) { return o.name == pick->name; });
        if (row == data->objects.end()) {
            eng::logf("new_patchwork: '{}' has no row for \"{}\"", patchwork_name, pick->name);
            return false;
        }
        ObjectToFind entry;
        entry.id = static_cast<int>(row - data->objects.begin());
        entry.name = row->name;
        // At least one instance, because a count of 0 would equal found_count() at once and the
        // entry would pass as found before any tap.
        entry.count = std::max(row->count, 1);
        entry.found_multi.assign(static_cast<std::size_t>(entry.count), false);
        list.push_back(std::move(entry));
    }
    objects_to_find = std::move(list);
    find_objects_count = static_cast<int>(objects_to_find.size());
    return true;
}

// --- Group operations ------------------------------------------------------------------------------------

void GroupGameController::show_group() {
    show();
    if (ui_layer != nullptr) ui_layer->show();
    show_if(mistake_node, false);
}

eng::Task GroupGameController::hide_group() {
    hide_buttons();
    show_if(object_list, false);
    show_if(timer_container, false);
    show_if(mistake_node, false);
    if (ui_layer != nullptr) ui_layer->hide();
    hide();
    for (eng::CanvasItem* prompt : controller_help) show_if(prompt, false);
    co_return;
}

// Leaves the controller prompts alone: they depend on the input type and on an active play, and
// update_controller_prompts shows them.
void GroupGameController::show_buttons() {
    show_if(object_list, true);
    for (eng::BaseButton* button :
         {button_zoom_in, button_zoom_out, button_hint, button_back, button_cheat}) {
        show_if(button, true);
    }
}

void GroupGameController::hide_buttons() {
    for (eng::BaseButton* button : {button_zoom_in, button_zoom_out, button_hint, button_back, button_cheat})
        ButtonMinimum::hide_button(button);
    for (eng::CanvasItem* prompt : controller_help) show_if(prompt, false);
}

void GroupGameController::show_timer() { show_if(timer_container, true); }

void GroupGameController::hide_timer_and_objects() {
    show_if(object_list, false);
    show_if(timer_container, false);
}

// The list waits for the awaited fade to end, and is refreshed from objects_to_find as it appears.
eng::Task GroupGameController::show_patchwork() {
    if (patchwork_split != nullptr) co_await patchwork_split->show_patchwork();
    show_if(object_list, true);
    update_gui_list();
}

// The nodes are freed only after the awaited hide has finished, since the picture is still on
// screen until then.
eng::Task GroupGameController::hide_and_free_patchwork() {
    hide_timer_and_objects();
    if (patchwork_split == nullptr) co_return;
    co_await patchwork_split->hide_patchwork();
    patchwork_split->free_patchwork();
}

// With no entry set, the name is empty and the failure is logged with empty quotes. Without a
// patchwork_split the call still returns true: the result speaks for the table, not for a picture.
bool GroupGameController::load_patchwork_now() {
    const std::string name = current_patchwork_info ? current_patchwork_info->patchwork_name : "";
    const PatchworkData* data = current_patchwork_info ? get_patchwork_data(name) : nullptr;
    if (data == nullptr) {
        eng::logf("{}{}'", MAJOR_ERROR, name);
        return false;
    }
    if (patchwork_split != nullptr) {
        patchwork_split->load_patchwork_now(name, services_->current_expansion(), data->sprite_scale_factor);
    }
    return true;
}

eng::Task GroupGameController::load_patchwork() {
    // A copy held in the coroutine's frame, so the name stays valid across the await even if
    // current_patchwork_info is replaced meanwhile.
    const std::string name = current_patchwork_info ? current_patchwork_info->patchwork_name : "";
    const PatchworkData* data = current_patchwork_info ? get_patchwork_data(name) : nullptr;
    if (data == nullptr) {
        eng::logf("{}{}'", MAJOR_ERROR, name);
        co_return;
    }
    if (patchwork_split != nullptr) {
        co_await patchwork_split->load_patchwork(name, services_->current_expansion(),
                                                 data->sprite_scale_factor);
    }
}

// --- The list and the hit test -----------------------------------------------------------------------------

const GroupGameController::PatchworkObject* GroupGameController::instance_row(const PatchworkData& data,
                                                                              const ObjectToFind& entry,
                                                                              int m) const {
    // An entry with id 12 and m = 2 reads row 14. The bound matters when a row's count promises
    // more instances than the table has rows left. A negative id would wrap to a huge index in the
    // cast, so it is tested by itself.
    std::size_t row = static_cast<std::size_t>(entry.id) + static_cast<std::size_t>(m);
    if (entry.id < 0 || row >= data.objects.size()) {
        eng::logf("touch_object_detect: '{}' has no row {} for \"{}\"", data.name, row, entry.name);
        return nullptr;
    }
    return &data.objects[row];
}

// Walks the list in the same order as show_hint and the cheat, so all three agree on which
// instance is next. A box from (2, 4) to (6, 10) gives (4, 7). The infinite result also stands for
// a missing table or row, so test for it before using the position.
eng::Vec2 GroupGameController::get_next_object_world_position() {
    const PatchworkData* data =
        current_patchwork_info ? get_patchwork_data(current_patchwork_info->patchwork_name) : nullptr;
    if (data != nullptr) {
        for (const ObjectToFind& entry : objects_to_find) {
            for (int m = 0; m < entry.count; ++m) {
                if (entry.found_multi[static_cast<std::size_t>(m)]) continue;
                const PatchworkObject* row = instance_row(*data, entry, m);
                if (row == nullptr) return {NO_POSITION, NO_POSITION};
                return (row->bb_tl + row->bb_br) * 0.5f;
            }
        }
    }
    return {NO_POSITION, NO_POSITION};
}

// An empty list yields true, as all_of does on an empty range, so a list emptied by clear_list
// also counts as all found.
bool GroupGameController::are_all_objects_found() const {
    return std::all_of(objects_to_find.begin(), objects_to_find.end(),
                       [](const ObjectToFind& e) { return e.all_found(); });
}

// Goes through the unfound instances in list order and stops at the first match, so one tap finds
// at most one instance and, where boxes overlap, the earlier entry wins. A missing table or row
// ends the search with false.
bool GroupGameController::touch_object_detect(eng::Vec2 world_position, bool cheat_touch) {
    const PatchworkData* data =
        current_patchwork_info ? get_patchwork_data(current_patchwork_info->patchwork_name) : nullptr;
    if (data == nullptr) {
        eng::log("touch_object_detect could not fetch patchwork data");
        return false;
    }
    const float margin = safe_touch;
    const bool speed = speed_play();
    for (ObjectToFind& entry : objects_to_find) {
        // Counts the found instances passed in this entry. If the inner loop ends without a match,
        // every instance has been visited and the figure is the entry's full found count.
        int found_before = 0;
        for (int m = 0; m < entry.count; ++m) {
            if (entry.found_multi[static_cast<std::size_t>(m)]) {
                ++found_before;
                continue;
            }
            const PatchworkObject* row = instance_row(*data, entry, m);
            if (row == nullptr) return false;
            // Edges are included. With a margin of 0.08, a box from x = 2 to x = 3 accepts 1.92 to
            // 3.08.
            bool inside =
                world_position.x >= row->bb_tl.x - margin && world_position.x <= row->bb_br.x + margin &&
                world_position.y >= row->bb_tl.y - margin && world_position.y <= row->bb_br.y + margin;
            // The cheat skips the box test, so it takes the first unfound instance that the loop
            // reaches.
            if (cheat_touch || inside) {
                found(entry, m, *row);
                return true;
            }
        }
        // Only the object of the moment can be found in a speed play.
        if (speed && found_before < entry.count) return false;
    }
    return false;
}

// Reached only from touch_object_detect with a table in hand, which is why services_ is used
// without a test.
void GroupGameController::found(ObjectToFind& entry, int m, const PatchworkObject& row) {
    if (patchwork_split != nullptr) patchwork_split->found_object(row.sprite);
    // The label is anchored at the middle of the box's top edge: corners (2, 4) and (6, 10) give
    // (4, 4).
    if (found_object_label != nullptr) {
        found_object_label->show_found_object({(row.bb_tl.x + row.bb_br.x) * 0.5f, row.bb_tl.y},
                                              eng::Translations::instance().translate(entry.name));
    }
    // Must come before update_gui_list and are_all_objects_found, since both read these flags.
    entry.found_multi[static_cast<std::size_t>(m)] = true;
    // Any find ends the hint, even when another object than the hinted one was tapped.
    if (hint_node != nullptr) hint_node->hide_hint();
    hint_showing = false;
    update_gui_list();
    services_->achievement_set_progress(OBJECTS_FOUND, 1, false);
    // _on_pressed_back reads this counter to decide whether leaving needs a confirmation.
    services_->game_objects_found() += 1;
    if (are_all_objects_found()) {
        if (found_object_audio != nullptr) found_object_audio->play_sound(true);
        services_->jump_to_success(NODE_NAME);
    } else if (found_object_audio != nullptr) {
        found_object_audio->play_sound(false);
    }
}

void GroupGameController::update_gui_list() {
    if (object_list != nullptr) object_list->update_list(objects_to_find);
}

// Points at the first unfound instance in list order. While hint_showing is set, further requests
// do nothing and are not counted; found() and new_patchwork clear it. The use is counted only once
// a row is known, so a request with everything found costs nothing.
void GroupGameController::show_hint() {
    if (hint_showing || services_ == nullptr) return;
    const PatchworkData* data =
        current_patchwork_info ? get_patchwork_data(current_patchwork_info->patchwork_name) : nullptr;
    if (data == nullptr) return;
    for (const ObjectToFind& entry : objects_to_find) {
        for (int m = 0; m < entry.count; ++m) {
            if (entry.found_multi[static_cast<std::size_t>(m)]) continue;
            const PatchworkObject* row = instance_row(*data, entry, m);
            if (row == nullptr) return;
            services_->game_hints_used() += 1;
            if (hint_node != nullptr) hint_node->show_hint(row->bb_tl, row->bb_br);
            hint_showing = true;
            return;
        }
    }
}

// Leaves without asking, unlike the back button, which may confirm first.
void GroupGameController::quit_game() {
    if (services_ != nullptr) services_->jump_to_title(NODE_NAME);
}

void GroupGameController::debug_cheat() { touch_object_detect({0.0f, 0.0f}, true); }

// --- Handlers ----------------------------------------------------------------------------------------------

void GroupGameController::_process(double delta) {
    // The clock stands still while the play is inactive, so neither play time, hint time nor the
    // countdown advances.
    if (!game_active || services_ == nullptr) return;
    services_->game_time_taken() += delta;
    if (hint_showing) services_->game_hint_time() += delta;
    if (!speed_play()) return;
    // Flooring the elapsed time keeps each second on display in full: with 120 seconds, 0.9
    // elapsed shows 120, 119.5 shows 1 and 120.0 shows 0. The label is clamped because a long
    // frame can step past the end. Running out of time leaves through the same jump as finding the
    // last object.
    int remaining = speed_stage_timer_in_seconds - static_cast<int>(std::floor(services_->game_time_taken()));
    if (timer_label != nullptr) timer_label->set_time(std::max(remaining, 0));
    if (remaining <= 0) services_->jump_to_success(NODE_NAME);
}

eng::Task GroupGameController::_on_single_tap_event(eng::Vec2 tap_position) {
    // A tap during the lock is dropped whole: it can neither find an object nor count as a
    // mistake.
    if (single_tap_in_progress || services_ == nullptr) co_return;
    // The hit test needs world coordinates, while the miss marker below is placed at the original
    // screen point. Without a camera the tap is taken as a world position already.
    eng::Vec2 world = camera_main != nullptr ? camera_main->screen_to_world(tap_position) : tap_position;
    if (!touch_object_detect(world)) {
        if (mistake_node != nullptr) mistake_node->show_mistake(tap_position);
        services_->game_mistakes_made() += 1;
    }
    // Hits and misses both start the lock, which limits quick tapping across the picture to one
    // try per TAP_LOCK_SECONDS.
    single_tap_in_progress = true;
    co_await eng::wait(TAP_LOCK_SECONDS);
    single_tap_in_progress = false;
}

void GroupGameController::update_controller_prompts() {
    // Needs both conditions, so this runs whenever either may have changed: at _ready, on a change
    // of activity and on a change of input type.
    bool shown =
        game_active && eng::ControllerIcons::global().last_input_type() != eng::InputType::KEYBOARD_MOUSE;
    for (eng::CanvasItem* prompt : controller_help) show_if(prompt, shown);
}

void GroupGameController::_on_game_active(bool active) {
    // Set before the prompts are updated, because update_controller_prompts reads it.
    game_active = active;
    update_controller_prompts();
    if (!active && hint_node != nullptr) hint_node->hide_hint();
}

void GroupGameController::_on_input_type_changed(eng::InputType) { update_controller_prompts(); }

void GroupGameController::_on_pressed_hint() { show_hint(); }

void GroupGameController::_on_camera_main_hint_event() {
    // The bulb is hidden outside a play; the action must not reach further than the bulb can.
    if (game_active) show_hint();
}

void GroupGameController::_on_pressed_zoom_in() {
    // The sound depends on zoom_with_delta returning true. The services are tested last, so the
    // zoom itself still happens without them.
    if (camera_main != nullptr && camera_main->zoom_with_delta(1.0) && services_ != nullptr) {
        services_->play_sound("swish", 1.0f);
    }
}

void GroupGameController::_on_pressed_zoom_out() {
    if (camera_main != nullptr && camera_main->zoom_with_delta(-1.0) && services_ != nullptr) {
        services_->play_sound("swish", 0.9f);
    }
}

void GroupGameController::_on_pressed_back(bool controller) {
    if (services_ == nullptr) return;
    // A pointer press with nothing found goes straight to the title. One find is enough to ask
    // first, and a controller press asks even at zero finds.
    if (services_->game_objects_found() > 0 || controller) {
        services_->confirm_game_quit(NODE_NAME);
    } else {
        services_->jump_to_title(NODE_NAME);
    }
}

void GroupGameController::_on_pressed_cheat() {
    if (eng::Os::is_debug_build()) debug_cheat();
}

}  // namespace game
