/*
 * Builds the achievement pop-up's widgets: an icon in the top right corner with a particle burst
 * at its centre, and a debug button below. It only lays them out and stores the pointers; the
 * controller hides, animates and replays them. The controller owns the whole tree, which is
 * returned to the caller.
 */
#include "game/menus/group_achievement_pop_scene.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/menus/group_achievement_pop_controller.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/particle_scale.h"

namespace game {

std::unique_ptr<GroupAchievementPopController> GroupAchievementPopScene::build() {
    using eng::Control;
    auto pop = std::make_unique<GroupAchievementPopController>();
    GroupAchievementPopController* p = pop.get();
    p->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);

    // Icon and burst are siblings under this holder, so the spin's turning and scaling of the icon
    // does not reach the burst.
    auto* holder = p->add<Control>("IconHolder");
    holder->set_mouse_filter(Control::MouseFilter::IGNORE);
    holder->set_anchors_preset(Control::Preset::TOP_RIGHT);
    // Offsets count from the top right corner, so the horizontal ones are negative. Left and right
    // differ by ICON_SIZE, as do top and bottom, which makes the holder a square MARGIN away from
    // both edges.
    holder->set_offset(eng::SIDE_LEFT, -ICON_SIZE - MARGIN);
    holder->set_offset(eng::SIDE_RIGHT, -MARGIN);
    holder->set_offset(eng::SIDE_TOP, MARGIN);
    holder->set_offset(eng::SIDE_BOTTOM, MARGIN + ICON_SIZE);
    auto* icon = holder->add<eng::TextureRect>("AchievementTexture");
    icon->set_expand(true);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
    icon->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    icon->set_mouse_filter(Control::MouseFilter::IGNORE);
    p->achievement_texture = icon;

    auto* burst = holder->add<ParticleScale>("AchievementParticle", 36, 1.2);
    // Half the icon's size on both axes is the holder's centre, the point the icon spins about.
    burst->set_position(eng::Vec2(ICON_SIZE * 0.5f));
    burst->set_texture(eng::TextureCache::load("assets/ui/sparkle.png"));
    burst->set_one_shot(true);
    eng::ParticleSettings& s = burst->settings();
    s.explosiveness = 1.0f;
    s.direction = {0.0f, -1.0f};
    s.spread = 3.14159f;
    s.gravity = {0.0f, 320.0f};
    s.initial_velocity = {180.0f, 420.0f};
    s.scale = {0.4f, 1.1f};
    s.emission_extents = eng::Vec2(ICON_SIZE * 0.3f);
    s.color = eng::Color(1.0f, 0.82f, 0.3f, 1.0f);
    // The end colour has alpha 0, so the particles fade out instead of vanishing.
    s.color_end = eng::Color(1.0f, 1.0f, 1.0f, 0.0f);
    p->achievement_particle = burst;

    // A debug tool: it pops an achievement of the table at once.
    auto* test = p->add<eng::Button>("TestButton", "Pop");
    // Focus is turned off here and in the settings below, so controller navigation does not land
    // on a debug tool.
    test->set_focus_mode(Control::FocusMode::NONE);
    ButtonMinimum::Settings settings;
    settings.allow_focus = false;
    ButtonMinimum::attach(*test, settings)->connect_pressed(p, [p] { p->_on_pressed_test(); });
    test->set_anchors_preset(Control::Preset::TOP_RIGHT);
    // Only the right and top offsets are set: a wider caption extends to the left and a taller one
    // downwards, so the button stays inside the margin.
    test->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::END);
    test->set_offset(eng::SIDE_RIGHT, -MARGIN);
    // One MARGIN below the holder, whose bottom edge lies at MARGIN + ICON_SIZE.
    test->set_offset(eng::SIDE_TOP, MARGIN * 2 + ICON_SIZE);
    // The controller needs this pointer to remove the button in builds that are not debug builds.
    p->test_button = test;
    return pop;
}

}  // namespace game
