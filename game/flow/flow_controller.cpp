/*
 * Connects the screens under GameScene with the expansion records, the save data and the screen
 * jumps, and offers them to the rest of the game through one shared instance. _ready() looks up
 * the nodes once and loads the records; later calls cast a node to the protocol they need and skip
 * it if it is absent. Jump requests are passed on to jumps_, which has to be installed first.
 * Choosing a patchwork combines the save's unlocked names with the unlock order of its current
 * expansion.
 */
#include "game/flow/flow_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "game/flow/achievement_pop_group_protocol.h"
#include "game/flow/achievements_group_protocol.h"
#include "game/flow/back_request_route.h"
#include "game/flow/flash_screen_protocol.h"
#include "game/flow/game_active_listener.h"
#include "game/flow/patchwork_draw.h"
#include "game/flow/puzzle_count_group_protocol.h"
#include "game/flow/title_group_protocol.h"
#include "game/play/camera_main.h"
#include "game/resources/patchwork_unlock_order_validator.h"
#include "game/services/audio_manager.h"
#include "game/services/language_switch.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"

namespace game {

namespace {

// The controller that entered the tree last, or null. It does not own the object, so both leaving
// the tree and destruction clear it.
FlowController* instance = nullptr;

// Accepts a null order, so a caller needs just one check on the returned entry.
std::shared_ptr<PatchworkUnlockInfoResource> find_entry(const PatchworkUnlockOrderResource* order,
                                                        std::string_view name) {
    return order ? order->find(name) : nullptr;
}

}  // namespace

FlowController::FlowController() : eng::Node("FlowController") {}

FlowController::~FlowController() {
    // Compared first, because another controller may have entered the tree since; clearing blindly
    // would unpublish that one.
    if (instance == this) instance = nullptr;
}

FlowController* FlowController::get() { return instance; }

void FlowController::_enter_tree() { instance = this; }

void FlowController::_exit_tree() {
    // The route's function refers to this controller, so it goes before the controller leaves.
    BackRequestRoute::remove(*this);
    if (instance == this) instance = nullptr;
}

// The order matters: the camera hooks and the game_active connections use the nodes found in the
// first step, and the validation reads the records loaded before it.
void FlowController::_ready() {
    resolve_scene_references();
    lend_services_to_camera();
    load_expansion_records();
    LanguageSwitch::set_language(eng::Translations::instance().locale());
    // After the language: the check of object names asks for their translations.
    validate_expansion_records();
    connect_game_active();
    BackRequestRoute::install(*this);
}

void FlowController::resolve_scene_references() {
    eng::SceneTree* scene_tree = tree();
    eng::Node* scene = scene_tree ? scene_tree->root()->find("GameScene") : nullptr;
    game_scene = scene;
    if (scene == nullptr) {
        eng::log("FlowController: no GameScene in the tree; the screen groups stay unset");
        return;
    }
    // A name that is not found gives null, and the reference stays unset; users of these
    // references test for that.
    auto child = [scene](std::string_view name) { return scene->find(name); };
    group_success = child("GroupSuccess");
    group_game = child("GroupGame");
    group_title = child("GroupTitle");
    group_options = child("GroupOptions");
    group_language = child("GroupLanguage");
    group_credits = child("GroupCredits");
    group_achievements = child("GroupAchievements");
    group_puzzle_count = child("GroupPuzzleCount");
    group_puzzle_game = child("GroupPuzzleGame");
    group_puzzle_select = child("GroupPuzzleSelect");
    group_confirm = child("GroupConfirm");
    group_achievement_pop = child("GroupAchievementPop");
    camera_main = child("CameraMain");
    flash_screen = child("FlashScreen");
    // Every screen's interface has a "SafeArea"; the overlay's is the one that holds the piece counter.
    eng::Node* overlay = group_puzzle_count ? group_puzzle_count->parent() : nullptr;
    // The parent is accepted only under this name, so a counter placed elsewhere leaves safe_area
    // null and not pointing at an unrelated node.
    safe_area = overlay != nullptr && overlay->name() == "SafeArea" ? overlay : nullptr;
}

// An id whose record does not load gets no entry in that dictionary, so a later lookup returns
// null. The two records are independent: one may be present without the other.
void FlowController::load_expansion_records() {
    for (const std::string& id : StaticScripts::supported_expansions()) {
        if (auto order = PatchworkUnlockOrderResource::load(id))
            dictionary_expansion_patchwork_unlock_order[id] = order;
        if (auto set = ExpansionSetResource::load(id)) dictionary_expansion_set[id] = set;
    }
}

void FlowController::validate_expansion_records() const {
    // A fault is named and the game goes on: each reader of the records guards against what it needs.
    for (const std::string& id : StaticScripts::supported_expansions()) {
        // A new validator for each expansion; records that did not load are handed over as null.
        PatchworkUnlockOrderValidator validator;
        validator.validate(id, get_patchwork_unlock_order(id), find_set(id));
    }
}

// Returns a plain pointer into the dictionary's shared record, so it is good only while that entry
// stays in place.
const ExpansionSetResource* FlowController::find_set(std::string_view expansion_id) const {
    auto found = dictionary_expansion_set.find(expansion_id);
    return found == dictionary_expansion_set.end() ? nullptr : found->second.get();
}

void FlowController::connect_game_active() {
    // The camera first, then the play group.
    for (const eng::Ref<eng::Node>* ref : {&camera_main, &group_game}) {
        eng::Node* node = ref->get();
        // An unset reference fails both casts and is passed over. The node is given to connect()
        // along with the function, which holds a plain pointer to the same object.
        if (auto* camera = dynamic_cast<CameraMain*>(node)) {
            game_active.connect(node, [camera](bool active) { camera->_on_game_active(active); });
        } else if (auto* listener = dynamic_cast<GameActiveListener*>(node)) {
            game_active.connect(node, [listener](bool active) { listener->_on_game_active(active); });
        }
    }
}

void FlowController::lend_services_to_camera() {
    auto* camera = dynamic_cast<CameraMain*>(camera_main.get());
    if (camera == nullptr) return;
    // Looked up at each call: the services may start after the camera is found.
    CameraMainHooks hooks;
    hooks.play_sound = [](std::string_view key, float pitch) {
        if (AudioManager* audio = AudioManager::get()) audio->play(std::string(key), pitch);
    };
    hooks.large_text = [] {
        SaveData* save = SaveData::get();
        // Without a save service or record the camera is told that large text is off.
        return save != nullptr && save->data && save->data->large_text();
    };
    camera->set_hooks(std::move(hooks));
}

// Returns null for an unknown expansion and logs nothing; current_patchwork_unlock_order() does
// the logging for the current one.
const PatchworkUnlockOrderResource* FlowController::get_patchwork_unlock_order(
    std::string_view expansion_id) const {
    auto found = dictionary_expansion_patchwork_unlock_order.find(expansion_id);
    return found == dictionary_expansion_patchwork_unlock_order.end() ? nullptr : found->second.get();
}

// Goes by the expansion named in the save record, not by current_expansion_set, so the two can
// differ until both have been set.
const PatchworkUnlockOrderResource* FlowController::current_patchwork_unlock_order() const {
    SaveData* save = SaveData::get();
    if (save == nullptr || !save->data) {
        eng::log("FlowController: no save record yet, so no current unlock order");
        return nullptr;
    }
    const std::string& expansion = save->data->current_expansion();
    const PatchworkUnlockOrderResource* order = get_patchwork_unlock_order(expansion);
    if (order == nullptr)
        eng::logf("FlowController: no unlock order for the current expansion '{}'", expansion);
    return order;
}

// Walks the unlock order and returns the first entry the save does not list as unlocked: for A, B,
// C with A and C unlocked, that is B. Null means either that everything is unlocked or that the
// order or the progress is unavailable, so a caller cannot tell these apart by the result.
std::shared_ptr<PatchworkUnlockInfoResource> FlowController::get_next_patchwork_to_unlock() const {
    const PatchworkUnlockOrderResource* order = current_patchwork_unlock_order();
    SaveData* save = SaveData::get();
    SaveDataExpansion* progress = order && save && save->data ? save->data->get_expansion() : nullptr;
    if (progress == nullptr) return nullptr;
    for (const auto& entry : order->patchwork_unlock_order) {
        // Null entries in the order are stepped over.
        if (entry && !progress->is_unlocked(entry->patchwork_name)) return entry;
    }
    return nullptr;
}

// Switches the screens to another expansion and ends on the title. An unknown id clears
// current_expansion_set but leaves the title with the set it had. The method itself does not write
// the save's current expansion, which the unlock order lookup reads.
void FlowController::set_expansion(const std::string& expansion) {
    auto found = dictionary_expansion_set.find(expansion);
    current_expansion_set = found == dictionary_expansion_set.end() ? nullptr : found->second;
    if (!current_expansion_set) eng::logf("FlowController: no expansion set for '{}'", expansion);
    if (auto* title = as<TitleGroupProtocol>(group_title); title && current_expansion_set) {
        title->set_expansion_set(*current_expansion_set);
    }
    if (auto* achievements = as<AchievementsGroupProtocol>(group_achievements))
        achievements->switched_expansion();
    if (auto* counter = as<PuzzleCountGroupProtocol>(group_puzzle_count)) counter->hide_group();
    // Last, so the title has its new set and the counter is hidden before the jump starts. The
    // returned task is not awaited.
    jump_to_title("init");
}

void FlowController::set_initial_language(const std::string& language_code) {
    LanguageSwitch::set_language(language_code);
}

void FlowController::flash() {
    // The task is not awaited, so the caller goes on while the flash fades.
    if (auto* screen = as<FlashScreenProtocol>(flash_screen)) screen->flash();
}

// Sets the current patchwork, then picks a background from its colors. An empty name draws among
// the unlocked patchworks; a given name is looked up directly, with no check that it is unlocked.
// A failed draw keeps the previous patchwork, whereas a given name that is not found leaves
// current_patchwork_info null.
bool FlowController::select_new_patchwork_and_background_color(const std::string& in_name) {
    const PatchworkUnlockOrderResource* order = current_patchwork_unlock_order();
    if (in_name.empty()) {
        SaveData* save = SaveData::get();
        SaveDataExpansion* progress = save && save->data ? save->data->get_expansion() : nullptr;
        if (progress == nullptr) return false;
        // The name is copied and passed to the draw so that the patchwork now showing can be left
        // out; it is empty before the first selection.
        const std::string current = current_patchwork_info ? current_patchwork_info->patchwork_name : "";
        const int index =
            PatchworkDraw::draw(progress->patchworks_unlocked, current, eng::RandomSource::global().randi());
        // Must be tested before the index is used on patchworks_unlocked below.
        if (index < 0) {
            eng::logf(
                "select_new_patchwork_and_background_color: no unlocked patchwork can be played besides '{}'",
                current);
            return false;
        }
        const std::string& name = progress->patchworks_unlocked[index];
        // Unlocked names come from the save and entries from the unlock order, so a saved name may
        // have no entry.
        auto entry = find_entry(order, name);
        if (!entry) {
            eng::log("***MAJOR ERROR - new_patchwork_name '" + name +
                     "' in NOT in the current expansion's patchwork_unlock_order.");
            return false;
        }
        current_patchwork_info = entry;
    } else {
        current_patchwork_info = find_entry(order, in_name);
    }

    // Only a given name can get here with null, as the draw returns early on each of its failures.
    if (!current_patchwork_info) {
        eng::log("select_new_patchwork_and_background_color has failed. in_name=" + in_name);
        return false;
    }
    const auto& colors = current_patchwork_info->colors;
    // An empty list would make the modulo below divide by zero. The patchwork has been chosen all
    // the same, so the result is true and the previous colour stays.
    if (colors.empty()) {
        eng::logf("select_new_patchwork_and_background_color: patchwork '{}' has no colors; the colour stays",
                  current_patchwork_info->patchwork_name);
        return true;
    }
    // The remainder keeps the index in range: a draw of 10 with 4 colors picks index 2.
    current_patchwork_bg_color = colors[eng::RandomSource::global().randi() % colors.size()];
    return true;
}

void FlowController::pop_achievement(const std::string& achievement_id) {
    if (auto* pop = as<AchievementPopGroupProtocol>(group_achievement_pop))
        pop->pop_achievement(achievement_id);
}

// Refreshes the views whose text depends on the save: the piece counter, the play button and the
// achievements list. It moves no save data itself, so the new values have to be in place before
// the call. The flash is started first and runs on while the texts change.
void FlowController::cloud_save_sync() {
    flash();
    if (auto* counter = as<PuzzleCountGroupProtocol>(group_puzzle_count)) counter->update_puzzle_count();
    if (auto* title = as<TitleGroupProtocol>(group_title)) title->update_button_play_text();
    if (auto* achievements = as<AchievementsGroupProtocol>(group_achievements))
        achievements->update_achievements();
}

// True means the caller must stop, because jumps_ is null; the operation's name goes into the log
// to show which request came too early.
bool FlowController::missing_jumps(std::string_view operation) const {
    if (jumps_) return false;
    eng::logf("FlowController: {} asked before the screen flow is installed", operation);
    return true;
}

// The pattern for the jumps below: without installed jumps the request is logged and a
// default-constructed Task comes back, with no screen change. Otherwise the task of the installed
// jump is returned, so the caller may await it. Strings are taken by value and moved on, so no
// reference to the caller's own string is kept here.
eng::Task FlowController::jump_to_title(std::string caller) {
    if (missing_jumps("jump_to_title")) return {};
    return jumps_->jump_to_title(std::move(caller));
}

eng::Task FlowController::jump_to_game(std::string caller, std::string patchwork_name) {
    if (missing_jumps("jump_to_game")) return {};
    return jumps_->jump_to_game(std::move(caller), std::move(patchwork_name));
}

eng::Task FlowController::jump_to_success(std::string caller) {
    if (missing_jumps("jump_to_success")) return {};
    return jumps_->jump_to_success(std::move(caller));
}

eng::Task FlowController::jump_to_options(std::string caller) {
    if (missing_jumps("jump_to_options")) return {};
    return jumps_->jump_to_options(std::move(caller));
}

eng::Task FlowController::jump_to_credits(std::string caller) {
    if (missing_jumps("jump_to_credits")) return {};
    return jumps_->jump_to_credits(std::move(caller));
}

eng::Task FlowController::jump_to_achievements(std::string caller) {
    if (missing_jumps("jump_to_achievements")) return {};
    return jumps_->jump_to_achievements(std::move(caller));
}

eng::Task FlowController::jump_to_language(std::string caller) {
    if (missing_jumps("jump_to_language")) return {};
    return jumps_->jump_to_language(std::move(caller));
}

// The name and the piece count are passed on as they are; neither is checked against the records
// here.
eng::Task FlowController::jump_to_puzzle_game(std::string caller, std::string patchwork_name, int pieces) {
    if (missing_jumps("jump_to_puzzle_game")) return {};
    return jumps_->jump_to_puzzle_game(std::move(caller), std::move(patchwork_name), pieces);
}

eng::Task FlowController::jump_to_puzzle_game_select(std::string caller) {
    if (missing_jumps("jump_to_puzzle_game_select")) return {};
    return jumps_->jump_to_puzzle_game_select(std::move(caller));
}

// Returns no task, so a caller has nothing to await; a request before the jumps are installed ends
// with the log line.
void FlowController::final_puzzle_just_solved() {
    if (!missing_jumps("final_puzzle_just_solved")) jumps_->final_puzzle_just_solved();
}

void FlowController::confirm_app_quit() {
    if (!missing_jumps("confirm_app_quit")) jumps_->confirm_app_quit();
}

void FlowController::confirm_game_quit(std::string group_name) {
    if (!missing_jumps("confirm_game_quit")) jumps_->confirm_game_quit(std::move(group_name));
}

}  // namespace game
