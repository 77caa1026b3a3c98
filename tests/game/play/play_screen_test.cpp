// Frames of a play of the generated owl patchwork through the play camera: the opening view with the
// object list, a hint's spotlight, a find with its label and falling copy, and a speed play with its
// countdown and the controller prompts. Frames go to build/screens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/input/controller_icons.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/image.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/shader_material.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/theme.h"
#include "game/play/camera_main.h"
#include "game/play/found_object_label.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/play/hint.h"
#include "game/play/main_camera_view.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/play/patchwork_split.h"
#include "game/play/spotlight.h"
#include "game/services/resolution_monitor.h"
#include "game/widgets/timer_label.h"
#include "tests/game/play/play_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

// Sets up a window, the interface and a tree with the play camera and group, all served by fake
// services, and draws chosen moments of a play into images. No flow controller exists here, so
// start makes its calls in order: choose the patchwork, load, show, then tell camera and group
// that the game is active. Tests advance time with step and run, take pictures with frame, and
// check both the nodes' state and the pixels. Much of the set-up is process-wide, such as the
// locale, the interface and the caches, which is why TearDown puts several of these back.
class PlayScreen : public testing::Test {
  protected:
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::InputMap::global().load_default_actions();
        eng::Translations::instance().load(PATCHWORK_TEST_CONTENT_DIR);
        eng::Translations::instance().set_locale("en");
        eng::ProjectSettings::load_content();
        ASSERT_TRUE(screen_.ok());
        display_ = &screen_.display();
        // The viewport size comes from the project settings, so these must be loaded before the
        // display is set up.
        const auto& settings = eng::ProjectSettings::current();
        display_->set_design_viewport(Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display_->begin_frame();
        eng::Gui::global().reset();
        eng::Gui::global().follow_display(*display_);
        eng::Gui::global().attach(tree_);
        eng::Gui::global().set_default_theme(eng::Theme::load_content("theme/theme_quillmere"));

        order_ = game::PatchworkUnlockOrderResource::load("zandrel");
        ASSERT_NE(order_, nullptr);
        services_.expansion = "zandrel";
        services_.order = order_;
        services_.next = order_->find("goat");
        // The lambda reads group_ when it is called, not now, so it may be set before the group
        // exists. It ends the play as a flow controller would.
        services_.on_jump_to_success = [this] { group_->_on_game_active(false); };

        eng::Node* root = tree_.root();
        root->add<game::ResolutionMonitor>();
        camera_ = root->add<game::CameraMain>();
        view_ = std::make_unique<game::MainCameraView>(camera_);
        auto built = game::GroupGameScene::build(&services_, view_.get());
        // The fixed seed makes the group's draws the same in each run.
        built->set_random(&random_);
        group_ = static_cast<game::GroupGameController*>(root->add_child(std::move(built)));
        // This connection carries the taps that a test emits on the camera to the group.
        camera_->single_tap_event.connect(group_,
                                          [this](const Vec2& at) { group_->_on_single_tap_event(at); });
        for (int i = 0; i < 3; ++i) step();
    }
    void TearDown() override {
        // The group goes while the services, the random source and the camera view still exist.
        // These members are declared after tree_ and so are destroyed before it.
        tree_.root()->remove_child(group_);
        eng::Os::set_features_override(std::nullopt);
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        eng::Gui::global().set_visible_size({1280, 720});
        // The speed test feeds in a joypad button; a key event replaces it as the last input seen.
        eng::ControllerIcons::global().observe(eng::InputEventKey{});
        eng::TextureCache::clear();
    }

    // Starts a play as the flow controller does, ending at the opening view.
    void start(const char* patchwork) {
        auto entry = order_->find(patchwork);
        ASSERT_NE(entry, nullptr);
        group_->show_group();
        ASSERT_TRUE(group_->new_patchwork(entry));
        // 0.01 seconds is shorter than one step of 1/60, so the single step below completes the
        // zoom.
        camera_->do_zoom_in(0.01);
        step();
        ASSERT_TRUE(group_->load_patchwork_now());
        // The patchwork's first colour becomes the background, which covered later compares the
        // pixels with. An entry without colours throws here.
        camera_->set_clear_color(entry->colors.at(0));
        group_->show_patchwork();
        // 70 steps are about 1.17 seconds, enough for the patchwork's appearance to finish before
        // the buttons come.
        for (int i = 0; i < 70; ++i) step();
        // The mode is asked only after new_patchwork, which settles it from the services' values.
        if (services_.mode == game::GameMode::SPEED) group_->show_timer();
        group_->show_buttons();
        camera_->_on_game_active(true);
        group_->_on_game_active(true);
        step();
    }
    void step(double dt = 1.0 / 60.0) {
        display_->begin_frame();
        tree_.step(dt);
    }
    // Time passes in whole frames, so a remainder is rounded up: run(0.02) takes two steps.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) step();
    }
    // One more step passes before the drawing, so the picture shows the state a frame after the
    // caller's last step. The renderer takes the camera's clear colour here because the camera
    // only holds the value.
    eng::Image frame(const std::string& name) {
        step();
        screen_.window().renderer().set_clear_color(camera_->clear_color());
        return screen_.draw(tree_, name);
    }
    eng::Vec2i pixel_of(Vec2 visible_point) const {
        Vec2 p = display_->visible_to_pixels().xform(visible_point);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    // The share of pixels inside the picture's middle half that are not the background.
    float covered(const eng::Image& image, Color background) const {
        // The world corners are turned into pixels through the current camera, so the measured
        // area follows its zoom and position.
        Vec2 tl = camera_->world_to_screen({-860, -1025}), br = camera_->world_to_screen({860, 1025});
        eng::Vec2i a = pixel_of(tl), b = pixel_of(br);
        int inside = 0, total = 0;
        for (int y = a.y; y < b.y; y += 3)
            for (int x = a.x; x < b.x; x += 3) {
                Color c = image.get_pixel(x, y);
                // The differences of the three channels are added up: 0.011 in each gives 0.033
                // and counts as covered, 0.009 in each gives 0.027 and does not. A piece in nearly
                // the background's colour therefore counts as uncovered.
                inside += std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                                      std::abs(c.b - background.b) >
                                  0.03f
                              ? 1
                              : 0;
                ++total;
            }
        // An empty area gives 0 instead of a division by zero.
        return total ? float(inside) / float(total) : 0.0f;
    }
    // Averages 11 by 11 samples, four pixels apart, in a square around the point, so that a single
    // line or speck of the collage does not decide the result.
    float mean_luminance(const eng::Image& image, Vec2 at) const {
        eng::Vec2i p = pixel_of(at);
        float sum = 0;
        int n = 0;
        for (int y = p.y - 20; y <= p.y + 20; y += 4)
            for (int x = p.x - 20; x <= p.x + 20; x += 4, ++n) sum += image.get_pixel(x, y).luminance();
        return sum / float(n);
    }

    // Before the tree, so that the tree's textures go before the window's context.
    test_support::ScreenWindow screen_{{1280, 720}};
    eng::Display* display_ = nullptr;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    std::shared_ptr<game::PatchworkUnlockOrderResource> order_;
    test::FakePlayServices services_;
    eng::RandomSource random_{5};
    game::CameraMain* camera_ = nullptr;
    std::unique_ptr<game::MainCameraView> view_;
    game::GroupGameController* group_ = nullptr;
};

TEST_F(PlayScreen, OpeningViewWithTheListThenAHintsSpotlight) {
    start("owl");
    ASSERT_EQ(services_.mode, game::GameMode::REGULAR);
    // The opening view is the widest the camera allows.
    EXPECT_NEAR(camera_->_get_orthographic_size(), camera_->orthographic_max(), 1e-6);
    eng::Image opening = frame("play_owl_opening_view");
    const Color background = camera_->clear_color();
    // A dense collage: nearly all of the picture's middle is covered by its pieces.
    EXPECT_GT(covered(opening, background), 0.85f);
    // Every listed object has its item, on the screen's bottom rows.
    auto items = group_->object_list->items();
    ASSERT_EQ(items.size(), group_->objects_to_find.size());
    for (auto* item : items) {
        EXPECT_FALSE(item->text().empty());
        // Items must lie in the lower 40 percent of the view and, by the next check, not run past
        // its bottom edge.
        EXPECT_GT(item->global_rect().position.y, display_->visible_size().y * 0.6f) << item->text();
        EXPECT_LE(item->global_rect().end().y, display_->visible_size().y);
    }

    group_->show_hint();
    run(15.0);
    eng::Image hinted = frame("play_owl_hint_spotlight");
    // Far from the hole the picture darkens under the veil; inside it the picture is as it was.
    const auto* centre = group_->hint_node->spotlight->material()->get_shader_parameter("center_pos");
    ASSERT_NE(centre, nullptr);
    // The shader holds the centre as a share of the overlay, with 0.5 in the middle. A share of
    // 0.75 across becomes a quarter of the overlay's width to the right of the world's origin.
    const Vec2 hole = (std::get<Vec2>(*centre) - Vec2(0.5f)) * game::Spotlight::OVERLAY_SIZE;
    // The far point is put on the other side of the origin on both axes, so it is at least 1500
    // units across and 600 units down or up from the hole, wherever the hint lies.
    const Vec2 far(hole.x < 0 ? 1500.0f : -1500.0f, hole.y < 0 ? 600.0f : -600.0f);
    const Vec2 far_point = camera_->world_to_screen(far), hole_point = camera_->world_to_screen(hole);
    // Each point is compared with itself in the opening picture, because the collage's own
    // brightness differs from place to place. This needs the camera to stand still between the two
    // pictures.
    EXPECT_LT(mean_luminance(hinted, far_point), mean_luminance(opening, far_point) * 0.5f);
    EXPECT_NEAR(mean_luminance(hinted, hole_point), mean_luminance(opening, hole_point), 0.02f);
}

TEST_F(PlayScreen, AFindShowsItsNameOverAFallingCopy) {
    start("owl");
    // Closer, over the first object to find.
    const Vec2 object = group_->get_next_object_world_position();
    camera_->do_scroll(object, 0.01);
    step();
    for (int i = 0; i < 3; ++i) {
        camera_->zoom_with_delta(1.0);
        run(0.1);
    }
    // The view is centred on the object again after the zoom steps.
    camera_->do_scroll(object, 0.01);
    step();
    const int found_before = services_.objects_found;
    // The screen point is worked out only now, since scrolling and zooming have changed where the
    // object appears.
    camera_->single_tap_event.emit(camera_->world_to_screen(object));
    ASSERT_EQ(services_.objects_found, found_before + 1);
    // After 0.35 seconds the label has to be fully faded in while the copy is still in flight.
    run(0.35);
    eng::Image image = frame("play_owl_found_label");
    EXPECT_TRUE(group_->found_object_label->is_visible());
    const std::string name = group_->found_object_label->text();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, group_->objects_to_find[0].name);  // the translation, not the key
    EXPECT_GT(group_->found_object_label->modulate().a, 0.99f);
    // The copy flies over the picture while its sprite has left it.
    EXPECT_EQ(group_->patchwork_split->children().back()->name(), "FoundObjectFloat");
}

TEST_F(PlayScreen, ASpeedPlayShowsItsCountdownBesideTheOneObjectAndThePrompts) {
    // The countdown must be set before start, because new_patchwork chooses the mode from it; with
    // 1 this play becomes a speed play.
    services_.countdown = 1;
    eng::InputEventJoypadButton pad;
    pad.pressed = true;
    eng::ControllerIcons::global().observe(pad);
    start("owl");
    ASSERT_EQ(services_.mode, game::GameMode::SPEED);
    run(7.0);
    eng::Image image = frame("play_owl_speed_countdown");
    // Seven seconds off two minutes leave 113 seconds, shown as 1:53.
    EXPECT_EQ(group_->timer_label->text(), "1:53");
    EXPECT_EQ(group_->object_list->items().size(), 1u);
    EXPECT_TRUE(group_->timer_container->is_visible_in_tree());
    EXPECT_TRUE(group_->controller_help.at(0)->is_visible_in_tree());
}

TEST_F(PlayScreen, ARightToLeftListPutsTheNumberBeforeTheName) {
    // The locale chooses the texts and the flag the direction of the layout; both are set before
    // the play starts.
    eng::Translations::instance().set_locale("ar");
    eng::Gui::global().set_default_rtl(true);
    start("owl");
    // A multiple first, then two singles.
    const auto* data = group_->get_patchwork_data("owl");
    ASSERT_NE(data, nullptr);
    std::vector<game::GroupGameController::ObjectToFind> list;
    for (std::size_t i = 0; i < data->objects.size() && list.size() < 3; ++i) {
        const auto& row = data->objects[i];
        // Rows of the same name stand next to each other, and only the first of such a run is
        // considered.
        if (i > 0 && data->objects[i - 1].name == row.name) continue;
        // While the list is empty only a row with a count above 1 passes, afterwards only single
        // ones. Differently named rows with counts 1, 3, 2, 1, 1 give the second, fourth and
        // fifth.
        if ((list.empty()) != (row.count > 1)) continue;
        game::GroupGameController::ObjectToFind e;
        e.id = static_cast<int>(i);
        e.name = row.name;
        e.count = row.count;
        // One flag for each instance, none of them found yet.
        e.found_multi.assign(static_cast<std::size_t>(row.count), false);
        list.push_back(e);
    }
    ASSERT_EQ(list.size(), 3u);
    // The group's own list is replaced in the running play, so the shown items stay the old ones
    // until update_gui_list rebuilds them.
    group_->objects_to_find = list;
    group_->update_gui_list();
    step();
    // Only the saved picture matters here; the returned image is not measured.
    frame("play_owl_list_right_to_left");
    auto items = group_->object_list->items();
    ASSERT_EQ(items.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // count of 3 must begin with "3 x ". The number comes first in the string, whatever side it is
    // drawn on.
    EXPECT_EQ(items[0]->text().rfind(std::to_string(list[0].count) + " x ", 0), 0u) << items[0]->text();
    // The back arrow points the way back, to the right.
    auto* back = dynamic_cast<eng::TextureButton*>(group_->button_back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->texture_normal(), eng::TextureCache::load("assets/ui/back_rtl.png"));
    // The first item stands right of the second: the rows run from the right.
    EXPECT_GT(items[0]->global_rect().position.x, items[1]->global_rect().position.x);
    // Direction and locale are shared by the whole process, so they are put back for later tests.
    eng::Gui::global().set_default_rtl(false);
    eng::Translations::instance().set_locale("en");
}

}  // namespace
