/*
 * Plays achievement pop-ups one after another. pop_achievement() only queues an id; _process()
 * looks at the queue each frame and, while ready_to_show is true, starts the show_achievement()
 * coroutine for the next id with a table entry. The coroutine clears the flag at its start and
 * sets it again at its end, which keeps two pop-ups from sharing the one icon. A pop-up takes 1.8
 * + 3 + 1 = 5.8 seconds, so three queued at once need over 17.
 */
#include "game/menus/group_achievement_pop_controller.h"

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/os.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/texture_rect.h"
#include "game/services/save_data.h"
#include "game/widgets/widget_services.h"

namespace game {

namespace {
constexpr eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color TRANSPARENT{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

GroupAchievementPopController::GroupAchievementPopController() : eng::Control(NODE_NAME) {
    // Shown over every screen, it never takes a tap from them.
    set_mouse_filter(MouseFilter::IGNORE);
}

GroupAchievementPopController::~GroupAchievementPopController() = default;

void GroupAchievementPopController::_ready() {
    if (achievement_texture) achievement_texture->hide();
    if (achievement_particle) {
        // Stops and hides the burst, so nothing shows before the first pop-up.
        achievement_particle->set_emitting(false);
        achievement_particle->hide();
    }
    if (test_button && !eng::Os::is_debug_build()) {
        // queue_free() removes the button later, so the pointer is cleared at once and nothing can
        // reach the button through it.
        test_button->queue_free();
        test_button = nullptr;
    }
}

// Can be called while a pop-up runs; the id waits its turn. Duplicates are not merged, so an id
// queued twice is shown twice.
void GroupAchievementPopController::pop_achievement(const std::string& achievement_id) {
    achievement_queue.push_back(achievement_id);
}

void GroupAchievementPopController::_on_pressed_test() { pop_achievement(TEST_ACHIEVEMENT_ID); }

void GroupAchievementPopController::_process(double) {
    if (!ready_to_show || achievement_queue.empty()) return;
    std::shared_ptr<eng::Texture> texture;
    // When no queued id is known, the queue ends up empty and the flag stays true, so the next
    // valid id can start at once.
    if (take_next(texture)) show_achievement(std::move(texture));
}

bool GroupAchievementPopController::take_next(std::shared_ptr<eng::Texture>& texture) {
    SaveData* save = SaveData::get();
    while (!achievement_queue.empty()) {
        // Copied before pop_front(), which destroys the string in the queue; the log line below
        // still needs it.
        const std::string id = achievement_queue.front();
        achievement_queue.pop_front();
        // An id left from another expansion's table, or never in one, has no icon to show.
        const AchievementInfoResource* info =
            save && save->data ? save->data->get_achievement_info(id) : nullptr;
        if (info == nullptr) {
            eng::logf("GroupAchievementPop: the current table has no achievement '{}'; it is not shown", id);
            continue;
        }
        texture = eng::TextureCache::load(info->texture);
        return true;
    }
    return false;
}

void GroupAchievementPopController::set_spin(float p) {
    if (achievement_texture == nullptr) return;
    // The pivot is taken from the current size at each step, so the icon turns about its centre
    // even if the layout resizes it.
    achievement_texture->set_pivot_offset(achievement_texture->size() * 0.5f);
    // At p = 0 the angle is -1620 degrees and the scale 0; at 0.5 they are -810 and half size; at
    // 1 the icon is upright and full size.
    achievement_texture->set_rotation(glm::radians(SPIN_DEGREES * (1.0f - p)));
    achievement_texture->set_scale(eng::Vec2(p));
}

eng::Task GroupAchievementPopController::show_achievement(std::shared_ptr<eng::Texture> texture) {
    // Must come before the first co_await: _process() runs on during the waits and would start the
    // next id over this one.
    ready_to_show = false;
    if (achievement_texture) {
        achievement_texture->show();
        achievement_texture->set_texture(std::move(texture));
        // The previous fade left the icon at alpha 0, so it has to be made opaque again.
        achievement_texture->set_modulate(OPAQUE);
    }
    if (achievement_particle) achievement_particle->show();
    // Shrinks the icon to nothing before the tween's first step, so it does not flash up at full
    // size.
    set_spin(0.0f);
    WidgetServices::get().play_sound("spin");

    auto spin = create_tween();
    spin->tween_method<float>([this](const float& p) { set_spin(p); }, 0.0f, 1.0f, SPIN_SECONDS)
        .set_trans(eng::Trans::QUAD)
        .set_ease(eng::Ease::OUT);
    co_await spin->finished;
    // Sets the exact end pose, whatever value the last tween step delivered.
    set_spin(1.0f);

    WidgetServices::get().play_sound("crash");
    if (achievement_particle) {
        // The burst is started afresh for each pop-up, since the scene sets it to one-shot.
        achievement_particle->restart();
        achievement_particle->set_emitting(true);
    }
    // A one-shot timer: it counts on while the game is paused.
    co_await eng::wait(HOLD_SECONDS);

    auto fade = create_tween();
    fade->tween_property<eng::Color>(
            [this] { return achievement_texture ? achievement_texture->modulate() : TRANSPARENT; },
            [this](const eng::Color& c) {
                // Checked on each step, not once, because the lambda reads the member anew every
                // time it runs.
                if (achievement_texture) achievement_texture->set_modulate(c);
            },
            TRANSPARENT, FADE_SECONDS)
        .set_trans(eng::Trans::LINEAR);
    co_await fade->finished;

    if (achievement_particle) {
        achievement_particle->set_emitting(false);
        achievement_particle->hide();
    }
    if (achievement_texture) achievement_texture->hide();
    // Comes last, after icon and burst are hidden, so the next pop-up starts from a clean state.
    ready_to_show = true;
}

}  // namespace game
