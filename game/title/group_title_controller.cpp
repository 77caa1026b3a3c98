/*
 * Runs the title screen for the flow controller: it places and fades the logo, shows and hides the
 * buttons, swaps the collage and passes button presses back as jumps. The node pointers are filled
 * in from outside and are checked before use, as parts may be absent. set_expansion_set() stores
 * the collage that the background calls later reach through title_background(); until it has done
 * so, they finish without effect. center_logo is shared as well: show_logo() sets it, and
 * place_logo() reads it when the resolution changes.
 */
#include "game/title/group_title_controller.h"

#include <cctype>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/data/scene_library.h"
#include "engine/platform/os.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "game/flow/flow_controller.h"
#include "game/game_arguments.h"
#include "game/resources/expansion_set_resource.h"
#include "game/resources/patchwork_unlock_info_resource.h"
#include "game/services/resolution_monitor.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"
#include "game/title/button_play_vbox.h"
#include "game/title/title_background.h"
#include "game/title/title_node_types.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/margin_container_safe_area.h"

namespace game {

namespace {

// Both are white and differ only in alpha, so a fade between them never tints the logo.
constexpr eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color TRANSPARENT{1.0f, 1.0f, 1.0f, 0.0f};

// Null without a save service, loaded data or a current expansion; both callers take that as no
// progress.
SaveDataExpansion* current_progress() {
    SaveData* save = SaveData::get();
    return save && save->data ? save->data->get_expansion() : nullptr;
}

}  // namespace

GroupTitleController::GroupTitleController() : eng::Node2D(NODE_NAME) {}

GroupTitleController::~GroupTitleController() = default;

// "title_background_sea" gives "titleBackgroundSea". The first letter is lowered, leading and
// doubled underscores vanish, and letters inside a word keep their case.
std::string GroupTitleController::camel_case(const std::string& snake) {
    std::string out;
    bool upper = false;
    for (char c : snake) {
        if (c == '_') {
            upper = !out.empty();
            continue;
        }
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(upper ? std::toupper(u) : (out.empty() ? std::tolower(u) : c));
        upper = false;
    }
    return out;
}

// Centred, the margins play no part. Otherwise margins of 50 and 10 give y = 50 - 400 - 1500 =
// -1850: a top margin moves the logo down, a bottom margin moves it up.
eng::Vec2 GroupTitleController::logo_position(bool centered, int margin_top, int margin_bottom) {
    if (centered) return {0.0f, 0.0f};
    return {0.0f, static_cast<float>(margin_top - margin_bottom * 40.0 - 1500.0)};
}

// The logo is also placed directly here, so that it does not have to wait for a resolution change.
// reset() then leaves only the collage root showing.
void GroupTitleController::_ready() {
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) {
        monitor->resolution_changed.connect(this, [this] { place_logo(); });
    }
    place_logo();
    reset();
}

// Once hide_group() has run, the group is no longer visible in the tree and the request is ignored
// here.
void GroupTitleController::_notification(int what) {
    // The system's back request leaves the game from the title and from every screen opened over it.
    if (what == eng::NOTIFICATION_WM_GO_BACK_REQUEST && is_visible_in_tree()) {
        if (eng::SceneTree* t = tree()) t->quit();
    }
}

// Moves the logo at once, without a tween, to the resting place last chosen by show_logo().
// Without a flow controller or a SafeArea both margins count as 0.
void GroupTitleController::place_logo() {
    if (logo == nullptr) return;
    FlowController* flow = FlowController::get();
    auto* safe = flow ? dynamic_cast<SafeArea*>(flow->safe_area.get()) : nullptr;
    logo->set_position(
        logo_position(center_logo, safe ? safe->margin_top() : 0, safe ? safe->margin_bottom() : 0));
}

// --- Expansion ------------------------------------------------------------------------------------------

void GroupTitleController::set_expansion_set(const ExpansionSetResource& set) {
    const std::string scene_name = "title_background_" + set.id;
    const std::string node_name = camel_case(scene_name);
    if (title_background_root == nullptr) return;
    if (title_background_root->child_count() > 0) {
        eng::Node* first = title_background_root->child(0);
        // The wanted collage is already up: it keeps its current state, and the logo is left as it
        // is too.
        if (first->name() == node_name) return;
        first->queue_free();
    }
    // Has to come before instantiate(), which builds the scene from these node types.
    register_title_node_types();
    const std::string path = "data/" + set.id + "/" + scene_name;
    std::unique_ptr<eng::Node> instance = eng::SceneLibrary::instantiate(path);
    auto* collage = dynamic_cast<TitleBackground*>(instance.get());
    if (collage == nullptr) {
        eng::logf("GroupTitle: {} holds no title collage; the title shows none", path);
    } else {
        // The name is what the next call compares with; without it, asking for the same set again
        // would rebuild the collage.
        collage->set_name(node_name);
        // Ownership passes to the root here; collage still points to the same node, now kept by
        // the tree.
        title_background_root->add_child(std::move(instance));
        title_background_ = collage;
    }
    SaveData* save = SaveData::get();
    // The logo follows the expansion current in the save; the given set's id only stands in when
    // there is no save data.
    const std::string expansion = save && save->data ? save->data->current_expansion() : set.id;
    if (logo) logo->set_texture(eng::TextureCache::load("assets/ui/logo_" + expansion + ".png"));
}

// --- Group ----------------------------------------------------------------------------------------------

void GroupTitleController::show_group() {
    // Shows the group and its interface layer but no button; those wait for show_buttons().
    show();
    if (ui) ui->show();
}

void GroupTitleController::hide_group() {
    if (ui) ui->hide();
    hide();
}

// Back to a bare title: the collage root visible, the logo, the listed buttons and the interface
// layer hidden.
void GroupTitleController::reset() {
    if (logo) logo->hide();
    if (title_background_root) title_background_root->show();
    for (eng::BaseButton* button : {button_quit, button_play, button_options, button_achievements,
                                    button_language, button_replay_puzzle}) {
        if (button) button->hide();
    }
    if (ui) ui->hide();
}

eng::Task GroupTitleController::show_logo(bool centered) {
    // Stored before the null check and the tween, so that a later place_logo() uses the same
    // resting place.
    center_logo = centered;
    if (logo == nullptr) co_return;
    FlowController* flow = FlowController::get();
    auto* safe = flow ? dynamic_cast<SafeArea*>(flow->safe_area.get()) : nullptr;
    const eng::Vec2 target =
        logo_position(centered, safe ? safe->margin_top() : 0, safe ? safe->margin_bottom() : 0);
    eng::Sprite* sprite = logo;
    // A hidden logo starts from clear. A visible one starts from its present colour and place, so
    // it glides from the centre to the top or back.
    if (!sprite->is_visible()) {
        sprite->set_modulate(TRANSPARENT);
        sprite->show();
    }
    auto tween = create_tween();
    // Colour and position run side by side; one after the other they would take twice
    // LOGO_SHOW_SECONDS.
    tween->set_parallel(true);
    tween->set_trans(eng::Trans::SINE);
    tween->set_ease(eng::Ease::IN_OUT);
    tween->tween_property<eng::Color>([sprite] { return sprite->modulate(); },
                                      [sprite](const eng::Color& c) { sprite->set_modulate(c); }, OPAQUE,
                                      LOGO_SHOW_SECONDS);
    tween->tween_property<eng::Vec2>([sprite] { return sprite->position(); },
                                     [sprite](const eng::Vec2& p) { sprite->set_position(p); }, target,
                                     LOGO_SHOW_SECONDS);
    co_await tween->finished;
}

eng::Task GroupTitleController::hide_logo() {
    if (logo == nullptr) co_return;
    eng::Sprite* sprite = logo;
    // A second call in a row ends at once: the first left the logo clear and hidden, so there is
    // no fade to wait for.
    if (sprite->modulate().a == 0.0f && !sprite->is_visible()) co_return;
    sprite->show();
    auto tween = create_tween();
    tween
        ->tween_property<eng::Color>([sprite] { return sprite->modulate(); },
                                     [sprite](const eng::Color& c) { sprite->set_modulate(c); }, TRANSPARENT,
                                     LOGO_HIDE_SECONDS)
        .set_trans(eng::Trans::LINEAR);
    co_await tween->finished;
    sprite->hide();
}

// --- Buttons --------------------------------------------------------------------------------------------

bool GroupTitleController::replay_unlocked() const {
    SaveDataExpansion* progress = current_progress();
    return progress && !progress->puzzles_unlocked.empty();
}

void GroupTitleController::show_buttons() {
    if (ui) ui->show();
    FlowController* flow = FlowController::get();
    if (button_quit) {
        const bool capture = is_capture_run();
        // Quit needs a PC build and is kept out of capture runs.
        button_quit->set_visible(eng::Os::has_feature("pc") && !capture);
    }
    if (button_play) button_play->show();
    if (button_options) button_options->show();
    if (button_language) button_language->show();
    // A menu's button shows once its screen is part of the game.
    auto show_if = [](eng::BaseButton* button, const eng::Ref<eng::Node>& group) {
        // Sets the visibility both ways, so a button shown earlier is hidden again if its screen
        // is gone.
        if (button) button->set_visible(static_cast<bool>(group));
    };
    if (flow) {
        show_if(button_achievements, flow->group_achievements);
    }
    if (button_expansion && StaticScripts::supported_expansions().size() > 1) button_expansion->show();
    if (button_replay_puzzle && replay_unlocked()) button_replay_puzzle->show();
    // Refreshed at each showing, so progress made since the last one is counted and the button is
    // resized to the new text.
    if (button_play_vbox) button_play_vbox->update_text();
    // show() above changes only the button's own flag; this check also needs the group and the
    // interface layer to be visible before focus is taken.
    if (button_play && button_play->is_visible_in_tree()) button_play->grab_focus();
}

void GroupTitleController::hide_buttons() {
    for (eng::BaseButton* button :
         {button_quit, button_play, button_options, button_achievements, button_language})
        ButtonMinimum::hide_button(button);
    // Uses the same condition as show_buttons(), so a replay button that was never unlocked is
    // left alone.
    if (replay_unlocked()) ButtonMinimum::hide_button(button_replay_puzzle);
    if (ui) ui->hide();
}

void GroupTitleController::update_button_play_text() {
    if (button_play_vbox) button_play_vbox->update_text();
}

// --- Collage facade -------------------------------------------------------------------------------------

eng::Task GroupTitleController::change_background_color(eng::Color color, double seconds) {
    // The collage is looked up after the wait, so one swapped in meanwhile gets the colour and a
    // removed one is not touched.
    if (seconds > 0) co_await eng::wait(seconds);
    if (TitleBackground* collage = title_background()) collage->set_title_background_color(color);
}

eng::Task GroupTitleController::slide_to_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry,
                                                   double seconds) {
    TitleBackground* collage = title_background();
    // With no collage or no entry this ends at once and does not take up the given seconds. The
    // entry is held by value, so it lives until the slide is over.
    if (collage == nullptr || !entry) co_return;
    co_await collage->slide_to(entry->patchwork_name, seconds);
}

eng::Task GroupTitleController::no_patchwork(double seconds) {
    TitleBackground* collage = title_background();
    if (collage == nullptr) co_return;
    co_await collage->slide_back(seconds);
}

void GroupTitleController::rotate_start() {
    if (TitleBackground* collage = title_background()) collage->rotate_start();
}

void GroupTitleController::rotate_stop(double seconds) {
    if (TitleBackground* collage = title_background()) collage->rotate_stop(seconds);
}

// Takes the fade as a member pointer, so the null check stands in one place for all the fades
// below. A missing collage ends the task at once, without waiting.
eng::Task GroupTitleController::collage_fade(eng::Task (TitleBackground::*fade)(double), double seconds) {
    TitleBackground* collage = title_background();
    if (collage == nullptr) co_return;
    co_await (collage->*fade)(seconds);
}

// Not a coroutine itself: it hands collage_fade()'s task straight to the caller, as the other
// fades do. A fade passed this way must take one double and return a Task.
eng::Task GroupTitleController::show_title_background(double seconds) {
    return collage_fade(&TitleBackground::show_title_background, seconds);
}

eng::Task GroupTitleController::hide_title_background(double seconds) {
    return collage_fade(&TitleBackground::hide_title_background, seconds);
}

eng::Task GroupTitleController::show_then_hide_title_background(double seconds) {
    return collage_fade(&TitleBackground::show_then_hide_title_background, seconds);
}

eng::Task GroupTitleController::dim_title_background(double seconds) {
    return collage_fade(&TitleBackground::dim_title_background, seconds);
}

eng::Task GroupTitleController::dim_title_background_from_clear(double seconds) {
    return collage_fade(&TitleBackground::dim_title_background_from_clear, seconds);
}

eng::Task GroupTitleController::undim_title_background(double seconds) {
    return collage_fade(&TitleBackground::undim_title_background, seconds);
}

eng::Task GroupTitleController::show_title_object(double seconds) {
    return collage_fade(&TitleBackground::show_title_object, seconds);
}

eng::Task GroupTitleController::hide_title_object(double seconds) {
    return collage_fade(&TitleBackground::hide_title_object, seconds);
}

// --- Handlers -------------------------------------------------------------------------------------------

void GroupTitleController::_on_pressed_play() {
    FlowController* flow = FlowController::get();
    SaveDataExpansion* progress = current_progress();
    if (flow == nullptr || progress == nullptr) return;
    const auto next = flow->get_next_patchwork_to_unlock();
    // A puzzle comes first when it can be paid for: if the next patchwork costs 5 pieces, 4 lead
    // to a normal game and 5 to the puzzle. With no patchwork left it is a normal game too.
    if (!next || progress->puzzle_pieces < next->puzzle_pieces) {
        flow->jump_to_game(NODE_NAME);
    } else {
        flow->jump_to_puzzle_game(NODE_NAME);
    }
}

// NODE_NAME, which also names this node in the constructor, goes along with every jump from the
// title.
void GroupTitleController::_on_pressed_options() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_options(NODE_NAME);
}

void GroupTitleController::_on_pressed_achievements() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_achievements(NODE_NAME);
}

void GroupTitleController::_on_pressed_language() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_language(NODE_NAME);
}

void GroupTitleController::_on_pressed_replay_puzzle() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_puzzle_game_select(NODE_NAME);
}

// A controller press without a flow controller does nothing; it does not fall through to the
// direct quit, which belongs to the mouse.
void GroupTitleController::_on_pressed_quit(bool controller) {
    if (controller) {
        if (FlowController* flow = FlowController::get()) flow->confirm_app_quit();
    } else if (eng::SceneTree* t = tree()) {
        t->quit();
    }
}

}  // namespace game
