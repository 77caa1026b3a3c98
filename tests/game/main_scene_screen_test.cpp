// Starting one part of the game as the main scene: the picture on its own, seen through its own camera, with
// its sprites shying away from the pointer; and a name no scene has.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/main_scene.h"
#include "game/play/patchwork_split.h"
#include "tests/support/screen_harness.h"

namespace {

// Draws a bare tree in a real window, without the game's services. The window is declared before
// the tree, so the tree and its nodes are destroyed first, while the window still exists.
class MainSceneScreen : public testing::Test {
  protected:
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        // A failure here skips the test body, but TearDown still runs, so it has to cope with a
        // setup that stopped halfway.
        ASSERT_TRUE(screen_.ok());
        screen_.display().begin_frame();
        eng::Gui::global().attach(tree_);
        eng::Gui::global().follow_display(screen_.display());
    }
    // Empties the root before the Gui detaches and the textures are dropped. Removing a child
    // shifts the rest down, so the loop takes child 0 until none is left.
    void TearDown() override {
        while (tree_.root()->child_count() > 0) tree_.root()->remove_child(tree_.root()->child(0));
        eng::Gui::global().detach();
        eng::Gui::global().reset();
        eng::TextureCache::clear();
    }
    void point_at(eng::Vec2 at) {
        auto move = std::make_unique<eng::InputEventMouseMotion>();
        move->position = at;
        tree_.push_input(std::move(move));
    }

    test_support::ScreenWindow screen_{{1280, 720}, eng::Color::hex(0x000000ff)};
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
};

TEST_F(MainSceneScreen, ThePictureAloneShowsItselfThroughItsOwnCameraAndShiesFromThePointer) {
    ASSERT_TRUE(game::start_main_scene(tree_, "PatchworkSplit"));
    auto* picture = tree_.root()->find_as<game::PatchworkSplit>("PatchworkSplit");
    ASSERT_TRUE(picture);
    auto* camera = picture->find_as<eng::Camera2D>(game::PatchworkSplit::TEST_CAMERA);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->is_current());
    EXPECT_FLOAT_EQ(camera->zoom().x, game::PatchworkSplit::TEST_CAMERA_ZOOM);
    // Guards the begin() below, which may not be dereferenced on an empty map.
    ASSERT_FALSE(picture->sprite_original_positions.empty());

    // The pointer just beside a sprite pushes it away; once the pointer leaves, it goes back.
    const auto& [id, home] = *picture->sprite_original_positions.begin();
    const eng::Vec2 half = screen_.display().visible_size() * 0.5f;
    const eng::Vec2 pointer_world = home + eng::Vec2(10.0f, 0.0f);
    // Turns a world position into a screen one: the offset from the camera, times the zoom,
    // counted from the middle of the view. With a camera at (0, 0), zoom 2 and a 1280x720 view, a
    // sprite at (100, 50) puts the pointer at world (110, 50) and screen (860, 460).
    point_at((pointer_world - camera->global_position()) * camera->zoom().x + half);
    // One second of frames, as the push builds up over time and is not there at once.
    for (int i = 0; i < 60; ++i) tree_.step(1.0 / 60.0);
    eng::Sprite* sprite = picture->sprite(id);
    ASSERT_TRUE(sprite);
    EXPECT_LT(sprite->position().x, home.x - 20.0f) << "pushed away from the pointer on its right";
    screen_.draw(tree_, "main_scene_picture_alone");

    // Far outside the view, so no sprite is near the pointer. The way back gets ten seconds and is
    // then checked to within one unit.
    point_at(eng::Vec2(-5000.0f, -5000.0f));
    for (int i = 0; i < 600; ++i) tree_.step(1.0 / 60.0);
    EXPECT_NEAR(sprite->position().x, home.x, 1.0);
}

TEST(MainScene, ANameNoSceneHasIsRefusedNamingTheScenes) {
    eng::LogCapture log;
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    EXPECT_FALSE(game::start_main_scene(tree, "TitleOnly"));
    EXPECT_TRUE(log.contains(
        "No scene named \"TitleOnly\" can start the program; the scenes are GameScene, PatchworkSplit"));
    // A refused name must leave the tree as it was, with no half-built scene under the root.
    EXPECT_EQ(tree.root()->child_count(), 0);
}

}  // namespace
